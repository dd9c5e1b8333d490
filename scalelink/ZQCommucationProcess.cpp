/*
 * Runs one scale job on its own thread. run() connects (except for a firmware upgrade), reads the
 * scale's protocol, dispatches on the job code set by setParam, then disconnects; it reports
 * through the status, step-result and package-count signals. Every send that may change the scale
 * is booked in m_changes under m_changesMutex through noteBegin and noteCall, so scaleChanges()
 * can tell the windows what a job cut short left on the scale. quit() and terminate() come from
 * other threads: the first sets a flag that the PLU and message loops check, the second drops the
 * link and kills the thread. Data to send comes from LinkHost; sale records arrive through a
 * process-wide callback.
 */
#include "ZQCommucationProcess.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QVector>

#include "LinkError.h"
#include "LinkHost.h"
#include "LinkRoutines.h"
#include "LocalText.h"
#include "ProgramDir.h"
#include "Prompt.h"
#include "StepType.h"

namespace {
// Shared by all workers and atomic, so it can be set from one thread while a worker reads it in
// uploadSales.
std::atomic<ZqSaleRecordCallback> theSaleRecordCallback {nullptr};

int batchCount(int items, int perBatch)
{
    // Rounds up: with perBatch 500, 1001 items give (1001 + 499) / 500 = 3 batches; zero items
    // give zero.
    return (items + perBatch - 1) / perBatch;
}
}

ZQCommucationProcess::ZQCommucationProcess(QObject *parent)
    : QThread(parent)
    , m_library(std::make_unique<ScaleLibrary>(ScaleLibrary::ManagerEntries))
{
    // Without the library the constructor returns before m_entries, the protocol and the ini file
    // are set up, and m_libraryLoaded is not set.
    if (!m_library->load()) {
        Prompt::critical(nullptr, tr("Error"), tr("Missing DLL file"), QMessageBox::Ok);
        return;
    }
    // A copy of the pointer table; m_library keeps the library loaded for as long as this worker
    // lives, so the copied pointers stay valid.
    m_entries = m_library->entries();
    m_libraryLoaded = true;
    m_protocol = 0;
    loadIniFile();
    m_rowBytes = 56;
}

// Uses an entry table bound elsewhere and loads no library of its own, so the owner of those
// entries must keep its library loaded while this worker runs.
ZQCommucationProcess::ZQCommucationProcess(const ZqScaleEntries &entries, QObject *parent)
    : QThread(parent)
    , m_entries(entries)
    , m_libraryLoaded(true)
{
    loadIniFile();
}

ZQCommucationProcess::~ZQCommucationProcess() = default;

void ZQCommucationProcess::loadIniFile()
{
    LinkRoutines::loadIniFile(m_entries);
}

void ZQCommucationProcess::setParam(const QString &address, const QString &portOrBaud, int commType, int jobType)
{
    m_address = address;
    m_portOrBaud = portOrBaud;
    m_commType = commType;
    m_jobType = jobType;
    LinkHost *host = LinkHost::instance();
    // The scale id is the address alone for a commType other than 0, and address, '/' and port or
    // baud for type 0.
    if (host)
        host->setCurrentScaleId(commType != 0 ? address : address + QLatin1Char('/') + portOrBaud);
    // A sink from an earlier job is dropped; a new one is made only for a sales upload, so every
    // other job runs with m_saleSink null.
    m_saleSink.reset();
    if (host && jobType == StepSalesUpload)
        m_saleSink = host->makeSaleSink();
}

void ZQCommucationProcess::resetFlags()
{
    m_finished = false;
    m_cancelRequested = false;
    // Reset under the same mutex the notes take, since the windows may read the record from
    // another thread.
    QMutexLocker lock(&m_changesMutex);
    m_changes = ScaleChanges();
}

ScaleChanges ZQCommucationProcess::scaleChanges() const
{
    QMutexLocker lock(&m_changesMutex);
    return m_changes;
}

void ZQCommucationProcess::noteBegin(ScaleChanges::Part part, int total, const QString &name)
{
    QMutexLocker lock(&m_changesMutex);
    m_changes.begin(part, total, name);
}

