#include <QtTest>

#include <QTemporaryDir>

#include "FileVersion.h"
#include "OutsideWriter.h"
#include "SafeFileWriter.h"
#include "SaveFileName.h"
#include "TestFiles.h"

#include <unistd.h>

// What a window learns of the file it holds when it saves over it.
class TestFileVersion : public QObject
{
    Q_OBJECT

private slots:
    void changeAtTheSave_data()
    {
        QTest::addColumn<QString>("outside");
        QTest::addColumn<int>("change");
        QTest::newRow("untouched") << "" << int(FileVersion::Unchanged);
        QTest::newRow("rewritten in place, same size") << "rewrite" << int(FileVersion::Changed);
        QTest::newRow("appended to") << "append" << int(FileVersion::Changed);
        QTest::newRow("replaced by a new file") << "replace" << int(FileVersion::Changed);
        QTest::newRow("removed") << "remove" << int(FileVersion::Gone);
        QTest::newRow("renamed away") << "rename" << int(FileVersion::Gone);
        QTest::newRow("removed and made anew") << "remake" << int(FileVersion::Changed);
        // The bytes as read: no change, whatever the times or the inode.
        QTest::newRow("touched") << "touch" << int(FileVersion::Unchanged);
        QTest::newRow("permissions changed") << "chmod" << int(FileVersion::Unchanged);
        QTest::newRow("rewritten in place with its bytes") << "rewrite same" << int(FileVersion::Unchanged);
        QTest::newRow("replaced by a copy of its bytes") << "replace same" << int(FileVersion::Unchanged);
    }
    // A file read, then handled by someone else, then saved over: each way
    // of writing, removing or replacing it is seen, also within one tick
    // of the file clock; the window's own write renews what it holds.
    void changeAtTheSave()
    {
        QFETCH(QString, outside);
        QFETCH(int, change);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("list.WJB"));
        writeFile(path, "one\n");
        FileVersion version;
        version.read(path, FileStamp::of(path));
        if (outside == QLatin1String("rewrite")) {
            rewriteInPlace(path, "two\n");
        } else if (outside == QLatin1String("append")) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::Append));
            f.write("x");
        } else if (outside == QLatin1String("replace")) {
            replaceFromOutside(path, "won\n");
        } else if (outside == QLatin1String("replace same")) {
            replaceFromOutside(path, "one\n");
        } else if (outside == QLatin1String("rewrite same")) {
            rewriteInPlace(path, "one\n");
        } else if (outside == QLatin1String("touch")) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(3600), QFileDevice::FileModificationTime));
        } else if (outside == QLatin1String("chmod")) {
            QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        } else if (outside == QLatin1String("remove")) {
            QVERIFY(QFile::remove(path));
        } else if (outside == QLatin1String("rename")) {
            QVERIFY(QFile::rename(path, dir.filePath(QStringLiteral("old.WJB"))));
        } else if (outside == QLatin1String("remake")) {
            // The new file may get the old inode back: its times differ.
            QVERIFY(QFile::remove(path));
            writeFile(path, "eno\n");
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
        }
        QCOMPARE(int(version.changeAt(path)), change);
        QCOMPARE(version.question(path).isEmpty(), change == FileVersion::Unchanged);
        // Another file, a Save As elsewhere, is none of its business.
        const QString other = dir.filePath(QStringLiteral("other.WJB"));
        writeFile(other, "one\n");
        QVERIFY(!version.covers(other));
        QCOMPARE(int(version.changeAt(other)), int(FileVersion::Unchanged));

        writeFile(path, "mine\n");
        version.wrote(path);
        QCOMPARE(int(version.changeAt(path)), int(FileVersion::Unchanged));
        version.forget();
        rewriteInPlace(path, "them\n");
        QCOMPARE(int(version.changeAt(path)), int(FileVersion::Unchanged));
    }

    // Another program's save landing in the instant between the window's
    // own save and its taking note of it is that program's version, not
    // the window's: the note is of the copy the writer made.
    void outsideSaveRightAfterOwnSave()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("list.WJB"));
        for (int i = 0; i < 50; ++i) {
            FileVersion version;
            QString error;
            QVERIFY2(SafeFileWriter::write(path, "mine " + QByteArray::number(i), &error), qPrintable(error));
            replaceFromOutside(path, "them " + QByteArray::number(i));
            version.wrote(path);
            QCOMPARE(int(version.changeAt(path)), int(FileVersion::Changed));
            // Its own save, not followed by another, is the window's.
            QVERIFY(SafeFileWriter::write(path, "mine again", &error));
            version.wrote(path);
            QCOMPARE(int(version.changeAt(path)), int(FileVersion::Unchanged));
        }
    }

    // The stamp is taken before the read: a write that lands while the
    // window reads still counts.
    void changeWhileReadCounts()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.key"));
        writeFile(path, "1\n");
        const FileStamp before = FileStamp::of(path);
        replaceFromOutside(path, "2\n");
        FileVersion version;
        version.read(path, before);
        QCOMPARE(int(version.changeAt(path)), int(FileVersion::Changed));
    }

    // A file that was not there when read (a name just given) and is made
    // by someone else before the save has changed; one still absent has not.
    void absentWhenRead()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("new.key"));
        FileVersion version;
        version.read(path, FileStamp::of(path));
        QVERIFY(version.covers(path));
        QCOMPARE(int(version.changeAt(path)), int(FileVersion::Unchanged));
        writeFile(path, "1\n");
        QCOMPARE(int(version.changeAt(path)), int(FileVersion::Changed));
    }

    // A hard link is another name of the same file: a save under it goes
    // over the file held, asks when that changed, and SaveFileName takes
    // both names for one file. A copy is another file.
    void hardLinkIsTheSameFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("shop.qlx"));
        const QString link = dir.filePath(QStringLiteral("link.qlx"));
        const QString copy = dir.filePath(QStringLiteral("copy.qlx"));
        writeFile(path, "<label/>");
        QVERIFY(::link(QFile::encodeName(path).constData(), QFile::encodeName(link).constData()) == 0);
        QVERIFY(QFile::copy(path, copy));
        QVERIFY(SaveFileName::sameFile(path, link));
        QVERIFY(SaveFileName::sameFile(link, path));
        QVERIFY(!SaveFileName::sameFile(path, copy));
        FileVersion version;
        version.read(path, FileStamp::of(path));
        QVERIFY(version.covers(link));
        QVERIFY(!version.covers(copy));
        QCOMPARE(int(version.changeAt(link)), int(FileVersion::Unchanged));
        rewriteInPlace(link, "<other/>");
        QCOMPARE(int(version.changeAt(link)), int(FileVersion::Changed));
        QCOMPARE(int(version.changeAt(path)), int(FileVersion::Changed));
        // Written under the link's name, the file is the window's again.
        version.wrote(link);
        QVERIFY(version.covers(path));
        QCOMPARE(int(version.changeAt(path)), int(FileVersion::Unchanged));
    }

    // The question names the file and what happened, and whether the
    // window last read or wrote it.
    void questionWording_data()
    {
        QTest::addColumn<bool>("written");
        QTest::addColumn<bool>("removed");
        QTest::addColumn<QString>("text");
        QTest::newRow("changed since opened")
            << false << false
            << "The file %1 has been changed by someone else since it was opened. Saving replaces that version "
               "with what this window shows.\n\nSave anyway?";
        QTest::newRow("changed since saved")
            << true << false
            << "The file %1 has been changed by someone else since it was saved here. Saving replaces that version "
               "with what this window shows.\n\nSave anyway?";
        QTest::newRow("gone since opened")
            << false << true
            << "The file %1 is no longer there: it was removed or renamed since it was opened. Saving makes it "
               "anew with what this window shows.\n\nSave anyway?";
        QTest::newRow("gone since saved")
            << true << true
            << "The file %1 is no longer there: it was removed or renamed since it was saved here. Saving makes it "
               "anew with what this window shows.\n\nSave anyway?";
    }
    void questionWording()
    {
        QFETCH(bool, written);
        QFETCH(bool, removed);
        QFETCH(QString, text);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("plu.xls"));
        writeFile(path, "1");
        FileVersion version;
        if (written)
            version.wrote(path);
        else
            version.read(path, FileStamp::of(path));
        if (removed)
            QVERIFY(QFile::remove(path));
        else
            replaceFromOutside(path, "2");
        QCOMPARE(version.question(path), text.arg(QDir::toNativeSeparators(path)));
    }
};

QTEST_GUILESS_MAIN(TestFileVersion)
#include "tst_fileversion.moc"
