/*
 * Saves the editor's label as an XML label file and reads one back. buildDocument turns the
 * scene's drawn items, the component block, the QR block and the base map into a Labels document.
 * write checks that document through unreadable and serializes it with toBytes, whose sorted
 * attributes make the bytes depend only on content. read bounds the file size and hands decoding
 * to LabelFileDecoder. loadItems rebuilds scene items from the Background elements in the reverse
 * of the stored order, so the stacking survives. dropped and notKept parse the original file and
 * the would-be save into LabelXmlTree and list what a save would lose.
 */
#include "XmlLabelFile.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QXmlStreamWriter>
#include <algorithm>

#include "BoundedFile.h"
#include "LabelFileLimits.h"
#include "LabelXmlTree.h"
#include "LabelPictureCodec.h"
#include "LabelRecords.h"
#include "LabelShape.h"
#include "SafeFileWriter.h"
#include "XmlDepthGuard.h"
#include "ZQEllipseGraphicsItem.h"
#include "ZQLineGraphicsItem.h"
#include "ZQPathGraphicsItem.h"
#include "ZQPixmapGraphicsItem.h"
#include "ZQRectGraphicsItem.h"
#include "ZQRoundedRectGraphicsItem.h"
#include "ZQSelectRectGraphicsItem.h"
#include "ZQTextGraphicsItem.h"

const QString XmlLabelFile::kCompany = QStringLiteral("ZQ Scale Tools");

namespace {
QString base64(const void *data, int size)
{
    // Base64 of the given raw bytes, as Latin-1 text.
    return QString::fromLatin1(QByteArray(static_cast<const char *>(data), size).toBase64());
}

QString tagName(const QDomElement &element)
{
    // Used in messages: a Shape element shows as "<Shape>".
    return QLatin1Char('<') + element.tagName() + QLatin1Char('>');
}

ZQMovableGraphicsItem *shapeItem(SHAPE shape)
{
    switch (shape) {
    // Filled and outline forms share one item class; loadItems sets m_shape afterwards to tell
    // them apart.
    case Rect:
    case RectFill:
        return new ZQRectGraphicsItem(QRectF());
    case Path:
    case Eraser:
        return new ZQPathGraphicsItem(QPainterPath());
    case Ellipse:
    case EllipseFill:
        return new ZQEllipseGraphicsItem(QRectF());
    case Line:
        return new ZQLineGraphicsItem(QLineF());
    case RoundedRect:
    case RoundedRectFill:
        return new ZQRoundedRectGraphicsItem(QRectF());
    case SelectBlock:
        return new ZQSelectRectGraphicsItem(QRectF());
    // Polygon, Arrows, Text, Pixmap, Barcode, Component, Cursor and Delete make no item here, so
    // loadItems skips such Shape elements.
    default:
        return nullptr;
    }
}

// The movable item a drawn element becomes (a text or a shape the editor
// draws), with its shape; null for a picture and for what the editor cannot show.
ZQMovableGraphicsItem *movableItem(const QDomElement &element, SHAPE *shape)
{
    if (element.tagName() == QLatin1String("Text")) {
        *shape = Text;
        return new ZQTextGraphicsItem(QString());
    }
    if (element.tagName() != QLatin1String("Shape"))
        return nullptr;
    *shape = readShapeType(element);
    return shapeItem(*shape);
}
}

QList<QGraphicsItem *> XmlLabelFile::drawnItems(QGraphicsScene *scene)
{
    QList<QGraphicsItem *> drawn;
    if (!scene)
        return drawn;
    const QList<QGraphicsItem *> items = itemsBottomUp(scene);
    // Walks from the top of the stack down, so drawn starts with the topmost item.
    for (int i = items.size() - 1; i >= 0; --i) {
        QGraphicsItem *item = items.at(i);
        if (isShapeFamily(item->type())) {
            auto *movable = dynamic_cast<ZQMovableGraphicsItem *>(item);
            // Shape-family items on layer 1 are left out, as are any that are not a
            // ZQMovableGraphicsItem; pictures are kept whatever their layer.
            if (movable && movable->m_layer != 1)
                drawn << item;
        } else if (item->type() == PixmapItemType) {
            drawn << item;
        }
    }
    return drawn;
}

