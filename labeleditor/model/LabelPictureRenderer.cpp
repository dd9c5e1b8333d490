/*
 * Renders the label's scene into an image of the label size. It hides the items the chosen mode
 * leaves out and shows them again once the render is done.
 */
#include "LabelPictureRenderer.h"

#include <QGraphicsView>
#include <QPainter>

#include "LabelShape.h"
#include "ZQGraphicsScene.h"
#include "ZQGraphicsProperty.h"

namespace {
bool hiddenFor(QGraphicsItem *item, LabelPictureRenderer::Mode mode)
{
    const int type = item->type();
    // Background mode hides every shape and pixmap item. Base-map mode hides only shapes on layer
    // 1 whose property name contains "Component".
    if (mode == LabelPictureRenderer::BackgroundPicture)
        return isShapeFamily(type) || type == PixmapItemType;
    if (!isShapeFamily(type))
        return false;
    ZQGraphicsProperty *property = ZQGraphicsScene::propertyOf(item);
    return property && property->m_layer == 1 && property->objectName().contains(QLatin1String("Component"));
}
}

QImage LabelPictureRenderer::render(QGraphicsScene *scene, const QSize &labelSize, Mode mode, QGraphicsView *view)
{
    if (!scene || labelSize.width() <= 0 || labelSize.height() <= 0)
        return QImage();
    QList<QGraphicsItem *> hidden;
    for (QGraphicsItem *item : scene->items()) {
        // Only items visible now are hidden and remembered, so items already hidden stay hidden
        // afterwards.
        if (item->isVisible() && hiddenFor(item, mode)) {
            item->hide();
            hidden.append(item);
        }
    }
    QImage image(labelSize, QImage::Format_ARGB32);
    // Start from white, so what the background leaves uncovered does not print.
    image.fill(Qt::white);
    {
        // The painter lives in its own scope so it ends before the items are shown again and the
        // image is returned.
        QPainter painter(&image);
        const QRectF target(QPointF(0, 0), QSizeF(labelSize));
        if (view)
            view->render(&painter, target, target.toRect(), Qt::KeepAspectRatio);
        else
            scene->render(&painter, target, target, Qt::KeepAspectRatio);
    }
    for (QGraphicsItem *item : qAsConst(hidden))
        item->show();
    return image;
}
