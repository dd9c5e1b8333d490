/*
 * Runs one job on each checked scale of the main window's scale list, one scale at a time. It
 * shows a status icon per row and a running log. A 50 ms step timer picks the next row, logs its
 * header, loads the files the job needs and starts the worker thread on the scale's link. The
 * worker's reports arrive through a relay and drive the icons, the log lines and a progress line
 * that is rewritten in place. The next row starts only after readyForNext is set again. Closing
 * mid-run stops the worker and names the scales that got part of the job or none.
 */
#include "ZQtestconnectionDialog.h"
#include "IconSet.h"

#include <QCloseEvent>
#include <algorithm>
#include <QDateTime>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QHideEvent>
#include <QIcon>
#include <QScrollBar>
#include <QShowEvent>
#include <QTableWidget>
#include <QTextBrowser>
#include <QToolButton>

#include "AppGlobals.h"
#include "DownloadChoice.h"
#include "FirmwareFile.h"
#include "HotkeyFile.h"
#include "MainWindow.h"
#include "Prompt.h"
#include "ScaleLibrary.h"
#include "ScaleListModel.h"
#include "SerialAddress.h"
#include "StepType.h"

namespace {
// Process-wide, never reset: the animation goes on where it stopped.
int animationFrame = 0;

// Icon files for the status column. Each file name is also stored in its item under kIconRole, so
// statusIcon can read back the row's current state.
const char *const kWaitIcon = "./Images/wait.png";
const char *const kEndedIcon = "./Images/connet.bmp";
const char *const kFailedIcon = "./Images/cancel.bmp";
constexpr int kIconRole = Qt::UserRole + 1;

// Frames are counted from 0 and files from 1: frame 0 is anit1.png and frame 4 is anit5.png.
QString animationIcon(int frame)
{
    return QStringLiteral("./Images/anit%1.png").arg(frame + 1);
}

QString now()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

// The texts for one step code: start is logged when the step begins, and end when it ends.
struct StepTexts {
    int step;
    const char *start;
    const char *end;
};

// Log texts per step code; a null text logs nothing.
const StepTexts kStepTexts[] = {
    {0, QT_TRANSLATE_NOOP("ZQtestconnectionDialog", "upload\n"), QT_TRANSLATE_NOOP("ZQtestconnectionDialog", "upload end\n")},
    {2, QT_TRANSLATE_NOOP("ZQtestconnectionDialog", "upload plu\n"), QT_TRANSLATE_NOOP("ZQtestconnectionDialog", "upload plu end\n")},
    {3, QT_TRANSLATE_NOOP("ZQtestconnectionDialog", "update plu\n"), QT_TRANSLATE_NOOP("ZQtestconnectionDialog", "update plu end\n")},
    {5, QT_TRANSLATE_NOOP("ZQtestconnectionDialog", "download Department information\n"),
        QT_TRANSLATE_NOOP("ZQtestconnectionDialog", "download Department information end\n")},
    {7, QT_TRANSLATE_NOOP("ZQtestconnectionDialog", "download Nutrient elements\n"),
        QT_TRANSLATE_NOOP("ZQtestconnectionDialog", "download Nutrient elements end\n")},
    {8, QT_TRANSLATE_NOOP("ZQtestconnectionDialog", "download hotkey\n"), QT_TRANSLATE_NOOP("ZQtestconnectionDialog", "download hotkey end\n")},
    {9, QT_TRANSLATE_NOOP("ZQtestconnectionDialog", "upload plu model\n"), QT_TRANSLATE_NOOP("ZQtestconnectionDialog", "upload plu model end\n")},
    {10, QT_TRANSLATE_NOOP("ZQtestconnectionDialog", "download Nutrition information\n"),
        QT_TRANSLATE_NOOP("ZQtestconnectionDialog", "download Nutrition information end\n")},
    {11, QT_TRANSLATE_NOOP("ZQtestconnectionDialog", "download Advertising information\n"),
        QT_TRANSLATE_NOOP("ZQtestconnectionDialog", "download Advertising information end\n")},
    {12, QT_TRANSLATE_NOOP("ZQtestconnectionDialog", "download msg information\n"),
        QT_TRANSLATE_NOOP("ZQtestconnectionDialog", "download msg information end\n")},
    {13, QT_TRANSLATE_NOOP("ZQtestconnectionDialog", "Update Firmware\n"), QT_TRANSLATE_NOOP("ZQtestconnectionDialog", "Update Firmware end\n")},
    {14, QT_TRANSLATE_NOOP("ZQtestconnectionDialog", "upload Transaction information\n"),
        QT_TRANSLATE_NOOP("ZQtestconnectionDialog", "upload Transaction information end\n")},
    {15, QT_TRANSLATE_NOOP("ZQtestconnectionDialog", "connect...\n"), nullptr},
    {16, QT_TRANSLATE_NOOP("ZQtestconnectionDialog", "update price\n"), QT_TRANSLATE_NOOP("ZQtestconnectionDialog", "update price end\n")},
    {17, QT_TRANSLATE_NOOP("ZQtestconnectionDialog", "upload scale config\n"),
        QT_TRANSLATE_NOOP("ZQtestconnectionDialog", "upload scale config end\n")},
    {18, QT_TRANSLATE_NOOP("ZQtestconnectionDialog", "upload single scale config\n"),
        QT_TRANSLATE_NOOP("ZQtestconnectionDialog", "upload signle scale config end\n")},
    {19, QT_TRANSLATE_NOOP("ZQtestconnectionDialog", "download scale config\n"),
        QT_TRANSLATE_NOOP("ZQtestconnectionDialog", "download scale config end\n")},
    {20, QT_TRANSLATE_NOOP("ZQtestconnectionDialog", "download label D0\n"), QT_TRANSLATE_NOOP("ZQtestconnectionDialog", "download label D0 end\n")},
    {21, QT_TRANSLATE_NOOP("ZQtestconnectionDialog", "download label D1\n"), QT_TRANSLATE_NOOP("ZQtestconnectionDialog", "download label D1 end\n")},
    {22, QT_TRANSLATE_NOOP("ZQtestconnectionDialog", "download WJB data\n"), QT_TRANSLATE_NOOP("ZQtestconnectionDialog", "download WJB data end\n")},
    {23, QT_TRANSLATE_NOOP("ZQtestconnectionDialog", "download weight unit\n"),
        QT_TRANSLATE_NOOP("ZQtestconnectionDialog", "download weight unit end\n")},
    {24, QT_TRANSLATE_NOOP("ZQtestconnectionDialog", "download 8*16.font\n"), QT_TRANSLATE_NOOP("ZQtestconnectionDialog", "download 8*16.font end\n")},
    {25, QT_TRANSLATE_NOOP("ZQtestconnectionDialog", "download 8*24.font\n"), QT_TRANSLATE_NOOP("ZQtestconnectionDialog", "download 8*24.font end\n")},
    {26, QT_TRANSLATE_NOOP("ZQtestconnectionDialog", "download 16*32.font\n"), QT_TRANSLATE_NOOP("ZQtestconnectionDialog", "download 16*32.font end\n")},
    {27, QT_TRANSLATE_NOOP("ZQtestconnectionDialog", "download 12*24.font\n"), QT_TRANSLATE_NOOP("ZQtestconnectionDialog", "download 12*24.font end\n")},
    {28, QT_TRANSLATE_NOOP("ZQtestconnectionDialog", "download 8H16.font\n"), QT_TRANSLATE_NOOP("ZQtestconnectionDialog", "download 8H16.font end\n")},
    {29, QT_TRANSLATE_NOOP("ZQtestconnectionDialog", "download 16H16.font\n"), QT_TRANSLATE_NOOP("ZQtestconnectionDialog", "download 16H16.font end\n")},
    {30, QT_TRANSLATE_NOOP("ZQtestconnectionDialog", "download Other.font\n"), QT_TRANSLATE_NOOP("ZQtestconnectionDialog", "download Other.font end\n")},
    {31, QT_TRANSLATE_NOOP("ZQtestconnectionDialog", "download 24L24.font\n"), QT_TRANSLATE_NOOP("ZQtestconnectionDialog", "download 24L24.font end\n")},
    {32, QT_TRANSLATE_NOOP("ZQtestconnectionDialog", "download 12L24.font\n"), QT_TRANSLATE_NOOP("ZQtestconnectionDialog", "download 12L24.font end\n")},
    {33, QT_TRANSLATE_NOOP("ZQtestconnectionDialog", "download HZWORD.font\n"),
        QT_TRANSLATE_NOOP("ZQtestconnectionDialog", "download HZWORD.font end\n")},
    {36, nullptr, QT_TRANSLATE_NOOP("ZQtestconnectionDialog", "Factory param set success\n")},
    {39, nullptr, QT_TRANSLATE_NOOP("ZQtestconnectionDialog", "Download  Vender password\n")},
    {40, QT_TRANSLATE_NOOP("ZQtestconnectionDialog", "UNDEFINE\n"), QT_TRANSLATE_NOOP("ZQtestconnectionDialog", "UNDEFINE end\n")},
};

// Searches kStepTexts in order. A step with no entry gives null, and startText and endText then
// return an empty string, which appendLog writes as nothing.
const StepTexts *textsOf(int step)
{
    for (const StepTexts &t : kStepTexts) {
        if (t.step == step)
            return &t;
    }
    return nullptr;
}
}

