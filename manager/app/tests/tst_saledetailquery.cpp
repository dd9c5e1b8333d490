#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include "ProgramDir.h"
#include "Prompt.h"
#include "SalesDatabase.h"
#include "SaleDetailQueryDialog.h"
#include "ZQConfig.h"

namespace {

const QString kToday = QDate::currentDate().toString("yyyy-MM-dd");
const QString kYesterday = QDate::currentDate().addDays(-1).toString("yyyy-MM-dd");
const QStringList kListedHeaders = {"S/N", "Scale IP", "LF Code", "PLU name", "Unit price", "Unit", "Weight",
    "Total price", "Sale time", "Daily settlement", "Rebate(%)", "Quantity", "Clerk"};

struct Sale
{
    QString scale;
    int lfcode;
    QString name;
    QVariant unitPrice;
    int unit;
    QVariant total;
    QString saleTime;
    QVariant onlineTime;
    QString tickNo;
};

} // namespace

class TestSaleDetailQuery : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_dir.reset(new QTemporaryDir);
        QVERIFY(m_dir->isValid());
        writeConfig("");
        ProgramDir::setPath(m_dir->path());
        QSqlDatabase db;
        QVERIFY(SalesDatabase::init(db));
        QSqlQuery q(db);

        const QList<Sale> sales = {
            {"127.0.0.2", 100, "Apple", 2.5, 4, 12.5, kToday + " 00:00:00", kToday + " 00:00:00", "T1"},
            {"127.0.0.3", 200, "O'Brien's ham", 3, 1, 3, kToday + " 23:59:59", kToday + " 23:59:59", "T2"},
            {"127.0.0.2", 300, "Pear_1", 1.25, 99, 1.25, kToday + " 12:00:00", QVariant(), "T3"},
            {"127.0.0.2", 150, "Apple", 1, 4, 100, kYesterday + " 23:59:59", kYesterday + " 23:59:59", "T4"},
            {"127.0.0.2", 160, "Apple", 1, 4, 200, "", "", "T5"},
            {"COM3/9600", 400, "100%juice", 0.5, 6, 0.75, kToday + " 10:00:00", kToday + " 10:00:00", "T6"},
        };
        q.prepare("insert into Sales (ScaleId,User,Lfcode,PluName,UnitPrice,WeightUnit,TotalPrice,Weight,"
                  "Saletime,OnlineTime,rebate,quantity,Clerk,TickNo) values (?,0,?,?,?,?,?,5,?,?,0,1,3,?)");
        for (const Sale &s : sales) {
            for (const QVariant &v : {QVariant(s.scale), QVariant(s.lfcode), QVariant(s.name), s.unitPrice,
                     QVariant(s.unit), s.total, QVariant(s.saleTime), s.onlineTime, QVariant(s.tickNo)})
                q.addBindValue(v);
            QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
        }

        m_shown.clear();
        Prompt::setMessageHandler([this](Prompt::Kind, const QString &title, const QString &text,
                                      QMessageBox::StandardButtons) {
            m_shown << title + ": " + text;
            return QMessageBox::Ok;
        });
        m_exportPath = m_dir->filePath("sales.xls");
        Prompt::setFileHandler([this](Prompt::FileKind, const QString &caption, const QString &,
                                   const QString &filter) {
            m_fileCaption = caption + " | " + filter;
            return m_exportPath;
        });
    }
    void cleanup()
    {
        Prompt::setMessageHandler({});
        Prompt::setFileHandler({});
        ProgramDir::setPath(QString());
        QSqlDatabase::database(QSqlDatabase::defaultConnection, false).close();
        QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);
        delete m_config;
        m_config = nullptr;
    }

    void startsOnTodayWithNoRows()
    {
        SaleDetailQueryDialog dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Sale Detail Query"));
        QCOMPARE(dialog.size(), QSize(1118, 628));
        QCOMPARE(edit<QDateTimeEdit>(dialog, "DT_saleTimeBegin")->dateTime(),
            QDateTime(QDate::currentDate(), QTime(0, 0, 0)));
        QCOMPARE(edit<QDateTimeEdit>(dialog, "DT_saleTimeEnd")->dateTime(),
            QDateTime(QDate::currentDate(), QTime(23, 59, 59)));
        QCOMPARE(edit<QDateTimeEdit>(dialog, "DT_saleTimeEnd")->displayFormat(),
            QStringLiteral("yyyy-MM-dd H:mm:ss"));
        QCOMPARE(dialog.model()->rowCount(), 0);
        QCOMPARE(dialog.model()->columnCount(), 15);
        auto *view = dialog.findChild<QTableView *>("tableView");
        QVERIFY(view->isColumnHidden(2));
        QVERIFY(view->editTriggers() == QAbstractItemView::NoEditTriggers);
        QVERIFY(edit<QLineEdit>(dialog, "LE_Count")->isReadOnly());
    }

    void filters_data()
    {
        QTest::addColumn<QString>("scale");
        QTest::addColumn<QString>("article");
        QTest::addColumn<QString>("lowest");
        QTest::addColumn<QString>("highest");
        QTest::addColumn<QList<int>>("ids");
        QTest::addColumn<QString>("total");
        QTest::newRow("today, both ends included") << "" << "" << "" << "" << QList<int>{1, 2, 3, 6} << "17.50";
        QTest::newRow("scale part") << "0.0.3" << "" << "" << "" << QList<int>{2} << "3.00";
        QTest::newRow("serial scale id") << "COM3/" << "" << "" << "" << QList<int>{6} << "0.75";
        QTest::newRow("blanks trimmed") << "  127.0.0.3 " << "" << "" << "" << QList<int>{2} << "3.00";
        QTest::newRow("name part, any case") << "" << "apple" << "" << "" << QList<int>{1} << "12.50";
        QTest::newRow("quote in name") << "" << "O'Brien" << "" << "" << QList<int>{2} << "3.00";
        QTest::newRow("percent is a wildcard") << "" << "0%j" << "" << "" << QList<int>{6} << "0.75";
        QTest::newRow("underscore is a wildcard") << "" << "App_e" << "" << "" << QList<int>{1} << "12.50";
        QTest::newRow("LF code range") << "" << "" << "100" << "300" << QList<int>{1, 2, 3} << "16.75";
        QTest::newRow("one bound ignored") << "" << "" << "250" << "" << QList<int>{1, 2, 3, 6} << "17.50";
        QTest::newRow("nothing matches") << "" << "kiwi" << "" << "" << QList<int>{} << "0.00";
        QTest::newRow("hostile name") << "" << "' or '1'='1" << "" << "" << QList<int>{} << "0.00";
        QTest::newRow("hostile scale") << "x%' or 1=1 or ScaleId like '%" << "" << "" << "" << QList<int>{}
                                       << "0.00";
        QTest::newRow("hostile code") << "" << "" << "0" << "999 or 1=1" << QList<int>{1, 2, 3, 6} << "17.50";
        QTest::newRow("statement end") << "" << "'; drop table Sales; --" << "" << "" << QList<int>{} << "0.00";
    }
    void filters()
    {
        QFETCH(QString, scale);
        QFETCH(QString, article);
        QFETCH(QString, lowest);
        QFETCH(QString, highest);
        QFETCH(QList<int>, ids);
        QFETCH(QString, total);

        SaleDetailQueryDialog dialog;
        edit<QLineEdit>(dialog, "LE_ScaleIP")->setText(scale);
        edit<QLineEdit>(dialog, "LE_PluName")->setText(article);
        edit<QLineEdit>(dialog, "LE_LECodeBegin")->setText(lowest);
        edit<QLineEdit>(dialog, "LE_LFCodeEnd")->setText(highest);
        dialog.findChild<QPushButton *>("btn_query")->click();

        QCOMPARE(listedIds(dialog), ids);
        QCOMPARE(edit<QLineEdit>(dialog, "LE_Count")->text(), QString::number(ids.size()));
        QCOMPARE(edit<QLineEdit>(dialog, "LE_Total")->text(), total);
        QSqlQuery q;
        QVERIFY(q.exec("select count(*) from Sales") && q.next());
        QCOMPARE(q.value(0).toInt(), 6);
    }

    void rangeFromTheDateEdits()
    {
        SaleDetailQueryDialog dialog;
        edit<QDateTimeEdit>(dialog, "DT_saleTimeBegin")
            ->setDateTime(QDateTime(QDate::currentDate().addDays(-1), QTime(23, 59, 59)));
        edit<QDateTimeEdit>(dialog, "DT_saleTimeEnd")->setDateTime(QDateTime(QDate::currentDate(), QTime(9, 0)));
        dialog.findChild<QPushButton *>("btn_query")->click();
        QCOMPARE(listedIds(dialog), QList<int>({1, 4}));
    }

    void queryAfterUploadClosedTheConnection()
    {
        SaleDetailQueryDialog dialog;
        QSqlDatabase::database(QSqlDatabase::defaultConnection, false).close();
        dialog.findChild<QPushButton *>("btn_query")->click();
        QCOMPARE(listedIds(dialog), QList<int>({1, 2, 3, 6}));
    }

    void exportBytes_data()
    {
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray today = kToday.toLatin1();
        QTest::newRow("daily settlement")
            << QByteArray()
            << QByteArray("S/N\tScale IP\tLF Code\tPLU name\tUnit price\tUnit\tWeight\tTotal price\tSale time\t"
                          "Daily settlement\tRebate(%)\tQuantity\tClerk\t\n"
                          "1\t127.0.0.2\t100\tApple\t2.5\tKg\t5\t12.5\t" + today + " 00:00:00\t" + today
                + " 00:00:00\t0\t1\t3\t\n"
                  "3\t127.0.0.2\t300\tPear_1\t1.25\t\t5\t1.25\t" + today + " 12:00:00\t\t0\t1\t3\t\n");
        QTest::newRow("ticket number")
            << QByteArray("[Function]\nIsShowTickNo=true\n")
            << QByteArray("S/N\tScale IP\tLF Code\tPLU name\tUnit price\tUnit\tWeight\tTotal price\tSale time\t"
                          "Rebate(%)\tQuantity\tClerk\tTickNo\t\n"
                          "1\t127.0.0.2\t100\tApple\t2.5\tKg\t5\t12.5\t" + today + " 00:00:00\t0\t1\t3\tT1\t\n"
                          "3\t127.0.0.2\t300\tPear_1\t1.25\t\t5\t1.25\t" + today + " 12:00:00\t0\t1\t3\tT3\t\n");
    }
    void exportBytes()
    {
        QFETCH(QByteArray, config);
        QFETCH(QByteArray, expected);
        writeConfig(config);

        SaleDetailQueryDialog dialog;
        QCOMPARE(dialog.visibleColumns().size(), 13);
        edit<QLineEdit>(dialog, "LE_ScaleIP")->setText("127.0.0.2");
        dialog.findChild<QPushButton *>("btn_query")->click();
        // A sales upload may close the connection between query and export.
        QSqlDatabase::database(QSqlDatabase::defaultConnection, false).close();
        dialog.findChild<QPushButton *>("btn_export")->click();

        QCOMPARE(m_fileCaption, QStringLiteral("Export File | Excel Files (*.xls)"));
        QFile file(m_exportPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), expected);
        QCOMPARE(m_shown, QStringList({"Info: Export Excel Success"}));
    }

    void exportEdgeCases()
    {
        SaleDetailQueryDialog dialog;
        // Before any query only the header line is written.
        dialog.findChild<QPushButton *>("btn_export")->click();
        QFile file(m_exportPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().endsWith("Clerk\t\n"));
        file.close();

        // A place that cannot be written: no file, no success box, a warning.
        m_shown.clear();
        m_exportPath = m_dir->filePath("missing/dir/sales.xls");
        dialog.findChild<QPushButton *>("btn_export")->click();
        QVERIFY(!QFile::exists(m_exportPath));
        QCOMPARE(m_shown, QStringList({"Warning: Cannot write the file " + m_exportPath}));

        // Cancel of the file dialog.
        m_shown.clear();
        m_exportPath.clear();
        dialog.findChild<QPushButton *>("btn_export")->click();
        QVERIFY(m_shown.isEmpty());
    }

    // A database that cannot answer, at the dialog's start or after a good
    // query: the failure is said with the file's name, no figures stay, and
    // the columns are the listed ones before and after it is mended.
    void unreadableDatabase_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("queryFirst");
        for (const char *fault : {"locked", "damaged", "no folder", "not made"}) {
            QTest::newRow(qPrintable(QString("%1 at start").arg(fault))) << QString(fault) << false;
            QTest::newRow(qPrintable(QString("%1 after a query").arg(fault))) << QString(fault) << true;
        }
    }
    void unreadableDatabase()
    {
        QFETCH(QString, fault);
        QFETCH(bool, queryFirst);
        const QString dbFile = SalesDatabase::filePath();
        const QString dbDir = QFileInfo(dbFile).path();
        {
            // The test does not wait the full five seconds for a lock.
            QSqlDatabase db = QSqlDatabase::database(QSqlDatabase::defaultConnection, false);
            db.close();
            db.setConnectOptions("QSQLITE_BUSY_TIMEOUT=100");
        }
        QScopedPointer<SaleDetailQueryDialog> dialog;
        if (queryFirst) {
            dialog.reset(new SaleDetailQueryDialog);
            query(*dialog);
            QCOMPARE(edit<QLineEdit>(*dialog, "LE_Count")->text(), QStringLiteral("4"));
        }

        closeDefaultConnection();
        QFile original(dbFile);
        QVERIFY(original.open(QIODevice::ReadOnly));
        const QByteArray saved = original.readAll();
        original.close();
        const QString locker = QStringLiteral("locker");
        if (fault == "locked") {
            QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", locker);
            other.setDatabaseName(dbFile);
            QVERIFY(other.open());
            QVERIFY(QSqlQuery(other).exec("BEGIN EXCLUSIVE"));
        } else if (fault == "damaged") {
            QVERIFY(writeFile(dbFile, QByteArray(4096, 'x')));
        } else if (fault == "no folder") {
            QVERIFY(QDir(dbDir).removeRecursively());
        } else {
            QVERIFY(QFile::remove(dbFile));
        }

        if (!dialog)
            dialog.reset(new SaleDetailQueryDialog);
        m_shown.clear();
        query(*dialog);
        QCOMPARE(m_shown.size(), 1);
        QVERIFY2(m_shown.at(0).startsWith("Warning: The sales database " + QDir::toNativeSeparators(dbFile)),
            qPrintable(m_shown.at(0)));
        QCOMPARE(dialog->model()->rowCount(), 0);
        QCOMPARE(edit<QLineEdit>(*dialog, "LE_Count")->text(), QString());
        QCOMPARE(edit<QLineEdit>(*dialog, "LE_Total")->text(), QString());
        QCOMPARE(shownHeaders(*dialog), kListedHeaders);

        // Mended: the next query lists the lines under the same columns.
        if (fault == "locked") {
            QVERIFY(QSqlQuery(QSqlDatabase::database(locker)).exec("ROLLBACK"));
            QSqlDatabase::database(locker).close();
        }
        QSqlDatabase::removeDatabase(locker);
        closeDefaultConnection();
        QVERIFY(QDir().mkpath(dbDir));
        QVERIFY(writeFile(dbFile, saved));
        m_shown.clear();
        query(*dialog);
        QVERIFY(m_shown.isEmpty());
        QCOMPARE(listedIds(*dialog), QList<int>({1, 2, 3, 6}));
        QCOMPARE(edit<QLineEdit>(*dialog, "LE_Count")->text(), QStringLiteral("4"));
        QCOMPARE(edit<QLineEdit>(*dialog, "LE_Total")->text(), QStringLiteral("17.50"));
        QCOMPARE(shownHeaders(*dialog), kListedHeaders);

        dialog->findChild<QPushButton *>("btn_export")->click();
        QFile exported(m_exportPath);
        QVERIFY(exported.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = exported.readAll().split('\n');
        QCOMPARE(lines.size(), 6);  // header, four lines, the empty rest after the last LF
        QCOMPARE(QString::fromUtf8(lines.at(0)), kListedHeaders.join('\t') + '\t');
        for (int i = 1; i <= 4; ++i)
            QCOMPARE(lines.at(i).count('\t'), 13);
    }

    void totalUsesPriceDecimals()
    {
        writeConfig("[WJB1000]\nPosition=3\n");
        SaleDetailQueryDialog dialog;
        dialog.findChild<QPushButton *>("btn_query")->click();
        QCOMPARE(edit<QLineEdit>(dialog, "LE_Total")->text(), QStringLiteral("17.500"));
    }

private:
    static void query(SaleDetailQueryDialog &dialog)
    {
        dialog.findChild<QPushButton *>("btn_query")->click();
    }
    static void closeDefaultConnection()
    {
        QSqlDatabase::database(QSqlDatabase::defaultConnection, false).close();
    }
    static bool writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
    }
    // The headers of the columns the table shows, left to right.
    static QStringList shownHeaders(SaleDetailQueryDialog &dialog)
    {
        auto *view = dialog.findChild<QTableView *>("tableView");
        QStringList headers;
        for (int c = 0; c < dialog.model()->columnCount(); ++c)
            if (!view->isColumnHidden(c))
                headers << dialog.model()->headerData(c, Qt::Horizontal).toString();
        return headers;
    }
    template <typename T>
    static T *edit(SaleDetailQueryDialog &dialog, const char *name)
    {
        T *w = dialog.findChild<T *>(name);
        if (!w)
            qFatal("missing widget %s", name);
        return w;
    }
    static QList<int> listedIds(SaleDetailQueryDialog &dialog)
    {
        QList<int> ids;
        for (int r = 0; r < dialog.model()->rowCount(); ++r)
            ids << dialog.rowTexts(r).at(0).toInt();
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    void writeConfig(const QByteArray &content)
    {
        const QString path = m_dir->filePath("SYSTEM.CFG");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();
        delete m_config;
        m_config = new ZQConfig(path);
    }

    QScopedPointer<QTemporaryDir> m_dir;
    ZQConfig *m_config = nullptr;
    QStringList m_shown;
    QString m_exportPath;
    QString m_fileCaption;
};

QTEST_MAIN(TestSaleDetailQuery)
#include "tst_saledetailquery.moc"
