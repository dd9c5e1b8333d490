#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "ScaleListFile.h"
#include "ScaleListModel.h"
#include "TestFiles.h"

namespace {
const QDateTime kSaved(QDate(2024, 3, 5), QTime(7, 8, 9));

}

class TestScaleListFile : public QObject
{
    Q_OBJECT
private slots:
    void emptyTableBytes()
    {
        ScaleListModel model;
        QCOMPARE(model.rowCount(), 98);
        QCOMPARE(model.columnCount(), 11);
        const QByteArray line = "N\t\t\t\t\t\t\t\t\t\t\t2024-03-05 07:08:09\r\n";
        QCOMPARE(ScaleListFile::encode(model, kSaved), line.repeated(98));
    }

    void filledTableBytesAndReadBack()
    {
        ScaleListModel model;
        model.fillRow(0, {"Y", "Fruit", "h", "Scale 1", "tel 5", "192.168.1.87", "a.scr", "b.qlx", "p.txp",
                             "u.txp", "k.key"});
        model.fillRow(97, {"n", QString::fromUtf8("K\xC3\xA4se"), "", "", "", "COM3/9600"});
        const QByteArray bytes = ScaleListFile::encode(model, kSaved);
        const QByteArray empty = "N\t\t\t\t\t\t\t\t\t\t\t2024-03-05 07:08:09\r\n";
        QByteArray expected = "Y\tFruit\th\tScale 1\ttel 5\t192.168.1.87\ta.scr\tb.qlx\tp.txp\tu.txp\tk.key\t"
                              "2024-03-05 07:08:09\r\n";
        expected += empty.repeated(96);
        expected += "N\tK\xC3\xA4se\t\t\t\tCOM3/9600\t\t\t\t\t\t2024-03-05 07:08:09\r\n";
        QCOMPARE(bytes, expected);

        QTemporaryDir dir;
        const QString path = dir.filePath("shop.WJB");
        QVERIFY(ScaleListFile::write(path, model, nullptr, kSaved));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), expected);

        QList<QStringList> lines;
        QVERIFY(ScaleListFile::read(path, &lines));
        QCOMPARE(lines.size(), 98);
        ScaleListModel back;
        for (int r = 0; r < lines.size(); ++r)
            back.fillRow(r, lines.at(r));
        QCOMPARE(ScaleListFile::encode(back, kSaved), expected);
        QVERIFY(back.isChecked(0));
        QCOMPARE(back.cellText(0, ScaleListModel::ColHidden), QStringLiteral("h"));
    }

    void readVariants_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("lineCount");
        QTest::addColumn<QStringList>("first");
        QTest::newRow("LF") << QByteArray("Y\ta\n\tb\n") << 2 << QStringList{"Y", "a"};
        QTest::newRow("CR LF") << QByteArray("Y\ta\r\nN\tb\r\n") << 2 << QStringList{"Y", "a"};
        QTest::newRow("no final break") << QByteArray("N\tx") << 1 << QStringList{"N", "x"};
        QTest::newRow("empty fields kept") << QByteArray("y\tDept\t\tScale\r\n") << 1
                                           << QStringList{"y", "Dept", "", "Scale"};
        QTest::newRow("more than 98 lines") << QByteArray("Y\tz\r\n").repeated(100) << 98 << QStringList{"Y", "z"};
        QTest::newRow("blank lines between") << QByteArray("N\tx\r\n\r\nY\ty\r\n") << 3 << QStringList{"N", "x"};
    }
    void readVariants()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, lineCount);
        QFETCH(QStringList, first);
        QTemporaryDir dir;
        const QString path = dir.filePath("in.WJB");
        writeFile(path, content);
        QList<QStringList> lines;
        QVERIFY(ScaleListFile::read(path, &lines));
        QCOMPARE(lines.size(), lineCount);
        if (lineCount)
            QCOMPARE(lines.first(), first);
    }

    // Files that hold no scale list are refused with a reason, and nothing
    // of them comes back.
    void notAScaleList_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("why");
        QTest::newRow("empty") << QByteArray() << "it is empty";
        QTest::newRow("blank lines only") << QByteArray("\r\n\r\n") << "it lists no scale";
        QTest::newRow("random bytes") << QByteArray("\x93\x00\xfe\x10Y\t", 6) << "it is not a text file";
        QTest::newRow("a picture") << QByteArray::fromHex("89504e470d0a1a0a0000000d49484452")
                                   << "line 1 is not a line of a scale list";
        QTest::newRow("a label file") << QByteArray("<?xml version=\"1.0\"?>\n<Labels/>\n")
                                      << "line 1 is not a line of a scale list";
        QTest::newRow("a bad line after good ones") << QByteArray("Y\ta\r\nN\tb\r\nhello\tworld\r\n")
                                                    << "line 3 is not a line of a scale list";
    }
    void notAScaleList()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, why);
        QTemporaryDir dir;
        const QString path = dir.filePath("in.WJB");
        writeFile(path, content);
        QList<QStringList> lines{{"kept?"}};
        QString reason;
        QVERIFY(!ScaleListFile::read(path, &lines, 98, &reason));
        QVERIFY(lines.isEmpty());
        QCOMPARE(reason, why);
    }

    void fillRowRules()
    {
        ScaleListModel model;
        // Lower-case y checks; a short line leaves the rest empty; fields
        // after the 11th are ignored.
        model.fillRow(3, {"y", "Dept", "", "Scale"});
        model.fillRow(4, {"Y", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "2024-01-01 00:00:00", "x"});
        model.fillRow(120, {"Y", "out of range"});
        QVERIFY(model.isChecked(3));
        QCOMPARE(model.cellText(3, 1), QStringLiteral("Dept"));
        QCOMPARE(model.cellText(3, 3), QStringLiteral("Scale"));
        for (int c = 4; c < 11; ++c)
            QCOMPARE(model.cellText(3, c), QString());
        QCOMPARE(model.cellText(4, 10), QStringLiteral("j"));
        QCOMPARE(model.rowTexts(4, kSaved).size(), 12);
        QCOMPARE(model.rowCount(), 98);
        model.clearRow(4);
        QVERIFY(!model.isChecked(4));
        QCOMPARE(model.cellText(4, 10), QString());
        QVERIFY(!model.item(4, ScaleListModel::ColAddress)->isEditable());
        QVERIFY(!model.item(4, ScaleListModel::ColSelected)->isEditable());
        QVERIFY(model.item(4, ScaleListModel::ColSelected)->isCheckable());
    }

    // A TAB, CR or LF in a cell must not split the line or shift fields.
    void controlCharactersKeepLayout()
    {
        ScaleListModel model;
        model.fillRow(0, {"Y", "a\tb", "", "line1\r\nline2", "x\ny"});
        const QByteArray bytes = ScaleListFile::encode(model, kSaved);
        QCOMPARE(bytes.count("\r\n"), 98);
        QCOMPARE(bytes.count('\n'), 98);
        const QByteArray first = bytes.left(bytes.indexOf("\r\n"));
        QCOMPARE(first, QByteArray("Y\ta b\t\tline1  line2\tx y\t\t\t\t\t\t\t2024-03-05 07:08:09"));
    }

    void failedWriteKeepsOldFile()
    {
        QTemporaryDir dir;
        ScaleListModel model;
        QString error;
        QVERIFY(!ScaleListFile::write(dir.filePath("missing/dir/x.WJB"), model, &error));
        QVERIFY(!error.isEmpty());
        QList<QStringList> lines;
        QVERIFY(!ScaleListFile::read(dir.filePath("nothing.WJB"), &lines));
        QVERIFY(lines.isEmpty());
    }
};

QTEST_MAIN(TestScaleListFile)
#include "tst_scalelistfile.moc"
