/*
 * Exercises the sales intake: parsing a scale's JSON sale into a SaleRecord, the tax, padding and
 * ticket-number helpers, reading department tax rates from a binary file, and storing records in
 * the Sales and SalesMaster tables in both the plain and GST layouts. Database tests point
 * ProgramDir at a temporary directory before SalesDatabase::init and reset it at the end, so each
 * test starts from a fresh database. The upload tests feed SalesUploadIntake one record at a time,
 * then check finish, its counters and the rows left behind.
 */
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>
#include <cstring>

#include "ProgramDir.h"
#include "SalesDatabase.h"
#include "SalesIntake.h"
#include "SalesUploadIntake.h"
#include "DeptSetFixture.h"

namespace {
// Returns the columns of the first row that sql yields, or an empty list when the query fails or
// has no rows. It opens db first because the intake closes the connection after storing, so later
// checks would otherwise query a closed database.
QVariantList row(QSqlDatabase &db, const QString &sql)
{
    if (!db.isOpen())
        db.open();
    QSqlQuery q(db);
    QVariantList out;
    if (q.exec(sql) && q.next()) {
        for (int i = 0; i < q.record().count(); ++i)
            out << q.value(i);
    }
    return out;
}
}

class TestSalesIntake : public QObject
{
    Q_OBJECT
private slots:
    // Each row gives the JSON text, the price decimals, and the UnitPrice, Saletime and PluName
    // expected back. UnitPrice is divided by ten to the power of the decimals: 1250 with 2 gives
    // 12.5, and with 0 it stays 1250. A 14-digit SaleTime becomes yyyy-MM-dd hh:mm:ss, while an
    // impossible one such as month 13 gives an empty text.
    void recordFromJson_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("unitPrice");
        QTest::addColumn<QByteArray>("saleTime");
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("two decimals") << QByteArray("{\"UnitPrice\":1250,\"SaleTime\":\"20240305070809\"}") << 2
                                      << 12.5 << QByteArray("2024-03-05 07:08:09") << QByteArray();
        QTest::newRow("no decimals") << QByteArray("{\"UnitPrice\":1250}") << 0 << 1250.0 << QByteArray()
                                     << QByteArray();
        QTest::newRow("month 13") << QByteArray("{\"SaleTime\":\"20241305070809\"}") << 2 << 0.0 << QByteArray()
                                  << QByteArray();
        // PluName is cut to 40 bytes, so 45 letters keep 40.
        QTest::newRow("long name") << "{\"PluName\":\"" + QByteArray(45, 'n') + "\"}" << 2 << 0.0 << QByteArray()
                                   << QByteArray(40, 'n');
        // 39 ASCII bytes then a two-byte letter: cut at byte 40.
        QTest::newRow("cut in a letter") << "{\"PluName\":\"" + QByteArray(39, 'a') + "\xC3\xA4\"}" << 2 << 0.0
                                         << QByteArray() << QByteArray(39, 'a') + "\xC3";
        // Text that is not JSON still yields a record, with every checked field at its default.
        QTest::newRow("not JSON") << QByteArray("garbage") << 2 << 0.0 << QByteArray() << QByteArray();
    }
    void recordFromJson()
    {
        QFETCH(QByteArray, json);
        QFETCH(int, decimals);
        QFETCH(double, unitPrice);
        QFETCH(QByteArray, saleTime);
        QFETCH(QByteArray, name);
        // The scale id passed in is kept whatever the JSON holds, and Lfcode is zero in every row
        // because none sets LFCode.
        const SaleRecord r = SaleRecord::fromJson(json, QStringLiteral("127.0.0.2"), decimals);
        QCOMPARE(r.ScaleId, QByteArray("127.0.0.2"));
        QCOMPARE(r.UnitPrice, unitPrice);
        QCOMPARE(r.Saletime, saleTime);
        QCOMPARE(r.PluName, name);
        QCOMPARE(r.Lfcode, 0);
    }

    void amountsAndTicket()
    {
        // taxAmount rounds rate times amount to cents: 12.34 at 0.09 is 1.1106, giving 1.11; 0.01
        // at 0.5 is 0.005, rounded up to 0.01; a negative amount gives zero.
        QCOMPARE(SalesIntake::taxAmount(0.09, 12.34), 1.11);
        QCOMPARE(SalesIntake::taxAmount(0.5, 0.01), 0.01);
        QCOMPARE(SalesIntake::taxAmount(0.5, -0.01), 0.0);
        // leftPad fills on the left up to the width and never cuts a longer text.
        QCOMPARE(SalesIntake::leftPad("57", '0', 5), QStringLiteral("00057"));
        QCOMPARE(SalesIntake::leftPad("1234567", '0', 5), QStringLiteral("1234567"));
        SaleRecord r;
        r.Saletime = "2024-03-05 07:08:09";
        r.SerialNum = 57;
        // The ticket number is the sale time's digits, 20240305070809, followed by the serial
        // padded to five digits, 00057.
        QCOMPARE(SalesIntake::ticketNumber(r), QStringLiteral("2024030507080900057"));
    }

    void deptSet()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("DeptSet.dat");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Two department records are followed by eight stray bytes, too few for a third record, so
        // the list must hold exactly two.
        f.write(deptRecord(3, 0.09, 0.025, '\x7F') + deptRecord(7, 0.06, 0.06, '\x7F') + QByteArray(8, '\1'));
        f.close();
        const QList<DeptSetRecord> list = SalesIntake::readDeptSet(path);
        QCOMPARE(list.size(), 2);
        QCOMPARE(list.at(0).deptNo, 3);
        QCOMPARE(list.at(0).sgstRate, 0.025);
        QCOMPARE(SalesIntake::deptSetFor(list, 7).cgstRate, 0.06);
        // A department not listed gets zero rates, not another one's.
        QCOMPARE(SalesIntake::deptSetFor(list, 9).cgstRate, 0.0);
        QCOMPARE(SalesIntake::deptSetFor(list, 9).sgstRate, 0.0);
        // A missing file gives an empty list rather than an error.
        QVERIFY(SalesIntake::readDeptSet(dir.filePath("none.dat")).isEmpty());
    }

    void storedRows()
    {
        QTemporaryDir dir;
        ProgramDir::setPath(dir.path());
        QSqlDatabase db;
        QVERIFY(SalesDatabase::init(db));
        const QByteArray json = "{\"UserID\":2,\"LFCode\":1001,\"PluName\":\"Apples\",\"UnitPrice\":1250,"
                                "\"WeightUnit\":4,\"Weight\":1.5,\"TotalPrice\":18.75,\"SaleTime\":\"20240305070809\","
                                "\"OnlineTime\":\"20240306000000\",\"Rebate\":5,\"Quantity\":1,\"Clerk\":3,"
                                "\"SerialNum\":57,\"DeptId\":3,\"GstRounding\":0.02}";
        const SaleRecord r = SaleRecord::fromJson(json, "COM3/9600", 2);
        QVERIFY(SalesIntake::insertSale(db, r));
        QVERIFY(!db.isOpen()); // closed after each record
        // The plain layout stores TickNo as the bare serial and leaves CGST null; UnitPrice 1250
        // with two decimals is stored as 12.5.
        QCOMPARE(row(db, "select ScaleId,User,Lfcode,PluName,UnitPrice,WeightUnit,Weight,TotalPrice,Saletime,"
                         "OnlineTime,rebate,quantity,Clerk,TickNo,CGST from Sales"),
            QVariantList({"COM3/9600", 2, 1001, "Apples", 12.5, 4, 1.5, 18.75, "2024-03-05 07:08:09",
                "2024-03-06 00:00:00", 5, 1, 3, "57", QString()}));

        DeptSetRecord dept;
        dept.deptNo = 3;
        dept.cgstRate = 0.09;
        dept.sgstRate = 0.09;
        // The GST layout leaves OnlineTime null, stores the department's CGST rate and derives
        // each tax from TotalPrice: 18.75 at 0.09 is 1.6875, stored as 1.69. TickNo holds the full
        // ticket number.
        QVERIFY(SalesIntake::insertGstSale(db, r, dept));
        QCOMPARE(row(db, "select OnlineTime is null,SerialNum,DeptId,CGST,CGSTMoney,SGSTMoney,TickNo,GstRounding "
                         "from Sales where ID=2"),
            QVariantList({1, 57, 3, 0.09, 1.69, 1.69, "2024030507080900057", 0.02}));

        SaleRecord total = r;
        total.Lfcode = SalesIntake::TicketTotalLfCode;
        total.CGSTMoney = 1.5;
        // A record whose Lfcode is TicketTotalLfCode is a ticket total: it goes to SalesMaster
        // instead of Sales, so Sales still counts two rows, and it carries its own CGSTMoney and
        // GstRounding.
        QVERIFY(SalesIntake::insertGstSale(db, total, dept));
        QCOMPARE(row(db, "select count(*) from Sales"), QVariantList({2}));
        QCOMPARE(row(db, "select ScaleIp,TickNo,Saletime,TotalMoney,CGSTMoney,RoundingMoney,Weight from SalesMaster"),
            QVariantList({"COM3/9600", "2024030507080900057", "2024-03-05 07:08:09", 18.75, 1.5, 0.02, 1.5}));

        // Texts that could be SQL are stored as they are.
        SaleRecord odd = r;
        odd.PluName = "x'); drop table Sales; --";
        QVERIFY(SalesIntake::insertSale(db, odd));
        QCOMPARE(row(db, "select PluName from Sales where ID=3"), QVariantList({"x'); drop table Sales; --"}));
        // No valid time and no JSON: empty texts, never NULL, in both layouts.
        const SaleRecord bare = SaleRecord::fromJson("not json", "COM3/9600", 2);
        QVERIFY(SalesIntake::insertSale(db, bare));
        QCOMPARE(row(db, "select PluName is null,Saletime is null,OnlineTime is null,PluName,Saletime from Sales "
                         "where ID=4"),
            QVariantList({0, 0, 0, "", ""}));
        QVERIFY(SalesIntake::insertGstSale(db, bare, dept));
        QCOMPARE(row(db, "select PluName is null,Saletime is null from Sales where ID=5"), QVariantList({0, 0}));
        db.close();
        // Clearing the path stops later tests from using this temporary directory after it is
        // removed.
        ProgramDir::setPath(QString());
    }

    // One upload's store: every record in transactions of BatchSize, all
    // committed by finish, the connection gone afterwards.
    void uploadIntake_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<bool>("gst");
        QTest::newRow("none") << 0 << false;
        QTest::newRow("one") << 1 << false;
        // BatchSize + 1 records need a second transaction for the last record, which only finish
        // commits.
        QTest::newRow("one batch and one") << SalesUploadIntake::BatchSize + 1 << false;
        QTest::newRow("GST with ticket totals") << 10 << true;
    }
    void uploadIntake()
    {
        QFETCH(int, records);
        QFETCH(bool, gst);
        QTemporaryDir dir;
        ProgramDir::setPath(dir.path());
        QSqlDatabase db;
        QVERIFY(SalesDatabase::init(db));
        db.close();
        // The connection names are recorded here so the test can show that the intake removes its
        // own connection when done.
        const QStringList connectionsBefore = QSqlDatabase::connectionNames();
        DeptSetRecord dept;
        dept.deptNo = 3;
        dept.cgstRate = 0.09;
        SalesUploadIntake::Setup setup;
        setup.databasePath = SalesDatabase::filePath();
        setup.scaleId = QStringLiteral("127.0.0.9");
        setup.gst = gst;
        setup.depts = {dept};
        SalesUploadIntake intake(setup);
        for (int i = 1; i <= records; ++i) {
            // Every fifth record is a ticket total.
            const int lf = gst && i % 5 == 0 ? SalesIntake::TicketTotalLfCode : i;
            const QByteArray json = "{\"LFCode\":" + QByteArray::number(lf) + ",\"DeptId\":3,\"TotalPrice\":10}";
            intake.take(json.constData());
        }
        QVERIFY(intake.finish());
        QCOMPARE(intake.received(), records);
        QCOMPARE(intake.stored(), records);
        QVERIFY(intake.failure().isEmpty());
        QCOMPARE(QSqlDatabase::connectionNames(), connectionsBefore);
        // With every fifth record a total, 10 GST records give 2 SalesMaster rows and 8 Sales
        // rows.
        const int totals = gst ? records / 5 : 0;
        QCOMPARE(row(db, "select count(*), max(ScaleId) from Sales"),
            QVariantList({records - totals, records - totals ? QVariant("127.0.0.9") : QVariant(QVariant::String)}));
        QCOMPARE(row(db, "select count(*) from SalesMaster"), QVariantList({totals}));
        if (gst)
            QCOMPARE(row(db, "select CGSTMoney from Sales where ID=1"), QVariantList({0.9}));
        db.close();
        ProgramDir::setPath(QString());
    }

    void uploadIntakeWithoutDatabase()
    {
        QTemporaryDir dir;
        SalesUploadIntake::Setup setup;
        // The directory does not exist, so the database cannot be opened; take still counts each
        // record, nothing is stored, and finish reports the failure text.
        setup.databasePath = dir.filePath("no/such/dir/WJB1000.db");
        SalesUploadIntake intake(setup);
        intake.take("{}");
        intake.take("{}");
        QVERIFY(!intake.finish());
        QCOMPARE(intake.received(), 2);
        QCOMPARE(intake.stored(), 0);
        QVERIFY(intake.failure().startsWith("the sales database cannot be opened"));
    }
};

QTEST_GUILESS_MAIN(TestSalesIntake)
#include "tst_salesintake.moc"