ZQtestconnectionDialog::ZQtestconnectionDialog(QWidget *parent)
    : QDialog(parent)
{
    // Without a main window there is no scale list: the table gets the model's fixed row count,
    // and a batch serves no row.
    if (appMainWindow)
        scaleModel = appMainWindow->scaleModel();

    resize(1068, 700);
    gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    toolButton = new QToolButton(this);
    toolButton->setObjectName(QStringLiteral("toolButton"));
    toolButton->setText(tr("Cancel"));
    toolButton->setIcon(IconSet::icon(QStringLiteral("./Images/cancel.png")));
    toolButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    gridLayout->addWidget(toolButton, 0, 0);

    const int rows = scaleModel ? scaleModel->rowCount() : ScaleListModel::RowCount;
    tableWidget = new QTableWidget(rows, 5, this);
    tableWidget->setObjectName(QStringLiteral("tableWidget"));
    tableWidget->setLayoutDirection(Qt::LeftToRight);
    tableWidget->setIconSize(QSize(50, 50));
    tableWidget->verticalHeader()->setVisible(false);
    gridLayout->addWidget(tableWidget, 1, 0);

    textBrowser = new QTextBrowser(this);
    textBrowser->setObjectName(QStringLiteral("textBrowser"));
    textBrowser->setMaximumWidth(255);
    textBrowser->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    textBrowser->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Trimmed one block at a time as lines are appended; the document is
    // never set again as a whole, whose layout then stops short of the
    // end and leaves the last lines out of the scroll range.
    textBrowser->document()->setMaximumBlockCount(LogLineLimit);
    textBrowser->document()->setUndoRedoEnabled(false);
    gridLayout->addWidget(textBrowser, 1, 1);

    setWindowFlags(Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    setWindowTitle(tr("Transfer Status"));

    const QStringList headers = {tr("S/N"), tr("Status"), tr("Name of department"), tr("Name of scale"),
        tr("Scale NO./Scale IP")};
    tableWidget->setHorizontalHeaderLabels(headers);
    // Columns 2 to 4 are as wide as their header text plus 50 pixels in the header font; the
    // number and status columns are fixed at 50.
    const QFontMetrics fm(tableWidget->horizontalHeader()->font());
    tableWidget->setColumnWidth(0, 50);
    tableWidget->setColumnWidth(1, 50);
    for (int c = 2; c < 5; ++c)
        tableWidget->setColumnWidth(c, fm.horizontalAdvance(headers.at(c)) + 50);
    for (int row = 0; row < rows; ++row) {
        for (int c = 0; c < 5; ++c) {
            auto *item = new QTableWidgetItem;
            // Cells cannot be edited. Column 0 numbers the rows from 1, and column 1 holds the
            // status icon, which starts as the wait icon.
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            if (c == 0)
                item->setText(QString::number(row + 1));
            tableWidget->setItem(row, c, item);
        }
        setIcon(row, QString::fromLatin1(kWaitIcon));
    }

    // The step timer looks for the next scale every 50 ms, and the animation timer advances the
    // running row's icon every 100 ms.
    stepTimer.setInterval(50);
    animationTimer.setInterval(100);
    connect(&stepTimer, &QTimer::timeout, this, &ZQtestconnectionDialog::slotCountMessageTimer);
    connect(&animationTimer, &QTimer::timeout, this, &ZQtestconnectionDialog::onChangeStatusPictureTimer);
    // The worker never waits on this window: its reports are taken on its
    // own thread and shown here in order, progress a few times a second.
    reports.listenTo(&worker);
    connect(&reports, &LinkReportRelay::progress, this, &ZQtestconnectionDialog::onUpdatePackages);
    connect(&reports, &LinkReportRelay::stepResult, this, &ZQtestconnectionDialog::onUpdateStatusResult);
    connect(&reports, &LinkReportRelay::status, this, &ZQtestconnectionDialog::onUpdateStatus);
    // The thread's end and a finished read-ahead can each start the next row at once, instead of
    // waiting for the next tick.
    connect(&worker, &QThread::finished, this, &ZQtestconnectionDialog::stepWhenIdle);
    if (appMainWindow)
        connect(&appMainWindow->readAhead(), &ScaleFileReadAhead::ready, this, &ZQtestconnectionDialog::stepWhenIdle);

    QMetaObject::connectSlotsByName(this);
}

ZQtestconnectionDialog::~ZQtestconnectionDialog()
{
    stepTimer.stop();
    animationTimer.stop();
    stopWorker();
}

void ZQtestconnectionDialog::stopWorker()
{
    // Quits and then waits, so the worker thread has ended before the dialog restarts or destroys
    // its worker member.
    if (worker.isRunning()) {
        // A scale that does not answer would hold the wait until the
        // library's time-out; the break ends its call at once.
        ScaleLibrary::breakTransfer();
        worker.quit();
        worker.wait();
        worker.terminate();
    }
}

// Turns a scale's address into a link kind, a host and a port text for the worker. A serial
// address gives kind 0, with the port name as host and the baud text as port. When the port name
// is the whole address, the host stays empty and the port is "0". Any other address gives kind 1,
// with the whole address as host and port "0".
ZQtestconnectionDialog::Link ZQtestconnectionDialog::splitAddress(const QString &address)
{
    Link link;
    if (SerialAddress::isSerial(address)) {
        link.kind = 0;
        const QString baud = SerialAddress::baudText(address);
        const bool split = SerialAddress::portName(address) != address;
        if (split) {
            link.host = SerialAddress::portName(address);
            link.portText = baud;
        } else {
            link.portText = QStringLiteral("0");
        }
    } else {
        link.kind = 1;
        link.host = address;
        link.portText = QStringLiteral("0");
    }
    return link;
}

QString ZQtestconnectionDialog::startText(int stepType)
{
    const StepTexts *t = textsOf(stepType);
    return t && t->start ? tr(t->start) : QString();
}

QString ZQtestconnectionDialog::endText(int stepType)
{
    const StepTexts *t = textsOf(stepType);
    return t && t->end ? tr(t->end) : QString();
}

// Firmware and the link itself have fixed texts. Other steps use their start text without its line
// break: for example, step 8 gives "download hotkey fail".
QString ZQtestconnectionDialog::failText(int stepType)
{
    if (stepType == StepFirmwareUpgrade)
        return tr("Update Firmware fail\n");
    if (stepType == StepLink)
        return tr("Communication Fail\n");
    // Name the step that failed; a step without a text of its own keeps
    // the general one.
    const QString start = startText(stepType).trimmed();
    return start.isEmpty() ? tr("connect Fail...\n") : tr("%1 fail\n").arg(start);
}

bool ZQtestconnectionDialog::start()
{
    // Refused while a batch runs, so a second start cannot reset the rows under a running worker.
    if (isBatchActive())
        return false;
    // What the last scale of the previous batch said still belongs to its log.
    reports.deliver();
    stepTimer.stop();
    readyForNext = true;
    // Each run starts at the first row, with no progress line, no shortfall and an empty list of
    // partly changed rows.
    nextRow = 0;
    progressLineShown = false;
    rowShortfall = false;
    changedRows.clear();
    // Reading the files of the first served row begins before the first tick.
    readAheadFrom(0);
    if (scaleModel) {
        // Only rows that the table has are refreshed: the icon goes back to wait, the note is
        // cleared, and the department, name and address are copied from the list.
        const int rows = qMin(scaleModel->rowCount(), tableWidget->rowCount());
        for (int row = 0; row < rows; ++row) {
            setIcon(row, QString::fromLatin1(kWaitIcon));
            tableWidget->item(row, 1)->setToolTip(QString());
            tableWidget->item(row, 2)->setText(scaleModel->cellText(row, ScaleListModel::ColDepartment));
            tableWidget->item(row, 3)->setText(scaleModel->cellText(row, ScaleListModel::ColScaleName));
            tableWidget->item(row, 4)->setText(scaleModel->cellText(row, ScaleListModel::ColAddress));
        }
    }
    stepTimer.start(50);
    return true;
}

bool ZQtestconnectionDialog::isBatchActive() const
{
    // The last scale's worker may still run after the step found no row left.
    return stepTimer.isActive() || worker.isRunning();
}

void ZQtestconnectionDialog::note(const QString &line)
{
    dropProgressLine();
    appendLog(line + QLatin1Char('\n'));
}

QString ZQtestconnectionDialog::statusIcon(int row) const
{
    const QTableWidgetItem *item = tableWidget->item(row, 1);
    return item ? item->data(kIconRole).toString() : QString();
}

QString ZQtestconnectionDialog::statusNote(int row) const
{
    const QTableWidgetItem *item = tableWidget->item(row, 1);
    return item ? item->toolTip() : QString();
}

QString ZQtestconnectionDialog::logPlainText() const
{
    return textBrowser->toPlainText();
}

void ZQtestconnectionDialog::slotCountMessageTimer()
{
    // A warning box shown by the preparation runs an event loop of its own.
    if (inStep)
        return;
    // The batch ends once nextRow has passed the list's last row.
    const int rows = scaleModel ? scaleModel->rowCount() : 0;
    if (nextRow >= rows) {
        stepTimer.stop();
        return;
    }
    // One scale at a time: while the worker runs, a tick does nothing.
    if (worker.isRunning())
        return;
    // What the last scale reported comes before the next scale's lines.
    reports.deliver();
    // readyForNext is set by the link's end, by any failure report, or by the thread having
    // finished; until then the previous row is not done.
    if (!readyForNext)
        return;

    // Skips rows that are not checked or have no address, so nextRow points at the row to serve.
    nextRow = servedRowFrom(nextRow);
    if (nextRow >= rows) {
        stepTimer.stop();
        return;
    }
    // The row's files are being read ahead: its turn comes when they are in.
    if (appMainWindow && appMainWindow->readAhead().isReading())
        return;

    const int row = nextRow;
    const QString address = scaleModel->cellText(row, ScaleListModel::ColAddress);
    textBrowser->append(QStringLiteral("--------------------------------"));
    textBrowser->append(tr("Department:%1").arg(scaleModel->cellText(row, ScaleListModel::ColDepartment)));
    textBrowser->append(tr("Label:%1").arg(scaleModel->cellText(row, ScaleListModel::ColScaleName)));
    textBrowser->append(tr("Serial No:%1").arg(address));
    textBrowser->append(tr("Start At:%1 \n").arg(now()));
    scrollToEnd();
    // Per-row state is reset before the files are loaded, so the package counters and the
    // once-only error flags start fresh for this scale.
    progressLineShown = false;
    currentPackage = 0;
    totalPackages = 0;
    reports.resetProgress();
    storeErrorReported = false;
    insertErrorReported = false;

    // While inStep is set, a tick raised inside a message box's event loop cannot start another
    // row.
    inStep = true;
    const bool prepared = prepareRow(row);
    inStep = false;
    // A refused row is passed over at once; prepareRow has already marked it failed and logged
    // why.
    if (!prepared) {
        ++nextRow;
        return;
    }

    // nextRow moves past the row before the worker starts. Every report handler therefore finds
    // the row being served at nextRow - 1.
    ++nextRow;
    const Link link = splitAddress(address);
    commType = link.kind;
    worker.setParam(link.host, link.portText, link.kind, jobCode);
    worker.resetFlags();
    worker.start(QThread::InheritPriority);
    // The next row waits for this one's end; meanwhile its files are read ahead.
    readyForNext = false;
    readAheadFrom(row + 1);
}

// Returns the first row at or after row that is checked and has an address, or the row count when
// none is left. Checked means the check state is stored as an int and equals Qt::Checked.
int ZQtestconnectionDialog::servedRowFrom(int row) const
{
    const int rows = scaleModel ? scaleModel->rowCount() : 0;
    for (; row < rows; ++row) {
        const QStandardItem *item = scaleModel->item(row, ScaleListModel::ColSelected);
        if (!item)
            continue;
        bool isInt = false;
        const int state = item->data(Qt::CheckStateRole).toInt(&isInt);
        if (!isInt || state != Qt::Checked)
            continue;
        if (scaleModel->cellText(row, ScaleListModel::ColAddress).isEmpty())
            continue;
        break;
    }
    return row;
}

void ZQtestconnectionDialog::readAheadFrom(int row)
{
    MainWindow *w = appMainWindow;
    if (!w)
        return;
    // Nothing is read when no served row is left.
    row = servedRowFrom(row);
    if (row < (scaleModel ? scaleModel->rowCount() : 0))
        w->readAhead().start(filesToReadAhead(row));
}

QList<ScaleFileReadAhead::File> ZQtestconnectionDialog::filesToReadAhead(int row) const
{
    // What prepareRow may load for the job. Only a hint: prepareRow still
    // decides and checks everything; a file it does not ask for is not
    // used, one it asks for and is not here it reads then.
    QList<ScaleFileReadAhead::File> files;
    // add resolves the row's file name inside the work directory and lists the file only when that
    // succeeds. It returns the path so the PLU case can derive its companion files.
    const auto add = [&](ScaleFileReadAhead::Kind kind, int column) {
        const QString path = HotkeyFile::pathInWorkDir(appWorkDir, scaleModel->cellText(row, column));
        if (!path.isEmpty())
            files.append({kind, path});
        return path;
    };
    const auto addPluFile = [&]() {
        const QString plu = add(ScaleFileReadAhead::Plu, ScaleListModel::ColPluFile);
        if (!plu.isEmpty()) {
            files.append({ScaleFileReadAhead::Messages, companionFile(plu, QStringLiteral(".MSG"))});
            files.append({ScaleFileReadAhead::Lines, companionFile(plu, QStringLiteral(".Info"))});
        }
    };
    // Follows prepareRow's cases. Update and price jobs read the update file, and a PLU download
    // reads the PLU file with its .MSG and .Info companions. The hotkey job reads the hotkey file,
    // and a full download reads what downloadChoice selects. Other jobs read nothing ahead.
    switch (jobCode) {
    case StepPluUpdate:
    case StepPriceUpdate:
        add(ScaleFileReadAhead::Plu, ScaleListModel::ColPluUpdateFile);
        break;
    case StepPluDownload:
        addPluFile();
        break;
    case StepHotkeys:
        add(ScaleFileReadAhead::Hotkeys, ScaleListModel::ColHotkeyFile);
        break;
    case StepDownloadAll:
        if (downloadChoice.plu) {
            addPluFile();
            add(ScaleFileReadAhead::Hotkeys, ScaleListModel::ColHotkeyFile);
        }
        if (downloadChoice.labelD0)
            add(ScaleFileReadAhead::Label, ScaleListModel::ColLabelD0);
        if (downloadChoice.labelD1)
            add(ScaleFileReadAhead::Label, ScaleListModel::ColLabelD1);
        break;
    default:
        break;
    }
    return files;
}

QString ZQtestconnectionDialog::companionFile(const QString &pluPath, const QString &extension)
{
    // Keeps the folder and the base name up to the first dot. For example, /w/STORE.A.PLU with
    // .MSG gives /w/STORE.MSG.
    const QFileInfo plu(pluPath);
    return plu.absolutePath() + QLatin1Char('/') + plu.fileName().section(QLatin1Char('.'), 0, 0) + extension;
}

QString ZQtestconnectionDialog::fileKind(int column)
{
    switch (column) {
    case ScaleListModel::ColLabelD0:
        return tr("label file D0");
    case ScaleListModel::ColLabelD1:
        return tr("label file D1");
    case ScaleListModel::ColPluFile:
        return tr("PLU file");
    case ScaleListModel::ColPluUpdateFile:
        return tr("PLU update file");
    case ScaleListModel::ColHotkeyFile:
        return tr("hotkey file");
    default:
        return tr("file");
    }
}

// Only logs the problem. An empty name is logged as "no file named"; otherwise the line holds the
// kind, the name and the reason, as in "Error: hotkey file K1.TXT: it does not exist".
void ZQtestconnectionDialog::logFileProblem(int row, int column, const QString &why)
{
    const QString name = scaleModel->cellText(row, column);
    if (name.isEmpty())
        appendLog(tr("Error: no %1 is named for this scale\n").arg(fileKind(column)));
    else
        appendLog(tr("Error: %1 %2: %3\n").arg(fileKind(column), name, why));
}

// Logs the problem and refuses the whole row.
void ZQtestconnectionDialog::fileProblem(int row, int column, const QString &why)
{
    logFileProblem(row, column, why);
    rowRefused = true;
}

// Returns the full path of the file named in column for the row. It returns an empty string once
// the row has been refused, with the reason logged.
QString ZQtestconnectionDialog::rowFilePath(int row, int column)
{
    const QString name = scaleModel->cellText(row, column);
    if (name.isEmpty()) {
        fileProblem(row, column, QString());
        return QString();
    }
    // A name that leads out of the work directory is never read.
    const QString path = HotkeyFile::pathInWorkDir(appWorkDir, name);
    if (path.isEmpty())
        fileProblem(row, column, tr("it is not in the work directory"));
    else if (!QFileInfo::exists(path))
        fileProblem(row, column, tr("it does not exist"));
    else
        return path;
    return QString();
}

// Loads a PLU file through the main window. It returns true only when the file was read and holds
// at least one PLU; every false return has already refused the row.
bool ZQtestconnectionDialog::loadPlu(int row, int column)
{
    MainWindow *w = appMainWindow;
    const QString path = rowFilePath(row, column);
    if (path.isEmpty())
        return false;
    QString why;
    if (!w->loadPluFile(path, &why))
        fileProblem(row, column, why.isEmpty() ? tr("it cannot be read") : why);
    // Nothing to send: the download would only clear the scale's PLUs.
    else if (w->pluList().isEmpty())
        fileProblem(row, column, tr("it holds no PLU"));
    else
        return true;
    return false;
}

// Companion files are looked for beside the PLU file. A load that fails without a reason counts as
// an absent file and is not logged.
void ZQtestconnectionDialog::loadCompanions(int row)
{
    MainWindow *w = appMainWindow;
    const QString plu = HotkeyFile::pathInWorkDir(appWorkDir, scaleModel->cellText(row, ScaleListModel::ColPluFile));
    // Either may be missing; one that cannot be read or is larger than a
    // scale takes is logged and not sent, and the rest goes out.
    QString why;
    for (const QString &suffix : {QStringLiteral(".MSG"), QStringLiteral(".Info")}) {
        const QString path = companionFile(plu, suffix);
        why.clear();
        if (!(suffix == QLatin1String(".MSG") ? w->loadMessageFile(path, &why) : w->loadAdFile(path, &why))
            && !why.isEmpty()) {
            appendLog(tr("Error: %1: %2\n").arg(QFileInfo(path).fileName(), why));
            rowShortfall = true;
        }
    }
}

bool ZQtestconnectionDialog::loadHotkeys(int row)
{
    MainWindow *w = appMainWindow;
    const int column = ScaleListModel::ColHotkeyFile;
    const QString path = rowFilePath(row, column);
    if (path.isEmpty())
        return false;
    QString why;
    if (!w->loadHotkeyFile(path, &why)) {
        fileProblem(row, column, why);
        return false;
    }
    const QStringList keys = w->hotkeyList();
    // A key counts as assigned when its text is a number above 0.
    const bool anyKey = std::any_of(keys.cbegin(), keys.cend(), [](const QString &k) { return k.toInt() > 0; });
    // An empty table clears every key of the scale: only when the user says so.
    if (!anyKey
        && Prompt::question(this, tr("Question"),
               tr("The hotkey file %1 assigns no key. Sending it clears every hotkey of the scale %2 (%3). Send it?")
                   .arg(scaleModel->cellText(row, column), scaleModel->cellText(row, ScaleListModel::ColScaleName),
                       scaleModel->cellText(row, ScaleListModel::ColAddress)))
            != QMessageBox::Yes) {
        fileProblem(row, column, tr("it assigns no key, and clearing the scale's hotkeys was not confirmed"));
        return false;
    }
    return true;
}

// Builds the hotkeys from the loaded PLUs, for rows with no hotkey file of their own. A failure
// refuses the row and is reported under the PLU column.
void ZQtestconnectionDialog::hotkeysFromPlu(int row)
{
    QString why;
    if (!appMainWindow->buildHotkeyListFromPlu(&why))
        fileProblem(row, ScaleListModel::ColPluFile, why);
}

void ZQtestconnectionDialog::loadLabel(int row, int which)
{
    MainWindow *w = appMainWindow;
    // which 0 means D0 and any other value means D1.
    const int column = which == 0 ? ScaleListModel::ColLabelD0 : ScaleListModel::ColLabelD1;
    // A released bitmap is skipped by the worker, so a row never gets the
    // label an earlier scale was sent.
    if (which == 0)
        w->freeLabelBitmapD0();
    else
        w->freeLabelBitmapD1();
    if (scaleModel->cellText(row, column).isEmpty()) {
        // The rest goes out; the row still got less than was asked.
        logFileProblem(row, column, QString());
        rowShortfall = true;
        return;
    }
    const QString path = rowFilePath(row, column);
    QString why;
    // An empty path means rowFilePath has already refused the row.
    if (!path.isEmpty() && !(which == 0 ? w->loadLabelFileD0(path, &why) : w->loadLabelFileD1(path, &why)))
        fileProblem(row, column, why);
}

void ZQtestconnectionDialog::refuseFirmware(const QString &problem)
{
    // An empty problem text means the firmware can be sent.
    if (problem.isEmpty())
        return;
    appendLog(tr("Error: %1\n").arg(problem));
    rowRefused = true;
}

// Loads what the job needs for the row into the main window. It returns false when the row must
// not be served. Without a main window nothing is loaded and the row goes ahead.
bool ZQtestconnectionDialog::prepareRow(int row)
{
    MainWindow *w = appMainWindow;
    if (!w)
        return true;
    // Both flags apply to one row only. rowRefused stops the row before its link; rowShortfall
    // lets the row go, but shows its end as failed.
    rowRefused = false;
    rowShortfall = false;
    switch (jobCode) {
    case StepPluUpdate:
    case StepPriceUpdate:
        loadPlu(row, ScaleListModel::ColPluUpdateFile);
        break;
    case StepPluDownload:
        if (loadPlu(row, ScaleListModel::ColPluFile)) {
            loadCompanions(row);
            hotkeysFromPlu(row);
        }
        break;
    case StepHotkeys:
        loadHotkeys(row);
        break;
    case StepFirmwareUpgrade:
        // Checked by the command too; looked at again in case it changed.
        refuseFirmware(FirmwareFile::problemText(firmwareFile));
        // The worker is given the file even when it was refused; a refused row's worker is never
        // started.
        worker.setFirmwareFile(firmwareFile);
        break;
    case StepDownloadAll:
        // Every file of the row is looked at, so the log names all that fail.
        if (downloadChoice.factory)
            refuseFirmware(ZQCommucationProcess::factoryFirmwareProblem());
        // Hotkeys come from the hotkey file when the row names one, and otherwise from the PLUs.
        if (downloadChoice.plu && loadPlu(row, ScaleListModel::ColPluFile)) {
            loadCompanions(row);
            if (scaleModel->cellText(row, ScaleListModel::ColHotkeyFile).isEmpty())
                hotkeysFromPlu(row);
            else
                loadHotkeys(row);
        }
        if (downloadChoice.labelD0)
            loadLabel(row, 0);
        if (downloadChoice.labelD1)
            loadLabel(row, 1);
        break;
    default:
        break;
    }
    // A row whose files cannot all be sent gets nothing: no scale is sent a
    // part of what the user meant, or data loaded for another scale.
    if (rowRefused) {
        appendLog(tr("Nothing was sent to this scale\n"));
        setRowStatus(StepFailed, row);
        tableWidget->item(row, 1)->setToolTip(tr("Nothing was sent to this scale"));
    }
    return !rowRefused;
}

void ZQtestconnectionDialog::reportStoreError(const QString &detail)
{
    logOnce(storeErrorReported, tr("Error: the sales database cannot be opened, records are not stored"), detail);
}

void ZQtestconnectionDialog::reportInsertError(const QString &detail)
{
    logOnce(insertErrorReported, tr("Error: a sale record could not be stored in the sales database"), detail);
}

// Each kind of store error is logged once per row, since the flags are cleared when a row starts.
// A non-blank detail is added in parentheses.
void ZQtestconnectionDialog::logOnce(bool &reported, QString line, const QString &detail)
{
    if (reported)
        return;
    reported = true;
    if (!detail.trimmed().isEmpty())
        line += QStringLiteral(" (") + detail.trimmed() + QLatin1Char(')');
    dropProgressLine();
    appendLog(line + QLatin1Char('\n'));
}

void ZQtestconnectionDialog::setIcon(int row, const QString &file)
{
    QTableWidgetItem *item = tableWidget->item(row, 1);
    if (!item)
        return;
    item->setIcon(IconSet::icon(file));
    item->setData(kIconRole, file);
}

// Any status change stops the animation. Only a step's beginning restarts it, showing the first
// frame's icon.
void ZQtestconnectionDialog::setRowStatus(int result, int row)
{
    animationTimer.stop();
    switch (result) {
    case StepBegun:
        setIcon(row, animationIcon(0));
        animationTimer.start(100);
        break;
    case StepEnded:
        setIcon(row, QString::fromLatin1(kEndedIcon));
        break;
    case StepFailed:
        setIcon(row, QString::fromLatin1(kFailedIcon));
        break;
    default:
        break;
    }
}

void ZQtestconnectionDialog::onChangeStatusPictureTimer()
{
    // Animates the row being served. Frames run 0 to 4; at 5 the first icon is shown and the count
    // restarts. The sequence is therefore 0, 1, 2, 3, 4, 0, 0, 1, and so on.
    const int row = nextRow - 1;
    if (animationFrame > 4) {
        setIcon(row, animationIcon(0));
        animationFrame = 0;
    } else {
        setIcon(row, animationIcon(animationFrame));
        ++animationFrame;
    }
}

void ZQtestconnectionDialog::appendLog(const QString &text)
{
    // A progress line shown so far stays as the step's last count.
    progressLineShown = false;
    if (!text.isEmpty()) {
        QTextCursor cursor(textBrowser->document());
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(text);
    }
    scrollToEnd();
}

void ZQtestconnectionDialog::scrollToEnd()
{
    textBrowser->moveCursor(QTextCursor::End);
    // The cursor in view leaves the document's bottom margin below it.
    QScrollBar *bar = textBrowser->verticalScrollBar();
    bar->setValue(bar->maximum());
}

// Removes the last progress line by counting its stored length back from the end of the document.
// Each append clears progressLineShown first, so text written after that line is never cut.
void ZQtestconnectionDialog::dropProgressLine()
{
    if (!progressLineShown)
        return;
    QTextCursor cursor(textBrowser->document());
    cursor.movePosition(QTextCursor::End);
    cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, progressLineLength);
    cursor.removeSelectedText();
    progressLineShown = false;
}