// Books one library call in the change record: a taken call counts count items as sent, a refused
// one hands result to failed, which decides whether they may have reached the scale. The lock is
// let go before the failure is reported, so a slot that calls scaleChanges() does not wait on it.
// Returning taken lets callers write if (!noteCall(...)) return -1.
bool ZQCommucationProcess::noteCall(bool taken, int result, int count, const QString &failure)
{
    {
        QMutexLocker lock(&m_changesMutex);
        if (taken)
            m_changes.sent(count);
        else
            m_changes.failed(count, result);
    }
    if (!taken && !failure.isEmpty())
        reportFailure(failure, result);
    return taken;
}

void ZQCommucationProcess::noteProgress(int done, int total)
{
    QMutexLocker lock(&m_changesMutex);
    m_changes.progress(done, total);
}

void ZQCommucationProcess::noteComplete()
{
    QMutexLocker lock(&m_changesMutex);
    m_changes.complete();
}

void ZQCommucationProcess::reportFailure(const QString &text, int result)
{
    emit updateStatus(true, LinkError::withReason(text, result));
}

void ZQCommucationProcess::quit()
{
    // The flag is what the job loops check between sends; QThread::quit alone only ends an event
    // loop, and run() starts none.
    m_cancelRequested = true;
    QThread::quit();
}

void ZQCommucationProcess::terminate()
{
    // exchange(false) lets either this call or the end of run() close the link, never both; a
    // finished run has closed it already.
    if (!m_finished && m_linkOpen.exchange(false))
        LinkError::call(m_entries.zqscaleDisConnect, m_handle.load());
    if (isRunning())
        QThread::terminate();
}

int ZQCommucationProcess::readScaleProtocol(int handle)
{
    // Stores the scale's protocol in m_protocol for later frame sends; this wrapper always returns
    // 0.
    m_protocol = LinkRoutines::readScaleProtocol(m_entries, handle, m_protocol);
    return 0;
}

