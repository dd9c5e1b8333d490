/*
 * Holds the label being edited and turns mouse gestures into items. A left press makes an item
 * through createItem and keeps it as m_drawingItem, each move reshapes it in updateDrawing, and
 * the release either drops it as too small or adds it, selects it and pushes an AddCommand. Data
 * fields are items on layer 1 named ComponentN, kept in step with the part records in m_parts,
 * whose positions are whole dots (millimetres times 8). Pen, brush and font choices go to the
 * selected item. Items are deleted through destroyItem, which first clears the edited, selected
 * and drawing pointers that might name them.
 */
#include "ZQGraphicsScene.h"

#include <QBuffer>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QImageReader>
#include <QPainter>
#include <QTextEdit>
#include <QUndoStack>

#include "AddCommand.h"
#include "BoundedFile.h"
#include "DataFieldLayout.h"
#include "DelItemCommand.h"
#include "EditorSettings.h"
#include "LabelPictureCodec.h"
#include "LabelRecords.h"
#include "ScaleFont.h"
#include "ZQBarcodeGraphicsItem.h"
#include "ZQCanvasGraphicsItem.h"
#include "ZQComponGraphicsItem.h"
#include "ZQEllipseGraphicsItem.h"
#include "ZQLineGraphicsItem.h"
#include "ZQPathGraphicsItem.h"
#include "ZQPixmapGraphicsItem.h"
#include "ZQRectGraphicsItem.h"
#include "ZQRoundedRectGraphicsItem.h"
#include "ZQSelectRectGraphicsItem.h"
#include "ZQTextGraphicsItem.h"

namespace {
// Every data-field lookup matches this exact name; for example, 7 gives Component7.
QString componentName(int n)
{
    return QStringLiteral("Component%1").arg(n);
}

// Sample text for each part number, in the order of m_sampleTexts. Slots left out of the list are
// null and the constructor skips them; the constructor also fills some empty ones with translated
// texts.
const char *const kPlainSamples[ZQGraphicsScene::kSampleTextCount] = {
    "", "PLU Name", "", "12345kg", "", "09-03-98", "07-02-98", "Message1", "Message2", "LF12345678",
    "Head", "Bottom", "123456789", "1234567/kg", "Goods123456", "Asc123456789", "Sale Number", "09-08-05",
    "Tare-10kg", "Gs-12345kg", "", "123", "0:00:00", "0:00:00", "5/Day", "GST", "Clerk No.:1", "10%",
    "11-10-12", "", ""};
}

ZQGraphicsScene::ZQGraphicsScene(QObject *parent)
    : QGraphicsScene(parent), m_undoStack(new QUndoStack(this)), m_parts(theLabelBlock.parts)
{
    // Registering these lets TPart*, TPartName and SHAPE travel through queued signal connections
    // and QVariant.
    qRegisterMetaType<TPart *>("TPart*");
    qRegisterMetaType<TPartName>("TPartName");
    qRegisterMetaType<SHAPE>("SHAPE");
    // With no index, every item lookup scans the whole scene.
    setItemIndexMethod(QGraphicsScene::NoIndex);
    for (int i = 0; i < kSampleTextCount; ++i) {
        if (kPlainSamples[i])
            m_sampleTexts[i] = QString::fromLatin1(kPlainSamples[i]);
    }
    m_sampleTexts[PartTemporaryInformation] = tr("Nutrition name");
    // QT_TR_NOOP only marks the strings for translation; tr() translates them when they are stored
    // below.
    const char *const super[] = {QT_TR_NOOP("Super Name"), QT_TR_NOOP("Super Address"),
        QT_TR_NOOP("Super Telephone"), QT_TR_NOOP("CD Name"), QT_TR_NOOP("PL"), QT_TR_NOOP("CCFS"),
        QT_TR_NOOP("WJY"), QT_TR_NOOP("UNIT"), QT_TR_NOOP("SYFS")};
    // The nine texts fill nine consecutive slots, starting at PartSuperName.
    for (int i = 0; i < 9; ++i)
        m_sampleTexts[PartSuperName + i] = tr(super[i]);
    // Reads the weight-unit and price-decimals settings and resets the records, so the scene
    // starts with default field records.
    resetComponentBlock();
}

ZQGraphicsScene::~ZQGraphicsScene()
{
    // Commands may hold undone items; let them go before the items' scene.
    delete m_undoStack;
    m_undoStack = nullptr;
}

// Chooses the cast by type(): shape-family, pixmap and canvas items carry the property. A null
// item or any other item gives nullptr, so callers must check.
ZQGraphicsProperty *ZQGraphicsScene::propertyOf(QGraphicsItem *item)
{
    if (!item)
        return nullptr;
    if (isShapeFamily(item->type()))
        return static_cast<ZQShapeGraphicsItem *>(item);
    if (item->type() == PixmapItemType)
        return static_cast<ZQPixmapGraphicsItem *>(item);
    if (item->type() == CanvasItemType)
        return static_cast<ZQCanvasGraphicsItem *>(item);
    return nullptr;
}

ZQShapeGraphicsItem *ZQGraphicsScene::shapeOf(QGraphicsItem *item)
{
    return item && isShapeFamily(item->type()) ? static_cast<ZQShapeGraphicsItem *>(item) : nullptr;
}

