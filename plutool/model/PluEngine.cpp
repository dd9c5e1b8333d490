#include "PluEngine.h"
#include "PluRules.h"

#include <utility>

namespace {
// Titles of the engine's boxes, in the interface's language.
QString tWarning()
{
    return PluEngine::tr("Warning");
}
QString tInformation()
{
    return PluEngine::tr("Information");
}

bool allDigits(const QString &s)
{
    if (s.isEmpty())
        return false;
    for (const QChar c : s) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

quint64 pow10(int n)
{
    quint64 v = 1;
    while (n-- > 0)
        v *= 10;
    return v;
}

bool scaleCharAllowed(quint8 c)
{
    if (c == ' ' || c == '(' || c == ')' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'))
        return true;
    switch (c) {
    case 0xC0: case 0xC2: case 0xC6: case 0xC7: case 0xC8: case 0xC9: case 0xCA:
    case 0xCB: case 0xCE: case 0xCF: case 0xD4: case 0xD9: case 0xDB: case 0xDC:
        return true;
    default:
        return false;
    }
}

char unitCode(const QString &unit)
{
    if (unit == QLatin1String("lb"))
        return '1';
    if (unit == QLatin1String("oz"))
        return '2';
    return '0';
}

// A reply as a message may quote it: printable, and short.
QString quoted(const QByteArray &body)
{
    QString text;
    for (const char c : body.left(20))
        text += (quint8(c) < 0x20 || quint8(c) == 0x7F) ? QChar(QLatin1Char('?')) : QChar(quint8(c));
    return QLatin1Char('"') + text + (body.size() > 20 ? QStringLiteral("...\"") : QStringLiteral("\""));
}

QString wrongAnswer(const QByteArray &body)
{
    return PluEngine::tr("the scale answered %1, which is no answer to the frame sent").arg(quoted(body));
}

// Counts a handler in for as long as it runs.
struct HandlerScope
{
    explicit HandlerScope(int &depth) : m_depth(depth) { ++m_depth; }
    ~HandlerScope() { --m_depth; }
    int &m_depth;
};

QString scaled(quint32 value, int decimals)
{
    if (decimals <= 0)
        return QString::number(value);
    const quint32 div = quint32(pow10(decimals));
    return QString::number(value / div) + QLatin1Char('.')
        + QString::number(value % div).rightJustified(decimals, QLatin1Char('0'));
}
}

PluEngine::PluEngine(PluSheetHost *host, QObject *parent)
    : QObject(parent)
    , m_host(host)
    , m_pendingFrame(PluFrames::linkFrame())
    , m_modelTitle(PluRules::defaultModelTitle())
{
    m_timer.setInterval(TickMs);
    connect(&m_timer, &QTimer::timeout, this, &PluEngine::Timer1Timer);
    connect(&m_comm, &SerialComm::receiveData, this, &PluEngine::Comm1ReceiveData);
}

QString PluEngine::capacity() const
{
    return PluRules::capacityOf(m_modelTitle);
}

void PluEngine::startLinkTimer()
{
    if (m_timer.isActive())
        return;
    m_timer.start();
    resumeCommands();
}

void PluEngine::resumeCommands()
{
    if (m_connected && m_job == NoJob)
        UnlockUi();
}

void PluEngine::stopLinkTimer()
{
    m_timer.stop();
}

void PluEngine::stopLooking()
{
    stopLinkTimer();
    if (!m_connected)
        setStatus(1, tr("Not looking for the scale."));
    // No frame goes out while the link is paused: a job started now would
    // wait unseen, and a port opened under it would lose it.
    if (m_job == NoJob) {
        PluCommandStates c = m_commands;
        c.upload = c.download = c.pair = false;
        setCommands(c);
    }
}

void PluEngine::send(const QByteArray &frame)
{
    // Anything that came in since the last reply was taken answers nothing
    // that is asked now.
    m_comm.discardInput();
    m_comm.write(frame);
}

void PluEngine::report(PluSheetHost::MessageKind kind, const QString &title, const QString &text)
{
    m_messages.append({kind, title, text});
    if (m_handlerDepth == 0) {
        showMessages();
        return;
    }
    // A box opened inside the tick would hold the link timer, which does not
    // fire again until its handler returns.
    if (!m_messagesQueued) {
        m_messagesQueued = true;
        QMetaObject::invokeMethod(this, [this] {
            m_messagesQueued = false;
            showMessages();
        }, Qt::QueuedConnection);
    }
}

void PluEngine::showMessages()
{
    // The box open now shows the rest after it closes.
    if (m_showingMessages)
        return;
    m_showingMessages = true;
    while (!m_messages.isEmpty()) {
        const Message m = m_messages.takeFirst();
        m_host->showMessage(m.kind, m.title, m.text);
    }
    m_showingMessages = false;
}

void PluEngine::clearSheetIncomplete()
{
    m_rowsLost = 0;
    m_knownPlus = 0;
    if (m_incomplete == Incomplete::No)
        return;
    m_incomplete = Incomplete::No;
    m_host->updateCaption();
}

void PluEngine::markWorkbookIncomplete(int rowsLost)
{
    if (rowsLost <= 0)
        return;
    m_incomplete = Incomplete::Workbook;
    m_rowsLost = rowsLost;
    m_knownPlus = 0;
    m_host->updateCaption();
}

int PluEngine::plusAtRisk() const
{
    if (m_incomplete == Incomplete::No)
        return 0;
    int n = 0;
    for (int plu = m_knownPlus + 1; plu <= PluCount; ++plu)
        n += rowIsEmpty(plu + 3);
    return n;
}

bool PluEngine::confirmIncompleteDownload()
{
    const int atRisk = plusAtRisk();
    if (atRisk == 0)
        return true;
    const QString why = m_incomplete == Incomplete::Upload
        ? tr("This sheet holds an upload that stopped after %1 of %2 records.").arg(m_knownPlus).arg(PluCount)
        : tr("The workbook this sheet was opened from had filled rows past the PLU table (%1), which the sheet "
             "dropped.")
              .arg(m_rowsLost);
    const QString text = why + QLatin1Char(' ')
        + tr("A download now sends the PLUs that the sheet has no data for as empty records: the scale would "
             "lose up to %1 of its PLUs.")
              .arg(atRisk)
        + QStringLiteral("\n\n") + tr("Download anyway?");
    // Yes with a link that went while the question was open sends nothing either.
    return m_host->confirm(tWarning(), text) && m_connected;
}

void PluEngine::noteFault(const QString &cause)
{
    m_fault = cause;
}

PluEngine::Job PluEngine::dropJob()
{
    const Job job = m_job;
    m_job = NoJob;
    m_transferring = false;
    m_pendingFrame = PluFrames::linkFrame();
    setStatus(2, QString());
    UnlockUi();
    if (job == UploadJob) {
        m_incomplete = Incomplete::Upload;
        m_knownPlus = m_uploadPosition;
        m_rowsLost = 0;
        m_host->updateCaption();
    }
    return job;
}

QString PluEngine::jobText() const
{
    switch (m_job) {
    case UploadJob:
        return tr("an upload from the scale (%1 of %2 records received)").arg(m_uploadPosition).arg(PluCount);
    case DownloadJob:
        return tr("a download to the scale (%1 of %2 records sent)").arg(m_recordsTaken).arg(PluCount);
    case ClockJob:
        return tr("the sending of the date and time to the scale");
    default:
        return QString();
    }
}

QString PluEngine::closingQuestion() const
{
    switch (m_job) {
    case UploadJob:
        return tr("An upload from the scale is running: %1 of %2 records received. Closing stops it, and the "
                  "sheet holds only those records.\n\nStop the upload and close?")
            .arg(m_uploadPosition)
            .arg(PluCount);
    case DownloadJob:
        return tr("A download to the scale is running: %1 of %2 records sent. Closing stops it here. "
                  "%3\n\nStop the download and close?")
            .arg(m_recordsTaken)
            .arg(PluCount)
            .arg(scaleAfterDownload());
    case ClockJob:
        return tr("The date and time are being sent to the scale. Closing stops it, and the scale may not take "
                  "them.\n\nStop and close?");
    default:
        return QString();
    }
}

void PluEngine::abandonJob()
{
    if (m_job != NoJob)
        dropJob();
}

bool PluEngine::refusedWhileBusy(const QString &what)
{
    if (m_job == NoJob)
        return false;
    report(PluSheetHost::Warning, tWarning(),
        tr("%1: %2 is running. Try again when it has ended.").arg(what, jobText()));
    return true;
}

void PluEngine::endCutShort(const QString &cause)
{
    const Job job = dropJob();
    // The link went quiet, or the scale answered and its answers were of no
    // use: the message tells which.
    if (job == UploadJob) {
        report(PluSheetHost::Warning, tWarning(),
            cause.isEmpty()
                ? tr("Upload stopped: the link was lost after %1 of %2 records. "
                     "The sheet holds only those, so it is not a complete copy of the scale's PLUs.")
                      .arg(m_uploadPosition)
                      .arg(PluCount)
                : tr("Upload stopped after %1 of %2 records: the link was there, but %3. "
                     "The sheet holds only those, so it is not a complete copy of the scale's PLUs.")
                      .arg(m_uploadPosition)
                      .arg(PluCount)
                      .arg(cause));
    } else if (job == DownloadJob) {
        report(PluSheetHost::Warning, tWarning(),
            cause.isEmpty()
                ? tr("Download stopped: the link was lost after %1 of %2 records. %3 "
                     "Download the sheet again when the link is back.")
                      .arg(m_recordsTaken)
                      .arg(PluCount)
                      .arg(scaleAfterDownload())
                : tr("Download stopped after %1 of %2 records: the link was there, but %3. %4")
                      .arg(m_recordsTaken)
                      .arg(PluCount)
                      .arg(cause, scaleAfterDownload()));
    } else if (job == ClockJob) {
        report(PluSheetHost::Warning, tWarning(),
            cause.isEmpty() ? tr("Pair failed: the link was lost before the scale took the date and time.")
                            : tr("Pair failed: the link was there, but %1. The scale did not take the date and "
                                 "time.")
                                  .arg(cause));
    }
}

void PluEngine::setCommands(const PluCommandStates &states)
{
    if (states == m_commands)
        return;
    m_commands = states;
    m_host->setCommandStates(states);
}

void PluEngine::setStatus(int panel, const QString &text)
{
    if (m_status[panel] == text)
        return;
    m_status[panel] = text;
    m_host->setStatusText(panel, text);
}

bool PluEngine::ApplyPortSettingsAndOpen()
{
    // Always tell the host, so the panel shows the attempt even when it repeats.
    m_status[0] = m_portSettings.statusText();
    m_host->setStatusText(0, m_status[0]);
    m_applied[0] = m_portSettings.portText();
    m_applied[1] = m_portSettings.baudText();
    m_applied[2] = m_portSettings.dataText();
    m_comm.setSettings(m_portSettings.commSettings());
    if (!m_comm.start()) {
        m_portSettings.dropFailedTypedPort();
        // No port is open: no scale is linked, and once the timer is
        // stopped nothing looks for one until a port is chosen.
        if (m_connected) {
            m_connected = false;
            UnlockUi();
        }
        if (!m_timer.isActive())
            setStatus(1, tr("Not looking for the scale: the port cannot be opened. Choose one in Serial Set."));
        report(PluSheetHost::Critical, tr("Error"), m_comm.errorString());
        return false;
    }
    m_awaitingReply = true;
    m_connectTicks = 0;
    m_pendingFrame = PluFrames::linkFrame();
    m_lastFrame = m_pendingFrame;
    send(m_lastFrame);
    m_timer.start();
    resumeCommands();
    return true;
}

void PluEngine::closePort()
{
    m_comm.stop();
}

void PluEngine::openAtStart()
{
    m_connected = false;
    m_connectTicks = 0;
    m_portSettings.refreshPorts();
    m_portSettings.portIndex = 0;
    m_portSettings.baudIndex = qMax(0, m_portSettings.bauds.indexOf(QStringLiteral("9600")));
    m_portSettings.dataIndex = qMax(0, m_portSettings.dataFormats.indexOf(QStringLiteral("8N1")));
    ApplyPortSettingsAndOpen();
}

void PluEngine::Timer1Timer()
{
    const HandlerScope scope(m_handlerDepth);
    if (m_connected) {
        // A wrong answer that came at once still leaves the tick without
        // progress.
        if (m_awaitingReply || m_sentAgainUnasked) {
            ++m_replyTicks;
            if (m_replyTicks > TickLimit) {
                m_replyTicks = 0;
                m_connectTicks = 0;
                m_connected = false;
                m_awaitingReply = false;
                m_sentAgainUnasked = false;
                // The job ends here, so its frame does not go out again
                // unasked: the link frame looks for the scale instead.
                if (m_job != NoJob)
                    endCutShort(m_fault);
                m_fault.clear();
            }
        }
        if (!m_awaitingReply) {
            m_awaitingReply = true;
            m_lastFrame = m_pendingFrame;
            send(m_lastFrame);
        }
        return;
    }

    m_replyTicks = 0;
    m_sentAgainUnasked = false;
    if (m_job != NoJob)
        endCutShort();
    setStatus(1, tr("Connecting the scale."));
    UnlockUi();
    ++m_connectTicks;
    if (m_connectTicks > TickLimit) {
        closePort();
        m_timer.stop();
        m_connectTicks = 0;
        m_portSettings.step();
        ApplyPortSettingsAndOpen();
        return;
    }
    m_awaitingReply = true;
    m_transferring = false;
    if (m_connectTicks % 10 == 0) {
        m_pendingFrame = PluFrames::linkFrame();
        m_lastFrame = m_pendingFrame;
        send(m_lastFrame);
    }
}

void PluEngine::progressed()
{
    m_fault.clear();
    m_awaitingReply = false;
    m_sentAgainUnasked = false;
    m_replyTicks = 0;
    m_requestsInRow = 0;
}

void PluEngine::notProgressed()
{
    m_awaitingReply = false;
    m_sentAgainUnasked = true;
}

void PluEngine::askedAgain()
{
    // A scale that asks for the same frame without end gives the link no
    // more time than one that answers wrongly.
    if (++m_requestsInRow > MaxRequestsInRow) {
        noteFault(tr("the scale asked for the same frame again %1 times").arg(m_requestsInRow));
        notProgressed();
        return;
    }
    m_awaitingReply = false;
    m_sentAgainUnasked = false;
    m_replyTicks = 0;
}

bool PluEngine::expectsReply(const QByteArray &body, PluFrames::ReplyKind kind) const
{
    using K = PluFrames::ReplyKind;
    switch (PluFrames::letterOf(m_lastFrame)) {
    case 'L':
        return kind == K::Identification;
    case 'U':
        return kind == K::UploadRecord || kind == K::EmptyRecord || kind == K::UploadEnd;
    case 'B':
        return m_lastFrame == PluFrames::uploadStartFrame() && kind == K::BusinessName;
    case 'D':
        // Every "D" answer counts, whatever else its form would fit.
        return body.startsWith('D');
    default:
        return false;
    }
}

void PluEngine::Comm1ReceiveData(const QByteArray &chunk)
{
    const HandlerScope scope(m_handlerDepth);
    // The frame sent last already has its reply: this one is a repeat.
    if (!m_awaitingReply)
        return;
    // No reply is longer than the receive buffer; a longer chunk is noise.
    QByteArray body;
    if (chunk.size() > ReceiveBufferSize || !PluFrames::bodyOf(chunk, &body)) {
        noteFault(tr("the scale's answers were garbled"));
        return;
    }
    // A reply whose form belongs to another request is late or repeated;
    // taken here it would put the link one reply behind.
    const PluFrames::ReplyKind kind = PluFrames::replyKind(body);
    if (kind != PluFrames::ReplyKind::Other && !expectsReply(body, kind)) {
        noteFault(wrongAnswer(body));
        return;
    }
    // The answer to the last frame of a job stopped since: the link goes on
    // with the link frame, the job does not.
    if (m_job == NoJob && PluFrames::letterOf(m_lastFrame) != 'L') {
        progressed();
        return;
    }
    switch (PluFrames::letterOf(m_lastFrame)) {
    case 'L':
        handleLink(body);
        break;
    case 'T':
        handleClock(body);
        break;
    case 'U':
        handleUpload(body, kind);
        break;
    case 'B':
        handleBusinessName(body);
        break;
    case 'D':
        handleDownload(body);
        break;
    default:
        break;
    }
}

void PluEngine::handleLink(const QByteArray &body)
{
    if (!body.startsWith("LLQZ1000")) {
        noteFault(wrongAnswer(body));
        return;
    }
    QString cap = QString::fromLatin1(body.right(2));
    cap.remove(QLatin1Char(' '));
    const QString title = PluRules::modelTitleFor(cap);
    const bool prs = !body.startsWith("LLQZ1000-25");
    // A scale exchanged for another capacity of the same kind.
    if (title != m_modelTitle) {
        m_modelTitle = title;
        if (prs == m_prsMode && m_connected)
            m_host->updateCaption();
    }
    if (prs != m_prsMode) {
        m_prsMode = prs;
        m_host->updateCaption();
        m_host->applySheetTemplate(true);
    }
    if (!m_connected) {
        m_connected = true;
        PluCommandStates c = m_commands;
        c.upload = c.download = c.pair = true;
        setCommands(c);
        m_host->updateCaption();
        m_host->applySheetTemplate(true);
    }
    progressed();
    setStatus(1, tr("The Scale is connected."));
}

void PluEngine::handleClock(const QByteArray &body)
{
    // Only "T" sets the clock. Any other answer has the frame sent again,
    // and is no progress: a scale that never takes it loses the link.
    if (body != "T") {
        noteFault(tr("the scale answered %1 to the date and time").arg(quoted(body)));
        notProgressed();
        return;
    }
    progressed();
    m_job = NoJob;
    m_pendingFrame = PluFrames::linkFrame();
    UnlockUi();
    const QString note = std::exchange(m_clockNote, QString());
    report(PluSheetHost::Information, tInformation(),
        note.isEmpty() ? tr("Pair successful.") : tr("Pair successful.") + QLatin1Char(' ') + note);
}

void PluEngine::handleUpload(const QByteArray &body, PluFrames::ReplyKind kind)
{
    if (body == "UE") {
        progressed();
        finishUpload();
        return;
    }
    // The scale answers each "U" with the next position; one already
    // answered is a reply sent again unasked.
    const auto answered = [this](const QByteArray &number) {
        bool ok = false;
        const int plu = number.toInt(&ok);
        return ok && plu >= 1 && plu <= m_uploadPosition;
    };
    // The next position is asked for either way; only a reply for a PLU of
    // the sheet is progress, so a scale that sends no such reply loses the link.
    if (body.startsWith('N')) {
        if (kind == PluFrames::ReplyKind::EmptyRecord && answered(body.mid(1)))
            return;
        m_pendingFrame = PluFrames::nextUploadFrame();
        if (storeEmptyRecord(body)) {
            progressed();
        } else {
            noteFault(wrongAnswer(body));
            notProgressed();
        }
        return;
    }
    const bool checkRight = kind == PluFrames::ReplyKind::UploadRecord;
    if (checkRight && answered(body.left(3)))
        return;
    if (!checkRight) {
        m_pendingFrame = PluFrames::repeatUploadFrame();
        noteFault(tr("the record after PLU %1 came with a wrong check word each time").arg(m_uploadPosition));
        notProgressed();
        return;
    }
    m_pendingFrame = PluFrames::nextUploadFrame();
    if (StoreUploadRecord(body)) {
        progressed();
    } else {
        noteFault(wrongAnswer(body));
        notProgressed();
    }
}

void PluEngine::handleBusinessName(const QByteArray &body)
{
    if (m_lastFrame == PluFrames::uploadStartFrame()) {
        if (body.size() != 44 || body.mid(40, 4) != PluFrames::Crc16Hex(body, 40)) {
            noteFault(body.size() == 44 ? tr("the business name came with a wrong check word each time")
                                        : wrongAnswer(body));
            notProgressed();
            return;
        }
        progressed();
        m_transferring = true;
        m_uploadPosition = 0;
        m_host->setCellText(3, 1, QString::fromLatin1(body.left(20)).trimmed());
        m_host->setCellText(3, 2, QString::fromLatin1(body.mid(20, 20)).trimmed());
        setStatus(2, tr("UpLoading Mode"));
        m_pendingFrame = PluFrames::nextUploadFrame();
        return;
    }
    // An answer that is no business-name answer belongs to another frame.
    if (!body.startsWith('B')) {
        noteFault(wrongAnswer(body));
        return;
    }
    if (body == "BA") {
        askedAgain();
    } else if (body == "BD") {
        progressed();
        m_businessNameTaken = true;
        BuildNextDownloadFrame();
    } else {
        noteFault(wrongAnswer(body));
        notProgressed();
    }
}

void PluEngine::handleDownload(const QByteArray &body)
{
    if (!body.startsWith('D')) {
        noteFault(wrongAnswer(body));
        return;
    }
    // Any "D" answer to the end frame ends the download: scales answer it
    // with "D", "DD", "DO" or "DE". A late answer to the last record was
    // dropped when the end frame went out.
    if (m_lastFrame == PluFrames::endFrame()) {
        progressed();
        finishDownload();
        return;
    }
    if (body == "DA") {
        askedAgain();
        return;
    }
    progressed();
    ++m_recordsTaken;
    BuildNextDownloadFrame();
}

void PluEngine::finishDownload()
{
    m_job = NoJob;
    m_transferring = false;
    // The scale holds the whole sheet now: nothing it had is missing from it.
    if (!m_stopRequested || m_recordsTaken >= PluCount)
        clearSheetIncomplete();
    m_pendingFrame = PluFrames::linkFrame();
    setStatus(2, QString());
    UnlockUi();
    // Stopped, the scale holds part of the sheet and part of what it had: said.
    report(PluSheetHost::Information, tInformation(),
        m_stopRequested ? tr("Stop downloading!") + QLatin1Char(' ') + scaleAfterDownload()
                        : tr("Download successful."));
}

QString PluEngine::scaleAfterDownload() const
{
    // The scale takes each record as it comes. The frame sent last, when it
    // has no answer (and is no end frame), may or may not have been taken.
    const bool open = m_lastFrame != PluFrames::endFrame();
    if (!m_businessNameTaken)
        return open ? tr("The scale's PLUs are as they were; the business name may have reached it.")
                    : tr("The scale's PLUs are as they were.");
    const int taken = m_recordsTaken;
    if (taken >= PluCount)
        return tr("The scale holds the business name and all %1 PLUs of the sheet.").arg(PluCount);
    QString text = taken == 0 ? tr("The scale holds the business name of the sheet")
                              : tr("The scale holds the business name and PLUs 1 to %1 of the sheet").arg(taken);
    int kept = taken + 1;
    if (open)
        text += tr("; PLU %1 may have reached it too").arg(kept++);
    if (kept == PluCount)
        text += tr("; its PLU %1 is as it was").arg(kept);
    else if (kept < PluCount)
        text += tr("; its PLUs %1 to %2 are as they were").arg(kept).arg(PluCount);
    return tr("%1.", "the end of a sentence made of parts").arg(text);
}

void PluEngine::finishUpload()
{
    m_job = NoJob;
    m_transferring = false;
    m_pendingFrame = PluFrames::linkFrame();
    setStatus(2, QString());
    UnlockUi();
    report(PluSheetHost::Information, tInformation(), tr("Upload successful."));
}

bool PluEngine::checkTextCell(int col, int row, int width)
{
    const QString text = m_host->shownText(col, row);
    const QByteArray scale = PluFrames::ToScaleText(text.trimmed());
    const QString upper = text.toUpper();
    if (upper != text)
        m_host->setCellText(col, row, upper);
    // A text longer than its field would reach the scale cut short.
    bool ok = scale.size() <= width;
    for (const char c : scale)
        ok = ok && scaleCharAllowed(quint8(c));
    if (!ok) {
        m_dataErrors = true;
        m_host->markRow(row, 6);
    }
    return ok;
}

bool PluEngine::numberCellPasses(int col, int row, int decimals, quint64 *units) const
{
    // The frame takes the number as the cell shows it; a value with more
    // to it than it shows (12.5 under the format "0" shows 13, 1.505 under
    // ".00" shows 1.51) would reach the scale other than it was typed.
    const QString shown = m_host->shownText(col, row).trimmed();
    const QString value = m_host->valueText(col, row).trimmed();
    quint64 shownUnits = 0;
    quint64 valueUnits = 0;
    if (decimals == 0 && (!allDigits(shown) || !allDigits(value)))
        return false;
    if (!PluRules::fieldUnits(shown, decimals, &shownUnits) || !PluRules::fieldUnits(value, decimals, &valueUnits))
        return false;
    *units = shownUnits;
    return shownUnits == valueUnits;
}

bool PluEngine::rowFieldsPass(int row)
{
    const QString life = m_host->shownText(4, row).trimmed();
    const QString unit = m_host->shownText(5, row).trimmed();
    const QString price = m_host->shownText(6, row).trimmed();
    const QString tare = m_host->shownText(7, row).trimmed();
    const QString code = m_host->shownText(8, row).trimmed();
    if ((life + unit + price + tare + code).trimmed().isEmpty()) {
        // A named PLU without its numbers has no record the scale could take.
        return m_host->shownText(2, row).trimmed().isEmpty() && m_host->shownText(3, row).trimmed().isEmpty();
    }
    // Each number as shown and as held, in its field's units; price and
    // tare fields hold six hexadecimal digits.
    quint64 units = 0;
    if (!numberCellPasses(4, row, 0, &units) || units > 999)
        return false;
    if (unit != QLatin1String("kg") && unit != QLatin1String("lb") && unit != QLatin1String("oz"))
        return false;
    if (!numberCellPasses(6, row, PluRules::PriceDecimals, &units)
        || units >= 1000000 * pow10(PluRules::PriceDecimals) || units > 0xFFFFFF)
        return false;
    if (!numberCellPasses(8, row, 0, &units) || units >= 100000)
        return false;
    const int tareDecimals = PluRules::tareDecimals(capacity(), unit);
    if (!numberCellPasses(7, row, tareDecimals, &units)
        || units * 10 > quint64(PluRules::tareLimitTenths(capacity(), unit)) * pow10(tareDecimals))
        return false;
    return units <= 0xFFFFFF;
}

bool PluEngine::ValidateSheet()
{
    m_dataErrors = false;
    checkTextCell(3, 1, PluFrames::NameWidth);
    checkTextCell(3, 2, PluFrames::NameWidth);
    for (int row = FirstPluRow; row <= LastPluRow; ++row) {
        const bool nameOk = checkTextCell(2, row, PluFrames::NameWidth);
        const bool ingredientsOk = checkTextCell(3, row, PluFrames::IngredientsWidth);
        if (!nameOk || !ingredientsOk)
            continue;
        if (!rowFieldsPass(row)) {
            m_dataErrors = true;
            m_host->markRow(row, 8);
        }
    }
    return !m_dataErrors;
}

QByteArray PluEngine::businessNameFrame() const
{
    const QByteArray l1 = PluFrames::ToScaleText(m_host->shownText(3, 1).trimmed().left(20));
    const QByteArray l2 = PluFrames::ToScaleText(m_host->shownText(3, 2).trimmed().left(20));
    return PluFrames::businessNameFrame(l1, l2);
}

bool PluEngine::rowIsEmpty(int row) const
{
    for (int col = 2; col <= 8; ++col) {
        if (!m_host->shownText(col, row).trimmed().isEmpty())
            return false;
    }
    return true;
}

QByteArray PluEngine::recordFrameForRow(int index, int row) const
{
    if (rowIsEmpty(row))
        return PluFrames::emptyRecordFrame(index);
    const QByteArray name = PluFrames::ToScaleText(m_host->shownText(2, row).trimmed().left(20));
    const QByteArray ingredients = PluFrames::ToScaleText(m_host->shownText(3, row).trimmed().left(80));
    PluFrames::Record r;
    r.index = index;
    r.name = name;
    r.ingredients = ingredients;
    r.life = m_host->shownText(4, row).trimmed().toUInt();
    const QString unit = m_host->shownText(5, row).trimmed();
    r.unit = unitCode(unit);
    quint64 units = 0;
    PluRules::fieldUnits(m_host->shownText(6, row), PluRules::PriceDecimals, &units);
    r.unitPrice = quint32(units);
    units = 0;
    PluRules::fieldUnits(m_host->shownText(7, row), PluRules::tareDecimals(capacity(), unit), &units);
    r.tare = quint32(units);
    r.itemCode = m_host->shownText(8, row).trimmed().toUInt();
    return PluFrames::recordFrame(r);
}

void PluEngine::BuildNextDownloadFrame()
{
    const int index = m_recordNo;
    m_recordNo = m_transferring ? quint16(m_recordNo + 1) : 1;
    if (m_recordNo == LastPluRow + 1 - 3) {
        m_pendingFrame = PluFrames::endFrame();
    } else if (m_stopRequested && m_recordNo % 8 == 0) {
        m_pendingFrame = PluFrames::endFrame();
    } else {
        const int row = m_recordNo + 3;
        setStatus(2, tr("Downloading No.") + m_host->shownText(1, row));
        m_pendingFrame = recordFrameForRow(index, row);
    }
}

bool PluEngine::decimalField(const QByteArray &field, int *value)
{
    const QString text = QString::fromLatin1(field);
    const QString t = text.trimmed();
    if (!allDigits(t)) {
        report(PluSheetHost::Critical, tr("Error"),
            tr("'%1' is not a valid integer value").arg(text));
        return false;
    }
    *value = t.toInt();
    return true;
}

bool PluEngine::StoreUploadRecord(const QByteArray &body)
{
    setStatus(2, tr("UpLoading Mode"));
    int plu = 0;
    if (!decimalField(body.left(3), &plu))
        return false;
    if (plu < 1 || plu > PluCount) {
        // Would land on the header rows or outside the table.
        report(PluSheetHost::Critical, tr("Error"),
            tr("The scale sent PLU number %1, outside 1 to %2.").arg(plu).arg(PluCount));
        return false;
    }
    m_uploadPosition = plu;
    m_recordNo = quint16(plu + 3);
    const int row = m_recordNo;
    m_host->setCellText(2, row, QString::fromLatin1(body.mid(3, 20)).trimmed());
    m_host->setCellText(3, row, QString::fromLatin1(body.mid(23, 80)).trimmed());
    m_host->setCellText(4, row, QString::fromLatin1(body.mid(103, 3)));
    int unit = 0;
    if (!decimalField(body.mid(106, 1), &unit))
        return true;
    const QString unitText = unit == 0 ? QStringLiteral("kg") : unit == 1 ? QStringLiteral("lb") : QStringLiteral("oz");
    m_host->setCellText(5, row, unitText);
    int price = 0;
    if (!decimalField(body.mid(107, 6), &price))
        return true;
    m_host->setCellText(6, row, scaled(quint32(price), PluRules::PriceDecimals));
    int tare = 0;
    if (!decimalField(body.mid(113, 6), &tare))
        return true;
    const int decimals = PluRules::tareDecimals(capacity(), unitText);
    m_host->setCellFormat(7, row, PluRules::tareFormat(capacity(), unitText));
    m_host->setCellText(7, row, scaled(quint32(tare), decimals));
    int code = 0;
    if (!decimalField(body.mid(119, 5), &code))
        return true;
    m_host->setCellText(8, row, QString::number(code));
    setStatus(2, tr("Uploading No.") + m_host->shownText(1, row));
    return true;
}

bool PluEngine::storeEmptyRecord(const QByteArray &body)
{
    const QString t = QString::fromLatin1(body.mid(1)).trimmed();
    if (!allDigits(t) || t.size() > 3)
        return false;
    const int plu = t.toInt();
    if (plu < 1 || plu > PluCount)
        return false;
    m_uploadPosition = plu;
    m_recordNo = quint16(plu + 3);
    setStatus(2, tr("Uploading No.") + m_host->shownText(1, m_recordNo));
    return true;
}

void PluEngine::menuStartClick()
{
    if (refusedWhileBusy(tr("The download was not started")))
        return;
    m_host->applySheetTemplate(false);
    if (!ValidateSheet()) {
        report(PluSheetHost::Warning, tWarning(), tr("Data errors."));
        return;
    }
    // "No" sends nothing.
    if (!confirmIncompleteDownload())
        return;
    m_host->applySheetTemplate(false);
    m_transferring = true;
    m_job = DownloadJob;
    m_recordsTaken = 0;
    m_businessNameTaken = false;
    m_recordNo = 0;
    m_pendingFrame = businessNameFrame();
    setStatus(2, tr("Downloading Business Name"));
    LockUi(LockForDownload);
    m_stopRequested = false;
}

void PluEngine::menuStopClick()
{
    m_stopRequested = true;
}

void PluEngine::menuUpLoadClick()
{
    // Asked before the sheet is cleared for it.
    if (refusedWhileBusy(tr("The upload was not started")))
        return;
    // Cancel in the save question, or a save there that failed, stops the
    // upload: nothing is asked of the scale, the sheet is not written over.
    if (!m_host->newSheet())
        return;
    m_job = UploadJob;
    m_uploadPosition = 0;
    clearSheetIncomplete();
    LockUi(LockForUpload);
    m_pendingFrame = PluFrames::uploadStartFrame();
}

bool PluEngine::sendDateTime(const QDateTime &when, const QString &note)
{
    // The date/time dialog can be open while a transfer starts: its closing
    // must not take the link from it.
    if (refusedWhileBusy(tr("The date and time were not sent")))
        return false;
    m_job = ClockJob;
    m_clockNote = note;
    LockUi(LockForUpload);
    m_pendingFrame = PluFrames::dateTimeFrame(when);
    return true;
}

void PluEngine::LockUi(LockKind kind)
{
    PluCommandStates c = m_commands;
    c.fileAndEdit = false;
    if (kind == LockForUpload) {
        c.serialMenu = false;
    } else {
        c.upload = false;
        c.pair = false;
        c.start = false;
        c.stop = true;
        c.serialSet = false;
    }
    setCommands(c);
}

void PluEngine::UnlockUi()
{
    PluCommandStates c;
    c.fileAndEdit = true;
    c.serialMenu = true;
    c.upload = c.pair = c.download = m_connected;
    c.start = true;
    c.stop = false;
    c.serialSet = true;
    setCommands(c);
}
