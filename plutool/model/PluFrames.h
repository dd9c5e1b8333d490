#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QString>

// Frames of the price-computing scale's serial protocol. Every frame is STX,
// a body of 8-bit characters, CR and ETX. Numbers in bodies are fixed-width;
// the tool writes upper-case hexadecimal, the scale answers in decimal.
// Checked frames end their body with Crc16Hex of the characters before it.
class PluFrames
{
public:
    static constexpr char Stx = 0x02;
    static constexpr char Cr = 0x0D;
    static constexpr char Etx = 0x03;
    // Characters of a product name or business name line, and of the
    // ingredients, in their fields.
    static constexpr int NameWidth = 20;
    static constexpr int IngredientsWidth = 80;

    // CRC-16/MODBUS of the first count bytes (at most the bytes there are),
    // as four upper-case hexadecimal digits.
    static QByteArray Crc16Hex(const QByteArray &bytes, quint16 count);
    // One byte per code unit, a to z upper-cased. Code units above 0xFF have
    // no scale character and become "?", which the scale text refuses.
    static QByteArray ToScaleText(const QString &text);

    static QByteArray envelope(const QByteArray &body);
    static QByteArray withCheck(const QByteArray &body);
    // The body of a received chunk: the bytes between a leading STX and a
    // trailing CR ETX. False when the chunk has no such envelope.
    static bool bodyOf(const QByteArray &chunk, QByteArray *body);
    // What a reply is, where its form alone tells: the identification, an
    // uploaded business name or record (each with its check right), an empty
    // record, the end of an upload. The short answers to the download and
    // clock frames are Other: what they mean depends on the frame sent.
    enum class ReplyKind { Other, Identification, BusinessName, UploadRecord, EmptyRecord, UploadEnd };
    static ReplyKind replyKind(const QByteArray &body);
    // The command letter of a frame the tool sent ('\0' for none).
    static char letterOf(const QByteArray &frame);
    // Upper-case hexadecimal zero-filled to width digits.
    static QByteArray hex(quint32 value, int width);
    // Text padded on the left with blanks to width bytes (cut when longer).
    static QByteArray padLeft(const QByteArray &text, int width);

    static QByteArray linkFrame();
    static QByteArray uploadStartFrame();
    static QByteArray nextUploadFrame();
    static QByteArray repeatUploadFrame();
    static QByteArray endFrame();
    static QByteArray businessNameFrame(const QByteArray &line1, const QByteArray &line2);
    struct Record
    {
        int index = 0;          // PLU number - 1
        QByteArray name;        // scale text, at most 20
        QByteArray ingredients; // scale text, at most 80
        quint32 life = 0;
        char unit = '0';
        quint32 unitPrice = 0;  // hundredths
        quint32 tare = 0;
        quint32 itemCode = 0;
    };
    static QByteArray recordFrame(const Record &record);
    static QByteArray emptyRecordFrame(int index);
    static QByteArray dateTimeFrame(const QDateTime &when);
};
