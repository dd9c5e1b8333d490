// The main window's sales database.
#include "MainWindow.h"
#include "SalesDatabase.h"
#include "SalesIntake.h"
#include "SalesUploadIntake.h"

#include "LocalText.h"
#include "ProgramDir.h"
#include "Prompt.h"
#include "ZQConfig.h"
#include "ZQtestconnectionDialog.h"

#include <QDir>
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
    qRegisterMetaType<SaleRecord>();
    connect(this, &MainWindow::saleRecordArrived, this, &MainWindow::storeSale, Qt::QueuedConnection);
    ZQCommucationProcess::setSaleRecordCallback(&saleRecordCallback);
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
