// Every road by which the manager and the label editor read or save a
// user's file, driven against what a user or another program can put at
// its path (OddPaths): each answers at once, refuses naming what is there,
// and makes or changes nothing, in the folder or where a link leads.
#include <QSaveFile>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

#include "BinaryLabelFile.h"
#include "FactoryConfig.h"
#include "FileLock.h"
#include "FirmwareFile.h"
#include "HotkeyFile.h"
#include "LabelFileReader.h"
#include "LabelRecords.h"
#include "OddPaths.h"
#include "PluTextFile.h"
#include "SafeFileWriter.h"
#include "ScaleListFile.h"
#include "ScaleListModel.h"
#include "ScaleTextFiles.h"
#include "Scalefunsetting.h"
#include "SettingsFile.h"
#include "XmlLabelFile.h"
#include "ZQConfig.h"

namespace {
using OddPaths::Road;

// Maps a label reader result to the road's convention: an empty string when the result is Ok,
// otherwise the reader's own reason text built from the result code and the fault detail it filled
// in.
QString labelResult(LabelFileReader::Result result, const QString &fault)
{
    return result == LabelFileReader::Ok ? QString() : LabelFileReader::reason(result, fault);
}

// The same convention for the editor's readers: empty when ok(), otherwise the content's message,
// a space, then its fault text, so the refusal carries both the kind of failure and its detail.
QString labelContent(const LabelFileContent &content)
{
    return content.ok() ? QString() : content.message() + QLatin1Char(' ') + content.fault;
}

// A minimal label description written by both label savers: kind 6 at 320 by 240, with every other
// field zero from the brace initialiser.
DownLabelComponent labelBlock()
{
    DownLabelComponent block {};
    block.kind = 6;
    block.width = 320;
    block.height = 240;
    return block;
}

// Each reader, with what it gives for a refusal (empty: it read the file).
const QList<Road> &readers()
{
    // A function-local static, built on the first call, so the data function and the test function
    // index the same list. Each Road holds a row name, the file name placed at the odd path in the
    // temporary folder, and a callable that returns an empty string when the file was read or the
    // refusal text otherwise.
    static const QList<Road> roads {
        {"scale list", "shop.WJB", [](const QString &path) {
             QList<QStringList> lines;
             QString why;
             return ScaleListFile::read(path, &lines, 98, &why) ? QString() : why;
         }},
        {"PLU file", "plu.txt", [](const QString &path) {
             QList<TPLU> records;
             QString why;
             return PluTextFile::read(path, &records, &why) ? QString() : why;
         }},
        {"message file", "msg.txt", [](const QString &path) {
             QStringList messages;
             QString why;
             return ScaleTextFiles::readMessages(path, &messages, &why) ? QString() : why;
         }},
        {"advertising file", "ad.txt", [](const QString &path) {
             QStringList lines;
             QString why;
             return ScaleTextFiles::readLines(path, &lines, &why) ? QString() : why;
         }},
        {"label file sent by the manager", "label.qlx", [](const QString &path) {
             LabelPayload payload;
             QString fault;
             const LabelFileReader::Result result = LabelFileReader::read(path, &payload, &fault);
             return labelResult(result, fault);
         }},
        {"old label file sent by the manager", "label.scr", [](const QString &path) {
             LabelPayload payload;
             QString fault;
             const LabelFileReader::Result result = LabelFileReader::read(path, &payload, &fault);
             return labelResult(result, fault);
         }},
        {"label file opened by the editor", "label.qlx",
            [](const QString &path) { return labelContent(XmlLabelFile::read(path)); }},
        {"old label file opened by the editor", "label.scr",
            [](const QString &path) { return labelContent(BinaryLabelFile::read(path)); }},
        {"hotkey file", "shop.key", [](const QString &path) {
             QVector<qint32> codes;
             QString why;
             return HotkeyFile::read(path, &codes, &why) == HotkeyFile::Read ? QString() : why;
         }},
        {"settings file", "SYSTEM.CFG", [](const QString &path) {
             // The settings road goes through a write: a value is set and sync() decides, so the
             // refusal is whatever errorString() reports when sync() fails.
             SettingsFile settings(path);
             settings.setValue(QStringLiteral("WJB1000/Position"), 3);
             return settings.sync() ? QString() : settings.errorString();
         }},
        {"settings import", "import.cfg", [](const QString &path) { return Scalefunsetting::importProblem(path); }},
        {"factory settings", "facconfig.ini", [](const QString &path) {
             // The return value of read() is not looked at; only the problem text decides, so any
             // call that leaves problem empty counts as read.
             uint8_t block[256] = {};
             QString problem;
             FactoryConfig::read(path, block, &problem);
             return problem;
         }},
        {"firmware", "scale.Hex", [](const QString &path) { return FirmwareFile::problemText(path); }},
        {"lock", "shop.WJB.lock", [](const QString &path) {
             // chopped(5) drops the five characters of ".lock", so the FileLock is made for
             // shop.WJB while the odd entry sits at shop.WJB.lock.
             FileLock lock(path.chopped(5));
             QString why;
             return lock.lock(&why) ? QString() : why;
         }},
    };
    return roads;
}

// Each save, with the message of its failure (empty: it saved).
const QList<Road> &savers()
{
    // Same shape as readers(): one static list, and each callable returns an empty string when the
    // save went through or the failure message.
    static const QList<Road> roads {
        {"label file", "label.qlx", [](const QString &path) {
             QString error;
             // Fixed filler bytes (1200 of 0x55 and 1200 of 0x0f) and the shared labelBlock() give
             // every run the same document, so only the path changes from row to row.
             const QDomDocument document = XmlLabelFile::buildDocument(nullptr, 40, 30, QByteArray(1200, '\x55'),
                 labelBlock(), defaultQrBlock(), QByteArray(1200, '\x0f'));
             return XmlLabelFile::write(path, document, &error) ? QString() : error;
         }},
        {"old label file", "label.scr", [](const QString &path) {
             QString error;
             return BinaryLabelFile::write(path, labelBlock(), QByteArray(9600, '\x0f'), defaultQrBlock(), &error)
                 ? QString()
                 : error;
         }},
        {"hotkey file", "shop.key", [](const QString &path) {
             QString why;
             return HotkeyFile::write(path, QByteArray(64, 'k'), &why) ? QString() : why;
         }},
        {"scale list", "shop.WJB", [](const QString &path) {
             // An empty default model is saved; the row is about where the file goes, not about
             // what the model holds.
             ScaleListModel scales;
             QString error;
             return ScaleListFile::write(path, scales, &error) ? QString() : error;
         }},
        {"settings export", "export.cfg", [](const QString &path) {
             ZQConfig store(path, nullptr, ZQConfig::Detached);
             store.setValue(QStringLiteral("Default"), QStringLiteral("Heat time"), 3);
             QString why;
             // Only commit() is checked; setValue() on its own is not expected to touch the path.
             return store.commit(&why) ? QString() : why;
         }},
        // The sale export streams its lines through the writer's two steps.
        {"sale export", "sales.csv", [](const QString &path) {
             QSaveFile file;
             QString why;
             // The three steps short-circuit: a failed open skips the write and the commit, and a
             // failed write skips the commit.
             if (!SafeFileWriter::open(file, path, &why) || !SafeFileWriter::writeAll(file, "a,b\r\n", &why)
                 || !SafeFileWriter::commit(file, path, &why))
                 return why.isEmpty() ? QStringLiteral("failed") : why;
             return QString();
         }},
    };
    return roads;
}

}

class TestFileGates : public QObject
{
    Q_OBJECT

private slots:
    // appConfig is a global pointer; clearing it after every row means no row can reach a store
    // that another row set up.
    void cleanup() { appConfig = nullptr; }

    // One data row per road; driveRow runs the current row against readers(), with false for the
    // readers and true for the savers below.
    void readerRefusesAtOnce_data() { OddPaths::addRows(readers()); }
    void readerRefusesAtOnce() { OddPaths::driveRow(readers(), false); }

    void saveRefusesAtOnce_data() { OddPaths::addRows(savers()); }
    void saveRefusesAtOnce() { OddPaths::driveRow(savers(), true); }

    // The path turns from a plain file into a FIFO and back while it is
    // read: whatever the reader finds at its open, it answers at once.
    void readerSurvivesASwap_data() { OddPaths::addSwapRows(readers()); }
    // The swap rows are made from the readers only; savers are not driven through a swap.
    void readerSurvivesASwap() { OddPaths::driveSwapRow(readers()); }
};

// QTEST_MAIN supplies main(), which creates the application object these widget-free roads still
// need.
QTEST_MAIN(TestFileGates)
#include "tst_filegates.moc"
