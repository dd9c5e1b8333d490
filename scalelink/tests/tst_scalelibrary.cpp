#include "ProgramDir.h"
#include "ScaleLibrary.h"

#include <QtTest>

class TestScaleLibrary : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { ProgramDir::setPath(QString()); }
    void missingLibraryLeavesEveryEntryUnbound();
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
#define CHECK_NULL(name) QVERIFY2(!library.entries().name, #name);
    ZQSCALE_ALL_ENTRIES(CHECK_NULL)
#undef CHECK_NULL
    QVERIFY(!ScaleLibrary::transferBreakBound());
    QVERIFY(!ScaleLibrary::breakTransfer());
}

QTEST_GUILESS_MAIN(TestScaleLibrary)
#include "tst_scalelibrary.moc"
