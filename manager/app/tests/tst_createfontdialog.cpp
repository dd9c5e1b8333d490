// The font creation dialog runs job 34 on its worker and shows its progress.
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <memory>

#include "DownloadChoice.h"
#include "FileSizeLimit.h"
#include "LinkHost.h"
#include "ZQCommucationProcess.h"
#include "ZQCreateFontDialog.h"

// Hands the library's progress to the GUI thread the way the main window does.
class FontHost : public QObject, public LinkHost
{
    Q_OBJECT
public:
    QList<TPLU> pluList() const override { return {}; }
    QStringList messageList() const override { return {}; }
    QStringList adList() const override { return {}; }
    QStringList hotkeyList() const override { return {}; }
    DownLabelComponent labelBlockD0() const override { return {}; }
    DownLabelComponent labelBlockD1() const override { return {}; }
    QRCodeBlock qrBlockD0() const override { return {}; }
    QRCodeBlock qrBlockD1() const override { return {}; }
    const QByteArray &labelBitmapD0() const override { return m_none; }
    const QByteArray &labelBitmapD1() const override { return m_none; }
    QString currentScaleId() const override { return {}; }
    void setCurrentScaleId(const QString &) override {}
    void emitTotalPackage(int) override {}
    void emitCurPackage(int) override {}
    // Emitting a signal rather than calling the dialog lets Qt pick the connection made in
    // makeDialog: a report from a thread other than the dialog's is queued onto the dialog's
    // thread before onCreateFontProcess runs.
    void emitCreateFontProcess(const QString &fileName, int cur, int total) override
    {
        emit CreateFontProcess(fileName, cur, total);
    }

signals:
    void CreateFontProcess(const QString &fileName, int curPackage, int totalPackage);

private:
    // Empty array that both bitmap getters return by reference; it lives as long as the host, so
    // the reference stays valid for callers.
    QByteArray m_none;
};

class TestCreateFontDialog : public QObject
{
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> m_dir;
    // Recreated in init for every test and registered as the LinkHost instance, so the library's
    // progress callbacks reach this test's dialog.
    std::unique_ptr<FontHost> m_host;

    // A dialog whose library makes the fonts in the temporary folder.
    std::unique_ptr<ZQCreateFontDialog> makeDialog()
    {
        auto d = std::make_unique<ZQCreateFontDialog>();
        // Progress is connected before the configuration is loaded, so every report from the
        // dialog's worker reaches onCreateFontProcess.
        connect(m_host.get(), &FontHost::CreateFontProcess, d.get(), &ZQCreateFontDialog::onCreateFontProcess);
        // init wrote SYSTEM.CFG with WJB1000/WorkDir set to the temporary folder, so fonts the
        // library makes land there; cfg must live until the call returns because constData points
        // into it.
        const QByteArray cfg = QFile::encodeName(m_dir->filePath("SYSTEM.CFG"));
        d->worker().entries().zqscaleLoadIniFile(cfg.constData());
        return d;
    }

    static QString text(const QDialog &d, const char *name)
    {
        // Reads the labels onCreateFontProcess writes (statusInfo, curPackInfo, totalPackInfo) by
        // their object names.
        return d.findChild<QLabel *>(QLatin1String(name))->text();
    }

    // Runs exec() and fails when the dialog does not close by itself.
    static qint64 runUntilClosed(ZQCreateFontDialog &d)
    {
        QElapsedTimer timer;
        timer.start();
        bool stuck = false;
        QTimer guard;
        guard.setSingleShot(true);
        // The lambda runs inside exec()'s event loop; stuck is set before close(), so a dialog the
        // guard had to close yields -1 even though exec() then returns normally.
        connect(&guard, &QTimer::timeout, &d, [&] { stuck = true; d.close(); });
        guard.start(8000);
        d.exec();
        // For example, a dialog that closes itself after 1200 ms returns 1200, while one the guard
        // closes at 8000 ms returns -1; callers test for a value of at least 0.
        return stuck ? -1 : timer.elapsed();
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        // QSettings writes the INI when cfg is destroyed at the end of init, before any test
        // builds a dialog that loads it.
        QSettings cfg(m_dir->filePath("SYSTEM.CFG"), QSettings::IniFormat);
        cfg.setValue("WJB1000/WorkDir", m_dir->path());
        m_host = std::make_unique<FontHost>();
        LinkHost::setInstance(m_host.get());
        // Resets the global font choice so selections made by one test do not carry into the next.
        downloadChoice = DownloadChoice();
    }

    void cleanup()
    {
        // The instance is cleared before the host is destroyed, so no callback can reach a freed
        // host.
        LinkHost::setInstance(nullptr);
        m_host.reset();
        m_dir.reset();
    }

