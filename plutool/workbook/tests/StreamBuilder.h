/*
 * Produces raw workbook bytes for tests without the production writer. w16 and w32 encode
 * little-endian integers, rec wraps a body in the 4-byte id-and-length header, and book joins a
 * globals substream with sheet substreams. book works out each sheet's offset before writing the
 * BOUNDSHEET records that point to it.
 */
#pragma once
// Builds workbook streams by hand for reader tests.
#include <QByteArray>
#include <QtEndian>

namespace StreamBuilder {

inline QByteArray w16(quint16 v)
{
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

inline QByteArray w32(quint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

inline QByteArray rec(quint16 id, const QByteArray &body)
{
    return w16(id) + w16(quint16(body.size())) + body;
}

inline QByteArray hexRec(quint16 id, const char *hex) { return rec(id, QByteArray::fromHex(hex)); }

// A 16-byte body: version 0x0600, the type, then 12 zero bytes.
inline QByteArray bof(quint16 type) { return rec(0x0809, w16(0x0600) + w16(type) + QByteArray(12, '\0')); }
inline QByteArray eof() { return rec(0x000A, QByteArray()); }

// FONT "Arial", 200 twips.
inline QByteArray font() { return hexRec(0x0031, "c8000000ff7f90010000000000000500417269616c"); }

inline QByteArray boundSheet(quint32 pos, const QByteArray &name8)
{
    // Stream position, two zero option bytes, a one-byte name length, then a zero option byte
    // marking 8-bit characters, then the name.
    return rec(0x0085, w32(pos) + QByteArray(2, '\0') + QByteArray(1, char(name8.size())) + QByteArray(1, '\0') + name8);
}

// Globals (BOF, FONT, extra records, BOUNDSHEETs for the sheets, EOF) and
// sheets, with BOUNDSHEET positions filled in.
inline QByteArray book(const QByteArray &globalsExtra, const QVector<QByteArray> &sheetBodies)
{
    int boundSize = 0;
    for (int i = 0; i < sheetBodies.size(); ++i)
        boundSize += 4 + 8 + 1;
    QByteArray head = bof(5) + font() + globalsExtra;
    // The first sheet starts after the head, every BOUNDSHEET and the 4-byte globals EOF. With a
    // 100-byte head and two sheets, that is 100 + 26 + 4 = 130.
    quint32 pos = quint32(head.size() + boundSize + 4);
    QByteArray bounds, sheets;
    for (int i = 0; i < sheetBodies.size(); ++i) {
        bounds += boundSheet(pos, QByteArray(1, char('A' + i)));
        const QByteArray s = bof(0x10) + sheetBodies[i] + eof();
        sheets += s;
        pos += quint32(s.size());
    }
    return head + bounds + eof() + sheets;
}

} // namespace StreamBuilder
