/*
 * Checks the readers of a scale's files: PLU text files, messages and advertising texts, hotkey
 * tables, scale lists, department sets, and binary or XML labels, along with the scale-list
 * model's writing. The helpers build label bytes by hand: le16 for two-byte values, block for a
 * DownLabelComponent, and qrBlock and bitmap for payloads whose bytes can be recognised. readWith
 * maps a reader's name to its read call, so the bound, change, folder and GB18030 cases can run
 * every reader the same way. Many cases check that a refused file leaves the earlier output as it
 * was and gives a reason.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>
#include <cstring>

#include "BoundedFile.h"
#include "HotkeyFile.h"
#include "LabelFileLimits.h"
#include "LabelFileReader.h"
#include "LocaleRun.h"
#include "PluTextFile.h"
#include "SalesIntake.h"
#include "ScaleListFile.h"
#include "ScaleListModel.h"
#include "ScaleTextFiles.h"
#include "TestFiles.h"

namespace {
QByteArray le16(int v)
{
    QByteArray b(2, '\0');
    // Low byte first, so le16(514) gives the bytes 0x02 0x02.
    qToLittleEndian<quint16>(quint16(v), b.data());
    return b;
}
// A 504-byte block of the given kind and size with one placed field.
QByteArray block(int kind, int width, int height)
{
    // Value-initialised, so every field not set below is zero.
    DownLabelComponent c {};
    c.kind = uint8_t(kind);
    c.width = int16_t(width);
    c.height = int16_t(height);
    // Record 1 is placed at x 10 with font 7, and the label checks read these back to show that
    // the block was taken from the right offset.
    c.parts[1].placed = 1;
    c.parts[1].x = 10;
    c.parts[1].font = 7;
    c.printDirection = 16;
    return QByteArray(reinterpret_cast<const char *>(&c), sizeof c);
}
QByteArray qrBlock()
{
    QByteArray qr(1024, '\0');
    // Marker bytes sit at the start and 'Z' in the last byte, which the checks read back as
    // qrTemplate[767]; a file without this QR block shows neither.
    qr[0] = char(0xA1);
    qr[1] = char(0xB2);
    qr[1023] = 'Z';
    return qr;
}
QByteArray bitmap(int n)
{
    QByteArray b(n, '\0');
    // Byte i is i × 7 truncated to 8 bits, so byte 40 is 280 − 256 = 24; a bitmap read from the
    // wrong offset or length differs.
    for (int i = 0; i < n; ++i)
        b[i] = char(i * 7);
    return b;
}
// Reads file with the named reader; true when it was taken.
bool readWith(const QString &reader, const QString &file, QString *why)
{
    // Each branch passes why straight to its reader and reports only whether the file was taken;
    // whatever was read is dropped.
    if (reader == "messages") {
        QStringList list;
        return ScaleTextFiles::readMessages(file, &list, why);
    } else if (reader == "advertising") {
        QStringList list;
        return ScaleTextFiles::readLines(file, &list, why);
    } else if (reader == "hotkeys") {
        QVector<qint32> codes;
        return HotkeyFile::read(file, &codes, why) == HotkeyFile::Read;
    } else if (reader == "plu") {
        QList<TPLU> list;
        return PluTextFile::read(file, &list, why);
    } else if (reader == "scale list") {
        QList<QStringList> lines;
        // The call asks for 98 rows, as many as ScaleListModel::RowCount.
        return ScaleListFile::read(file, &lines, 98, why);
    } else if (reader == "departments") {
        // A department set counts as taken when it yields at least one department.
        return !SalesIntake::readDeptSet(file, why).isEmpty();
    }
    LabelPayload label;
    const LabelFileReader::Result r = LabelFileReader::read(file, &label, why);
    // A label refusal that leaves why empty still gets a text from LabelFileReader::reason, so
    // every refusal compared against a reason has one.
    if (why && why->isEmpty())
        *why = LabelFileReader::reason(r);
    return r == LabelFileReader::Ok;
}
}

class TestScaleFiles : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    QString path(const QString &n) const { return m_dir.filePath(n); }

private slots:
    void pluLine()
    {
        QStringList full;
        // Fields 1 to 28 hold their own position as text, so each numeric member can be checked
        // against its field number; LFCode, from field 3, is 3.
        for (int i = 0; i < 28; ++i)
            full << QString::number(i + 1);
        // The overrides give field 2 a name, field 4 a code, and fields 9, 12, 15, 20 and 24
        // values of other kinds.
        full[1] = QStringLiteral("Apples");
        full[3] = QStringLiteral("C-1");
        full[8] = QStringLiteral("2.5");
        full[11] = QStringLiteral("2.5");
        full[14] = QStringLiteral("300");
        full[19] = QStringLiteral("any text");
        full[23] = QStringLiteral("0.25");
        TPLU p;
        QVERIFY(PluTextFile::parseLine(full, &p));
        QCOMPARE(p.HotKey, 1);
        QCOMPARE(PluTextFile::fieldText(p.PluName, 37), QStringLiteral("Apples"));
        QCOMPARE(p.LFCode, 3);
        QCOMPARE(PluTextFile::fieldText(p.Code, 11), QStringLiteral("C-1"));
        QCOMPARE(p.BarCode, 5);
        QCOMPARE(p.UnitPrice, 6);
        QCOMPARE(p.WeightUnit, 7);
        QCOMPARE(p.Deptment, 8);
        QCOMPARE(p.Tare, 2.5);
        QCOMPARE(p.ShlefTime, 10);
        QCOMPARE(p.PackageType, 11);
        QCOMPARE(p.PackageWeight, 0.0); // the scale is sent the whole number, 0 for a fraction
        QCOMPARE(p.Tolerance, 13);
        QCOMPARE(p.Message1, 14);
        // Field 15 holds 300, which keeps only its low byte: 300 & 0xFF = 44.
        QCOMPARE(int(p.Message2), 300 & 0xFF);
        QCOMPARE(p.extra15, 16);
        QCOMPARE(int(p.LabelId), 17);
        QCOMPARE(int(p.Rebate), 18);
        QCOMPARE(int(p.QtyUnit), 19);
        QCOMPARE(p.extra19, QStringLiteral("any text"));
        QCOMPARE(p.extra20, 21);
        QCOMPARE(p.Recomdays, 22);
        QCOMPARE(p.extra22, 23);
        QCOMPARE(p.Ice, 0.25);
        QCOMPARE(p.extra24, 25.0);
        QCOMPARE(p.extra25, 26);
        QCOMPARE(int(p.IsLock), 0);

        // Empty fields are 0; fields past the table are not read.
        TPLU few;
        // Six fields with empty ones between them: the empty fields parse as 0 and the empty name
        // gives an empty PluName.
        QVERIFY(PluTextFile::parseLine({"5", "", "7", "", "", ""}, &few));
        QCOMPARE(few.HotKey, 5);
        QCOMPARE(few.LFCode, 7);
        QCOMPARE(few.UnitPrice, 0);
        QCOMPARE(few.PluName[0], '\0');
        // A 29th field, past the table, is ignored and does not refuse the line.
        full << QStringLiteral("x");
        QVERIFY(PluTextFile::parseLine(full, &p));
        // A line counts as blank only when every field is empty or whitespace.
        QVERIFY(PluTextFile::isBlank({"", " ", "\t"}));
        QVERIFY(!PluTextFile::isBlank({"", "Apple"}));
    }

    void pluNameCut_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("40 ASCII bytes") << QString(40, 'a') << QByteArray(37, 'a');
        QTest::newRow("exactly 37") << QString(37, 'b') << QByteArray(37, 'b');
        // 18 two-byte letters are 36 bytes; the 19th would break in half.
        QTest::newRow("no half character") << QString(20, QChar(0xE4)) << QByteArray("\xC3\xA4").repeated(18);
    }
    void pluNameCut()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, stored);
        TPLU p;
        // The three fields are hotkey 0, the name and LF code 1.
        QVERIFY(PluTextFile::parseLine({"0", name, "1"}, &p));
        // PluName is 37 bytes and a full one holds no terminating zero, so strnlen limits the read
        // to 37.
        QCOMPARE(QByteArray(p.PluName, int(strnlen(p.PluName, 37))), stored);
    }

    void pluFile()
    {
        // The four lines are a record, an empty line, a line of only tabs, and a record whose LF
        // code " 30 " carries blanks and whose twelfth field is 2.5.
        writeFile(path("p.txp"), "1\tA\t10\r\n\r\n\t\t\r\n3\tC\t 30 \t\t\t\t\t\t\t\t\t2.5\n");
        QList<TPLU> list;
        QVERIFY(PluTextFile::read(path("p.txp"), &list));
        QCOMPARE(list.size(), 2); // blank lines hold no PLU, not one of LF code 0
        QCOMPARE(list.at(1).LFCode, 30);
        // Field 12, PackageWeight, holds 2.5, which is stored as 0.
        QCOMPARE(list.at(1).PackageWeight, 0.0);
        QVERIFY(!PluTextFile::read(path("none.txp"), &list));
        // A missing file is refused and leaves the earlier records in the list.
        QCOMPARE(list.size(), 2);
    }

    // A file that holds what the scale cannot be sent as written is refused
    // whole, naming the line and the field; the records read before stay.
    void badPluFiles_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("changing"); // another program appends while it is read
        QTest::addColumn<QString>("why");
        const QByteArray good("1\tApple\t101\t\t\t1250\r\n");
        QTest::newRow("price with a fraction") << good + "2\tPear\t102\t\t\t1.50\r\n" << false
                                               << "line 2, field 6 (UnitPrice): \"1.50\" is not a whole number";
        QTest::newRow("letter in the LF code") << good + "2\tPear\t5O4\t\t\t300\r\n" << false
                                               << "line 2, field 3 (LFCode): \"5O4\" is not a whole number";
        QTest::newRow("no LF code") << good + "4\tL\r\n" << false << "line 2, field 3 (LFCode): there is no LF code";
        QTest::newRow("empty LF code") << "\r\n" + good + "4\tL\t \t\t\t300\r\n" << false
                                       << "line 3, field 3 (LFCode): there is no LF code";
        QTest::newRow("a name alone") << QByteArray("\tApple\r\n") << false
                                      << "line 1, field 3 (LFCode): there is no LF code";
        QTest::newRow("last line cut") << good + "4\tL" << false << BoundedFile::cutShort(2);
        QTest::newRow("last line cut in a price") << good + "2\tPear\t102\t\t\t30" << false
                                                  << BoundedFile::cutShort(2);
        QTest::newRow("changed while read") << good << true << BoundedFile::changedWhileRead();
        // 3000000000 is more than 2147483647, the largest signed 32-bit value, so it is reported
        // as no whole number.
        QTest::newRow("price past 32 bits") << good + "2\tPear\t102\t\t\t3000000000\r\n" << false
                                            << "line 2, field 6 (UnitPrice): \"3000000000\" is not a whole number";
        QTest::newRow("hotkey as a word") << QByteArray("one\tPear\t102\r\n") << false
                                          << "line 1, field 1 (HotKey): \"one\" is not a whole number";
        QTest::newRow("department with a fraction") << QByteArray("1\tPear\t102\t\t\t1\t0\t2.0\r\n") << false
                                                    << "line 1, field 8 (Deptment): \"2.0\" is not a whole number";
        QTest::newRow("tare with a comma") << QByteArray("1\tPear\t102\t\t\t1\t0\t2\t0,5\r\n") << false
                                           << "line 1, field 9 (Tare): \"0,5\" is not a number";
        QTest::newRow("package weight as text") << QByteArray("1\tPear\t102\t\t\t1\t\t\t\t\t\tkg\r\n") << false
                                                << "line 1, field 12 (PackageWeight): \"kg\" is not a number";
        QTest::newRow("label number with a fraction")
            << "1\tPear\t102" + QByteArray("\t").repeated(14) + "1.5\r\n" << false
            << "line 1, field 17 (LabelId): \"1.5\" is not a whole number";
        // The 41 characters of the field are shown as the first 24 followed by an ellipsis.
        QTest::newRow("long text cut in the reason") << "1\tPear\t" + QByteArray(40, '9') + "x\r\n" << false
            << "line 1, field 3 (LFCode): \"" + QString(24, '9') + QChar(0x2026) + "\" is not a whole number";
    }
    void badPluFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, changing);
        QFETCH(QString, why);
        static QString changed;
        // This is a static because the hook has no captures; only the "changed while read" row
        // sets it, so the other rows read their file undisturbed.
        changed = changing ? path("bad.txp") : QString();
        writeFile(path("bad.txp"), content);
        BoundedFile::setReadHook([](const QString &file) {
            QFile f(file);
            if (file == changed && f.open(QIODevice::Append))
                f.write("2\tPear\t102\r\n");
        });
        // One record with LF code 77 stands for an earlier read, which a refused file must leave
        // as it is.
        QList<TPLU> list {TPLU()};
        list[0].LFCode = 77;
        QString reason;
        const bool read = PluTextFile::read(path("bad.txp"), &list, &reason);
        BoundedFile::setReadHook(nullptr);
        QVERIFY(!read);
        // The reason must match exactly, naming the line and field or the file-wide fault.
        QCOMPARE(reason, why);
        QCOMPARE(list.size(), 1);
        QCOMPARE(list.at(0).LFCode, 77);
    }

    void messages_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("endMark");
        QTest::addColumn<int>("messages");
        // 33 lines make two messages of 16 lines; the 33rd line is dropped because it starts no
        // full message.
        QTest::newRow("33 lines") << 33 << false << 2;
        QTest::newRow("33 lines and end mark") << 33 << true << 2;
        // The end mark is removed before grouping, so 32 lines and the mark give exactly two
        // messages.
        QTest::newRow("32 lines and end mark") << 32 << true << 2;
        // 15 lines give no message, yet the read succeeds because the file is not empty.
        QTest::newRow("15 lines") << 15 << false << 0;
    }
    void messages()
    {
        QFETCH(int, lines);
        QFETCH(bool, endMark);
        QFETCH(int, messages);
        QByteArray content;
        for (int i = 0; i < lines; ++i)
            content += "m" + QByteArray::number(i) + "\r\n";
        if (endMark)
            content += "\x1C\r\n";
        // Each row gets its own file, named after its data tag.
        const QString file = path(QStringLiteral("m%1.MSG").arg(QTest::currentDataTag()));
        writeFile(file, content);
        QStringList list;
        QVERIFY(ScaleTextFiles::readMessages(file, &list));
        QCOMPARE(list.size(), messages);
        if (messages) {
            // The second message joins lines m16 to m31 with CR LF.
            QCOMPARE(list.at(1).split("\r\n").size(), 16);
            QVERIFY(list.at(1).startsWith("m16\r\nm17\r\n"));
            QVERIFY(list.at(1).endsWith("\r\nm31"));
        }
    }

    void missingAndEmptyTextFiles()
    {
        QStringList list {"old"};
        // The list is emptied even when the file is missing.
        QVERIFY(!ScaleTextFiles::readMessages(path("none.MSG"), &list));
        QVERIFY(list.isEmpty());
        writeFile(path("empty.MSG"), "");
        // An empty file has no lines and is refused.
        QVERIFY(!ScaleTextFiles::readMessages(path("empty.MSG"), &list));
        QVERIFY(!ScaleTextFiles::readLines(path("none.Info"), &list));
        writeFile(path("a.Info"), "head\r\ntail 1\ntail 2\r\n");
        // Line ends may be CR LF or a lone LF.
        QVERIFY(ScaleTextFiles::readLines(path("a.Info"), &list));
        QCOMPARE(list, QStringList({"head", "tail 1", "tail 2"}));
    }

    void binaryLabel_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("bitmapSize");
        QTest::addColumn<bool>("hasQr");
        const QByteArray desc(8, '\x55');
        const QByteArray blk = block(2, 64, 16); // kind 2 is raised to 6
        // A BL file holds the magic, a two-byte value, the block, an 8-byte descriptor, 64 × 16 /
        // 8 = 128 bitmap bytes and the 1024-byte QR block.
        QTest::newRow("BL full") << "BL" + le16(514) + blk + desc + bitmap(128) + qrBlock() << int(LabelFileReader::Ok)
                                 << 6 << 128 << true;
        // AL has no two-byte value after the magic.
        QTest::newRow("AL full") << "AL" + block(9, 64, 16) + desc + bitmap(128) + qrBlock()
                                 << int(LabelFileReader::Ok) << 9 << 128 << true;
        // With 100 bytes where the QR block would stand, the file is still read, only without a QR
        // block.
        QTest::newRow("BL without QR") << "BL" + le16(514) + blk + desc + bitmap(128) + QByteArray(100, 'q')
                                       << int(LabelFileReader::Ok) << 6 << 128 << false;
        // The older packed block: no spare byte after the kind.
        QByteArray packed = blk;
        // Removing byte 1 leaves the 503-byte packed layout that convertPackedLabelBlock takes.
        packed.remove(1, 1);
        QTest::newRow("BL packed") << "BL" + le16(514) + packed + desc + bitmap(128) + qrBlock()
                                   << int(LabelFileReader::Ok) << 6 << 128 << true;
        // Too short to hold a label: refused, never sent as a blank one.
        QTest::newRow("short file holds no label") << "BL" + QByteArray(511, '\1') << int(LabelFileReader::Empty) << 0
                                                   << 0 << false;
        QTest::newRow("empty file holds no label") << QByteArray("") << int(LabelFileReader::Empty) << 0 << 0 << false;
        QTest::newRow("unknown magic") << "XX" + QByteArray(1000, '\0') << int(LabelFileReader::Unresolved) << 0 << 0
                                       << false;
        // The file holds 127 of the 128 bitmap bytes that a 64 × 16 label needs.
        QTest::newRow("truncated bitmap") << "BL" + le16(514) + blk + desc + bitmap(127)
                                          << int(LabelFileReader::Unresolved) << 0 << 0 << false;
        // 32000 × 32000 dots would need 128,000,000 bitmap bytes; with only 100 present, the file
        // must be refused.
        QTest::newRow("huge size, small file") << "BL" + le16(514) + block(6, 32000, 32000) + desc + bitmap(100)
                                               << int(LabelFileReader::Unresolved) << 0 << 0 << false;
        QTest::newRow("negative size") << "BL" + le16(514) + block(6, -8, 16) + desc + bitmap(100)
                                       << int(LabelFileReader::Unresolved) << 0 << 0 << false;
        // The file ends 10 zero bytes after the block, fewer than the 8-byte descriptor and 128
        // bitmap bytes together.
        QTest::newRow("no descriptor") << "AL" + blk + QByteArray(20, '\0').left(10)
                                       << int(LabelFileReader::Unresolved) << 0 << 0 << false;
    }
    void binaryLabel()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, result);
        QFETCH(int, kind);
        QFETCH(int, bitmapSize);
        QFETCH(bool, hasQr);
        LabelPayload label;
        label.bitmap = "stale";
        // readBinary parses the bytes in memory; no file is written.
        QCOMPARE(int(LabelFileReader::readBinary(file, &label)), result);
        if (result != LabelFileReader::Ok) {
            QCOMPARE(label.bitmap, QByteArray("stale")); // untouched on failure
            return;
        }
        QCOMPARE(int(label.block.kind), kind);
        QCOMPARE(label.bitmap.size(), bitmapSize);
        if (bitmapSize) {
            QCOMPARE(label.bitmap, bitmap(bitmapSize));
            QCOMPARE(int(label.block.width), 64);
            QCOMPARE(int(label.block.height), 16);
            QCOMPARE(int(label.block.parts[1].placed), 1);
            QCOMPARE(int(label.block.parts[1].x), 10);
            QCOMPARE(int(label.block.parts[1].font), 7);
            QCOMPARE(int(label.block.printDirection), 16);
        }
        QCOMPARE(label.qr.marker[0] == 0xA1 && label.qr.qrTemplate[767] == 'Z', hasQr);
    }

    // The older packed block of a label 256 dots wide has a 0 where the
    // current block's spare byte stands: the file's length tells them apart.
    void olderBlockByLength_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("hasQr");
        const QByteArray desc(8, '\x55');
        QByteArray packed = block(6, 256, 16);
        packed.remove(1, 1);
        // A label 256 dots wide and 16 high takes 512 bitmap bytes. Width 256 is stored low byte
        // first as 00 01, so the packed block's byte 1 is 0, the same value the zeroed spare byte
        // has in the current block.
        QTest::newRow("BL packed, 256 wide") << "BL" + le16(514) + packed + desc + bitmap(512) + qrBlock() << 256
                                             << true;
        QTest::newRow("AL packed, 256 wide, no QR") << "AL" + packed + desc + bitmap(512) << 256 << false;
        QTest::newRow("BL current, 256 wide") << "BL" + le16(514) + block(6, 256, 16) + desc + bitmap(512)
                + qrBlock() << 256 << true;
        // Four bytes after the QR block must not make the current block look packed.
        QTest::newRow("BL current, trailing bytes") << "BL" + le16(514) + block(6, 64, 16) + desc + bitmap(128)
                + qrBlock() + "tail" << 64 << true;
    }
    void olderBlockByLength()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, width);
        QFETCH(bool, hasQr);
        LabelPayload label;
        QCOMPARE(int(LabelFileReader::readBinary(file, &label)), int(LabelFileReader::Ok));
        QCOMPARE(int(label.block.kind), 6);
        QCOMPARE(int(label.block.width), width);
        QCOMPARE(int(label.block.height), 16);
        QCOMPARE(int(label.block.parts[1].x), 10);
        QCOMPARE(int(label.block.parts[1].font), 7);
        QCOMPARE(int(label.block.printDirection), 16);
        // Height 16 makes the bitmap width × 16 / 8 = width × 2 bytes.
        QCOMPARE(label.bitmap, bitmap(width * 2));
        QCOMPARE(label.qr.marker[0] == 0xA1 && label.qr.qrTemplate[767] == 'Z', hasQr);
    }

    // Records out of their ranges are refused with a message naming the
    // field, in both layouts; nothing of the file is handed on.
    void outOfRangeRecords_data()
    {
        QTest::addColumn<int>("record");
        QTest::addColumn<QByteArray>("part"); // 16 bytes
        QTest::addColumn<QString>("fault");
        // Builds one 16-byte record: placed 1, a zero byte, then x, y, chars, rows, font, flags
        // and alignment.
        auto part = [](int x, int y, int chars, int rows, int font, int flags, int align) {
            TPart p {1, 0, qint16(x), qint16(y), qint16(chars), qint16(rows), qint16(font), quint16(flags),
                qint16(align)};
            return QByteArray(reinterpret_cast<const char *>(&p), sizeof p);
        };
        // For this 64 × 16 label, x runs from 0 to 63 and y from 0 to 15.
        QTest::newRow("name x -5000") << 1 << part(-5000, 0, 8, 1, 2, 1, 0)
                                      << "Data field 1 \"Name\": x -5000 is out of range (0..63).";
        QTest::newRow("name y 30000") << 1 << part(0, 30000, 8, 1, 2, 1, 0)
                                      << "Data field 1 \"Name\": y 30000 is out of range (0..15).";
        QTest::newRow("weight flags 0xFFFF") << 3 << part(0, 0, 8, 1, 2, 0xFFFF, 0)
                                             << "Data field 3 \"Weight\": flags 0xffff is out of range "
                                                "(0x00..0x03, 0x10..0x13).";
        QTest::newRow("price 12 digits") << 4 << part(0, 0, 12, 1, 3, 1, 0)
                                         << "Data field 4 \"Price\": chars 12 is out of range (0..10).";
        QTest::newRow("message 20 rows") << 7 << part(0, 0, 8, 20, 0, 1, 0)
                                         << "Data field 7 \"Message1\": rows 20 is out of range (1..16).";
    }
    void outOfRangeRecords()
    {
        QFETCH(int, record);
        QFETCH(QByteArray, part);
        QFETCH(QString, fault);
        QByteArray blk = block(6, 64, 16);
        // Records start at byte 6 of the block, 16 bytes each, so record 1 takes bytes 22 to 37.
        blk.replace(6 + 16 * record, 16, part);
        const QByteArray desc(8, '\x55');
        LabelPayload label;
        label.bitmap = "stale";
        QString why;
        QCOMPARE(int(LabelFileReader::readBinary("BL" + le16(514) + blk + desc + bitmap(128) + qrBlock(), &label,
                     &why)),
            int(LabelFileReader::OutOfRange));
        QCOMPARE(why, fault);
        // A refused record must leave the stale bitmap untouched.
        QCOMPARE(label.bitmap, QByteArray("stale"));

        why.clear();
        // The same block, carried as an XML component, must give the same fault text.
        const QByteArray xml = "<Labels><Label LabelWidth=\"8\" LabelHeight=\"2\"><Components><Component data=\""
            + blk.toBase64() + "\"/></Components></Label></Labels>";
        QCOMPARE(int(LabelFileReader::readXml(xml, &label, &why)), int(LabelFileReader::OutOfRange));
        QCOMPARE(why, fault);
        QCOMPARE(label.bitmap, QByteArray("stale"));
    }

    void packedConversion()
    {
        uint8_t packed[503];
        // Byte i is 3i + 1 truncated to 8 bits, so neighbouring bytes differ and a shift shows.
        for (int i = 0; i < 503; ++i)
            packed[i] = uint8_t(i * 3 + 1);
        DownLabelComponent out;
        // Filling with 0xEE shows which bytes the conversion leaves untouched.
        std::memset(&out, 0xEE, sizeof out);
        convertPackedLabelBlock(packed, &out);
        const auto *b = reinterpret_cast<const uint8_t *>(&out);
        QCOMPARE(int(b[0]), int(packed[0]));
        QCOMPARE(int(b[1]), 0xEE); // spare byte left as it was
        QCOMPARE(int(b[2]), int(packed[1]));
        QCOMPARE(int(b[5]), int(packed[4]));
        // Record bytes move one byte later; in each record, bytes 1 and 14 are left as they were.
        QCOMPARE(int(b[6]), int(packed[5]));     // record 0 placed
        QCOMPARE(int(b[7]), 0xEE);               // record 0 byte 1 untouched
        QCOMPARE(int(b[8]), int(packed[7]));     // record 0 byte 2
        QCOMPARE(int(b[19]), int(packed[18]));   // record 0 byte 13
        QCOMPARE(int(b[20]), 0xEE);              // record 0 byte 14 untouched
        // Record 30, byte 13 lands at 6 + 480 + 13 = 499, taken from packed byte 498.
        QCOMPARE(int(b[6 + 16 * 30 + 13]), int(packed[5 + 16 * 30 + 13]));
        // The last two bytes keep the same one-byte shift: 502 and 503 come from 501 and 502.
        QCOMPARE(int(b[502]), int(packed[501]));
        QCOMPARE(int(b[503]), int(packed[502]));
        convertPackedLabelBlock(nullptr, &out); // no crash
    }

    void xmlLabel_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("hasQr");
        const QByteArray comp = block(3, 80, 24).toBase64();
        const QByteArray qr = qrBlock().toBase64();
        // LabelWidth 10 and LabelHeight 3 need 10 × 3 × 8 = 240 bitmap bytes, matching the block's
        // 80 × 24 dots.
        const QByteArray map = bitmap(10 * 3 * 8).toBase64();
        const QByteArray head = "<Labels company=\"x\"><Label LabelWidth=\"10\" LabelHeight=\"3\" backgroundPic=\"\">"
                                "<Background name=\"Background\"/><Components name=\"Components\">";
        const QByteArray tail = "</Components></Label></Labels>";
        QTest::newRow("full") << head + "<Component name=\"Component\" data=\"" + comp + "\"/><QRData name=\"QR\" data=\""
                + qr + "\"/><BaseMap name=\"baseMap\" data=\"" + map + "\"/>" + tail
                              << int(LabelFileReader::Ok) << true;
        QTest::newRow("no QR") << head + "<Component data=\"" + comp + "\"/><BaseMap data=\"" + map + "\"/>" + tail
                               << int(LabelFileReader::Ok) << false;
        // A four-character base64 component is far shorter than a block.
        QTest::newRow("short component") << head + "<Component data=\"AAAA\"/>" + tail
                                         << int(LabelFileReader::ParseFailed) << false;
        QTest::newRow("short base map") << head + "<Component data=\"" + comp + "\"/><BaseMap data=\"AAAA\"/>" + tail
                                        << int(LabelFileReader::ParseFailed) << false;
        QTest::newRow("not XML") << QByteArray("<Labels><Label") << int(LabelFileReader::ParseFailed) << false;
        QTest::newRow("no label") << QByteArray("<Labels company=\"x\"><Other/></Labels>") << int(LabelFileReader::Empty)
                                  << false;
        QTest::newRow("bad size") << QByteArray("<Labels><Label LabelWidth=\"-1\" LabelHeight=\"3\"/></Labels>")
                                  << int(LabelFileReader::ParseFailed) << false;
        // Wider or higher than the label packets carry; refused before any allocation.
        QTest::newRow("too wide") << QByteArray("<Labels><Label LabelWidth=\"57\" LabelHeight=\"3\"/></Labels>")
                                  << int(LabelFileReader::ParseFailed) << false;
        QTest::newRow("too high") << QByteArray("<Labels><Label LabelWidth=\"10\" LabelHeight=\"145\"/></Labels>")
                                  << int(LabelFileReader::ParseFailed) << false;
        QTest::newRow("huge") << QByteArray("<Labels><Label LabelWidth=\"4095\" LabelHeight=\"4095\"/></Labels>")
                              << int(LabelFileReader::ParseFailed) << false;
        // Well-formed, but nested deep enough to end the DOM parser's stack.
        QTest::newRow("nested 50000 deep") << head + "<Component data=\"" + comp + "\"/>" + QByteArray("<a>").repeated(50000)
                + QByteArray("</a>").repeated(50000) + tail
                                           << int(LabelFileReader::ParseFailed) << false;
        // Times 8 dots this wraps to 80 in 32 bits: an 80-byte label if multiplied before the check.
        QTest::newRow("width wraps") << QByteArray(head).replace("LabelWidth=\"10\"", "LabelWidth=\"536870922\"").replace(
                "LabelHeight=\"3\"", "LabelHeight=\"1\"") + "<BaseMap data=\"" + bitmap(80).toBase64() + "\"/>" + tail
                                     << int(LabelFileReader::ParseFailed) << false;
    }
    void xmlLabel()
    {
        QFETCH(QByteArray, xml);
        QFETCH(int, result);
        QFETCH(bool, hasQr);
        // The file is named after the data tag without blanks, with the suffix .QLX.
        const QString file = path(QStringLiteral("l%1.QLX").arg(QTest::currentDataTag()).remove(' '));
        writeFile(file, xml);
        LabelPayload label;
        label.bitmap = "stale";
        // The suffix in capitals still selects the XML reader.
        QCOMPARE(int(LabelFileReader::read(file, &label)), result);
        if (result != LabelFileReader::Ok) {
            QCOMPARE(label.bitmap, QByteArray("stale"));
            return;
        }
        // The block written with kind 3 is read back as kind 6.
        QCOMPARE(int(label.block.kind), 6);
        QCOMPARE(int(label.block.width), 80);
        QCOMPARE(label.bitmap, bitmap(240));
        QCOMPARE(label.qr.marker[0] == 0xA1, hasQr);
    }

    // Every reader up to its bound, and one line, byte or element past it.
    // A sparse tail makes a 200 MB file without using the disk: it is
    // refused, or left unread by the scale list, after reading the bound.
    void oversizeFiles_data()
    {
        QTest::addColumn<QString>("reader");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<qint64>("sparseTail");
        QTest::addColumn<bool>("refused");
        // 200 × 2^20 = 209,715,200 bytes.
        const qint64 huge = qint64(200) << 20;
        // 256 messages of 16 lines make 4096 lines, and the reader allows one more line for the
        // end mark.
        const int messageLines = ScaleTextFiles::MaxMessages * ScaleTextFiles::MessageLines;
        QTest::newRow("messages, all and the end mark")
            << "messages" << QByteArray("m\r\n").repeated(messageLines) + "\x1C\r\n" << qint64(0) << false;
        // 4098 lines are more than the 4097 the reader takes.
        QTest::newRow("messages, a line past")
            << "messages" << QByteArray("m\r\n").repeated(messageLines + 2) << qint64(0) << true;
        // MaxMessageBytes is 256 × 16 × 256 = 1,048,576, so this is one line of 1,048,577 bytes.
        QTest::newRow("messages, a byte past")
            << "messages" << QByteArray(int(ScaleTextFiles::MaxMessageBytes) + 1, 'm') << qint64(0) << true;
        QTest::newRow("messages, 200 MB") << "messages" << QByteArray("m\n") << huge << true;
        // 65535 bytes and a line end make exactly MaxAdBytes, 65536.
        QTest::newRow("advertising at the bound")
            << "advertising" << QByteArray(int(ScaleTextFiles::MaxAdBytes) - 1, 'a') + "\n" << qint64(0) << false;
        QTest::newRow("advertising, a byte past")
            << "advertising" << QByteArray(int(ScaleTextFiles::MaxAdBytes), 'a') + "\n" << qint64(0) << true;
        // 256 lines are at the bound; the next row's 257 are past it.
        QTest::newRow("advertising, every line")
            << "advertising" << QByteArray("a\n").repeated(ScaleTextFiles::MaxAdLines) << qint64(0) << false;
        QTest::newRow("advertising, a line past")
            << "advertising" << QByteArray("a\n").repeated(ScaleTextFiles::MaxAdLines + 1) << qint64(0) << true;
        QTest::newRow("advertising, 200 MB") << "advertising" << QByteArray("head\n") << huge << true;
        QTest::newRow("hotkeys, 200 MB") << "hotkeys" << QByteArray("-1\r\n").repeated(224) << huge << true;
        QTest::newRow("PLU, every record") << "plu" << QByteArray("1\tA\t1\n").repeated(PluTextFile::MaxRecords)
                                           << qint64(0) << false;
        QTest::newRow("PLU, a record past")
            << "plu" << QByteArray("1\tA\t1\n").repeated(PluTextFile::MaxRecords + 1) << qint64(0) << true;
        QTest::newRow("PLU, 200 MB") << "plu" << QByteArray("1\tA\t1\n") << huge << true;
        // After the 98 rows asked for, 200 MB of zeros follow; the reader stops after those rows
        // and succeeds.
        QTest::newRow("scale list, the rest unread")
            << "scale list" << QByteArray("Y\tdept\r\n").repeated(98) << huge << false;
        // Each line is exactly MaxLineBytes with its CR LF: 2 + (MaxLineBytes − 33) + 10 tabs + 19
        // for the time + 2.
        QTest::newRow("scale list, lines at their bound")
            << "scale list"
            << ("Y\t" + QByteArray(int(ScaleListFile::MaxLineBytes) - 33, 'x') + "\t\t\t\t\t\t\t\t\t\t2024-01-01 00:00:00\r\n")
                   .repeated(98)
            << qint64(0) << false;
        // The second line has MaxLineBytes + 1 bytes and no line end.
        QTest::newRow("scale list, a line a byte past")
            << "scale list" << "Y\r\n" + QByteArray(int(ScaleListFile::MaxLineBytes) + 1, 'x') << qint64(0) << true;
        // 35 bytes after the last full record make no record and do not refuse the file.
        QTest::newRow("departments, all and a partial record")
            << "departments" << QByteArray(SalesIntake::MaxDepts * SalesIntake::DeptRecordSize + 35, '\0') << qint64(0)
            << false;
        QTest::newRow("departments, one past")
            << "departments" << QByteArray((SalesIntake::MaxDepts + 1) * SalesIntake::DeptRecordSize, '\0')
            << qint64(0) << true;
        QTest::newRow("binary label at the longest")
            << "label.scr" << QByteArray(int(LabelFileLimits::MaxBinaryBytes), 'B') << qint64(0) << false;
        QTest::newRow("binary label, a byte past")
            << "label.scr" << QByteArray(int(LabelFileLimits::MaxBinaryBytes) + 1, 'B') << qint64(0) << true;
        // MaxXmlNodes − 1 empty elements inside <Labels> make MaxXmlNodes elements in all.
        const QByteArray nodes = QByteArray("<x/>").repeated(LabelFileLimits::MaxXmlNodes - 1);
        QTest::newRow("XML label, every element")
            << "label.qlx" << "<Labels>" + nodes + "</Labels>" << qint64(0) << false;
        QTest::newRow("XML label, an element past")
            << "label.qlx" << "<Labels>" + nodes + "<x/></Labels>" << qint64(0) << true;
        QByteArray wide("<Labels><Label");
        // i runs from 0 to MaxXmlAttributes, giving one attribute more than the bound.
        for (int i = 0; i <= LabelFileLimits::MaxXmlAttributes; ++i)
            wide += " a" + QByteArray::number(i) + "=\"\"";
        QTest::newRow("XML label, an attribute past") << "label.qlx" << wide + "/></Labels>" << qint64(0) << true;
        QTest::newRow("XML label, 200 MB") << "label.qlx" << QByteArray("<Labels>") << huge << true;
    }
    void oversizeFiles()
    {
        QFETCH(QString, reader);
        QFETCH(QByteArray, content);
        QFETCH(qint64, sparseTail);
        QFETCH(bool, refused);
        // For label rows the reader's name carries the suffix: "label.qlx".mid(5) is ".qlx", and
        // the suffix selects the reader.
        const QString file = path(QStringLiteral("big-") + QString(QTest::currentDataTag()).remove(' ').remove(',')
            + (reader.startsWith("label") ? reader.mid(5) : QString()));
        writeFile(file, content);
        if (sparseTail > 0) {
            QFile f(file);
            // Growing the file by resize adds the tail without writing it.
            QVERIFY(f.resize(content.size() + sparseTail));
        }
        QString why;
        bool read = false;
        if (reader == "messages") {
            QStringList list;
            read = ScaleTextFiles::readMessages(file, &list, &why);
            // A taken messages file must give all 256 messages; a refused one leaves the list
            // empty.
            QCOMPARE(list.size(), read ? ScaleTextFiles::MaxMessages : 0);
        } else if (reader == "advertising") {
            QStringList list;
            read = ScaleTextFiles::readLines(file, &list, &why);
        } else if (reader == "hotkeys") {
            QVector<qint32> codes;
            read = HotkeyFile::read(file, &codes, &why) == HotkeyFile::Read;
        } else if (reader == "plu") {
            QList<TPLU> list {TPLU()};
            read = PluTextFile::read(file, &list, &why);
            // A refused file leaves the records as they were.
            QCOMPARE(list.size(), read ? PluTextFile::MaxRecords : 1);
        } else if (reader == "scale list") {
            QList<QStringList> lines;
            read = ScaleListFile::read(file, &lines, 98, &why);
            // A refused file leaves no lines; a taken one gives exactly the 98 rows asked for.
            QCOMPARE(lines.size(), read ? 98 : 0);
        } else if (reader == "departments") {
            // Departments count as taken only when all MaxDepts records come back.
            read = SalesIntake::readDeptSet(file, &why).size() == SalesIntake::MaxDepts;
        } else {
            LabelPayload label;
            QString fault;
            // A label counts as taken here unless the result is TooLarge.
            read = LabelFileReader::read(file, &label, &fault) != LabelFileReader::TooLarge;
            // A file not refused for its size may be refused for another reason, named apart.
            if (!read)
                why = fault;
        }
        // A refused file must give false and a reason; a taken one must give true and no reason.
        QCOMPARE(read, !refused);
        // The reason follows the file's name where it is shown.
        QCOMPARE(why.isEmpty(), !refused);
        // Every reason except the hotkey reader's names the bound with "at most".
        if (refused && reader != "hotkeys")
            QVERIFY2(why.contains("at most"), qPrintable(why));
        QFile::remove(file);
    }

    // Every reader of a scale's files refuses one that changes while it is
    // read (another program still writing it) and says so, where it would
    // otherwise take it half old and half new; read again, it is taken.
    void changingFiles_data()
    {
        QTest::addColumn<QString>("reader");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("messages") << "messages" << "a.MSG" << QByteArray("m\r\n").repeated(16);
        QTest::newRow("advertising") << "advertising" << "a.Info" << QByteArray("Welcome\r\n");
        QTest::newRow("hotkeys") << "hotkeys" << "a.key" << QByteArray("-1\r\n").repeated(224);
        QTest::newRow("scale list") << "scale list" << "a.WJB" << QByteArray("Y\tdept\r\n");
        QTest::newRow("departments") << "departments" << "DeptSet.dat"
                                     << QByteArray(2 * SalesIntake::DeptRecordSize, '\0');
        QTest::newRow("binary label") << "label" << "a.scr"
                                      << "BL" + le16(514) + block(6, 16, 8) + QByteArray(8, '\0') + bitmap(16)
                                             + qrBlock();
    }
    void changingFiles()
    {
        QFETCH(QString, reader);
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        static QString changing;
        changing = path(name);
        writeFile(changing, content);
        // Grows by a byte the scale never sees (a blank line, a byte after
        // the last record or label).
        BoundedFile::setReadHook([](const QString &file) {
            QFile f(file);
            if (file == changing && f.open(QIODevice::Append))
                f.write(file.endsWith(".dat") || file.endsWith(".scr") ? "\0" : "\r\n", 1);
        });
        const auto read = [&](QString *why) { return readWith(reader, changing, why); };
        QString why;
        // The hook grows the file during this read, so the file is refused with changedWhileRead.
        const bool whileChanging = read(&why);
        BoundedFile::setReadHook(nullptr);
        QVERIFY(!whileChanging);
        QCOMPARE(why, BoundedFile::changedWhileRead());
        why.clear();
        // With the hook removed, the grown file is read whole; the extra byte must not get it
        // refused.
        QVERIFY2(read(&why), qPrintable(why));
        QVERIFY(why.isEmpty());
    }

    // A file that is there but cannot be read (a folder of its name) is no
    // missing or empty file: every reader refuses it with the reason.
    void unreadableFiles_data()
    {
        QTest::addColumn<QString>("reader");
        QTest::addColumn<QString>("name");
        QTest::newRow("messages") << "messages" << "u.MSG";
        QTest::newRow("advertising") << "advertising" << "u.Info";
        QTest::newRow("hotkeys") << "hotkeys" << "u.key";
        QTest::newRow("plu") << "plu" << "u.txp";
        QTest::newRow("scale list") << "scale list" << "u.WJB";
        QTest::newRow("departments") << "departments" << "DeptSet.dat";
        QTest::newRow("binary label") << "label" << "u.scr";
    }
    void unreadableFiles()
    {
        QFETCH(QString, reader);
        QFETCH(QString, name);
        QDir sub(path("unreadable"));
        // mkpath makes a folder where the file would be.
        QVERIFY(sub.mkpath(name));
        QString why;
        // Each reader must refuse the folder and name it as one.
        QVERIFY(!readWith(reader, sub.filePath(name), &why));
        QVERIFY2(why.endsWith(QStringLiteral("it is a folder, not a file")), qPrintable(why));
        QVERIFY(sub.removeRecursively());
    }

    // Under a GB18030 locale, as a shop moving from Windows runs, every
    // reader of a text file takes the shop's GB18030 file as it was written,
    // the scale list is written back in GB18030, and a byte that is no
    // GB18030, or a lead byte a line ends on, is refused with its line and
    // position, never read as a replacement character.
    void gb18030Files()
    {
        ZQ_UNDER_LOCALE("zh_CN.GB18030");
        const QString apple = QString::fromUtf8("\xe8\x8b\xb9\xe6\x9e\x9c");
        const QByteArray gbApple("\xc6\xbb\xb9\xfb");
        QString why;
        writeFile(path("gb.txp"), "1\t" + gbApple + "\t101\t\t\t1250\r\n");
        QList<TPLU> plus;
        QVERIFY2(PluTextFile::read(path("gb.txp"), &plus, &why), qPrintable(why));
        QCOMPARE(PluTextFile::fieldText(plus.at(0).PluName, sizeof plus.at(0).PluName), apple);
        writeFile(path("gb.MSG"), ("m " + gbApple + "\r\n").repeated(16));
        QStringList texts;
        QVERIFY2(ScaleTextFiles::readMessages(path("gb.MSG"), &texts, &why), qPrintable(why));
        QCOMPARE(texts.value(0).left(4), "m " + apple);
        writeFile(path("gb.Info"), gbApple + "\r\n\xa2\xe3\r\n");
        QVERIFY2(ScaleTextFiles::readLines(path("gb.Info"), &texts, &why), qPrintable(why));
        QCOMPARE(texts, QStringList({apple, QString::fromUtf8("\xe2\x82\xac")}));

        ScaleListModel model;
        // Only the check, department and hidden column of row 0 are filled; the rest of the row
        // stays empty.
        model.fillRow(0, {"Y", apple, QString::fromUtf8("\xe4\xb8\x80\xe5\x8f\xb7\xe7\xa7\xa4")});
        QVERIFY2(ScaleListFile::write(path("gb.WJB"), model, &why), qPrintable(why));
        // The written line must start with Y, a tab and the GB18030 bytes of the first two texts.
        QVERIFY(readAll(path("gb.WJB")).startsWith("Y\t" + gbApple + "\t\xd2\xbb\xba\xc5\xb3\xd3\t"));
        QList<QStringList> rows;
        QVERIFY2(ScaleListFile::read(path("gb.WJB"), &rows, 98, &why), qPrintable(why));
        // Only the first three fields are compared, since the save time of rowTexts is taken now.
        QCOMPARE(rows.value(0).mid(0, 3), model.rowTexts(0).mid(0, 3));

        const struct {
            const char *reader;
            const char *name;
            QByteArray good;
        } readers[] = {
            {"plu", "bad.txp", "1\t" + gbApple + "\t101\t\t\t1250\r\n"},
            {"messages", "bad.MSG", gbApple + "\r\n"},
            {"advertising", "bad.Info", gbApple + "\r\n"},
            {"hotkeys", "bad.key", "1\r\n"},
            {"scale list", "bad.WJB", "Y\t" + gbApple + "\r\n"},
        };
        const struct {
            QByteArray line;
            const char *place;
        } faults[] = {
            {"1\t\xc6\xbb\xff\t102\r\n", "the byte FF at position 5,"},
            {"1\t\x80\r\n", "the byte 80 at position 3,"},
            {"1\t\xc6\r\n", "the byte C6 at position 3,"},
        };
        for (const auto &r : readers) {
            for (const auto &f : faults) {
                writeFile(path(r.name), r.good + f.line + r.good);
                why.clear();
                // Each reader must refuse the file and name the line, the byte and its position.
                QVERIFY2(!readWith(r.reader, path(r.name), &why), r.reader);
                QVERIFY2(why.contains(QStringLiteral("its line 2 holds %1 which is no GB18030 text").arg(f.place)),
                    qPrintable(r.reader + (": " + why)));
            }
        }
    }

    void missingLabelFile()
    {
        LabelPayload label;
        QCOMPARE(int(LabelFileReader::read(path("none.scr"), &label)), int(LabelFileReader::Missing));
        // An empty path also counts as missing.
        QCOMPARE(int(LabelFileReader::read(QString(), &label)), int(LabelFileReader::Missing));
    }
};

QTEST_GUILESS_MAIN(TestScaleFiles)
#include "tst_scalefiles.moc"
