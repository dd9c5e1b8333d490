#pragma once
#include "GridCell.h"

#include <QAbstractTableModel>
#include <QFont>
#include <QHash>
#include <QRect>
#include <QSet>
#include <QVector>

// One sheet of the sheet control: a grid of cells addressed by column and
// row, where column 0 and row 0 are the headings (the fixed column and row)
// and the cells start at (1, 1). Holds values, display formats, looks, merged
// areas, column widths, row heights and the locked view position.
//
// As an item model it shows the non-fixed cells only: model row r, column c
// is sheet cell (c + 1, r + 1); the headings become header data.
class GridSheet : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Role {
        KindRole = Qt::UserRole + 1,  // GridCell::Kind as int
        SpinMinRole,
        SpinMaxRole,
        SpinStepRole,
        ComboItemsRole,
        BorderRole,                   // QVariantList of 4 x (style, colour)
        WrapRole,
    };

    explicit GridSheet(QObject *parent = nullptr);

    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }

    // Size including the fixed column and row.
    int colCount() const { return m_cols; }
    int rowCount() const { return m_rows; }
    void setSize(int cols, int rows);

    // Cells. Reading a cell that was never set gives an empty default cell;
    // hasCell tells whether one exists.
    bool hasCell(int col, int row) const;
    GridCell cell(int col, int row) const;
    GridCell &cellRef(int col, int row);
    void setCell(int col, int row, const GridCell &cell);
    void clearCells();
    // Whether a cell within the sheet's size holds a formula.
    bool hasFormulas() const;
    // Cells holding a value or formula in a column from cols or a row from
    // rows on: what setSize(cols, rows) would drop.
    int filledCellsOutside(int cols, int rows) const;
    // Rows from row on (within the sheet's size) that hold a filled cell.
    int filledRowsFrom(int row) const;

    QVariant value(int col, int row) const { return cell(col, row).value; }
    // A new value; a formula cell becomes a plain one.
    void setValue(int col, int row, const QVariant &value);
    // Stores a text as typing it would (SheetFormat::parseInput).
    void setText(int col, int row, const QString &text);
    // The text as the cell shows it, formatted by its display format.
    QString displayText(int col, int row) const;
    void setFormat(int col, int row, const QString &format);
    void setBackground(int col, int row, const QColor &color);
    // Tells views that cells changed through cellRef.
    void cellsChanged(const QRect &area);

    // Merged areas in sheet coordinates, edges inclusive.
    QVector<QRect> merges() const { return m_merges; }
    void merge(int col1, int row1, int col2, int row2);
    void clearMerges();
    // The merged area holding the cell, or an empty rect.
    QRect mergedAreaAt(int col, int row) const;

    int defaultColWidth() const { return m_defaultColWidth; }
    int defaultRowHeight() const { return m_defaultRowHeight; }
    int colWidth(int col) const;
    int rowHeight(int row) const;
    void setColWidth(int col, int width);
    void setRowHeight(int row, int height);
    bool colHidden(int col) const { return m_hiddenCols.contains(col); }
    void setColHidden(int col, bool hidden);

    QFont font() const { return m_font; }
    void setFont(const QFont &font);
    QFont cellFont(int col, int row) const;

    // Locked view: columns left of lockCol and rows above lockRow stay in place.
    int lockCol() const { return m_lockCol; }
    int lockRow() const { return m_lockRow; }
    void setLockedView(int col, int row);

    // A protected sheet lets no one edit its locked cells.
    bool isProtected() const { return m_protected; }
    void setProtected(bool on) { m_protected = on; }
    bool isEditable(int col, int row) const { return !m_protected || !cell(col, row).locked; }

    // Suspends change signals; endUpdate resets the model once.
    void beginUpdate();
    void endUpdate();

    // Sheet coordinates of a model index and back.
    static int colOf(const QModelIndex &index) { return index.column() + 1; }
    static int rowOf(const QModelIndex &index) { return index.row() + 1; }

    // QAbstractTableModel
    int rowCount(const QModelIndex &parent) const override;
    int columnCount(const QModelIndex &parent) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    static QString columnLetters(int col);

signals:
    // Sizes, merges, the font or the locked view changed.
    void layoutSettingsChanged();

private:
    static quint64 key(int col, int row) { return (quint64(quint32(col)) << 32) | quint32(row); }
    void cellChanged(int col, int row);
    void settingsChanged();

    QString m_name;
    int m_cols = 0;
    int m_rows = 0;
    QHash<quint64, GridCell> m_cells;
    QVector<QRect> m_merges;
    QHash<int, int> m_colWidths;
    QHash<int, int> m_rowHeights;
    QSet<int> m_hiddenCols;
    int m_defaultColWidth = 64;
    int m_defaultRowHeight = 24;
    QFont m_font;
    int m_lockCol = 1;
    int m_lockRow = 1;
    int m_updating = 0;
    bool m_protected = false;
};
