#pragma once
#include <QFont>
#include <QGraphicsView>
#include <QImage>

class ZQGraphicsScene;

// The widget the label is edited on: one scene unit per dot, one view pixel
// per dot, sized to the label, with a label picture of its own painted behind
// every item.
class ZQLabelGraphicsView : public QGraphicsView
{
    Q_OBJECT
public:
    explicit ZQLabelGraphicsView(QWidget *parent = nullptr);
    ~ZQLabelGraphicsView() override;

    void initScene();
    ZQGraphicsScene *labelScene() const { return m_scene; }

    // Label size in millimetres, 8 dots each.
    void setLabelSize(int widthMm, int heightMm);
    // A white picture 1024 pixels wider and higher than the view is now.
    void resetLabelImage();
    const QImage &image() const { return labelImage; }

    void setBrushStyle(int style);
    int currentBrushStyle() const { return brushStyle; }
    // Paints the whole picture with the brush style; "Clear" (0) wipes it white.
    void fillLabelImage();

    void setTextFont(const QFont &font);
    QFont textFont() const { return m_textFont; }

protected:
    void drawBackground(QPainter *painter, const QRectF &rect) override;

private:
    ZQGraphicsScene *m_scene = nullptr;
    QImage labelImage;
    int brushStyle = Qt::SolidPattern;
    QFont m_textFont;
};
