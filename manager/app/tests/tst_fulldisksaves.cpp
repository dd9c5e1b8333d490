// Saves on a full disk: the old file stays whole, the failure is reported
// and no temporary file is left beside it.
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "BinaryLabelFile.h"
#include "FileSizeLimit.h"
#include "HotkeyFile.h"
#include "LabelRecords.h"
#include "Prompt.h"
#include "ScaleListFile.h"
#include "ScaleListModel.h"
#include "Scalefunsetting.h"
#include "ScalefunsettingForm.h"
#include "TestFiles.h"
#include "XmlLabelFile.h"
#include "ZQConfig.h"

namespace {
// Picks the save a row drives; it goes into the data table as an int because that is the column
// type used.
enum Writer { LabelXml, LabelBinary, Hotkeys, ScaleList, SettingsExport };

// Old files are smaller than the limit, every new one is larger.
constexpr rlim_t kLimit = 256;
// 13 bytes, well under kLimit, written before the limit is set, and expected to read back
// unchanged after each failed save.
const QByteArray kOld = "old content\r\n";

// The label with part 1 marked placed and Black_Print 2; every other field stays zero from the
// brace initialiser.
DownLabelComponent labelBlock()
{
    DownLabelComponent block {};
    block.kind = 6;
    block.width = 320;
    block.height = 240;
    block.parts[1].placed = 1;
    block.parts[1].Black_Print = 2;
    return block;
}
}

class TestFullDiskSaves : public QObject
{
    Q_OBJECT
private slots:
    // The Prompt handlers capture the test function's locals by reference, so they must be removed
    // before the next row runs; appConfig is cleared for the same reason.
    void cleanup()
    {
        Prompt::setMessageHandler({});
        Prompt::setFileHandler({});
        appConfig = nullptr;
    }

    void failedSaveKeepsTheOldFile_data()
    {
        QTest::addColumn<int>("writer");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("label qlx") << int(LabelXml) << "label.qlx";
        QTest::newRow("label scr") << int(LabelBinary) << "label.scr";
        QTest::newRow("hotkey file") << int(Hotkeys) << "keys.key";
        QTest::newRow("scale list") << int(ScaleList) << "shop.WJB";
        QTest::newRow("settings export") << int(SettingsExport) << "settings.cfg";
    }
    void failedSaveKeepsTheOldFile()
    {
        QFETCH(int, writer);
        QFETCH(QString, fileName);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(fileName);
        writeFile(path, kOld);

        // The settings dialog reads the program's store before the disk fills.
        std::unique_ptr<ZQConfig> config;
        std::unique_ptr<Scalefunsetting> dialog;
        QStringList messages;
        if (writer == SettingsExport) {
            // Only the settings export row makes a store: appConfig must point at it before
            // Scalefunsetting is constructed.
            config.reset(new ZQConfig(dir.filePath(QStringLiteral("SYSTEM.CFG"))));
            appConfig = config.get();
            dialog.reset(new Scalefunsetting);
            // Every message box answers Ok and its text is kept, so the export can be judged by
            // what it showed; the file prompt returns path, so the export writes to the same file
            // as the other rows.
            Prompt::setMessageHandler([&](Prompt::Kind, const QString &, const QString &text,
                                          QMessageBox::StandardButtons) {
                messages << text;
                return QMessageBox::Ok;
            });
            Prompt::setFileHandler([&](Prompt::FileKind, const QString &, const QString &, const QString &) {
                return path;
            });
        }
        const DownLabelComponent block = labelBlock();
        QRCodeBlock qr = defaultQrBlock();
        ScaleListModel scales;

        // Returns whether the save reported success. For the settings export, success means no
        // message was shown; messages is cleared first so that the second call below counts only
        // its own messages.
        const auto save = [&] {
            switch (writer) {
            case LabelXml:
                return XmlLabelFile::write(path, XmlLabelFile::buildDocument(nullptr, 40, 30,
                    QByteArray(1200, '\x55'), block, qr, QByteArray(1200, '\x0f')));
            case LabelBinary:
                return BinaryLabelFile::write(path, block, QByteArray(9600, '\x0f'), qr);
            case Hotkeys:
                // 4 × 256 = 1024 bytes, four times the limit, so this write cannot fit.
                return HotkeyFile::write(path, QByteArray(4 * kLimit, 'k'));
            case ScaleList:
                return ScaleListFile::write(path, scales, nullptr);
            default:
                messages.clear();
                dialog->form()->btnExport->click();
                return messages.isEmpty();
            }
        };
        bool saved = true;
        {
            // Only the save inside this block runs under the FileSizeLimit object; the second
            // save() below runs after it is gone and must succeed.
            FileSizeLimit full(kLimit);
            saved = save();
        }
        QVERIFY(!saved);
        if (writer == SettingsExport) {
            // The message names the file and why it was not written.
            QCOMPARE(messages.size(), 1);
            // The message must begin with the target path and end with "File too large", the
            // system's text for writing past the file size limit.
            QVERIFY2(messages.at(0).startsWith(QStringLiteral("Cannot write the file ") + path),
                qPrintable(messages.at(0)));
            QVERIFY2(messages.at(0).endsWith(QStringLiteral("File too large")), qPrintable(messages.at(0)));
        }
        QCOMPARE(readAll(path), kOld);
        // SYSTEM.CFG is dropped from the listing because only the settings row creates it; the
        // only file left must then be the target itself.
        QStringList left = QDir(dir.path()).entryList(QDir::Files);
        left.removeAll(QStringLiteral("SYSTEM.CFG"));
        QCOMPARE(left, QStringList{fileName});

        // With room on the disk the same save goes through.
        QVERIFY(save());
        // The new content is over 256 bytes, so the earlier failure came from the limit and not
        // from a small write.
        QVERIFY(readAll(path).size() > int(kLimit));
    }
};

QTEST_MAIN(TestFullDiskSaves)
#include "tst_fulldisksaves.moc"
