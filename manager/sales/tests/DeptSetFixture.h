#pragma once
#include <QByteArray>
#include <QtEndian>
#include <cstring>

// One 36-byte DeptSet.dat record; the bytes the reader skips are `filler`.
inline QByteArray deptRecord(int deptNo, double cgst, double sgst, char filler = '\0')
{
    QByteArray r(36, filler);
    qToLittleEndian<qint32>(deptNo, r.data() + 2);
    quint64 bits;
    std::memcpy(&bits, &cgst, 8);
    qToLittleEndian<quint64>(bits, r.data() + 20);
    std::memcpy(&bits, &sgst, 8);
    qToLittleEndian<quint64>(bits, r.data() + 28);
    return r;
}
