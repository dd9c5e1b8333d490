#include <QtTest>

#include "LanguageCode.h"
#include "LocalText.h"
#include "SerialAddress.h"
#include "XmlDepthGuard.h"

class TestCommon : public QObject
{
    Q_OBJECT
private slots:
    void serialAddress_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("serial");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("baud");
        QTest::newRow("windows port") << "COM3/9600" << true << "COM3" << "9600";
        QTest::newRow("lower case") << "com12/115200" << true << "com12" << "115200";
        QTest::newRow("tty name") << "ttyUSB0/19200" << true << "ttyUSB0" << "19200";
        QTest::newRow("device path") << "/dev/ttyS1/9600" << true << "/dev/ttyS1" << "9600";
        QTest::newRow("pty path") << "/dev/pts/4/9600" << true << "/dev/pts/4" << "9600";
        QTest::newRow("pty without baud") << "/dev/pts/4" << true << "/dev/pts/4" << "";
        QTest::newRow("ipv4") << "192.168.1.87" << false << "192.168.1.87" << "";
    }
    void serialAddress()
    {
        QFETCH(QString, address);
        QFETCH(bool, serial);
        QFETCH(QString, port);
        QFETCH(QString, baud);
        QCOMPARE(SerialAddress::isSerial(address), serial);
        QCOMPARE(SerialAddress::portName(address), port);
        QCOMPARE(SerialAddress::baudText(address), baud);
    }

    void languageCode_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("plain");
        QTest::newRow("region") << "en_US" << true;
        QTest::newRow("language only") << "fr" << true;
        QTest::newRow("script") << "zh-Hans-CN" << true;
        QTest::newRow("parent path") << "../../x" << false;
        QTest::newRow("slash") << "en/US" << false;
        QTest::newRow("backslash") << "en\\US" << false;
        QTest::newRow("space") << "en US" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("new line") << "en_US\n" << false;
    }
    void languageCode()
    {
        QFETCH(QString, code);
        QFETCH(bool, plain);
        QCOMPARE(LanguageCode::isPlain(code), plain);
        QCOMPARE(LanguageCode::plainOrDefault(code), plain ? code : QStringLiteral("en_US"));
    }

    void linesAcceptCrLfAndLf()
    {
        QCOMPARE(LocalText::lines("a\r\nb\nc\r\n"), QStringList({"a", "b", "c"}));
        QCOMPARE(LocalText::lines(""), QStringList());
        QCOMPARE(LocalText::lines("\r\n\r\n"), QStringList({"", ""}));
        QCOMPARE(LocalText::toBytes(QString::fromUtf8("\xe8\x8b\xb9")), QByteArray("\xe8\x8b\xb9"));
    }

    void xmlDepth_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<int>("verdict");
        const QByteArray deep = QByteArray("<a>").repeated(50000);
        QTest::newRow("label file") << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE ZQLabel><Labels><Label LabelWidth=\"4\">"
                                                  "<Components><Component data=\"AA==\"/></Components></Label></Labels>")
                                    << int(XmlDepthGuard::Fits);
        QTest::newRow("at the limit") << QByteArray("<a><a><a><a/></a></a></a>") << int(XmlDepthGuard::Fits);
        QTest::newRow("one past") << QByteArray("<a><a><a><a><a/></a></a></a></a>") << int(XmlDepthGuard::TooDeep);
        QTest::newRow("siblings do not add up")
            << QByteArray("<a><b><c/><c/><c/><c/></b><b><c/></b></a>") << int(XmlDepthGuard::Fits);
        QTest::newRow("nesting from an entity")
            << QByteArray("<!DOCTYPE a [<!ENTITY e \"<a><a><a><a></a></a></a></a>\">]><a>&e;</a>")
            << int(XmlDepthGuard::TooDeep);
        QTest::newRow("deep and never closed") << QByteArray("<Labels>" + deep) << int(XmlDepthGuard::TooDeep);
        QTest::newRow("deep and closed") << deep + QByteArray("</a>").repeated(50000) << int(XmlDepthGuard::TooDeep);
        QTest::newRow("cut short") << QByteArray("<a><b>") << int(XmlDepthGuard::Malformed);
        QTest::newRow("broken before going deep") << QByteArray("<a><b></a>" + deep) << int(XmlDepthGuard::Malformed);
        QTest::newRow("empty") << QByteArray() << int(XmlDepthGuard::Malformed);
    }
    void xmlDepth()
    {
        QFETCH(QByteArray, xml);
        QFETCH(int, verdict);
        QCOMPARE(int(XmlDepthGuard::check(xml, 4)), verdict);
    }
};

QTEST_MAIN(TestCommon)
#include "tst_common.moc"
