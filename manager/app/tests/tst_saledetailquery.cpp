/*
 * Drives the sale detail query dialog against a real SQLite sales file kept in a fresh temporary
 * program folder for each test. init seeds six sales and swaps the message and file prompts for
 * recorders; cleanup closes and removes the default connection. Tests fill the dialog's edits and
 * click its buttons through helpers that wait on isBusy, because query and export run beside the
 * window. Many results are compared with what the sqlite3 shell answers on the same file,
 * including after that shell deletes or stores lines behind a running query. Locker,
 * setConnectOptions and FileSizeLimit create locked databases, short busy waits and full disks.
 */
#include <QDateTimeEdit>
#include <QHeaderView>
#include <QWheelEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QProcess>
#include <QProgressDialog>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "FileSizeLimit.h"
#include "LocaleRun.h"
#include "ProgramDir.h"
#include "Prompt.h"
#include "SaleDetailQueryDialog.h"
#include "SaleFilter.h"
#include "SaleLineModel.h"
#include "SaleListKey.h"
#include "SaleQuery.h"
#include "SaleRowReader.h"
#include "SaleSnapshot.h"
#include "SalesDatabase.h"
#include "SalesIndexBuilder.h"
#include "ZQConfig.h"

namespace {

// Dates in the same "yyyy-MM-dd" text that Saletime holds, worked out once when the test program
// loads. Text comparison of such values therefore orders them by date, which dayRange and the
// seeded rows rely on.
const QString kToday = QDate::currentDate().toString("yyyy-MM-dd");
const QString kYesterday = QDate::currentDate().addDays(-1).toString("yyyy-MM-dd");
// The thirteen headers the table shows when no ticket column is configured, in screen order. The
// export's header line is these joined by tabs with one more tab at the end.
const QStringList kListedHeaders = {"S/N", "Scale IP", "LF Code", "PLU name", "Unit price", "Unit", "Weight",
    "Total price", "Sale time", "Daily settlement", "Rebate(%)", "Quantity", "Clerk"};

// One seeded sale: the fields init binds into its insert, in column order. The other Sales columns
// are fixed literals in that statement.
struct Sale
{
    QString scale;
    int lfcode;
    QString name;
    // QVariant lets a row bind an int or a double exactly as it is written in the list.
    QVariant unitPrice;
    int unit;
    QVariant total;
    QString saleTime;
    // Bound to OnlineTime, which the export writes as Daily settlement. A default QVariant binds
    // NULL, which the third sale uses.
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
        // A new folder for every test function and every data row, so lines one test adds never
        // reach another.
        m_dir.reset(new QTemporaryDir);
        QVERIFY(m_dir->isValid());
        // Runs before ProgramDir::setPath because writeConfig builds its path from m_dir directly
        // and also creates m_config on it.
        writeConfig("");
        ProgramDir::setPath(m_dir->path());
        QSqlDatabase db;
        // Opens the default connection, which the bare QSqlQuery objects later in the file use.
        QVERIFY(SalesDatabase::init(db));
        QSqlQuery q(db);

        // Each sale sits on an edge. 1 and 2 are the first and last second of today, 3 has no
        // OnlineTime and the unit 99, 4 is yesterday's last second, 5 has an empty sale time, and
        // 6 has a serial scale id. They get ids 1 to 6 in this order, which the expected ids below
        // rely on.
        const QList<Sale> sales = {
            {"127.0.0.2", 100, "Apple", 2.5, 4, 12.5, kToday + " 00:00:00", kToday + " 00:00:00", "T1"},
            {"127.0.0.3", 200, "O'Brien's ham", 3, 1, 3, kToday + " 23:59:59", kToday + " 23:59:59", "T2"},
            {"127.0.0.2", 300, "Pear_1", 1.25, 99, 1.25, kToday + " 12:00:00", QVariant(), "T3"},
            {"127.0.0.2", 150, "Apple", 1, 4, 100, kYesterday + " 23:59:59", kYesterday + " 23:59:59", "T4"},
            {"127.0.0.2", 160, "Apple", 1, 4, 200, "", "", "T5"},
            {"COM3/9600", 400, "100%juice", 0.5, 6, 0.75, kToday + " 10:00:00", kToday + " 10:00:00", "T6"},
        };
        // Only nine columns are bound. User 0, Weight 5, rebate 0, quantity 1 and Clerk 3 are
        // literals, so every seeded line exports 5, 0, 1 and 3 in those columns.
        q.prepare("insert into Sales (ScaleId,User,Lfcode,PluName,UnitPrice,WeightUnit,TotalPrice,Weight,"
                  "Saletime,OnlineTime,rebate,quantity,Clerk,TickNo) values (?,0,?,?,?,?,?,5,?,?,0,1,3,?)");
        for (const Sale &s : sales) {
            // Positional binding: the list must follow the placeholders' order exactly, or values
            // land in the wrong columns.
            for (const QVariant &v : {QVariant(s.scale), QVariant(s.lfcode), QVariant(s.name), s.unitPrice,
                     QVariant(s.unit), s.total, QVariant(s.saleTime), s.onlineTime, QVariant(s.tickNo)})
                q.addBindValue(v);
            // The driver's error text is printed if an insert fails.
            QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
        }

