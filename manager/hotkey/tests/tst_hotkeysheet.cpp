#include <QtTest>
class TestHotkeySheet : public QObject { Q_OBJECT private slots: void nothing() {} };
QTEST_MAIN(TestHotkeySheet)
#include "tst_hotkeysheet.moc"