void ZQCommucationProcess::run()
{
    // A worker started again without resetFlags after finishing does no work and only reports its
    // end.
    if (m_finished) {
        emit updateFinish();
        return;
    }
    const int job = m_jobType;
    // Font creation needs no scale, so it runs before any connect.
    if (job == StepFontCreation) {
        createFontLibrary();
        m_finished = true;
        emit updateFinish();
        return;
    }

    emit updateStatus(false, tr("Connect..."));
    emit updateStatusResult(StepBegun, StepLink);

    int handle = 0;
    // A firmware upgrade opens no link here, so handle stays 0 and m_linkOpen stays false.
    if (job != StepFirmwareUpgrade) {
        const QByteArray address = LocalText::toBytes(m_address);
        const int portOrBaud = m_portOrBaud.toInt();
        const int r = LinkError::call(m_entries.zqscaleConnect, address.constData(), portOrBaud, &handle);
        if (r != 0) {
            // A serial port may be held even when the connect failed.
            if (portOrBaud != 0)
                LinkError::call(m_entries.zqscaleDisConnect, handle);
            // The reason first, so that it stands before the link's end.
            reportFailure(tr("Connect Fail"), r);
            emit updateStatusResult(StepFailed, StepLink);
            m_finished = true;
            return;
        }
        // From here terminate() or the end of run() may close the link, whichever exchanges the
        // flag first.
        m_linkOpen = true;
    }
    // Published for terminate(), which reads it from another thread.
    m_handle = handle;
    readScaleProtocol(handle);

    bool failed = false;
    int r = 0;
    switch (job) {
    case StepPluUpdate:
        emit updateStatusResult(StepBegun, StepPluUpdate);
        failed = downloadPluRecords(handle) < 0;
        if (failed)
            emit updateStatusResult(StepFailed, StepPluUpdate);
        break;
    case StepPluDownload:
        emit updateStatusResult(StepEnded, StepPluDownload);
        failed = downloadPlu(handle) < 0;
        if (failed)
            emit updateStatusResult(StepFailed, StepPluDownload);
        break;
    case StepHotkeys:
        emit updateStatusResult(StepBegun, StepHotkeys);
        failed = downloadHotkeys(handle) < 0;
        emit updateStatusResult(failed ? StepFailed : StepEnded, StepHotkeys);
        break;
    case StepFirmwareUpgrade:
        emit updateStatusResult(StepBegun, StepFirmwareUpgrade);
        r = upgradeFirmware();
        // upgradeFirmware's result is passed straight on as the step result; only -1 counts as a
        // failed job.
        emit updateStatusResult(r, StepFirmwareUpgrade);
        failed = r == -1;
        break;
    case StepSalesUpload:
        emit updateStatusResult(StepBegun, StepSalesUpload);
        failed = uploadSales(handle) == -1;
        emit updateStatusResult(failed ? StepFailed : StepEnded, StepSalesUpload);
        break;
    case StepPriceUpdate:
        emit updateStatusResult(StepBegun, StepPriceUpdate);
        failed = updatePrices(handle) == -1;
        emit updateStatusResult(failed ? StepFailed : StepEnded, StepPriceUpdate);
        break;
    case StepParamsUp:
        emit updateStatusResult(StepBegun, StepParamsUp);
        failed = uploadParameters(handle) < 0;
        emit updateStatusResult(failed ? StepFailed : StepEnded, StepParamsUp);
        break;
    case StepParamsDown:
        emit updateStatusResult(StepBegun, StepParamsDown);
        failed = downloadParameters(handle, false) < 0;
        emit updateStatusResult(failed ? StepFailed : StepEnded, StepParamsDown);
        break;
    case StepDownloadAll:
        emit updateStatusResult(StepBegun, StepDownloadAll);
        failed = downloadAll(handle) < 0;
        m_handle = handle;
        emit updateStatusResult(failed ? StepFailed : StepEnded, StepDownloadAll);
        break;
    case StepVendorPasswords:
        // Reported under the full-download step.
        emit updateStatusResult(StepBegun, StepDownloadAll);
        failed = downloadVendorPasswords(handle) < 0;
        emit updateStatusResult(failed ? StepFailed : StepEnded, StepDownloadAll);
        break;
    default:
        break;
    }

    // Job 13 opens no link and a failed reconnection of job 22 leaves none
    // open: closing nothing is no failure of the run.
    const bool linkWasOpen = m_linkOpen.exchange(false);
    // The disconnect is called even when no link is open, but its result counts only when one was:
    // then a failed disconnect ends the run as a link failure even after a good job.
    r = LinkError::call(m_entries.zqscaleDisConnect, m_handle.load());
    if (r != 0 && linkWasOpen) {
        reportFailure(tr("Data Send Fail"), r);
        emit updateStatusResult(StepFailed, StepLink);
        return;
    }
    if (failed) {
        emit updateStatusResult(StepFailed, StepLink);
    } else {
        emit updateStatus(false, tr("Finish"));
        emit updateStatusResult(StepEnded, StepLink);
    }
    m_finished = true;
    emit updateFinish();
}

QJsonObject ZQCommucationProcess::pluObject(const TPLU &p)
{
    QJsonObject o;
    // Only these seventeen fields go to the scale; HotKey, IsLock, Recomdays, Ice and the extra
    // fields stay local. Byte texts are cut at their first zero.
    o.insert(QStringLiteral("PluName"), pluFieldText(p.PluName, sizeof p.PluName));
    o.insert(QStringLiteral("Code"), pluFieldText(p.Code, sizeof p.Code));
    o.insert(QStringLiteral("Tare"), p.Tare);
    o.insert(QStringLiteral("PackageWeight"), p.PackageWeight);
    o.insert(QStringLiteral("LFCode"), p.LFCode);
    o.insert(QStringLiteral("BarCode"), p.BarCode);
    o.insert(QStringLiteral("UnitPrice"), p.UnitPrice);
    o.insert(QStringLiteral("WeightUnit"), p.WeightUnit);
    o.insert(QStringLiteral("Deptment"), p.Deptment);
    o.insert(QStringLiteral("ShlefTime"), p.ShlefTime);
    o.insert(QStringLiteral("PackageType"), p.PackageType);
    o.insert(QStringLiteral("Tolerance"), p.Tolerance);
    o.insert(QStringLiteral("Message1"), p.Message1);
    o.insert(QStringLiteral("Message2"), int(p.Message2));
    o.insert(QStringLiteral("LabelId"), int(p.LabelId));
    o.insert(QStringLiteral("Rebate"), int(p.Rebate));
    o.insert(QStringLiteral("QtyUnit"), int(p.QtyUnit));
    return o;
}

