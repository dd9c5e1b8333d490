#include <QFile>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "LocalText.h"
#include "ScaleListFile.h"
#include "ScaleListModel.h"
#include "LocaleRun.h"
#include "TestFiles.h"

namespace {
const QDateTime kSaved(QDate(2024, 3, 5), QTime(7, 8, 9));

// A text as typed or pasted into a cell: letters, signs, Chinese, a
// character past U+FFFF, and in a text cell also tabs and line breaks.
QString randomText(QRandomGenerator &random, int length, bool withBreaks)
{
    static const QString pool = QString::fromUtf8("aZ09 .-_/:;|\"\xc3\xa4\xc3\x9f\xe6\xac\xa2\xe8\xbf\x8e\xe2\x82\xac");
    QString text;
    while (text.size() < length) {
        const int pick = random.bounded(pool.size() + 3);
        if (pick < pool.size())
            text += pool.at(pick);
        else if (pick == pool.size())
            text += QString::fromUtf8("\xf0\x9f\x8d\x8e");
        else if (withBreaks)
            text += pick == pool.size() + 1 ? QStringLiteral("\t") : QStringLiteral("\r\n");
    }
    return text;
}

QList<QStringList> readBack(const QString &path, ScaleListFile::Beyond *beyond = nullptr, QString *why = nullptr)
{
    QList<QStringList> lines;
    ScaleListFile::read(path, &lines, ScaleListModel::RowCount, why, beyond);
    return lines;
}

void compareTables(const ScaleListModel &a, const ScaleListModel &b)
{
    for (int row = 0; row < ScaleListModel::RowCount; ++row) {
        QCOMPARE(a.isChecked(row), b.isChecked(row));
        for (int column = 1; column < ScaleListModel::ColumnCount; ++column)
            QCOMPARE(a.cellText(row, column), b.cellText(row, column));
    }
}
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
        QTest::newRow("random bytes") << QByteArray("\x13\x00\x7e\x10Y\t", 6) << "it is not a text file";
        // Bytes that are no text of the locale's encoding are named, never
        // read as replacement characters a save would write back.
        QTest::newRow("a picture") << QByteArray::fromHex("89504e470d0a1a0a0000000d49484452")
                                   << LocalText::undecodable(1, 1, '\x89');
        QTest::newRow("a name in an 8-bit encoding")
            << QByteArray("Y\tDept\r\nN\t\t\tCaf\xe9\r\n")
            << "its line 2 holds the byte E9 at position 8, which is no UTF-8 text; the program reads text files in "
               "the encoding of its locale (UTF-8) and keeps their bytes as they are"
               ": run it under a locale of the file's encoding, or convert the file to UTF-8 (for example with iconv)";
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