int ZQGraphicsScene::partIndex(int n) const
{
    // Callers index m_parts only after this returns a non-negative value.
    return n >= 0 && n < kPartRecordCount ? n : -1;
}

// items() is in descending stacking order, so if there are several canvases the topmost one is
// returned.
ZQCanvasGraphicsItem *ZQGraphicsScene::canvasItem() const
{
    for (QGraphicsItem *item : items()) {
        if (item->type() == CanvasItemType)
            return static_cast<ZQCanvasGraphicsItem *>(item);
    }
    return nullptr;
}

// Only a layer-1 shape with exactly this name counts; a background item is never taken for a
// field.
QGraphicsItem *ZQGraphicsScene::componentItem(int n) const
{
    const QString name = componentName(n);
    for (QGraphicsItem *item : items()) {
        ZQShapeGraphicsItem *shape = shapeOf(item);
        if (shape && shape->m_layer == 1 && shape->objectName() == name)
            return item;
    }
    return nullptr;
}

// ---- tools and editing state -------------------------------------------------

void ZQGraphicsScene::setCurrentShape(SHAPE shape)
{
    // Another tool ends the typing into a text item.
    m_editedItem.reset();
    hideTextEditor();
    m_currentShape = shape;
    // A text item left empty when typing ends is deleted rather than kept as an invisible item.
    removeEmptyTextItems();
}

void ZQGraphicsScene::setCursorToolActive(bool active)
{
    cursorToolActive = active;
}

void ZQGraphicsScene::setTextEditor(QTextEdit *editor)
{
    // The old editor's signals are cut, so only one editor at a time writes into text items.
    if (m_textEditor)
        disconnect(m_textEditor, nullptr, this, nullptr);
    m_textEditor = editor;
    if (!editor)
        return;
    editor->hide();
    connect(editor, &QTextEdit::textChanged, this, &ZQGraphicsScene::setItemText);
}

void ZQGraphicsScene::hideTextEditor()
{
    if (!m_textEditor)
        return;
    // The keyboard goes back to the label, where the window's shortcuts
    // (Undo, Redo) reach it, not to whatever widget comes next.
    if (m_textEditor->hasFocus() && m_textEditor->parentWidget())
        m_textEditor->parentWidget()->setFocus(Qt::OtherFocusReason);
    m_textEditor->hide();
}

void ZQGraphicsScene::editTextItem(ZQTextGraphicsItem *item)
{
    // The item is recorded even without an editor, so setCurrentShape and destroyItem can still
    // clear it.
    m_editedItem.reset(item);
    if (!m_textEditor || !item)
        return;
    const QRectF rect = item->sceneBoundingRect();
    m_textEditor->resize(int(rect.width()), int(rect.height()));
    // The editor sits 4 pixels up and to the left of the item's scene box, and is sized to that
    // box.
    m_textEditor->move(int(rect.left()) - 4, int(rect.top()) - 4);
    m_textEditor->setFont(item->m_font);
    {
        // Without the blocker, setPlainText would fire textChanged, and setItemText would write
        // the same text back and emit edited.
        const QSignalBlocker blocker(m_textEditor);
        m_textEditor->setPlainText(item->text());
    }
    m_textEditor->moveCursor(QTextCursor::End);
    m_textEditor->setFocus();
    m_textEditor->show();
}

void ZQGraphicsScene::setItemText()
{
    // Only editTextItem sets m_editedItem, and only with a text item, which is what makes this
    // cast hold.
    auto *item = static_cast<ZQTextGraphicsItem *>(m_editedItem.get());
    if (!m_textEditor || !item)
        return;
    // Each keystroke updates the item, marks the label as edited and resizes the editor to the
    // item's new box.
    item->setText(m_textEditor->toPlainText());
    emit edited();
    const QRectF rect = item->sceneBoundingRect();
    m_textEditor->resize(int(rect.width()), int(rect.height()));
}

void ZQGraphicsScene::setTextFont(const QFont &font)
{
    m_textFont = font;
    // The font is kept for later text items and is also applied at once to an open editor and to
    // the selected shape.
    slotFontChanged(font);
}

void ZQGraphicsScene::setScaleFont(const QFont &font)
{
    m_fieldFont = font;
    // Placed fields take their fonts from m_fieldFont through fieldFont, so every one of them is
    // re-derived.
    updateComponentItems();
}

void ZQGraphicsScene::deselectBackgroundItems()
{
    m_editedItem.reset();
    hideTextEditor();
    for (QGraphicsItem *item : items()) {
        ZQShapeGraphicsItem *shape = shapeOf(item);
        // Only background shapes lose the mark; data fields keep theirs.
        if (shape && shape->m_layer != 1)
            shape->m_selected = false;
    }
    update();
}

void ZQGraphicsScene::deselectAllItems()
{
    m_editedItem.reset();
    hideTextEditor();
    for (QGraphicsItem *item : items()) {
        // Unlike deselectBackgroundItems, this also reaches pixmap items, canvas items and data
        // fields.
        if (ZQGraphicsProperty *property = propertyOf(item))
            property->m_selected = false;
    }
    update();
}