void ZQtestconnectionDialog::onUpdateStatusResult(int result, int stepType)
{
    // A row that linked and ended, but had nothing to send for some chosen part, shows the failed
    // icon.
    const bool shortOfAsked = rowShortfall && result == StepEnded && stepType == StepLink;
    setRowStatus(shortOfAsked ? int(StepFailed) : result, nextRow - 1);
    if (result == StepBegun) {
        // A step's start replaces the progress line shown before it.
        dropProgressLine();
        appendLog(startText(stepType));
    } else if (result == StepEnded) {
        if (stepType == StepLink) {
            // Linked and done, but a chosen part had nothing to send.
            appendLog((rowShortfall ? tr("Not everything asked was sent\n") : tr("OK!\n")) + tr("Disconnect...\n")
                + tr("Last Connect:%1\n").arg(now()));
            readyForNext = true;
        } else {
            appendLog(endText(stepType));
        }
    } else {
        if (stepType == StepLink) {
            // A failed link records what the worker had already changed on the scale, if the job
            // changes scales.
            const QString note = noteChanges(nextRow - 1);
            appendLog((note.isEmpty() ? QString() : note + QLatin1Char('\n')) + tr("Disconnect...\n")
                + tr("Last Connect:%1\n").arg(now()));
        }
        else if (stepType == StepSalesUpload)
            appendLog(salesUploadReport());
        else
            appendLog(failText(stepType));
        // Any failure lets the next row start. A step's success does not; only the link's end
        // does.
        readyForNext = true;
    }
}