QDomDocument XmlLabelFile::buildDocument(QGraphicsScene *scene, int widthMm, int heightMm,
    const QByteArray &backgroundBitmap, const DownLabelComponent &block, const QRCodeBlock &qr,
    const QByteArray &baseMap)
{
    QDomDocument document;
    QDomElement labels = document.createElement(QStringLiteral("Labels"));
    labels.setAttribute(QStringLiteral("company"), kCompany);
    document.appendChild(labels);
    QDomElement label = document.createElement(QStringLiteral("Label"));
    label.setAttribute(QStringLiteral("LabelWidth"), widthMm);
    label.setAttribute(QStringLiteral("LabelHeight"), heightMm);
    // The background bitmap is stored as base64 in an attribute of Label.
    label.setAttribute(QStringLiteral("backgroundPic"), QString::fromLatin1(backgroundBitmap.toBase64()));
    labels.appendChild(label);

    QDomElement background = document.createElement(QStringLiteral("Background"));
    background.setAttribute(QStringLiteral("name"), QStringLiteral("Background"));
    label.appendChild(background);
    // The topmost item first; the reader adds them back from the last.
    for (QGraphicsItem *item : drawnItems(scene)) {
        // The item type decides the cast, and each kind writes its own element through its own
        // saveXml.
        if (item->type() == PixmapItemType)
            background.appendChild(static_cast<ZQPixmapGraphicsItem *>(item)->saveXml(document));
        else
            background.appendChild(static_cast<ZQMovableGraphicsItem *>(item)->saveXml(document));
    }

    QDomElement components = document.createElement(QStringLiteral("Components"));
    components.setAttribute(QStringLiteral("name"), QStringLiteral("Components"));
    label.appendChild(components);
    QDomElement component = document.createElement(QStringLiteral("Component"));
    // Marks the block to be read back whole, so alignments and the barcode
    // format survive; readers that ignore the mark take the block as it is.
    component.setAttribute(QStringLiteral("VerType"), kVerTypeWhole);
    // The struct's bytes as they lie in memory, in base64, so the stored form follows the struct's
    // layout and size.
    component.setAttribute(QStringLiteral("data"), base64(&block, sizeof block));
    component.setAttribute(QStringLiteral("name"), QStringLiteral("Component"));
    components.appendChild(component);
    QDomElement qrData = document.createElement(QStringLiteral("QRData"));
    // The QR block is stored the same way, as its raw bytes in base64.
    qrData.setAttribute(QStringLiteral("data"), base64(&qr, sizeof qr));
    qrData.setAttribute(QStringLiteral("name"), QStringLiteral("QR"));
    components.appendChild(qrData);
    QDomElement map = document.createElement(QStringLiteral("BaseMap"));
    // An empty base map gives an empty data attribute.
    map.setAttribute(QStringLiteral("data"), QString::fromLatin1(baseMap.toBase64()));
    map.setAttribute(QStringLiteral("name"), QStringLiteral("baseMap"));
    components.appendChild(map);
    return document;
}

void XmlLabelFile::writeDomNode(QXmlStreamWriter *writer, const QDomElement &element)
{
    writer->writeStartElement(element.tagName());
    const QDomNamedNodeMap attributes = element.attributes();
    QStringList names;
    for (int i = 0; i < attributes.count(); ++i)
        names.append(attributes.item(i).nodeName());
    // Sorted so that the bytes written do not depend on the order in which the attribute map lists
    // attributes.
    std::sort(names.begin(), names.end());
    for (const QString &name : qAsConst(names))
        writer->writeAttribute(name, element.attribute(name));
    // Only element and text children are written; comments, instructions and other DOM nodes are
    // left out.
    for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isElement())
            writeDomNode(writer, child.toElement());
        else if (child.isText())
            writer->writeCharacters(child.toText().data());
    }
    writer->writeEndElement();
}

