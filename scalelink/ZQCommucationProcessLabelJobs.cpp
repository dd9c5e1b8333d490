// Labels D0 and D1: one header frame, the bitmap in 256-byte packets, then the
// QR block in four packets.
#include "ZQCommucationProcess.h"

#include <cstring>

#include "ByteFunctions.h"
#include "DataFieldLayout.h"
#include "LabelFrames.h"
#include "LinkHost.h"
#include "ScaleFrameSend.h"
#include "ShortFrame.h"
#include "StepType.h"

namespace {
// Each header and packet payload is 256 bytes, whatever the command.
constexpr int PacketBytes = 256;
// Whole 256-byte packets in the QR block; integer division drops any tail below one packet.
constexpr int QrPackets = int(sizeof(QRCodeBlock)) / PacketBytes;

void put16(uint8_t *p, int v)
{
    // Low byte first: 300 goes out as 0x2C, 0x01.
    p[0] = loByte(uint32_t(v));
    p[1] = hiByte(v);
}

int labelStep(int kind)
{
    // Kind 7 reports as Label-D1; every other kind reports as Label-D0.
    return kind == 7 ? StepLabelD1 : StepLabelD0;
}
}

void ZQCommucationProcess::labelHeaderPayload(DownLabelComponent block, uint8_t *payload, bool weightUnit)
{
    std::memset(payload, 0, PacketBytes);
    // Kinds above 13 are stored less 14 (kind 15 becomes 1); the header command chosen in
    // sendLabel tells the two ranges apart.
    payload[0] = block.kind <= 13 ? block.kind : uint8_t(block.kind - 14);
    put16(payload + 1, block.width);
    put16(payload + 3, block.height);
    payload[5] = block.printDirection;
    // Each part record fills 8 bytes from offset 8 (part 2 starts at 24); bytes 6 and 7 stay zero.
    for (int i = 0; i < kPartRecordCount; ++i) {
        const TPart &r = block.parts[i];
        int code;
        if (i == PartName)
            code = loByte(uint16_t(r.Black_Print));
        else if (i == PartUnitPrice || i == PartPrice)
            code = (loByte(uint16_t(r.chars)) * 16 + loByte(uint16_t(r.Black_Print))) % 256;
        else
            code = loByte(uint16_t(r.rows));
        int x = r.x;
        // Code 2 on the name or a price moves x right by the component's width; the sum wraps at
        // 16 bits.
        if (code == 2 && (i == PartName || i == PartUnitPrice || i == PartPrice))
            x = uint16_t(x + componentWidth(i, block, weightUnit));
        uint8_t *e = payload + 8 + 8 * i;
        e[0] = r.placed ? 1 : 0;
        put16(e + 1, x);
        put16(e + 3, r.y);
        e[5] = loByte(uint16_t(r.font));
        e[6] = loByte(r.flags);
        e[7] = uint8_t(code);
    }
}

void ZQCommucationProcess::repackBitmap(int sourceRowBytes, int rows, int targetRowBytes)
{
    // Without a source bitmap, m_rowBitmap keeps its earlier contents.
    if (m_sourceBitmap.isEmpty())
        return;
    rows = qMax(rows, 0);
    targetRowBytes = qMax(targetRowBytes, 0);
    m_rowBitmap = QByteArray(rows * targetRowBytes, '\0');
    // Wider source rows are cut to the target width; narrower ones are zero-padded (48 source
    // bytes into 56 leaves 8 zeros).
    const int copy = qMin(qMax(sourceRowBytes, 0), targetRowBytes);
    // Rows the source does not really hold stay white.
    for (int row = 0; row < rows && sourceRowBytes > 0; ++row) {
        const qint64 from = qint64(row) * sourceRowBytes;
        // Copying stops at the first row the source does not hold whole.
        if (from + copy > m_sourceBitmap.size())
            break;
        std::memcpy(m_rowBitmap.data() + row * targetRowBytes, m_sourceBitmap.constData() + from, size_t(copy));
    }
}

