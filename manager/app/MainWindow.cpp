/*
 * Edits a scale list, a table with a fixed number of rows held by ScaleListModel, beside a file
 * browser whose name filters follow the column being edited. Opening reads a file through
 * ScaleListFile into the model while m_fillingTable is set, so the itemChanged handler does not
 * count the fill as an edit. Saving writes the model back only after mayReplaceChangedList agrees
 * and, when the file held more than the table shows, after the user allows dropping it. New, Open
 * and closing all go through maybeSave, which first commits any cell still in edit. The
 * constructor also settles the work folder shared in appWorkDir, starts two timers and creates the
 * batch runner, which receives the package progress signals.
 */
#include "MainWindow.h"
#include "BoundedItemDelegate.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QUrl>

#include "CellEditor.h"
#include "HotkeyFile.h"
#include "MainWindowForm.h"
#include "ProgramDir.h"
#include "Prompt.h"
#include "ScaleListFile.h"
#include "ScaleListModel.h"
#include "ZQConfig.h"
#include "ZQCreateFontDialog.h"
#include "ZQtestconnectionDialog.h"

// Set by the constructor once the table, the file browser and the sales database are set up.
MainWindow *appMainWindow = nullptr;
// The settled work folder. The file browser is rooted at it, and fillScaleRow resolves PLU update
// file names against it. checkWorkDir and applyWorkDir set it.
QString appWorkDir;
const char *const kGstEditionCode = "ORVANDE";

namespace {
// Browser filters for columns that have no filter set of their own; showCellHelp restores them in
// its default case.
const QStringList kDefaultFilters = {
    QStringLiteral("*.txp"), QStringLiteral("*.scr"), QStringLiteral("*."), QStringLiteral("*.PLU"),
    QStringLiteral("*.TXT"), QStringLiteral("*.HotKey"), QStringLiteral("*.key"), QStringLiteral("*.qlx"),
};
}

// m_pluUpdateFiles holds one entry per table row, and fillScaleRow writes to it by row index.
MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , m_ui(new MainWindowForm)
    , m_pluUpdateFiles(ScaleListModel::RowCount)
{
    m_ui->setupUi(this);
    // Must run before the two calls below. It settles appWorkDir, where the browser is rooted, and
    // nulls m_scaleModel so that setupScaleTable creates the model the connections below rely on.
    checkWorkDir();
    setupFileBrowser();
    setupScaleTable();
    // Any change of a cell counts, also one made from the keyboard alone;
    // reading a file into the table is no change.
    connect(m_scaleModel, &QStandardItemModel::itemChanged, this, [this] {
        if (!m_fillingTable)
            m_modified = true;
    });
    // Said once the cell's editor has closed, not inside its commit.
    connect(m_scaleModel, &ScaleListModel::unfitText, this, &MainWindow::sayUnfitText, Qt::QueuedConnection);
    connect(m_scaleModel, &ScaleListModel::lineTooLong, this, &MainWindow::sayLineTooLong, Qt::QueuedConnection);
    initSalesDatabase();
    // Both registrations are made only once the model and the database exist. The destructor
    // clears LinkHost only while it still points to this window.
    appMainWindow = this;
    LinkHost::setInstance(this);

    // Used as the default of the config lookup, and as it stands when there is no appConfig.
    QString lastFile = appWorkDir + QStringLiteral("/testZQ.WJB");
    if (appConfig) {
        lastFile = appConfig->stringValue(QStringLiteral("WJBFile"), QStringLiteral("fileName"), lastFile);
        // The label and PLU editor program names come from group WJB1000, falling back to the
        // names given here.
        m_labelEditApp = appConfig->stringValue(QStringLiteral("WJB1000"), QStringLiteral("LabelEditApp"),
            QStringLiteral("ZQWJBLabel.exe"));
        m_pluEditApp = appConfig->stringValue(QStringLiteral("WJB1000"), QStringLiteral("PluEditApp"),
            QStringLiteral("ZQPLU.exe"));
    }
    // A last file gone since leaves the table empty without a word.
    if (QFileInfo::exists(lastFile))
        openScaleList(lastFile);

    // Every schedule slot starts at zero seconds.
    for (int &s : m_scheduleSeconds)
        s = 0;

    // Created without a parent, so the destructor deletes it itself.
    m_batchRunner = new ZQtestconnectionDialog;
    // Taken where the callbacks raise them (once per sales record, say) and
    // shown by the runner a few times a second.
    LinkReportRelay *reports = m_batchRunner->reportRelay();
    // Direct connections run the relay's slots in whichever thread emits. Each report is therefore
    // stored at once, without queuing an event per record.
    connect(this, &MainWindow::updateTotalPackage, reports, &LinkReportRelay::takeTotal, Qt::DirectConnection);
    connect(this, &MainWindow::updateCurPackage, reports, &LinkReportRelay::takeCurrent, Qt::DirectConnection);
    // The runner can show and hide this window.
    connect(m_batchRunner, &ZQtestconnectionDialog::showMainWindow, this, &MainWindow::show);
    connect(m_batchRunner, &ZQtestconnectionDialog::hideMainWindow, this, &MainWindow::hide);

    {
        // The queue is emptied under the same mutex that guards it.
        QMutexLocker lock(&m_taskMutex);
        m_taskQueue.clear();
    }
    // The start timer ticks every 500 ms and the auto-update timer every second. Both start only
    // after everything above is set up.
    connect(&m_startUpdateTimer, &QTimer::timeout, this, &MainWindow::on_StartUpdateTimer);
    connect(&m_autoUpdateTimer, &QTimer::timeout, this, &MainWindow::on_AutoUpdateTimer);
    m_autoUpdateTimer.start(1000);
    m_startUpdateTimer.start(500);

    // The font chosen in File > Font is used by nothing: the entry is
    // offered disabled rather than seeming to do something.
    m_ui->actionFont->setEnabled(false);
    // The Other menu is shown only when the config sets the vendor password display.
    if (!ZQConfig::isShowVenderPwdSet())
        m_ui->menuOther->menuAction()->setVisible(false);
    // Change system password is offered only when a login password is in use.
    if (!ZQConfig::isLoginPwd())
        m_ui->menuFile->removeAction(m_ui->actionChange_system_password);
}