void ZQGraphicsScene::selectComponentItem(TPartName n)
{
    const QString name = componentName(n);
    for (QGraphicsItem *item : items()) {
        ZQShapeGraphicsItem *shape = shapeOf(item);
        // Among data fields, exactly the named one ends up marked; background items are left as
        // they are.
        if (shape && shape->m_layer == 1 && shape->objectName().startsWith(QLatin1String("Component")))
            shape->m_selected = shape->objectName() == name;
    }
    update();
}

void ZQGraphicsScene::moveComponentItem(TPartName n, double xMm, double yMm)
{
    // The record holds whole dots, and the item stands where the record says.
    const int x = DataFieldLayout::roundHalfAway(xMm * 8);
    const int y = DataFieldLayout::roundHalfAway(yMm * 8);
    // The item moves even when the number has no record; only the record update below needs a
    // valid index.
    if (QGraphicsItem *item = componentItem(n))
        item->setPos(x, y);
    if (partIndex(n) < 0)
        return;
    m_parts[n].x = qint16(x);
    m_parts[n].y = qint16(y);
}

QPoint ZQGraphicsScene::farthestFieldPosition(TPartName n)
{
    if (partIndex(n) < 0)
        return QPoint();
    // The farthest top-left position that still keeps the field on the label. A 400-dot label with
    // a 120-dot field allows x up to 280; a field larger than the label is held at 0.
    return QPoint(qMax(0, int(theLabelBlock.width) - fieldWidthDots(n)),
        qMax(0, int(theLabelBlock.height) - fieldHeightDots(n)));
}

int ZQGraphicsScene::fieldNumber(QGraphicsItem *item)
{
    ZQShapeGraphicsItem *shape = shapeOf(item);
    if (!shape)
        return -1;
    const QString name = shape->objectName();
    bool number = false;
    // The digits after the prefix must parse, lie within the record range and spell the name back
    // exactly. So Component07, or any other name, gives -1.
    const int n = name.midRef(int(qstrlen("Component"))).toInt(&number, 10);
    return number && n >= 0 && n < kPartRecordCount && name == componentName(n) ? n : -1;
}

QPointF ZQGraphicsScene::heldOnLabel(QGraphicsItem *item, const QPointF &position)
{
    ZQShapeGraphicsItem *shape = shapeOf(item);
    const int n = fieldNumber(item);
    // A valid field number means shapeOf succeeded, so shape is not null here.
    if (n < 0 || shape->m_layer != 1)
        return position;
    const QPoint farthest = farthestFieldPosition(TPartName(n));
    // Example: with farthest (280, 200), a drag to (300, -5) is held at (280, 0). Non-field items
    // and background shapes pass through unchanged.
    return QPointF(qBound(0.0, position.x(), qreal(farthest.x())), qBound(0.0, position.y(), qreal(farthest.y())));
}

// Clamps every placed record with farthestFieldPosition, moves its item to match, and returns the
// numbers of the records that had to move; records already inside the label are left untouched.
QList<int> ZQGraphicsScene::keepFieldsOnLabel()
{
    QList<int> moved;
    for (int n = 0; n < kPartRecordCount; ++n) {
        TPart &record = m_parts[n];
        if (!record.placed)
            continue;
        const QPoint farthest = farthestFieldPosition(TPartName(n));
        const int x = qBound(0, int(record.x), farthest.x());
        const int y = qBound(0, int(record.y), farthest.y());
        if (x == record.x && y == record.y)
            continue;
        record.x = qint16(x);
        record.y = qint16(y);
        if (QGraphicsItem *item = componentItem(n))
            item->setPos(x, y);
        moved << n;
    }
    update();
    return moved;
}

void ZQGraphicsScene::removeComponentItem(TPartName n)
{
    if (QGraphicsItem *item = componentItem(n)) {
        // The item is taken out of the scene first, then deleted through destroyItem so that no
        // tracked pointer keeps it.
        removeItem(item);
        destroyItem(item);
    }
    if (partIndex(n) < 0)
        return;
    // The record stays but counts as not placed, so leftPress may place this field again.
    m_parts[n].placed = 0;
    emit delComponent(m_parts, n);
}

// Sums width times height of every pixmap item's picture and every select block's image, in qint64
// so that large pictures do not overflow an int. addPixmapFile compares this total with
// kMaxLabelPixels.
qint64 ZQGraphicsScene::placedPictureDots() const
{
    qint64 dots = 0;
    for (QGraphicsItem *item : items()) {
        QSize held;
        if (item->type() == PixmapItemType)
            held = static_cast<ZQPixmapGraphicsItem *>(item)->picture().size();
        else if (auto *block = dynamic_cast<ZQSelectRectGraphicsItem *>(item))
            held = block->m_image.size();
        dots += qint64(held.width()) * held.height();
    }
    return dots;
}