QByteArray ZQCommucationProcess::jsonText(const QJsonArray &array)
{
    // Qt writes JSON as UTF-8; it is decoded and re-encoded in the local 8-bit encoding, the same
    // one the PLU byte fields are read from.
    return LocalText::toBytes(QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Indented)));
}

// Sends the host's PLU list in batches of PluBatchSize, each with its index from 0. A full batch
// goes out when the loop reaches the first record of the next one, so the last, possibly short
// batch is sent after the loop. With no records nothing is sent and the step still ends.
int ZQCommucationProcess::downloadPluRecords(int handle)
{
    LinkHost *host = LinkHost::instance();
    // Without a host there is nothing to send; the job fails before any change is noted.
    if (!host)
        return -1;
    const QList<TPLU> records = host->pluList();
    const int batches = batchCount(records.size(), PluBatchSize);
    emit updateTotalPackage(batches);
    noteBegin(ScaleChanges::Plus, records.size());

    // The whole text goes to the library, so a batch never needs splitting.
    auto send = [&](const QJsonArray &batch, int index) {
        const QByteArray text = jsonText(batch);
        const int r = LinkError::call(m_entries.zqscaleDownLoadPLU, handle, text.constData(), index);
        return noteCall(r == 0, r, batch.size(), tr("Download Plu Error"));
    };
    QJsonArray batch;
    int index = 0;
    for (int i = 0; i < records.size(); ++i) {
        if (i > 0 && i % PluBatchSize == 0) {
            if (!send(batch, index))
                return -1;
            // A cancel stops only between batches; the batch just sent is already booked as taken.
            if (m_cancelRequested)
                return -1;
            ++index;
            emit updateCurPackage(index);
            batch = QJsonArray();
        }
        batch.append(pluObject(records.at(i)));
    }
    if (!batch.isEmpty()) {
        if (!send(batch, index))
            return -1;
        // The shown count ends on the batch total.
        emit updateCurPackage(batches);
    }
    emit updateStatusResult(StepEnded, StepPluUpdate);
    return 0;
}

// Full PLU download: the table is cleared, then the PLUs are sent, and a failure in either stops
// the job before the rest. Messages, ads and hotkeys follow.
int ZQCommucationProcess::downloadPlu(int handle)
{
    emit updateStatus(false, tr("Update PLU Data"));
    emit updateStatusResult(StepBegun, StepPluUpdate);
    // The clear counts as one item of the PluTable part, so a failed clear is booked the same way
    // as a failed batch.
    noteBegin(ScaleChanges::PluTable, 1);
    const int cleared = LinkError::call(m_entries.zqscaleClearPLUData, handle);
    if (!noteCall(cleared == 0, cleared, 1, tr("Clear PLU data Error"))) {
        emit updateStatusResult(StepFailed, StepPluUpdate);
        return -1;
    }
    // Failed or cancelled PLU batches fail the job; the rest is not sent.
    if (downloadPluRecords(handle) < 0) {
        emit updateStatusResult(StepFailed, StepPluUpdate);
        return -1;
    }
    // Messages, texts and hotkeys do not depend on each other: each is sent,
    // and any that failed fails the job.
    bool failed = false;
    LinkHost *host = LinkHost::instance();
    const QStringList messages = host ? host->messageList() : QStringList();
    if (!messages.isEmpty()) {
        emit updateStatus(false, tr("Update MSG Data"));
        emit updateStatusResult(StepBegun, StepMessages);
        failed |= downloadMessages(handle, messages) < 0;
    }
    const QStringList ads = host ? host->adList() : QStringList();
    if (!ads.isEmpty()) {
        emit updateStatus(false, tr("Update Ad Info Data"));
        emit updateStatusResult(StepBegun, StepAdvertising);
        failed |= downloadAds(handle, ads) < 0;
    }
    emit updateStatusResult(StepBegun, StepHotkeys);
    const bool hotkeysFailed = downloadHotkeys(handle) < 0;
    emit updateStatusResult(hotkeysFailed ? StepFailed : StepEnded, StepHotkeys);
    return failed || hotkeysFailed ? -1 : 0;
}