int ZQCommucationProcess::sendLabel(int handle, int kind)
{
    const int height = qMax(int(m_labelBlock.height), 0);
    const int bitmapPackets = packetCount(height * m_rowBytes, PacketBytes);
    emit updateTotalPackage(LabelFrames::frameCount(bitmapPackets));
    emit updateStatus(false, tr("Send Data..."));
    // Packet numbers past 255 would wrap and overwrite the label's top.
    if (!LabelFrames::heightFits(height)) {
        emit updateStatus(true, tr("The label is too large for the scale"));
        // Under protocol 1 no failed step result is emitted here.
        if (m_protocol != 1)
            emit updateStatusResult(-1, labelStep(kind));
        return -1;
    }

    m_labelBlock.kind = uint8_t(kind);
    noteBegin(ScaleChanges::Label, LabelFrames::frameCount(bitmapPackets), LabelFrames::kindName(kind));
    // Kinds 14 and up use commands 0x55/0x56 and slot kind-14; D0 and D1 use 0x90/0x91 with slots
    // 0 and 1.
    const bool high = kind >= 14;
    const uint8_t headerCommand = high ? 0x55 : 0x90;
    const uint8_t packetCommand = high ? 0x56 : 0x91;
    const int slot = high ? kind - 14 : kind - 6;

    auto sendOne = [&](uint8_t command, int index, const uint8_t *payload) {
        uint8_t frame[ShortFrame::Size];
        ShortFrame::build(frame, command, uint16_t(index), payload, PacketBytes);
        const int r = sendScaleFrame(m_entries, handle, m_protocol, frame);
        // Each frame counts as one item in the changes ledger; a failure is reported with its
        // reason.
        return noteCall(r == 0, r, 1, tr("Data Send Fail"));
    };

    uint8_t payload[PacketBytes];
    LinkHost *host = LinkHost::instance();
    // Without a host the weight unit is taken as shown.
    labelHeaderPayload(m_labelBlock, payload, host ? host->labelWeightUnit() : true);
    if (!sendOne(headerCommand, slot, payload))
        return -1;
    emit updateCurPackage(1);

    // The source row width is the label width in bits divided by 8.
    repackBitmap(m_labelBlock.width / 8, height, m_rowBytes);
    const QByteArray qr(reinterpret_cast<const char *>(&m_qrBlock), int(sizeof m_qrBlock));
    // The QR packets follow the bitmap packets without a break in k.
    for (int k = 0; k < bitmapPackets + QrPackets; ++k) {
        if (m_cancelRequested)
            return -1;
        std::memset(payload, 0, sizeof payload);
        const QByteArray &source = k < bitmapPackets ? m_rowBitmap : qr;
        const int from = (k < bitmapPackets ? k : k - bitmapPackets) * PacketBytes;
        // The last packet is zero-padded; when the source has run out, n is 0 and the packet is
        // all zeros.
        const int n = qBound(0, source.size() - from, PacketBytes);
        if (n > 0)
            std::memcpy(payload, source.constData() + from, size_t(n));
        // The slot goes in the low byte and the packet number in the high byte: slot 1 with k 3
        // gives 769.
        if (!sendOne(packetCommand, slot + 256 * k, payload))
            return -1;
        // Progress counts the header as 1, so packet k is k+2.
        emit updateCurPackage(k + 2);
    }
    return 0;
}

int ZQCommucationProcess::downloadLabelD0(int handle)
{
    return downloadLabel(handle, 6);
}

int ZQCommucationProcess::downloadLabelD1(int handle)
{
    return downloadLabel(handle, 7);
}

int ZQCommucationProcess::downloadLabel(int handle, int kind)
{
    const bool d1 = kind == 7;
    m_sourceBitmap.clear();
    LinkHost *host = LinkHost::instance();
    // Without a host the job succeeds and nothing is sent.
    if (!host)
        return 0;
    m_labelBlock = d1 ? host->labelBlockD1() : host->labelBlockD0();
    m_qrBlock = d1 ? host->qrBlockD1() : host->qrBlockD0();
    m_sourceBitmap = d1 ? host->labelBitmapD1() : host->labelBitmapD0();
    // No label loaded for this scale: nothing to send, nothing to report.
    if (m_sourceBitmap.isEmpty())
        return 0;
    emit updateStatus(false, d1 ? tr("Download Label-D1") : tr("Download Label-D0"));
    // Result 1 marks the step as begun before any frame goes out.
    emit updateStatusResult(1, labelStep(kind));
    // A label cut short by a failed packet or a cancel is not on the scale.
    const int r = sendLabel(handle, kind);
    emit updateStatusResult(r < 0 ? -1 : 0, labelStep(kind));
    return r;
}