MainWindow::~MainWindow()
{
    // Cleared only while still registered as this window, so any other registration is left alone.
    if (LinkHost::instance() == this)
        LinkHost::setInstance(nullptr);
    // The timers are stopped before anything below is freed.
    m_autoUpdateTimer.stop();
    m_startUpdateTimer.stop();
    delete m_batchRunner;
    m_batchRunner = nullptr;
    delete m_fontDialog;
    m_fontDialog = nullptr;
    freeLabelBitmapD0();
    freeLabelBitmapD1();
    if (m_database.isOpen())
        m_database.close();
    // The view is detached before the model it shows is deleted; the model has no parent, so it is
    // deleted here.
    m_ui->TABLEVW_SHOW->setModel(nullptr);
    delete m_scaleModel;
    m_scaleModel = nullptr;
    // Deleted last, since the lines above still reach widgets through it.
    delete m_ui;
}

// Returns the configured work folder. When none is set, or it is not a directory (a folder deleted
// since, say), it returns the program's folder and writes that back to the config so later reads
// agree.
QString MainWindow::settledWorkDir()
{
    QString dir = ZQConfig::workDir();
    if (dir.isEmpty() || !QFileInfo(dir).isDir()) {
        dir = ProgramDir::path();
        if (appConfig)
            appConfig->setWorkDir(dir);
    }
    return dir;
}

void MainWindow::checkWorkDir()
{
    // Nulled so that setupScaleTable creates the model.
    m_scaleModel = nullptr;
    appWorkDir = settledWorkDir();
    m_modified = false;
    m_fontDialog = new ZQCreateFontDialog;
    // The font dialog has no parent; the destructor deletes it.
    connect(this, &MainWindow::CreateFontProcess, m_fontDialog, &ZQCreateFontDialog::onCreateFontProcess);
}

