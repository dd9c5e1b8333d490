// Damaged files opened over a PLU sheet with edits: every one is refused
// with a message naming it; the sheets, the file name, the caption and the
// unsaved state stay as they were, and Save writes the file the caption
// names, never the damaged one.
#include "ExcelWorkbookFiles.h"
#include "GridSheet.h"
#include "PromptAnswers.h"
#include "ScreenMetrics.h"
#include "SheetControl.h"
#include "TestFiles.h"
#include "TfrmMain.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

using Answers = PromptAnswers;

namespace {

QByteArray utf16(const char *text)
{
    QByteArray bytes;
    for (const char *c = text; *c; ++c)
        bytes.append(*c).append('\0');
    return bytes;
}

// The workbook's XF records lose their first header to an EOF of no body:
// the rest of the globals then read as records of id 0, which end the
// stream before any worksheet. The cells are still there.
QByteArray damageXf(QByteArray bytes)
{
    const int at = bytes.indexOf(QByteArray::fromHex("e0001400"));
    if (at < 0)
        return QByteArray();
    bytes[at] = 0x0A;
    bytes[at + 2] = 0;
    return bytes;
}

} // namespace

class TstPluOpenFailures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ScreenMetrics::setCharWidth(8);
        ScreenMetrics::setPixelsPerInch(96);
    }
    void cleanup() { PluWorkbookFiles::install(nullptr); }

    void damagedFileChangesNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("damage");
        QTest::newRow("bad magic") << "magic.xls" << "bad magic";
        QTest::newRow("truncated") << "cut.xls" << "truncated";
        QTest::newRow("empty") << "empty.xls" << "empty";
        QTest::newRow("wrong root: no Workbook stream") << "root.xls" << "wrong root";
        QTest::newRow("wrong type: a picture") << "picture.xls" << "picture";
        QTest::newRow("wrong type: the tool's own text file") << "plu.txt" << "text";
        QTest::newRow("damaged XF: no worksheet read") << "xf.xls" << "damaged XF";
        QTest::newRow("random bytes") << "random.xls" << "random";
        QTest::newRow("no such file") << "gone.xls" << "missing";
    }
    void damagedFileChangesNothing()
    {
        QFETCH(QString, name);
        QFETCH(QString, damage);
        Answers answers;
        ExcelWorkbookFiles files;
        PluWorkbookFiles::install(&files);
        QTemporaryDir dir;
        const QString good = dir.filePath(QStringLiteral("good.xls"));
        TfrmMain w;
        w.engine().stopLinkTimer();
        w.activeSheet()->setText(2, 4, QStringLiteral("APPLE"));
        answers.fileName = good;
        w.action("menuSaveAs")->trigger();
        const QByteArray goodBytes = readAll(good);
        QVERIFY(goodBytes.size() > 4096);

        QByteArray bytes;
        if (damage == "bad magic") {
            bytes = goodBytes;
            bytes.replace(0, 8, "NOTACFB!");
        } else if (damage == "truncated") {
            bytes = goodBytes.left(goodBytes.size() / 2);
        } else if (damage == "wrong root") {
            bytes = goodBytes;
            QVERIFY(bytes.contains(utf16("Workbook")));
            bytes.replace(utf16("Workbook"), utf16("Workbooq"));
        } else if (damage == "picture") {
            QImage image(16, 8, QImage::Format_RGB32);
            image.fill(Qt::red);
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
        } else if (damage == "text") {
            answers.fileName = dir.filePath(name);
            w.action("menuSaveAs")->trigger();  // the sheet as tab-separated text
            bytes = readAll(answers.fileName);
            QVERIFY(bytes.contains("APPLE"));
        } else if (damage == "damaged XF") {
            bytes = damageXf(goodBytes);
            QVERIFY(!bytes.isEmpty());
        } else if (damage == "random") {
            QRandomGenerator random(45);
            bytes.resize(8192);
            for (char &b : bytes)
                b = char(random.bounded(256));
        }
        const QString damaged = dir.filePath(name);
        if (damage != "missing")
            writeFile(damaged, bytes);

        // The document: the workbook as saved, with an edit since.
        answers.fileName = good;
        w.action("menuOpen")->trigger();
        QCOMPARE(w.currentFileName(), good);
        w.activeSheet()->setText(2, 5, QStringLiteral("PEAR"));
        const QString caption = w.windowTitle();
        answers.messages.clear();
        answers.questions.clear();

        answers.question = QMessageBox::No;  // keep the edit, do not save it now
        answers.fileName = damaged;
        w.action("menuOpen")->trigger();
        QCOMPARE(answers.questions.size(), 1);
        QCOMPARE(answers.messages.size(), 1);
        QVERIFY2(answers.messages.first().contains(QDir::toNativeSeparators(damaged)),
            qPrintable(answers.messages.first()));
        QCOMPARE(w.currentFileName(), good);
        QCOMPARE(w.windowTitle(), caption);
        QCOMPARE(w.sheetControl()->count(), 1);
        QCOMPARE(w.activeSheet()->displayText(2, 4), QStringLiteral("APPLE"));
        QCOMPARE(w.activeSheet()->displayText(2, 5), QStringLiteral("PEAR"));
        QCOMPARE(w.activeSheet()->displayText(2, 3), QStringLiteral("Product Name"));
        // Still unsaved: the next Open asks again (and is cancelled).
        answers.fileName.clear();
        w.action("menuOpen")->trigger();
        QCOMPARE(answers.questions.size(), 2);

        // Save writes the edit to the file the caption names.
        w.action("menuSave")->trigger();
        QCOMPARE(answers.messages.size(), 1);
        QCOMPARE(readAll(damaged), bytes);
        QCOMPARE(QFileInfo::exists(damaged), damage != "missing");
        answers.fileName = good;
        w.action("menuOpen")->trigger();
        QCOMPARE(answers.questions.size(), 2);  // nothing left to save
        QCOMPARE(w.activeSheet()->displayText(2, 5), QStringLiteral("PEAR"));
    }

    // A workbook opened under a name that is not ".xls" is saved back as a
    // workbook: text in its place would be a file Open cannot read.
    void workbookUnderAnotherSuffixStaysAWorkbook()
    {
        Answers answers;
        ExcelWorkbookFiles files;
        PluWorkbookFiles::install(&files);
        QTemporaryDir dir;
        TfrmMain w;
        w.engine().stopLinkTimer();
        w.activeSheet()->setText(2, 4, QStringLiteral("APPLE"));
        answers.fileName = dir.filePath(QStringLiteral("book.xls"));
        w.action("menuSaveAs")->trigger();
        const QString renamed = dir.filePath(QStringLiteral("book.dat"));
        QVERIFY(QFile::rename(answers.fileName, renamed));
        answers.fileName = renamed;
        w.action("menuOpen")->trigger();
        QCOMPARE(w.currentFileName(), renamed);
        w.activeSheet()->setText(2, 5, QStringLiteral("PEAR"));
        w.action("menuSave")->trigger();
        QVERIFY(readAll(renamed).startsWith(QByteArray::fromHex("D0CF11E0A1B11AE1")));
        answers.question = QMessageBox::No;
        w.action("menuNew")->trigger();
        w.action("menuOpen")->trigger();
        QVERIFY2(answers.messages.isEmpty(), qPrintable(answers.messages.join(QLatin1Char('\n'))));
        QCOMPARE(w.activeSheet()->displayText(2, 5), QStringLiteral("PEAR"));
    }
};

QTEST_MAIN(TstPluOpenFailures)
#include "tst_pluopenfailures.moc"