QByteArray XmlLabelFile::toBytes(const QDomDocument &document)
{
    QByteArray bytes;
    QXmlStreamWriter writer(&bytes);
    // The indentation adds whitespace-only text between elements, which LabelXmlTree ignores, so
    // formatting never shows up as a difference.
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(2);
    writer.writeStartDocument();
    writeDomNode(&writer, document.documentElement());
    writer.writeEndDocument();
    return bytes;
}

namespace {
// The first character of the text that XML 1.0 cannot carry (a control
// character, half of a surrogate pair, U+FFFE, U+FFFF), or -1.
int unwritableAt(const QString &text)
{
    for (int i = 0; i < text.size(); ++i) {
        const ushort c = text.at(i).unicode();
        // A high surrogate followed by a low one is a valid pair, and both halves are skipped; a
        // lone half of either kind is reported.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i;
            continue;
        }
        if ((c < 0x20 && c != 0x9 && c != 0xA && c != 0xD) || QChar::isSurrogate(c) || c == 0xFFFE || c == 0xFFFF)
            return i;
    }
    return -1;
}

QString unwritable(const QDomElement &element)
{
    const QDomNamedNodeMap attributes = element.attributes();
    for (int i = 0; i < attributes.count(); ++i) {
        const QDomAttr attribute = attributes.item(i).toAttr();
        const int at = unwritableAt(attribute.value());
        if (at >= 0) {
            QString shown = attribute.value();
            // Long values are cut to 40 characters plus "..." in the message.
            if (shown.size() > 40)
                shown = shown.left(40) + QStringLiteral("...");
            const QString code =
                QString::number(attribute.value().at(at).unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0'));
            return QCoreApplication::translate("XmlLabelFile",
                "the %1 \"%2\" of a %3 holds U+%4, which a label file cannot hold")
                .arg(attribute.name(), shown, tagName(element), code);
        }
    }
    // Depth first: the element's own attributes come first, then each child subtree in order, and
    // the first hit found is the one reported. Only attribute values are checked.
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString why = unwritable(child);
        if (!why.isEmpty())
            return why;
    }
    return QString();
}
}

QString XmlLabelFile::unreadable(const QDomDocument &document, QByteArray *bytes)
{
    // A character XML cannot carry would be left out by the writer unsaid.
    QString why = unwritable(document.documentElement());
    // Returns before bytes is filled, so *bytes holds the serialized file only once the characters
    // pass.
    if (!why.isEmpty())
        return why;
    *bytes = toBytes(document);
    // The bounds the readers check, here before the file is written.
    if (LabelFileLimits::checkXml(*bytes, &why) == XmlDepthGuard::TooLarge)
        return why;
    // The picture check runs last; an empty result means the document passed every check.
    return LabelFileDecoder::picturesTooLarge(document);
}

bool XmlLabelFile::write(const QString &path, const QDomDocument &document, QString *error)
{
    QByteArray bytes;
    // Nothing is written unless every check in unreadable passes; the message names the path and
    // the reason.
    const QString why = unreadable(document, &bytes);
    if (!why.isEmpty()) {
        if (error)
            *error = SafeFileWriter::tr("Cannot write the file %1: %2").arg(path, why);
        return false;
    }
    return SafeFileWriter::write(path, bytes, error);
}

LabelFileContent XmlLabelFile::read(const QString &path, QDomDocument *document, QByteArray *read)
{
    LabelFileContent content;
    // An empty path returns default-constructed content without any read attempt.
    if (path.isEmpty())
        return content;
    QByteArray bytes;
    QString why;
    switch (BoundedFile::readBytes(path, LabelFileLimits::MaxXmlBytes, &bytes, &why)) {
    case BoundedFile::Read:
        break;
    case BoundedFile::TooLarge:
        // A file that is too large is refused with its reason, which is kept apart from a failed
        // load.
        return LabelFileContent::refused(why);
    default:
        // Missing, unreadable, or changed while it was read: the reason says which.
        content.status = LabelFileContent::LoadFailed;
        content.fault = why;
        return content;
    }
    // The raw bytes go to the caller after a full read and before decoding, so they are there even
    // when decoding fails.
    if (read)
        *read = bytes;
    return decode(bytes, document);
}