void MainWindow::setupFileBrowser()
{
    setWindowTitle(ZQConfig::windowCaption());
    m_fileModel.setRootPath(appWorkDir);
    m_fileModel.setFilter(QDir::Files);
    m_nameFilters = kDefaultFilters;
    m_fileModel.setNameFilters(m_nameFilters);
    // Files that do not match are hidden, not shown greyed out.
    m_fileModel.setNameFilterDisables(false);
    m_ui->listView->setModel(&m_fileModel);
    // Rooted only after setRootPath, so the index for appWorkDir exists in the model.
    m_ui->listView->setRootIndex(m_fileModel.index(appWorkDir));
}

void MainWindow::applyWorkDir()
{
    // The file list, the jobs and the watched PLU update files all read
    // appWorkDir: the names in the table now stand for the new folder's files.
    appWorkDir = settledWorkDir();
    m_fileModel.setRootPath(appWorkDir);
    m_ui->listView->setRootIndex(m_fileModel.index(appWorkDir));
    resetPluUpdateBaselines();
}

void MainWindow::setupScaleTable()
{
    // The model is created here only when checkWorkDir left it null.
    if (!m_scaleModel)
        m_scaleModel = new ScaleListModel;
    QTableView *view = m_ui->TABLEVW_SHOW;
    view->setModel(m_scaleModel);
    view->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setContextMenuPolicy(Qt::NoContextMenu);
    view->setColumnHidden(ScaleListModel::ColHidden, true);
    view->installEventFilter(this);
    // No cell holds more than its row's line: a longer text typed or pasted
    // is refused whole, never cut by the editor's own maximum.
    view->setItemDelegate(new BoundedItemDelegate(int(ScaleListFile::MaxLineBytes),
        [this](const QModelIndex &index) {
            // Names the cell in the delegate's refusals, counting rows from 1. For example, index
            // row 2 in the column headed "Address" gives Row 3, "Address".
            return tr("Row %1, \"%2\"")
                .arg(index.row() + 1)
                .arg(m_scaleModel->headerData(index.column(), Qt::Horizontal).toString());
        },
        view));
    // A move by the keyboard shows what a click on the cell shows.
    connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this,
        [this](const QModelIndex &current) { showCellHelp(current); });
    // File columns use m_readOnlyDelegate instead, and get their value from a double click in the
    // file list.
    for (int c = 0; c < ScaleListModel::ColumnCount; ++c) {
        if (ScaleListModel::isFileColumn(c))
            view->setItemDelegateForColumn(c, &m_readOnlyDelegate);
    }
    const QFontMetrics fm(view->font());
    for (int c = 0; c < ScaleListModel::ColumnCount; ++c) {
        const QString header = m_scaleModel->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        // Each column is as wide as its header text plus 30 px; a header 60 px wide gives a column
        // 90 px wide.
        view->setColumnWidth(c, fm.horizontalAdvance(header) + 30);
    }
}

QList<QStandardItem *> MainWindow::makeScaleRow()
{
    return ScaleListModel::makeRow();
}

void MainWindow::clearScaleRow(int row)
{
    m_scaleModel->clearRow(row);
}

void MainWindow::fillScaleRow(int row, const QStringList &fields)
{
    m_scaleModel->fillRow(row, fields);
    // Rows outside m_pluUpdateFiles, and lines too short to reach that field, leave the stored PLU
    // update file as it was.
    if (row >= 0 && row < m_pluUpdateFiles.size() && fields.size() > ScaleListModel::ColPluUpdateFile)
        m_pluUpdateFiles[row] = QFileInfo(HotkeyFile::pathInWorkDir(appWorkDir, fields.at(ScaleListModel::ColPluUpdateFile)));
}

QStringList MainWindow::scaleRowTexts(int row) const
{
    return m_scaleModel->rowTexts(row);
}

void MainWindow::setTitleWithFile()
{
    // With no current file the title is the caption followed by a blank.
    setWindowTitle(ZQConfig::windowCaption() + QLatin1Char(' ') + m_currentFile);
}

void MainWindow::commitTableEdit()
{
    // Commits a cell still open in its editor, so the model and m_modified hold its text before
    // any save or question. Focus then returns to the table.
    CellEditor::commit(m_ui->TABLEVW_SHOW);
    m_ui->TABLEVW_SHOW->setFocus();
}

