#pragma once
#include <QString>

// How texts lie in the records of a workbook stream: the bounds and the
// splitting rule the writer keeps and the reader expects, in one place.
//
// A text too long for its record goes on in CONTINUE records. A CONTINUE
// record that goes on with a text's characters starts with an option byte
// (bit 0: the characters from there are UTF-16). That holds also when the
// record before ended right after the text's count and option byte, with
// none of its characters: spreadsheet programs read it so, and so does
// this reader. The writer never makes that case, nor splits a character
// beyond the basic plane: a text's count, option byte and first character
// always share a record, and a surrogate pair never spans two.
class XlsTextLayout
{
public:
    // A record's body at most.
    static const int kMaxBody = 8224;
    // A LABEL record's text: row, column, XF number, 16-bit count and option
    // byte before 2 bytes a character.
    static const int kMaxLabelText = (kMaxBody - 9) / 2;
    // A cell's text at most.
    static const int kMaxText = 32767;
    // A shared string's 16-bit count and option byte.
    static const int kStringHeader = 3;

    // UTF-16 units of text from 'from' on that fit into room bytes as wide
    // characters, without cutting a surrogate pair; at most what is left.
    static int unitsThatFit(const QString &text, int from, int room);
    // Bytes a shared string takes in the record where it starts: its count,
    // its option byte and its first whole character.
    static int startBytes(const QString &text);
};
