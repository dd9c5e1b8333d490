/*
 * Implements the label view. The constructor makes a parentless ZQGraphicsScene that edits text
 * through a QTextEdit owned by the view, then sizes the view, scene and viewport together. Behind
 * every item, drawBackground paints labelImage at the scene origin.
 */
#include "ZQLabelGraphicsView.h"

#include <QPainter>
#include <QTextEdit>

#include "ZQGraphicsScene.h"

namespace {
constexpr int kDotsPerMm = 8;
constexpr int kImageMargin = 1024;
}

// resetLabelImage runs last because it sizes the picture from width() and height(), which are 448
// by 320 only after setGeometry.
ZQLabelGraphicsView::ZQLabelGraphicsView(QWidget *parent)
    : QGraphicsView(parent)
{
    initScene();
    setStyleSheet(QStringLiteral("padding:0px;border:0px"));
    setGeometry(0, 0, 448, 320);
    viewport()->setFixedSize(448, 320);
    resetLabelImage();
}

// The scene was created without a parent, so the view deletes it here.
ZQLabelGraphicsView::~ZQLabelGraphicsView()
{
    // The scene deletes its items with itself; child items go with their parents.
    delete m_scene;
    m_scene = nullptr;
}

void ZQLabelGraphicsView::initScene()
{
    m_scene = new ZQGraphicsScene();
    m_scene->setSceneRect(0, 0, 448, 320);
    auto *editor = new QTextEdit(this);
    m_scene->setTextEditor(editor);
    setContentsMargins(0, 0, 0, 0);
    setScene(m_scene);
}

// Example: 40 by 30 mm gives 320 by 240 dots. labelImage is not resized here.
void ZQLabelGraphicsView::setLabelSize(int widthMm, int heightMm)
{
    const int w = widthMm * kDotsPerMm;
    const int h = heightMm * kDotsPerMm;
    setGeometry(0, 0, w, h);
    m_scene->setSceneRect(0, 0, w, h);
    viewport()->setFixedSize(w, h);
    m_scene->update();
}

void ZQLabelGraphicsView::resetLabelImage()
{
    // Example: a 448 by 320 view gives a 1472 by 1344 picture.
    labelImage = QImage(width() + kImageMargin, height() + kImageMargin, QImage::Format_ARGB32);
    labelImage.fill(Qt::white);
    if (m_scene)
        m_scene->update();
}

void ZQLabelGraphicsView::setBrushStyle(int style)
{
    brushStyle = style;
    viewport()->update();
}

void ZQLabelGraphicsView::fillLabelImage()
{
    if (!labelImage.isNull()) {
        QPainter painter(&labelImage);
        painter.setRenderHint(QPainter::Antialiasing);
        // With NoBrush the white fill clears the picture and the black NoBrush fill paints
        // nothing. Any other style lays black pattern over what is already there.
        if (brushStyle == Qt::NoBrush)
            painter.fillRect(labelImage.rect(), Qt::white);
        painter.fillRect(labelImage.rect(), QBrush(Qt::black, Qt::BrushStyle(brushStyle)));
    }
    viewport()->update();
}

void ZQLabelGraphicsView::setTextFont(const QFont &font)
{
    m_textFont = font;
    if (m_scene)
        m_scene->setTextFont(font);
}

void ZQLabelGraphicsView::drawBackground(QPainter *painter, const QRectF &)
{
    painter->save();
    painter->drawImage(QPointF(0, 0), labelImage);
    painter->restore();
}
