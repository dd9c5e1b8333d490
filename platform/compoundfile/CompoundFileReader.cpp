/*
 * Reads Compound File Binary containers, either from a size-limited file or from bytes in memory,
 * and hands out their top-level streams by name. parse reads the 512-byte header, gathers the FAT
 * sector numbers from the header and the DIFAT sectors, then loads the FAT, the 128-byte directory
 * entries, the mini FAT and the whole mini stream, which later lookups share. Streams below the
 * header's cutoff are copied out of the held mini stream into a QBuffer; larger ones are read
 * through a CompoundFileStream that keeps the shared source and a list of sector offsets. Each
 * failing step records its text through fail and returns false or null.
 */
#include "CompoundFileReader.h"

#include "CompoundFileStream.h"

#include <QBuffer>
#include <QFile>

#include "BoundedFile.h"
#include <QtEndian>
#include <cstring>

namespace {

// Chain markers: kEnd ends a chain and kFree marks an unused sector or an absent mini FAT;
// kNoStream is the empty directory link. Mini sectors hold 64 bytes each.
const quint32 kEnd = 0xFFFFFFFE;
const quint32 kFree = 0xFFFFFFFF;
const quint32 kNoStream = 0xFFFFFFFF;
const quint32 kMiniSector = 64;

} // namespace

CompoundFileReader::CompoundFileReader() = default;

CompoundFileReader::~CompoundFileReader() = default;

// Stores text as the error for the caller to read and returns false, so failing steps can return
// fail(...) directly.
bool CompoundFileReader::fail(const QString &text)
{
    m_error = text;
    return false;
}

bool CompoundFileReader::openFile(const QString &path)
{
    // The old source is dropped first, so a failed open leaves no earlier file behind.
    m_source.reset();
    auto f = std::make_shared<QFile>();
    QString why;
    // BoundedFile refuses files over MaxFileBytes; only the Read outcome goes on to parsing.
    switch (BoundedFile::open(path, MaxFileBytes, f.get(), &why, nullptr, QIODevice::ReadOnly | QIODevice::Unbuffered)) {
    case BoundedFile::Read:
        break;
    case BoundedFile::TooLarge:
        return fail(tr("The file %1 is too large to open as a workbook (at most %2 bytes).").arg(path).arg(MaxFileBytes));
    default:
        return fail(tr("Cannot open %1: %2").arg(path, why));
    }
    m_path = path;
    m_source = f;
    return parse();
}

// The bytes are wrapped in a buffer and parsed the same way as a file; m_path is cleared so error
// texts name no file.
bool CompoundFileReader::open(const QByteArray &file)
{
    auto buffer = std::make_shared<QBuffer>();
    buffer->setData(file);
    buffer->open(QIODevice::ReadOnly);
    m_source = buffer;
    m_path.clear();
    return parse();
}

// Reads length bytes at offset and fills whatever lies past the end of the source with zeros, so a
// short last sector reads as complete. An offset at or beyond the end reads nothing and yields all
// zeros; only a failed seek or read is an error.
bool CompoundFileReader::readAt(quint64 offset, char *to, qint64 length)
{
    qint64 got = 0;
    if (offset < quint64(m_source->size())) {
        if (!m_source->seek(qint64(offset)) || (got = m_source->read(to, length)) < 0)
            return fail(tr("Cannot read %1: %2").arg(m_path, m_source->errorString()));
    }
    std::memset(to + got, 0, size_t(length - got));
    return true;
}

// Sector s starts one sector after the start of the file, because the header fills the first
// sector: with 512-byte sectors, sector 0 begins at byte 512.
bool CompoundFileReader::sector(quint32 s, QByteArray &out)
{
    out.resize(int(m_sectorSize));
    return readAt(quint64(s + 1) * m_sectorSize, out.data(), m_sectorSize);
}

// Follows a sector chain through table; every link must lie below limit and
// the chain may not be longer than the table, so loops end.
bool CompoundFileReader::chain(quint32 start, const QVector<quint32> &table, quint32 limit,
    QVector<quint32> &out)
{
    out.clear();
    quint32 s = start;
    while (s != kEnd) {
        if (s >= limit || int(s) >= table.size())
            return fail(tr("The compound file has a broken sector chain."));
        // Example: in a 4-entry table where entry 1 points to 2 and entry 2 points back to 1, the
        // chain collects 1, 2, 1, 2 and then fails on the next step.
        if (out.size() >= table.size())
            return fail(tr("The compound file has a looping sector chain."));
        out.append(s);
        s = table[int(s)];
    }
    return true;
}