bool MainWindow::openScaleList(const QString &path)
{
    if (path.isEmpty())
        return false;
    QList<QStringList> lines;
    QString why;
    ScaleListFile::Beyond beyond;
    // Taken before the read and handed to m_listVersion only once the read succeeds.
    const FileStamp before = FileStamp::of(path);
    // At most RowCount lines are read. On failure the table, its file name and its modified flag
    // stay as they were.
    if (!ScaleListFile::read(path, &lines, ScaleListModel::RowCount, &why, &beyond)) {
        Prompt::warning(nullptr, tr("Warning"),
            tr("Open File Error") + QLatin1Char('\n')
                + tr("The file %1 was not opened: %2.\nThe scale table is left as it was.")
                      .arg(QDir::toNativeSeparators(path), why));
        return false;
    }
    // Restored on every return, so the fill below is never counted as an edit.
    const QScopedValueRollback<bool> filling(m_fillingTable, true);
    // Cleared first, so that rows past the file's lines end up empty rather than keeping the
    // previous file's text.
    m_scaleModel->clearAll();
    for (int row = 0; row < lines.size(); ++row)
        fillScaleRow(row, lines.at(row));
    m_currentFile = path;
    // Kept so that a later save over this same file can say what would be lost.
    m_fileBeyond = beyond;
    m_listVersion.read(path, before);
    m_modified = false;
    setTitleWithFile();
    return true;
}

bool MainWindow::writeScaleList(const QString &path)
{
    if (path.isEmpty())
        return false;
    // When mayReplaceChangedList refuses, nothing is written and the table stays modified.
    if (!mayReplaceChangedList(path))
        return false;
    // The question arises only when overwriting the file that was read while it held more than the
    // table shows; writing to any other name does not ask.
    if (SaveFileName::sameFile(path, m_currentFile) && m_fileBeyond.any() && !dropBeyondAsked())
        return false;
    QString error;
    if (!ScaleListFile::write(path, *m_scaleModel, &error)) {
        // The reason names the file and what the system said.
        Prompt::warning(this, tr("Warning"), tr("Save File Error") + QStringLiteral("\n") + error);
        return false;
    }
    m_modified = false;
    m_currentFile = path;
    // The file now holds the table only, so there is nothing beyond it left to warn about.
    m_fileBeyond = ScaleListFile::Beyond();
    m_listVersion.wrote(path);
    return true;
}

bool MainWindow::dropBeyondAsked()
{
    QStringList what;
    // moreLines takes the place of the line count, since reading stopped before all lines were
    // counted.
    if (m_fileBeyond.moreLines)
        what << tr("lines past its %1 rows, not all of them read").arg(ScaleListModel::RowCount);
    else if (m_fileBeyond.lines > 0)
        what << tr("lines past its %1 rows: %2").arg(ScaleListModel::RowCount).arg(m_fileBeyond.lines);
    if (m_fileBeyond.linesWithMoreFields > 0)
        what << tr("lines with fields past the twelve of a line: %1").arg(m_fileBeyond.linesWithMoreFields);
    if (m_fileBeyond.cellsChanged > 0)
        what << tr("cells holding a line break, shown with a blank or, for a file name, empty: %1")
                    .arg(m_fileBeyond.cellsChanged);
    // The parts are joined with "; ", for example "lines past its N rows: 3; lines with fields
    // past the twelve of a line: 1".
    const QMessageBox::StandardButton answer = Prompt::warning(this, tr("Warning"),
        tr("The file %1 holds more than the scale table shows (%2). Saving writes the table only, and that would "
           "be lost. Save anyway?")
            .arg(QDir::toNativeSeparators(m_currentFile), what.join(QStringLiteral("; "))),
        QMessageBox::Yes | QMessageBox::No);
    return answer == QMessageBox::Yes;
}

