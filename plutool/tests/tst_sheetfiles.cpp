#include "ExcelWorkbookFiles.h"
#include "GridSheet.h"
#include "PromptAnswers.h"
#include "ScreenMetrics.h"
#include "SheetControl.h"
#include "TfrmMain.h"

#include <QAction>
#include <QTemporaryDir>
#include <QtTest>

using Answers = PromptAnswers;

// The PLU sheet window saving and opening real Excel 97 workbooks.
class TstSheetFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ScreenMetrics::setCharWidth(8);
        ScreenMetrics::setPixelsPerInch(96);
    }
    void cleanup() { PluWorkbookFiles::install(nullptr); }

    void saveAndOpen()
    {
        Answers answers;
        ExcelWorkbookFiles files;
        PluWorkbookFiles::install(&files);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("plu.xls"));
        {
            TfrmMain w;
            w.engine().stopLinkTimer();
            GridSheet *s = w.activeSheet();
            s->setText(3, 1, QStringLiteral("Fresh Market"));
            s->setText(2, 4, QStringLiteral("APPLE"));
            s->setText(3, 4, QString::fromUtf8("\xE8\x8B\xB9\xE6\x9E\x9C, sugar"));
            s->setText(4, 4, QStringLiteral("30"));
            s->setText(5, 4, QStringLiteral("kg"));
            s->setText(6, 4, QStringLiteral("12.5"));
            s->setText(8, 4, QStringLiteral("42"));
            s->setText(2, 268, QStringLiteral("LAST"));
            answers.fileName = path;
            w.action("menuSaveAs")->trigger();
            QVERIFY2(answers.messages.isEmpty(), qPrintable(answers.messages.join(QLatin1Char('\n'))));
            QVERIFY(QFile::exists(path));
        }
        TfrmMain w;
        w.engine().stopLinkTimer();
        answers.fileName = path;
        w.action("menuOpen")->trigger();
        QVERIFY2(answers.messages.isEmpty(), qPrintable(answers.messages.join(QLatin1Char('\n'))));
        QCOMPARE(w.currentFileName(), path);
        QCOMPARE(w.sheetControl()->count(), 1);
        GridSheet *s = w.activeSheet();
        QCOMPARE(s->name(), QStringLiteral("sheet1"));
        QCOMPARE(s->displayText(3, 1), QStringLiteral("Fresh Market"));
        QCOMPARE(s->displayText(1, 3), QStringLiteral("Addr."));
        QCOMPARE(s->displayText(2, 4), QStringLiteral("APPLE"));
        QCOMPARE(s->displayText(3, 4), QString::fromUtf8("\xE8\x8B\xB9\xE6\x9E\x9C, sugar"));
        QCOMPARE(s->displayText(4, 4), QStringLiteral("30"));
        QCOMPARE(s->displayText(5, 4), QStringLiteral("kg"));
        QCOMPARE(s->displayText(6, 4), QStringLiteral("12.50"));
        QCOMPARE(s->displayText(8, 4), QStringLiteral("00042"));
        QCOMPARE(s->displayText(2, 268), QStringLiteral("LAST"));
        QCOMPARE(s->value(6, 4).toDouble(), 12.5);
        QCOMPARE(s->mergedAreaAt(5, 1), QRect(QPoint(3, 1), QPoint(8, 1)));
    }

    void damagedWorkbookIsReported()
    {
        Answers answers;
        ExcelWorkbookFiles files;
        PluWorkbookFiles::install(&files);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("bad.xls"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromHex("D0CF11E0A1B11AE1") + QByteArray(600, '\0'));
        f.close();
        TfrmMain w;
        w.engine().stopLinkTimer();
        answers.fileName = path;
        w.action("menuOpen")->trigger();
        QCOMPARE(answers.messages.size(), 1);
        QVERIFY(answers.messages.first().startsWith(QStringLiteral("LQZ515|The compound file")));
        QCOMPARE(w.sheetControl()->count(), 1);
        QVERIFY(w.currentFileName().isEmpty());
    }
};

QTEST_MAIN(TstSheetFiles)
#include "tst_sheetfiles.moc"
