#include "SheetView.h"
#include "GridSheet.h"
#include "ClipboardTable.h"
#include "SheetBorders.h"
#include "SheetDelegate.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

// The length of the sections before the given one, hidden ones counting 0:
// the header keeps the positions, so no walk over the sections.
static int lengthBefore(const QHeaderView *header, int section)
{
    return section < header->count() ? header->sectionPosition(section) : header->length();
}

SheetView::SheetView(GridSheet *sheet, QWidget *parent)
    : QTableView(parent)
    , m_sheet(sheet)
{
    setModel(sheet);
    auto *delegate = new SheetDelegate(this);
    setItemDelegate(delegate);
    connect(delegate, &SheetDelegate::entryRefused, this, [this] { m_entryRefused = true; });
    // Said once the editor has closed, not from inside its focus change.
    connect(delegate, &SheetDelegate::entryRefused, this,
        [this](const QModelIndex &index, const QString &typed, int min, int max) {
            emit entryRefused(GridSheet::colOf(index), GridSheet::rowOf(index), typed, min, max);
        },
        Qt::QueuedConnection);
    connect(delegate, &SheetDelegate::pasteRefused, this,
        [this](const QModelIndex &index, int given, int max) {
            emit pasteRefused(GridSheet::colOf(index), GridSheet::rowOf(index), given, max);
        },
        Qt::QueuedConnection);
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerPixel);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_top = makeFrozen();
    m_left = makeFrozen();
    m_corner = makeFrozen();
    connect(sheet, &GridSheet::layoutSettingsChanged, this, &SheetView::applyLayout);
    connect(sheet, &QAbstractItemModel::modelReset, this, &SheetView::applyLayout);
    connect(horizontalScrollBar(), &QAbstractSlider::valueChanged, this, &SheetView::placeFrozen);
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, this, &SheetView::placeFrozen);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex &current) {
        if (current.isValid())
            emit currentCellChanged(GridSheet::colOf(current), GridSheet::rowOf(current));
    });
    // Sizes changed by hand go back into the sheet, which saves them: an
    // edit like a cell's.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int section, int, int size) {
        if (m_sheet->colWidth(section + 1) != size && !m_sheet->colHidden(section + 1)) {
            {
                QSignalBlocker block(m_sheet);
                m_sheet->setColWidth(section + 1, size);
            }
            emit sizeSetByHand();
        }
        placeFrozen();
    });
    connect(verticalHeader(), &QHeaderView::sectionResized, this, [this](int section, int, int size) {
        if (m_sheet->rowHeight(section + 1) != size) {
            {
                QSignalBlocker block(m_sheet);
                m_sheet->setRowHeight(section + 1, size);
            }
            emit sizeSetByHand();
        }
        placeFrozen();
    });
    applyLayout();
}

QTableView *SheetView::makeFrozen()
{
    auto *view = new QTableView(this);
    view->setModel(m_sheet);
    view->setSelectionModel(selectionModel());
    view->setItemDelegate(new SheetDelegate(view));
    view->setFocusPolicy(Qt::NoFocus);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setHorizontalScrollMode(ScrollPerPixel);
    view->setVerticalScrollMode(ScrollPerPixel);
    view->setFrameShape(QFrame::NoFrame);
    view->setStyleSheet(QStringLiteral("QTableView { border: none; }"));
    view->hide();
    // Editing in a frozen part happens in the main view.
    view->setEditTriggers(NoEditTriggers);
    connect(view, &QTableView::doubleClicked, this, [this](const QModelIndex &index) { edit(index); });
    // The frozen parts share the current cell with the main view but must
    // never scroll on their own: they only follow the main view, or they
    // show other rows or columns over the fixed ones. The wheel over them
    // scrolls the main view.
    view->setAutoScroll(false);
    view->viewport()->installEventFilter(this);
    connect(view->horizontalScrollBar(), &QAbstractSlider::valueChanged, this, &SheetView::placeFrozen);
    connect(view->verticalScrollBar(), &QAbstractSlider::valueChanged, this, &SheetView::placeFrozen);
    return view;
}

void SheetView::setMaxTextLength(int length)
{
    m_maxText = length;
    if (auto *delegate = qobject_cast<SheetDelegate *>(itemDelegate()))
        delegate->setMaxTextLength(length);
}

bool SheetView::eventFilter(QObject *watched, QEvent *event)
{
    const bool frozen = m_top && m_left && m_corner
        && (watched == m_top->viewport() || watched == m_left->viewport() || watched == m_corner->viewport());
    if (frozen && event->type() == QEvent::Wheel) {
        QApplication::sendEvent(viewport(), event);
        return true;
    }
    return QTableView::eventFilter(watched, event);
}