bool MainWindow::maybeSave()
{
    // A cell still in edit is a change too.
    commitTableEdit();
    // Returns true when the caller may go on: nothing to save, the answer No, or Yes followed by a
    // successful save. Cancel returns false.
    if (!m_modified)
        return true;
    const QMessageBox::StandardButton answer = Prompt::information(this, tr("Info"),
        tr("Do you want to save your changes?"), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    // A save that did not happen stops the command that asked.
    if (answer == QMessageBox::Yes)
        return saveScaleList();
    return answer == QMessageBox::No;
}

void MainWindow::on_actionNew_triggered()
{
    if (maybeSave()) {
        // With filling set, clearAll does not set m_modified back to true after it has been
        // cleared.
        const QScopedValueRollback<bool> filling(m_fillingTable, true);
        m_currentFile.clear();
        m_fileBeyond = ScaleListFile::Beyond();
        m_listVersion.forget();
        m_modified = false;
        m_scaleModel->clearAll();
    }
    // Runs even when maybeSave refused; the file name is then unchanged.
    setTitleWithFile();
}

void MainWindow::on_actionOpen_triggered()
{
    if (!maybeSave())
        return;
    // A cancelled dialog or a file that does not open keeps the table, its
    // file name and its modified flag.
    const QString name = Prompt::openFileName(this, tr("Select File"), QString(),
        tr("WJB1000 Files (*.WJB *.L32)"));
    if (!name.isEmpty())
        openScaleList(name);
}

void MainWindow::on_actionSave_triggered()
{
    saveScaleList();
}

// Returns whether the table was written. A table with no file asks for a name first, and a
// cancelled name dialog returns false with the title unchanged.
bool MainWindow::saveScaleList()
{
    commitTableEdit();
    bool written;
    if (!m_currentFile.isEmpty()) {
        written = writeScaleList(m_currentFile);
    } else {
        const QString name = Prompt::saveFileName(this, tr("WJB1000 File"), QString(), tr("WJB1000 Files (*.WJB)"));
        if (name.isEmpty())
            return false;
        // The name becomes the table's only once the file is written.
        written = writeScaleList(name);
    }
    setTitleWithFile();
    return written;
}

// Does not ask about unsaved changes first. A failed write keeps the old file name, since
// writeScaleList adopts the name only on success.
void MainWindow::on_actionSave_As_triggered()
{
    commitTableEdit();
    const QString name = Prompt::saveFileName(this, tr("WJB1000 File"), QString(), tr("WJB1000 Files (*.WJB)"));
    if (name.isEmpty())
        return;
    writeScaleList(name);
    setTitleWithFile();
}

void MainWindow::on_TABLEVW_SHOW_clicked(const QModelIndex &index)
{
    const int row = index.row();
    // A row with neither a scale name nor an address cannot stay selected.
    if (index.column() == ScaleListModel::ColSelected
        && m_scaleModel->cellText(row, ScaleListModel::ColScaleName).isEmpty()
        && m_scaleModel->cellText(row, ScaleListModel::ColAddress).isEmpty())
        m_scaleModel->item(row, ScaleListModel::ColSelected)->setCheckState(Qt::Unchecked);
    showCellHelp(index);
    // Any click on a cell sets the modified flag, even one that changed nothing.
    m_modified = true;
}

void MainWindow::showCellHelp(const QModelIndex &index)
{
    // Columns without their own filters are left with an empty list here.
    m_nameFilters.clear();
    QString status;
    switch (index.column()) {
    case ScaleListModel::ColSelected:
        status = tr("click to select");
        break;
    case ScaleListModel::ColDepartment:
        status = tr("Enter name of department(<20 Chinese characters)");
        break;
    case ScaleListModel::ColScaleName:
        status = tr("Enter name of scale (<20 Chinese characters)");
        break;
    case ScaleListModel::ColRemarks:
        status = tr("Telephone No.");
        break;
    case ScaleListModel::ColAddress:
        status = tr("Enter IP address");
        break;
    case ScaleListModel::ColLabelD0:
    case ScaleListModel::ColLabelD1:
        m_nameFilters = QStringList{QStringLiteral("*.scr"), QStringLiteral("*.qlx")};
        status = tr("Select label format from the table on the right");
        break;
    case ScaleListModel::ColPluFile:
    case ScaleListModel::ColPluUpdateFile:
        m_nameFilters = QStringList{QStringLiteral("*.txp"), QStringLiteral("*.PLU"), QStringLiteral("*.TXT")};
        status = tr("PLU file (*.TXP) from the table on the right");
        break;
    case ScaleListModel::ColHotkeyFile:
        m_nameFilters = QStringList{QStringLiteral("*.HotKey"), QStringLiteral("*.key")};
        status = tr("Select hotkey file (*.key) from the table on the right");
        break;
    default:
        m_nameFilters = kDefaultFilters;
        break;
    }
    // Filters reach the browser only for columns numbered after ColAddress, or for an invalid
    // index whose column is -1. Text columns leave the browser as it was.
    if (index.column() > ScaleListModel::ColAddress || index.column() < 0)
        m_fileModel.setNameFilters(m_nameFilters);
    // Columns without a hint keep whatever message the status bar already shows.
    if (!status.isEmpty())
        m_ui->statusBar->showMessage(status);
}

void MainWindow::on_listView_doubleClicked(const QModelIndex &index)
{
    const QModelIndex current = m_ui->TABLEVW_SHOW->currentIndex();
    if (current.isValid() && current.model()) {
        // With a column other than a file column current, a double click opens the program folder
        // in the system's file browser instead.
        if (!ScaleListModel::isFileColumn(current.column())) {
            QDesktopServices::openUrl(QUrl::fromLocalFile(ProgramDir::path()));
        } else {
            // The file's displayed name goes into the current cell through setData, so the model's
            // checks apply to it.
            m_scaleModel->setData(current, m_fileModel.data(index, Qt::DisplayRole).toString());
            m_ui->TABLEVW_SHOW->setFocus();
        }
    }
    // Set even when no cell is current.
    m_modified = true;
}

void MainWindow::keyPressEvent(QKeyEvent *event)
{
    // Delete while the table has focus empties the current cell through the model.
    if (event->key() == Qt::Key_Delete && m_ui->TABLEVW_SHOW->hasFocus()) {
        const QModelIndex current = m_ui->TABLEVW_SHOW->currentIndex();
        if (current.isValid())
            m_scaleModel->setData(current, QString());
        return;
    }
    // Any other key is ignored and left to Qt's default handling.
    event->ignore();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // The window stays open when the user cancels or a save fails.
    if (!maybeSave()) {
        event->ignore();
        return;
    }
    if (appConfig)
        appConfig->setValue(QStringLiteral("WJBFile"), QStringLiteral("fileName"), m_currentFile);
    QMainWindow::closeEvent(event);
    emit closed();
}

void MainWindow::sayUnfitText(const QModelIndex &index, const QString &given, bool taken)
{
    const QString column = m_scaleModel->headerData(index.column(), Qt::Horizontal).toString();
    // taken means the text was kept with its tabs and line breaks turned into blanks. Otherwise a
    // file name was refused and the cell kept its old value.
    if (taken) {
        Prompt::information(this, tr("Info"),
            tr("The scale list holds each cell on one line: the tabs and line breaks given to row %1, \"%2\" "
               "became blanks, as the file holds them.")
                .arg(index.row() + 1)
                .arg(column));
    } else {
        Prompt::warning(this, tr("Warning"),
            tr("The file name \"%1\" holds a tab or a line break, which the scale list cannot hold; row %2, "
               "\"%3\" keeps what it named.")
                .arg(ScaleListFile::fieldText(given))
                .arg(index.row() + 1)
                .arg(column));
    }
}

void MainWindow::sayLineTooLong(const QModelIndex &index, qint64 bytes)
{
    // bytes is the length of the row's line with the given text, as reported by the model's
    // lineTooLong signal.
    Prompt::warning(this, tr("Warning"),
        tr("Row %1, \"%2\" keeps what it held: the scale list holds a row in one line of at most %3 bytes, and "
           "with the text given it would take %4 bytes.")
            .arg(index.row() + 1)
            .arg(m_scaleModel->headerData(index.column(), Qt::Horizontal).toString())
            .arg(ScaleListFile::MaxLineBytes)
            .arg(bytes));
}

void MainWindow::receiveData(const QString &data)
{
    // Only stores the name in m_inputFileName; nothing else is done here.
    m_inputFileName = data;
}
