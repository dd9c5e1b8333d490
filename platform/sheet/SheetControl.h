#pragma once
#include <QFont>
#include <QWidget>

class GridSheet;
class QTabWidget;
class SheetView;

// The sheet control: a book of sheets shown one at a time, with their names
// on tabs below. Commands work on the active sheet.
class SheetControl : public QWidget
{
    Q_OBJECT
public:
    explicit SheetControl(QWidget *parent = nullptr);

    int count() const;
    GridSheet *sheet(int index) const;
    SheetView *view(int index) const;
    GridSheet *activeSheet() const;
    SheetView *activeView() const;
    int activeIndex() const;
    void setActiveIndex(int index);

    void removeAllSheets();
    // Appends a new empty sheet and returns it; it becomes active when it is the only one.
    GridSheet *addSheet(const QString &name);
    // Appends a sheet made elsewhere (a file read into it first) under its
    // own name; the control takes ownership.
    GridSheet *adoptSheet(GridSheet *sheet);
    void setSheetName(int index, const QString &name);

    // Every sheet, also one added later, read-only or not (SheetView).
    void setReadOnly(bool on);
    // The cell being typed into in any sheet takes its text (SheetView);
    // false when one refused it.
    bool commitEdits();
    // Every sheet's, also one added later (SheetView).
    void setMaxTextLength(int length);

signals:
    // The active sheet changed.
    void activeSheetChanged(int index);
    // The current cell of the active sheet moved.
    void currentCellChanged(int col, int row);
    // A spin cell of a sheet refused what its editor held (SheetView).
    void entryRefused(int col, int row, const QString &typed, int min, int max);
    // A paste into a text cell's editor of a sheet was refused (SheetView).
    void pasteRefused(int col, int row, int given, int max);
    // Cells, formats or the layout of one of the sheets changed.
    void contentsChanged();

private:
    QTabWidget *m_tabs;
    bool m_readOnly = false;
    int m_maxText = 0;
};
