#pragma once
#include "FileVersion.h"
#include "PluEngine.h"
#include "PluGridHost.h"
#include "PluStatusPanel.h"
#include "PluWorkbookHoldings.h"

#include <QColor>
#include <QMainWindow>

class PluClock;
class QAction;
class QComboBox;
class QFontComboBox;
class QMenu;
class QToolButton;
class SheetControl;
class SheetView;
class TfrmCommPort;
class TfrmDateTime;

// The PLU sheet window: one sheet control holding the PLU table, file,
// clipboard and formatting commands, and the Serial menu that drives the
// transfer engine.
class TfrmMain : public QMainWindow, public PluGridHost
{
    Q_OBJECT
public:
    explicit TfrmMain(QWidget *parent = nullptr);

    PluEngine &engine() { return m_engine; }
    SheetControl *sheetControl() const { return m_sheets; }
    QString currentFileName() const { return m_currentFileName; }
    void setDialogs(TfrmCommPort *port, TfrmDateTime *dateTime);

    QAction *action(const QString &objectName) const;
    QFontComboBox *fontBox() const { return m_fontBox; }
    QComboBox *sizeBox() const { return m_sizeBox; }
    QComboBox *lineWidthBox() const { return m_lineBox; }
    PluStatusPanel *statusPanel(int panel) const { return m_panels[panel]; }
    QColor fontColor() const { return m_fontColor; }
    QColor borderColor() const { return m_borderColor; }
    int borderPreset() const { return m_borderPreset; }

    // The sheet shown on the active tab; the commands that format or use
    // the clipboard work on it.
    GridSheet *activeSheet() const;

    // PluGridHost: the first sheet of the book, the one Open makes active
    // and New and the upload create.
    GridSheet *pluSheet() const override;
    void applySheetTemplate(bool freshFormats) override { ApplySheetTemplate(freshFormats); }
    void updateCaption() override { UpdateCaption(); }
    bool newSheet() override { return NewSheet(); }
    void setStatusText(int panel, const QString &text) override;
    void setCommandStates(const PluCommandStates &states) override;
    void showMessage(MessageKind kind, const QString &title, const QString &text) override;
    bool confirm(const QString &title, const QString &text) override;

    void ApplySheetTemplate(bool freshFormats);
    void focusSheet();
    void UpdateCaption();
    // "Save the current form?", asked only when the sheets were edited since
    // they were opened, started or saved: false after Cancel or a save that
    // did not go through, so the caller stops and keeps the sheet as it is.
    bool ConfirmSaveCurrent();
    // False when the command stopped at the save question: nothing changed.
    bool NewSheet();
    void OpenFile();
    // Both answer whether the PLU sheet was written; a failure has been
    // shown. What the file will not hold (other sheets of the book, and of
    // the workbook written over what the sheet did not take in) is said
    // first, and No writes nothing.
    bool SaveToFile();
    bool SaveAs();

    // Formatting commands on the active sheet's selection.
    void applyFontStyle();
    void applyFontName();
    void applyFontSize();
    void applyFontColor(const QColor &color);
    void setBorderColor(const QColor &color) { m_borderColor = color; }
    // Border preset with the line style of the line-width box.
    void applyBorderPreset(int preset);
    void cut();
    void copy();
    void paste();

    void menuSerialSetClick();
    void menuPairClick();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // No file, one empty sheet "Sheet1".
    void startEmptyBook();
    // Asks before a save that leaves sheets of the book out, or drops what
    // the workbook it writes over holds and the sheet did not take in;
    // false when the user says No. file: what the workbook written over
    // holds, or null; formulasAsked: its PLU table's formulas are named too;
    // change: what happened to the file since it was read or written here,
    // said first (and then file names the sheets it holds now).
    bool confirmLeftOut(const PluWorkbookHoldings *file, bool formulasAsked, const QString &change = QString());
    // The save over a file someone else changed or removed since it was
    // read or written here: says so with what the file holds now, or that
    // it could not be read. False when the user says No or cancels that read.
    bool confirmChangedFile(const FileVersion &version, bool *formulasAsked);
    // The save goes over the workbook that was opened.
    bool writesOverOpenedFile() const;
    // The save writes a workbook (else tab-separated text).
    bool savesWorkbook() const;
    // The warning after Open for cells the template replaces or drops.
    static QString droppedCellsText(const QString &sheetName, int replaced, int outside);
    // "N cells with TRUE, FALSE or an error value", which the sheets show empty.
    static QString boolErrCellsText(int count);
    // "N filled cells", "1 filled cell".
    static QString filledCellsText(int count);
    // What the PLU sheet of a workbook holds besides cells and a save does
    // not write, each counted: "1 note", "2 merged areas", ...
    static QStringList extrasTexts(const PluWorkbookHoldings &holdings);
    // "a, b and c".
    static QString joinedList(QStringList items);
    void buildMenus();
    void buildToolBars();
    void buildStatusBar();
    void onCurrentCellChanged(int col, int row);
    // A spin cell refused what was typed into it: says why.
    void onEntryRefused(int col, int row, const QString &typed, int min, int max);
    // A paste into a text cell's editor was past what a workbook cell holds.
    void onPasteRefused(int col, int row, int given, int max);
    // "Name (B4)": the cell with its column's heading in the active sheet.
    QString cellName(int col, int row) const;
    QToolButton *colorButton(const QString &caption, const QString &objectName, bool applyOnClick);
    QMenu *borderPanel();
    // Runs a file or sheet command; an error it throws is shown in a box.
    template <typename F> void guarded(F command);
    SheetView *activeView() const;
    // The active view once a text still being typed was entered; nullptr
    // without a view or when the cell refused the text (its refusal said).
    SheetView *committedView();

    PluEngine m_engine;
    SheetControl *m_sheets = nullptr;
    QString m_currentFileName;
    TfrmCommPort *m_portDialog = nullptr;
    TfrmDateTime *m_dateTimeDialog = nullptr;
    QMenu *m_serialMenu = nullptr;
    QMenu *m_downloadMenu = nullptr;
    QFontComboBox *m_fontBox = nullptr;
    QComboBox *m_sizeBox = nullptr;
    QComboBox *m_lineBox = nullptr;
    QToolButton *m_fontColorButton = nullptr;
    QToolButton *m_borderColorButton = nullptr;
    QToolButton *m_borderButton = nullptr;
    PluStatusPanel *m_panels[3] = {};
    QColor m_fontColor = Qt::black;
    QColor m_borderColor = Qt::black;
    int m_borderPreset = 0;
    bool m_syncingBoxes = false;
    // The sheets hold something not in a file: edits, an upload.
    bool m_edited = false;
    // What the opened workbook holds and the sheets do not, lost when that
    // file is saved over: worksheets not loaded (the fourth on), filled
    // cells outside the PLU table and in its headings and row labels,
    // formulas, which a save writes as values, and the PLU sheet's TRUE/FALSE
    // and error cells, which it shows empty.
    struct OpenedFile
    {
        QString name;
        PluWorkbookHoldings holdings;
        // The file those counts are of, as opened or last written over.
        FileVersion version;
    };
    OpenedFile m_opened;
    // The file of the sheets as read or last written.
    FileVersion m_fileVersion;
};
