/*
 * Checks that ScaleFileReadAhead, which reads a list of scale files after start and hands each
 * result out through its take methods, gives the same result as reading the file directly. readNow
 * renders what the direct readers give, and take renders what the read ahead hands out. Both use
 * one string of the ok flag and the result's parts, so a plain string comparison shows any
 * difference. The rows cover each file kind, including missing, short and faulty files. The tests
 * also check that a result is handed out once only, and not at all for a file that was changed,
 * removed or never asked for.
 */
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "BoundedFile.h"
#include "DownLabelComponent.h"
#include "HotkeyFile.h"
#include "LabelFileReader.h"
#include "PluTextFile.h"
#include "ScaleFileReadAhead.h"
#include "ScaleTextFiles.h"
#include "TestFiles.h"

// Files read ahead give what reading them at their turn gives, once, and
// only while they are unchanged.
class TestScaleFileReadAhead : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }

    static void readAll(ScaleFileReadAhead &ahead, const QList<ScaleFileReadAhead::File> &files)
    {
        // The spy is connected before start, so a ready signal sent early is not missed; the wait
        // allows up to ten seconds.
        QSignalSpy ready(&ahead, &ScaleFileReadAhead::ready);
        ahead.start(files);
        QVERIFY(ready.wait(10000));
        QVERIFY(!ahead.isReading());
    }
    // What the reader gives now, as text to compare.
    static QString readNow(ScaleFileReadAhead::Kind kind, const QString &file)
    {
        QStringList lines;
        bool ok = false;
        switch (kind) {
        case ScaleFileReadAhead::Plu: {
            QList<TPLU> records;
            QString why;
            ok = PluTextFile::read(file, &records, &why);
            lines << why;
            for (const TPLU &p : records)
                lines << QString::number(p.LFCode) + PluTextFile::fieldText(p.PluName, sizeof p.PluName);
            break;
        }
        case ScaleFileReadAhead::Messages: ok = ScaleTextFiles::readMessages(file, &lines); break;
        case ScaleFileReadAhead::Lines: ok = ScaleTextFiles::readLines(file, &lines); break;
        case ScaleFileReadAhead::Hotkeys: {
            QVector<qint32> codes;
            QString why;
            const int r = HotkeyFile::read(file, &codes, &why);
            ok = r == HotkeyFile::Read;
            lines << QString::number(r) << why;
            for (qint32 code : qAsConst(codes))
                lines << QString::number(code);
            break;
        }
        case ScaleFileReadAhead::Label: {
            LabelPayload label;
            QString fault;
            const int r = LabelFileReader::read(file, &label, &fault);
            ok = r == LabelFileReader::Ok;
            // The result code, the block width, the bitmap in hex and the fault text all go into
            // the string, so a difference in any of them shows.
            lines << QString::number(r) << QString::number(label.block.width) << label.bitmap.toHex() << fault;
            break;
        }
        }
        // For example, the advertising row with two lines renders as "1:Welcome|Fresh".
        return QString::number(ok) + ':' + lines.join('|');
    }
    static bool take(ScaleFileReadAhead &ahead, ScaleFileReadAhead::Kind kind, const QString &file, QString *text)
    {
        QStringList lines;
        bool ok = false;
        bool taken = false;
        switch (kind) {
        case ScaleFileReadAhead::Plu: {
            QList<TPLU> records;
            QString why;
            taken = ahead.takePlu(file, &records, &ok, &why);
            lines << why;
            for (const TPLU &p : records)
                lines << QString::number(p.LFCode) + PluTextFile::fieldText(p.PluName, sizeof p.PluName);
            break;
        }
        case ScaleFileReadAhead::Label: {
            LabelPayload label;
            // Each result starts at a failing value, so a take that fills nothing renders as not
            // ok.
            LabelFileReader::Result r = LabelFileReader::Missing;
            QString fault;
            taken = ahead.takeLabel(file, &label, &r, &fault);
            ok = r == LabelFileReader::Ok;
            lines << QString::number(r) << QString::number(label.block.width) << label.bitmap.toHex() << fault;
            break;
        }
        case ScaleFileReadAhead::Hotkeys: {
            QVector<qint32> codes;
            QString why;
            HotkeyFile::ReadResult r = HotkeyFile::Absent;
            taken = ahead.takeHotkeys(file, &codes, &why, &r);
            ok = r == HotkeyFile::Read;
            lines << QString::number(r) << why;
            for (qint32 code : qAsConst(codes))
                lines << QString::number(code);
            break;
        }
        // Messages and Lines both go through takeLines, which fills the list and the ok flag
        // directly.
        default:
            taken = ahead.takeLines(kind, file, &lines, &ok);
            break;
        }
        *text = QString::number(ok) + ':' + lines.join('|');
        return taken;
    }

