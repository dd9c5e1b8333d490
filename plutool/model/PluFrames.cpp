/*
 * Builds the frames the tool sends and reads the ones the scale returns. Outgoing bodies are
 * fixed-width upper-case hex fields and left-padded texts; withCheck appends the CRC of the body,
 * then envelope puts STX before it and CR, ETX after. On receipt bodyOf strips the envelope,
 * replyKind sorts the body by its form, and letterOf names the request last sent.
 */
#include "PluFrames.h"

#include <algorithm>

QByteArray PluFrames::Crc16Hex(const QByteArray &bytes, quint16 count)
{
    const int n = qMin(int(count), bytes.size());
    // Reflected polynomial 0xA001 from a start of 0xFFFF with no final inversion; the standard
    // check string "123456789" gives "4B37".
    quint16 crc = 0xFFFF;
    for (int i = 0; i < n; ++i) {
        crc ^= quint8(bytes.at(i));
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? quint16((crc >> 1) ^ 0xA001) : quint16(crc >> 1);
    }
    return hex(crc, 4);
}

QByteArray PluFrames::ToScaleText(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        const ushort u = ch.unicode();
        // Only a to z are upper-cased; other Latin-1 code units such as 0xE9 pass through as they
        // are, and each half of a surrogate pair becomes its own "?".
        if (u > 0xFF)
            out.append('?');
        else if (u >= 'a' && u <= 'z')
            out.append(char(u - 'a' + 'A'));
        else
            out.append(char(u));
    }
    return out;
}

QByteArray PluFrames::envelope(const QByteArray &body)
{
    QByteArray f;
    f.reserve(body.size() + 3);
    f.append(Stx).append(body).append(Cr).append(Etx);
    return f;
}

QByteArray PluFrames::withCheck(const QByteArray &body)
{
    return envelope(body + Crc16Hex(body, quint16(body.size())));
}

bool PluFrames::bodyOf(const QByteArray &chunk, QByteArray *body)
{
    // "\x02UE\r\x03" yields "UE"; the three-byte "\x02\r\x03" yields an empty body.
    if (chunk.size() < 3 || chunk.at(0) != Stx || !chunk.endsWith(QByteArray("\r\x03")))
        return false;
    *body = chunk.mid(1, chunk.size() - 3);
    return true;
}

PluFrames::ReplyKind PluFrames::replyKind(const QByteArray &body)
{
    const auto checked = [&body](int size) {
        // The check is compared as text against upper-case hex, so a body of the right size with a
        // wrong or lower-case check falls through to Other.
        return body.size() == size && body.right(4) == Crc16Hex(body, quint16(size - 4));
    };
    const auto digits = [](const QByteArray &field) {
        return std::all_of(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    // Order matters: the identification prefix and the short fixed forms are tested first, so a
    // 44- or 128-byte body starting with that prefix is still Identification.
    if (body.startsWith("LLQZ1000"))
        return ReplyKind::Identification;
    if (body == "UE")
        return ReplyKind::UploadEnd;
    if (body.size() == 4 && body.at(0) == 'N' && digits(body.mid(1)))
        return ReplyKind::EmptyRecord;
    if (checked(44))
        return ReplyKind::BusinessName;
    if (checked(128))
        return ReplyKind::UploadRecord;
    return ReplyKind::Other;
}

char PluFrames::letterOf(const QByteArray &frame)
{
    for (const char c : frame) {
        if (quint8(c) > 0x20)
            return c;
    }
    return '\0';
}

QByteArray PluFrames::hex(quint32 value, int width)
{
    // rightJustified does not cut, so a value needing more digits than width keeps them all:
    // hex(0x1000, 3) is "1000".
    return QByteArray::number(value, 16).toUpper().rightJustified(width, '0');
}

QByteArray PluFrames::padLeft(const QByteArray &text, int width)
{
    return text.left(width).rightJustified(width, ' ');
}

QByteArray PluFrames::linkFrame() { return envelope("L"); }
QByteArray PluFrames::uploadStartFrame() { return envelope("BU"); }
QByteArray PluFrames::nextUploadFrame() { return envelope("U"); }
QByteArray PluFrames::repeatUploadFrame() { return envelope("UA"); }
QByteArray PluFrames::endFrame() { return envelope("DE"); }

QByteArray PluFrames::businessNameFrame(const QByteArray &line1, const QByteArray &line2)
{
    return withCheck("BD" + padLeft(line1, NameWidth) + padLeft(line2, NameWidth));
}

QByteArray PluFrames::recordFrame(const Record &r)
{
    // 126 bytes before the check: D, 3 index digits, 20 name, 80 ingredients, 3 life, 1 unit, then
    // 6 each for price, tare and item code; a price of 1250 hundredths goes as "0004E2".
    QByteArray body = "D";
    body += hex(quint32(r.index), 3);
    body += padLeft(r.name, NameWidth);
    body += padLeft(r.ingredients, IngredientsWidth);
    body += hex(r.life, 3);
    body += r.unit;
    body += hex(r.unitPrice, 6);
    body += hex(r.tare, 6);
    body += hex(r.itemCode, 6);
    return withCheck(body);
}

QByteArray PluFrames::emptyRecordFrame(int index)
{
    return withCheck("DN" + hex(quint32(index), 3));
}

QByteArray PluFrames::dateTimeFrame(const QDateTime &when)
{
    const QDate d = when.date();
    const QTime t = when.time();
    QByteArray body = "T";
    // Each field is two hex digits, so hour 23 goes as "17"; only the last two digits of the year
    // are sent.
    body += hex(quint32(d.year() % 100), 2);
    body += hex(quint32(d.month()), 2);
    body += hex(quint32(d.day()), 2);
    body += hex(quint32(t.hour()), 2);
    body += hex(quint32(t.minute()), 2);
    body += hex(quint32(t.second()), 2);
    return withCheck(body);
}
