// DeptSet.dat, the department tax rates, read as the manager reads it before
// a sales upload; each department's rates then give the GST values of a
// sales line of that department, which is stored.
#include <QtEndian>
#include <cstring>

#include "FuzzTarget.h"
#include "SaleRecord.h"
#include "SalesIntake.h"
#include "SalesStore.h"

namespace {
// More departments add nothing new to the lookup, only time.
constexpr int StoredDepartments = 8;

SaleRecord saleOf(int deptNo)
{
    SaleRecord r;
    r.ScaleId = "127.0.0.2";
    r.Lfcode = 1001;
    r.PluName = "Apples";
    r.UnitPrice = 12.5;
    r.Weight = 1.5;
    r.TotalPrice = 18.75;
    r.Saletime = "2024-03-05 07:08:09";
    r.SerialNum = 57;
    r.DeptId = deptNo;
    return r;
}

// A record laid out as the manager reads it; the bytes it does not read stay zero.
QByteArray recordBytes(const DeptSetRecord &d)
{
    uchar r[SalesIntake::DeptRecordSize] = {};
    quint64 cgst, sgst;
    std::memcpy(&cgst, &d.cgstRate, 8);
    std::memcpy(&sgst, &d.sgstRate, 8);
    qToLittleEndian(d.deptNo, r + 2);
    qToLittleEndian(cgst, r + 20);
    qToLittleEndian(sgst, r + 28);
    return QByteArray(reinterpret_cast<const char *>(r), sizeof r);
}

bool sameRate(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}
}

int fuzzOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzz::bytes(data, size);
    QString why;
    const QList<DeptSetRecord> list =
        SalesIntake::readDeptSet(fuzz::freshFile(bytes, QStringLiteral("DeptSet.dat")), &why);
    // More departments than a barcode can name: none, and the reason.
    const bool refused = bytes.size() / SalesIntake::DeptRecordSize > SalesIntake::MaxDepts;
    if (list.size() != (refused ? 0 : bytes.size() / SalesIntake::DeptRecordSize) || why.isEmpty() != !refused)
        qFatal("%d records read from %d bytes", list.size(), bytes.size());
    QSqlDatabase db = SalesStore::intake();
    for (int i = 0; i < list.size(); ++i) {
        const DeptSetRecord &got = list.at(i);
        const QByteArray written = recordBytes(got);
        const QByteArray read = bytes.mid(i * SalesIntake::DeptRecordSize, SalesIntake::DeptRecordSize);
        if (written.mid(2, 4) != read.mid(2, 4) || written.mid(20) != read.mid(20))
            qFatal("record %d read wrongly", i);
        // The first record of a number is the one that counts.
        const DeptSetRecord dept = SalesIntake::deptSetFor(list, got.deptNo);
        int first = 0;
        while (list.at(first).deptNo != got.deptNo)
            ++first;
        if (!sameRate(dept.cgstRate, list.at(first).cgstRate) || !sameRate(dept.sgstRate, list.at(first).sgstRate))
            qFatal("department %d takes the rates of another record", got.deptNo);
        if (i >= StoredDepartments)
            continue;
        const SaleRecord sale = saleOf(got.deptNo);
        const qint64 last = SalesStore::lastId(QStringLiteral("Sales"));
        if (!SalesIntake::insertGstSale(db, sale, dept))
            qFatal("a GST sale was refused");
        SalesStore::expectRow(QStringLiteral("Sales"), last, QStringLiteral("DeptId,CGST,CGSTMoney,SGST,SGSTMoney"),
            SalesIntake::gstSaleValues(sale, dept).mid(14, 5));
    }
    return 0;
}

QList<QByteArray> fuzzSeeds()
{
    // The manager writes no DeptSet.dat; these are laid out as it reads them.
    auto record = [](qint32 deptNo, double cgst, double sgst) {
        DeptSetRecord d;
        d.deptNo = deptNo;
        d.cgstRate = cgst;
        d.sgstRate = sgst;
        return recordBytes(d);
    };
    return {record(3, 0.09, 0.025) + record(7, 0.06, 0.06) + QByteArray(8, '\1'),
        record(0, 0.0, 0.0) + record(3, 0.14, 0.14) + record(3, 0.5, 0.5)};
}