private slots:
    void sameAsReadingAtItsTurn_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content"); // empty: no such file
        DownLabelComponent block {};
        block.kind = 6;
        block.width = 16;
        block.height = 8;
        // An AL label of a 16 × 8 block is followed by 8 zero bytes, then 16 × 8 / 8 = 16 bitmap
        // bytes and a 1024-byte QR block.
        const QByteArray scr = "AL" + QByteArray(reinterpret_cast<const char *>(&block), sizeof block)
            + QByteArray(8, '\0') + QByteArray(16, '\x0F') + QByteArray(1024, '\1');
        QTest::newRow("PLU file") << int(ScaleFileReadAhead::Plu) << "a.txp"
                                  << QByteArray("1\tApple\t101\t\t\t1250\r\n2\tPear\t102\t\t\t300\n");
        QTest::newRow("no PLU file") << int(ScaleFileReadAhead::Plu) << "none.txp" << QByteArray();
        QTest::newRow("PLU file with a price of a fraction, with why")
            << int(ScaleFileReadAhead::Plu) << "f.txp" << QByteArray("1\tApple\t101\t\t\t12.50\r\n");
        QTest::newRow("PLU file cut short, with why") << int(ScaleFileReadAhead::Plu) << "g.txp"
                                                      << QByteArray("1\tApple\t101\r\n4\tL");
        QTest::newRow("messages") << int(ScaleFileReadAhead::Messages) << "a.MSG"
                                  << QByteArray("m1\r\n").repeated(16) + QByteArray("m2\r\n").repeated(16);
        QTest::newRow("advertising") << int(ScaleFileReadAhead::Lines) << "a.Info" << QByteArray("Welcome\r\nFresh\r\n");
        // Two codes and 222 entries of -1 make the 224 lines of ScaleTextFiles::HotkeyCount.
        QTest::newRow("hotkeys") << int(ScaleFileReadAhead::Hotkeys) << "a.hk"
                                 << QByteArray("101\r\n102\r\n") + QByteArray("-1\r\n").repeated(222);
        QTest::newRow("short hotkey table") << int(ScaleFileReadAhead::Hotkeys) << "b.hk" << QByteArray("101\r\n102\r\n");
        QTest::newRow("no hotkey file") << int(ScaleFileReadAhead::Hotkeys) << "none.hk" << QByteArray();
        QTest::newRow("label") << int(ScaleFileReadAhead::Label) << "a.scr" << scr;
        // Only the first 100 bytes are kept, so the file ends inside the block.
        QTest::newRow("truncated label") << int(ScaleFileReadAhead::Label) << "b.scr" << scr.left(100);
        block.kind = 99;
        // The same file with the block's kind set to 99 must be refused with a fault text, by both
        // paths alike.
        QTest::newRow("label out of range, with its fault") << int(ScaleFileReadAhead::Label) << "c.scr"
            << "AL" + QByteArray(reinterpret_cast<const char *>(&block), sizeof block) + scr.mid(2 + sizeof block);
        QTest::newRow("no label file") << int(ScaleFileReadAhead::Label) << "none.qlx" << QByteArray();
    }
    void sameAsReadingAtItsTurn()
    {
        QFETCH(int, kind);
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        const auto k = ScaleFileReadAhead::Kind(kind);
        const QString file = path(name);
        // A row with empty content writes no file, so both paths see it missing.
        if (!content.isEmpty())
            writeFile(file, content);
        ScaleFileReadAhead ahead;
        readAll(ahead, {{k, file}});
        QString text;
        QVERIFY(take(ahead, k, file, &text));
        // The read-ahead result must render exactly as a direct read of the file does now.
        QCOMPARE(text, readNow(k, file));
        // Once only: the next load reads the file itself.
        QVERIFY(!take(ahead, k, file, &text));
    }

    // A file changed, replaced or removed after it was read ahead, and a
    // file that was not asked for, are not handed out.
    void onlyUnchangedFiles_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("unchanged") << "";
        QTest::newRow("rewritten, same size") << "same size";
        QTest::newRow("grown") << "grown";
        QTest::newRow("removed") << "removed";
        QTest::newRow("other file asked for") << "other";
        // Refused by the read ahead; its turn reads the file as it is then.
        QTest::newRow("changed while read ahead") << "while read";
    }
    void onlyUnchangedFiles()
    {
        QFETCH(QString, change);
        const QString file = path("c.txp");
        writeFile(file, "1\tApple\t101\r\n");
        ScaleFileReadAhead ahead;
        // The hook is a lambda with no captures, so the path it watches is kept in a static that
        // is reset on every row.
        static QString changing;
        changing = change == "while read" ? file : QString();
        // Only in the "while read" row does the hook append a record while the read ahead reads
        // the file.
        BoundedFile::setReadHook([](const QString &read) {
            QFile f(read);
            if (read == changing && f.open(QIODevice::Append))
                f.write("2\tPear\t102\r\n");
        });
        readAll(ahead, {{ScaleFileReadAhead::Plu, file}});
        // The hook is removed before the changes below, so those changes are made only after the
        // read ahead has finished.
        BoundedFile::setReadHook(nullptr);
        if (change == "same size") {
            // The new content has the same length as the first, so only the modification time, set
            // two seconds ahead, can show the change.
            writeFile(file, "1\tAppel\t101\r\n");
            // A writer a moment later; the file clock may not have ticked yet.
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(2), QFileDevice::FileModificationTime));
        } else if (change == "grown") {
            writeFile(file, "1\tApple\t101\r\n2\tPear\t102\r\n");
        } else if (change == "removed") {
            QVERIFY(QFile::remove(file));
        }
        QList<TPLU> records;
        bool ok = false;
        // The "other" row asks for d.txp, which was never read ahead.
        const QString asked = change == "other" ? path("d.txp") : file;
        // Only the unchanged row may be handed its read; every other row must fall back to reading
        // the file itself.
        QCOMPARE(ahead.takePlu(asked, &records, &ok), change.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestScaleFileReadAhead)
#include "tst_scalefilereadahead.moc"
