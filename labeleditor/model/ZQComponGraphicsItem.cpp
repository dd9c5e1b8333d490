/*
 * Paints a data field as a white box holding its sample text, turned by m_rotation into the same
 * target rectangle that barcodes use. The field named Component20 also gets a framed nutrition
 * header row, whose spacing nutritionHeader works out from the font and the item's width.
 */
#include "ZQComponGraphicsItem.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextOption>

#include "ZQBarcodeGraphicsItem.h"

ZQComponGraphicsItem::ZQComponGraphicsItem(QGraphicsItem *parent)
    : ZQMovableGraphicsItem(parent)
{
    m_layer = 1;
    m_rotation = 0;
    m_width = 100;
    m_height = 80;
    m_text = QStringLiteral("TestData");
}

QRectF ZQComponGraphicsItem::boundingRect() const
{
    return QRectF(0, 0, m_width, m_height);
}

QString ZQComponGraphicsItem::nutritionHeader() const
{
    const QString a = tr("Project");
    const QString b = tr("Content per 100g");
    const QString c = tr("NRV%");
    const QFontMetrics metrics(m_font);
    // Example: a width of 300 and column titles 50, 120 and 40 wide give a gap of 30; with a 5-dot
    // space that is 6 spaces between titles.
    const double gap = (m_width - metrics.horizontalAdvance(a) - metrics.horizontalAdvance(b)
        - metrics.horizontalAdvance(c)) / 3.0;
    const int space = metrics.horizontalAdvance(QLatin1Char(' '));
    const int n = space > 0 ? int(gap / space) : 0;
    // A gap of one space or less, or a font with no space advance, still leaves a single space.
    const QString spaces = n > 1 ? QString(n, QLatin1Char(' ')) : QStringLiteral(" ");
    return a + spaces + b + spaces + c;
}

void ZQComponGraphicsItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    ZQMovableGraphicsItem::paint(painter, option, widget);
    const QRectF bounds = boundingRect();
    painter->drawRect(bounds);
    painter->fillRect(bounds, Qt::white);
    painter->setPen(pen());
    painter->save();
    painter->rotate(m_rotation);
    painter->drawText(ZQBarcodeGraphicsItem::turnedTarget(m_rotation, m_width, m_height), m_text, QTextOption());
    painter->restore();
    if (objectName() == QLatin1String("Component20")) {
        // The header row is 24 dots tall and starts 24 dots below the field's top.
        const QRectF header(bounds.x(), bounds.y() + 24, bounds.width(), 24);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(header);
        painter->drawText(header, nutritionHeader(), QTextOption());
    }
}