        // m_shown lives as long as the test object, so it is cleared here to keep only this test's
        // messages.
        m_shown.clear();
        // Every message box becomes the string "title: text" and is answered Ok at once, so no box
        // blocks the test. The checks below compare these strings, for instance "Info: Export
        // Excel Success".
        Prompt::setMessageHandler([this](Prompt::Kind, const QString &title, const QString &text,
                                      QMessageBox::StandardButtons) {
            m_shown << title + ": " + text;
            return QMessageBox::Ok;
        });
        // The export goes to sales.xls in the test folder unless a test points m_exportPath
        // elsewhere.
        m_exportPath = m_dir->filePath("sales.xls");
        // The save prompt records "caption | filter" and answers m_exportPath. A test that clears
        // m_exportPath makes it answer an empty path, which exportEdgeCases treats as Cancel.
        Prompt::setFileHandler([this](Prompt::FileKind, const QString &caption, const QString &,
                                   const QString &filter) {
            m_fileCaption = caption + " | " + filter;
            return m_exportPath;
        });
    }
    void cleanup()
    {
        // Empty handlers are set back so a later test does not write into this object's fields.
        Prompt::setMessageHandler({});
        Prompt::setFileHandler({});
        ProgramDir::setPath(QString());
        // The connection is closed before removeDatabase. The next init then opens it again on
        // that test's own folder.
        QSqlDatabase::database(QSqlDatabase::defaultConnection, false).close();
        QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);
        // m_config was made by writeConfig. It is deleted and nulled so the next writeConfig can
        // delete it again.
        delete m_config;
        m_config = nullptr;
    }

    void startsOnTodayWithNoRows()
    {
        // Fresh dialog with no query run: defaults are checked before anything touches it.
        SaleDetailQueryDialog dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Sale Detail Query"));
        QCOMPARE(dialog.size(), QSize(1118, 628));
        // The range starts at today's first second and ends at its last, both shown with seconds.
        QCOMPARE(edit<QDateTimeEdit>(dialog, "DT_saleTimeBegin")->dateTime(),
            QDateTime(QDate::currentDate(), QTime(0, 0, 0)));
        QCOMPARE(edit<QDateTimeEdit>(dialog, "DT_saleTimeEnd")->dateTime(),
            QDateTime(QDate::currentDate(), QTime(23, 59, 59)));
        QCOMPARE(edit<QDateTimeEdit>(dialog, "DT_saleTimeEnd")->displayFormat(),
            QStringLiteral("yyyy-MM-dd H:mm:ss"));
        // No lines until a query is run, although today has four.
        QCOMPARE(dialog.model()->rowCount(), 0);
        // The model holds fifteen columns, while shownHeaders gives thirteen: some are kept but
        // hidden, column 2 among them.
        QCOMPARE(dialog.model()->columnCount(), 15);
        auto *view = dialog.findChild<QTableView *>("tableView");
        QVERIFY(view->isColumnHidden(2));
        // The table is read-only, and so is the count field.
        QVERIFY(view->editTriggers() == QAbstractItemView::NoEditTriggers);
        QVERIFY(edit<QLineEdit>(dialog, "LE_Count")->isReadOnly());
    }

    void filters_data()
    {
        // Each row gives the four filter texts, the sorted ids expected and the total with two
        // decimals.
        QTest::addColumn<QString>("scale");
        QTest::addColumn<QString>("article");
        QTest::addColumn<QString>("lowest");
        QTest::addColumn<QString>("highest");
        QTest::addColumn<QList<int>>("ids");
        QTest::addColumn<QString>("total");
        QTest::newRow("today, both ends included") << "" << "" << "" << "" << QList<int>{1, 2, 3, 6} << "17.50";
        QTest::newRow("scale part") << "0.0.3" << "" << "" << "" << QList<int>{2} << "3.00";
        QTest::newRow("serial scale id") << "COM3/" << "" << "" << "" << QList<int>{6} << "0.75";
        // Blanks around the scale text are dropped before matching.
        QTest::newRow("blanks trimmed") << "  127.0.0.3 " << "" << "" << "" << QList<int>{2} << "3.00";
        QTest::newRow("name part, any case") << "" << "apple" << "" << "" << QList<int>{1} << "12.50";
        QTest::newRow("quote in name") << "" << "O'Brien" << "" << "" << QList<int>{2} << "3.00";
        // % and _ in the text act as SQL LIKE wildcards. "0%j" matches 100%juice, and "App_e"
        // matches Apple but not Pear_1.
        QTest::newRow("percent is a wildcard") << "" << "0%j" << "" << "" << QList<int>{6} << "0.75";
        QTest::newRow("underscore is a wildcard") << "" << "App_e" << "" << "" << QList<int>{1} << "12.50";
        // Both ends of the LF range are included: codes 100, 200 and 300 give 12.5 + 3 + 1.25 =
        // 16.75.
        QTest::newRow("LF code range") << "" << "" << "100" << "300" << QList<int>{1, 2, 3} << "16.75";
        // Codes from 250 up: 300 and 400 give 1.25 + 0.75 = 2.00.
        QTest::newRow("lowest code alone") << "" << "" << "250" << "" << QList<int>{3, 6} << "2.00";
        // Codes up to 250: 100 and 200 give 12.5 + 3 = 15.50.
        QTest::newRow("highest code alone") << "" << "" << "" << "250" << QList<int>{1, 2} << "15.50";
        QTest::newRow("nothing matches") << "" << "kiwi" << "" << "" << QList<int>{} << "0.00";
        // Texts with quotes and SQL words find nothing, and filters counts Sales afterwards to
        // show that all six rows are still stored.
        QTest::newRow("hostile name") << "" << "' or '1'='1" << "" << "" << QList<int>{} << "0.00";
        QTest::newRow("hostile scale") << "x%' or 1=1 or ScaleId like '%" << "" << "" << "" << QList<int>{}
                                       << "0.00";
        QTest::newRow("statement end") << "" << "'; drop table Sales; --" << "" << "" << QList<int>{} << "0.00";
    }
    // Fills the four edits, queries and checks three things: the listed ids, the count field (the
    // number of ids) and the total field.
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
        query(dialog);

        // listedIds sorts, so only which lines are found is compared here, not their order.
        QCOMPARE(listedIds(dialog), ids);
        QCOMPARE(edit<QLineEdit>(dialog, "LE_Count")->text(), QString::number(ids.size()));
        QCOMPARE(edit<QLineEdit>(dialog, "LE_Total")->text(), total);
        QSqlQuery q;
        // Still six rows: no filter text changed or removed a line.
        QVERIFY(q.exec("select count(*) from Sales") && q.next());
        QCOMPARE(q.value(0).toInt(), 6);
    }

    // An LF code end that is no whole number is refused with a word; no
    // statement runs, and the lines of the query before stay as they were.
    void lfCodeThatIsNoNumber_data()
    {
        // Each row is a begin and an end, at least one of which is not a whole number.
        QTest::addColumn<QString>("lowest");
        QTest::addColumn<QString>("highest");
        QTest::newRow("letters") << "x" << "";
        QTest::newRow("fraction") << "100" << "12.5";
        // "999 or 1=1" is refused as a code rather than run as part of a statement.
        QTest::newRow("statement in a code") << "0" << "999 or 1=1";
    }
    void lfCodeThatIsNoNumber()
    {
        QFETCH(QString, lowest);
        QFETCH(QString, highest);
        SaleDetailQueryDialog dialog;
        // A good query first, so that any change to the listed lines by the refused one would
        // show.
        query(dialog);
        QCOMPARE(listedIds(dialog).size(), 4);
        edit<QLineEdit>(dialog, "LE_LECodeBegin")->setText(lowest);
        edit<QLineEdit>(dialog, "LE_LFCodeEnd")->setText(highest);
        // Clicked directly instead of through query: the warning is checked right after the click
        // returns.
        dialog.findChild<QPushButton *>("btn_query")->click();
        QCOMPARE(m_shown.size(), 1);
        // The message names the field and quotes the text it refused.
        QVERIFY2(m_shown.at(0).startsWith("Warning: LF code: \"") && m_shown.at(0).contains("is not a whole number"),
            qPrintable(m_shown.at(0)));
        // Still the four lines of the first query, and the count still shows 4.
        QCOMPARE(listedIds(dialog).size(), 4);
        QCOMPARE(edit<QLineEdit>(dialog, "LE_Count")->text(), QStringLiteral("4"));
    }

    void rangeFromTheDateEdits()
    {
        SaleDetailQueryDialog dialog;
        edit<QDateTimeEdit>(dialog, "DT_saleTimeBegin")
            ->setDateTime(QDateTime(QDate::currentDate().addDays(-1), QTime(23, 59, 59)));
        edit<QDateTimeEdit>(dialog, "DT_saleTimeEnd")->setDateTime(QDateTime(QDate::currentDate(), QTime(9, 0)));
        query(dialog);
        QCOMPARE(listedIds(dialog), QList<int>({1, 4}));
    }

    void queryAfterUploadClosedTheConnection()
    {
        SaleDetailQueryDialog dialog;
        // Closed the way an upload leaves it; the query must open it again itself.
        QSqlDatabase::database(QSqlDatabase::defaultConnection, false).close();
        query(dialog);
        QCOMPARE(listedIds(dialog), QList<int>({1, 2, 3, 6}));
    }

    void exportBytes_data()
    {
        // Rows hold the SYSTEM.CFG content and the exact bytes the file must hold.
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<QByteArray>("expected");
        // The date part of each Saletime, as Latin-1 bytes to splice into the expected file.
        const QByteArray today = kToday.toLatin1();
        QTest::newRow("daily settlement")
            << QByteArray()
            << QByteArray("S/N\tScale IP\tLF Code\tPLU name\tUnit price\tUnit\tWeight\tTotal price\tSale time\t"
                          "Daily settlement\tRebate(%)\tQuantity\tClerk\t\n"
                          "1\t127.0.0.2\t100\tApple\t2.5\tKg\t5\t12.5\t" + today + " 00:00:00\t" + today
                + " 00:00:00\t0\t1\t3\t\n"
                  "3\t127.0.0.2\t300\tPear_1\t1.25\t\t5\t1.25\t" + today + " 12:00:00\t\t0\t1\t3\t\n");
        // With IsShowTickNo the Daily settlement column is dropped and TickNo comes last, so there
        // are still thirteen columns.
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
        // Replaces SYSTEM.CFG before the dialog is made, so the dialog reads this row's columns.
        writeConfig(config);

        SaleDetailQueryDialog dialog;
        // Thirteen columns are shown under either config.
        QCOMPARE(dialog.visibleColumns().size(), 13);
        edit<QLineEdit>(dialog, "LE_ScaleIP")->setText("127.0.0.2");
        query(dialog);
        // A sales upload may close the connection between query and export.
        QSqlDatabase::database(QSqlDatabase::defaultConnection, false).close();
        exportLines(dialog);

        // The save prompt got this caption and an .xls filter.
        QCOMPARE(m_fileCaption, QStringLiteral("Export File | Excel Files (*.xls)"));
        QFile file(m_exportPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), expected);
        // Exactly one message, the success box: nothing went wrong along the way.
        QCOMPARE(m_shown, QStringList({"Info: Export Excel Success"}));
    }

    // Under a GB18030 locale the export is GB18030, as the shop's
    // spreadsheet there reads it.
    void exportInTheLocalesEncoding()
    {
        ZQ_UNDER_LOCALE("zh_CN.GB18030");
        QSqlQuery q;
        q.prepare("insert into Sales (ScaleId,User,Lfcode,PluName,UnitPrice,WeightUnit,TotalPrice,Weight,"
                  "Saletime,OnlineTime,rebate,quantity,Clerk,TickNo) values ('127.0.0.8',0,7,?,1,4,1,5,?,?,0,1,3,"
                  "'T')");
        const QString time = kToday + " 08:00:00";
        // The name is given as UTF-8 bytes and bound with the sale time, once for Saletime and
        // once for OnlineTime.
        for (const QVariant &v : {QVariant(QString::fromUtf8("\xe8\x8b\xb9\xe6\x9e\x9c")), QVariant(time), QVariant(time)})
            q.addBindValue(v);
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
        SaleDetailQueryDialog dialog;
        edit<QLineEdit>(dialog, "LE_ScaleIP")->setText("127.0.0.8");
        query(dialog);
        exportLines(dialog);
        QFile file(m_exportPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The check looks for the LF code 7, a tab, the name as the locale's encoding writes it,
        // and a tab. The file is printed in hex when this fails.
        QVERIFY2(bytes.contains("\t7\t\xc6\xbb\xb9\xfb\t"), bytes.toHex().constData());
    }

    // Names as a scale may send them, with tabs, line breaks and quotes:
    // Python's csv module reads the export back as the listed rows, one
    // line a sale, every column in its place.
    void exportReadBackByPythonCsv()
    {
        // Eight names, each with one kind of tab, line break or quote that a tab-separated reader
        // must get back intact.
        const QStringList names = {"Tab\there", "Two\nlines", "CR LF\r\nend", "\"Quoted\" start",
            "in \"the\" middle", "lone\rCR", "\"", "plain"};
        QSqlQuery q;
        q.prepare("insert into Sales (ScaleId,User,Lfcode,PluName,UnitPrice,WeightUnit,TotalPrice,Weight,"
                  "Saletime,OnlineTime,rebate,quantity,Clerk,TickNo) values ('127.0.0.9',0,?,?,1,4,1,5,?,?,0,1,3,"
                  "'T')");
        for (int i = 0; i < names.size(); ++i) {
            // Each name gets its own second: i = 3 is stored at 08:00:03 today, since the number
            // is padded to two digits.
            const QString time = kToday + QString(" 08:00:%1").arg(i, 2, 10, QLatin1Char('0'));
            // LF codes 500 to 507, one for each name.
            for (const QVariant &v : {QVariant(500 + i), QVariant(names.at(i)), QVariant(time), QVariant(time)})
                q.addBindValue(v);
            QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
        }
        SaleDetailQueryDialog dialog;
        edit<QLineEdit>(dialog, "LE_ScaleIP")->setText("127.0.0.9");
        query(dialog);
        // Every name is found, so none of them broke the query.
        QCOMPARE(listedIds(dialog).size(), names.size());
        exportLines(dialog);

        // Every line ends with a tab, so csv reads an empty last column.
        QList<QStringList> expected;
        // The expected rows come from the dialog's own header and rowTexts, restricted to
        // visibleColumns. The file must therefore read back as exactly what the table lists.
        QStringList header;
        for (int c : dialog.visibleColumns())
            header << dialog.model()->headerData(c, Qt::Horizontal).toString();
        expected << header + QStringList {""};
        QStringList listedNames;
        // rowTexts holds all fifteen model columns; only the visible ones are kept, in visible
        // order.
        for (int row = 0; row < dialog.model()->foundRows(); ++row) {
            QStringList fields;
            const QStringList texts = dialog.rowTexts(row);
            for (int c : dialog.visibleColumns())
                fields << texts.at(c);
            expected << fields + QStringList {""};
            // Field 3 in visible order (S/N, Scale IP, LF Code, PLU name) is the name.
            listedNames << fields.at(3);
        }
        // Both lists are sorted, so only the set of names is compared here; the full comparison
        // below also checks order.
        std::sort(listedNames.begin(), listedNames.end());
        QStringList sortedNames = names;
        std::sort(sortedNames.begin(), sortedNames.end());
        QCOMPARE(listedNames, sortedNames);

        const QString python = QStandardPaths::findExecutable("python3");
        QVERIFY2(!python.isEmpty(), "python3 is missing");
        QProcess p;
        // Python opens the file with newline='' so that line breaks inside quoted fields stay in
        // the field, and it reads the file as UTF-8. It then prints every row as JSON for the test
        // to parse.
        p.start(python, {"-c",
                            "import csv, json, sys\n"
                            "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                            "    print(json.dumps(list(csv.reader(f, dialect='excel-tab'))))\n",
                            m_exportPath});
        // Waits up to a minute. If Python exits with an error, its error output is printed.
        QVERIFY(p.waitForFinished(60000));
        QVERIFY2(p.exitCode() == 0, p.readAllStandardError().constData());
        // The JSON arrays are turned back into lists of strings, one list per row, to compare with
        // expected.
        const QJsonArray rows = QJsonDocument::fromJson(p.readAllStandardOutput()).array();
        QList<QStringList> read;
        for (const QJsonValue &row : rows) {
            QStringList fields;
            for (const QJsonValue &field : row.toArray())
                fields << field.toString();
            read << fields;
        }
        QCOMPARE(read, expected);
    }

    void exportEdgeCases()
    {
        SaleDetailQueryDialog dialog;
        // Before any query only the header line is written.
        exportLines(dialog);
        QFile file(m_exportPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Without IsShowTickNo, Clerk is the last header, followed by the trailing tab and LF.
        QVERIFY(file.readAll().endsWith("Clerk\t\n"));
        file.close();

        // A place that cannot be written: no file, no success box, a warning.
        m_shown.clear();
        // A path whose folders do not exist, so opening the file fails.
        m_exportPath = m_dir->filePath("missing/dir/sales.xls");
        exportLines(dialog);
        QVERIFY(!QFile::exists(m_exportPath));
        // One warning naming the file and the system's own reason; no success box and no file.
        QCOMPARE(m_shown, QStringList({"Warning: Cannot write the file " + m_exportPath + ": No such file or directory"}));

        // Cancel of the file dialog.
        m_shown.clear();
        // An empty path from the file prompt counts as Cancel: no file is written and no box is
        // shown.
        m_exportPath.clear();
        exportLines(dialog);
        QVERIFY(m_shown.isEmpty());
    }

    // A database that cannot answer, at the dialog's start or after a good
    // query: the failure is said with the file's name, no figures stay, and
    // the columns are the listed ones before and after it is mended.
    void unreadableDatabase_data()
    {
        // Four faults, each made either before the dialog starts or after a good query: eight rows
        // in all.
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
        // The database's file and its folder, which the faults remove or overwrite.
        const QString dbFile = SalesDatabase::filePath();
        const QString dbDir = QFileInfo(dbFile).path();
        {
            // The test does not wait the full five seconds for a lock.
            QSqlDatabase db = QSqlDatabase::database(QSqlDatabase::defaultConnection, false);
            db.close();
            // Options take effect at the next open, hence the close first. The block ends this
            // handle before the connection is used again.
            db.setConnectOptions("QSQLITE_BUSY_TIMEOUT=100");
        }
        QScopedPointer<SaleDetailQueryDialog> dialog;
        if (queryFirst) {
            dialog.reset(new SaleDetailQueryDialog);
            // A good query first, so the fault must also clear the figures it showed.
            query(*dialog);
            QCOMPARE(edit<QLineEdit>(*dialog, "LE_Count")->text(), QStringLiteral("4"));
        }

        // Closed so the fault is made on the file itself, and the dialog must open it again.
        closeDefaultConnection();
        QFile original(dbFile);
        QVERIFY(original.open(QIODevice::ReadOnly));
        // Saved bytes put the database back exactly once the fault has been checked.
        const QByteArray saved = original.readAll();
        original.close();
        const QString locker = QStringLiteral("locker");
        if (fault == "locked") {
            // A second connection called "locker" holds an exclusive transaction. With the 100 ms
            // busy wait, the dialog's read gives up quickly.
            QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", locker);
            other.setDatabaseName(dbFile);
            QVERIFY(other.open());
            QVERIFY(QSqlQuery(other).exec("BEGIN EXCLUSIVE"));
        } else if (fault == "damaged") {
            // 4096 bytes of 'x' replace the database, so it no longer has SQLite's file header.
            QVERIFY(writeFile(dbFile, QByteArray(4096, 'x')));
        } else if (fault == "no folder") {
            // Removes the whole folder, so the file cannot be opened at all.
            QVERIFY(QDir(dbDir).removeRecursively());
        } else {
            // "not made": the folder stays, only the file is gone.
            QVERIFY(QFile::remove(dbFile));
        }

        if (!dialog)
            dialog.reset(new SaleDetailQueryDialog);
        m_shown.clear();
        query(*dialog);
        QCOMPARE(m_shown.size(), 1);
        // The message starts with the database's file name, written with the platform's
        // separators.
        QVERIFY2(m_shown.at(0).startsWith("Warning: The sales database " + QDir::toNativeSeparators(dbFile)),
            qPrintable(m_shown.at(0)));
        // No rows, and empty count and total: nothing from an earlier query stays.
        QCOMPARE(dialog->model()->rowCount(), 0);
        QCOMPARE(edit<QLineEdit>(*dialog, "LE_Count")->text(), QString());
        QCOMPARE(edit<QLineEdit>(*dialog, "LE_Total")->text(), QString());
        // The same thirteen columns as a good query shows.
        QCOMPARE(shownHeaders(*dialog), kListedHeaders);

        // Mended: the next query lists the lines under the same columns.
        if (fault == "locked") {
            // The exclusive transaction is ended and the connection closed before removeDatabase,
            // which Qt warns about if the connection is still open.
            QVERIFY(QSqlQuery(QSqlDatabase::database(locker)).exec("ROLLBACK"));
            QSqlDatabase::database(locker).close();
        }
        QSqlDatabase::removeDatabase(locker);
        closeDefaultConnection();
        // The folder is made again for the "no folder" case, then the saved bytes are written
        // back.
        QVERIFY(QDir().mkpath(dbDir));
        QVERIFY(writeFile(dbFile, saved));
        m_shown.clear();
        query(*dialog);
        QVERIFY(m_shown.isEmpty());
        // Today's four lines again, with total 17.50.
        QCOMPARE(listedIds(*dialog), QList<int>({1, 2, 3, 6}));
        QCOMPARE(edit<QLineEdit>(*dialog, "LE_Count")->text(), QStringLiteral("4"));
        QCOMPARE(edit<QLineEdit>(*dialog, "LE_Total")->text(), QStringLiteral("17.50"));
        QCOMPARE(shownHeaders(*dialog), kListedHeaders);

        exportLines(*dialog);
        QFile exported(m_exportPath);
        QVERIFY(exported.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = exported.readAll().split('\n');
        // Split on LF gives the header, the four lines and an empty piece after the last LF.
        QCOMPARE(lines.size(), 6);  // header, four lines, the empty rest after the last LF
        QCOMPARE(QString::fromUtf8(lines.at(0)), kListedHeaders.join('\t') + '\t');
        // Thirteen fields, each followed by a tab, make thirteen tabs per line.
        for (int i = 1; i <= 4; ++i)
            QCOMPARE(lines.at(i).count('\t'), 13);
    }

    // The list is the stored lines in the listed order, each once, however
    // its pages are placed: by id, or by seeks past lines of one sale time
    // and past empty codes, names and scales, as SQLite's shell orders them.
    void listedOrderAsSqliteOrdersIt_data()
    {
        // idLines is how many lines from the top are placed by id; after them, pages are placed by
        // seeks.
        QTest::addColumn<int>("idLines");
        QTest::addColumn<QString>("article");
        QTest::addColumn<QString>("sql");
        // MaxIds places every line by id, 0 places none, and three pages' worth mixes both ways.
        QTest::newRow("placed by id") << SaleLinePlaces::MaxIds << "" << "";
        QTest::newRow("placed by seeks") << 0 << "" << "";
        QTest::newRow("by id, then seeks") << 3 * SaleLineModel::PageRows << "" << "";
        // A name filter, with the same condition in SQL for the shell.
        QTest::newRow("seeks, narrowed") << 0 << "p" << " and PluName like '%p%'";
    }
    void listedOrderAsSqliteOrdersIt()
    {
        QFETCH(int, idLines);
        QFETCH(QString, article);
        QFETCH(QString, sql);
        // 3000 lines spread over three days plus 1500 lines in one second, with empty columns
        // among them.
        addLines(3000);
        addLinesOfOneSecond();
        SaleDetailQueryDialog dialog;
        // setIdLines is set before the query runs, so it decides how that query places its pages.
        dialog.findChild<SaleQuery *>()->setIdLines(idLines);
        setRange(dialog, -1, 1);
        edit<QLineEdit>(dialog, "LE_PluName")->setText(article);
        query(dialog);

        // The shell's order is the reference: Saletime, Lfcode, PluName, ScaleId, TotalPrice, then
        // ID, which breaks every tie.
        const QStringList expected = sqliteShell("select ID from Sales where " + dayRange(-1, 1) + sql
            + " order by Saletime,Lfcode,PluName,ScaleId,TotalPrice,ID").split('\n');
        // More than ten pages, so the list crosses many page boundaries.
        QVERIFY(expected.size() > 10 * SaleLineModel::PageRows);
        QCOMPARE(dialog.model()->foundRows(), expected.size());
        QStringList listed;
        // Column 0 is the S/N, which holds the ID.
        for (int line = 0; line < dialog.model()->foundRows(); ++line)
            listed << dialog.rowTexts(line).at(0);
        QCOMPARE(listed, expected);
        // Reading the whole list leaves at most CachedPages pages in memory.
        QVERIFY(dialog.model()->cachedRows() <= SaleLineModel::CachedPages * SaleLineModel::PageRows);
        QVERIFY(m_shown.isEmpty());
    }

    // The table holds the lines on screen, whatever was found; its scroll
    // bar, the wheel and the keys move over the whole list, the current line
    // staying current; a page the database no longer gives is said once.
    void tableShowsAWindowOverTheList()
    {
        // 20000 lines, so today holds more than twenty pages.
        addLines(20000);
        // A short busy wait, so the locked reads at the end give up within 100 ms.
        setConnectOptions("QSQLITE_BUSY_TIMEOUT=100");
        SaleDetailQueryDialog dialog;
        // One page placed by id, the rest by keys.
        dialog.findChild<SaleQuery *>()->setIdLines(SaleLineModel::PageRows);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *view = dialog.findChild<QTableView *>("tableView");
        auto *bar = dialog.findChild<QScrollBar *>("scrollBar_lines");
        SaleLineModel *model = dialog.model();

        // A wider query, overtaken by the one that counts: none of its lines stay.
        setRange(dialog, -1, 1);
        // Clicked without waiting; the next query replaces it. The expected list covers today
        // only, so a line of the wider range that stayed would be a mismatch.
        dialog.findChild<QPushButton *>("btn_query")->click();
        setRange(dialog, 0, 0);
        query(dialog);
        const QStringList expected = sqliteShell("select ID from Sales where " + dayRange(0, 0)
            + " order by Saletime,Lfcode,PluName,ScaleId,TotalPrice,ID").split('\n');
        QVERIFY(expected.size() > 20 * SaleLineModel::PageRows);
        QCOMPARE(edit<QLineEdit>(dialog, "LE_Count")->text(), QString::number(expected.size()));
        QCOMPARE(model->foundRows(), expected.size());
        // Ids of the rows the model holds now, which is the window on screen.
        const auto shownIds = [&] {
            QStringList ids;
            for (int row = 0; row < model->rowCount(); ++row)
                ids << model->data(model->index(row, 0)).toString();
            return ids;
        };
        // rowCount is only what fits on screen, between 3 and 60 lines, not the number of lines
        // found.
        const int rows = model->rowCount();
        QVERIFY2(rows > 3 && rows < 60, qPrintable(QString::number(rows)));
        QCOMPARE(view->verticalHeader()->count(), rows);
        QCOMPARE(shownIds(), expected.mid(0, rows));
        // The bar spans the list: maximum plus pageStep equals the count. For instance, 6700 lines
        // with 25 on screen give a maximum of 6675.
        QCOMPARE(bar->maximum() + bar->pageStep(), expected.size());

        // The bar at its end shows the last lines, numbered by their place.
        bar->setValue(bar->maximum());
        QCOMPARE(shownIds().last(), expected.last());
        QCOMPARE(shownIds(), expected.mid(bar->maximum(), model->rowCount()));
        // Rows are numbered by their place in the list, from 1: at bar value M the first row shown
        // is line M + 1.
        QCOMPARE(model->headerData(0, Qt::Vertical).toInt(), bar->maximum() + 1);
        QCOMPARE(view->verticalHeader()->count(), model->rowCount());

        // Keys: the first line, down past the screen, a page, the last line.
        view->setFocus();
        // Ctrl+Home goes to the first line and the top.
        QTest::keyClick(view, Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(bar->value(), 0);
        QCOMPARE(view->currentIndex().row(), 0);
        for (int i = 0; i < rows + 2; ++i)
            QTest::keyClick(view, Qt::Key_Down);
        QCOMPARE(model->data(view->currentIndex()).toString(), expected.at(rows + 2));
        QVERIFY(bar->value() > 0);
        // PageDown moves the current line by pageStep lines of the list.
        QTest::keyClick(view, Qt::Key_PageDown);
        QCOMPARE(model->data(model->index(view->currentIndex().row(), 0)).toString(),
            expected.at(rows + 2 + bar->pageStep()));
        // Ctrl+End takes the bar to its end and makes the last line current.
        QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(bar->value(), bar->maximum());
        QCOMPARE(model->data(model->index(view->currentIndex().row(), 0)).toString(), expected.last());
        // The bar moved away and back: the same line is current again.
        bar->setValue(0);
        QVERIFY(!view->selectionModel()->hasSelection());
        bar->setValue(bar->maximum());
        QCOMPARE(model->data(model->index(view->currentIndex().row(), 0)).toString(), expected.last());
        // The wheel moves the list.
        bar->setValue(100);
        // An angle delta of -120 is one wheel notch down.
        QWheelEvent wheel(QPointF(10, 10), view->viewport()->mapToGlobal(QPoint(10, 10)), QPoint(), QPoint(0, -120),
            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view->viewport(), &wheel);
        QVERIFY(bar->value() > 100);
        // After the wheel, the first row shown is the line at the bar's value.
        QCOMPARE(shownIds().first(), expected.at(bar->value()));
        QVERIFY(model->cachedRows() <= SaleLineModel::CachedPages * SaleLineModel::PageRows);

        // Locked now: blank lines and one message, however far it scrolls.
        for (int page = 0; page < SaleLineModel::CachedPages; ++page)
            dialog.rowTexts(model->foundRows() - 1 - page * SaleLineModel::PageRows);
        m_shown.clear();
        {
            Locker locker;
            bar->setValue(0);
            // A page that cannot be read gives fifteen empty texts.
            QCOMPARE(dialog.rowTexts(0), QStringList(QVector<QString>(15).toList()));
            bar->setValue(bar->maximum() / 3);
            // A short wait lets the page reads run. QTRY_COMPARE then waits for the one warning.
            QTest::qWait(50);
        }
        QTRY_COMPARE(m_shown.size(), 1);
        QVERIFY2(m_shown.at(0).startsWith("Warning: The sales database "), qPrintable(m_shown.at(0)));
    }

    // Count and total are SQL's over the same lines: they agree with what
    // SQLite's own shell answers to the same question, filter by filter.
    void countAndTotalAsSqliteAnswers_data()
    {
        // Each row gives a day range, the four filter texts and the same filter in SQL for the
        // shell; " and 0" means nothing should match.
        QTest::addColumn<int>("firstDay");
        QTest::addColumn<int>("lastDay");
        QTest::addColumn<QString>("scale");
        QTest::addColumn<QString>("article");
        QTest::addColumn<QString>("lowest");
        QTest::addColumn<QString>("highest");
        QTest::addColumn<QString>("sql");
        QTest::newRow("today") << 0 << 0 << "" << "" << "" << "" << "";
        QTest::newRow("three days") << -1 << 1 << "" << "" << "" << "" << "";
        QTest::newRow("name part") << -1 << 1 << "" << "pr" << "" << "" << " and PluName like '%pr%'";
        QTest::newRow("name wildcard") << 0 << 1 << "" << "p_u" << "" << "" << " and PluName like '%p_u%'";
        // In SQL the quote is doubled: O'B becomes 'O''B'.
        QTest::newRow("name with quote") << -1 << 0 << "" << "O'B" << "" << "" << " and PluName like '%O''B%'";
        QTest::newRow("name with percent") << -1 << 1 << "" << "0%j" << "" << "" << " and PluName like '%0%j%'";
        QTest::newRow("LF codes") << -1 << 1 << "" << "" << "1010" << "1100" << " and Lfcode>=1010 and Lfcode<=1100";
        // Equal ends pick one code.
        QTest::newRow("LF codes, one") << 0 << 0 << "" << "" << "1037" << "1037" << " and Lfcode=1037";
        // A lowest above the highest finds nothing.
        QTest::newRow("LF codes, reversed") << -1 << 1 << "" << "" << "1100" << "1010" << " and 0";
        QTest::newRow("LF codes, lowest alone") << -1 << 1 << "" << "" << "1200" << "" << " and Lfcode>=1200";
        QTest::newRow("LF codes, highest alone") << -1 << 1 << "" << "" << "" << "1010" << " and Lfcode<=1010";
        QTest::newRow("scale part") << -1 << 1 << "0.0.3" << "" << "" << "" << " and ScaleId like '%0.0.3%'";
        QTest::newRow("everything") << -1 << 0 << "10.0.0.1" << "a" << "1000" << "1200"
                                    << " and ScaleId like '%10.0.0.1%' and PluName like '%a%'"
                                       " and Lfcode>=1000 and Lfcode<=1200";
        // No name holds kiwi.
        QTest::newRow("nothing") << -1 << 1 << "" << "kiwi" << "" << "" << " and 0";
    }
    void countAndTotalAsSqliteAnswers()
    {
        QFETCH(int, firstDay);
        QFETCH(int, lastDay);
        QFETCH(QString, scale);
        QFETCH(QString, article);
        QFETCH(QString, lowest);
        QFETCH(QString, highest);
        QFETCH(QString, sql);
        // 3000 lines over three days, enough for the sums to differ between filters.
        addLines(3000);
        SaleDetailQueryDialog dialog;
        setRange(dialog, firstDay, lastDay);
        edit<QLineEdit>(dialog, "LE_ScaleIP")->setText(scale);
        edit<QLineEdit>(dialog, "LE_PluName")->setText(article);
        edit<QLineEdit>(dialog, "LE_LECodeBegin")->setText(lowest);
        edit<QLineEdit>(dialog, "LE_LFCodeEnd")->setText(highest);
        query(dialog);

        // The shell prints the sum with six decimals and the test rounds it to two: "1234.500000"
        // becomes "1234.50". coalesce gives 0 when no line matches, since sum over none is NULL.
        const QStringList answer = sqliteShell(
            "select count(*), printf('%.6f', coalesce(sum(TotalPrice), 0)) from Sales where "
            + dayRange(firstDay, lastDay) + sql).split('|');
        // A count and a sum, split on the shell's separator.
        QCOMPARE(answer.size(), 2);
        QCOMPARE(edit<QLineEdit>(dialog, "LE_Count")->text(), answer.at(0));
        QCOMPARE(edit<QLineEdit>(dialog, "LE_Total")->text(), QString::number(answer.at(1).toDouble(), 'f', 2));
        // The model's found count agrees with the shell's.
        QCOMPARE(QString::number(dialog.model()->foundRows()), answer.at(0));
        QVERIFY(m_shown.isEmpty());
    }

    // An export that does not finish leaves no file and an older one as it
    // was: Cancel on the progress, a database locked past its wait, a full
    // disk at the end or part way through.
    void exportThatDoesNotFinish_data()
    {
        // Each row gives the fault, extra lines to add, and the message's start, where %1 stands
        // for the file's path.
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("message");
        QTest::newRow("cancelled") << "cancel" << 0 << "";
        QTest::newRow("locked") << "lock" << 0 << "Warning: The sales database ";
        // With the seeded lines only, the 256-byte limit is reached near the end of the export.
        QTest::newRow("full disk at the end") << "full" << 0 << "Warning: Cannot write the file %1: ";
        // 20000 more lines pass the 64 KiB limit part way through.
        QTest::newRow("full disk part way") << "full" << 20000 << "Warning: Cannot write the file %1: ";
    }
    void exportThatDoesNotFinish()
    {
        QFETCH(QString, fault);
        QFETCH(int, lines);
        QFETCH(QString, message);
        // Adds no lines when the row gives 0.
        addLines(lines);
        // Cancel comes while the export waits for the lock.
        setConnectOptions(fault == "cancel" ? "QSQLITE_BUSY_TIMEOUT=60000" : "QSQLITE_BUSY_TIMEOUT=100");
        // The older export that every fault must leave as it is.
        QVERIFY(writeFile(m_exportPath, "old export\n"));
        SaleDetailQueryDialog dialog;
        dialog.show();
        query(dialog);
        // At least today's four lines, so the export has lines to write.
        QVERIFY(dialog.model()->foundRows() >= 4);
        m_shown.clear();
        {
            std::unique_ptr<Locker> locker;
            std::unique_ptr<FileSizeLimit> full;
            if (fault == "full")
                full.reset(new FileSizeLimit(lines ? 64 * 1024 : 256));
            else
                locker.reset(new Locker);
            dialog.findChild<QPushButton *>("btn_export")->click();
            if (fault == "cancel") {
                QProgressDialog *progress = nullptr;
                // The progress dialog appears only after the export starts, so the test polls for
                // it by its object name.
                QTRY_VERIFY((progress = dialog.findChild<QProgressDialog *>("exportProgress")));
                QTRY_VERIFY(progress->isVisible());
                // Cancel ends it while the lock still holds, long before the wait would.
                progress->findChild<QPushButton *>()->click();
                // The export must stop well within the minute's busy wait.
                QTRY_VERIFY_WITH_TIMEOUT(!dialog.isBusy(), 20000);
            }
            QTRY_VERIFY_WITH_TIMEOUT(!dialog.isBusy(), 30000);
        }
        if (message.isEmpty())
            QVERIFY2(m_shown.isEmpty(), qPrintable(m_shown.join('\n')));
        else {
            QCOMPARE(m_shown.size(), 1);
            // A write that failed names the file and what the system said.
            const QString expected = message.contains("%1") ? message.arg(m_exportPath) : message;
            // Something must follow the start: the reason the system gave.
            QVERIFY2(m_shown.at(0).startsWith(expected) && m_shown.at(0).size() > expected.size(),
                qPrintable(m_shown.at(0)));
        }
        QFile file(m_exportPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The older export's bytes are unchanged.
        QCOMPARE(file.readAll(), QByteArray("old export\n"));
        // Besides SYSTEM.CFG the folder holds only sales.xls: the failed export leaves no other
        // file behind.
        QStringList files = QDir(m_dir->path()).entryList(QDir::Files);
        files.removeAll("SYSTEM.CFG");
        QCOMPARE(files, QStringList("sales.xls"));
        // The progress dialog is gone once the export has ended.
        QVERIFY(!dialog.findChild<QProgressDialog *>("exportProgress"));

        // Mended, the next export writes every line.
        file.close();
        exportLines(dialog);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The header plus one line for each found row, each ending with LF.
        QCOMPARE(file.readAll().count('\n'), dialog.model()->foundRows() + 1);
    }

    // A database of an older release, without the query's index, gains it
    // at start with its lines unchanged; each filter, and the count and
    // total, are then answered from the index entries, never from a line the
    // filter rejects.
    void olderDatabaseGainsTheIndex_data()
    {
        // Each row gives filter texts and the same filter in SQL for the shell.
        QTest::addColumn<QString>("scale");
        QTest::addColumn<QString>("article");
        QTest::addColumn<QString>("lowest");
        QTest::addColumn<QString>("highest");
        QTest::addColumn<QString>("sql");
        QTest::newRow("name") << "" << "pple" << "" << "" << " and PluName like '%pple%'";
        QTest::newRow("LF code") << "" << "" << "1005" << "1030" << " and Lfcode>=1005 and Lfcode<=1030";
        QTest::newRow("scale") << "0.0.2" << "" << "" << "" << " and ScaleId like '%0.0.2%'";
        QTest::newRow("all three") << "0.0.2" << "e" << "1000" << "1200"
                                   << " and ScaleId like '%0.0.2%' and PluName like '%e%'"
                                      " and Lfcode>=1000 and Lfcode<=1200";
    }
    void olderDatabaseGainsTheIndex()
    {
        QFETCH(QString, scale);
        QFETCH(QString, article);
        QFETCH(QString, lowest);
        QFETCH(QString, highest);
        QFETCH(QString, sql);
        // 2000 lines spread over three days.
        addLines(2000);
        QSqlDatabase db = QSqlDatabase::database();
        QSqlQuery q(db);
        // As an older release left it: lines of every kind, no such index.
        QVERIFY(q.exec("drop index Sales_QueryFilters"));
        // Three odd lines: all NULL, empty texts with ' 12x' as LF code and a very large price,
        // and a blob LF code and name. The index build must leave them as they are.
        QVERIFY(q.exec("insert into Sales (ScaleId,Lfcode,PluName,TotalPrice,Saletime) values "
                       "(NULL,NULL,NULL,NULL,NULL), ('',' 12x','',1e300,'" + kToday + " 08:00:00'), "
                       "('10.0.0.2',X'00ff',X'41',-0.5,'" + kToday + " 09:00:00')"));
        // quote() writes each value with its kind, so the comparison catches a value that changed
        // in kind as well as in content.
        const QString dump = "select quote(ID),quote(ScaleId),quote(User),quote(Lfcode),quote(PluName),"
                             "quote(UnitPrice),quote(WeightUnit),quote(TotalPrice),quote(Saletime),"
                             "quote(OnlineTime),quote(TickNo) from Sales order by ID";
        // Dumped before the index is built; it holds more than 2000 lines.
        const QString before = sqliteShell(dump);
        QVERIFY(before.count('\n') > 2000);
        // The query and the connection are released so init can work on the file.
        q.clear();
        db.close();

        // init runs again on the file without the index.
        QVERIFY(SalesDatabase::init(db));
        {
            // The window builds the index beside it.
            SalesIndexBuilder builder(db.databaseName(), SalesDatabase::deferredIndexes());
            QSignalSpy built(&builder, &SalesIndexBuilder::finished);
            builder.start();
            // Waits twice the builder's busy wait for it to finish.
            QVERIFY(built.wait(2 * SalesIndexBuilder::BusyTimeoutMs));
            // An explained plan is made from the schema the connection read.
            db.close();
            QVERIFY(db.open());
        }
        // The index exists, every line is as it was, and the file passes SQLite's integrity check.
        QCOMPARE(sqliteShell("select count(*) from sqlite_master where type='index' and name='Sales_QueryFilters'"),
            QStringLiteral("1"));
        QCOMPARE(sqliteShell(dump), before);
        QCOMPARE(sqliteShell("pragma integrity_check"), QStringLiteral("ok"));

        // The query, its pages placed by their keys, which the plans below seek.
        SaleDetailQueryDialog dialog;
        setRange(dialog, -1, 0);
        edit<QLineEdit>(dialog, "LE_ScaleIP")->setText(scale);
        edit<QLineEdit>(dialog, "LE_PluName")->setText(article);
        edit<QLineEdit>(dialog, "LE_LECodeBegin")->setText(lowest);
        edit<QLineEdit>(dialog, "LE_LFCodeEnd")->setText(highest);
        // The keys that placed the query's pages; the page statements below read between them.
        const QList<QByteArray> keys = queryPlacedByKeys(dialog);
        QVERIFY(!keys.isEmpty());

        // The same filter the dialog used, built directly so its statements can be explained.
        SaleFilter filter;
        filter.begin = kYesterday + " 00:00:00";
        filter.end = kToday + " 23:59:59";
        filter.scale = scale;
        filter.article = article;
        filter.lowest = lowest;
        filter.highest = highest;
        // The placing of the lines, their sums, and a page read between two
        // keys: each a search of the index in the listed order, no sort.
        const QString range = "Sales_QueryFilters (Saletime>? AND Saletime<?)";
        // The id cap limits the search to lines that existed when the list was made.
        const QString where = filter.condition() + " and aa.ID<=?";
        // A page read searches the index over the time range and then fetches each line by its
        // rowid.
        const QStringList pageSteps = {"SEARCH aa USING INDEX " + range,
            "SEARCH bb USING INTEGER PRIMARY KEY (rowid=?) LEFT-JOIN"};
        // The listing and the sums are answered from the index alone; so are page reads from the
        // first key to the second, and from the last key on.
        const QList<QPair<QString, QStringList>> statements = {
            {"select " + QString(SaleListKey::Select) + " from Sales as aa where " + where + SaleRowReader::ListedOrder,
                {"SEARCH aa USING COVERING INDEX " + range}},
            {"select count(*),sum(TotalPrice) from Sales as aa where " + where,
                {"SEARCH aa USING COVERING INDEX " + range}},
            {SaleRowReader::pageStatement(filter, keys.first(), keys.value(1)), pageSteps},
            {SaleRowReader::pageStatement(filter, keys.last(), QByteArray()), pageSteps},
        };
        // Asked of SQLite's shell, which leaves the values unbound: the
        // plan does not depend on them.
        for (const auto &statement : statements) {
            QStringList steps;
            for (const QString &line : sqliteShell("explain query plan " + statement.first).split('\n'))
                if (line != "QUERY PLAN")
                    steps << line.mid(3);
            QCOMPARE(steps, statement.second);
        }

        // The count also matches the shell's count over the same range and filter.
        QCOMPARE(edit<QLineEdit>(dialog, "LE_Count")->text(),
            sqliteShell("select count(*) from Sales where " + dayRange(-1, 0) + sql));
    }

    // Closing the window stops a query that waits for a lock held
    // elsewhere instead of waiting it out.
    void closingStopsAQueryWaitingForALock()
    {
        // A one-minute busy wait, so closing must stop the query rather than wait out the lock.
        setConnectOptions("QSQLITE_BUSY_TIMEOUT=60000");
        Locker locker;
        QElapsedTimer closing;
        {
            SaleDetailQueryDialog dialog;
            dialog.findChild<QPushButton *>("btn_query")->click();
            // After 100 ms the query still waits on the lock.
            QTest::qWait(100);
            QVERIFY(dialog.isBusy());
            // The timer starts before the scope ends, so the time measured includes destroying the
            // dialog.
            closing.start();
        }
        QVERIFY2(closing.elapsed() < 30000, qPrintable(QString::number(closing.elapsed())));
        // Stopping the query shows no warning.
        QVERIFY(m_shown.isEmpty());
    }

    // An export asked for while the query still runs waits for it and
    // writes its lines, in the listed order, each once.
    void exportWhileTheQueryRuns()
    {
        // 20000 lines, so the query is still running when the export is asked for.
        addLines(20000);
        SaleDetailQueryDialog dialog;
        setRange(dialog, -1, 1);
        dialog.findChild<QPushButton *>("btn_query")->click();
        // Busy right after the click: the query runs beside the window.
        QVERIFY(dialog.isBusy());
        exportLines(dialog);
        QCOMPARE(m_shown, QStringList({"Info: Export Excel Success"}));
        QFile file(m_exportPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QList<QByteArray> lines = file.readAll().split('\n');
        // The header first, and an empty piece after the last LF.
        QCOMPARE(lines.takeFirst(), (kListedHeaders.join('\t') + '\t').toUtf8());
        QCOMPARE(lines.takeLast(), QByteArray());
        QStringList ids;
        for (const QByteArray &line : lines)
            ids << QString::fromUtf8(line.left(line.indexOf('\t')));
        QCOMPARE(ids, sqliteShell("select ID from Sales where " + dayRange(-1, 1)
            + " order by Saletime,Lfcode,PluName,ScaleId,TotalPrice,ID").split('\n'));
        // The count shows the same number of lines as were exported.
        QCOMPARE(edit<QLineEdit>(dialog, "LE_Count")->text(), QString::number(ids.size()));
    }

    // Another program deletes lines and stores new ones after the query
    // began, the newest lines too, so that SQLite hands their ids to the
    // new ones. Every page of the list and the export then hold the lines
    // SQLite's shell listed at the start, those still stored, each in its
    // own page, in order, once; no line stored since comes in.
    void listStaysWhatItShowed_data()
    {
        QTest::addColumn<int>("idLines");
        // Places in the list at the start (from its end when negative).
        QTest::addColumn<QList<int>>("places");
        // How many of the table's newest lines go, and a clean-up's condition.
        QTest::addColumn<int>("newest");
        QTest::addColumn<QString>("cleanUp");
        // Lines of the listed range stored afterwards.
        QTest::addColumn<int>("stored");
        // How many of the newest lines a back office settles first.
        QTest::addColumn<int>("settled");
        // Places in the list, where -1 is the last line.
        const QList<int> scattered = {0, 5, 255, 256, 300, 301, 511, 512, 513, 2000, -1};
        QTest::newRow("scattered, placed by id") << SaleLinePlaces::MaxIds << scattered << 0 << "" << 0 << 0;
        QTest::newRow("scattered, placed by keys") << 0 << scattered << 0 << "" << 0 << 0;
        // Three pages by id, then keys, with 40 new lines stored afterwards.
        QTest::newRow("scattered, by id then keys") << 3 * SaleLineModel::PageRows << scattered << 0 << "" << 40 << 0;
        // One line in three of today's noon second goes.
        QTest::newRow("one second's lines before page starts") << 0 << QList<int>() << 0
                                                               << "Saletime='" + kToday + " 12:00:00' and ID%3=0" << 0 << 0;
        // Yesterday's lines go and 300 new ones come.
        QTest::newRow("old lines cleaned up, new stored") << 0 << QList<int>() << 0
                                                          << "Saletime<'" + kToday + " 00:00:00'" << 300 << 0;
        // The 25 newest lines go, and 60 new ones take up ids they had.
        QTest::newRow("newest deleted, ids given again, by id") << SaleLinePlaces::MaxIds << QList<int>() << 25 << ""
                                                                << 60 << 0;
        QTest::newRow("newest deleted, ids given again, by keys") << 0 << QList<int>({7, 900}) << 700 << "" << 400 << 0;
        // The 300 newest get an OnlineTime before the 25 newest are deleted.
        QTest::newRow("newest settled, then deleted, ids given again") << 0 << QList<int>() << 25 << "" << 60 << 300;
        // The condition 1 deletes every line.
        QTest::newRow("every line deleted, new stored") << 0 << QList<int>() << 0 << "1" << 50 << 0;
    }
    void listStaysWhatItShowed()
    {
        QFETCH(int, idLines);
        QFETCH(QList<int>, places);
        QFETCH(int, newest);
        QFETCH(QString, cleanUp);
        QFETCH(int, stored);
        QFETCH(int, settled);
        // The ticket column makes rowTexts at 14 and the export's ticket cell tell apart two lines
        // that share an id.
        writeConfig("[Function]\nIsShowTickNo=true\n");
        addLines(3000);
        // The newest lines of the table.
        addLinesOfOneSecond();
        SaleDetailQueryDialog dialog;
        dialog.findChild<SaleQuery *>()->setIdLines(idLines);
        setRange(dialog, -1, 1);
        // A three-day range, so yesterday's and today's lines are all listed.
        query(dialog);

        // The list at the start, as SQLite's shell orders it: the id and
        // ticket of each line.
        const QString listed = "select ID, TickNo from Sales where " + dayRange(-1, 1)
            + " order by Saletime,Lfcode,PluName,ScaleId,TotalPrice,ID";
        QStringList atStart;
        QHash<QString, QString> ticket;
        // Each shell line is "ID|TickNo"; the ticket is kept for every id listed.
        for (const QString &line : sqliteShell(listed).split('\n')) {
            atStart << line.section('|', 0, 0);
            ticket.insert(atStart.last(), line.section('|', 1));
        }
        // More than fifteen pages are listed.
        QVERIFY(atStart.size() > 15 * SaleLineModel::PageRows);
        QCOMPARE(dialog.model()->foundRows(), atStart.size());
        QCOMPARE(edit<QLineEdit>(dialog, "LE_Count")->text(), QString::number(atStart.size()));

        // The other program's changes, through SQLite's shell.
        QStringList gone;
        for (int place : places)
            gone << atStart.at(place < 0 ? atStart.size() + place : place);
        QString changes;
        // The changes run in this order: settling, deleting places, deleting the newest, cleaning
        // up, storing.
        if (settled > 0)
            changes += QString("update Sales set OnlineTime='%1 23:00:00' where ID in "
                               "(select ID from Sales order by ID desc limit %2);")
                           .arg(kToday)
                           .arg(settled);
        if (!gone.isEmpty())
            changes += "delete from Sales where ID in (" + gone.join(',') + ");";
        if (newest > 0)
            changes += QString("delete from Sales where ID in (select ID from Sales order by ID desc limit %1);")
                           .arg(newest);
        if (!cleanUp.isEmpty())
            changes += "delete from Sales where " + cleanUp + ";";
        if (stored > 0)
            changes += "with recursive n(i) as (select 1 union all select i+1 from n where i<" + QString::number(stored)
                + ") insert into Sales (ScaleId,Lfcode,PluName,TotalPrice,Weight,Saletime,TickNo) select "
                  "'10.0.0.'||(i%3), 1000+i%4, 'Apple '||(i%2), i%13, 0.25, case when i%2 then '" + kToday
                + " 12:00:00' else '" + kYesterday + " 0'||(i%10)||':30:00' end, 'New'||i from n;";
        // The highest id before the changes; a new line at or below it has an id that a listed
        // line had.
        const QString lastId = sqliteShell("select max(ID) from Sales");
        // One writable run of the shell for all changes.
        sqliteShell(changes, false);
        // SQLite gave new lines ids that lines of the list had.
        if (newest > 0 && stored > 0)
            QVERIFY(sqliteShell("select count(*) from Sales where TickNo like 'New%' and ID<=" + lastId).toInt() > 0);

        // The lines of the list still stored as they were.
        QSet<QString> kept;
        // A listed line counts as kept only if its id still has its old ticket. A new line that
        // took its id has a New ticket, so it is not kept.
        for (const QString &line : sqliteShell("select ID, TickNo from Sales").split('\n'))
            if (ticket.value(line.section('|', 0, 0)) == line.section('|', 1) && !line.isEmpty())
                kept.insert(line.section('|', 0, 0));
        // At least one listed line is gone.
        QVERIFY(kept.size() < atStart.size());

        // Page by page: the lines kept of that page, in order, then empty
        // rows or, placed by id, each deleted line empty in its place.
        const int pages = (atStart.size() + SaleLineModel::PageRows - 1) / SaleLineModel::PageRows;
        QStringList exported;
        for (int page = 0; page < pages; ++page) {
            const int first = page * SaleLineModel::PageRows;
            const QStringList slice = atStart.mid(first, SaleLineModel::PageRows);
            QStringList shown;
            QStringList expected;
            for (int i = 0; i < slice.size(); ++i) {
                const QStringList texts = dialog.rowTexts(first + i);
                // A row is either a kept line or empty in every column.
                if (!texts.at(0).isEmpty()) {
                    shown << texts.at(0);
                    QCOMPARE(texts.at(14), ticket.value(texts.at(0)));
                } else {
                    QVERIFY(texts.join(QString()).isEmpty());
                }
                // Lines placed by id stay in their places, and a deleted one is empty there.
                if (first + i < idLines)
                    QCOMPARE(texts.at(0), kept.contains(slice.at(i)) ? slice.at(i) : QString());
                if (kept.contains(slice.at(i)))
                    expected << slice.at(i);
            }
            // Each page shows its kept lines in order, each once.
            QCOMPARE(shown, expected);
            exported += expected;
        }
        // Walking every page keeps the cache within its bound.
        QVERIFY(dialog.model()->cachedRows() <= SaleLineModel::CachedPages * SaleLineModel::PageRows);

        // The export: the same lines, in the same order.
        exportLines(dialog);
        QCOMPARE(m_shown, QStringList({"Info: Export Excel Success"}));
        QFile file(m_exportPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QList<QByteArray> lines = file.readAll().split('\n');
        // The header is removed, and the last piece after the final LF must be empty.
        lines.removeFirst();
        QCOMPARE(lines.takeLast(), QByteArray());
        QStringList ids;
        for (const QByteArray &line : lines) {
            const QList<QByteArray> cells = line.split('\t');
            ids << QString::fromUtf8(cells.first());
            // Lines end with a tab, so the last cell is empty and the ticket is second to last.
            QCOMPARE(QString::fromUtf8(cells.value(cells.size() - 2)), ticket.value(ids.last()));
        }
        // The export holds the same kept lines as the pages, in the same order.
        QCOMPARE(ids, exported);
    }

    // More of the newest lines deleted than the query keeps fingerprints of,
    // and new ones stored with their ids: the lines just below the deleted
    // ones, at most an eighth as many, may stay out; no new line comes in,
    // and the rest is listed as it was, in order, each once.
    void newestDeletedPastTheFingerprints()
    {
        writeConfig("[Function]\nIsShowTickNo=true\n");
        // TopLines + 14464 lines, of which TopLines + 4464 newest are deleted, leaving 10000 of
        // the lines listed at the start.
        const int lines = SaleSnapshot::TopLines + 14464;
        const int deleted = SaleSnapshot::TopLines + 4464;
        // All lines fall yesterday. time(i % 86400, 'unixepoch') gives the time of day, so i =
        // 3661 is 01:01:01. Tickets are S followed by i.
        sqliteShell(QString("with recursive n(i) as (select 1 union all select i+1 from n where i<%1) "
                            "insert into Sales (ScaleId,Lfcode,PluName,TotalPrice,Saletime,TickNo) select "
                            "'10.0.0.1', 1000+i%50, 'Apple', i%13, '%2 '||time(i%86400,'unixepoch'), 'S'||i from n")
                        .arg(lines)
                        .arg(kYesterday),
            false);
        SaleDetailQueryDialog dialog;
        // Every page is placed by keys.
        dialog.findChild<SaleQuery *>()->setIdLines(0);
        setRange(dialog, -1, -1);
        query(dialog);
        const QStringList atStart = sqliteShell("select ID from Sales where " + dayRange(-1, -1)
            + " order by Saletime,Lfcode,PluName,ScaleId,TotalPrice,ID").split('\n');
        QCOMPARE(dialog.model()->foundRows(), atStart.size());

        // After the deletes, 100 copies of remaining lines are stored with New tickets and the
        // same sale times, so they fall inside the listed range.
        sqliteShell(QString("delete from Sales where ID in (select ID from Sales order by ID desc limit %1);"
                            "insert into Sales (ScaleId,Lfcode,PluName,TotalPrice,Saletime,TickNo) select "
                            "ScaleId,Lfcode,PluName,TotalPrice,Saletime,'New'||ID from Sales limit 100;")
                        .arg(deleted),
            false);
        // Ids whose ticket is not New: the lines kept from the start.
        const QStringList keptIds = sqliteShell("select ID from Sales where TickNo not like 'New%'").split('\n');
        const QSet<QString> kept(keptIds.begin(), keptIds.end());
        QStringList shown;
        for (int first = 0; first < atStart.size(); first += SaleLineModel::PageRows) {
            QStringList expected;
            for (const QString &id : atStart.mid(first, SaleLineModel::PageRows))
                if (kept.contains(id))
                    expected << id;
            // at only moves forward, so a line out of order or shown twice fails the check below.
            int at = 0;
            for (int line = first; line < qMin(atStart.size(), first + SaleLineModel::PageRows); ++line) {
                const QStringList texts = dialog.rowTexts(line);
                // Empty rows stand for lines that are gone.
                if (texts.at(0).isEmpty())
                    continue;
                QVERIFY2(!texts.at(14).startsWith("New"), qPrintable(texts.join(' ')));
                // In the page's order, each once.
                while (at < expected.size() && expected.at(at) != texts.at(0))
                    ++at;
                QVERIFY2(at < expected.size(), qPrintable(texts.at(0)));
                shown << expected.at(at++);
            }
        }
        // At most an eighth of the deleted count may be missing from the kept lines: TopLines +
        // 4464 deleted lets (TopLines + 4464) / 8 stay out.
        QVERIFY2(shown.size() >= kept.size() - deleted / 8, qPrintable(QString::number(shown.size())));

        exportLines(dialog);
        QFile file(m_exportPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QList<QByteArray> rows = file.readAll().split('\n');
        rows.removeFirst();
        rows.removeLast();
        QStringList exported;
        for (const QByteArray &row : rows)
            exported << QString::fromUtf8(row.left(row.indexOf('\t')));
        // The export lists exactly the lines the pages showed.
        QCOMPARE(exported, shown);
    }

    // A page read enters the index at its own first line: reading a page far
    // down the list takes as many steps, as SQLite's shell counts them, as
    // the page holds, not as the lines before it.
    void pageReadSeeksItsOwnKeys()
    {
        // 20000 lines over three days give many pages.
        addLines(20000);
        SaleDetailQueryDialog dialog;
        setRange(dialog, -1, 1);
        // Placed by keys, one key for each page.
        const QList<QByteArray> keys = queryPlacedByKeys(dialog);
        const QStringList atStart = sqliteShell("select ID from Sales where " + dayRange(-1, 1)
            + " order by Saletime,Lfcode,PluName,ScaleId,TotalPrice,ID").split('\n');
        const int rows = SaleLineModel::PageRows;
        // One key per page, the count rounded up.
        QCOMPARE(keys.size(), (atStart.size() + rows - 1) / rows);

        SaleFilter filter;
        filter.begin = kYesterday + " 00:00:00";
        filter.end = QDate::currentDate().addDays(1).toString("yyyy-MM-dd") + " 23:59:59";
        // The second-to-last page, so the read starts far down the list and ends at the last
        // page's key.
        const int page = keys.size() - 2;
        // Parameters after the filter's values: the id cap, then two keys of SaleListKey::Columns
        // each, then the row limit.
        const int first = filter.values().size() + 1;
        // ?1 and ?2 are the time range. The id cap is set 100 above the number of lines listed.
        QString script = ".param init\n.param set ?1 '" + filter.begin + "'\n.param set ?2 '" + filter.end + "'\n"
            + QString(".param set ?%1 %2\n").arg(first).arg(atStart.size() + 100);
        for (int k = 0; k < 2; ++k) {
            // quote() gives the key columns of each page's first line as SQL literals. ID comes
            // last and is not used as a key parameter.
            const QStringList literals = sqliteShell("select quote(Saletime),quote(Lfcode),quote(PluName),"
                                                     "quote(ScaleId),quote(TotalPrice),ID from Sales where ID="
                + atStart.at((page + k) * rows)).split('|');
            for (int c = 0; c < SaleListKey::Columns; ++c)
                script += QString(".param set ?%1 \"%2\"\n").arg(first + k * SaleListKey::Columns + c + 1).arg(literals.at(c));
        }
        // The page's row limit, then statistics on, then a count of what the page statement
        // returns.
        script += QString(".param set ?%1 %2\n.stats on\nselect count(*) from (").arg(first + 2 * SaleListKey::Columns + 1).arg(rows)
            + SaleRowReader::pageStatement(filter, keys.at(page), keys.at(page + 1)) + ");\n";
        const QString answer = sqliteShell(script, true, true);
        // The page returns exactly one page of lines.
        QVERIFY2(answer.startsWith(QString::number(rows) + '\n'), qPrintable(answer));
        const QRegularExpressionMatch steps = QRegularExpression("Virtual Machine Steps: +(\\d+)").match(answer);
        QVERIFY2(steps.hasMatch(), qPrintable(answer));
        // Fewer than 100 machine steps per line read.
        QVERIFY2(steps.captured(1).toLongLong() < 100 * rows, qPrintable(steps.captured(0)));
    }

    void totalUsesPriceDecimals()
    {
        // Position=3 gives the total three decimals: 17.500.
        writeConfig("[WJB1000]\nPosition=3\n");
        SaleDetailQueryDialog dialog;
        query(dialog);
        QCOMPARE(edit<QLineEdit>(dialog, "LE_Total")->text(), QStringLiteral("17.500"));
    }

private:
    // The query and the export run beside the window; these wait for them.
    static void query(SaleDetailQueryDialog &dialog)
    {
        // Waits up to 30 s for the query running beside the window.
        dialog.findChild<QPushButton *>("btn_query")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.isBusy(), 30000);
    }
    // A query whose pages are all placed by their keys, which it returns.
    static QList<QByteArray> queryPlacedByKeys(SaleDetailQueryDialog &dialog)
    {
        auto *saleQuery = dialog.findChild<SaleQuery *>();
        // No lines by id, so every page is placed by its key.
        saleQuery->setIdLines(0);
        QList<QByteArray> keys;
        // Keys arrive through the placed signal, maybe in several batches. The connection is
        // removed before returning, since the lambda refers to the local list.
        const QMetaObject::Connection placed = connect(saleQuery, &SaleQuery::placed,
            [&keys](const SaleLinePlaces &more) { keys += more.pages.toList(); });
        query(dialog);
        disconnect(placed);
        return keys;
    }
    static void exportLines(SaleDetailQueryDialog &dialog)
    {
        dialog.findChild<QPushButton *>("btn_export")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.isBusy(), 30000);
    }
    static void setRange(SaleDetailQueryDialog &dialog, int firstDay, int lastDay)
    {
        const QDate today = QDate::currentDate();
        // Day offsets from today: -1 and 1 run from yesterday 00:00:00 to tomorrow 23:59:59.
        edit<QDateTimeEdit>(dialog, "DT_saleTimeBegin")->setDateTime(QDateTime(today.addDays(firstDay), QTime(0, 0)));
        edit<QDateTimeEdit>(dialog, "DT_saleTimeEnd")->setDateTime(QDateTime(today.addDays(lastDay), QTime(23, 59, 59)));
    }
    // Lines of a busy shop over the three days around today: names, LF
    // codes and scales repeat, prices have cents.
    static void addLines(int count)
    {
        const QStringList names = {"Apple", "Apricot", "Pear_1", "Plum", "100%juice", "O'Brien's ham", "Grape",
            "Lemon"};
        QSqlDatabase db = QSqlDatabase::database();
        // One transaction for all inserts, committed once at the end.
        QVERIFY(db.transaction());
        QSqlQuery q(db);
        QVERIFY(q.prepare("insert into Sales (ScaleId,User,Lfcode,PluName,UnitPrice,WeightUnit,TotalPrice,Weight,"
                          "Saletime,OnlineTime,rebate,quantity,Clerk,TickNo) values (?,0,?,?,?,?,?,1.5,?,?,0,1,2,?)"));
        for (int i = 0; i < count; ++i) {
            // i % 3 - 1 picks yesterday, today or tomorrow. The time is (i * 7919) % 86400
            // seconds, so i = 1 gives 02:11:59 today.
            const QString time = QDateTime(QDate::currentDate().addDays(i % 3 - 1), QTime(0, 0).addSecs((i * 7919) % 86400))
                                     .toString("yyyy-MM-dd HH:mm:ss");
            for (const QVariant &v : {QVariant("10.0.0." + QString::number(i % 7 + 1)), QVariant(1000 + (i * 37) % 250),
                     QVariant(names.at((i * 5) % names.size())), QVariant(((i * 13) % 1000) / 100.0), QVariant(i % 14),
                     QVariant(((i * 29) % 10000) / 100.0), QVariant(time), QVariant(time), QVariant("N" + QString::number(i))})
                q.addBindValue(v);
            QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
        }
        QVERIFY(db.commit());
    }
    // Lines of one second across several pages, with and without the
    // columns the order runs through.
    static void addLinesOfOneSecond()
    {
        QSqlQuery q;
        // 1500 lines at today 12:00:00. A CASE with no ELSE yields NULL, so i % 5 == 0 has no
        // scale, i % 7 == 0 no LF code and i % 11 == 0 no name.
        QVERIFY(q.exec("with recursive n(i) as (select 1 union all select i+1 from n where i<1500) "
                       "insert into Sales (ScaleId,Lfcode,PluName,TotalPrice,Saletime,TickNo) select "
                       "case when i%5 then '10.0.0.'||(i%3) end, case when i%7 then 1000+i%4 end, "
                       "case when i%11 then 'Apple '||(i%2) end, i%13, '" + kToday + " 12:00:00', 'S'||i from n"));
    }
    // SQLite's own shell, asked on the same file: a statement, or a script
    // of dot-commands and statements on its input.
    static QString sqliteShell(const QString &sql, bool readOnly = true, bool script = false)
    {
        const QString shell = QStandardPaths::findExecutable("sqlite3");
        // The test cannot go on without the shell, so it stops.
        if (shell.isEmpty())
            qFatal("sqlite3 is missing (scripts/packages.d/sales.txt)");
        QProcess p;
        // No header line, with fields split by | and rows by LF.
        QStringList arguments = {"-batch", "-noheader", "-separator", "|", SalesDatabase::filePath()};
        if (!script)
            arguments << sql;
        if (readOnly)
            arguments.prepend("-readonly");
        p.start(shell, arguments);
        // A script goes on the shell's input; closing the channel ends its input.
        if (script)
            p.write(sql.toUtf8());
        p.closeWriteChannel();
        if (!p.waitForFinished(60000) || p.exitCode() != 0)
            qFatal("sqlite3 failed: %s", p.readAllStandardError().constData());
        // Trimmed, so a single answer has no trailing LF.
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }
    static QString dayRange(int firstDay, int lastDay)
    {
        const QDate today = QDate::currentDate();
        // Both ends are included, as the dialog's range is.
        return QString("Saletime>='%1 00:00:00' and Saletime<='%2 23:59:59'")
            .arg(today.addDays(firstDay).toString("yyyy-MM-dd"), today.addDays(lastDay).toString("yyyy-MM-dd"));
    }
    static QList<qint64> storedIds(const QString &condition)
    {
        QSqlQuery q;
        q.setForwardOnly(true);
        if (!q.exec("select ID from Sales where " + condition))
            qFatal("%s", qPrintable(q.lastError().text()));
        QList<qint64> ids;
        while (q.next())
            ids << q.value(0).toLongLong();
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    // A second connection holding the file's exclusive lock while it lives.
    struct Locker
    {
        // A second connection named "locker" on the same file; the test stops if it cannot take
        // the exclusive lock.
        Locker()
        {
            QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "locker");
            other.setDatabaseName(SalesDatabase::filePath());
            if (!other.open() || !QSqlQuery(other).exec("BEGIN EXCLUSIVE"))
                qFatal("cannot lock the database");
        }
        ~Locker()
        {
            {
                QSqlDatabase other = QSqlDatabase::database("locker");
                QSqlQuery(other).exec("ROLLBACK");
                other.close();
            }
            QSqlDatabase::removeDatabase("locker");
        }
    };
    // The default connection, reopened with these options when a window opens it.
    static void setConnectOptions(const QString &options)
    {
        // Closed so the options apply when the connection is next opened.
        QSqlDatabase db = QSqlDatabase::database(QSqlDatabase::defaultConnection, false);
        db.close();
        db.setConnectOptions(options);
    }
    static void closeDefaultConnection()
    {
        QSqlDatabase::database(QSqlDatabase::defaultConnection, false).close();
    }
    static bool writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        // False if the file cannot be opened or not every byte is written.
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
    }
    // The headers of the columns the table shows, left to right.
    static QStringList shownHeaders(SaleDetailQueryDialog &dialog)
    {
        auto *view = dialog.findChild<QTableView *>("tableView");
        QStringList headers;
        // Hidden columns are skipped, so the list follows what the table shows.
        for (int c = 0; c < dialog.model()->columnCount(); ++c)
            if (!view->isColumnHidden(c))
                headers << dialog.model()->headerData(c, Qt::Horizontal).toString();
        return headers;
    }
    template <typename T>
    static T *edit(SaleDetailQueryDialog &dialog, const char *name)
    {
        // A missing widget stops the test with its name.
        T *w = dialog.findChild<T *>(name);
        if (!w)
            qFatal("missing widget %s", name);
        return w;
    }
    static QList<int> listedIds(SaleDetailQueryDialog &dialog)
    {
        QList<int> ids;
        // rowTexts at 0 is the S/N, the id; the sort leaves order out of the comparison.
        for (int r = 0; r < dialog.model()->foundRows(); ++r)
            ids << dialog.rowTexts(r).at(0).toInt();
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    void writeConfig(const QByteArray &content)
    {
        const QString path = m_dir->filePath("SYSTEM.CFG");
        QFile f(path);
        // Replaces SYSTEM.CFG with the given content, then opens a new ZQConfig on it in place of
        // the old one.
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();
        delete m_config;
        m_config = new ZQConfig(path);
    }

    // The folder of this test; init makes a new one before each test.
    QScopedPointer<QTemporaryDir> m_dir;
    // The config object made on the current SYSTEM.CFG; deleted in cleanup.
    ZQConfig *m_config = nullptr;
    // Every message shown as "title: text", in the order it came.
    QStringList m_shown;
    // The path the save prompt answers; empty stands for Cancel.
    QString m_exportPath;
    // Caption and filter of the last save prompt.
    QString m_fileCaption;
};

QTEST_MAIN(TestSaleDetailQuery)
#include "tst_saledetailquery.moc"