void SheetView::applyLayoutTo(QTableView *view)
{
    view->clearSpans();
    for (const QRect &area : m_sheet->merges()) {
        if (area.left() >= 1 && area.top() >= 1)
            view->setSpan(area.top() - 1, area.left() - 1, area.height(), area.width());
    }
    view->setFont(m_sheet->font());
    // A header that may repaint works out where each resized section lies
    // on screen, a walk over the sections before it: for a sheet of many
    // rows that walk, row by row, took seconds.
    view->horizontalHeader()->setUpdatesEnabled(false);
    view->verticalHeader()->setUpdatesEnabled(false);
    for (int col = 1; col < m_sheet->colCount(); ++col) {
        view->setColumnWidth(col - 1, m_sheet->colWidth(col));
        view->setColumnHidden(col - 1, m_sheet->colHidden(col));
    }
    for (int row = 1; row < m_sheet->rowCount(); ++row)
        view->setRowHeight(row - 1, m_sheet->rowHeight(row));
    view->horizontalHeader()->setUpdatesEnabled(true);
    view->verticalHeader()->setUpdatesEnabled(true);
}

void SheetView::applyLayout()
{
    // Layout changes here must not be written back as hand-made sizes.
    QSignalBlocker h(horizontalHeader());
    QSignalBlocker v(verticalHeader());
    applyLayoutTo(this);
    for (QTableView *view : {m_top, m_left, m_corner})
        applyLayoutTo(view);
    placeFrozen();
}

void SheetView::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    placeFrozen();
}

void SheetView::updateGeometries()
{
    QTableView::updateGeometries();
    placeFrozen();
}

void SheetView::placeFrozen()
{
    if (!m_top || !m_left || !m_corner)
        return;
    const int frozenRows = this->frozenRows();
    const int frozenCols = this->frozenCols();
    const int height = lengthBefore(verticalHeader(), frozenRows);
    const int width = lengthBefore(horizontalHeader(), frozenCols);

    const int fw = frameWidth();
    const int hh = horizontalHeader()->isVisible() ? horizontalHeader()->height() : 0;
    const int vw = verticalHeader()->isVisible() ? verticalHeader()->width() : 0;
    const int vpWidth = viewport()->width();
    const int vpHeight = viewport()->height();

    for (QTableView *view : {m_top, m_left, m_corner}) {
        view->horizontalHeader()->setFixedHeight(horizontalHeader()->height());
        view->verticalHeader()->setFixedWidth(verticalHeader()->width());
        view->horizontalHeader()->setVisible(horizontalHeader()->isVisible());
        view->verticalHeader()->setVisible(verticalHeader()->isVisible());
    }
    // The left part lies under the top part; the corner is only needed once
    // the columns scroll, and a merged area across the lock then shows cut.
    m_left->setVisible(frozenCols > 0);
    if (frozenCols > 0) {
        m_left->setGeometry(fw, fw, vw + width, hh + vpHeight);
        m_left->verticalScrollBar()->setValue(verticalScrollBar()->value());
        m_left->horizontalScrollBar()->setValue(0);
        m_left->raise();
    }
    m_top->setVisible(frozenRows > 0);
    if (frozenRows > 0) {
        m_top->setGeometry(fw, fw, vw + vpWidth, hh + height);
        m_top->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
        m_top->verticalScrollBar()->setValue(0);
        m_top->raise();
    }
    m_corner->setVisible(frozenRows > 0 && frozenCols > 0 && horizontalScrollBar()->value() > 0);
    if (m_corner->isVisible()) {
        m_corner->setGeometry(fw, fw, vw + width, hh + height);
        m_corner->horizontalScrollBar()->setValue(0);
        m_corner->verticalScrollBar()->setValue(0);
        m_corner->raise();
    }
}

int SheetView::frozenRows() const
{
    return qBound(0, m_sheet->lockRow() - 1, model()->rowCount());
}

int SheetView::frozenCols() const
{
    return qBound(0, m_sheet->lockCol() - 1, model()->columnCount());
}

// Scrolls one direction so that the sections first to last show in the part
// of the viewport that the frozen sections leave free.
static void ensureShown(QHeaderView *header, QScrollBar *bar, int frozen, int first, int last, int viewportSize)
{
    if (first < frozen)
        return;  // a frozen section is always in sight
    const int frozenSize = lengthBefore(header, frozen);
    const int pos = lengthBefore(header, first);
    const int size = lengthBefore(header, last + 1) - pos;
    int value = bar->value();
    if (pos - value < frozenSize || size > viewportSize - frozenSize)
        value = pos - frozenSize;
    else if (pos - value + size > viewportSize)
        value = pos + size - viewportSize;
    bar->setValue(value);
}