QString ZQtestconnectionDialog::salesUploadReport() const
{
    // Why came with the worker's error texts; the worker has finished the
    // upload's store before it reported.
    const SaleSink *sink = worker.saleSink();
    // The counts show how much of a failed upload was received and how much was kept in the
    // database.
    QString text = failText(StepSalesUpload);
    if (sink)
        text += tr("Stored %1 of %2 sales records\n").arg(sink->stored()).arg(sink->received());
    return text;
}

QString ZQtestconnectionDialog::noteChanges(int row)
{
    // Only for jobs that change a scale, and only for a row the table has. What the worker changed
    // becomes the row's tooltip. A row with changes is kept in changedRows, so a cancel can name
    // it among the scales that got part of the job.
    if (!jobChangesScale(jobCode) || row < 0 || row >= tableWidget->rowCount())
        return QString();
    const ScaleChanges changes = worker.scaleChanges();
    QString note;
    if (changes.isEmpty()) {
        note = tr("Nothing was sent to this scale");
        changedRows.remove(row);
    } else {
        note = changes.sentence();
        changedRows.insert(row, changes.text());
    }
    tableWidget->item(row, 1)->setToolTip(note);
    return note;
}

void ZQtestconnectionDialog::showProgress()
{
    // The progress line is rewritten in place. When one is already shown, its characters are
    // selected and replaced: "(3/10)\n" becomes "(4/10)\n". Its length is kept for the next
    // replacement or removal.
    const QString line = QStringLiteral("(%1/%2)\n").arg(currentPackage).arg(totalPackages);
    QTextCursor cursor(textBrowser->document());
    cursor.movePosition(QTextCursor::End);
    if (progressLineShown)
        cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, progressLineLength);
    cursor.insertText(line);
    progressLineShown = true;
    progressLineLength = line.size();
    scrollToEnd();
}