    void progressReport()
    {
        ZQCreateFontDialog d;
        QCOMPARE(d.windowTitle(), QStringLiteral("Create Font"));
        QCOMPARE(text(d, "statusInfo"), QStringLiteral("TextLabel"));
        QCOMPARE(text(d, "curPackInfo"), QStringLiteral("0"));
        // The slot is called directly, without a worker, to show the mapping: the name becomes
        // "Make <name>", and cur and total fill the two count labels and the bar's value and
        // maximum.
        d.onCreateFontProcess("8x16.fnt", 3, 10);
        QCOMPARE(text(d, "statusInfo"), QStringLiteral("Make 8x16.fnt"));
        QCOMPARE(text(d, "curPackInfo"), QStringLiteral("3"));
        QCOMPARE(text(d, "totalPackInfo"), QStringLiteral("10"));
        auto *bar = d.findChild<QProgressBar *>("comProgressBar");
        QCOMPARE(bar->maximum(), 10);
        QCOMPARE(bar->value(), 3);
        QVERIFY(!bar->isTextVisible());
    }

    void runWithoutFontsClosesItself()
    {
        // After init no font is chosen, so the dialog must close on its own within 3 s and leave
        // the labels at their defaults, because no progress was reported.
        auto d = makeDialog();
        const qint64 took = runUntilClosed(*d);
        QVERIFY(took >= 0);
        QVERIFY(took < 3000);
        QCOMPARE(text(*d, "statusInfo"), QStringLiteral("TextLabel"));
        QCOMPARE(text(*d, "totalPackInfo"), QStringLiteral("0"));
    }

    void runShowsProgressOfMadeFiles()
    {
        downloadChoice.singleFont = true;
        auto d = makeDialog();
        QVERIFY(runUntilClosed(*d) >= 0);
        for (int n = 0; n < 10; ++n)
            QCOMPARE(QFile::exists(m_dir->filePath(ZQCommucationProcess::fontFileName(n))), n <= 4);
        QCOMPARE(text(*d, "statusInfo"), QStringLiteral("Make 8H16.fnt"));
        // The last report names 8H16.fnt and has cur equal to total, so the run ended on a full
        // count.
        QCOMPARE(text(*d, "curPackInfo"), text(*d, "totalPackInfo"));
        QVERIFY(text(*d, "totalPackInfo").toInt() > 0);
    }

    void closedEarlyThenRunAgain()
    {
        downloadChoice.doubleFont = true;
        auto d = makeDialog();
        // The dialog closes as soon as exec() starts its loop; the worker may still be running, so
        // isBusy is polled for up to 5 s.
        QTimer::singleShot(0, d.get(), &QDialog::close);
        d->exec();
        QTRY_VERIFY_WITH_TIMEOUT(!d->isBusy(), 5000);
        // The file is removed so that its return proves the second run made the fonts again,
        // rather than finding the first run's file.
        QFile::remove(m_dir->filePath("HZWORD.FNT"));
        QVERIFY(runUntilClosed(*d) >= 0);
        QVERIFY(QFile::exists(m_dir->filePath("HZWORD.FNT")));
        QVERIFY(!d->isBusy());
    }

    // A font file that cannot be made whole leaves the old one and says so,
    // with the system's reason.
    void fullDiskKeepsTheOldFont()
    {
        auto d = makeDialog();
        const QString path = m_dir->filePath(QStringLiteral("8x16.fnt"));
        const QByteArray old = "old font";
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(old);
        file.close();
        const QStringList before = QDir(m_dir->path()).entryList(QDir::Files);
        const char *json = "{\"FntStart\":0,\"FntEnd\":0,\"SingleFontName\":\"Sans\"}";
        int result = 0;
        {
            // Inside this block the write is expected to fail with EFBIG; the block ends before
            // the checks and the retry, so those run without the limit.
            FileSizeLimit full(1024);
            result = d->worker().entries().zqscaleCreateFontLib(json, nullptr);
        }
        // The library reports a system failure as ZQSCALE_SYSTEM_ERROR minus errno, so the cause
        // can be read back from the code.
        QCOMPARE(result, ZQSCALE_SYSTEM_ERROR - EFBIG);
        QFile back(path);
        QVERIFY(back.open(QIODevice::ReadOnly));
        QCOMPARE(back.readAll(), old);
        // An identical file listing shows that the failed attempt left no partial or extra file
        // next to the old font.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), before);
        QCOMPARE(d->worker().entries().zqscaleCreateFontLib(json, nullptr), 0);
        // With the limit gone the same request succeeds; the file is 256 * 16 = 4096 bytes, which
        // is more than the 1024 allowed inside the block.
        QCOMPARE(QFileInfo(path).size(), qint64(256 * 16));
    }
};

QTEST_MAIN(TestCreateFontDialog)
#include "tst_createfontdialog.moc"