bool ZQGraphicsScene::addPixmapFile(const QString &path, const QPointF &, QString *why)
{
    // Read whole first: a picture another program still writes is refused,
    // not decoded half written.
    QByteArray bytes;
    QString reason;
    const bool read
        = BoundedFile::readBytes(path, LabelPictureCodec::kMaxFileBytes, &bytes, &reason) == BoundedFile::Read;
    // *why carries only a read failure; the later refusals return false and leave *why empty.
    if (why)
        *why = read ? QString() : reason;
    if (!read)
        return false;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // QImageReader::size reads only the header, so an oversized picture is refused before it is
    // decoded.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > LabelPictureCodec::kMaxSide || size.height() > LabelPictureCodec::kMaxSide)
        return false;
    // Example: if placed pictures already hold 300,000 dots, a new 800×600 picture (480,000 dots)
    // is taken only if the 780,000 total stays within kMaxLabelPixels.
    if (placedPictureDots() + qint64(size.width()) * size.height() > LabelPictureCodec::kMaxLabelPixels)
        return false;
    QImage image;
    if (!reader.read(&image))
        return false;
    // The position argument is not used; every new picture starts at the label's top-left.
    auto *item = new ZQPixmapGraphicsItem;
    item->setPicture(image);
    addItem(item);
    item->setPos(0, 0);
    return true;
}

void ZQGraphicsScene::removeEmptyTextItems()
{
    // items() returns a list, so removing items during the loop does not disturb it.
    for (QGraphicsItem *item : items()) {
        if (item->type() != TextItemType)
            continue;
        auto *text = static_cast<ZQTextGraphicsItem *>(item);
        if (text->text().isEmpty()) {
            removeItem(item);
            destroyItem(item);
        }
    }
}

void ZQGraphicsScene::destroyItem(QGraphicsItem *item)
{
    // Each tracked pointer that names the item is cleared before the delete. Callers remove the
    // item from the scene first.
    if (m_editedItem.get() == item) {
        m_editedItem.reset();
        hideTextEditor();
    }
    if (m_selectedItem.get() == item)
        m_selectedItem.reset();
    if (m_drawingItem.get() == item)
        m_drawingItem.reset();
    delete item;
}

void ZQGraphicsScene::notifyItemResized(QGraphicsItem *item)
{
    emit itemResized(item);
}

// ---- slots -------------------------------------------------------------------

void ZQGraphicsScene::stickItem()
{
    if (QGraphicsItem *item = m_selectedItem.get()) {
        // Each stuck item gets the next counter value, so the latest one stacks above those stuck
        // before it. createItem gives drawn items z 0 and fields z 5.
        item->setZValue(m_stickCounter);
        m_stickCounter += 1;
        emit edited();
    }
}

void ZQGraphicsScene::zoomUpItem()
{
    if (QGraphicsItem *item = m_selectedItem.get()) {
        hideTextEditor();
        // Each step adds 0.02 to the scale; for example, 1.0 becomes 1.02.
        item->setScale(item->scale() + 0.02);
        emit edited();
    }
}

void ZQGraphicsScene::zoomDownItem()
{
    if (QGraphicsItem *item = m_selectedItem.get()) {
        hideTextEditor();
        // Held at 0 so the scale never turns negative.
        item->setScale(qMax(0.0, item->scale() - 0.02));
        emit edited();
    }
}

void ZQGraphicsScene::slotPenChanged(QPen pen)
{
    if (m_textEditor && m_textEditor->isVisible()) {
        m_textEditor->setTextColor(pen.color());
        // The text is re-inserted after the colour change, and through textChanged this also
        // reaches setItemText.
        m_textEditor->setPlainText(m_textEditor->toPlainText());
    }
    if (ZQShapeGraphicsItem *shape = shapeOf(m_selectedItem.get())) {
        shape->setPen(pen);
        shape->update();
        emit edited();
    }
}

void ZQGraphicsScene::slotBrushChanged(QBrush brush)
{
    if (ZQShapeGraphicsItem *shape = shapeOf(m_selectedItem.get())) {
        shape->setBrush(brush);
        shape->update();
        emit edited();
    }
}

void ZQGraphicsScene::slotFontChanged(QFont font)
{
    if (m_textEditor && m_textEditor->isVisible())
        m_textEditor->setFont(font);
    if (ZQShapeGraphicsItem *shape = shapeOf(m_selectedItem.get())) {
        if (auto *movable = dynamic_cast<ZQMovableGraphicsItem *>(shape))
            movable->geometryChanging();
        shape->m_font = font;
        shape->update();
        emit edited();
    }
}

// ---- items for gestures ------------------------------------------------------