// Reads a stream of size bytes held in regular sectors. The chain must cover size, and only the
// bytes up to size are copied, so the unused tail of the last sector is dropped.
bool CompoundFileReader::readChain(quint32 start, quint64 size, QByteArray &out)
{
    QVector<quint32> sectors;
    if (!chain(start, m_fat, m_sectorCount, sectors))
        return false;
    if (quint64(sectors.size()) * m_sectorSize < size)
        return fail(tr("A stream of the compound file is shorter than its size."));
    out.clear();
    out.resize(int(size));
    quint64 done = 0;
    for (quint32 s : sectors) {
        if (done >= size)
            break;
        const quint64 take = qMin<quint64>(m_sectorSize, size - done);
        if (!readAt(quint64(s + 1) * m_sectorSize, out.data() + done, qint64(take)))
            return false;
        done += take;
    }
    return true;
}

bool CompoundFileReader::parse()
{
    m_fat.clear();
    m_miniFat.clear();
    m_dir.clear();
    m_miniStream.clear();
    m_error.clear();

    static const char sig[8] = {'\xD0', '\xCF', '\x11', '\xE0', '\xA1', '\xB1', '\x1A', '\xE1'};
    const qint64 fileSize = m_source->size();
    QByteArray header(512, '\0');
    if (fileSize < 512 || !readAt(0, header.data(), 512) || memcmp(header.constData(), sig, 8) != 0)
        return fail(tr("The file is not a compound file."));
    const uchar *h = reinterpret_cast<const uchar *>(header.constData());
    const quint16 major = qFromLittleEndian<quint16>(h + 26);
    const quint16 shift = qFromLittleEndian<quint16>(h + 30);
    // Only two layouts pass: version 3 with 512-byte sectors (shift 9) or version 4 with 4096-byte
    // sectors (shift 12). The header must also have the little-endian byte order mark and a mini
    // sector shift of 6, which means 64 bytes.
    if (qFromLittleEndian<quint16>(h + 28) != 0xFFFE || !((major == 3 && shift == 9) || (major == 4 && shift == 12))
        || qFromLittleEndian<quint16>(h + 32) != 6)
        return fail(tr("The compound file has an unsupported header."));
    m_sectorSize = 1u << shift;
    // Streams smaller than m_cutoff live in the mini stream.
    m_cutoff = qFromLittleEndian<quint32>(h + 56);
    if (fileSize < qint64(m_sectorSize))
        return fail(tr("The compound file is truncated."));
    // A last sector cut short still counts; its missing bytes are zeros.
    m_sectorCount = quint32((quint64(fileSize) - m_sectorSize + m_sectorSize - 1) / m_sectorSize);
    // Example: a 1300-byte file with 512-byte sectors gives (1300 - 512 + 511) / 512 = 2 sectors,
    // and m_fileSize is the padded length 1536 that stream sizes are checked against.
    m_fileSize = quint64(m_sectorCount + 1) * m_sectorSize;

    const quint32 fatCount = qFromLittleEndian<quint32>(h + 44);
    const quint32 dirStart = qFromLittleEndian<quint32>(h + 48);
    const quint32 miniFatStart = qFromLittleEndian<quint32>(h + 60);
    quint32 difatSector = qFromLittleEndian<quint32>(h + 68);
    const quint32 difatCount = qFromLittleEndian<quint32>(h + 72);
    // Counts above the sector count cannot be right, and rejecting them also bounds the loops
    // below.
    if (fatCount == 0 || fatCount > m_sectorCount || difatCount > m_sectorCount)
        return fail(tr("The compound file has a bad sector table."));

    // DIFAT: the FAT sector numbers.
    QVector<quint32> fatSectors;
    // The header holds up to 109 FAT sector numbers, starting at byte 76; any further ones come
    // from DIFAT sectors.
    for (int i = 0; i < 109 && quint32(fatSectors.size()) < fatCount; ++i)
        fatSectors.append(qFromLittleEndian<quint32>(h + 76 + i * 4));
    // Each DIFAT sector holds sector numbers in all but its last four bytes, which link to the
    // next DIFAT sector: 127 entries with 512-byte sectors.
    const quint32 perDifat = m_sectorSize / 4 - 1;
    QByteArray buf;
    for (quint32 d = 0; d < difatCount && quint32(fatSectors.size()) < fatCount; ++d) {
        if (difatSector >= m_sectorCount)
            return fail(tr("The compound file has a bad sector table."));
        if (!sector(difatSector, buf))
            return false;
        const uchar *p = reinterpret_cast<const uchar *>(buf.constData());
        for (quint32 k = 0; k < perDifat && quint32(fatSectors.size()) < fatCount; ++k)
            fatSectors.append(qFromLittleEndian<quint32>(p + k * 4));
        difatSector = qFromLittleEndian<quint32>(p + perDifat * 4);
    }
    // Fewer numbers than fatCount means the DIFAT chain ended early.
    if (quint32(fatSectors.size()) != fatCount)
        return fail(tr("The compound file has a bad sector table."));
    m_fat.reserve(int(fatCount * (m_sectorSize / 4)));
    for (quint32 s : fatSectors) {
        if (s >= m_sectorCount)
            return fail(tr("The compound file has a bad sector table."));
        if (!sector(s, buf))
            return false;
        const uchar *p = reinterpret_cast<const uchar *>(buf.constData());
        for (quint32 k = 0; k < m_sectorSize / 4; ++k)
            m_fat.append(qFromLittleEndian<quint32>(p + k * 4));
    }

    // Directory.
    QByteArray dir;
    QVector<quint32> dirSectors;
    // The directory is read as a chain of whole sectors, so its length is a multiple of the sector
    // size and the 128-byte entries fit exactly.
    if (!chain(dirStart, m_fat, m_sectorCount, dirSectors))
        return false;
    for (quint32 s : dirSectors) {
        if (!sector(s, buf))
            return false;
        dir.append(buf);
    }
    const uchar *d = reinterpret_cast<const uchar *>(dir.constData());
    for (int i = 0; i + 128 <= dir.size(); i += 128) {
        DirEntry e;
        const quint16 nameBytes = qFromLittleEndian<quint16>(d + i + 64);
        // The stored name length is in bytes and includes the terminating character, so 12 bytes
        // give 5 characters; the bound keeps a corrupt length inside the 32-character name field.
        const int chars = qBound(0, int(nameBytes) / 2 - 1, 31);
        for (int c = 0; c < chars; ++c)
            e.name.append(QChar(qFromLittleEndian<quint16>(d + i + c * 2)));
        e.type = d[i + 66];
        e.left = qFromLittleEndian<quint32>(d + i + 68);
        e.right = qFromLittleEndian<quint32>(d + i + 72);
        e.child = qFromLittleEndian<quint32>(d + i + 76);
        e.start = qFromLittleEndian<quint32>(d + i + 116);
        e.size = qFromLittleEndian<quint32>(d + i + 120);
        // Only version 4 takes the high half of the size from bytes 124 to 127.
        if (major == 4)
            e.size |= quint64(qFromLittleEndian<quint32>(d + i + 124)) << 32;
        m_dir.append(e);
    }
    // Entry 0 must be the root storage (type 5), whose start and size locate the mini stream.
    if (m_dir.isEmpty() || m_dir[0].type != 5)
        return fail(tr("The compound file has no root storage."));

    // Mini FAT and mini stream.
    QVector<quint32> miniFatSectors;
    if (miniFatStart != kEnd && miniFatStart != kFree) {
        if (!chain(miniFatStart, m_fat, m_sectorCount, miniFatSectors))
            return false;
        for (quint32 s : miniFatSectors) {
            if (!sector(s, buf))
                return false;
            const uchar *p = reinterpret_cast<const uchar *>(buf.constData());
            for (quint32 k = 0; k < m_sectorSize / 4; ++k)
                m_miniFat.append(qFromLittleEndian<quint32>(p + k * 4));
        }
    }
    const DirEntry &root = m_dir[0];
    // The mini stream is stored in regular sectors, so it is read through the FAT. Its size is
    // checked first so that a bogus size cannot demand a huge buffer.
    if (root.size > 0 && root.start != kEnd) {
        if (root.size > m_fileSize)
            return fail(tr("The compound file's mini stream is larger than the file."));
        if (!readChain(root.start, root.size, m_miniStream))
            return false;
    }
    return true;
}

