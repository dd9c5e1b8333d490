#pragma once
#include <QImage>
#include <QSize>

class QGraphicsScene;
class QGraphicsView;

// Renders the label into an ARGB32 picture of the label size: the base map
// (everything but the data fields) or the label picture (the canvas alone).
// With a view, the view's own background and items are rendered; without one,
// the scene is rendered onto white.
class LabelPictureRenderer
{
public:
    enum Mode { BaseMapPicture, BackgroundPicture };

    static QImage render(QGraphicsScene *scene, const QSize &labelSize, Mode mode, QGraphicsView *view = nullptr);
};
