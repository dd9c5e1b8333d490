#pragma once
#include <QByteArray>
#include <QSize>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "DownLabelComponent.h"
#include "QRCodeBlock.h"

class QDomDocument;

// A label as a label file gives it, before any program makes something of
// it: the block, the QR block, the size and the packed pictures.
struct DecodedLabel
{
    // NoLabel: a file without any label in it (empty, too short for a label
    // block, XML without a Label element). Unresolved: not a label file, or
    // one that is damaged or contradicts itself. OutOfRange: a record holds
    // a value outside its range. TooLarge: more than any label file holds.
    // Each but Ok carries its reason in fault.
    enum Status { Ok, NoLabel, Unresolved, OutOfRange, TooLarge };

    Status status = Unresolved;
    QString fault;
    bool xml = false;
    // The size is the block's: width and height in dots, a multiple of 8 wide.
    DownLabelComponent block {};
    QRCodeBlock qr {};
    bool hasQr = false;
    // Packed rows of width / 8 bytes, height rows, MSB the leftmost dot, set
    // = black. picture is the label's own picture as the editor shows it
    // (XML: backgroundPic, padded or cut to the size; binary: the bitmap);
    // baseMap what the scale prints under the data fields (XML: BaseMap,
    // white when the file has none; binary: the bitmap).
    QByteArray picture;
    QByteArray baseMap;

    bool ok() const { return status == Ok; }
    int widthDots() const { return block.width; }
    int heightDots() const { return block.height; }
};

// The one reading of a label file, which the label editor and the manager
// share, so both take every file the same way: the same size, block, QR
// block and pictures, or the same refusal. A file whose parts disagree on
// the label's size (the Label element, the label block, the base map) is
// refused, naming both sizes: neither program guesses which is meant, and
// no picture is ever read at another row width than its label's.
class LabelFileDecoder
{
public:
    static constexpr int kBlockSize = int(sizeof(DownLabelComponent));
    static constexpr int kQrSize = int(sizeof(QRCodeBlock));
    // The older forms of the label block in binary files.
    static constexpr int kOldBlockSize = 967;
    static constexpr int kPackedBlockSize = 503;
    static constexpr int kDescriptorSize = 8;
    // VerType "DL" on an XML Component: the block is taken whole.
    static constexpr int kVerTypeWhole = 19524;

    static DecodedLabel decodeBinary(const QByteArray &bytes);
    // Parses the bytes (bounded as LabelFileLimits says), counts the
    // pictures against their bound before any is decoded, and reads the
    // document; *document gets the parsed document on success.
    static DecodedLabel decodeXml(const QByteArray &bytes, QDomDocument *document = nullptr);
    static DecodedLabel decodeDocument(const QDomDocument &document);

    // Parses the file's bytes; false for a malformed document and for one
    // nested deeper or holding more elements than any label file, which the
    // DOM parser cannot take (*tooLarge gets the reason of the latter).
    static bool readDocument(const QByteArray &bytes, QDomDocument *document, QString *tooLarge = nullptr);
    // Why bytes that readDocument refused (not for their size) hold no label.
    static QString whyNotXml(const QByteArray &bytes);

    // The texts of the pictures placed on the label (Pixmap elements and
    // lifted blocks, SelectBlock shapes), wherever they stand; none empty.
    static QStringList placedPictureTexts(const QDomDocument &document);
    // The dots of every picture of the document, wherever it stands (placed
    // pictures, lifted blocks, the label's picture and base map), as their
    // headers give them: nothing is decoded.
    static qint64 pictureDots(const QDomDocument &document);
    // Why the document's pictures are more than a label file may hold; empty when they fit.
    static QString picturesTooLarge(const QDomDocument &document);
    // The size a placed picture's text (base64 of a 32-bit marker and a
    // picture file) gives in its header; invalid for bad text and for the
    // empty picture (marker 0).
    static QSize pictureSize(const QString &text);

    // The older 967-byte block and the 503-byte packed block: kind, size,
    // each record's placed byte and bytes 2..13, print direction and spare
    // byte; nothing else of target changes. Null pointers do nothing.
    static void convertOldLabelBlock(const uint8_t *oldBlock, DownLabelComponent *target);
    static void convertPackedLabelBlock(const uint8_t *packed, DownLabelComponent *target);

    // Reasons shared by the readers.
    static QString emptyFile();
    static QString cutShort(qint64 bytes, qint64 needed);
    // The Label element and the label block (or the base map) give two sizes.
    static QString sizesDisagree(int widthMm, int heightMm, int widthDots, int heightDots, const QString &other);
};

// The manager's name for the packed block's conversion.
void convertPackedLabelBlock(const uint8_t *packed, DownLabelComponent *out);
