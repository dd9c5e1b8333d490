#pragma once
#include <QFont>
#include <QGraphicsScene>
#include <QPen>
#include <QPointer>

#include "LabelItemGuard.h"
#include "LabelShape.h"
#include "TPart.h"
#include "TPartName.h"

#include <QTextEdit>
class QUndoStack;
class QGraphicsSceneMouseEvent;
class ZQGraphicsProperty;
class ZQShapeGraphicsItem;
class ZQMovableGraphicsItem;
class ZQTextGraphicsItem;
class ZQCanvasGraphicsItem;

// The label's drawing surface in printer dots: turns mouse gestures into items
// for the current tool, keeps the editor's own selection marks, and places the
// data fields into the records of the program-wide label block.
class ZQGraphicsScene : public QGraphicsScene
{
    Q_OBJECT
public:
    static constexpr int kSampleTextCount = 60;

    explicit ZQGraphicsScene(QObject *parent = nullptr);
    ~ZQGraphicsScene() override;

    SHAPE currentShape() const { return m_currentShape; }
    void setCurrentShape(SHAPE shape);
    void setCursorToolActive(bool active);
    void setTextEditor(QTextEdit *editor);
    QTextEdit *textEditor() const { return m_textEditor; }
    void editTextItem(ZQTextGraphicsItem *item);
    void setTextFont(const QFont &font);
    QFont textFont() const { return m_textFont; }
    void setScaleFont(const QFont &font);
    QFont scaleFont() const { return m_fieldFont; }
    void deselectBackgroundItems();
    void deselectAllItems();
    void selectComponentItem(TPartName n);
    void moveComponentItem(TPartName n, double xMm, double yMm);
    // The farthest corner, in dots, at which field n still lies whole on the
    // label as the scale prints it; (0, 0) for a field larger than the label.
    QPoint farthestFieldPosition(TPartName n);
    // Where a dragged item may stand: a data field is held at the label's edges.
    QPointF heldOnLabel(QGraphicsItem *item, const QPointF &position);
    // Moves every placed field that does not lie whole on the label to its
    // nearest place on it (after the label got smaller); the fields moved.
    QList<int> keepFieldsOnLabel();
    void removeComponentItem(TPartName n);
    // The dots of the pictures placed on the label: pictures and lifted blocks.
    qint64 placedPictureDots() const;
    // Loads a picture file as a new picture item at (0, 0); nothing when it
    // cannot be read, or when the label's placed pictures would pass
    // LabelPictureCodec::kMaxLabelPixels, which no label file may carry.
    // False when nothing was added; why then names a file that was not read
    // (missing, too large, changed while it was read) and is empty otherwise.
    bool addPixmapFile(const QString &path, const QPointF &dropPosition = QPointF(), QString *why = nullptr);

    // Data fields.
    void resetComponentBlock();
    void rebuildComponentItems();
    void updateComponentItems();
    int fieldWidthDots(TPartName n);
    int fieldHeightDots(TPartName n);
    QFont fieldFont(int fontId, int weight) const;
    QString priceSampleText(int chars, const QString &unit, int alignment) const;
    QString sampleText(int n) const;
    int priceDecimals() const { return m_priceDecimals; }
    void setPartName(TPartName n) { m_partName = n; }
    TPartName partName() const { return m_partName; }
    TPart *parts() const { return m_parts; }
    QGraphicsItem *componentItem(int n) const;

    void notifyItemResized(QGraphicsItem *item);
    QUndoStack *undoStack() const { return m_undoStack; }
    int penWidth() const { return m_penWidth; }
    void setPenWidth(int width) { m_penWidth = width; }
    int brushStyle() const { return m_brushStyle; }
    void setBrushStyle(int style) { m_brushStyle = style; }
    QGraphicsItem *selectedItem() const { return m_selectedItem.get(); }
    QGraphicsItem *drawingItem() const { return m_drawingItem.get(); }
    ZQCanvasGraphicsItem *canvasItem() const;
    // Removes every text item whose text is empty.
    void removeEmptyTextItems();

    // The label item part of an item (null for foreign items).
    static ZQGraphicsProperty *propertyOf(QGraphicsItem *item);
    static ZQShapeGraphicsItem *shapeOf(QGraphicsItem *item);
    // The data field an item shows ("Component%1" with a record number), or -1.
    static int fieldNumber(QGraphicsItem *item);

signals:
    void selectItemChanged(QGraphicsItem *selectItem);
    void mousePos(QPointF pos);
    void drawBGInfo(SHAPE shape, ZQMovableGraphicsItem *item);
    void addComponent(TPart *partComponnet, TPartName partName);
    void delComponent(TPart *partComponnet, TPartName partName);
    void cursorRecovery();
    void updateComponentPosition(TPartName partName, double x, double y);
    void itemResized(QGraphicsItem *item);
    void switchOnSelectItem();
    // The user changed a drawn item: drew, deleted, moved, zoomed, restyled
    // or retyped it. Choosing a tool or selecting is no change.
    void edited();

public slots:
    void stickItem();
    void zoomUpItem();
    void zoomDownItem();
    void setItemText();
    void slotPenChanged(QPen pen);
    void slotBrushChanged(QBrush brush);
    void slotFontChanged(QFont font);

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void wheelEvent(QGraphicsSceneWheelEvent *event) override;

private:
    ZQMovableGraphicsItem *createItem();
    ZQMovableGraphicsItem *createComponentItem(int n);
    void leftPress(QGraphicsSceneMouseEvent *event);
    void discardDrawing();
    void leftRelease(const QPointF &point);
    void updateDrawing(const QPointF &point);
    void finishDrawing(const QPointF &point);
    void hideTextEditor();
    void destroyItem(QGraphicsItem *item);
    bool isComponentTool() const { return m_currentShape == Component; }
    int partIndex(int n) const;

    QUndoStack *m_undoStack;
    SHAPE m_currentShape = Cursor;
    QPointer<QTextEdit> m_textEditor;
    LabelItemGuard m_editedItem;
    LabelItemGuard m_selectedItem;
    LabelItemGuard m_drawingItem;
    int m_penWidth = 1;
    int m_brushStyle = Qt::SolidPattern;
    QFont m_textFont;
    TPart *m_parts;
    TPartName m_partName = PartName;
    QFont m_fieldFont;
    int m_priceDecimals = 2;
    QString m_sampleTexts[kSampleTextCount];
    qreal m_stickCounter = 1;
    QPointF m_pressedItemPos;  // where the pressed item stood, to tell a drag from a click
};

Q_DECLARE_METATYPE(TPart *)
Q_DECLARE_METATYPE(TPartName)
Q_DECLARE_METATYPE(SHAPE)
