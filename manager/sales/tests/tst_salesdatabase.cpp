#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

#include "FullDisk.h"
#include "HeldDatabase.h"
#include "ProgramDir.h"
#include "SalesDatabase.h"
#include "SalesIndexBuilder.h"
#include "SalesUploadIntake.h"

namespace {
QStringList names(QSqlDatabase &db, const QString &type)
{
    QSqlQuery q(db);
    q.prepare("select name from sqlite_master where type=? and name not like 'sqlite_%' order by name");
    q.addBindValue(type);
    q.exec();
    QStringList out;
    while (q.next())
        out << q.value(0).toString();
    return out;
}
QStringList columns(QSqlDatabase &db, const QString &table)
{
    QSqlQuery q(db);
    q.exec("pragma table_info(" + table + ")");
    QStringList out;
    while (q.next())
        out << q.value(1).toString();
    return out;
}
int count(QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q(db);
    q.exec(sql);
    return q.next() ? q.value(0).toInt() : -1;
}

// What the window does after the opening: the indexes left out are built
// beside it. The builder ends within its wait for a held database and a
// build of the test's few rows.
bool buildDeferred(QSqlDatabase &db)
{
    SalesIndexBuilder builder(db.databaseName(), SalesDatabase::deferredIndexes());
    QSignalSpy finished(&builder, &SalesIndexBuilder::finished);
    builder.start();
    return finished.wait(2 * SalesIndexBuilder::BusyTimeoutMs) && finished.first().at(0).toBool();
}
}