void SheetView::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    // The base class would scroll a cell to the viewport's edge, under the
    // frozen rows or columns, where neither the cell nor the cursor shows.
    if (!index.isValid() || hint != EnsureVisible || (frozenRows() == 0 && frozenCols() == 0)) {
        QTableView::scrollTo(index, hint);
        return;
    }
    QRect area = m_sheet->mergedAreaAt(GridSheet::colOf(index), GridSheet::rowOf(index));
    if (area.isNull())
        area = QRect(GridSheet::colOf(index), GridSheet::rowOf(index), 1, 1);
    ensureShown(horizontalHeader(), horizontalScrollBar(), frozenCols(), area.left() - 1, area.right() - 1,
        viewport()->width());
    ensureShown(verticalHeader(), verticalScrollBar(), frozenRows(), area.top() - 1, area.bottom() - 1,
        viewport()->height());
}

int SheetView::currentCol() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? GridSheet::colOf(i) : 0;
}

int SheetView::currentRow() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? GridSheet::rowOf(i) : 0;
}

void SheetView::selectCell(int col, int row)
{
    const QModelIndex i = model()->index(row - 1, col - 1);
    if (i.isValid())
        selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect);
}

QRect SheetView::selectionArea() const
{
    QRect area;
    for (const QModelIndex &i : selectionModel()->selectedIndexes()) {
        QRect cell(GridSheet::colOf(i), GridSheet::rowOf(i), 1, 1);
        const QRect merged = m_sheet->mergedAreaAt(cell.left(), cell.top());
        if (!merged.isNull())
            cell = merged;
        area = area.isNull() ? cell : area.united(cell);
    }
    if (area.isNull() && currentIndex().isValid())
        area = QRect(currentCol(), currentRow(), 1, 1);
    return area;
}

template <typename F> void SheetView::forSelection(F change)
{
    const QRect area = selectionArea();
    if (area.isNull())
        return;
    for (int row = area.top(); row <= area.bottom(); ++row) {
        for (int col = area.left(); col <= area.right(); ++col)
            change(m_sheet->cellRef(col, row), col, row);
    }
    m_sheet->cellsChanged(area);
}

void SheetView::setSelectionFontFamily(const QString &family)
{
    forSelection([this, &family](GridCell &c, int col, int row) {
        QFont f = m_sheet->cellFont(col, row);
        f.setFamily(family);
        c.font = f;
    });
}

void SheetView::setSelectionFontSize(int pointSize)
{
    if (pointSize <= 0)
        return;
    forSelection([this, pointSize](GridCell &c, int col, int row) {
        QFont f = m_sheet->cellFont(col, row);
        f.setPointSize(pointSize);
        c.font = f;
    });
}

void SheetView::setSelectionFontStyle(bool bold, bool italic, bool underline)
{
    forSelection([=](GridCell &c, int col, int row) {
        QFont f = m_sheet->cellFont(col, row);
        f.setBold(bold);
        f.setItalic(italic);
        f.setUnderline(underline);
        c.font = f;
    });
}

void SheetView::setSelectionFontColor(const QColor &color)
{
    forSelection([&color](GridCell &c, int, int) { c.fontColor = color; });
}

void SheetView::setSelectionBorders(int preset, int lineStyle, const QColor &color)
{
    SheetBorders::apply(*m_sheet, selectionArea(), preset, lineStyle, color);
}

void SheetView::fitSelectedRowHeights()
{
    const QRect area = selectionArea();
    if (area.isNull())
        return;
    for (int row = area.top(); row <= area.bottom(); ++row) {
        resizeRowToContents(row - 1);
        m_sheet->setRowHeight(row, rowHeight(row - 1));
    }
}

void SheetView::copySelection()
{
    const QRect area = selectionArea();
    if (area.isNull())
        return;
    QVector<QStringList> rows;
    for (int row = area.top(); row <= area.bottom(); ++row) {
        QStringList fields;
        for (int col = area.left(); col <= area.right(); ++col)
            fields << m_sheet->displayText(col, row);
        rows << fields;
    }
    QApplication::clipboard()->setText(ClipboardTable::write(rows));
}

void SheetView::cutSelection()
{
    copySelection();
    emptySelection();
}

void SheetView::setReadOnly(bool on)
{
    if (on)
        commitEdit();
    m_readOnly = on;
}