ZQMovableGraphicsItem *ZQGraphicsScene::createItem()
{
    ZQMovableGraphicsItem *item = nullptr;
    Qt::BrushStyle style = Qt::NoBrush;
    // Fill tools take the chosen brush style and fall through to build the same item as their
    // outline tool. Any tool without a case, such as Cursor or Delete, makes no item.
    switch (m_currentShape) {
    case RectFill:
        style = Qt::BrushStyle(m_brushStyle);
        Q_FALLTHROUGH();
    case Rect:
        item = new ZQRectGraphicsItem(QRectF());
        break;
    case Path:
    case Eraser:
        item = new ZQPathGraphicsItem(QPainterPath());
        break;
    case EllipseFill:
        style = Qt::BrushStyle(m_brushStyle);
        Q_FALLTHROUGH();
    case Ellipse:
        item = new ZQEllipseGraphicsItem(QRectF());
        break;
    case Line:
        item = new ZQLineGraphicsItem(QLineF());
        break;
    case RoundedRectFill:
        style = Qt::BrushStyle(m_brushStyle);
        Q_FALLTHROUGH();
    case RoundedRect:
        item = new ZQRoundedRectGraphicsItem(QRectF());
        break;
    case Text:
        item = new ZQTextGraphicsItem(QString());
        break;
    case SelectBlock:
        item = new ZQSelectRectGraphicsItem(QRectF());
        break;
    case Component:
        item = createComponentItem(m_partName);
        break;
    default:
        return nullptr;
    }
    if (!item)
        return nullptr;
    const bool field = m_currentShape == Component;
    // Fields stack at z 5, above drawn items at 0. They get a pen 2 wide and a font sized by their
    // record's font number, or font 0 when the part number is out of range. The eraser draws a
    // white path.
    item->setZValue(field ? 5 : 0);
    QPen pen(m_currentShape == Eraser ? Qt::white : Qt::black);
    pen.setWidth(field ? 2 : m_penWidth);
    item->setPen(pen);
    item->setBrush(style == Qt::NoBrush ? QBrush() : QBrush(Qt::black, style));
    if (field) {
        QFont font = m_fieldFont;
        const int index = partIndex(m_partName);
        font.setPointSize(fontCharWidth(index >= 0 ? m_parts[index].font : 0));
        item->m_font = font;
    } else {
        item->m_font = m_textFont;
    }
    item->m_shape = m_currentShape;
    // The editor shows what is typed in the new item's colour and font.
    if (m_currentShape == Text && m_textEditor) {
        m_textEditor->setTextColor(pen.color());
        m_textEditor->setFont(item->m_font);
    }
    return item;
}

ZQMovableGraphicsItem *ZQGraphicsScene::createComponentItem(int n)
{
    // Builds the item for part n from its record. The bar code and the trace image become zint
    // items, and every other part becomes a text box with its sample text; each item gets the name
    // ComponentN and layer 1.
    if (partIndex(n) < 0)
        return nullptr;
    const TPart &record = m_parts[n];
    const int d = DataFieldLayout::direction(record);
    const int f = record.font;
    ZQMovableGraphicsItem *item = nullptr;
    if (n == PartBarCode) {
        auto *barcode = new ZQBarcodeGraphicsItem;
        barcode->m_width = fieldWidthDots(PartBarCode);
        barcode->m_height = fieldHeightDots(PartBarCode);
        // Black_Print 1 chooses symbology 7 and its sample; any other value chooses symbology 13.
        if (record.Black_Print == 1) {
            barcode->m_symbology = 7;
            barcode->m_text = QStringLiteral("2222222222222222220");
        } else {
            barcode->m_symbology = 13;
            barcode->m_text = QStringLiteral("501234567890");
        }
        item = barcode;
    } else if (n == PartTraceImage) {
        auto *qr = new ZQBarcodeGraphicsItem;
        // Both sizes are divided by the font's scale: the width by scaleX, the height by scaleY
        // for directions 0 and 1 and by scaleX otherwise. The result is then made square using the
        // smaller side, so 120/2 = 60 and 100/2 = 50 give 50 by 50.
        int width = DataFieldLayout::roundHalfAway(fieldWidthDots(PartTraceImage) / ScaleFont::scaleX(f));
        int height = DataFieldLayout::roundHalfAway(
            fieldHeightDots(PartTraceImage) / (d < 2 ? ScaleFont::scaleY(f) : ScaleFont::scaleX(f)));
        if (width != height)
            width = height = qMin(width, height);
        qr->m_width = width;
        qr->m_height = height;
        qr->m_symbology = 58;
        qr->m_text = tr("Welcome to WJB series label scale");
        item = qr;
    } else {
        auto *field = new ZQComponGraphicsItem;
        // Price fields get a sample sized by the record's character count and alignment; the unit
        // price adds /kg when the weight unit is printed.
        if (n == PartUnitPrice)
            field->m_text = priceSampleText(record.chars, printWeightUnit ? QStringLiteral("/kg") : QString(),
                record.Black_Print);
        else if (n == PartPrice)
            field->m_text = priceSampleText(record.chars, QString(), record.Black_Print);
        else
            field->m_text = sampleText(n);
        field->m_width = fieldWidthDots(TPartName(n));
        field->m_height = fieldHeightDots(TPartName(n));
        item = field;
    }
    item->setObjectName(componentName(n));
    item->m_layer = 1;
    return item;
}

// ---- mouse -------------------------------------------------------------------