class TestSalesDatabase : public QObject
{
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> m_dir;
    QSqlDatabase m_db;

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        ProgramDir::setPath(m_dir->path());
    }
    void cleanup()
    {
        m_db.close();
        ProgramDir::setPath(QString());
    }

    void firstAndSecondStart()
    {
        QVERIFY(SalesDatabase::init(m_db));
        QVERIFY(QFile::exists(m_dir->filePath("DB/WJB1000.db")));
        QCOMPARE(QFile::permissions(m_dir->filePath("DB/WJB1000.db")),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
        QCOMPARE(names(m_db, "table"),
            QStringList({"HotkeyFunDetail", "Sales", "SalesMaster", "WeighUnitTable", "venderInfo"}));
        QCOMPARE(names(m_db, "index"),
            QStringList({"SalesMaster_Saletime", "SalesMaster_ScaleIp", "SalesMaster_TickNo",
                "Sales_QueryFilters", "Sales_Saletime", "Sales_TickNo"}));
        QCOMPARE(columns(m_db, "Sales").size(), 24);
        QCOMPARE(columns(m_db, "Sales").last(), QStringLiteral("TickNo"));
        QCOMPARE(count(m_db, "select count(*) from venderInfo where Name='' and Password=''"), 8);
        QCOMPARE(count(m_db, "select max(ID) from venderInfo"), 8);
        QCOMPARE(count(m_db, "select count(*) from WeighUnitTable"), 13);
        QSqlQuery q(m_db);
        q.exec("select UnitName from WeighUnitTable where UnitId=10");
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("PCS(Kg)"));
        for (const QString &t : {"SalesMaster"}) {
            const QStringList c = columns(m_db, t);
            for (const char *col : {"ScaleIp", "TickNo", "Saletime", "TotalMoney", "CGSTMoney", "SGSTMoney",
                     "RoundingMoney", "Weight"})
                QVERIFY2(c.contains(col), col);
        }

        // Edited rows survive a second start, and nothing is duplicated.
        QVERIFY(q.exec("update WeighUnitTable set UnitName='kilo' where UnitId=4"));
        QVERIFY(q.exec("update venderInfo set Name='Ann' where ID=2"));
        m_db.close();
        QVERIFY(SalesDatabase::init(m_db));
        QCOMPARE(count(m_db, "select count(*) from WeighUnitTable"), 13);
        QCOMPARE(count(m_db, "select count(*) from venderInfo"), 8);
        q = QSqlQuery(m_db);
        q.exec("select UnitName from WeighUnitTable where UnitId=4");
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("kilo"));
        q.exec("select Name from venderInfo where ID=2");
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("Ann"));
    }

    void oldLayoutIsUpgraded()
    {
        QDir(m_dir->path()).mkpath("DB");
        {
            QSqlDatabase old = SalesDatabase::connection();
            old.setDatabaseName(m_dir->filePath("DB/WJB1000.db"));
            QVERIFY(old.open());
            QSqlQuery q(old);
            QVERIFY(q.exec("CREATE TABLE Sales([ID] INTEGER PRIMARY KEY,[ScaleId] varchar(30) NULL,[User] integer,"
                           "[Lfcode] integer, [PluName] varchar(40),[UnitPrice] DECIMAL,[WeightUnit] integer,"
                           "TotalPrice DECIMAL,Weight DECIMAL,Saletime datetime,OnlineTime datetime,rebate integer,"
                           "quantity integer,Clerk integer, cgst decimal)"));
            QVERIFY(q.exec("insert into Sales (Lfcode) values (77)"));
            old.close();
        }
        QVERIFY(SalesDatabase::init(m_db));
        const QStringList cols = columns(m_db, "Sales");
        // The lower-case cgst definition counts as present; the rest follow in order.
        QCOMPARE(cols.mid(14), QStringList({"cgst", "PackWeight", "ErrorWeight", "SerialNum", "GstRounding", "DeptId",
                                   "CGSTMoney", "SGST", "SGSTMoney", "TickNo"}));
        QCOMPARE(count(m_db, "select Lfcode from Sales"), 77);
        // The indexes of a table that holds lines are left to the builder.
        QVERIFY(!names(m_db, "index").contains("Sales_TickNo"));
        QCOMPARE(SalesDatabase::deferredIndexes().size(), 3);
        QVERIFY(buildDeferred(m_db));
        m_db.close();
        QVERIFY(SalesDatabase::init(m_db));
        QVERIFY(SalesDatabase::deferredIndexes().isEmpty());
        QCOMPARE(columns(m_db, "Sales"), cols);
        QVERIFY(names(m_db, "index").contains("Sales_TickNo"));
    }

    // A database of the release before, its lines without the index the
    // sale query reads: the opening leaves the index to the builder, which
    // waits for a program that holds the file; meanwhile every user of the
    // database hears that it is being prepared. A builder ended early (the
    // program closed) leaves the database as it was.
    void earlierReleaseIsIndexedBesideTheWindow()
    {
        QVERIFY(SalesDatabase::init(m_db));
        QSqlQuery q(m_db);
        QVERIFY(q.exec("drop index Sales_QueryFilters"));
        QVERIFY(q.exec("with recursive n(i) as (select 1 union all select i + 1 from n where i < 2000) "
                       "insert into Sales (Lfcode, PluName, Saletime) "
                       "select i, 'Apple', '2024-01-01 10:00:00' from n"));
        m_db.close();
        QVERIFY(SalesDatabase::init(m_db));
        QCOMPARE(SalesDatabase::deferredIndexes().size(), 1);
        QVERIFY(SalesDatabase::deferredIndexes().first().contains("Sales_QueryFilters"));
        QVERIFY(!names(m_db, "index").contains("Sales_QueryFilters"));
        QVERIFY(SalesDatabase::problem().isEmpty());
        const QString file = m_db.databaseName();

        {
            auto builder = std::make_unique<SalesIndexBuilder>(file, SalesDatabase::deferredIndexes());
            HeldDatabase held(m_db);
            QVERIFY(held.isHeld());
            builder->start();
            QVERIFY(SalesDatabase::isPreparing());
            QVERIFY(!SalesDatabase::openIfClosed(m_db));
            QVERIFY2(SalesDatabase::problem().contains("is being prepared"), qPrintable(SalesDatabase::problem()));
            QStringList list{"1", "2"};
            QString why;
            QVERIFY(!SalesDatabase::applyHotkeyFunDetail(m_db, list, &why));
            QCOMPARE(why, SalesDatabase::problem());
            builder.reset();
            QVERIFY(!SalesDatabase::isPreparing());
        }
        QVERIFY(SalesDatabase::openIfClosed(m_db));
        QVERIFY(!names(m_db, "index").contains("Sales_QueryFilters"));

        SalesIndexBuilder builder(file, SalesDatabase::deferredIndexes());
        QSignalSpy progress(&builder, &SalesIndexBuilder::progress);
        QSignalSpy finished(&builder, &SalesIndexBuilder::finished);
        {
            HeldDatabase held(m_db);
            builder.start();
            QTest::qWait(100);
            QVERIFY(builder.isRunning());
            QVERIFY(finished.isEmpty());
        }
        QVERIFY(finished.wait(2 * SalesIndexBuilder::BusyTimeoutMs));
        QCOMPARE(finished.first().at(0).toBool(), true);
        QVERIFY(!progress.isEmpty());
        QCOMPARE(builder.percent(), 100);
        QVERIFY(!SalesDatabase::isPreparing());
        QVERIFY(SalesDatabase::openIfClosed(m_db));
        QVERIFY(names(m_db, "index").contains("Sales_QueryFilters"));
        QCOMPARE(count(m_db, "select count(*) from Sales"), 2000);
    }

    void hotkeyOverrides()
    {
        QVERIFY(SalesDatabase::init(m_db));
        QSqlQuery q(m_db);
        for (const char *row : {"(0, 4)", "(-3, 4)", "(225, 4)", "(1, 5)", "(1, 9)", "(224, 42)"})
            QVERIFY(q.exec(QString("insert into HotkeyFunDetail (iHotKey, KeyValue) values ") + row));
        m_db.close();
        QStringList list;
        for (int i = 0; i < 224; ++i)
            list << "-1";
        // The connection is closed: the reader opens it first.
        QVERIFY(SalesDatabase::applyHotkeyFunDetail(m_db, list));
        QCOMPARE(list.at(0), QStringLiteral("9"));
        QCOMPARE(list.at(223), QStringLiteral("42"));
        QCOMPARE(list.count("-1"), 222);
    }

    // Overrides that cannot be read (another program holds the database's
    // lock) leave the list as it was, and the reason names the database.
    void hotkeyOverridesNotRead()
    {
        QVERIFY(SalesDatabase::init(m_db));
        QVERIFY(QSqlQuery(m_db).exec("insert into HotkeyFunDetail (iHotKey, KeyValue) values (1, 5)"));
        const HeldDatabase held(m_db);
        QVERIFY(held.isHeld());
        QStringList list {"1", "2"};
        QString why;
        QVERIFY(!SalesDatabase::applyHotkeyFunDetail(m_db, list, &why));
        QCOMPARE(list, QStringList({"1", "2"}));
        QCOMPARE(why, "The sales database " + SalesDatabase::filePath() + " could not be read: database is locked");
    }

    // The folder made for the database is its owner's only whatever the
    // umask, and one that others could change is closed to them: nobody else
    // can delete or replace the database with the cashier passwords.
    void folderIsOwnerOnly_data()
    {
        QTest::addColumn<bool>("existing");
        QTest::newRow("new folder") << false;
        QTest::newRow("folder open to all") << true;
    }
    void folderIsOwnerOnly()
    {
        QFETCH(bool, existing);
        const QString folder = m_dir->filePath("DB");
        const mode_t umaskBefore = ::umask(0);
        if (existing)
            QVERIFY(::mkdir(QFile::encodeName(folder).constData(), 0777) == 0);
        const bool made = SalesDatabase::init(m_db);
        ::umask(umaskBefore);
        QVERIFY2(made, qPrintable(SalesDatabase::problem()));
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(folder).constData(), &st), 0);
        QCOMPARE(st.st_mode & 07777, mode_t(0700));
        QCOMPARE(::stat(QFile::encodeName(SalesDatabase::filePath()).constData(), &st), 0);
        QCOMPARE(st.st_mode & 07777, mode_t(0600));
    }

    // The database is made and opened only as a file in DB/: a symbolic link
    // there that leads nowhere or to a file that is no sales database, and a
    // FIFO or a folder in its place, are refused naming them, and nothing
    // outside DB/ is made or changes its mode (the umask letting all in); a
    // link to a sales database put elsewhere leads there, its mode its own.
    void strayDatabasePath_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("said"); // %1: the link's target; empty: opened
        QTest::newRow("dangling link") << "dangling" << "it is a symbolic link to %1, which does not exist";
        QTest::newRow("link to another file") << "foreign" << "it is a symbolic link to %1, which is no sales database";
        QTest::newRow("link to another database") << "other database"
                                                  << "it is a symbolic link to %1, which is no sales database";
        QTest::newRow("FIFO") << "fifo" << "it is a FIFO (named pipe)";
        QTest::newRow("folder") << "folder" << "it is a folder";
        QTest::newRow("link to a sales database") << "sales" << "";
    }
    void strayDatabasePath()
    {
        QFETCH(QString, kind);
        QFETCH(QString, said);
        const QString outside = m_dir->filePath("outside");
        QVERIFY(QDir().mkpath(outside));
        QVERIFY(QDir(m_dir->path()).mkdir("DB"));
        const QString file = SalesDatabase::filePath();
        QString target = outside + "/WJB1000.db";
        if (kind == "foreign" || kind == "other database") {
            target = outside + (kind == "foreign" ? "/notes.txt" : "/other.db");
            if (kind == "foreign") {
                QFile notes(target);
                QVERIFY(notes.open(QIODevice::WriteOnly));
                notes.write("not a database\n");
            } else {
                {
                    QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "other");
                    other.setDatabaseName(target);
                    QVERIFY(other.open());
                    QVERIFY(QSqlQuery(other).exec("create table Notes(x)"));
                    other.close();
                }
                QSqlDatabase::removeDatabase("other");
            }
        } else if (kind == "sales") {
            ProgramDir::setPath(outside);
            QVERIFY2(SalesDatabase::init(m_db), qPrintable(SalesDatabase::problem()));
            m_db.close();
            ProgramDir::setPath(m_dir->path());
            target = outside + "/DB/WJB1000.db";
        }
        if (kind == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        else if (kind == "folder")
            QVERIFY(QDir().mkdir(file));
        else
            QVERIFY(QFile::link(target, file));
        const QByteArray targetName = QFile::encodeName(target);
        if (QFile::exists(target))
            QCOMPARE(::chmod(targetName.constData(), 0644), 0);
        QFile targetFile(target);
        const QByteArray bytes = targetFile.open(QIODevice::ReadOnly) ? targetFile.readAll() : QByteArray();
        targetFile.close();
        const mode_t umaskBefore = ::umask(0);
        const bool made = SalesDatabase::init(m_db);
        ::umask(umaskBefore);
        if (said.isEmpty()) {
            QVERIFY2(made, qPrintable(SalesDatabase::problem()));
            QCOMPARE(names(m_db, "table").size(), 5);
        } else {
            QVERIFY(!made);
            QCOMPARE(SalesDatabase::problem(),
                "The sales database " + file + " cannot be opened: " + said.arg(target));
            QVERIFY(!m_db.isOpen());
            // Said again by every use.
            QVERIFY(!SalesDatabase::openIfClosed(m_db));
            QStringList list {"1"};
            QString why;
            QVERIFY(!SalesDatabase::applyHotkeyFunDetail(m_db, list, &why));
            QCOMPARE(why, SalesDatabase::problem());
            if (targetFile.exists()) {
                QVERIFY(targetFile.open(QIODevice::ReadOnly));
                QCOMPARE(targetFile.readAll(), bytes);
            }
        }
        m_db.close();
        // Nothing made, nothing's mode changed outside DB/.
        const bool targetMade = kind == "foreign" || kind == "other database" || kind == "sales";
        QCOMPARE(QFile::exists(target), targetMade);
        struct stat st {};
        if (targetMade) {
            QCOMPARE(::stat(targetName.constData(), &st), 0);
            QCOMPARE(st.st_mode & 07777, mode_t(0644));
        }
    }

    // A database that cannot be made on a full disk is said with the cause
    // at start and by every use, the sales upload too; once there is room
    // the next use makes it.
    void fullDiskIsNamed()
    {
        QVERIFY(QDir(m_dir->path()).mkdir("DB"));
        FullDisk disk(m_dir->filePath("DB"));
        disk.fill();
        QVERIFY(!SalesDatabase::init(m_db));
        const QString problem = SalesDatabase::problem();
        QVERIFY2(problem.startsWith("The sales database " + SalesDatabase::filePath() + " could not be created: "),
            qPrintable(problem));
        QVERIFY2(
            problem.contains(QRegularExpression("database or disk is full|" + disk.reason())), qPrintable(problem));

        QVERIFY(!SalesDatabase::openIfClosed(m_db));
        QCOMPARE(SalesDatabase::unreadableText(m_db, QSqlError()), problem);
        SalesUploadIntake::Setup setup;
        setup.databasePath = SalesDatabase::filePath();
        {
            SalesUploadIntake upload(setup);
            upload.take("{}");
            QVERIFY(!upload.finish());
            QCOMPARE(upload.failure(), problem);
        }

        disk.makeRoom();
        QVERIFY2(SalesDatabase::openIfClosed(m_db), qPrintable(SalesDatabase::problem()));
        QCOMPARE(SalesDatabase::problem(), QString());
        QCOMPARE(names(m_db, "table").size(), 5);
        m_db.close();
    }

    void unopenableDatabase()
    {
        // DB exists as a file, so the folder cannot be made: nothing is created.
        QFile f(m_dir->filePath("DB"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QVERIFY(!SalesDatabase::init(m_db));
        QVERIFY2(SalesDatabase::problem().endsWith("cannot be made: Not a directory"),
            qPrintable(SalesDatabase::problem()));
        QStringList list {"1"};
        QString why;
        QVERIFY(!SalesDatabase::applyHotkeyFunDetail(m_db, list, &why));
        QCOMPARE(list, QStringList {"1"});
        QCOMPARE(why, SalesDatabase::problem());
    }
};

QTEST_GUILESS_MAIN(TestSalesDatabase)
#include "tst_salesdatabase.moc"
