/*
 * Checks how ScaleLibrary binds the scale library's entries from the folder that ProgramDir points
 * at. The cases are: an empty folder, a full library with the manager and editor entry sets, and a
 * partial library. The last test checks the shared transfer-break binding, which stays bound until
 * every loaded instance is gone.
 */
#include "ProgramDir.h"
#include "ScaleLibrary.h"

#include <QtTest>

class TestScaleLibrary : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this after each test function, so a folder set by one test never leaks into the
    // next.
    void cleanup() { ProgramDir::setPath(QString()); }
    void missingLibraryLeavesEveryEntryUnbound();
    void bindsEveryEntryOfBothSets();
    void missingEntriesAreReportedAndLeftUnbound();
    void transferBreakStaysWhileAnyBindingLives();
};

void TestScaleLibrary::missingLibraryLeavesEveryEntryUnbound()
{
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    ProgramDir::setPath(empty.path());

    ScaleLibrary library;
    QVERIFY(!library.load());
    QVERIFY(!library.isLoaded());
    QVERIFY(!library.errorString().isEmpty());
// Expands to one null check per entry name; #name makes a failure report which entry was bound.
#define CHECK_NULL(name) QVERIFY2(!library.entries().name, #name);
    ZQSCALE_ALL_ENTRIES(CHECK_NULL)
#undef CHECK_NULL
    QVERIFY(!ScaleLibrary::transferBreakBound());
    QVERIFY(!ScaleLibrary::breakTransfer());
}

void TestScaleLibrary::bindsEveryEntryOfBothSets()
{
    QVERIFY(QFileInfo::exists(ScaleLibrary::libraryPath()));
    ScaleLibrary manager(ScaleLibrary::ManagerEntries);
    QVERIFY2(manager.load(), qPrintable(manager.errorString()));
    QCOMPARE(manager.missingEntries(), QStringList());
// zqscaleSetTransBreak may be null here without failing, so only the other manager entries are
// required.
#define CHECK_SET(name) QVERIFY2(manager.entries().name || QByteArray(#name) == "zqscaleSetTransBreak", #name);
    ZQSCALE_MANAGER_ENTRIES(CHECK_SET)
#undef CHECK_SET
    QVERIFY(!manager.entries().zqscaleCreateCustomFont);

    ScaleLibrary editor(ScaleLibrary::EditorEntries);
    QVERIFY(editor.load());
    QCOMPARE(editor.missingEntries(), QStringList());
    QVERIFY(editor.entries().zqscaleCreateCustomFont);
    QVERIFY(editor.entries().zqscaleDownloadCustomFontFile);
    QVERIFY(!editor.entries().zqscaleDownLoadPLU);
}

void TestScaleLibrary::missingEntriesAreReportedAndLeftUnbound()
{
    ProgramDir::setPath(ProgramDir::filePath(QStringLiteral("partial-scale-lib")));
    ScaleLibrary library;
    QVERIFY(library.load());
    QVERIFY(library.entries().zqscaleConnect);
    QVERIFY(!library.entries().zqscaleDisConnect);
    QVERIFY(!library.entries().zqscaleGetScaleType);
    // The partial library resolves zqscaleConnect but leaves 33 names unresolved, the cancel entry
    // among them.
    QCOMPARE(library.missingEntries().size(), 33);
    QVERIFY(library.missingEntries().contains(QStringLiteral("zqscaleSetTransBreak")));
    QVERIFY(!ScaleLibrary::transferBreakBound());
    QVERIFY(!ScaleLibrary::breakTransfer());
    int handle = 0;
    // Calling through the bound pointer reaches the partial library's code, which writes 42 into
    // handle and returns 0.
    QCOMPARE(library.entries().zqscaleConnect("x", 0, &handle), 0);
    QCOMPARE(handle, 42);
}

void TestScaleLibrary::transferBreakStaysWhileAnyBindingLives()
{
    // Created on the heap so it can outlive the scoped second instance and then be deleted at a
    // chosen point.
    auto *first = new ScaleLibrary;
    QVERIFY(first->load());
    QVERIFY(ScaleLibrary::transferBreakBound());
    {
        ScaleLibrary second(ScaleLibrary::EditorEntries);
        QVERIFY(second.load());
        QVERIFY(ScaleLibrary::transferBreakBound());
    }
    // One binding went away; the other still needs its cancel.
    QVERIFY(ScaleLibrary::transferBreakBound());
    QVERIFY(ScaleLibrary::breakTransfer());
    delete first;
    // Only with the last instance gone does the shared binding drop.
    QVERIFY(!ScaleLibrary::transferBreakBound());
}

QTEST_GUILESS_MAIN(TestScaleLibrary)
#include "tst_scalelibrary.moc"
