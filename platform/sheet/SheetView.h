#pragma once
#include <QRect>
#include <QTableView>

class GridSheet;

// The view of one GridSheet: merged cells as spans, the sheet's column
// widths and row heights, spin and combo editors, borders, a locked view
// (the rows above and the columns left of the lock stay in place while the
// rest scrolls), formatting of the selection and the clipboard.
class SheetView : public QTableView
{
    Q_OBJECT
public:
    explicit SheetView(GridSheet *sheet, QWidget *parent = nullptr);

    GridSheet *sheet() const { return m_sheet; }

    // Current cell and selection in sheet coordinates.
    int currentCol() const;
    int currentRow() const;
    void selectCell(int col, int row);
    // The rectangle around the selection, or the current cell without one.
    QRect selectionArea() const;

    // Formatting of every cell of the selection.
    void setSelectionFontFamily(const QString &family);
    void setSelectionFontSize(int pointSize);
    void setSelectionFontStyle(bool bold, bool italic, bool underline);
    void setSelectionFontColor(const QColor &color);
    void setSelectionBorders(int preset, int lineStyle, const QColor &color);
    // Fits the height of each selected row to its content.
    void fitSelectedRowHeights();

    // What a paste could not place: rows and columns of the block past the
    // sheet's last row and column (or past the selection it was pasted
    // into), and cells a protected sheet keeps.
    struct PasteResult
    {
        int rows = 0;          // rows of the clipboard's block
        int cols = 0;          // its width: fields of its longest row
        int rowsLeftOut = 0;
        int colsLeftOut = 0;
        int lockedCells = 0;
        bool intoSelection = false; // the room was the selection's
        // A field longer than a cell may hold (setMaxTextLength): the first
        // such cell and the field's length. Then no cell was changed.
        int tooLongCol = 0;
        int tooLongRow = 0;
        int tooLongLength = 0;
        bool complete() const
        {
            return rowsLeftOut == 0 && colsLeftOut == 0 && lockedCells == 0 && tooLongLength == 0;
        }
    };

    // Clipboard: the selection as tab-separated shown texts.
    void copySelection();
    void cutSelection();
    // Empties the selected cells a protected sheet lets change (Delete,
    // Backspace): their values and formulas go, their looks stay.
    void emptySelection();
    // Places the clipboard's cells (ClipboardTable) from the current cell
    // on; nothing is written past the sheet or a selection of more than
    // one cell.
    PasteResult paste();

    // Held read-only (while something reads or fills the sheet), no editor
    // opens and Delete, cut and paste change no cell; an editor open when
    // the hold begins gives its text to the cell first.
    void setReadOnly(bool on);
    bool isReadOnly() const { return m_readOnly; }
    // The cell being typed into takes the text as typed, as leaving it
    // would; the editor closes. Commands that read or drop the sheet call
    // this first, so they see what the user sees. False when the cell
    // refused the text (entryRefused says so): such a command stops.
    bool commitEdit();
    using QTableView::edit;

    // The most characters a cell takes, by its editor or a paste into the
    // sheet: the bound of the files the sheet is saved to (0, as made:
    // none). A longer text is not entered: the editor's refusal says
    // pasteRefused, the sheet's paste() its result.
    void setMaxTextLength(int length);

    // The frozen parts, for tests: top rows, left columns and their corner.
    QTableView *frozenTop() const { return m_top; }
    QTableView *frozenLeft() const { return m_left; }

    // Keeps the cell out from under the frozen rows and columns.
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;

signals:
    // The current cell moved to (col, row).
    void currentCellChanged(int col, int row);
    // A spin cell's editor held a text that is no whole number from min to
    // max; the cell kept its value.
    void entryRefused(int col, int row, const QString &typed, int min, int max);
    // A paste or a key would have made the text in the editor of cell
    // (col, row) given characters long, more than max; nothing was inserted.
    void pasteRefused(int col, int row, int given, int max);
    // A column width or row height was changed by hand and stored in the sheet.
    void sizeSetByHand();

protected:
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void updateGeometries() override;

private:
    void applyLayout();
    void applyLayoutTo(QTableView *view);
    void placeFrozen();
    int frozenRows() const;
    int frozenCols() const;
    QTableView *makeFrozen();
    template <typename F> void forSelection(F change);

    GridSheet *m_sheet;
    QTableView *m_top = nullptr;
    QTableView *m_left = nullptr;
    QTableView *m_corner = nullptr;
    bool m_readOnly = false;
    bool m_entryRefused = false;
    int m_maxText = 0;
};
