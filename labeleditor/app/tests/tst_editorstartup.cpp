/*
 * Tests the editor's start-up steps. They open and close SYSTEM.CFG in a given folder, pick the
 * start language and its translation file, and warn once when the settings cannot be written. They
 * also keep UTF-8 values and send a command-line file to the binary or XML opener by its suffix.
 * openSettings installs the global appSettings and closeSettings clears it; cleanup calls
 * closeSettings after every case, so a case that fails early leaves no settings behind. Each case
 * makes its own temporary folder, so no file carries over between cases.
 */
#include <QtTest>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>
#include <memory>

#include "EditorSettings.h"
#include "EditorStartup.h"
#include "FileStamp.h"
#include "PromptAnswers.h"
#include "SettingsFile.h"
#include "TestFiles.h"

class TestEditorStartup : public QObject
{
    Q_OBJECT
private slots:
    // Runs after every case, including one that a failed check left early, so appSettings never
    // outlives its folder.
    void cleanup() { EditorStartup::closeSettings(); }

    void language_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("written");
        // The written column says whether the start must store Language=en_US: it does when the
        // value is missing or empty, not when a code is kept or refused as a path.
        QTest::newRow("no group") << "" << "en_US" << true;
        QTest::newRow("empty value") << "[Language]\nLanguage=\n" << "en_US" << true;
        QTest::newRow("chosen") << "[Language]\nLanguage=zh_CN\n" << "zh_CN" << false;
        // Not a plain code: kept in the file, not put into the translation's path.
        QTest::newRow("path in code") << "[Language]\nLanguage=../../x\n" << "en_US" << false;
    }
    void language()
    {
        QFETCH(QString, content);
        QFETCH(QString, language);
        QFETCH(bool, written);
        QTemporaryDir dir;
        const QString path = dir.filePath("SYSTEM.CFG");
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content.toUtf8());
        }
        const QByteArray before = content.toUtf8();
        EditorStartup::openSettings(dir.path());
        QCOMPARE(EditorStartup::startLanguage(), language);
        // The path is built from the expected language, so the path row gets ./Lang/LABEL_en_US.qm
        // and never one containing ../../x.
        QCOMPARE(EditorStartup::translationFile(language), QStringLiteral("./Lang/LABEL_%1.qm").arg(language));
        EditorStartup::closeSettings();
        QVERIFY(!appSettings);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray after = file.readAll();
        // Rows that write must now contain Language=en_US; the others must be unchanged byte for
        // byte.
        if (written)
            QVERIFY(after.contains("Language=en_US"));
        else
            QCOMPARE(after, before);
    }

    // The editor's texts come from ./Lang/LABEL_<language>.qm; a language
    // without its file is said, naming it.
    void translationOfItsLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("fileMenu");
        QTest::addColumn<bool>("said");
        QTest::newRow("English") << "en_US" << "&File" << false;
        QTest::newRow("Chinese") << "zh_CN" << QString::fromUtf8("\xe6\x96\x87\xe4\xbb\xb6(&F)") << false;
        QTest::newRow("French, no file") << "fr" << "&File" << true;
    }
    void translationOfItsLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, fileMenu);
        QFETCH(bool, said);
        QString problem;
        // The translator is owned here and deleted at the end of the row. problem stays empty for
        // English and Chinese, and names LABEL_fr.qm for French, whose &File stays untranslated.
        const std::unique_ptr<QTranslator> translator(EditorStartup::installTranslator(language, &problem));
        QCOMPARE(QCoreApplication::translate("MainWindow", "&File"), fileMenu);
        QCOMPARE(!problem.isEmpty(), said);
        if (said)
            QVERIFY2(problem.contains(QStringLiteral("LABEL_%1.qm").arg(language)), qPrintable(problem));
    }

    // A program folder the editor cannot write, or a SYSTEM.CFG it must not
    // write over (far past the bound of a settings file, or a link to a
    // letter): the start says so once and leaves the file as it is.
    void startSaysWhenSettingsCannotBeStored_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("reason");
        QTest::newRow("SYSTEM.CFG is a folder") << "folder" << "it is a folder, not a file";
        QTest::newRow("past the bound") << "large" << "it was not read, as it is larger than a file of its kind can be";
        QTest::newRow("link to a letter") << "letter" << "whose line 1 is neither a group, a key nor a comment";
        QTest::newRow("writable") << QString() << QString();
    }
    void startSaysWhenSettingsCannotBeStored()
    {
        QFETCH(QString, fault);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("SYSTEM.CFG"));
        // Each row spoils SYSTEM.CFG in its own way. kept is the file whose stamp must not change,
        // which is the link's target in the letter row.
        QString kept = path;
        if (fault == QLatin1String("folder")) {
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("SYSTEM.CFG")));
        } else if (fault == QLatin1String("large")) {
            writeFile(path, "[Language]\nLanguage=zh_CN\n");
            // Grows the file to 64 * 1024 * 1024 bytes, past the bound of a settings file, even
            // though it starts with a valid language group.
            QVERIFY(QFile(path).resize(64 * 1024 * 1024));
        } else if (fault == QLatin1String("letter")) {
            kept = dir.filePath(QStringLiteral("letter.txt"));
            writeFile(kept, "Dear Sir,\nthe scales arrived.\n");
            QVERIFY(QFile::link(kept, path));
        }
        const FileStamp before = FileStamp::of(kept);
        // warnings refers to the messages gathered by answers, so it sees whatever openSettings
        // and checkSettingsWritable say.
        PromptAnswers answers;
        const QStringList &warnings = answers.messages;
        EditorStartup::openSettings(dir.path());
        // Every row starts in en_US; the large file's zh_CN is never read.
        QCOMPARE(EditorStartup::startLanguage(), QStringLiteral("en_US"));
        // checkSettingsWritable is true for the writable row and false for all three spoiled rows.
        QCOMPARE(EditorStartup::checkSettingsWritable(), fault.isEmpty());
        if (fault.isEmpty()) {
            QVERIFY(warnings.isEmpty());
            return;
        }
        QCOMPARE(warnings.size(), 1);
        // The single warning names the SYSTEM.CFG path, even in the link row, and then gives the
        // row's reason.
        QVERIFY2(warnings[0].contains("Cannot write the file " + path + ": "), qPrintable(warnings[0]));
        QVERIFY2(warnings[0].contains(reason), qPrintable(warnings[0]));
        // Nothing of the language seems stored, and nothing was written.
        QVERIFY(!appSettings->hasPendingChanges());
        QVERIFY(FileStamp::of(kept) == before);
    }

    void settingsKeepUtf8()
    {
        QTemporaryDir dir;
        EditorStartup::openSettings(dir.path());
        // The caption holds multi-byte UTF-8 characters; the file must contain its UTF-8 bytes,
        // and reopening must read it back equal.
        const QString caption = QString::fromUtf8("\xe6\xa0\x87\xe7\xad\xbe \xc3\xa9");
        setSettingValue(EditorKeys::LabelGroup, EditorKeys::LabelCaption, caption);
        EditorStartup::closeSettings();
        QFile file(dir.filePath("SYSTEM.CFG"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains(caption.toUtf8()));
        EditorStartup::openSettings(dir.path());
        QCOMPARE(settingValue(EditorKeys::LabelGroup, EditorKeys::LabelCaption, QString()).toString(), caption);
        // The comm type was never written, so it reads as DefaultCommType, which the test expects
        // to be 1.
        QCOMPARE(settingValue(EditorKeys::CommGroup, EditorKeys::CommType, EditorKeys::DefaultCommType).toInt(), 1);
        EditorStartup::closeSettings();
        // Without a settings object every read is its default.
        QCOMPARE(settingValue(EditorKeys::ManagerGroup, EditorKeys::Position, 2).toInt(), 2);
    }

    void argumentFile_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("opened");
        // Suffixes match without regard to case, and dots in folder names do not count. .SCR and
        // .scr open as binary and .QLX as XML; .xml, no suffix and an empty path open nothing and
        // return false.
        QTest::newRow("binary capitals") << "/tmp/LABEL.SCR" << "binary";
        QTest::newRow("binary") << "a/b.c/label.scr" << "binary";
        QTest::newRow("xml capitals") << "x.QLX" << "xml";
        QTest::newRow("xml other") << "label.xml" << "";
        QTest::newRow("no suffix") << "label" << "";
        QTest::newRow("none") << "" << "";
    }
    void argumentFile()
    {
        QFETCH(QString, path);
        QFETCH(QString, opened);
        QString seen;
        // Each opener records which one ran and checks that it got the path unchanged; the return
        // value says whether any opener ran.
        const bool any = EditorStartup::openArgumentFile(path,
            [&](const QString &p) { seen = "binary"; QCOMPARE(p, path); },
            [&](const QString &p) { seen = "xml"; QCOMPARE(p, path); });
        QCOMPARE(seen, opened);
        QCOMPARE(any, !opened.isEmpty());
    }

    void argumentPathIsAFileName()
    {
        char program[] = "ZQWJBLabel";
        // A non-ASCII file name given as raw UTF-8 bytes must come back as the same QString; with
        // argc 1 there is no file argument, and the result is empty.
        char file[] = "/tmp/\xe6\xa0\x87.scr";
        char *argv[] = {program, file, nullptr};
        QCOMPARE(EditorStartup::argumentPath(2, argv), QString::fromUtf8(file));
        QCOMPARE(EditorStartup::argumentPath(1, argv), QString());
    }
};

QTEST_MAIN(TestEditorStartup)
#include "tst_editorstartup.moc"
