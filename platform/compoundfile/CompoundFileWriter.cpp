/*
 * Lays out a version 3 compound file in memory from the streams added so far, and writes it out in
 * one piece. build() sorts the streams, counts the sectors each region needs, and repeats the FAT
 * and DIFAT sizing until both cover every sector, their own included. Sectors are handed out in a
 * fixed order: FAT, DIFAT, directory, mini FAT, mini stream, then each large stream, each region
 * as one contiguous run. The header, the tables, the stream bytes and a directory whose sibling
 * links form a balanced tree over the sorted names are then written into a zero-filled buffer.
 */
#include "CompoundFileWriter.h"

#include <QIODevice>
#include <QtEndian>
#include <algorithm>

namespace {

// Every sector offset below depends on this being 512: sectorAt() puts sector s at byte 512 + s *
// 512, and each FAT sector holds 128 entries.
const quint32 kSector = 512;
const quint32 kMiniSector = 64;
// Streams of 1 to 4095 bytes go into the mini stream. A stream of exactly 4096 bytes, or more,
// gets its own regular sectors.
const quint32 kCutoff = 4096;
const quint32 kFree = 0xFFFFFFFF;
const quint32 kEnd = 0xFFFFFFFE;
const quint32 kFatSect = 0xFFFFFFFD;
const quint32 kDifSect = 0xFFFFFFFC;
const quint32 kNoStream = 0xFFFFFFFF;

// Rounds up, so 0 bytes take no sectors. For example, 65 bytes at 64 per unit take 2 sectors.
quint32 sectorsFor(quint64 bytes, quint32 unit) { return quint32((bytes + unit - 1) / unit); }

void put16(QByteArray &b, int at, quint16 v) { qToLittleEndian(v, b.data() + at); }
void put32(QByteArray &b, int at, quint32 v) { qToLittleEndian(v, b.data() + at); }

// Directory order: shorter names first, then by upper-case code units.
bool nameLess(const QString &a, const QString &b)
{
    // Shorter names always sort first, whatever their letters, so "Tiny" (4) comes before
    // "Workbook" (8) and "Small" before "Workbook". Names of equal length are compared by their
    // upper-cased UTF-16 units.
    if (a.size() != b.size())
        return a.size() < b.size();
    return a.toUpper() < b.toUpper();
}

// Sibling links of one directory entry, as indexes into the sorted stream list. kNoStream means
// there is no sibling.
struct Node
{
    quint32 left = kNoStream, right = kNoStream;
};

// Balanced binary tree over the sorted indexes [lo, hi); returns the root.
quint32 buildTree(QVector<Node> &nodes, int lo, int hi)
{
    if (lo >= hi)
        return kNoStream;
    // Picking the middle keeps the tree balanced. For [0, 3), mid is 1, with 0 on its left and 2
    // on its right. An empty range returns kNoStream.
    const int mid = (lo + hi) / 2;
    nodes[mid].left = buildTree(nodes, lo, mid);
    nodes[mid].right = buildTree(nodes, mid + 1, hi);
    return quint32(mid);
}

} // namespace

void CompoundFileWriter::addStream(const QString &name, const QByteArray &data)
{
    // Cutting the name at 31 characters keeps it, with its terminator, within the 64-byte name
    // field: (31 + 1) * 2 = 64.
    m_streams.append({name.left(31), data});
}