bool ZQGraphicsScene::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::GraphicsSceneMousePress: {
        auto *mouse = static_cast<QGraphicsSceneMouseEvent *>(event);
        // The base dispatch runs mousePressEvent first, which sets m_selectedItem. That item's
        // position is then recorded so the release can tell a drag from a click.
        QGraphicsScene::event(event);
        if (QGraphicsItem *pressed = m_selectedItem.get())
            m_pressedItemPos = pressed->pos();
        if (mouse->button() == Qt::LeftButton)
            leftPress(mouse);
        else if (mouse->button() == Qt::RightButton && m_drawingItem)
            discardDrawing();
        mouse->accept();
        return true;
    }
    case QEvent::GraphicsSceneMouseMove: {
        auto *mouse = static_cast<QGraphicsSceneMouseEvent *>(event);
        // The flag is cleared first so it shows whether an item took the move, as when dragging;
        // in that case the scene draws nothing.
        mouse->setAccepted(false);
        QGraphicsScene::event(event);
        if (mouse->isAccepted())
            return true;
        emit mousePos(mouse->scenePos());
        ZQGraphicsProperty *drawing = propertyOf(m_drawingItem.get());
        // Only an item being drawn on the current layer is reshaped.
        if (drawing && drawing->m_layer == currentLayer) {
            updateDrawing(mouse->scenePos());
            update();
        }
        mouse->accept();
        return true;
    }
    case QEvent::GraphicsSceneMouseRelease: {
        auto *mouse = static_cast<QGraphicsSceneMouseEvent *>(event);
        mouse->setAccepted(false);
        QGraphicsScene::event(event);
        if (QGraphicsItem *pressed = m_selectedItem.get()) {
            // A selected item that moved between press and release was dragged, so the label
            // counts as edited. A drawing gesture reports its own edit in leftRelease instead.
            if (pressed->pos() != m_pressedItemPos && !m_drawingItem)
                emit edited();
        }
        if (mouse->isAccepted())
            return true;
        if (mouse->button() == Qt::LeftButton && m_drawingItem)
            leftRelease(mouse->scenePos());
        mouse->accept();
        return true;
    }
    default:
        return QGraphicsScene::event(event);
    }
}

void ZQGraphicsScene::leftPress(QGraphicsSceneMouseEvent *event)
{
    const QPointF point = event->scenePos();
    ZQMovableGraphicsItem *item = nullptr;
    if (isComponentTool()) {
        const int n = partIndex(m_partName);
        // A field number that is out of range or already placed does nothing, so each field is
        // placed at most once.
        if (n < 0 || m_parts[n].placed)
            return;
        // The record gets its position and layout before createItem runs, because createItem reads
        // the record for the item's size, text and font.
        DataFieldLayout::placeRecord(m_parts[n], n, point.x(), point.y(), m_priceDecimals);
        item = createItem();
        m_parts[n].placed = 1;
        emit addComponent(m_parts, m_partName);
    } else {
        item = createItem();
    }
    m_drawingItem.reset(item);
    if (!item)
        return;
    // A path starts its outline at the press point.
    if (auto *path = dynamic_cast<ZQPathGraphicsItem *>(item))
        path->m_path.moveTo(point);
    item->setStartPoint(point);
    addItem(item);
    // A field stands where placeRecord put its record, which may differ from the raw press point.
    if (isComponentTool()) {
        const TPart &record = m_parts[m_partName];
        item->setPos(record.x, record.y);
    }
}

void ZQGraphicsScene::discardDrawing()
{
    QGraphicsItem *item = m_drawingItem.get();
    m_drawingItem.reset();
    if (!item)
        return;
    ZQShapeGraphicsItem *shape = shapeOf(item);
    // A data field given up while it is being placed stays free to place again.
    if (shape && shape->m_shape == Component && shape->m_layer == 1) {
        const int n = fieldNumber(item);
        if (n >= 0) {
            m_parts[n].placed = 0;
            emit delComponent(m_parts, TPartName(n));
        }
    }
    removeItem(item);
    destroyItem(item);
}

void ZQGraphicsScene::updateDrawing(const QPointF &point)
{
    auto *item = static_cast<ZQMovableGraphicsItem *>(m_drawingItem.get());
    if (!item)
        return;
    item->geometryChanging();
    item->m_endPoint = point;
    const QPointF start = item->startPoint();
    // The rectangle spans the start and current points in any drag direction: from (50, 40) to
    // (20, 70) gives (20, 40, 30, 30).
    const QRectF spanned(qMin(start.x(), point.x()), qMin(start.y(), point.y()),
        qAbs(point.x() - start.x()), qAbs(point.y() - start.y()));
    switch (item->m_shape) {
    case Rect:
    case RectFill:
        static_cast<ZQRectGraphicsItem *>(item)->m_rect = spanned;
        break;
    case Ellipse:
    case EllipseFill:
        static_cast<ZQEllipseGraphicsItem *>(item)->m_rect = spanned;
        break;
    case RoundedRect:
    case RoundedRectFill:
        static_cast<ZQRoundedRectGraphicsItem *>(item)->m_rect = spanned;
        break;
    case Path:
    case Eraser:
        static_cast<ZQPathGraphicsItem *>(item)->m_path.lineTo(point);
        break;
    case Line:
        static_cast<ZQLineGraphicsItem *>(item)->m_line = QLineF(start, point);
        break;
    case Text:
        item->setEndPoint(point);
        break;
    case Component: {
        // Dragging does not reshape a field; the window is only told where its record stands.
        const int n = partIndex(m_partName);
        if (n >= 0)
            emit updateComponentPosition(m_partName, m_parts[n].x, m_parts[n].y);
        break;
    }
    case SelectBlock: {
        auto *block = static_cast<ZQSelectRectGraphicsItem *>(item);
        block->m_rect = spanned;
        // The block copies the covered part of the canvas picture, or of theLabelImage when there
        // is no canvas, anew on every move.
        const QRect whole(qRound(spanned.left()), qRound(spanned.top()), qRound(spanned.width()),
            qRound(spanned.height()));
        if (ZQCanvasGraphicsItem *canvas = canvasItem())
            block->m_image = canvas->m_pixmap.copy(whole).toImage();
        else
            block->m_image = theLabelImage.copy(whole);
        break;
    }
    default:
        break;
    }
}

