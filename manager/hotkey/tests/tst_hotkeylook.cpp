#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "TestHotkeyHost.h"
#include "WindowLook.h"
#include "ZqSetHotKey.h"

class TestHotkeyLook : public QObject
{
    Q_OBJECT
private slots:
    void buttonsShowTextAndPicture()
    {
        QTemporaryDir dir;
        TestHotkeyHost host;
        host.dir = dir.path();
        ZqSetHotKey editor(QStringLiteral("look.key"));
        QCOMPARE(editor.size(), QSize(1600, 700));
        const QStringList faults = WindowLook::blankButtons(&editor);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
        for (const char *name : {"KeyAutoSort_BTN", "SAVE_BTN", "PRINT_PREVIEW_BTN", "CLOSE_BTN"}) {
            auto *b = editor.findChild<QToolButton *>(QLatin1String(name));
            QVERIFY2(b, name);
            QCOMPARE(b->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
            QVERIFY2(!b->icon().isNull(), name);
        }
    }
};

QTEST_MAIN(TestHotkeyLook)
#include "tst_hotkeylook.moc"