QByteArray CompoundFileWriter::build() const
{
    // The work is done on a sorted copy, so build() stays const and m_streams keeps the order the
    // streams were added in.
    QVector<Entry> streams = m_streams;
    std::sort(streams.begin(), streams.end(),
        [](const Entry &a, const Entry &b) { return nameLess(a.name, b.name); });

    // Mini stream layout.
    QVector<quint32> miniStart(streams.size(), kEnd);
    quint32 miniSectors = 0;
    for (int i = 0; i < streams.size(); ++i) {
        const quint64 size = quint64(streams[i].data.size());
        // Empty streams take no mini sectors and keep kEnd as their start. Streams of 4096 bytes
        // or more are left to the big sectors.
        if (size > 0 && size < kCutoff) {
            miniStart[i] = miniSectors;
            miniSectors += sectorsFor(size, kMiniSector);
        }
    }
    const quint32 miniStreamBytes = miniSectors * kMiniSector;
    // One 128-byte entry per stream plus the root entry. With one stream that is 256 bytes, so 1
    // sector.
    const quint32 dirSectors = sectorsFor(quint64(streams.size() + 1) * 128, kSector);
    // Each mini sector needs a 4-byte mini FAT entry. Two mini sectors need 8 bytes, which is
    // still 1 sector.
    const quint32 miniFatSectors = sectorsFor(quint64(miniSectors) * 4, kSector);
    const quint32 miniStreamSectors = sectorsFor(miniStreamBytes, kSector);
    quint32 bigSectors = 0;
    for (const Entry &e : streams)
        if (quint64(e.data.size()) >= kCutoff)
            bigSectors += sectorsFor(quint64(e.data.size()), kSector);
    const quint32 dataSectors = dirSectors + miniFatSectors + miniStreamSectors + bigSectors;

    // FAT and DIFAT sectors must also be covered by the FAT itself.
    quint32 fatSectors = 1, difatSectors = 0;
    // Each round adds the FAT and DIFAT sectors found so far to the total, since they must be
    // covered too. A single stream of 8 MiB + 3 bytes takes 16,385 data sectors plus 1 directory
    // sector. Round one asks for 129 FAT sectors and 1 DIFAT sector, round two for 130 and 1, and
    // round three finds those enough.
    for (;;) {
        const quint32 total = dataSectors + fatSectors + difatSectors;
        const quint32 needFat = sectorsFor(quint64(total) * 4, kSector);
        // The header lists 109 FAT sectors. Each DIFAT sector lists 127 more, plus a 4-byte link,
        // so the unit here is 508 bytes.
        const quint32 needDifat = needFat > 109 ? sectorsFor(quint64(needFat - 109) * 4, kSector - 4) : 0;
        if (needFat <= fatSectors && needDifat <= difatSectors)
            break;
        fatSectors = std::max(fatSectors, needFat);
        difatSectors = std::max(difatSectors, needDifat);
    }
    const quint32 totalSectors = fatSectors + difatSectors + dataSectors;

    QVector<quint32> fat(int(fatSectors * (kSector / 4)), kFree);
    quint32 next = 0;
    // Takes count consecutive sectors starting at next and links each one to the next; the last
    // gets kEnd. A count of 0 takes nothing and returns kEnd.
    auto allocChain = [&](quint32 count) -> quint32 {
        if (count == 0)
            return kEnd;
        const quint32 first = next;
        for (quint32 i = 0; i < count; ++i)
            fat[int(next + i)] = (i + 1 < count) ? next + i + 1 : kEnd;
        next += count;
        return first;
    };
    // FAT sectors are allocated first and contiguously, starting at sector 0. The FAT is later
    // written as one run from sectorAt(fatFirst), and this relies on that.
    const quint32 fatFirst = next;
    for (quint32 i = 0; i < fatSectors; ++i)
        fat[int(next++)] = kFatSect;
    const quint32 difatFirst = next;
    for (quint32 i = 0; i < difatSectors; ++i)
        fat[int(next++)] = kDifSect;
    const quint32 dirStart = allocChain(dirSectors);
    const quint32 miniFatStart = allocChain(miniFatSectors);
    const quint32 miniStreamStart = allocChain(miniStreamSectors);
    QVector<quint32> bigStart(streams.size(), kEnd);
    for (int i = 0; i < streams.size(); ++i)
        if (quint64(streams[i].data.size()) >= kCutoff)
            bigStart[i] = allocChain(sectorsFor(quint64(streams[i].data.size()), kSector));
    // The allocations must use up exactly the sectors counted above, or the buffer size and the
    // FAT would not agree.
    Q_ASSERT(next == totalSectors);

    QByteArray out(int(kSector + quint64(totalSectors) * kSector), '\0');
    // The header fills the first 512 bytes, so sector s starts one sector further on.
    auto sectorAt = [&](quint32 s) { return int(kSector + quint64(s) * kSector); };

    // Header.
    static const unsigned char sig[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    memcpy(out.data(), sig, 8);
    put16(out, 24, 0x003E);
    put16(out, 26, 0x0003);
    put16(out, 28, 0xFFFE);
    // A sector shift of 9 gives 2^9 = 512 bytes, matching kSector. The mini shift of 6 gives 64,
    // matching kMiniSector.
    put16(out, 30, 9);
    put16(out, 32, 6);
    put32(out, 44, fatSectors);
    put32(out, 48, dirStart);
    put32(out, 56, kCutoff);
    put32(out, 60, miniFatSectors ? miniFatStart : kEnd);
    put32(out, 64, miniFatSectors);
    put32(out, 68, difatSectors ? difatFirst : kEnd);
    put32(out, 72, difatSectors);
    // The header's 109 slots list the first FAT sectors. Unused slots hold kFree.
    for (quint32 i = 0; i < 109; ++i)
        put32(out, int(76 + i * 4), i < fatSectors ? fatFirst + i : kFree);

    // DIFAT sectors: 127 FAT sector numbers and the next DIFAT sector.
    for (quint32 d = 0; d < difatSectors; ++d) {
        const int base = sectorAt(difatFirst + d);
        for (quint32 k = 0; k < 127; ++k) {
            // This is the index of the FAT sector across all DIFAT sectors, continuing after the
            // header's 109. The last DIFAT sector links to kEnd.
            const quint32 f = 109 + d * 127 + k;
            put32(out, int(base + k * 4), f < fatSectors ? fatFirst + f : kFree);
        }
        put32(out, base + 508, d + 1 < difatSectors ? difatFirst + d + 1 : kEnd);
    }

    // FAT.
    for (int i = 0; i < fat.size(); ++i)
        put32(out, sectorAt(fatFirst) + i * 4, fat[i]);

    // Mini FAT and mini stream.
    if (miniFatSectors) {
        QVector<quint32> miniFat(int(miniFatSectors * (kSector / 4)), kFree);
        for (int i = 0; i < streams.size(); ++i) {
            if (miniStart[i] == kEnd)
                continue;
            // Mini FAT chains are numbered in 64-byte mini sectors within the mini stream. The
            // data is copied to the same offset, and the tail of its last mini sector keeps the
            // buffer's zeros.
            const quint32 n = sectorsFor(quint64(streams[i].data.size()), kMiniSector);
            for (quint32 k = 0; k < n; ++k)
                miniFat[int(miniStart[i] + k)] = k + 1 < n ? miniStart[i] + k + 1 : kEnd;
            memcpy(out.data() + sectorAt(miniStreamStart) + miniStart[i] * kMiniSector,
                streams[i].data.constData(), size_t(streams[i].data.size()));
        }
        for (int i = 0; i < miniFat.size(); ++i)
            put32(out, sectorAt(miniFatStart) + i * 4, miniFat[i]);
    }
    for (int i = 0; i < streams.size(); ++i)
        if (bigStart[i] != kEnd)
            memcpy(out.data() + sectorAt(bigStart[i]), streams[i].data.constData(),
                size_t(streams[i].data.size()));

    // Directory: root, then the streams in sorted order as a balanced tree.
    QVector<Node> nodes(streams.size());
    const quint32 top = buildTree(nodes, 0, streams.size());
    auto writeEntry = [&](int index, const QString &name, quint8 type, quint32 left, quint32 right,
                          quint32 child, quint32 start, quint32 size) {
        const int base = sectorAt(dirStart) + index * 128;
        for (int c = 0; c < name.size(); ++c)
            put16(out, base + c * 2, name.at(c).unicode());
        // The length counts bytes including a 2-byte terminator, so "Workbook" gives (8 + 1) * 2 =
        // 18. The terminator itself is already zero in the buffer.
        put16(out, base + 64, quint16((name.size() + 1) * 2));
        out[base + 66] = char(type);
        out[base + 67] = 1; // black
        put32(out, base + 68, left);
        put32(out, base + 72, right);
        put32(out, base + 76, child);
        put32(out, base + 116, start);
        put32(out, base + 120, size);
    };
    // Unused directory slots must say "no siblings, no child".
    const int dirSlots = int(dirSectors * (kSector / 128));
    // Every slot, the ones about to be written included, first gets no-sibling/no-child links.
    // Entries written later overwrite them.
    for (int i = 0; i < dirSlots; ++i) {
        const int base = sectorAt(dirStart) + i * 128;
        put32(out, base + 68, kNoStream);
        put32(out, base + 72, kNoStream);
        put32(out, base + 76, kNoStream);
    }
    // Tree indexes count the sorted streams from 0, but stream i sits in directory slot i + 1
    // because the root takes slot 0.
    auto shift = [](quint32 v) { return v == kNoStream ? kNoStream : v + 1; };
    writeEntry(0, QStringLiteral("Root Entry"), 5, kNoStream, kNoStream, shift(top),
        miniSectors ? miniStreamStart : kEnd, miniStreamBytes);
    for (int i = 0; i < streams.size(); ++i) {
        const quint32 size = quint32(streams[i].data.size());
        const quint32 start = size == 0 ? kEnd : (size < kCutoff ? miniStart[i] : bigStart[i]);
        writeEntry(i + 1, streams[i].name, 2, shift(nodes[i].left), shift(nodes[i].right), kNoStream,
            start, size);
    }
    return out;
}

bool CompoundFileWriter::write(QIODevice *device) const
{
    const QByteArray bytes = build();
    // This succeeds only if a single write() call takes the whole file; a short write returns
    // false.
    return device->write(bytes) == bytes.size();
}
