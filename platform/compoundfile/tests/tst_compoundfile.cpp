/*
 * Tests the compound file writer and reader against each other, against header bytes decoded by
 * hand, and against an external Python reader. Files are built with CompoundFileWriter, sometimes
 * patched at known header or directory offsets, and opened with CompoundFileReader either from
 * memory or from a temporary file on disk. Each data-driven test takes its rows from the matching
 * _data slot. pattern() gives every stream distinct, reproducible bytes, so a misplaced or misread
 * sector shows up as a mismatch.
 */
#include "CompoundFileReader.h"
#include "CompoundFileWriter.h"
#include "TestFiles.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

class TstCompoundFile : public QObject
{
    Q_OBJECT

private:
    // Byte i is (i * 31 + seed) & 0xFF, so seed 1 gives 1, 32, 63, and so on. Different seeds keep
    // the streams of one file apart.
    static QByteArray pattern(int size, int seed)
    {
        QByteArray b(size, '\0');
        for (int i = 0; i < size; ++i)
            b[i] = char((i * 31 + seed) & 0xFF);
        return b;
    }

private slots:
    // A file past the bound is refused after reading one byte more than it
    // (sparse, so the disk holds nothing); one at the bound is read.
    void fileLargerThanAnyWorkbook()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("huge.xls"));
        CompoundFileWriter w;
        w.addStream(QStringLiteral("Workbook"), pattern(100, 1));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(w.build());
        file.close();
        CompoundFileReader r;
        // Resizing pads the small built file with zeros up to exactly MaxFileBytes. Those padding
        // sectors are referenced by nothing, so opening must still succeed.
        QVERIFY(file.resize(CompoundFileReader::MaxFileBytes));
        QVERIFY2(r.openFile(path), qPrintable(r.errorString()));
        QVERIFY(file.resize(CompoundFileReader::MaxFileBytes + 1));
        // One byte over the bound must fail, and the error text must name both the path and the
        // bound.
        QVERIFY(!r.openFile(path));
        QVERIFY2(r.errorString().contains(path) && r.errorString().contains(QString::number(CompoundFileReader::MaxFileBytes)),
            qPrintable(r.errorString()));
    }

    void roundTrip_data()
    {
        QTest::addColumn<QList<int>>("sizes");
        QTest::newRow("empty stream") << QList<int>{0};
        QTest::newRow("mini stream") << QList<int>{100};
        QTest::newRow("just below cutoff") << QList<int>{4095};
        QTest::newRow("cutoff") << QList<int>{4096};
        // 64 bytes fill one mini sector exactly and 65 need two. The empty stream in the middle
        // must still round-trip, and 5000 is the one big stream among mini streams.
        QTest::newRow("mixed") << QList<int>{10, 5000, 64, 65, 0, 700};
        // More than 109 FAT sectors: the DIFAT chain is needed.
        QTest::newRow("difat") << QList<int>{8 * 1024 * 1024 + 3};
    }
    void roundTrip()
    {
        QFETCH(QList<int>, sizes);
        CompoundFileWriter w;
        for (int i = 0; i < sizes.size(); ++i)
            w.addStream(QStringLiteral("S%1").arg(i), pattern(sizes[i], i));
        const QByteArray file = w.build();
        // The writer emits a 512-byte header plus whole sectors, so the size is always a multiple
        // of 512.
        QCOMPARE(file.size() % 512, 0);

        CompoundFileReader r;
        QVERIFY2(r.open(file), qPrintable(r.errorString()));
        QCOMPARE(r.streamNames().size(), sizes.size());
        for (int i = 0; i < sizes.size(); ++i) {
            bool ok = false;
            // The names are written as "S0", "S1" and so on but looked up in lower case, so this
            // also checks that lookup ignores case.
            const QByteArray got = r.stream(QStringLiteral("s%1").arg(i), &ok); // names ignore case
            QVERIFY2(ok, qPrintable(r.errorString()));
            QCOMPARE(got, pattern(sizes[i], i));
        }
        QVERIFY(!r.hasStream(QStringLiteral("Workbook")));
    }

    // Header fields and the directory entry of one small stream, by hand.
    void headerLayout()
    {
        CompoundFileWriter w;
        w.addStream(QStringLiteral("Workbook"), QByteArray(100, 'x'));
        const QByteArray f = w.build();
        const uchar *h = reinterpret_cast<const uchar *>(f.constData());
        QCOMPARE(f.left(8), QByteArray::fromHex("D0CF11E0A1B11AE1"));
        QCOMPARE(qFromLittleEndian<quint16>(h + 26), quint16(3));
        QCOMPARE(qFromLittleEndian<quint16>(h + 28), quint16(0xFFFE));
        QCOMPARE(qFromLittleEndian<quint16>(h + 30), quint16(9));
        // One 100-byte stream gives 3 data sectors plus the FAT, 4 entries in all, so a single FAT
        // sector is enough.
        QCOMPARE(qFromLittleEndian<quint32>(h + 44), quint32(1)); // one FAT sector
        QCOMPARE(qFromLittleEndian<quint32>(h + 56), quint32(4096));
        QCOMPARE(qFromLittleEndian<quint32>(h + 64), quint32(1)); // one mini FAT sector
        // kEnd at the DIFAT start means the file has no DIFAT sectors.
        QCOMPARE(qFromLittleEndian<quint32>(h + 68), quint32(0xFFFFFFFE));
        const quint32 dir = qFromLittleEndian<quint32>(h + 48);
        // The directory sector starts after the 512-byte header. Entry 0 is the root, so the only
        // stream is the entry at 128 bytes in.
        const uchar *e = h + 512 + dir * 512 + 128; // first stream after the root
        QCOMPARE(QString::fromUtf16(reinterpret_cast<const char16_t *>(e), 8), QStringLiteral("Workbook"));
        QCOMPARE(qFromLittleEndian<quint16>(e + 64), quint16(18));
        QCOMPARE(int(e[66]), 2);
        QCOMPARE(qFromLittleEndian<quint32>(e + 120), quint32(100));
        const uchar *root = e - 128;
        QCOMPARE(int(root[66]), 5);
        // The root's size is the mini stream's: 100 bytes round up to two 64-byte mini sectors,
        // 128 bytes.
        QCOMPARE(qFromLittleEndian<quint32>(root + 120), quint32(128)); // two mini sectors
    }

    // Damaged files are refused with a text, never a crash or a hang.
    void damaged_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("streamName");

        CompoundFileWriter w;
        w.addStream(QStringLiteral("Workbook"), pattern(6000, 1));
        w.addStream(QStringLiteral("Small"), pattern(300, 2));
        const QByteArray good = w.build();
        auto patched = [&](int at, quint32 v) {
            QByteArray b = good;
            qToLittleEndian(v, b.data() + at);
            return b;
        };
        const quint32 dir = qFromLittleEndian<quint32>(good.constData() + 48);
        // Byte offset of the directory's first entry. With "Small" sorting before "Workbook",
        // entry 1 is Small and entry 2 is Workbook.
        const int dirAt = int(512 + dir * 512);
        // FAT sector 0: make sector 'dir' point to itself.
        QByteArray loop = good;
        // The FAT is sector 0, at byte 512, so the directory sector's FAT entry is at 512 + dir *
        // 4. Pointing it at itself makes the directory chain endless.
        qToLittleEndian<quint32>(dir, loop.data() + 512 + int(dir) * 4);

        QTest::newRow("not compound") << QByteArray("PK\x03\x04 not a compound file at all") << "Workbook";
        QTest::newRow("header only") << good.left(512) << "Workbook";
        QTest::newRow("half file") << good.left(good.size() / 2) << "Workbook";
        // Header offset 76 holds the first FAT sector number. 100000 lies far past the file's end.
        QTest::newRow("fat sector out of range") << patched(76, 100000) << "Workbook";
        QTest::newRow("huge fat count") << patched(44, 0x7FFFFFFF) << "Workbook";
        QTest::newRow("directory loop") << loop << "Workbook";
        // Offset 116 of entry 2 is Workbook's start sector, and offset 120 below is its size.
        QTest::newRow("stream start out of range") << patched(dirAt + 128 * 2 + 116, 99999) << "Workbook";
        QTest::newRow("stream size huge") << patched(dirAt + 128 * 2 + 120, 0x7FFFFFF0) << "Workbook";
        // Small is entry 1. Mini sector 5000 lies far past its mini stream of a few mini sectors.
        QTest::newRow("mini start out of range") << patched(dirAt + 128 + 116, 5000) << "Small";
        // The 32-bit write keeps the byte-order mark 0xFFFE at offset 28 and sets the sector shift
        // at offset 30 to 16, a sector size no version 3 file has.
        QTest::newRow("bad sector shift") << patched(28, 0x0010FFFE) << "Workbook";
    }
    void damaged()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, streamName);
        CompoundFileReader r;
        // Some damage is caught at open and some only when the stream is read. Either way the
        // failure must come with an error text.
        if (!r.open(file)) {
            QVERIFY(!r.errorString().isEmpty());
            return;
        }
        bool ok = true;
        r.stream(streamName, &ok);
        QVERIFY(!ok);
        QVERIFY(!r.errorString().isEmpty());
    }

    // Sibling and child ids are unsigned: ids at or past 0x80000000 are no
    // entries and must not be taken as negative indexes.
    void hugeEntryIds_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<quint32>("id");
        // Offsets 68, 72 and 76 in a directory entry hold the left sibling, right sibling and
        // child ids. Each gets ids at and above 0x80000000.
        for (int field : {68, 72, 76})
            for (quint32 id : {0x80000000u, 0xFFFFFF00u, 0xFFFFFFFEu})
                QTest::newRow(qPrintable(QStringLiteral("field %1 id %2").arg(field).arg(id, 0, 16))) << field << id;
    }
    void hugeEntryIds()
    {
        QFETCH(int, field);
        QFETCH(quint32, id);
        CompoundFileWriter w;
        w.addStream(QStringLiteral("Workbook"), pattern(6000, 1));
        QByteArray file = w.build();
        const quint32 dir = qFromLittleEndian<quint32>(file.constData() + 48);
        // Entry 1, the only stream, and the root's child pointer.
        const int at = int(512 + dir * 512) + (field == 76 ? 0 : 128) + field;
        qToLittleEndian<quint32>(id, file.data() + at);
        CompoundFileReader r;
        QVERIFY(r.open(file));
        const QStringList names = r.streamNames();
        // The bad id may hide the stream or be ignored. Both are accepted, but stream() must
        // succeed exactly when the name is listed, and then give the original bytes.
        QVERIFY(names.isEmpty() || names == QStringList{QStringLiteral("Workbook")});
        bool ok = false;
        const QByteArray data = r.stream(QStringLiteral("Workbook"), &ok);
        QCOMPARE(ok, !names.isEmpty());
        if (ok)
            QCOMPARE(data, pattern(6000, 1));
    }

    // A stream read as a device, from the file on disk, gives what stream()
    // gives: in pieces of any size, after seeks, with its sectors out of
    // order in the file, and with the file's last sector cut short.
    void streamDevice_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("size");

        auto built = [](int size) {
            CompoundFileWriter w;
            w.addStream(QStringLiteral("Workbook"), pattern(size, 7));
            w.addStream(QStringLiteral("Other"), pattern(300, 8));
            return w.build();
        };
        QTest::newRow("mini stream") << built(100) << 100;
        QTest::newRow("cutoff") << built(4096) << 4096;
        // 200000 bytes take 391 sectors, more than one 64 KiB fetch of 128 sectors, so the device
        // must fetch again as it reads.
        QTest::newRow("many sectors") << built(200000) << 200000;

        // The same stream with its sectors stored in the reverse order.
        QByteArray shuffled = built(70000);
        const uchar *h = reinterpret_cast<const uchar *>(shuffled.constData());
        const quint32 dir = qFromLittleEndian<quint32>(h + 48);
        auto fatSlot = [&](quint32 s) {
            // Each FAT sector holds 128 entries, so sector s's entry is in the FAT sector listed
            // in header slot s / 128, at entry s % 128. This works only while that slot is one of
            // the header's 109, which holds for this small file.
            const quint32 fatSector = qFromLittleEndian<quint32>(h + 76 + (s / 128) * 4);
            return int(512 + fatSector * 512 + (s % 128) * 4);
        };
        int entry = -1;
        for (int e = 1; e < 4; ++e)
            if (QString::fromUtf16(reinterpret_cast<const char16_t *>(h + 512 + dir * 512 + e * 128), 8)
                == QStringLiteral("Workbook"))
                entry = int(512 + dir * 512 + e * 128);
        QVERIFY(entry > 0);
        QVector<quint32> chain;
        // Walks Workbook's FAT chain from its start sector until kEnd, collecting its 137 sectors
        // for 70000 bytes.
        for (quint32 s = qFromLittleEndian<quint32>(h + entry + 116); s != 0xFFFFFFFE;
             s = qFromLittleEndian<quint32>(h + fatSlot(s)))
            chain.append(s);
        const QByteArray before = shuffled;
        const int n = chain.size();
        // Content i moves to the sector chain[n-1-i], which links to the sector now holding
        // content i + 1. For the chain [a, b, c], content 0 goes to c, and c links to b, b to a,
        // and a to kEnd. The new start is c, set below.
        for (int i = 0; i < n; ++i) {
            const quint32 to = chain[n - 1 - i];
            shuffled.replace(int(512 + to * 512), 512, before.mid(int(512 + chain[i] * 512), 512));
            qToLittleEndian<quint32>(i + 1 < n ? chain[n - 2 - i] : 0xFFFFFFFE, shuffled.data() + fatSlot(to));
        }
        qToLittleEndian<quint32>(chain[n - 1], shuffled.data() + entry + 116);
        QTest::newRow("sectors reversed") << shuffled << 70000;

        const QByteArray whole = built(70000);
        // Dropping the last 100 bytes cuts Workbook's last sector short. Its missing bytes must
        // read as zeros.
        QTest::newRow("last sector cut short") << whole.left(whole.size() - 100) << 70000;
    }
    void streamDevice()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, size);
        QTemporaryDir tmp;
        const QString path = tmp.filePath(QStringLiteral("s.xls"));
        // The file is written to disk because openFile() and openStream() read it from there
        // rather than from memory.
        writeFile(path, file);

        CompoundFileReader r;
        QVERIFY2(r.openFile(path), qPrintable(r.errorString()));
        bool ok = false;
        const QByteArray expected = r.stream(QStringLiteral("Workbook"), &ok);
        QVERIFY2(ok, qPrintable(r.errorString()));
        QCOMPARE(expected.size(), size);
        // For the cut file, the device and stream() are compared only with each other, not with
        // the pattern.
        if (QTest::currentDataTag() != QByteArray("last sector cut short"))
            QCOMPARE(expected, pattern(size, 7));

        std::unique_ptr<QIODevice> dev = r.openStream(QStringLiteral("workbook"));
        QVERIFY2(dev, qPrintable(r.errorString()));
        QCOMPARE(dev->size(), qint64(size));
        QByteArray pieces;
        while (!dev->atEnd()) {
            // 777 is not a multiple of 512, so pieces start and end in the middle of sectors and
            // cross fetch boundaries.
            const QByteArray piece = dev->read(777);
            QVERIFY(!piece.isEmpty());
            pieces += piece;
        }
        QCOMPARE(pieces, expected);
        // The seeks cover the middle, near the start, the last byte and the start. size - 513 is
        // negative for the 100-byte stream and is clamped to 0.
        for (int at : {size / 2, 3, size - 1, 0, size - 513}) {
            QVERIFY(dev->seek(qMax(0, at)));
            QCOMPARE(dev->read(1500), expected.mid(qMax(0, at), 1500));
        }
        // A missing stream gives a null device, and the error names the stream.
        QVERIFY(!r.openStream(QStringLiteral("Missing")));
        QVERIFY(r.errorString().contains(QStringLiteral("Missing")));
    }

    // A real peer reads the stream layout we write.
    void olefileReadsIt()
    {
        if (!QFile::exists(QStringLiteral("/usr/bin/python3")))
            QSKIP("python3 is not installed");
        QProcess probe;
        probe.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QStringLiteral("import olefile")});
        probe.waitForFinished();
        if (probe.exitCode() != 0)
            QSKIP("python3-olefile is not installed");

        QTemporaryDir tmp;
        const QString path = tmp.filePath(QStringLiteral("t.cfb"));
        CompoundFileWriter w;
        w.addStream(QStringLiteral("Workbook"), pattern(5000, 3));
        w.addStream(QStringLiteral("Tiny"), pattern(70, 4));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(w.write(&f));
        f.close();

        // Prints the sorted stream names, then the length and MD5 of each stream, so a single
        // string comparison checks both the directory and the data.
        const QString script = QStringLiteral(
            "import olefile,sys,hashlib\n"
            "o=olefile.OleFileIO(sys.argv[1])\n"
            "print(sorted('/'.join(e) for e in o.listdir()))\n"
            "for n in ('Workbook','Tiny'):\n"
            "  d=o.openstream(n).read(); print(n,len(d),hashlib.md5(d).hexdigest())\n");
        QProcess p;
        p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, path});
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode(), 0);
        const QString out = QString::fromUtf8(p.readAllStandardOutput());
        const QString md5wb = QString::fromLatin1(QCryptographicHash::hash(pattern(5000, 3), QCryptographicHash::Md5).toHex());
        const QString md5t = QString::fromLatin1(QCryptographicHash::hash(pattern(70, 4), QCryptographicHash::Md5).toHex());
        // Python sorts "Tiny" before "Workbook". Workbook is 5000 bytes in big sectors, and Tiny
        // is 70 bytes in two mini sectors.
        QCOMPARE(out, QStringLiteral("['Tiny', 'Workbook']\nWorkbook 5000 %1\nTiny 70 %2\n").arg(md5wb, md5t));
    }
};

QTEST_GUILESS_MAIN(TstCompoundFile)
#include "tst_compoundfile.moc"
