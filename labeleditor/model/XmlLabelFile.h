#pragma once
#include <QByteArray>
#include <QDomDocument>
#include <QString>
#include <QStringList>

#include "LabelFileContent.h"
#include "LabelFileDecoder.h"
#include "LabelFileDiff.h"

class QGraphicsItem;
class QGraphicsScene;
class QXmlStreamWriter;

// The XML label file: the label's size and picture, its drawn items, and the
// label block, QR block and base map as base64 attributes.
class XmlLabelFile
{
public:
    static const QString kCompany;
    static constexpr int kVerTypeWhole = LabelFileDecoder::kVerTypeWhole;  // "DL": take the label block whole

    // The items the file keeps as drawn items (shapes, free texts, pictures;
    // neither data fields nor the canvas), the topmost first.
    static QList<QGraphicsItem *> drawnItems(QGraphicsScene *scene);
    // Builds the document from the scene's drawn items (topmost first) and the records.
    static QDomDocument buildDocument(QGraphicsScene *scene, int widthMm, int heightMm,
        const QByteArray &backgroundBitmap, const DownLabelComponent &block, const QRCodeBlock &qr,
        const QByteArray &baseMap);
    // Writes one element: attributes sorted by name, then its children.
    static void writeDomNode(QXmlStreamWriter *writer, const QDomElement &element);
    static QByteArray toBytes(const QDomDocument &document);
    // Why the readers would not take the document back (a character XML
    // cannot carry, more than any label file holds); empty when they would,
    // and *bytes then holds the file.
    static QString unreadable(const QDomDocument &document, QByteArray *bytes);
    // False when the file cannot be written whole, or the readers would not
    // take it back; the old file is kept then, and *error (when given) names
    // the file and the reason.
    static bool write(const QString &path, const QDomDocument &document, QString *error = nullptr);

    // Reads the records and the picture; the drawn items come from loadItems.
    // A file that cannot be opened is LoadFailed; a malformed one, one nested
    // too deep, another document than Labels, one without a Label element
    // and sizes that do not fit the scale's frames make it Unresolved; one
    // larger than any label file (LabelFileLimits) is TooLarge.
    // *read (when given) gets the file's bytes.
    static LabelFileContent read(const QString &path, QDomDocument *document = nullptr, QByteArray *read = nullptr);
    // read without the file: the file's bytes.
    static LabelFileContent decode(const QByteArray &bytes, QDomDocument *document = nullptr);
    // Parses the file's bytes; false for a malformed document and for one
    // nested deeper or holding more elements than any label file, which the
    // DOM parser cannot take (*tooLarge gets the reason of the latter).
    static bool readDocument(const QByteArray &bytes, QDomDocument *document, QString *tooLarge = nullptr);
    // Why bytes that readDocument refused (not for their size) hold no label.
    static QString whyNotXml(const QByteArray &bytes);
    static LabelFileContent parse(const QDomDocument &document);
    // The elements of the Background elements, the topmost item first.
    static QList<QDomElement> drawnElements(const QDomDocument &document);
    // Values every save writes anew: what a file holds there is never kept.
    static LabelFileDiff::MadeAnew madeAnew();
    // What of the file's bytes the document a save would write does not
    // hold the same, at every depth; none for a file the editor wrote.
    static QVector<LabelFileDiff::Difference> dropped(const QByteArray &original, const QDomDocument &wouldSave);
    // dropped for the label as opened (its drawn items on the scene, its
    // size, picture and records), told in a few phrases; empty when a save
    // keeps the whole file.
    static QStringList notKept(const QByteArray &original, QGraphicsScene *scene, int widthMm, int heightMm,
        const QByteArray &background, const DownLabelComponent &block, const QRCodeBlock &qr);
    // Adds the drawn items of the document's Background elements to the scene,
    // keeping their stacking order (the first element ends on top).
    static int loadItems(const QDomDocument &document, QGraphicsScene *scene);
};
