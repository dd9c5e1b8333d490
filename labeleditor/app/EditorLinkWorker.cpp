/*
 * Runs one transfer with a scale on its own thread: run opens the link, reads the protocol, then
 * sends a label, sends a custom font or fetches the scale's label according to the mode, and
 * closes the link before returning. Callers set address, mode, label copies and font choice before
 * start; after updateFinish the GUI thread reads or takes over the uploaded block, QR block and
 * image. Progress and failures leave only through signals. What a download has changed sits in
 * m_changes under m_changesMutex, and the static font callbacks find the running worker through
 * theFontWorker.
 */
#include "EditorLinkWorker.h"

#include <QDebug>
#include <QMessageBox>
#include <cstring>

#include "DataFieldLayout.h"
#include "LabelBlockCheck.h"
#include "LabelFrames.h"
#include "LabelRecords.h"
#include "LinkError.h"
#include "LinkRoutines.h"
#include "LocalText.h"
#include "MainWindow.h"
#include "Prompt.h"

namespace editor {

namespace {
// The one worker whose library callbacks report progress.
std::atomic<ZQCommucationProcess *> theFontWorker {nullptr};
}

// When the library fails to load, the prompt is shown and the worker keeps m_libraryLoaded false
// and default entries; the ini file is not read.
ZQCommucationProcess::ZQCommucationProcess(QObject *parent)
    : QThread(parent)
    , m_library(std::make_unique<ScaleLibrary>(ScaleLibrary::EditorEntries))
{
    // Zero-filled area that upload packets are copied into, sized for MaxRows rows of RowBytes.
    m_bitmapArea = QByteArray(LabelFrames::MaxRows * LabelFrames::RowBytes, '\0');
    if (!m_library->load()) {
        qWarning() << m_library->errorString();
        Prompt::critical(nullptr, tr("Error"), tr("DLL File missing"), QMessageBox::Ok);
        return;
    }
    m_entries = m_library->entries();
    m_libraryLoaded = true;
    m_rowBytes = LabelFrames::RowBytes;
    loadIniFile();
}

// Uses the given entry points and makes no library object; the row width keeps the member's
// default.
ZQCommucationProcess::ZQCommucationProcess(const ZqScaleEntries &entries, QObject *parent)
    : QThread(parent)
    , m_entries(entries)
    , m_libraryLoaded(true)
{
    m_bitmapArea = QByteArray(LabelFrames::MaxRows * LabelFrames::RowBytes, '\0');
    loadIniFile();
}

ZQCommucationProcess::~ZQCommucationProcess()
{
    // Clears the shared pointer only while it still names this worker, so a worker registered
    // later keeps its callbacks.
    ZQCommucationProcess *self = this;
    theFontWorker.compare_exchange_strong(self, nullptr);
}

void ZQCommucationProcess::setParam(const QString &address, const QString &portOrBaud, int commType, int mode)
{
    m_address = address;
    m_portOrBaud = portOrBaud;
    m_commType = commType;
    m_mode = mode;
}

void ZQCommucationProcess::setFontInfo(const QString &fontFamily, bool regenerate)
{
    m_fontFamily = fontFamily;
    m_regenerate = regenerate;
}

void ZQCommucationProcess::setLabel(const DownLabelComponent &block, const QRCodeBlock &qrBlock,
                                    const QByteArray &monoBitmap)
{
    m_labelBlock = block;
    m_qrBlock = qrBlock;
    m_monoBitmap = monoBitmap;
}

void ZQCommucationProcess::loadIniFile()
{
    LinkRoutines::loadIniFile(m_entries);
}

int ZQCommucationProcess::readScaleProtocol(int handle)
{
    // The current protocol is passed in and replaced by the result; the return is always 0.
    m_protocol = LinkRoutines::readScaleProtocol(m_entries, handle, m_protocol);
    return 0;
}

void ZQCommucationProcess::repackBitmap(int sourceRowBytes, int rows, int targetRowBytes)
{
    // Without a bitmap the buffer is left as is; downloadLabel clears it first, so its bitmap
    // packets then go out as zeros.
    if (m_monoBitmap.isNull())
        return;
    m_rowBuffer = LabelFrames::repackRows(m_monoBitmap, sourceRowBytes, rows, targetRowBytes);
}

void ZQCommucationProcess::run()
{
    // Started again after finishing, the worker only repeats updateFinish and makes no link.
    if (m_finished) {
        emit updateFinish();
        return;
    }
    // A cancel before connecting ends the run without any signal.
    if (m_cancelRequested)
        return;
    emit updateStatus(false, tr("Connect..."));
    int handle = 0;
    const QByteArray address = LocalText::toBytes(m_address);
    bool ok = false;
    // Text that is not a decimal number becomes baud 0.
    int baud = m_portOrBaud.toInt(&ok, 10);
    if (!ok)
        baud = 0;
    // Without the library nothing may be called: the link cannot open.
    const int connected = LinkError::call(m_entries.zqscaleConnect, address.constData(), baud, &handle);
    if (connected != 0) {
        emit updateStatus(true, LinkError::withReason(tr("Connect Fail"), connected));
        return;
    }
    // A break given before the link was made does not reach it.
    if (m_cancelRequested) {
        if (m_entries.zqscaleDisConnect)
            m_entries.zqscaleDisConnect(handle);
        return;
    }
    readScaleProtocol(handle);

    // Each mode reports its own failure through updateStatus, so after one the run only
    // disconnects and returns, with no further status and no updateFinish.
    bool failed = false;
    switch (m_mode) {
    case DownloadLabel:
        failed = downloadLabel(handle) != 0;
        break;
    case DownloadFont:
        failed = !downloadFont(handle);
        break;
    case UploadLabel:
        failed = uploadLabel(handle) != 0;
        break;
    default:
        break;
    }
    // A failed close is reported only after a transfer that worked.
    const int closed = LinkError::call(m_entries.zqscaleDisConnect, handle);
    if (failed)
        return;
    if (closed != 0) {
        emit updateStatus(true, LinkError::withReason(tr("Data Send Fail"), closed));
        return;
    }
    emit updateStatus(false, tr("Finish"));
    // The image is built before m_finished is set, since takeOverUpload checks m_finished before
    // reading it.
    if (m_mode == UploadLabel)
        prepareUpload();
    m_finished = true;
    emit updateFinish();
}

ScaleChanges ZQCommucationProcess::scaleChanges() const
{
    QMutexLocker lock(&m_changesMutex);
    return m_changes;
}

bool ZQCommucationProcess::sendLabelFrame(int handle, int length)
{
    // The library call runs without the mutex, so scaleChanges from another thread is not held up
    // by a slow frame.
    const int r = m_entries.zqscaleDownLoadData(handle, m_frame, length);
    QMutexLocker lock(&m_changesMutex);
    if (r == 0) {
        m_changes.sent();
        return true;
    }
    m_changes.failed(1, r);
    const QString left = m_changes.sentence();
    // The lock is dropped before the emit, so a directly connected slot calling scaleChanges does
    // not block on it.
    lock.unlock();
    const QString failure = LinkError::withReason(tr("Data Send Fail"), r);
    emit updateStatus(true, left.isEmpty() ? failure : failure + QLatin1Char('\n') + left);
    return false;
}

int ZQCommucationProcess::downloadLabel(int handle)
{
    const int kind = m_labelBlock.kind;
    const int height = m_labelBlock.height;
    // Progress counts the header frame as 1 and packet p as p + 2, out of frameCount(packets).
    const int packets = LabelFrames::bitmapPackets(height);
    emit updateTotalPackage(LabelFrames::frameCount(packets));
    emit updateStatus(false, tr("Send Data..."));
    if (!LabelFrames::isLabelKind(kind) || !m_entries.zqscaleDownLoadData) {
        emit updateStatus(true, tr("Data Send Fail"));
        return -1;
    }
    // Packet numbers past 255 would wrap and overwrite the label's top.
    if (!LabelFrames::heightFits(height)) {
        emit updateStatus(true, tr("The label is too large for the scale"));
        return -1;
    }
    // A record out of its range would reach the scale as something nobody set.
    const LabelBlockCheck::Fault fault = LabelBlockCheck::check(m_labelBlock);
    if (!fault.ok()) {
        emit updateStatus(true, fault.message());
        return -1;
    }

    // Widths of right-aligned fields come from the worker's own copy.
    DataFieldLayout layout(m_labelBlock, m_qrBlock.cellWidth, printWeightUnit);
    uint8_t payload[LabelFrames::PacketSize];
    LabelFrames::headerPayload(m_labelBlock, payload, [&](int n) { return layout.fieldWidthDots(n); });
    int length = LabelFrames::headerFrame(m_frame, kind, payload, m_protocol);
    {
        QMutexLocker lock(&m_changesMutex);
        // The change record starts afresh for each download, before the first frame is counted.
        m_changes = ScaleChanges();
        m_changes.begin(ScaleChanges::Label, LabelFrames::frameCount(packets), LabelFrames::kindName(kind));
    }
    if (!sendLabelFrame(handle, length))
        return -1;
    emit updateCurPackage(1);

    const int width = m_labelBlock.width;
    m_rowBuffer.clear();
    if (height > 0)
        repackBitmap(width > 0 ? width / 8 : 0, height, m_rowBytes);
    const auto *qr = reinterpret_cast<const uint8_t *>(&m_qrBlock);
    // Bitmap packets come first, then QrPackets cut from the QR block's raw bytes; the zeroed
    // payload pads a short last bitmap packet.
    for (int p = 0; p < packets + LabelFrames::QrPackets; ++p) {
        std::memset(payload, 0, sizeof payload);
        if (p < packets) {
            const int from = p * LabelFrames::PacketSize;
            const int take = qBound(0, m_rowBuffer.size() - from, int(LabelFrames::PacketSize));
            if (take > 0)
                std::memcpy(payload, m_rowBuffer.constData() + from, size_t(take));
        } else {
            std::memcpy(payload, qr + (p - packets) * LabelFrames::PacketSize, LabelFrames::PacketSize);
        }
        length = LabelFrames::packetFrame(m_frame, kind, p, payload, m_protocol);
        if (!sendLabelFrame(handle, length))
            return -1;
        emit updateCurPackage(p + 2);
    }
    return 0;
}

int ZQCommucationProcess::uploadLabel(int handle)
{
    // Cleared first so takeOverUpload refuses a run that stops part way.
    m_uploaded = false;
    const int kind = m_labelBlock.kind;
    if (!LabelFrames::isLabelKind(kind) || !m_entries.zqscaleUploadData) {
        emit updateStatus(true, tr("Get Label Data Fail"));
        return -1;
    }
    // The answer fills the block in place; on failure the caller's label
    // is untouched, as it lives apart from this copy.
    std::memset(m_response, 0, sizeof m_response);
    // Packet -1 asks for the header; the loop below asks for packets from 0.
    int length = LabelFrames::uploadRequest(m_frame, kind, -1, m_protocol);
    int r = m_entries.zqscaleUploadData(handle, m_frame, length, m_response);
    if (r != 0) {
        emit updateStatus(true, LinkError::withReason(tr("Get Label Data Fail"), r));
        return -1;
    }
    // Right-aligned fields travel advanced by their width: move them back,
    // measured on a copy so the layout's own updates stay out of the label.
    const QRCodeBlock qrSettings = m_qrBlock;
    LabelFrames::headerToLabelBlock(LabelFrames::answerPayload(m_response, m_protocol), m_labelBlock,
        [&](int n) {
            // Each call measures a fresh copy of the block as decoded so far.
            DownLabelComponent copy = m_labelBlock;
            DataFieldLayout layout(copy, qrSettings.cellWidth, printWeightUnit);
            return layout.fieldWidthDots(n);
        });
    if (m_labelBlock.width < 0 || m_labelBlock.height < 0) {
        emit updateStatus(true, tr("There is no label"));
        return -1;
    }
    // Rows of 448 dots, and no more rows than the one-byte packet number
    // reaches: anything bigger is not a label the frames can carry.
    if (!LabelFrames::heightFits(m_labelBlock.height) || m_labelBlock.width > LabelFrames::RowBytes * 8) {
        emit updateStatus(true, tr("The label on the scale is too large"));
        return -1;
    }
    // The editor's pictures and files hold whole bytes per row.
    m_labelBlock.width = qint16(LabelFrames::paddedWidth(m_labelBlock.width));
    // The scale's label is opened as a file is: its records within their ranges.
    const LabelBlockCheck::Fault fault = LabelBlockCheck::check(m_labelBlock);
    if (!fault.ok()) {
        emit updateStatus(true, tr("The label on the scale cannot be opened: %1").arg(fault.message()));
        return -1;
    }
    const int height = m_labelBlock.height;
    const int packets = LabelFrames::bitmapPackets(height);
    emit updateTotalPackage(packets + 4);
    emit updateCurPackage(1);
    emit updateStatus(false, tr("UploadLabel Data..."));
    auto *qr = reinterpret_cast<uint8_t *>(&m_qrBlock);
    // Each answer goes whole into the area at p * PacketSize or into the QR block's bytes; a
    // failed request ends the upload with m_uploaded false.
    for (int p = 0; p < packets + LabelFrames::QrPackets; ++p) {
        std::memset(m_response, 0, sizeof m_response);
        length = LabelFrames::uploadRequest(m_frame, kind, p, m_protocol);
        r = m_entries.zqscaleUploadData(handle, m_frame, length, m_response);
        if (r != 0) {
            emit updateStatus(true, LinkError::withReason(tr("Get BG Data Fail"), r));
            return -1;
        }
        emit updateCurPackage(p + 2);
        const uint8_t *payload = LabelFrames::answerPayload(m_response, m_protocol);
        if (p < packets)
            std::memcpy(m_bitmapArea.data() + p * LabelFrames::PacketSize, payload, LabelFrames::PacketSize);
        else
            std::memcpy(qr + (p - packets) * LabelFrames::PacketSize, payload, LabelFrames::PacketSize);
    }
    m_uploaded = true;
    return 0;
}

QByteArray ZQCommucationProcess::unpackBitmapRows(int width, int height) const
{
    // Rows are clamped to 0..MaxRows and a negative width gives rows of 0 bytes.
    const int rows = qBound(0, height, int(LabelFrames::MaxRows));
    return LabelFrames::repackRows(m_bitmapArea, LabelFrames::RowBytes, rows, qMax(0, width) / 8);
}

void ZQCommucationProcess::prepareUpload()
{
    // The upload padded the width to whole bytes, so rowBytes * 8 equals it.
    const int width = qMax(0, int(m_labelBlock.width));
    const int height = qBound(0, int(m_labelBlock.height), int(LabelFrames::MaxRows));
    const int rowBytes = width / 8;
    const QByteArray rows = unpackBitmapRows(width, height);
    // One byte per pixel, matching the Alpha8 image the rows are copied into.
    QByteArray pixels(rowBytes * 8 * height, '\0');
    if (!rows.isEmpty())
        unpackMonoBitmap(reinterpret_cast<uint8_t *>(pixels.data()),
                         reinterpret_cast<const uint8_t *>(rows.constData()), rowBytes, height);
    // The image owns its pixels: nothing points into the worker's buffers.
    QImage image(width, height, QImage::Format_Alpha8);
    image.fill(0);
    // Copied row by row, since scanLine rows need not lie y * width bytes apart.
    for (int y = 0; y < height && rowBytes > 0; ++y)
        std::memcpy(image.scanLine(y), pixels.constData() + y * rowBytes * 8, size_t(rowBytes * 8));
    m_image = image;
}

bool ZQCommucationProcess::takeOverUpload() const
{
    // Only a finished upload whose packets all arrived is taken; though const, it writes the three
    // program-wide values.
    if (m_mode != UploadLabel || !m_finished || !m_uploaded)
        return false;
    theLabelBlock = m_labelBlock;
    theQrBlock = m_qrBlock;
    theLabelImage = m_image;
    return true;
}

bool ZQCommucationProcess::downloadFont(int handle)
{
    // Registers this worker for the static callbacks and resets the part counts they fill.
    theFontWorker = this;
    m_fontParts = 0;
    m_fontPartsSent = 0;
    if (m_regenerate) {
        const QByteArray family = LocalText::toBytes(m_fontFamily);
        const int made = LinkError::call(m_entries.zqscaleCreateCustomFont, family.constData(),
                                         &ZQCommucationProcess::createFontProgressCallback);
        // The font file made before is not sent as if it were the new one.
        if (made != 0) {
            emit updateStatus(true, tr("The font file %1 could not be made (%2); it was not sent")
                                        .arg(QStringLiteral("CustomFont.fnt"), LinkError::reason(made)));
            return false;
        }
    }
    // Making the font is no link call: a break while it ran missed it.
    if (m_cancelRequested)
        return false;
    // Here a non-zero return counts as sent, unlike the other entries where 0 means success; a
    // missing entry counts as not sent.
    const bool sent = m_entries.zqscaleDownloadCustomFontFile
        && m_entries.zqscaleDownloadCustomFontFile(handle, downloadFontProgressCallback) != 0;
    // A failed font download is reported, so the dialog does not wait on.
    if (!sent)
        emit updateStatus(true, tr("Download Font Fail"));
    return sent;
}

void ZQCommucationProcess::reportFontProgress(const QString &text, int cur, int total)
{
    // The window's signal reaches the transfer dialog queued; without a
    // window the worker reports the progress itself.
    if (theMainWindow) {
        theMainWindow->emitCreateFontProcess(text, cur, total);
        return;
    }
    // Callbacks carry no worker, so it comes from theFontWorker; with none registered the progress
    // is dropped.
    if (ZQCommucationProcess *w = theFontWorker.load())
        emit w->fontProgress(text, cur, total);
}

void ZQCommucationProcess::createFontProgressCallback(const char *name, int cur, int total)
{
    // A null name is shown as empty.
    reportFontProgress(tr("create font[%1]").arg(QString::fromLatin1(name ? name : "")), cur, total);
}

void ZQCommucationProcess::downloadFontProgressCallback(const char *name, int cur, int total)
{
    if (ZQCommucationProcess *w = theFontWorker.load()) {
        // The counts are set before reporting and are atomic, so fontPartsSent and fontParts can
        // be read from other threads mid-transfer.
        w->m_fontParts = total;
        w->m_fontPartsSent = cur;
    }
    reportFontProgress(tr("download font[%1]").arg(QString::fromLatin1(name ? name : "")), cur, total);
}

}
