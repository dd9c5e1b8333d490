/*
 * Keeps a free pen stroke as a QPainterPath, paints it after the base item has set up the pen and
 * brush, and stores it in the label file as Base64 text of its QDataStream form in scene
 * coordinates. Loading goes through readPath, which accepts only a stream it can check and
 * rebuilds the path with moveTo, lineTo and cubicTo. readable runs the same check without loading
 * anything. A path that fails the check is left empty, with a warning.
 */
#include "ZQPathGraphicsItem.h"

#include <QDataStream>
#include <QPainter>
#include <QVector>
#include <QtNumeric>

ZQPathGraphicsItem::ZQPathGraphicsItem(const QPainterPath &path, QGraphicsItem *parent)
    : ZQMovableGraphicsItem(parent), m_path(path)
{
}

namespace {
// Reads the stream form of a path (count, then type, x, y per element, the
// curve start and the fill rule) and rebuilds it through the public
// builders, so element types, coordinates or curve runs that a file got
// wrong never reach the painter. Any fault gives an empty path.
QPainterPath readPath(const QByteArray &bytes, bool *ok)
{
    *ok = false;
    QDataStream stream(bytes);
    qint32 count = 0;
    stream >> count;
    // Each element takes a 4-byte type and two 8-byte doubles, so the count is refused when that
    // many elements could not fit in the bytes after the count's own 4. For example, 100 bytes
    // allow at most (100 - 4) / 20 = 4 elements. This also keeps the vector below no larger than
    // the input.
    const qint64 elementBytes = 4 + 8 + 8;
    if (stream.status() != QDataStream::Ok || count < 0 || qint64(count) * elementBytes > bytes.size() - 4)
        return QPainterPath();
    // An empty path is its count alone.
    if (count == 0 && stream.atEnd()) {
        *ok = true;
        return QPainterPath();
    }
    // A zero count with more bytes after it reaches this point, so its curve start and fill rule
    // are checked like those of any other path.
    struct Raw { qint32 type; double x, y; };
    QVector<Raw> raw(count);
    for (Raw &e : raw) {
        stream >> e.type >> e.x >> e.y;
        if (e.type < QPainterPath::MoveToElement || e.type > QPainterPath::CurveToDataElement
            || !qIsFinite(e.x) || !qIsFinite(e.y))
            return QPainterPath();
    }
    // curveStart is read only to step past it in the stream; nothing below uses it.
    qint32 curveStart = 0, fillRule = 0;
    stream >> curveStart >> fillRule;
    if (stream.status() != QDataStream::Ok || (fillRule != Qt::OddEvenFill && fillRule != Qt::WindingFill))
        return QPainterPath();
    QPainterPath path;
    path.setFillRule(Qt::FillRule(fillRule));
    for (int i = 0; i < count; ++i) {
        const Raw &e = raw[i];
        switch (e.type) {
        case QPainterPath::MoveToElement:
            path.moveTo(e.x, e.y);
            break;
        case QPainterPath::LineToElement:
            path.lineTo(e.x, e.y);
            break;
        case QPainterPath::CurveToElement:
            // A CurveTo element supplies the first control point and must be followed by two
            // CurveToData elements, for the second control point and the end point. With count 3,
            // i = 0 passes only because 0 + 2 < 3. A CurveToData element met on its own falls to
            // default and refuses the whole path.
            if (i + 2 >= count || raw[i + 1].type != QPainterPath::CurveToDataElement
                || raw[i + 2].type != QPainterPath::CurveToDataElement)
                return QPainterPath();
            path.cubicTo(e.x, e.y, raw[i + 1].x, raw[i + 1].y, raw[i + 2].x, raw[i + 2].y);
            // Skips the two data elements the curve just used.
            i += 2;
            break;
        default:
            return QPainterPath();
        }
    }
    *ok = true;
    return path;
}
}

bool ZQPathGraphicsItem::readable(const QString &text)
{
    // Empty decoded bytes count as readable, because loadXml then leaves the path empty without a
    // warning.
    const QByteArray bytes = QByteArray::fromBase64(text.toLatin1());
    bool ok = false;
    readPath(bytes, &ok);
    return ok || bytes.isEmpty();
}

QRectF ZQPathGraphicsItem::boundingRect() const
{
    return m_path.controlPointRect();
}

void ZQPathGraphicsItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    ZQMovableGraphicsItem::paint(painter, option, widget);
    painter->drawPath(m_path);
}

bool ZQPathGraphicsItem::hasValidSize() const
{
    // The control-point box is cut to whole dots, and its diagonal must be longer than sqrt(24). A
    // 4 x 3 box gives 16 + 9 = 25 and passes; 3 x 3 gives 18 and fails. qint64 keeps the squares
    // of huge sizes from overflowing.
    const QRectF bounds = m_path.controlPointRect();
    const int w = int(bounds.width());
    const int h = int(bounds.height());
    return qint64(w) * w + qint64(h) * h > 24;
}

void ZQPathGraphicsItem::loadXml(const QDomElement &element)
{
    ZQMovableGraphicsItem::loadXml(element);
    // A missing attribute decodes to no bytes, so it gives an empty path and no warning.
    const QByteArray bytes = QByteArray::fromBase64(element.attribute(QStringLiteral("PainterPath")).toLatin1());
    bool ok = false;
    const QPainterPath path = readPath(bytes, &ok);
    if (!ok && !bytes.isEmpty())
        qWarning("A drawn path of the label file cannot be read and is left empty.");
    // boundingRect follows m_path, so the scene must be told before the path is swapped.
    prepareGeometryChange();
    m_path = path;
}

QDomElement ZQPathGraphicsItem::saveXml(QDomDocument &document)
{
    QDomElement element = ZQMovableGraphicsItem::saveXml(document);
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // mapToScene folds the item's position into the saved path, so the element holds scene
    // coordinates rather than item ones.
    stream << mapToScene(m_path);
    element.setAttribute(QStringLiteral("PainterPath"), QString::fromLatin1(bytes.toBase64()));
    return element;
}
