#include <QtTest>

#include <QTemporaryDir>

#include "BoundedFile.h"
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

    void xmlSize_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<int>("verdict");
        QTest::newRow("at the node limit") << QByteArray("<a><b/><b/><b/><b/>x</a>") << int(XmlDepthGuard::Fits);
        QTest::newRow("one element past") << QByteArray("<a><b/><b/><b/><b/><b/>x</a>") << int(XmlDepthGuard::TooLarge);
        QTest::newRow("blank text is no node")
            << QByteArray("<a>\n <b/>\n <b/>\n <b/>\n <b/>\n <b/>\n</a>") << int(XmlDepthGuard::Fits);
        QTest::newRow("comments count") << QByteArray("<a><!--1--><!--2--><!--3--><!--4--><!--5--><!--6--></a>")
                                        << int(XmlDepthGuard::TooLarge);
        QTest::newRow("text counts") << QByteArray("<a>1<b/>2<b/>3<b/>4</a>") << int(XmlDepthGuard::TooLarge);
        QTest::newRow("attributes at the limit") << QByteArray("<a x='1' y=\"2\" z='='/>") << int(XmlDepthGuard::Fits);
        QTest::newRow("one attribute past") << QByteArray("<a w='' x='1' y='2' z='3'/>") << int(XmlDepthGuard::TooLarge);
        QTest::newRow("quoted '>' and '=' inside a tag")
            << QByteArray("<a x='>=' y='==>' z='1'/>") << int(XmlDepthGuard::Fits);
        QTest::newRow("'=' outside tags") << QByteArray("<?p a=1 b=2 c=3 d=4?><a>====<!-- = = = = --></a>")
                                          << int(XmlDepthGuard::Fits);
        QTest::newRow("declaration with a subset")
            << QByteArray("<!DOCTYPE a [<!ENTITY e \"x='1' y='2' z='3' w='4'\"><!-- > = = = = -->]><a/>")
            << int(XmlDepthGuard::Fits);
        // The stream reader alone would compare each with each for minutes.
        QByteArray wide("<a");
        for (int i = 0; i < 100000; ++i)
            wide += " a" + QByteArray::number(i) + "=''";
        QTest::newRow("a hundred thousand attributes") << wide + "/>" << int(XmlDepthGuard::TooLarge);
        QTest::newRow("too deep before too many") << QByteArray("<a><a><a><a><a/></a></a></a></a>")
                                                  << int(XmlDepthGuard::TooDeep);
    }
    void xmlSize()
    {
        QFETCH(QByteArray, xml);
        QFETCH(int, verdict);
        XmlDepthGuard::Limits limits;
        limits.maxDepth = 4;
        limits.maxNodes = 6;
        limits.maxAttributes = 3;
        QCOMPARE(int(XmlDepthGuard::check(xml, limits)), verdict);
    }

    // Lines as LocalText::lines splits them, within a bound of bytes and of
    // lines; one byte or one line past either refuses the file.
    void boundedLines_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("maxLines");
        QTest::addColumn<bool>("restIgnored");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("lines");
        const int read = BoundedFile::Read, tooLarge = BoundedFile::TooLarge;
        QTest::newRow("CR LF and LF") << QByteArray("a\r\nb\nc\r\n") << 3 << false << read << QStringList{"a", "b", "c"};
        QTest::newRow("no final break") << QByteArray("a\nb") << 3 << false << read << QStringList{"a", "b"};
        QTest::newRow("empty lines") << QByteArray("\r\n\r\n") << 3 << false << read << QStringList{"", ""};
        QTest::newRow("empty file") << QByteArray() << 3 << false << read << QStringList();
        QTest::newRow("one line past") << QByteArray("a\nb\nc\nd") << 3 << false << tooLarge << QStringList();
        QTest::newRow("one line past, ignored") << QByteArray("a\nb\nc\nd") << 3 << true << read
                                                << QStringList{"a", "b", "c"};
        QTest::newRow("at the byte bound") << QByteArray("01234567\n") << 3 << false << read << QStringList{"01234567"};
        QTest::newRow("one byte past") << QByteArray("012345678\n") << 3 << false << tooLarge << QStringList();
        QTest::newRow("one byte past, no break") << QByteArray("0123456789") << 3 << false << tooLarge << QStringList();
        QTest::newRow("bytes past the taken lines") << QByteArray("a\nb\nc\n0123456789") << 3 << true << read
                                                    << QStringList{"a", "b", "c"};
        QTest::newRow("a line past its own bound") << QByteArray("a\n12345\n") << 3 << false << tooLarge
                                                   << QStringList();
        QTest::newRow("lines at their own bound") << QByteArray("1234\n1234") << 3 << false << read
                                                  << QStringList{"1234", "1234"};
        QTest::newRow("local 8-bit text") << QByteArray("\xe8\x8b\xb9\n") << 3 << false << read
                                          << QStringList{QString::fromUtf8("\xe8\x8b\xb9")};
    }
    void boundedLines()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, maxLines);
        QFETCH(bool, restIgnored);
        QFETCH(int, status);
        QFETCH(QStringList, lines);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("lines.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        BoundedFile::LineBounds bounds {9, maxLines, restIgnored};
        // One line holds at most 5 bytes, its break included.
        if (QByteArray(QTest::currentDataTag()).contains("own bound"))
            bounds.maxLineBytes = 5;
        QStringList read {QStringLiteral("old")};
        QString why;
        QCOMPARE(int(BoundedFile::readLines(path, bounds, &read, &why)), status);
        QCOMPARE(read, lines);
        if (status == BoundedFile::TooLarge)
            QVERIFY2(why.contains("at most"), qPrintable(why));
    }

    // A file far past its bound (sparse, so it costs no disk) is refused
    // after reading at most the bound; lines past the taken ones stay unread.
    void boundedHugeFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("huge.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("first\nsecond\n");
        QVERIFY(file.resize(qint64(200) << 20));
        file.close();
        QByteArray bytes;
        QStringList lines;
        QString why;
        QCOMPARE(int(BoundedFile::readBytes(path, 1 << 20, &bytes, &why)), int(BoundedFile::TooLarge));
        QVERIFY(bytes.isEmpty());
        QCOMPARE(why, BoundedFile::tooManyBytes(1 << 20));
        QCOMPARE(int(BoundedFile::checkSize(path, 1 << 20, &why)), int(BoundedFile::TooLarge));
        QCOMPARE(int(BoundedFile::readLines(path, {1 << 20, 1000}, &lines, &why)), int(BoundedFile::TooLarge));
        QCOMPARE(int(BoundedFile::readLines(path, {1 << 20, 2, true}, &lines, &why)), int(BoundedFile::Read));
        QCOMPARE(lines, QStringList({"first", "second"}));
        QCOMPARE(int(BoundedFile::readBytes(dir.filePath(QStringLiteral("none")), 10, &bytes, &why)),
            int(BoundedFile::Missing));
        QCOMPARE(int(BoundedFile::readBytes(dir.path(), 10, &bytes, &why)), int(BoundedFile::Unreadable));
    }
};

QTEST_MAIN(TestCommon)
#include "tst_common.moc"
