// The main window's sales database.
#include "MainWindow.h"
#include "MainWindowForm.h"
#include "SalesDatabase.h"
#include "SalesIndexBuilder.h"
#include "SalesIntake.h"
#include "SalesUploadIntake.h"

#include "LocalText.h"
#include "ProgramDir.h"
#include "Prompt.h"
#include "ZQConfig.h"
#include "ZQtestconnectionDialog.h"

#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QSqlError>

namespace {
// Runs on the link worker's thread inside the library's upload call. The
// upload's own store takes the record there; a call outside an upload hands
// a copy to the GUI thread through a queued signal, in arrival order.
void saleRecordCallback(const char *json, int current, int total)
{
    if (SaleSink *sink = SaleSink::current())
        sink->take(json ? json : "");
    MainWindow *w = appMainWindow;
    if (!w)
        return;
    if (!SaleSink::current()) {
        const SaleRecord record = SaleRecord::fromJson(json ? QByteArray(json) : QByteArray(),
            w->currentScaleId(), ZQConfig::decimalDigits());
        emit w->saleRecordArrived(record);
    }
    w->emitCurPackage(current);
    w->emitTotalPackage(total);
}
}

std::unique_ptr<SaleSink> MainWindow::makeSaleSink()
{
    // Closed as after every upload: the window's connection holds no read
    // lock that would keep the upload's commits waiting, and its next user
    // opens it afresh and sees every stored row.
    if (m_database.isOpen())
        m_database.close();
    SalesUploadIntake::Setup setup;
    setup.databasePath = m_database.databaseName();
    setup.scaleId = m_currentScaleId;
    setup.decimalDigits = ZQConfig::decimalDigits();
    setup.gst = ZQConfig::companyID() == QLatin1String(kGstEditionCode);
    setup.depts = m_deptList;
    return std::make_unique<SalesUploadIntake>(setup);
}

void MainWindow::initSalesDatabase()
{
    // Said at start, like settings that cannot be stored: the sales records
    // a scale hands over would otherwise be lost unseen.
    if (!SalesDatabase::init(m_database))
        Prompt::warning(this, tr("Warning"),
            tr("%1\nSales records read from the scales will not be kept.").arg(SalesDatabase::problem()));
    else
        startIndexBuild();
    qRegisterMetaType<SaleRecord>();
    connect(this, &MainWindow::saleRecordArrived, this, &MainWindow::storeSale, Qt::QueuedConnection);
    ZQCommucationProcess::setSaleRecordCallback(&saleRecordCallback);
}

void MainWindow::startIndexBuild()
{
    // A database of an earlier release lacks an index that takes time in
    // proportion to its lines: the window shows at once and the status bar
    // follows the build.
    const QStringList statements = SalesDatabase::deferredIndexes();
    if (statements.isEmpty())
        return;
    m_indexBuilder = new SalesIndexBuilder(m_database.databaseName(), statements, this);
    auto *label = new QLabel(tr("Preparing the sales database: building an index of its sales lines"));
    label->setObjectName(QStringLiteral("databaseProgressLabel"));
    auto *bar = new QProgressBar;
    bar->setObjectName(QStringLiteral("databaseProgress"));
    bar->setRange(0, 100);
    bar->setMaximumWidth(200);
    m_ui->statusBar->addPermanentWidget(label);
    m_ui->statusBar->addPermanentWidget(bar);
    connect(m_indexBuilder, &SalesIndexBuilder::progress, bar, &QProgressBar::setValue);
    connect(m_indexBuilder, &SalesIndexBuilder::finished, this, [this, label, bar](bool ok, const QString &why) {
        delete label;
        delete bar;
        if (ok) {
            m_ui->statusBar->showMessage(tr("The sales database is ready."), 10000);
            return;
        }
        m_ui->statusBar->showMessage(tr("The sales database is used without its new index."));
        Prompt::warning(this, tr("Warning"),
            tr("%1\nIt is used without the index: queries over many sales lines take longer. The next start "
               "builds it again.")
                .arg(why));
    });
    m_indexBuilder->start();
}

bool MainWindow::refuseWhileDatabasePrepares(const QString &asked)
{
    if (!SalesDatabase::isPreparing())
        return false;
    Prompt::information(this, tr("Info"),
        tr("\"%1\" cannot start now. %2").arg(asked, SalesDatabase::problem()));
    return true;
}

void MainWindow::storeSale(const SaleRecord &record)
{
    // A record the database does not take is lost; the runner's log says so.
    if (!SalesDatabase::openIfClosed(m_database)) {
        if (m_batchRunner)
            m_batchRunner->reportStoreError(SalesDatabase::unreadableText(m_database, m_database.lastError()));
        return;
    }
    QString error;
    const bool stored = ZQConfig::companyID() == QLatin1String(kGstEditionCode)
        ? SalesIntake::insertGstSale(m_database, record, deptSetFor(record.DeptId), &error)
        : SalesIntake::insertSale(m_database, record, &error);
    if (!stored && m_batchRunner)
        m_batchRunner->reportInsertError(error);
}

void MainWindow::loadDeptSet()
{
    const QString path = ProgramDir::filePath(QStringLiteral("DeptSet.dat"));
    QString why;
    m_deptList = SalesIntake::readDeptSet(path, &why);
    // A file that cannot be read, is past its bound or is still being
    // written is reported; a missing one gives no rates, as ever.
    if (!why.isEmpty())
        Prompt::warning(this, tr("Warning"),
            tr("The file %1 was not read: %2.\nSales are stored without department rates.")
                .arg(QDir::toNativeSeparators(path), why));
}

DeptSetRecord MainWindow::deptSetFor(int deptNo) const
{
    return SalesIntake::deptSetFor(m_deptList, deptNo);
}

bool MainWindow::applyHotkeyFunDetail(QStringList &list, QString *why)
{
    return SalesDatabase::applyHotkeyFunDetail(m_database, list, why);
}