// Batches like downloadPluRecords but with PriceBatchSize, only LFCode and UnitPrice per record,
// no batch index and no cancel check.
int ZQCommucationProcess::updatePrices(int handle)
{
    LinkHost *host = LinkHost::instance();
    if (!host)
        return -1;
    const QList<TPLU> records = host->pluList();
    const int batches = batchCount(records.size(), PriceBatchSize);
    emit updateTotalPackage(batches);
    noteBegin(ScaleChanges::Prices, records.size());

    auto send = [&](const QJsonArray &batch) {
        const QByteArray text = jsonText(batch);
        const int r = LinkError::call(m_entries.zqscaleUpDatePrice, handle, text.constData());
        return noteCall(r == 0, r, batch.size(), tr("Update Price fail"));
    };
    QJsonArray batch;
    int sent = 0;
    for (int i = 0; i < records.size(); ++i) {
        if (i > 0 && i % PriceBatchSize == 0) {
            if (!send(batch))
                return -1;
            emit updateCurPackage(++sent);
            batch = QJsonArray();
        }
        QJsonObject price;
        price.insert(QStringLiteral("LFCode"), records.at(i).LFCode);
        price.insert(QStringLiteral("UnitPrice"), records.at(i).UnitPrice);
        batch.append(price);
    }
    if (!batch.isEmpty()) {
        if (!send(batch))
            return -1;
        emit updateCurPackage(batches);
    }
    return 0;
}

int ZQCommucationProcess::downloadHotkeys(int handle)
{
    LinkHost *host = LinkHost::instance();
    const QStringList list = host ? host->hotkeyList() : QStringList();
    // Three packets of HotkeyPacketSize keys; the first HotkeyCount strings fill slots in order,
    // and any that is not a positive decimal number leaves its slot 0: "12", "x", "-3" give 12, 0,
    // 0.
    QVector<int> keys(3 * HotkeyPacketSize, 0);
    const int n = qMin(list.size(), HotkeyCount);
    for (int i = 0; i < n; ++i) {
        bool ok = false;
        const int v = list.at(i).toInt(&ok, 10);
        if (ok && v > 0)
            keys[i] = v;
    }
    emit updateTotalPackage(3);
    noteBegin(ScaleChanges::Hotkeys, 3);
    // All three packets are always sent, so slots past the list go to the scale as 0.
    for (int p = 0; p < 3; ++p) {
        const int r = LinkError::call(m_entries.zqscaleDownLoadHotkey, handle, keys.constData() + p * HotkeyPacketSize, p);
        if (!noteCall(r == 0, r, 1, tr("Download Hotkey fail")))
            return -1;
        emit updateCurPackage(p + 1);
    }
    return 0;
}

int ZQCommucationProcess::downloadMessages(int handle, const QStringList &messages)
{
    emit updateTotalPackage(messages.size());
    noteBegin(ScaleChanges::Messages, messages.size());
    for (int i = 0; i < messages.size(); ++i) {
        if (m_cancelRequested)
            return -1;
        const QByteArray text = LocalText::toBytes(messages.at(i));
        int written = 0;
        // Each message is sent under its list index i; written is filled by the call and not read
        // afterwards.
        const int r = LinkError::call(m_entries.zqscaleDownLoadMessage, handle, i, text.constData(), int(text.size()), &written);
        if (!noteCall(r == 0, r, 1, tr("Download Message fail"))) {
            emit updateStatusResult(StepFailed, StepMessages);
            return -1;
        }
        emit updateCurPackage(i + 1);
    }
    emit updateStatusResult(StepEnded, StepMessages);
    return 0;
}

