/*
 * Validates Intel HEX text one line at a time without keeping its data. Each line must be ':' and
 * hexadecimal pairs whose byte count matches, whose bytes sum to zero modulo 256, and whose type
 * is known, with the fixed data length for address and end records. Reading stops after the first
 * end-of-file record. The file as a whole also needs at least one record, some data bytes and that
 * end record. The QByteArray overload wraps the bytes in a read-only QBuffer and calls the device
 * overload.
 */
#include "IntelHexFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QIODevice>
#include <algorithm>

namespace {
bool isHexDigit(char c)
{
    // Setting bit 5 folds 'A'..'F' into 'a'..'f'.
    const char lower = char(c | 0x20);
    return (c >= '0' && c <= '9') || (lower >= 'a' && lower <= 'f');
}

// The bytes of ":" + hex pairs; empty when the line is no such text.
QByteArray recordBytes(const QByteArray &line)
{
    // Eleven characters is the shortest record: ':' and five bytes, which are count, two address
    // bytes, type and check sum.
    if (line.size() < 11 || line.at(0) != ':' || (line.size() - 1) % 2 != 0)
        return QByteArray();
    const QByteArray digits = line.mid(1);
    if (!std::all_of(digits.cbegin(), digits.cend(), isHexDigit))
        return QByteArray();
    return QByteArray::fromHex(digits);
}

// The data length an address or end record must have; -1 for other types.
int fixedLength(int type)
{
    switch (type) {
    case 1:
        return 0;
    case 2:
    case 4:
        return 2;
    case 3:
    case 5:
        return 4;
    default:
        return -1;
    }
}
}

bool IntelHexFile::check(const QByteArray &bytes, QString *why)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return check(&buffer, why);
}

bool IntelHexFile::check(QIODevice *device, QString *why)
{
    QString reason;
    qint64 dataBytes = 0;
    int records = 0;
    bool ended = false;
    for (int number = 1; !ended && !device->atEnd(); ++number) {
        // One more than a record, its line break and a CR, to see one that is too long.
        QByteArray line = device->readLine(MaxRecordChars + 3);
        // A line longer than the limit comes back without its '\n' while bytes remain, so it is
        // not whole and is refused below.
        const bool whole = line.endsWith('\n') || device->atEnd();
        if (line.endsWith('\n'))
            line.chop(1);
        if (line.endsWith('\r'))
            line.chop(1);
        // Blank lines, including ones holding only a CR, are skipped but still counted in the line
        // number.
        if (whole && line.isEmpty())
            continue;
        const QByteArray record = whole ? recordBytes(line) : QByteArray();
        if (record.isEmpty()) {
            reason = tr("line %1 is not an Intel HEX record").arg(number);
            break;
        }
        const auto *b = reinterpret_cast<const uint8_t *>(record.constData());
        const int count = b[0];
        const int type = b[3];
        if (record.size() != count + 5) {
            reason = tr("the byte count of line %1 does not match its record").arg(number);
            break;
        }
        // Every byte, check sum included, is summed modulo 256: ":00000001FF" gives 0x01 + 0xFF =
        // 0x100, which is 0.
        uint8_t sum = 0;
        for (int i = 0; i < record.size(); ++i)
            sum = uint8_t(sum + b[i]);
        if (sum != 0) {
            reason = tr("the check sum of line %1 is wrong").arg(number);
            break;
        }
        // Data records (type 0) may carry any length; types 1..5 have fixed lengths.
        if (type != 0 && fixedLength(type) < 0) {
            reason = tr("line %1 has the unknown record type %2").arg(number).arg(type);
            break;
        }
        if (type != 0 && count != fixedLength(type)) {
            reason = tr("line %1 is a record of type %2 with %3 data bytes").arg(number).arg(type).arg(count);
            break;
        }
        ++records;
        dataBytes += type == 0 ? count : 0;
        ended = type == 1;
    }
    // When several final faults apply, only the first is reported: no records, then no data, then
    // no end record.
    if (reason.isEmpty() && records == 0)
        reason = tr("it holds no Intel HEX records");
    else if (reason.isEmpty() && dataBytes == 0)
        reason = tr("it holds no data");
    else if (reason.isEmpty() && !ended)
        reason = tr("it ends without an end-of-file record");
    // why may be null when only the verdict is wanted.
    if (why)
        *why = reason;
    return reason.isEmpty();
}