LabelFileContent XmlLabelFile::decode(const QByteArray &bytes, QDomDocument *document)
{
    // Read as the manager reads it, so the label opened is the label sent.
    return LabelFileContent::fromDecoded(LabelFileDecoder::decodeXml(bytes, document));
}

QString XmlLabelFile::whyNotXml(const QByteArray &bytes)
{
    return LabelFileDecoder::whyNotXml(bytes);
}

bool XmlLabelFile::readDocument(const QByteArray &bytes, QDomDocument *document, QString *tooLarge)
{
    return LabelFileDecoder::readDocument(bytes, document, tooLarge);
}

LabelFileContent XmlLabelFile::parse(const QDomDocument &document)
{
    return LabelFileContent::fromDecoded(LabelFileDecoder::decodeDocument(document));
}

QList<QDomElement> XmlLabelFile::drawnElements(const QDomDocument &document)
{
    QList<QDomElement> elements;
    const QDomElement root = document.documentElement();
    // A document whose root is not Labels has no drawn elements.
    if (root.tagName() != QLatin1String("Labels"))
        return elements;
    // The label opened is the first one.
    const QDomElement label = root.firstChildElement(QStringLiteral("Label"));
    // Every Background under that label contributes in order, and each child element is taken
    // whatever its tag; loadItems decides what it can show.
    for (QDomElement background = label.firstChildElement(QStringLiteral("Background")); !background.isNull();
         background = background.nextSiblingElement(QStringLiteral("Background"))) {
        for (QDomElement e = background.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
            elements.append(e);
    }
    return elements;
}

LabelFileDiff::MadeAnew XmlLabelFile::madeAnew()
{
    // The writer's own name, which readers ignore, and the base map, which
    // is the drawing rendered again.
    return {{QStringLiteral("Labels"), QStringLiteral("company")}, {QStringLiteral("BaseMap"), QStringLiteral("data")}};
}

QVector<LabelFileDiff::Difference> XmlLabelFile::dropped(const QByteArray &original, const QDomDocument &wouldSave)
{
    LabelXmlTree read;
    LabelXmlTree written;
    // An original that cannot be parsed reports nothing as dropped.
    if (!read.parse(original))
        return {};
    // The parse result is not checked; a document that fails to parse leaves an empty tree.
    written.parse(toBytes(wouldSave));
    return LabelFileDiff::compare(read, written, madeAnew());
}

QStringList XmlLabelFile::notKept(const QByteArray &original, QGraphicsScene *scene, int widthMm, int heightMm,
    const QByteArray &background, const DownLabelComponent &block, const QRCodeBlock &qr)
{
    return LabelFileDiff::phrases(
        dropped(original, buildDocument(scene, widthMm, heightMm, background, block, qr, QByteArray())));
}

int XmlLabelFile::loadItems(const QDomDocument &document, QGraphicsScene *scene)
{
    if (!scene)
        return 0;
    const QList<QDomElement> elements = drawnElements(document);
    // The writer puts the topmost item first: add from the last element up.
    int added = 0;
    // Adding from the last element up means the first one stored, the topmost, is added last and
    // stacks on top among equal z values.
    for (int i = elements.size() - 1; i >= 0; --i) {
        const QDomElement &element = elements.at(i);
        const QString tag = element.tagName();
        if (tag == QLatin1String("Pixmap")) {
            auto *item = new ZQPixmapGraphicsItem(QPixmap());
            item->loadXml(element);
            // A picture it cannot decode makes no item: notKept names it,
            // and an empty one would be saved in its place.
            if (item->picture().isNull()
                && !LabelPictureCodec::undecodable(element.attribute(QStringLiteral("pixmap"))).isEmpty()) {
                delete item;
                continue;
            }
            scene->addItem(item);
            ++added;
            continue;
        }
        SHAPE shape = Cursor;
        ZQMovableGraphicsItem *item = movableItem(element, &shape);
        if (!item)
            continue;
        // Set before loading, so the filled and outline forms that share a class keep their tool.
        item->m_shape = shape;
        scene->addItem(item);
        // A movable item is in the scene before loadXml reads its element, while a picture is
        // loaded before it is added.
        item->loadXml(element);
        ++added;
    }
    // The count of items added, which may be lower than the number of Background elements.
    return added;
}