int ZQCommucationProcess::downloadAds(int handle, const QStringList &lines)
{
    // The first line is the ad head; the remaining lines are joined with CRLF into the tail.
    const QByteArray head = LocalText::toBytes(lines.value(0));
    const QByteArray tail = LocalText::toBytes(lines.mid(1).join(QStringLiteral("\r\n")));
    noteBegin(ScaleChanges::Advertising, 2);
    int r = LinkError::call(m_entries.zqscaleDownLoadAdHead, handle, head.constData(), int(head.size()));
    if (!noteCall(r == 0, r, 1, tr("Download Ad Header fail"))) {
        emit updateStatusResult(StepFailed, StepAdvertising);
        return -1;
    }
    r = LinkError::call(m_entries.zqscaleDownLoadAdTail, handle, tail.constData(), int(tail.size()));
    if (!noteCall(r == 0, r, 1, tr("Download Ad Tail fail"))) {
        emit updateStatusResult(StepFailed, StepAdvertising);
        return -1;
    }
    emit updateStatusResult(StepEnded, StepAdvertising);
    return 0;
}

int ZQCommucationProcess::uploadSales(int handle)
{
    // The sink's scope spans only the library call, during which the callback delivers records;
    // without a callback the call is skipped and r stays LinkError::Unbound.
    const ZqSaleRecordCallback callback = theSaleRecordCallback.load();
    int r = LinkError::Unbound;
    {
        const SaleSink::Scope scope(m_saleSink.get());
        if (callback)
            r = LinkError::call(m_entries.zqscaleUploadSaleData, handle, 1, callback);
    }
    // What arrived is committed before the job reports, also when the link
    // broke or the worker is being stopped.
    const bool stored = !m_saleSink || m_saleSink->finish();
    // An oversized record count refuses the upload as a whole: it is reported in two lines and the
    // sink is told why.
    if (r == ZqScaleTooLarge) {
        const QString why = tr("The scale claims more sales records than a scale holds (at most %1); "
                               "none was uploaded")
                                .arg(ZQSCALE_MAX_SALE_RECORDS);
        emit updateStatus(true, tr("Upload Scale Data fail"));
        emit updateStatus(true, why);
        if (m_saleSink)
            m_saleSink->refuse(why);
        return -1;
    }
    if (r < 0)
        reportFailure(tr("Upload Scale Data fail"), r);
    // Records the link brought and the database did not take are said too.
    if (!stored)
        emit updateStatus(true, m_saleSink->failure());
    // A database failure fails the job even when the link gave 0, and a link failure fails it even
    // when every record that arrived was stored.
    return r < 0 || !stored ? -1 : 0;
}

void ZQCommucationProcess::setSaleRecordCallback(ZqSaleRecordCallback callback)
{
    theSaleRecordCallback.store(callback);
}

ZqSaleRecordCallback ZQCommucationProcess::saleRecordCallback()
{
    return theSaleRecordCallback.load();
}

// Static because the library calls it without an object; upgradingWorker names the worker running
// the upgrade, whose change record gets the progress, while the host's package signals get it too.
void ZQCommucationProcess::firmwareProgressCallback(int, int, int current, int total)
{
    if (ZQCommucationProcess *worker = upgradingWorker)
        worker->noteProgress(current, total);
    if (LinkHost *host = LinkHost::instance()) {
        host->emitCurPackage(current);
        host->emitTotalPackage(total);
    }
}

void ZQCommucationProcess::fontLibProgressCallback(const char *fileName, int current, int total)
{
    if (LinkHost *host = LinkHost::instance())
        host->emitCreateFontProcess(fileName ? LocalText::toText(QByteArray(fileName)) : QString(), current, total);
}
