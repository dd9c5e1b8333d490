// The PLU sheet tool speaks one language: every message reaches the user
// through the translation files, which the tool loads for the language the
// programs beside it are set to.
#include <QtTest>

#include <QAction>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QTranslator>

#include "CompoundFileWriter.h"
#include "ExcelWorkbookFiles.h"
#include "FakeClock.h"
#include "GridSheet.h"
#include "PluTranslation.h"
#include "PluWorkbookFiles.h"
#include "ModalDriver.h"
#include "PromptAnswers.h"
#include "QtTranslation.h"
#include "SheetControl.h"
#include "SheetView.h"
#include "TestFiles.h"
#include "TfrmCommPort.h"
#include "TfrmDateTime.h"
#include "TfrmMain.h"

namespace {
// Marks every text it is asked for, so a text that was never asked for
// (one written into the code as it is shown) stands out.
class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        return QStringLiteral("[") + QString::fromUtf8(sourceText) + QStringLiteral("]");
    }
    bool isEmpty() const override { return false; }
};

bool marked(const QString &text)
{
    return text.startsWith(QLatin1Char('[')) && text.contains(QLatin1Char(']'));
}
}

class TestPluTranslation : public QObject
{
    Q_OBJECT
private slots:
    void languageOfThePrograms_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QString>("language");
        QTest::newRow("Chinese") << QByteArray("[Language]\nLanguage=zh_CN\n") << "zh_CN";
        QTest::newRow("none set") << QByteArray("[WJB1000]\nPosition=2\n") << "en_US";
        QTest::newRow("no path allowed") << QByteArray("[Language]\nLanguage=../../x\n") << "en_US";
        // Not read at all: English, and the tool says why.
        QTest::newRow("past the bound") << QByteArray("[Language]\nLanguage=zh_CN\n;") + QByteArray(1 << 20, 'x')
                                        << "en_US";
    }
    void languageOfThePrograms()
    {
        QFETCH(QByteArray, settings);
        QFETCH(QString, language);
        QTemporaryDir dir;
        writeFile(dir.filePath(QStringLiteral("SYSTEM.CFG")), settings);
        QString problem;
        QCOMPARE(PluTranslation::language(dir.path(), &problem), language);
        QCOMPARE(problem.isEmpty(), settings.size() < (1 << 20));
        const QString notRead = "The settings file " + dir.filePath("SYSTEM.CFG") + " was not read";
        QVERIFY2(problem.isEmpty() || problem.startsWith(notRead), qPrintable(problem));
        QCOMPARE(PluTranslation::fileName(dir.path(), language), dir.path() + "/Lang/PLU_" + language + ".qm");
    }

    // The Chinese file is built beside the program and holds the reader's
    // messages as the tool always showed them in Chinese.
    void chineseFileIsBuilt()
    {
        QTemporaryDir dir;
        writeFile(dir.filePath(QStringLiteral("SYSTEM.CFG")), "[Language]\nLanguage=zh_CN\n");
        QVERIFY(QFile::link(QCoreApplication::applicationDirPath() + "/Lang", dir.filePath(QStringLiteral("Lang"))));
        std::unique_ptr<QTranslator> translator(
            PluTranslation::install(dir.path(), PluTranslation::language(dir.path())));
        QVERIFY(!translator->isEmpty());
        QCOMPARE(QCoreApplication::translate("XlsError", "A record could not be read: the file is not valid."),
            QStringLiteral("读取记录失败. 文件无效"));
        QCOMPARE(QCoreApplication::translate("TfrmMain", "Bold"), QStringLiteral("粗体"));
        QCoreApplication::removeTranslator(translator.get());
    }

    // Run in Chinese, the window's real question box and file box show
    // Qt's own buttons and labels in Chinese too.
    void qtDialogsSpeakTheToolsLanguage()
    {
        QTemporaryDir dir;
        writeFile(dir.filePath(QStringLiteral("SYSTEM.CFG")), "[Language]\nLanguage=zh_CN\n");
        QVERIFY(QFile::link(QCoreApplication::applicationDirPath() + "/Lang", dir.filePath(QStringLiteral("Lang"))));
        const QString language = PluTranslation::language(dir.path());
        const std::unique_ptr<QTranslator> own(PluTranslation::install(dir.path(), language));
        const std::unique_ptr<QTranslator> qt(QtTranslation::install(language));
        QVERIFY2(!qt->isEmpty(), "Qt's translations (Debian's qttranslations5-l10n) are not installed");
        TfrmMain w;
        w.engine().stopLinkTimer();
        w.show();
        w.activeSheet()->setText(2, 4, QStringLiteral("APPLE"));
        QStringList seen;
        ModalDriver driver([&](QDialog *modal) {
            if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                for (QAbstractButton *b : box->buttons())
                    seen << b->text();
            } else if (auto *files = qobject_cast<QFileDialog *>(modal)) {
                seen << files->findChild<QLabel *>(QStringLiteral("fileNameLabel"))->text();
                seen << files->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Save)->text();
            }
            modal->reject();
        });
        w.action(QStringLiteral("menuNew"))->trigger();
        w.action(QStringLiteral("menuSaveAs"))->trigger();
        // Yes, No and Cancel of the question; "File name:" and Save of the file box.
        QStringList chinese{QString::fromUtf8("\xE6\x98\xAF(&Y)"), QString::fromUtf8("\xE5\x90\xA6(&N)"),
            QString::fromUtf8("\xE5\x8F\x96\xE6\xB6\x88"),
            QString::fromUtf8("\xE6\x96\x87\xE4\xBB\xB6\xE5\x90\x8D\xE7\xA7\xB0(&N)\xEF\xBC\x9A"),
            QString::fromUtf8("\xE4\xBF\x9D\xE5\xAD\x98(&S)")};
        seen.sort();
        chinese.sort();
        QCOMPARE(seen, chinese);
    }

    // Run in Chinese, the date and time dialog shows its date and its
    // calendar in Chinese, not "31 Dec 2026" and Mon...Sun.
    void dateTimeDialogSpeaksTheToolsLanguage()
    {
        const std::unique_ptr<QTranslator> qt(QtTranslation::install(QStringLiteral("zh_CN")));
        const auto english = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
        TfrmMain w;
        w.engine().stopLinkTimer();
        FakeClock clock;
        TfrmDateTime dialog(&w.engine(), &clock, &w);
        QCOMPARE(dialog.dtpDate()->text(), QStringLiteral("2026/12/31"));
        QCalendarWidget *calendar = dialog.dtpDate()->calendarWidget();
        QVERIFY(calendar);
        QCOMPARE(calendar->locale().language(), QLocale::Chinese);
        QCOMPARE(calendar->locale().dayName(1, QLocale::ShortFormat), QString::fromUtf8("\xE5\x91\xA8\xE4\xB8\x80"));
    }

    // Every box the window shows and every status text pass through the
    // translation: a workbook that is none, a damaged one, a paste that does
    // not fit, a size that is no number, a save that fails, a port that does
    // not open.
    void everyMessageIsTranslated()
    {
        MarkingTranslator marking;
        QCoreApplication::installTranslator(&marking);
        const auto removed = qScopeGuard([&] { QCoreApplication::removeTranslator(&marking); });
        QTemporaryDir dir;
        ExcelWorkbookFiles workbooks;
        PluWorkbookFiles::install(&workbooks);
        const auto uninstalled = qScopeGuard([] { PluWorkbookFiles::install(nullptr); });
        PromptAnswers answers;
        TfrmMain w;
        w.engine().stopLinkTimer();
        w.show();

        answers.fileName = dir.filePath(QStringLiteral("none.xls"));
        writeFile(answers.fileName, "not a workbook");
        w.action(QStringLiteral("menuOpen"))->trigger();
        CompoundFileWriter damaged;
        damaged.addStream(QStringLiteral("Workbook"), QByteArray::fromHex("0a000000"));
        answers.fileName = dir.filePath(QStringLiteral("damaged.xls"));
        writeFile(answers.fileName, damaged.build());
        w.action(QStringLiteral("menuOpen"))->trigger();

        SheetView *view = w.sheetControl()->activeView();
        view->selectCell(2, 267);
        QApplication::clipboard()->setText(QStringLiteral("a\nb\nc\n"));
        w.action(QStringLiteral("menuPaste"))->trigger();
        w.sizeBox()->setEditText(QStringLiteral("x"));
        w.applyFontSize();
        answers.fileName = dir.filePath(QStringLiteral("missing/plu.txt"));
        w.action(QStringLiteral("menuSaveAs"))->trigger();

        TfrmCommPort port(&w.engine(), &w);
        port.showForSerialSet();
        port.cmbPort()->setEditText(QStringLiteral("/nonexistent/ttyGone"));
        port.openButton()->click();

        // The six above, and the first port's when it did not open at start.
        QVERIFY2(answers.messages.size() >= 6, qPrintable(answers.messages.join('\n')));
        for (const QString &message : qAsConst(answers.messages)) {
            const QString title = message.section(QLatin1Char('|'), 0, 0);
            const QString text = message.section(QLatin1Char('|'), 1);
            QVERIFY2(title == QLatin1String("LQZ515") || marked(title), qPrintable(message));
            QVERIFY2(marked(text), qPrintable(message));
        }
        QVERIFY2(marked(w.statusPanel(1)->text()), qPrintable(w.statusPanel(1)->text()));
        for (QLabel *label : port.findChildren<QLabel *>())
            QVERIFY2(marked(label->text()), qPrintable(label->text()));
        QVERIFY(marked(port.windowTitle()));
        QVERIFY(marked(port.openButton()->text()));
        port.close();
    }
};

QTEST_MAIN(TestPluTranslation)
#include "tst_plutranslation.moc"