    // A cell holds what the file will: a text given with a TAB, a line break
    // or a zero character has them turned into blanks in a text cell, and is
    // refused in a file name cell; unfitText says which.
    void cellsHoldWhatTheFileHolds_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("held");
        QTest::addColumn<int>("said"); // -1 nothing, 0 refused, 1 taken with blanks
        QTest::newRow("plain department") << 1 << "Fruit" << "Fruit" << -1;
        QTest::newRow("pasted department") << 1 << "Fruit\tVeg\r\nMeat" << "Fruit Veg  Meat" << 1;
        QTest::newRow("scale name with LF") << 3 << "A\nB" << "A B" << 1;
        QTest::newRow("remarks with a zero") << 4 << QString::fromLatin1("tel\0005", 5) << "tel 5" << 1;
        const QString otherSigns = QString::fromUtf8("\xe2\x80\xa8\x1f|;");
        QTest::newRow("other signs kept") << 4 << otherSigns << otherSigns << -1;
        QTest::newRow("file name with TAB") << 8 << "p\tq.txp" << "old.txp" << 0;
        QTest::newRow("file name") << 10 << "h.key" << "h.key" << -1;
    }
    void cellsHoldWhatTheFileHolds()
    {
        QFETCH(int, column);
        QFETCH(QString, given);
        QFETCH(QString, held);
        QFETCH(int, said);
        ScaleListModel model;
        model.fillRow(2, {"Y", "", "", "", "", "", "", "", "old.txp"});
        QSignalSpy spy(&model, &ScaleListModel::unfitText);
        QCOMPARE(model.setData(model.index(2, column), given), said != 0);
        QCOMPARE(model.cellText(2, column), held);
        QCOMPARE(spy.size(), said < 0 ? 0 : 1);
        if (said >= 0) {
            QCOMPARE(spy.at(0).at(1).toString(), given);
            QCOMPARE(spy.at(0).at(2).toBool(), said == 1);
        }
        const QByteArray first = ScaleListFile::encode(model, kSaved).split('\n').at(2);
        QVERIFY(first.contains(held.toUtf8()));
    }

    // What a file holds past the table's rows and a line's twelve fields,
    // which a save of the table would drop.
    void whatTheTableDoesNotTake_data()
    {
        const QByteArray row = "N\ta\t\t\t\t\t\t\t\t\t\t2024-01-01 00:00:00\r\n";
        const QByteArray emptyRow = "N\t\t\t\t\t\t\t\t\t\t\t2024-01-01 00:00:00\r\n";
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("moreLines");
        QTest::addColumn<int>("withMoreFields");
        QTest::newRow("98 rows") << row.repeated(98) << 0 << false << 0;
        QTest::newRow("fewer rows") << row.repeated(3) << 0 << false << 0;
        QTest::newRow("two rows past") << row.repeated(100) << 2 << false << 0;
        QTest::newRow("a checked row past") << row.repeated(98) + "Y\r\n" << 1 << false << 0;
        QTest::newRow("empty rows and blank lines past")
            << row.repeated(98) + emptyRow + "\r\n" + emptyRow + "n\r\n" << 0 << false << 0;
        QTest::newRow("other text past") << row.repeated(98) + "hello\r\n" << 1 << false << 0;
        QTest::newRow("many rows past") << row.repeated(300) << 98 << true << 0;
        QTest::newRow("a long line past")
            << row.repeated(98) + QByteArray(ScaleListFile::MaxLineBytes + 1, 'x') + "\r\n" << 0 << true << 0;
        QTest::newRow("fields past the twelfth") << row + "Y\ta\t\t\t\t\t\t\t\t\t\tt\textra\r\n" + row
                                                 << 0 << false << 1;
        QTest::newRow("empty fields past the twelfth")
            << QByteArray("Y\ta\t\t\t\t\t\t\t\t\t\tt\t\t \r\n") << 0 << false << 0;
    }
    void whatTheTableDoesNotTake()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, lines);
        QFETCH(bool, moreLines);
        QFETCH(int, withMoreFields);
        QTemporaryDir dir;
        const QString path = dir.filePath("in.WJB");
        writeFile(path, content);
        QList<QStringList> read;
        ScaleListFile::Beyond beyond;
        QVERIFY(ScaleListFile::read(path, &read, 98, nullptr, &beyond));
        QCOMPARE(beyond.lines, lines);
        QCOMPARE(beyond.moreLines, moreLines);
        QCOMPARE(beyond.linesWithMoreFields, withMoreFields);
        QCOMPARE(beyond.any(), lines > 0 || moreLines || withMoreFields > 0);
    }

    // Whatever the cells take, a save writes and Open reads back equal: texts
    // of every kind and length up to a row's whole line, set as the cells'
    // editors and the file list set them.
    void randomTablesReadBackEqual()
    {
        QRandomGenerator random(20240305);
        QTemporaryDir dir;
        const QString path = dir.filePath("random.WJB");
        for (int round = 0; round < 12; ++round) {
            ScaleListModel model;
            for (int row = 0; row < ScaleListModel::RowCount; ++row) {
                if (random.bounded(2))
                    model.item(row, ScaleListModel::ColSelected)->setCheckState(Qt::Checked);
                for (int column = 1; column < ScaleListModel::ColumnCount; ++column) {
                    const bool file = ScaleListModel::isFileColumn(column);
                    // Some rows are filled up to their bound and past it.
                    const int length = random.bounded(8) == 0 ? random.bounded(4000) : random.bounded(24);
                    model.setData(model.index(row, column), randomText(random, length, !file));
                    QVERIFY(ScaleListFile::lineBytes(model.rowTexts(row)) <= ScaleListFile::MaxLineBytes);
                }
            }
            QString error;
            QVERIFY2(ScaleListFile::write(path, model, &error), qPrintable(error));
            ScaleListFile::Beyond beyond;
            QString why;
            const QList<QStringList> lines = readBack(path, &beyond, &why);
            QVERIFY2(lines.size() == ScaleListModel::RowCount, qPrintable(why));
            QVERIFY(!beyond.any());
            ScaleListModel back;
            for (int row = 0; row < lines.size(); ++row)
                back.fillRow(row, lines.at(row));
            compareTables(model, back);
        }
    }

    // A cell takes a text up to what fills its row's line, and refuses one
    // byte more with the bytes the line would take; the full line is
    // written and read back.
    void cellPastTheLineBound_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("unit");
        QTest::newRow("scale name, ASCII") << int(ScaleListModel::ColScaleName) << "n";
        QTest::newRow("department, Chinese") << int(ScaleListModel::ColDepartment) << QString::fromUtf8("\xe6\xac\xa2");
        QTest::newRow("remarks, past U+FFFF") << int(ScaleListModel::ColRemarks) << QString::fromUtf8("\xf0\x9f\x8d\x8e");
        QTest::newRow("PLU file name") << int(ScaleListModel::ColPluFile) << "p";
    }
    void cellPastTheLineBound()
    {
        QFETCH(int, column);
        QFETCH(QString, unit);
        ScaleListModel model;
        model.fillRow(5, {"Y", "Dept", "", "Scale", "", "10.0.0.1"});
        const QModelIndex index = model.index(5, column);
        // 12 fields, 11 tabs, the time and the line break around the text.
        const qint64 room = ScaleListFile::MaxLineBytes - ScaleListFile::lineBytes(model.rowTexts(5))
            + model.cellText(5, column).toUtf8().size();
        const int unitBytes = unit.toUtf8().size();
        QString fits = unit.repeated(int(room / unitBytes));
        fits += QString(int(room % unitBytes), QLatin1Char('x'));
        QSignalSpy tooLong(&model, &ScaleListModel::lineTooLong);
        QVERIFY(!model.setData(index, fits + unit));
        QCOMPARE(tooLong.size(), 1);
        QCOMPARE(tooLong.at(0).at(1).toLongLong(), ScaleListFile::MaxLineBytes + unitBytes);
        QVERIFY(model.setData(index, fits));
        QCOMPARE(ScaleListFile::lineBytes(model.rowTexts(5)), ScaleListFile::MaxLineBytes);
        // Another cell of the full row takes nothing more.
        QVERIFY(!model.setData(model.index(5, ScaleListModel::ColHidden), QStringLiteral("h")));
        QVERIFY(model.setData(model.index(4, ScaleListModel::ColHidden), QStringLiteral("h")));
        QCOMPARE(tooLong.size(), 2);

        QTemporaryDir dir;
        const QString path = dir.filePath("full.WJB");
        QVERIFY(ScaleListFile::write(path, model));
        const QList<QStringList> lines = readBack(path);
        QCOMPARE(lines.size(), 98);
        QCOMPARE(lines.at(5).at(column), fits);
    }

    // A row that came past the bound some other way is refused by Save,
    // naming the row and the bound, and the file on disk stays.
    void saveRefusesALineTheReaderWouldRefuse()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("kept.WJB");
        writeFile(path, "Y\tkept\r\n");
        ScaleListModel model;
        model.fillRow(3, {"Y", "Dept", "", QString(ScaleListFile::MaxLineBytes, QLatin1Char('n'))});
        QCOMPARE(ScaleListFile::tooLongRow(model), 3);
        QString error;
        QVERIFY(!ScaleListFile::write(path, model, &error));
        QVERIFY2(error.contains(QStringLiteral("row 4 ")) && error.contains(QStringLiteral("at most 8192 bytes")),
            qPrintable(error));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("Y\tkept\r\n"));
    }

    // Under an 8-bit locale a character it has no byte for is refused
    // before anything is written, never saved as '?'.
    void saveRefusesACharacterTheLocaleCannotWrite()
    {
        ZQ_UNDER_LOCALE("de_DE.ISO-8859-1");
        QTemporaryDir dir;
        const QString path = dir.filePath("kept.WJB");
        writeFile(path, "Y\tkept\r\n");
        ScaleListModel model;
        model.fillRow(1, {"Y", QString::fromUtf8("Caf\xc3\xa9 5 \xe2\x82\xac")});
        QString error;
        const bool written = ScaleListFile::write(path, model, &error);
        QVERIFY(!written);
        QVERIFY2(error.contains(QStringLiteral("row 2: ")) && error.contains(QStringLiteral("U+20AC")),
            qPrintable(error));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("Y\tkept\r\n"));
    }

    // Open takes of a line only what a cell can hold: a carriage return
    // (no line break the reader splits at) becomes a blank in a text column,
    // as a pasted one does, and empties a file name column; each is counted
    // for the question before a save over the file. A line that its row
    // would outgrow once saved is refused like one past the bound.
    void readTakesWhatCellsHold_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<int>("changed");
        QTest::newRow("CR in a name") << QByteArray("Y\tDe\rpt\t\tSca\rle\r\n")
                                      << QStringList{"Y", "De pt", "", "Sca le"} << 2;
        QTest::newRow("CR ending a line of fewer fields") << QByteArray("N\ta\r\r\n") << QStringList{"N", "a "} << 1;
        QTest::newRow("CR in a file name")
            << QByteArray("Y\t\t\t\t\t\ta\r.scr\tb.qlx\r\n") << QStringList{"Y", "", "", "", "", "", "", "b.qlx"} << 1;
        QTest::newRow("CR past the cells") << QByteArray("Y\ta\t\t\t\t\t\t\t\t\t\tt\r\tx\r\n")
                                           << QStringList{"Y", "a", "", "", "", "", "", "", "", "", ""} << 0;
    }
    void readTakesWhatCellsHold()
    {
        QFETCH(QByteArray, line);
        QFETCH(QStringList, cells);
        QFETCH(int, changed);
        QTemporaryDir dir;
        const QString path = dir.filePath("in.WJB");
        writeFile(path, line);
        ScaleListFile::Beyond beyond;
        const QList<QStringList> lines = readBack(path, &beyond);
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines.first().mid(0, cells.size()), cells);
        QCOMPARE(beyond.cellsChanged, changed);
        ScaleListModel model;
        model.fillRow(0, lines.first());
        for (int column = 1; column < ScaleListModel::ColumnCount; ++column)
            QVERIFY(ScaleListFile::fitsAField(model.cellText(0, column)));
    }
    void readRefusesARowPastTheBoundOnceSaved()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("in.WJB");
        // Eleven fields, no time: within the bound as read, not as saved.
        const QByteArray eleven = "Y\t" + QByteArray(ScaleListFile::MaxLineBytes - 2 - 2 - 9, 'n') + "\t\t\t\t\t\t\t\t\t\r\n";
        QCOMPARE(eleven.size(), int(ScaleListFile::MaxLineBytes));
        writeFile(path, "N\r\n" + eleven);
        QString why;
        QVERIFY(readBack(path, nullptr, &why).isEmpty());
        QCOMPARE(why, QStringLiteral("its line 2 is longer than a line of its kind can be (at most 8192 bytes)"));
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