void ZQtestconnectionDialog::onUpdatePackages(int curPack, int totalPack)
{
    currentPackage = curPack;
    totalPackages = totalPack;
    showProgress();
}

void ZQtestconnectionDialog::onUpdateStatus(bool flag, const QString &msgStr)
{
    // Only messages that are flagged and have text are logged, as errors.
    if (flag && !msgStr.isEmpty())
        appendLog(tr("Error: %1\n").arg(msgStr));
}

void ZQtestconnectionDialog::stepWhenIdle()
{
    // A later start may have come first (the step timer saw the thread
    // gone); that run ends on its own.
    if (worker.isRunning())
        return;
    // The finished thread's reports are delivered before the next row's header.
    reports.deliver();
    // A thread that has ended reports nothing more, whatever it said last.
    readyForNext = true;
    if (stepTimer.isActive())
        slotCountMessageTimer();
}

void ZQtestconnectionDialog::on_toolButton_clicked()
{
    reject();
}

QString ZQtestconnectionDialog::scaleText(int row) const
{
    const QString dept = scaleModel->cellText(row, ScaleListModel::ColDepartment);
    const QString name = scaleModel->cellText(row, ScaleListModel::ColScaleName);
    const QString address = scaleModel->cellText(row, ScaleListModel::ColAddress);
    QStringList parts;
    for (const QString &part : {dept, name})
        if (!part.isEmpty())
            parts << part;
    // For example, row index 2 with department Fruit, no scale name and address COM1 gives "row 3:
    // Fruit (COM1)".
    return tr("row %1: %2 (%3)").arg(row + 1).arg(parts.join(QStringLiteral(", ")), address);
}

