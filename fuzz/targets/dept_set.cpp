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

DeptSetRecord recordAt(const QByteArray &bytes, int i)
{
    const auto *p = reinterpret_cast<const uchar *>(bytes.constData()) + i * SalesIntake::DeptRecordSize;
    DeptSetRecord d;
    d.deptNo = qFromLittleEndian<qint32>(p + 2);
    const quint64 cgst = qFromLittleEndian<quint64>(p + 20);
    const quint64 sgst = qFromLittleEndian<quint64>(p + 28);
    std::memcpy(&d.cgstRate, &cgst, 8);
    std::memcpy(&d.sgstRate, &sgst, 8);
    return d;
}

bool sameRate(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}
}

int fuzzOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzz::bytes(data, size);
    const QList<DeptSetRecord> list = SalesIntake::readDeptSet(fuzz::freshFile(bytes, QStringLiteral("DeptSet.dat")));
    if (list.size() != bytes.size() / SalesIntake::DeptRecordSize)
        qFatal("%d records read from %d bytes", list.size(), bytes.size());
    QSqlDatabase db = SalesStore::intake();
    for (int i = 0; i < list.size(); ++i) {
        const DeptSetRecord want = recordAt(bytes, i);
        const DeptSetRecord &got = list.at(i);
        if (got.deptNo != want.deptNo || !sameRate(got.cgstRate, want.cgstRate) || !sameRate(got.sgstRate, want.sgstRate))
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
        QByteArray r(SalesIntake::DeptRecordSize, '\0');
        quint64 c, s;
        std::memcpy(&c, &cgst, 8);
        std::memcpy(&s, &sgst, 8);
        qToLittleEndian(deptNo, r.data() + 2);
        qToLittleEndian(c, r.data() + 20);
        qToLittleEndian(s, r.data() + 28);
        return r;
    };
    return {record(3, 0.09, 0.025) + record(7, 0.06, 0.06) + QByteArray(8, '\1'),
        record(0, 0.0, 0.0) + record(3, 0.14, 0.14) + record(3, 0.5, 0.5)};
}