bool SheetView::commitEdit()
{
    if (state() != EditingState)
        return true;
    QWidget *editor = indexWidget(currentIndex());
    if (!editor)
        return true;
    m_entryRefused = false;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
    return !m_entryRefused;
}

bool SheetView::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    // Every way to an editor comes here, the frozen parts' double click too.
    if (m_readOnly)
        return false;
    return QTableView::edit(index, trigger, event);
}

void SheetView::emptySelection()
{
    if (m_readOnly)
        return;
    forSelection([this](GridCell &c, int col, int row) {
        if (m_sheet->isEditable(col, row)) {
            c.value = QVariant();
            c.formula.clear();
        }
    });
}

void SheetView::keyPressEvent(QKeyEvent *event)
{
    // As in a spreadsheet: Delete and Backspace empty the selected cells
    // (not while a cell is being edited, where they edit its text).
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && state() != EditingState && (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace)) {
        emptySelection();  // nothing while held read-only
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
    // Home goes to column A, Ctrl+Home to A1: cells that always show in the
    // locked part, so the rest of the view is brought back to its start too.
    if (event->key() == Qt::Key_Home && state() != EditingState) {
        horizontalScrollBar()->setValue(horizontalScrollBar()->minimum());
        if (event->modifiers() & Qt::ControlModifier)
            verticalScrollBar()->setValue(verticalScrollBar()->minimum());
    }
}

SheetView::PasteResult SheetView::paste()
{
    PasteResult result;
    if (m_readOnly || !currentIndex().isValid())
        return result;
    // It lands at the current cell and stays within the sheet; into a
    // selection of more than one cell (or merged area) it lands at the
    // selection's top left and stays within the selection.
    int col0 = currentCol();
    int row0 = currentRow();
    const QRect selected = selectionArea();
    QRect own = m_sheet->mergedAreaAt(col0, row0);
    if (own.isNull())
        own = QRect(col0, row0, 1, 1);
    const bool intoSelection = !selected.isNull() && selected != own;
    if (intoSelection) {
        col0 = selected.left();
        row0 = selected.top();
    }
    int colRoom = m_sheet->colCount() - col0;
    int rowRoom = m_sheet->rowCount() - row0;
    if (intoSelection) {
        colRoom = qMin(colRoom, selected.width());
        rowRoom = qMin(rowRoom, selected.height());
    }
    // Only what fits is split into cells; the rest is counted (a whole
    // column copied from a spreadsheet is a million rows).
    const ClipboardTable::Block block
        = ClipboardTable::parse(QApplication::clipboard()->text(), qMax(rowRoom, 0), qMax(colRoom, 0));
    if (block.rowCount == 0)
        return result;
    // The block is as wide as its longest line; shorter lines and empty
    // ones leave the rest of their row in the block empty, as a spreadsheet
    // pastes it.
    result.intoSelection = intoSelection;
    result.rows = block.rowCount;
    result.cols = qMax(block.colCount, 1);
    result.rowsLeftOut = qMax(0, result.rows - rowRoom);
    result.colsLeftOut = qMax(0, result.cols - colRoom);
    const int rowsIn = result.rows - result.rowsLeftOut;
    const int colsIn = result.cols - result.colsLeftOut;
    // A text no cell may hold is refused with the whole paste, before a cell
    // changes: a cut one would pass for what was copied.
    if (m_maxText > 0) {
        for (int i = 0; i < rowsIn; ++i) {
            const QStringList &fields = block.rows.at(i);
            for (int j = 0; j < qMin(colsIn, int(fields.size())); ++j) {
                if (fields.at(j).size() > m_maxText && m_sheet->isEditable(col0 + j, row0 + i)) {
                    result.tooLongCol = col0 + j;
                    result.tooLongRow = row0 + i;
                    result.tooLongLength = fields.at(j).size();
                    return result;
                }
            }
        }
    }
    for (int i = 0; i < rowsIn; ++i) {
        const QStringList &fields = block.rows.at(i);
        for (int j = 0; j < colsIn; ++j) {
            if (m_sheet->isEditable(col0 + j, row0 + i))
                m_sheet->setText(col0 + j, row0 + i, j < fields.size() ? fields.at(j) : QString());
            else
                ++result.lockedCells;
        }
    }
    const QModelIndex tl = model()->index(row0 - 1, col0 - 1);
    const QModelIndex br = model()->index(row0 + rowsIn - 2, col0 + colsIn - 2);
    selectionModel()->select(QItemSelection(tl, br), QItemSelectionModel::ClearAndSelect);
    return result;
}