// Stops whatever runs and returns the scales the user must hear about: changed lists rows that got
// part of the job, and untouched lists rows that got none. It then clears the log and the run
// state so the dialog can be used again.
ZQtestconnectionDialog::LeftScales ZQtestconnectionDialog::endRun()
{
    const bool batchLeft = stepTimer.isActive();
    const bool linkCut = worker.isRunning();
    stepTimer.stop();
    animationTimer.stop();
    stopWorker();
    // The broken scale's last reports go into this run's log, never into
    // the next one's.
    reports.deliver();
    LeftScales left;
    const int rows = scaleModel ? qMin(scaleModel->rowCount(), tableWidget->rowCount()) : 0;
    const int current = nextRow - 1;
    // The row being served when the link was cut is marked failed unless it had already ended. It
    // counts as untouched only when the worker recorded no change on it.
    if (linkCut && current >= 0 && current < rows && statusIcon(current) != QLatin1String(kEndedIcon)) {
        setRowStatus(StepFailed, current);
        noteChanges(current);
        QString line = scaleText(current);
        // What a broken upload brought is stored; the count goes with the log.
        const SaleSink *sink = worker.saleSink();
        if (jobCode == StepSalesUpload && sink)
            line += tr(", cut short: %1 sales records received, %2 of them stored").arg(sink->received()).arg(sink->stored());
        if (!changedRows.contains(current))
            left.untouched << line;
    }
    // A cut run also names the scales that failed earlier in it: their log
    // goes now. Closing after the end cuts nothing.
    if (batchLeft || linkCut) {
        for (auto it = changedRows.cbegin(); it != changedRows.cend(); ++it)
            left.changed << tr("%1: %2").arg(scaleText(it.key()), it.value());
    }
    if (batchLeft) {
        // Each served row after the cut one is listed as not reached.
        for (int row = servedRowFrom(qMax(nextRow, 0)); row < rows; row = servedRowFrom(row + 1))
            left.untouched << scaleText(row);
    }
    changedRows.clear();
    readyForNext = true;
    nextRow = 0;
    progressLineShown = false;
    textBrowser->clear();
    return left;
}

