#include "XmlLabelFile.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QXmlStreamWriter>
#include <algorithm>
#include <memory>

#include "BoundedFile.h"
#include "LabelFileLimits.h"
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
    return QString::fromLatin1(QByteArray(static_cast<const char *>(data), size).toBase64());
}

QString tagName(const QDomElement &element)
{
    return QLatin1Char('<') + element.tagName() + QLatin1Char('>');
}

int decimal(const QDomElement &element, const QString &name)
{
    bool ok = false;
    const int value = element.attribute(name).toInt(&ok);
    return ok ? value : 0;
}

ZQMovableGraphicsItem *shapeItem(SHAPE shape)
{
    switch (shape) {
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
    for (int i = items.size() - 1; i >= 0; --i) {
        QGraphicsItem *item = items.at(i);
        if (isShapeFamily(item->type())) {
            auto *movable = dynamic_cast<ZQMovableGraphicsItem *>(item);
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
    label.setAttribute(QStringLiteral("backgroundPic"), QString::fromLatin1(backgroundBitmap.toBase64()));
    labels.appendChild(label);

    QDomElement background = document.createElement(QStringLiteral("Background"));
    background.setAttribute(QStringLiteral("name"), QStringLiteral("Background"));
    label.appendChild(background);
    // The topmost item first; the reader adds them back from the last.
    for (QGraphicsItem *item : drawnItems(scene)) {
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
    component.setAttribute(QStringLiteral("data"), base64(&block, sizeof block));
    component.setAttribute(QStringLiteral("name"), QStringLiteral("Component"));
    components.appendChild(component);
    QDomElement qrData = document.createElement(QStringLiteral("QRData"));
    qrData.setAttribute(QStringLiteral("data"), base64(&qr, sizeof qr));
    qrData.setAttribute(QStringLiteral("name"), QStringLiteral("QR"));
    components.appendChild(qrData);
    QDomElement map = document.createElement(QStringLiteral("BaseMap"));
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
    std::sort(names.begin(), names.end());
    for (const QString &name : qAsConst(names))
        writer->writeAttribute(name, element.attribute(name));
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
            if (shown.size() > 40)
                shown = shown.left(40) + QStringLiteral("...");
            const QString code =
                QString::number(attribute.value().at(at).unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0'));
            return QCoreApplication::translate("XmlLabelFile",
                "the %1 \"%2\" of a %3 holds U+%4, which a label file cannot hold")
                .arg(attribute.name(), shown, tagName(element), code);
        }
    }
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
    if (!why.isEmpty())
        return why;
    *bytes = toBytes(document);
    // The bounds the readers check, here before the file is written.
    if (LabelFileLimits::checkXml(*bytes, &why) == XmlDepthGuard::TooLarge)
        return why;
    return LabelFileDecoder::picturesTooLarge(document);
}

bool XmlLabelFile::write(const QString &path, const QDomDocument &document, QString *error)
{
    QByteArray bytes;
    const QString why = unreadable(document, &bytes);
    if (!why.isEmpty()) {
        if (error)
            *error = SafeFileWriter::tr("Cannot write the file %1: %2").arg(path, why);
        return false;
    }
    return SafeFileWriter::write(path, bytes, error);
}

LabelFileContent XmlLabelFile::read(const QString &path, QDomDocument *document)
{
    LabelFileContent content;
    if (path.isEmpty())
        return content;
    QByteArray bytes;
    QString why;
    switch (BoundedFile::readBytes(path, LabelFileLimits::MaxXmlBytes, &bytes, &why)) {
    case BoundedFile::Read:
        break;
    case BoundedFile::TooLarge:
        return LabelFileContent::refused(why);
    default:
        // Missing, unreadable, or changed while it was read: the reason says which.
        content.status = LabelFileContent::LoadFailed;
        content.fault = why;
        return content;
    }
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
    if (root.tagName() != QLatin1String("Labels"))
        return elements;
    // The label opened is the first one.
    const QDomElement label = root.firstChildElement(QStringLiteral("Label"));
    for (QDomElement background = label.firstChildElement(QStringLiteral("Background")); !background.isNull();
         background = background.nextSiblingElement(QStringLiteral("Background"))) {
        for (QDomElement e = background.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
            elements.append(e);
    }
    return elements;
}

namespace {
// Counts kinds in the order they were first met.
struct KindCount
{
    QStringList kinds;
    int count = 0;
    void add(const QString &kind, int n = 1)
    {
        if (!kinds.contains(kind))
            kinds.append(kind);
        count += n;
    }
    // At most five kinds are named: the rest is only counted.
    QString names() const
    {
        QStringList shown = kinds.mid(0, 5);
        if (kinds.size() > 5)
            shown.append(QStringLiteral("..."));
        return shown.join(QStringLiteral(", "));
    }
};

}

namespace {
// The name a drawn element goes by in a message: <Shape type="Rect">, <Text>.
QString drawnName(const QDomElement &element)
{
    return element.tagName() == QLatin1String("Shape")
        ? QStringLiteral("<Shape type=\"%1\">").arg(element.attribute(QStringLiteral("type")))
        : tagName(element);
}

// The element's attribute names in a fixed order (the DOM keeps none).
QStringList attributeNames(const QDomElement &element)
{
    QStringList names;
    const QDomNamedNodeMap attributes = element.attributes();
    for (int i = 0; i < attributes.count(); ++i)
        names << attributes.item(i).nodeName();
    std::sort(names.begin(), names.end());
    return names;
}

// Counts the attributes of the element that are not among those read.
void addUnread(const QDomElement &element, const QStringList &read, KindCount *unread)
{
    for (const QString &name : attributeNames(element)) {
        if (!read.contains(name))
            unread->add(tagName(element) + QLatin1Char(' ') + name);
    }
}

// What a drawn element that becomes an item loses at a save: the attributes
// its item does not write back (the item's own writer says which it keeps)
// and a picture it could not decode.
void inspectDrawn(const QDomElement &element, KindCount *unshown, KindCount *attributes, KindCount *pictures)
{
    QDomDocument scratch;
    QDomElement saved;
    if (element.tagName() == QLatin1String("Pixmap")) {
        ZQPixmapGraphicsItem item {QPixmap()};
        item.loadXml(element);
        if (item.picture().isNull()) {
            const QString why = LabelPictureCodec::undecodable(element.attribute(QStringLiteral("pixmap")));
            if (!why.isEmpty()) {
                // No item is made of it: the picture names the element whole.
                pictures->add(QStringLiteral("<Pixmap>: ") + why);
                return;
            }
        }
        saved = item.saveXml(scratch);
    } else {
        SHAPE shape = Cursor;
        std::unique_ptr<ZQMovableGraphicsItem> item(movableItem(element, &shape));
        if (!item) {
            unshown->add(drawnName(element));
            return;
        }
        item->m_shape = shape;
        item->loadXml(element);
        saved = item->saveXml(scratch);
        if ((shape == Path || shape == Eraser)
            && !ZQPathGraphicsItem::readable(element.attribute(QStringLiteral("PainterPath"))))
            pictures->add(drawnName(element) + QStringLiteral(" PainterPath: ")
                + QCoreApplication::translate("LabelPictureCodec", "unreadable"));
        if (shape == SelectBlock && static_cast<ZQSelectRectGraphicsItem *>(item.get())->m_image.isNull()) {
            const QString why = LabelPictureCodec::undecodable(element.attribute(QStringLiteral("image")));
            if (!why.isEmpty())
                pictures->add(drawnName(element) + QStringLiteral(" image: ") + why);
        }
    }
    for (const QString &name : attributeNames(element)) {
        if (!saved.hasAttribute(name))
            attributes->add(drawnName(element) + QLatin1Char(' ') + name);
    }
}
}

QStringList XmlLabelFile::notKept(const QDomDocument &document)
{
    KindCount unshown;
    KindCount unread;
    KindCount attributes;
    KindCount pictures;
    int labels = 0;
    int components = 0;
    int qrData = 0;
    QDomElement opened;
    const QDomElement root = document.documentElement();
    if (root.tagName() != QLatin1String("Labels"))
        return QStringList();
    const QStringList nameOnly {QStringLiteral("name")};
    const QStringList record {QStringLiteral("data"), QStringLiteral("name")};
    addUnread(root, {QStringLiteral("company")}, &attributes);
    for (QDomElement label = root.firstChildElement(); !label.isNull(); label = label.nextSiblingElement()) {
        if (label.tagName() != QLatin1String("Label")) {
            unread.add(tagName(label));
            continue;
        }
        // Only the first label is opened; the others are named as labels.
        if (++labels > 1)
            continue;
        opened = label;
        addUnread(label, {QStringLiteral("LabelHeight"), QStringLiteral("LabelWidth"), QStringLiteral("backgroundPic")},
            &attributes);
        bool firstComponents = true;
        for (QDomElement part = label.firstChildElement(); !part.isNull(); part = part.nextSiblingElement()) {
            const QString tag = part.tagName();
            if (tag == QLatin1String("Components") && firstComponents) {
                // Only a label's first Components element is read.
                firstComponents = false;
                addUnread(part, nameOnly, &attributes);
                for (QDomElement e = part.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
                    if (e.tagName() == QLatin1String("Component")) {
                        ++components;
                        addUnread(e, record + QStringList {QStringLiteral("VerType")}, &attributes);
                    } else if (e.tagName() == QLatin1String("QRData")) {
                        ++qrData;
                        addUnread(e, record, &attributes);
                    } else if (e.tagName() == QLatin1String("BaseMap")) {  // made anew from the drawing
                        addUnread(e, record, &attributes);
                    } else {
                        unread.add(tagName(e));
                    }
                }
            } else if (tag == QLatin1String("Background")) {  // its elements are looked at below
                addUnread(part, nameOnly, &attributes);
            } else {
                unread.add(tagName(part));
            }
        }
    }
    // The drawn elements as loadItems reads them.
    for (const QDomElement &e : drawnElements(document))
        inspectDrawn(e, &unshown, &attributes, &pictures);
    // One label block and one QR block are kept: the last one read.
    if (components > 1)
        unread.add(QStringLiteral("<Component>"), components - 1);
    if (qrData > 1)
        unread.add(QStringLiteral("<QRData>"), qrData - 1);

    QStringList phrases;
    if (unshown.count > 0)
        phrases << (unshown.count == 1
                ? QCoreApplication::translate("XmlLabelFile", "1 drawn item it cannot show (%1)").arg(unshown.names())
                : QCoreApplication::translate("XmlLabelFile", "%1 drawn items it cannot show (%2)")
                      .arg(unshown.count)
                      .arg(unshown.names()));
    if (pictures.count > 0)
        phrases << (pictures.count == 1
                ? QCoreApplication::translate("XmlLabelFile", "1 picture it cannot decode (%1)").arg(pictures.names())
                : QCoreApplication::translate("XmlLabelFile", "%1 pictures it cannot decode (%2)")
                      .arg(pictures.count)
                      .arg(pictures.names()));
    if (labels > 1) {
        const int widthMm = decimal(opened, QStringLiteral("LabelWidth"));
        const int heightMm = decimal(opened, QStringLiteral("LabelHeight"));
        phrases << (labels == 2
                ? QCoreApplication::translate("XmlLabelFile", "1 more label (only the first one, %1 x %2 mm, is opened)")
                      .arg(widthMm)
                      .arg(heightMm)
                : QCoreApplication::translate("XmlLabelFile",
                      "%1 more labels (only the first one, %2 x %3 mm, is opened)")
                      .arg(labels - 1)
                      .arg(widthMm)
                      .arg(heightMm));
    }
    if (unread.count > 0)
        phrases << (unread.count == 1
                ? QCoreApplication::translate("XmlLabelFile", "1 element it does not read (%1)").arg(unread.names())
                : QCoreApplication::translate("XmlLabelFile", "%1 elements it does not read (%2)")
                      .arg(unread.count)
                      .arg(unread.names()));
    if (attributes.count > 0)
        phrases << (attributes.count == 1
                ? QCoreApplication::translate("XmlLabelFile", "1 attribute it does not read (%1)")
                      .arg(attributes.names())
                : QCoreApplication::translate("XmlLabelFile", "%1 attributes it does not read (%2)")
                      .arg(attributes.count)
                      .arg(attributes.names()));
    return phrases;
}

int XmlLabelFile::loadItems(const QDomDocument &document, QGraphicsScene *scene)
{
    if (!scene)
        return 0;
    const QList<QDomElement> elements = drawnElements(document);
    // The writer puts the topmost item first: add from the last element up.
    int added = 0;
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
        item->m_shape = shape;
        scene->addItem(item);
        item->loadXml(element);
        ++added;
    }
    return added;
}
