/*
 * Holds a block of picture lifted by the SelectBlock tool: the rectangle m_rect, and the image
 * m_image drawn at its whole-dot top-left corner. A dashed frame is drawn while the block is
 * selected, or whenever its whole-dot size differs from the size last framed; m_lastWidth and
 * m_lastHeight hold that framed size. The block saves as the base element, its rectangle geometry
 * and the image as LabelPictureCodec text.
 */
#include "ZQSelectRectGraphicsItem.h"

#include <QPainter>

#include "LabelPictureCodec.h"
#include "RectGeometryXml.h"

namespace {
// One extra repaint is asked for in the whole run, the first time a block's
// frame changes size, so the dashed frame never leaves traces behind.
bool repaintRequested = false;
}

ZQSelectRectGraphicsItem::ZQSelectRectGraphicsItem(const QRectF &rect, QGraphicsItem *parent)
    : ZQMovableGraphicsItem(parent), m_rect(rect)
{
    m_shape = SelectBlock;
    // An image is made only for a rectangle at least one whole dot in each direction. For example,
    // QRectF(10.5, 20, 8, 6) gives an 8 x 6 image, while a default QRectF gives none.
    const QRect whole = wholeRect();
    if (whole.width() > 0 && whole.height() > 0)
        m_image = QImage(whole.size(), QImage::Format_ARGB32);
}

QRect ZQSelectRectGraphicsItem::wholeRect() const
{
    // Each value is cut toward zero: a left of 10.5 becomes 10, and a width of 7.9 becomes 7.
    return QRect(int(m_rect.left()), int(m_rect.top()), int(m_rect.width()), int(m_rect.height()));
}

QRectF ZQSelectRectGraphicsItem::boundingRect() const
{
    return m_rect;
}

void ZQSelectRectGraphicsItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    ZQMovableGraphicsItem::paint(painter, option, widget);
    const QRect whole = wholeRect();
    if (!m_image.isNull())
        painter->drawImage(whole.topLeft(), m_image);
    // The last size starts at 0 x 0, so the first paint of any block with a size counts as a
    // change and draws the frame.
    const bool sizeChanged = whole.width() != m_lastWidth || whole.height() != m_lastHeight;
    if ((m_selected || sizeChanged) && m_layer == currentLayer) {
        QPen dashed = painter->pen();
        dashed.setWidth(1);
        dashed.setStyle(Qt::DashLine);
        painter->setPen(dashed);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(m_rect);
        // The flag is shared by all blocks, so only the first block whose size changes gets the
        // extra update.
        if (!repaintRequested && sizeChanged) {
            repaintRequested = true;
            update();
        }
        // The size is recorded only when the frame is drawn, so a block on another layer keeps
        // counting as changed.
        m_lastWidth = whole.width();
        m_lastHeight = whole.height();
    }
}

void ZQSelectRectGraphicsItem::loadXml(const QDomElement &element)
{
    ZQMovableGraphicsItem::loadXml(element);
    // boundingRect is m_rect itself, so the scene must be told before read changes it.
    prepareGeometryChange();
    RectGeometryXml::read(element, m_rect);
    // Text that cannot be decoded leaves a null image, which paint then skips.
    m_image = LabelPictureCodec::textToImage(element.attribute(QStringLiteral("image")));
}

QDomElement ZQSelectRectGraphicsItem::saveXml(QDomDocument &document)
{
    QDomElement element = ZQMovableGraphicsItem::saveXml(document);
    RectGeometryXml::write(element, this, m_rect);
    element.setAttribute(QStringLiteral("image"), LabelPictureCodec::imageToText(m_image));
    return element;
}