void ZQtestconnectionDialog::reject()
{
    const LeftScales left = endRun();
    // Hiding brings the main window back before anything is said.
    QDialog::reject();
    if (left.changed.isEmpty() && left.untouched.isEmpty())
        return;
    // The job is named by the main window when there is one, and otherwise by its code.
    const QString job = appMainWindow ? appMainWindow->jobName(jobCode) : QString::number(jobCode);
    QStringList parts;
    if (!left.changed.isEmpty())
        parts << tr("These scales got only part of it:\n%1").arg(left.changed.join(QLatin1Char('\n')));
    if (!left.untouched.isEmpty())
        parts << tr("These scales did not get it:\n%1").arg(left.untouched.join(QLatin1Char('\n')));
    Prompt::warning(appMainWindow, tr("Warning"),
        tr("\"%1\" was cancelled. %2").arg(job, parts.join(QLatin1Char('\n'))));
}

void ZQtestconnectionDialog::closeEvent(QCloseEvent *event)
{
    // A shown window's close goes through reject(); a hidden one has no
    // one left to tell.
    if (!isVisible())
        endRun();
    QDialog::closeEvent(event);
}

void ZQtestconnectionDialog::showEvent(QShowEvent *event)
{
    // Each time the window is shown, the main window is hidden; hideEvent brings it back.
    emit hideMainWindow();
    QDialog::showEvent(event);
}

void ZQtestconnectionDialog::hideEvent(QHideEvent *event)
{
    // However the window went (Escape closes past closeEvent), the main
    // window comes back; minimising leaves it as it is.
    if (!event->spontaneous())
        emit showMainWindow();
    QDialog::hideEvent(event);
}
