// Files that hold passwords are readable by their owner only, whichever
// program or command writes them: SYSTEM.CFG (the scales' lock passwords)
// from the manager and from the label editor, an export of the scale
// function settings, and ParamCfg.dat (the system password). A new file is
// owner-only from its first byte; one that others could read is made
// owner-only by its next write.
#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "EditorSettings.h"
#include "PasswordCipher.h"
#include "ProgramDir.h"
#include "Prompt.h"
#include "Scalefunsetting.h"
#include "ScalefunsettingForm.h"
#include "SettingsFile.h"
#include "SettingsOnDisk.h"
#include "TestFiles.h"
#include "ZQConfig.h"

namespace {
// Selects which code path writes the file in a row; it is passed through an int column of the test
// data.
enum Writer { ManagerStore, EditorStore, ExportFile, PasswordFile };

// Read and write for the owner, and nothing for group or others.
constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
}

class TestPasswordFiles : public QObject
{
    Q_OBJECT
private slots:
    // The rows create appConfig or appSettings with new; deleting and nulling them here means the
    // next row starts without either.
    void cleanup()
    {
        Prompt::setMessageHandler({});
        Prompt::setFileHandler({});
        delete appConfig;
        appConfig = nullptr;
        delete appSettings;
        appSettings = nullptr;
        ProgramDir::setPath(QString());
    }

    // Every writer gets two rows: one where the file does not exist yet, and one where it already
    // exists and is readable by others.
    void ownerOnly_data()
    {
        QTest::addColumn<int>("writer");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("existing");
        const struct
        {
            const char *name;
            Writer writer;
            const char *file;
        } writers[] = {
            {"manager's SYSTEM.CFG", ManagerStore, "SYSTEM.CFG"},
            {"label editor's SYSTEM.CFG", EditorStore, "SYSTEM.CFG"},
            {"settings export", ExportFile, "export.cfg"},
            {"system password", PasswordFile, "ParamCfg.dat"},
        };
        for (const auto &w : writers) {
            // These rows check that a newly created file is owner-only.
            QTest::addRow("%s, new", w.name) << int(w.writer) << w.file << false;
            // These rows check that a file others could read becomes owner-only after the write.
            QTest::addRow("%s, readable by others", w.name) << int(w.writer) << w.file << true;
        }
    }
    void ownerOnly()
    {
        QFETCH(int, writer);
        QFETCH(QString, fileName);
        QFETCH(bool, existing);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        ProgramDir::setPath(dir.path());
        const QString path = dir.filePath(fileName);
        if (existing) {
            // An unrelated section is placed in the file first, so the row can check it survives
            // the write.
            writeFile(path, "[Other]\nKept=1\n");
            // Owner read/write plus group and other read, the mode the write must narrow.
            QVERIFY(QFile::setPermissions(path, kOwnerOnly | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        }
        // The key whose value must be on disk after the write; the system password row uses its
        // own key.
        QString secretKey = QStringLiteral("Default/UnLock system password");
        switch (writer) {
        case ManagerStore:
            // Manager path: ZQConfig on the file, one value set, then commit.
            appConfig = new ZQConfig(path);
            appConfig->setValue(QStringLiteral("Default"), QStringLiteral("UnLock system password"), "4725");
            QVERIFY(appConfig->commit(nullptr));
            break;
        case EditorStore: {
            // Label editor path: the global SettingsFile, written through setSettingValue and
            // syncSettings, which reports its reason on failure.
            appSettings = new SettingsFile(path);
            setSettingValue(QStringLiteral("Default"), QStringLiteral("UnLock system password"), "4725");
            QString why;
            QVERIFY2(syncSettings(&why), qPrintable(why));
            break;
        }
        case ExportFile: {
            // SYSTEM.CFG is written first, so the export has a lock password to carry into
            // export.cfg.
            appConfig = new ZQConfig(dir.filePath(QStringLiteral("SYSTEM.CFG")));
            appConfig->setValue(QStringLiteral("Default"), QStringLiteral("UnLock system password"), "4725");
            QVERIFY(appConfig->commit(nullptr));
            QStringList messages;
            Prompt::setMessageHandler([&](Prompt::Kind kind, const QString &, const QString &text,
                                          QMessageBox::StandardButtons) {
                messages << text;
                // Questions get Yes, which also accepts the replace question in the "existing"
                // row; every other box gets Ok.
                return kind == Prompt::Question ? QMessageBox::Yes : QMessageBox::Ok;
            });
            Prompt::setFileHandler([&](Prompt::FileKind, const QString &, const QString &, const QString &) {
                // Every file question is answered with the row's path, so the export lands on the
                // prepared file.
                return path;
            });
            Scalefunsetting dialog;
            dialog.form()->btnExport->click();
            // The replace question is expected in the "existing" row; any other message fails the
            // row.
            messages.removeAll(QStringLiteral("export.cfg already exists.\nDo you want to replace it?"));
            QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
            break;
        }
        default:
            // The system password path writes ParamCfg.dat, which is why the key to look for
            // changes.
            QVERIFY(PasswordCipher::storeSystemPassword(QStringLiteral("4725")));
            secretKey = QStringLiteral("set/wjbmi");
            break;
        }
        // QFile::permissions also reports the current user's bits. Masking them out leaves only
        // the owner, group and other bits: a file left at rw-r--r-- still carries ReadGroup and
        // ReadOther and so fails the comparison.
        QCOMPARE(QFile::permissions(path) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser), kOwnerOnly);
        // The file must really hold the secret, so the mode is checked on the file the secret went
        // into.
        QVERIFY(!onDisk(path, secretKey).toString().isEmpty());
        // An existing file keeps its other section: the writer adds its key to the file instead of
        // replacing the whole file.
        if (existing)
            QCOMPARE(onDisk(path, QStringLiteral("Other/Kept")).toInt(), 1);
    }
};

QTEST_MAIN(TestPasswordFiles)
#include "tst_passwordfiles.moc"