// Walks the tree of siblings under the root's child through the left and right links with an
// explicit stack, so the indexes come back in stack order, not name order. Children of nested
// storages are not entered. seen stops a link cycle from repeating an entry, and entry 0 and
// out-of-range ids are skipped.
QVector<int> CompoundFileReader::rootChildren() const
{
    QVector<int> out;
    if (m_dir.isEmpty())
        return out;
    QVector<bool> seen(m_dir.size(), false);
    QVector<quint32> todo{m_dir[0].child};
    while (!todo.isEmpty()) {
        const quint32 i = todo.takeLast();
        // Compared unsigned: an id at or past 0x80000000 is no negative index.
        if (i == kNoStream || i == 0 || i >= quint32(m_dir.size()) || seen[int(i)])
            continue;
        seen[int(i)] = true;
        out.append(int(i));
        todo.append(m_dir[int(i)].left);
        todo.append(m_dir[int(i)].right);
    }
    return out;
}

int CompoundFileReader::find(const QString &name) const
{
    // Only streams (type 2) match, and names are compared without regard to case.
    for (int i : rootChildren())
        if (m_dir[i].type == 2 && m_dir[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QStringList CompoundFileReader::streamNames() const
{
    QStringList names;
    for (int i : rootChildren())
        if (m_dir[i].type == 2)
            names.append(m_dir[i].name);
    return names;
}

bool CompoundFileReader::hasStream(const QString &name) const
{
    return find(name) >= 0;
}

bool CompoundFileReader::streamSectors(const DirEntry &e, const QString &name, QVector<quint64> &offsets)
{
    offsets.clear();
    // The size is checked against the padded file length before any chain is followed.
    if (e.size > m_fileSize)
        return fail(tr("The stream \"%1\" is larger than the file.").arg(name));
    if (e.size == 0)
        return true;
    QVector<quint32> sectors;
    // Below the cutoff, offsets index 64-byte mini sectors inside m_miniStream, bounded by how
    // many mini sectors it holds; otherwise they are file offsets of whole sectors.
    if (e.size < m_cutoff) {
        const quint32 miniCount = quint32(m_miniStream.size()) / kMiniSector;
        if (!chain(e.start, m_miniFat, miniCount, sectors))
            return false;
        if (quint64(sectors.size()) * kMiniSector < e.size)
            return fail(tr("The stream \"%1\" is shorter than its size.").arg(name));
        for (quint32 s : sectors)
            offsets.append(quint64(s) * kMiniSector);
    } else {
        if (!chain(e.start, m_fat, m_sectorCount, sectors))
            return false;
        if (quint64(sectors.size()) * m_sectorSize < e.size)
            return fail(tr("A stream of the compound file is shorter than its size."));
        for (quint32 s : sectors)
            offsets.append(quint64(s + 1) * m_sectorSize);
    }
    return true;
}

QByteArray CompoundFileReader::stream(const QString &name, bool *ok)
{
    if (ok)
        *ok = false;
    const std::unique_ptr<QIODevice> device = openStream(name);
    if (!device)
        return QByteArray();
    const QByteArray out = device->readAll();
    // A read shorter than the stream's size is an error, not a partial result.
    if (out.size() != device->size()) {
        fail(tr("Cannot read %1: %2").arg(m_path, device->errorString()));
        return QByteArray();
    }
    if (ok)
        *ok = true;
    return out;
}

std::unique_ptr<QIODevice> CompoundFileReader::openStream(const QString &name)
{
    const int i = find(name);
    if (i < 0) {
        fail(tr("The compound file has no stream \"%1\".").arg(name));
        return nullptr;
    }
    const DirEntry &e = m_dir[i];
    QVector<quint64> offsets;
    if (!streamSectors(e, name, offsets))
        return nullptr;
    // A large stream is read lazily through the shared source, which stays open as long as the
    // returned device lives.
    if (e.size >= m_cutoff)
        return std::make_unique<CompoundFileStream>(m_source, std::move(offsets), m_sectorSize, qint64(e.size));
    // A small stream lives in the mini stream, which is held already.
    QByteArray bytes(int(e.size), '\0');
    quint64 done = 0;
    // chain kept every mini sector below the mini stream's sector count, so each 64-byte copy
    // stays inside m_miniStream; the last copy takes only what remains of e.size.
    for (quint64 at : offsets) {
        if (done >= e.size)
            break;
        const quint64 take = qMin<quint64>(kMiniSector, e.size - done);
        std::memcpy(bytes.data() + done, m_miniStream.constData() + at, size_t(take));
        done += take;
    }
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    return buffer;
}
