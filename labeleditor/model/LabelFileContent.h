#pragma once
#include <QImage>
#include <QString>

#include "DownLabelComponent.h"
#include "LabelFileDecoder.h"
#include "QRCodeBlock.h"

// What a label file reader hands back; the caller replaces its label with it
// only when the read succeeded, so a bad file leaves the label as it was.
// Every status but Ok and Ignored (no file named at all) carries a message.
struct LabelFileContent
{
    // LoadFailed: missing or unreadable file; Unresolved: no label in it
    // (damaged, cut short, empty, of another kind, or another document);
    // OutOfRange: the records hold a value outside its range; fault names it.
    // TooLarge: the file is larger than any label file; fault names the bound.
    enum Status { Ok, Ignored, LoadFailed, Unresolved, OutOfRange, TooLarge };

    Status status = Ignored;
    DownLabelComponent block = {};
    QRCodeBlock qr = {};
    bool hasPicture = false;  // false: keep the current label picture
    QImage picture;           // 8-bit alpha picture of the label (255 = black)
    int widthMm = 0;          // XML files: the Label element's size
    int heightMm = 0;
    bool hasLabel = false;    // XML files: a Label element was present
    QString fault;            // OutOfRange: the field, its value and its range; TooLarge: the bound;
                              // Unresolved: why the file holds no label; LoadFailed: why it was not
                              // read (missing, unreadable, changed while it was read)

    bool ok() const { return status == Ok; }
    // The message to show for a failed read (empty when none is shown).
    QString message() const;
    // Checks the block's records against their ranges; a record out of range
    // turns the content into an OutOfRange failure that names it.
    bool checkRanges();
    // A file larger than any label file, refused for the reason given.
    static LabelFileContent refused(const QString &reason);
    // A file that holds no label, and why (the reasons below, or the reader's own).
    static LabelFileContent unresolved(const QString &reason);
    // The label as both programs read it, with its picture as the editor shows it.
    static LabelFileContent fromDecoded(const DecodedLabel &label);
};