void ZQGraphicsScene::leftRelease(const QPointF &point)
{
    auto *item = static_cast<ZQMovableGraphicsItem *>(m_drawingItem.get());
    updateDrawing(point);
    // The item leaves the scene while its size is checked. A too-small shape is deleted, but
    // fields and text items are kept whatever their size.
    removeItem(item);
    const bool field = item->m_shape == Component;
    if (!item->hasValidSize() && !field && item->m_shape != Text) {
        m_drawingItem.reset();
        destroyItem(item);
        return;
    }
    addItem(item);
    finishDrawing(point);
    // The previous selection loses its mark, and the new item becomes the selection.
    if (ZQShapeGraphicsItem *previous = shapeOf(m_selectedItem.get())) {
        if (previous != item)
            previous->m_selected = false;
    }
    m_selectedItem.reset(item);
    m_drawingItem.reset();
    emit edited();
    // Fields signal cursorRecovery and stay out of the undo stack; every other kept item gets an
    // AddCommand.
    if (field)
        emit cursorRecovery();
    else
        m_undoStack->push(new AddCommand(item, this, item->parentItem()));
}

void ZQGraphicsScene::finishDrawing(const QPointF &point)
{
    auto *item = static_cast<ZQMovableGraphicsItem *>(m_drawingItem.get());
    if (!item)
        return;
    item->endDrawing(point);
    // Only a select block needs more than the item's own endDrawing.
    if (item->m_shape != SelectBlock)
        return;
    auto *block = static_cast<ZQSelectRectGraphicsItem *>(item);
    if (ZQCanvasGraphicsItem *canvas = canvasItem()) {
        // The block now carries that part of the picture: leave a white hole.
        QPixmap picture = canvas->m_pixmap;
        if (!picture.isNull()) {
            QPainter painter(&picture);
            painter.fillRect(block->wholeRect(), Qt::white);
        }
        canvas->setPixmap(picture);
    }
    // Once a block is cut out, the tool turns to Cursor and the window is told, so the next press
    // draws nothing.
    m_currentShape = Cursor;
    cursorToolActive = true;
    removeEmptyTextItems();
    emit switchOnSelectItem();
}

void ZQGraphicsScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // The topmost item at the point, excluding the canvas, and a shape only if it lies on the
    // current layer.
    QGraphicsItem *item = itemAt(event->scenePos(), QTransform());
    if (item && item->type() == CanvasItemType)
        item = nullptr;
    if (ZQShapeGraphicsItem *shape = shapeOf(item)) {
        if (shape->m_layer != currentLayer)
            item = nullptr;
    }
    m_selectedItem.reset(item);

    if (m_currentShape == Delete) {
        ZQShapeGraphicsItem *shape = shapeOf(item);
        // The delete tool removes any item except data fields, whose names contain Component.
        // DelItemCommand is pushed after the item leaves the scene and before it is deleted.
        if (item && !(shape && shape->objectName().contains(QLatin1String("Component")))) {
            removeItem(item);
            m_undoStack->push(new DelItemCommand(this));
            destroyItem(item);
            m_selectedItem.reset();
            update();
            emit edited();
        }
        return;
    }

    hideTextEditor();
    // Every other shape loses its mark; the clicked item gains it only if it lies on the current
    // layer.
    for (QGraphicsItem *other : items()) {
        ZQShapeGraphicsItem *shape = shapeOf(other);
        if (shape && other != item)
            shape->m_selected = false;
    }
    ZQGraphicsProperty *clicked = propertyOf(item);
    if (clicked && clicked->m_layer == currentLayer) {
        clicked->m_selected = true;
        emit selectItemChanged(item);
    }
    update();
    // The base handler runs last so the clicked item still receives the press.
    QGraphicsScene::mousePressEvent(event);
}

void ZQGraphicsScene::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsScene::mouseMoveEvent(event);
}

void ZQGraphicsScene::wheelEvent(QGraphicsSceneWheelEvent *event)
{
    // Without an item to zoom the wheel goes on to scroll the label.
    if (!m_selectedItem) {
        event->ignore();
        return;
    }
    // Turning the wheel forward zooms the selected item up by one step; turning it backward zooms
    // it down.
    if (event->delta() > 0)
        zoomUpItem();
    else
        zoomDownItem();
    event->accept();
}

// ---- data fields -------------------------------------------------------------

QString ZQGraphicsScene::sampleText(int n) const
{
    // An out-of-range number gives an empty text.
    return n >= 0 && n < kSampleTextCount ? m_sampleTexts[n] : QString();
}

void ZQGraphicsScene::resetComponentBlock()
{
    printWeightUnit = settingValue(EditorKeys::DefaultGroup, EditorKeys::PrintWeightUnit,
        EditorKeys::DefaultPrintWeightUnit).toBool();
    bool ok = false;
    int decimals = settingValue(EditorKeys::ManagerGroup, EditorKeys::Position, EditorKeys::DefaultPosition).toInt(&ok);
    // A setting that is not a number, or lies outside 0 to 2, counts as 0 decimals.
    if (!ok || decimals < 0 || decimals > 2)
        decimals = 0;
    m_priceDecimals = decimals;
    // The rebate sample keeps nine digits and moves the decimal point by the number of decimals;
    // for example, 1 gives 12345678.9.
    if (decimals == 1)
        m_sampleTexts[PartRebate] = QStringLiteral("12345678.9");
    else if (decimals == 2)
        m_sampleTexts[PartRebate] = QStringLiteral("1234567.89");
    else
        m_sampleTexts[PartRebate] = QStringLiteral("123456789");
    DataFieldLayout::resetRecords(theLabelBlock, decimals);
}

int ZQGraphicsScene::fieldWidthDots(TPartName n)
{
    // A fresh layout is built on each call from the current label block, QR cell width and
    // weight-unit setting, so sizes follow every change to them.
    DataFieldLayout layout(theLabelBlock, theQrBlock.cellWidth, printWeightUnit);
    return layout.fieldWidthDots(n);
}

int ZQGraphicsScene::fieldHeightDots(TPartName n)
{
    DataFieldLayout layout(theLabelBlock, theQrBlock.cellWidth, printWeightUnit);
    return layout.fieldHeightDots(n);
}

QFont ZQGraphicsScene::fieldFont(int fontId, int weight) const
{
    QFont font = m_fieldFont;
    // The weight is held within 0 to 99, and the point size follows the scale font number.
    font.setWeight(qBound(0, weight, 99));
    font.setPointSize(ScaleFont::previewPointSize(fontId));
    return font;
}

QString ZQGraphicsScene::priceSampleText(int chars, const QString &unit, int alignment) const
{
    return DataFieldLayout::priceSampleText(chars, unit, alignment, m_priceDecimals);
}

// Re-derives each placed field's item from its record: position, width divided by the font's
// scaleX, font, height, rotation and sample text.
void ZQGraphicsScene::updateComponentItems()
{
    for (int i = 0; i < kPartRecordCount; ++i) {
        TPart &record = m_parts[i];
        if (!record.placed)
            continue;
        const QString name = componentName(i);
        for (QGraphicsItem *candidate : items()) {
            ZQShapeGraphicsItem *shape = shapeOf(candidate);
            if (!shape || shape->m_layer != 1 || shape->objectName() != name)
                continue;
            auto *item = static_cast<ZQMovableGraphicsItem *>(shape);
            const int d = DataFieldLayout::direction(record);
            const int f = record.font;
            const double divisorY = d < 2 ? ScaleFont::scaleY(f) : ScaleFont::scaleX(f);
            item->geometryChanging();
            // Example: a field 180 dots wide with scaleX 2 gets an item width of 90.
            item->m_width = DataFieldLayout::roundHalfAway(fieldWidthDots(TPartName(i)) / ScaleFont::scaleX(f));
            item->setPos(record.x, record.y);
            item->m_font = fieldFont(f, 4);
            if (i == PartBarCode) {
                item->m_height = fieldHeightDots(PartBarCode);
                // Bar code directions 1 and 2 turn it to 270 and 90 degrees, and its height is not
                // scaled. Black_Print values other than 0 and 1 leave the symbology and text as
                // they were.
                item->m_rotation = d == 1 ? 270 : d == 2 ? 90 : 0;
                if (record.Black_Print == 0) {
                    item->m_symbology = 13;
                    item->m_text = QStringLiteral("501234567890");
                } else if (record.Black_Print == 1) {
                    item->m_symbology = 7;
                    item->m_text = QStringLiteral("2222222222222222220");
                }
            } else if (i == PartTraceImage) {
                item->m_text = tr("Welcome to WJB series label scale");
                // Here the trace image's width and height are each set on their own, and it is
                // never turned.
                item->m_height = DataFieldLayout::roundHalfAway(fieldHeightDots(PartTraceImage) / divisorY);
                item->m_rotation = 0;
            } else {
                item->m_height = DataFieldLayout::roundHalfAway(fieldHeightDots(TPartName(i)) / divisorY);
                // Text fields turn for directions 2 and 3, to 270 and 90 degrees respectively.
                item->m_rotation = d == 2 ? 270 : d == 3 ? 90 : 0;
                if (i == PartUnitPrice)
                    item->m_text = priceSampleText(record.chars,
                        printWeightUnit ? QStringLiteral("/kg") : QString(), record.Black_Print);
                else if (i == PartPrice)
                    item->m_text = priceSampleText(record.chars, QString(), record.Black_Print);
                else
                    item->m_text = sampleText(i);
            }
        }
    }
    update();
}

// Creates an item for each placed record with the Component tool and announces each one like a
// fresh placement; updateComponentItems then sets their positions and sizes from the records. The
// tool is left at Component.
void ZQGraphicsScene::rebuildComponentItems()
{
    for (int i = 0; i < kPartRecordCount; ++i) {
        if (!m_parts[i].placed)
            continue;
        // setCurrentShape also ends any typing and removes empty text items.
        setCurrentShape(Component);
        m_partName = TPartName(i);
        ZQMovableGraphicsItem *item = createItem();
        if (!item)
            continue;
        addItem(item);
        emit addComponent(m_parts, m_partName);
        emit cursorRecovery();
    }
    updateComponentItems();
}
