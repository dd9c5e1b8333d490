/*
 * Qt Test cases for the shared helpers: serial addresses, language codes, text in the locale's
 * encoding, the XML depth and size guard, bounded file reads, one-line text, number parsing and
 * Qt's translations. Most cases are data-driven: a slot named X_data adds columns and rows, and X
 * fetches each row with QFETCH and compares. Several cases change state the whole process shares:
 * Prompt's message handler, BoundedFile's read hook, an installed translator and QLocale's
 * default. Each resets that state at its end so later cases see the defaults. QTEST_MAIN creates
 * the application object that the widget cases need.
 */
#include <QtTest>

#include <QCalendarWidget>
#include <QClipboard>
#include <QDateEdit>
#include <QFileDialog>
#include <QLineEdit>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <memory>

#include "BoundedFile.h"
#include "LanguageCode.h"
#include "LocalText.h"
#include "LocaleRun.h"
#include "NumberText.h"
#include "OneLineGuard.h"
#include "OneLineText.h"
#include "Prompt.h"
#include "QtTranslation.h"
#include "SerialAddress.h"
#include "XmlDepthGuard.h"

// Qt Test runs each private slot as a test case. For a slot X with a partner X_data, it runs X
// once per row that X_data adds.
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
        // Each row gives the address and the expected split into port and baud; an address that is
        // not serial expects itself as its port and an empty baud.
        QTest::newRow("windows port") << "COM3/9600" << true << "COM3" << "9600";
        QTest::newRow("lower case") << "com12/115200" << true << "com12" << "115200";
        QTest::newRow("tty name") << "ttyUSB0/19200" << true << "ttyUSB0" << "19200";
        QTest::newRow("device path") << "/dev/ttyS1/9600" << true << "/dev/ttyS1" << "9600";
        // The port may hold slashes of its own. "/dev/pts/4/9600" expects port "/dev/pts/4" and
        // baud "9600".
        QTest::newRow("pty path") << "/dev/pts/4/9600" << true << "/dev/pts/4" << "9600";
        // The same path without a baud keeps the trailing 4 as part of the port, and its baud is
        // empty.
        QTest::newRow("pty without baud") << "/dev/pts/4" << true << "/dev/pts/4" << "";
        QTest::newRow("ipv4") << "192.168.1.87" << false << "192.168.1.87" << "";
    }
    void serialAddress()
    {
        QFETCH(QString, address);
        QFETCH(bool, serial);
        QFETCH(QString, port);
        QFETCH(QString, baud);
        // All three accessors are checked against every row, so a split that disagrees with
        // isSerial fails the row.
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
        // Path separators, a space, a line break and the empty code are all refused: such a code
        // could leave the folder it names a file in.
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
        // plainOrDefault hands back a plain code unchanged and "en_US" for anything else; for
        // example "../../x" gives "en_US".
        QCOMPARE(LanguageCode::plainOrDefault(code), plain ? code : QStringLiteral("en_US"));
    }

    void linesAcceptCrLfAndLf()
    {
        // A break at the very end ends the last line and adds no empty one, so three lines come
        // back, not four.
        QCOMPARE(LocalText::lines("a\r\nb\nc\r\n"), QStringList({"a", "b", "c"}));
        QCOMPARE(LocalText::lines(""), QStringList());
        // Two breaks alone give two empty lines, while the empty text gives none.
        QCOMPARE(LocalText::lines("\r\n\r\n"), QStringList({"", ""}));
        QCOMPARE(LocalText::toBytes(QString::fromUtf8("\xe8\x8b\xb9")), QByteArray("\xe8\x8b\xb9"));
    }

    void xmlDepth_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<int>("verdict");
        // 50000 unclosed levels, 150000 bytes, are far past the bound of 4 that xmlDepth passes.
        const QByteArray deep = QByteArray("<a>").repeated(50000);
        QTest::newRow("label file") << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE ZQLabel><Labels><Label LabelWidth=\"4\">"
                                                  "<Components><Component data=\"AA==\"/></Components></Label></Labels>")
                                    << int(XmlDepthGuard::Fits);
        // Four nested levels sit exactly on the bound of 4 and fit; the next row adds a fifth and
        // must be TooDeep.
        QTest::newRow("at the limit") << QByteArray("<a><a><a><a/></a></a></a>") << int(XmlDepthGuard::Fits);
        QTest::newRow("one past") << QByteArray("<a><a><a><a><a/></a></a></a></a>") << int(XmlDepthGuard::TooDeep);
        // Depth falls at each end tag, so sibling elements never add up: each <c/> lies at level 3
        // here.
        QTest::newRow("siblings do not add up")
            << QByteArray("<a><b><c/><c/><c/><c/></b><b><c/></b></a>") << int(XmlDepthGuard::Fits);
        // The elements inside the entity's replacement text are nested as the reader expands &e;.
        // They give level 5 under the root, so the expansion is counted too.
        QTest::newRow("nesting from an entity")
            << QByteArray("<!DOCTYPE a [<!ENTITY e \"<a><a><a><a></a></a></a></a>\">]><a>&e;</a>")
            << int(XmlDepthGuard::TooDeep);
        // The depth check answers at level 5, before the reader could reach the missing end, so
        // TooDeep and not Malformed.
        QTest::newRow("deep and never closed") << QByteArray("<Labels>" + deep) << int(XmlDepthGuard::TooDeep);
        QTest::newRow("deep and closed") << deep + QByteArray("</a>").repeated(50000) << int(XmlDepthGuard::TooDeep);
        QTest::newRow("cut short") << QByteArray("<a><b>") << int(XmlDepthGuard::Malformed);
        // The mismatched </a> is an error before level 5 is reached, so the answer is Malformed
        // even though the deep part follows.
        QTest::newRow("broken before going deep") << QByteArray("<a><b></a>" + deep) << int(XmlDepthGuard::Malformed);
        // Empty input gives the reader no element at all, which it reports as an error, so the
        // answer is Malformed.
        QTest::newRow("empty") << QByteArray() << int(XmlDepthGuard::Malformed);
    }
    void xmlDepth()
    {
        QFETCH(QByteArray, xml);
        QFETCH(int, verdict);
        // Every row is judged with a depth bound of 4.
        QCOMPARE(int(XmlDepthGuard::check(xml, 4)), verdict);
    }

    void xmlSize_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<int>("verdict");
        // Nodes under the limits set in xmlSize (6 nodes, 3 attributes): the root, four <b/> and
        // the text x make 6, which fits. The next row makes 7.
        QTest::newRow("at the node limit") << QByteArray("<a><b/><b/><b/><b/>x</a>") << int(XmlDepthGuard::Fits);
        QTest::newRow("one element past") << QByteArray("<a><b/><b/><b/><b/><b/>x</a>") << int(XmlDepthGuard::TooLarge);
        // Text of blanks only is not counted, so the root and five <b/> make 6 and fit.
        QTest::newRow("blank text is no node")
            << QByteArray("<a>\n <b/>\n <b/>\n <b/>\n <b/>\n <b/>\n</a>") << int(XmlDepthGuard::Fits);
        // The root and six comments make 7 nodes, one past.
        QTest::newRow("comments count") << QByteArray("<a><!--1--><!--2--><!--3--><!--4--><!--5--><!--6--></a>")
                                        << int(XmlDepthGuard::TooLarge);
        // The root, three <b/> and four pieces of text make 8 nodes, past 6.
        QTest::newRow("text counts") << QByteArray("<a>1<b/>2<b/>3<b/>4</a>") << int(XmlDepthGuard::TooLarge);
        // The '=' inside z's quotes is skipped with the quoted value, so three '=' are counted,
        // exactly the bound.
        QTest::newRow("attributes at the limit") << QByteArray("<a x='1' y=\"2\" z='='/>") << int(XmlDepthGuard::Fits);
        QTest::newRow("one attribute past") << QByteArray("<a w='' x='1' y='2' z='3'/>") << int(XmlDepthGuard::TooLarge);
        // The quote skipping also keeps the '>' inside x's value from ending the tag early, so y
        // and z are still counted in the same tag.
        QTest::newRow("quoted '>' and '=' inside a tag")
            << QByteArray("<a x='>=' y='==>' z='1'/>") << int(XmlDepthGuard::Fits);
        // The processing instruction is skipped whole by its "<?" branch. The '=' in the text and
        // the comment lie outside any tag, so none of them is counted.
        QTest::newRow("'=' outside tags") << QByteArray("<?p a=1 b=2 c=3 d=4?><a>====<!-- = = = = --></a>")
                                          << int(XmlDepthGuard::Fits);
        // Inside the declaration the quoted entity value and the comment are skipped. Neither the
        // four '=' nor the '>' in them is read as part of a tag.
        QTest::newRow("declaration with a subset")
            << QByteArray("<!DOCTYPE a [<!ENTITY e \"x='1' y='2' z='3' w='4'\"><!-- > = = = = -->]><a/>")
            << int(XmlDepthGuard::Fits);
        // The stream reader alone would compare each with each for minutes.
        QByteArray wide("<a");
        // One start tag with 100000 attributes named a0, a1 and so on. The pre-count stops at its
        // fourth '=' and answers before the stream reader is run.
        for (int i = 0; i < 100000; ++i)
            wide += " a" + QByteArray::number(i) + "=''";
        QTest::newRow("a hundred thousand attributes") << wide + "/>" << int(XmlDepthGuard::TooLarge);
        // Five nested elements make only 5 nodes, under 6. The depth check runs before the node
        // check, so the fifth is TooDeep.
        QTest::newRow("too deep before too many") << QByteArray("<a><a><a><a><a/></a></a></a></a>")
                                                  << int(XmlDepthGuard::TooDeep);
    }
    void xmlSize()
    {
        QFETCH(QByteArray, xml);
        QFETCH(int, verdict);
        // One set of limits for every row, small enough that each rule is reached within a few
        // bytes.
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
        // The bounds used are a byte bound of 9 and the row's line bound. Lines may also be held
        // to 5 bytes each, in the rows whose tag names their own bound.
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
        // Four lines against a bound of 3 refuse the whole file, and nothing is handed back.
        QTest::newRow("one line past") << QByteArray("a\nb\nc\nd") << 3 << false << tooLarge << QStringList();
        // With the rest ignored, the same file gives its first three lines and the fourth is never
        // taken.
        QTest::newRow("one line past, ignored") << QByteArray("a\nb\nc\nd") << 3 << true << read
                                                << QStringList{"a", "b", "c"};
        // Nine bytes with the break are exactly the bound and read. The next rows add one byte,
        // with and without a final break, and are refused.
        QTest::newRow("at the byte bound") << QByteArray("01234567\n") << 3 << false << read << QStringList{"01234567"};
        QTest::newRow("one byte past") << QByteArray("012345678\n") << 3 << false << tooLarge << QStringList();
        QTest::newRow("one byte past, no break") << QByteArray("0123456789") << 3 << false << tooLarge << QStringList();
        // Ten bytes after the three taken lines do not count against the bound of 9, because
        // reading stops once the lines are taken.
        QTest::newRow("bytes past the taken lines") << QByteArray("a\nb\nc\n0123456789") << 3 << true << read
                                                    << QStringList{"a", "b", "c"};
        // "12345\n" is 6 bytes against a line bound of 5, its break included; "1234\n" is 5 and
        // fits.
        QTest::newRow("a line past its own bound") << QByteArray("a\n12345\n") << 3 << false << tooLarge
                                                   << QStringList();
        QTest::newRow("lines at their own bound") << QByteArray("1234\n1234") << 3 << false << read
                                                  << QStringList{"1234", "1234"};
        // A multi-byte sequence must come back as the single string that fromUtf8 makes of it.
        QTest::newRow("local 8-bit text") << QByteArray("\xe8\x8b\xb9\n") << 3 << false << read
                                          << QStringList{QString::fromUtf8("\xe8\x8b\xb9")};
        QTest::newRow("a byte that is no text") << QByteArray("ok\nCaf\xe9\n") << 3 << false
                                                << int(BoundedFile::Unreadable) << QStringList();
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
        // The first value, 9, is the byte bound that the rows above are measured against.
        BoundedFile::LineBounds bounds {9, maxLines, restIgnored};
        // One line holds at most 5 bytes, its break included.
        if (QByteArray(QTest::currentDataTag()).contains("own bound"))
            bounds.maxLineBytes = 5;
        // The list starts with "old", so the comparison also proves that a refused file leaves an
        // empty list, not the caller's old contents.
        QStringList read {QStringLiteral("old")};
        QString why;
        QCOMPARE(int(BoundedFile::readLines(path, bounds, &read, &why)), status);
        QCOMPARE(read, lines);
        if (status == BoundedFile::TooLarge)
            QVERIFY2(why.contains("at most"), qPrintable(why));
        if (status == BoundedFile::Unreadable)
            QVERIFY2(why.startsWith("its line 2 holds the byte E9 at position 4, which is no UTF-8 text"),
                qPrintable(why));
    }

    // The first byte that is no text of the locale's encoding is found, not
    // replaced; what decodes is kept to the byte, U+FFFD written by the
    // shop included.
    void decodeFindsTheFirstByteThatIsNoText_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // at is the index of the first byte that does not decode, counted from 0, or -1 when all
        // of them decode.
        QTest::addColumn<int>("at");
        QTest::newRow("Latin-1 e acute") << QByteArray("Caf\xe9 cr\xe8me") << 3;
        QTest::newRow("Latin-1 umlaut and sharp s") << QByteArray("Gr\xfc\xdf") << 2;
        QTest::newRow("lone continuation byte") << QByteArray("a\x80z") << 1;
        QTest::newRow("overlong slash") << QByteArray("ab\xc0\xaf") << 2;
        QTest::newRow("encoded surrogate") << QByteArray("\xed\xa0\x80") << 0;
        // A sequence cut short by the end of the data is reported at its lead byte (index 2), not
        // at the end.
        QTest::newRow("cut short at the end") << QByteArray("ab\xe8\x8b") << 2;
        // A lead byte whose sequence is broken by a plain letter is reported at the lead byte,
        // index 0, not at the letter.
        QTest::newRow("lead byte then ASCII") << QByteArray("\xe8\x8bz") << 0;
        QTest::newRow("UTF-8 umlauts") << QByteArray("Gr\xc3\xbc\xc3\x9f") << -1;
        QTest::newRow("four-byte character") << QByteArray("\xf0\x9f\x8d\x8e") << -1;
        // The bytes of U+FFFD decode as that character like any other, so a replacement already in
        // the file is kept, not taken for an error.
        QTest::newRow("replacement character as written") << QByteArray("\xef\xbf\xbd") << -1;
        QTest::newRow("zero byte and control characters") << QByteArray("a\0\x01\x1c", 4) << -1;
        QTest::newRow("empty") << QByteArray() << -1;
    }
    void decodeFindsTheFirstByteThatIsNoText()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, at);
        QString text = QStringLiteral("old");
        QCOMPARE(LocalText::decode(bytes, &text), at);
        // The default call and the explicit UTF-8 call must agree on every row.
        QCOMPARE(LocalText::decode(bytes, &text, LocalText::Utf8), at);
        if (at < 0) {
            // Text that decodes must equal what fromUtf8 gives, and encoding it must give back the
            // very same bytes.
            QCOMPARE(text, QString::fromUtf8(bytes.constData(), bytes.size()));
            QByteArray back;
            QCOMPARE(LocalText::encode(text, &back), -1);
            QCOMPARE(back, bytes);
        }
        QStringList lines;
        QString why;
        QCOMPARE(LocalText::lines("first\r\n" + bytes + "\r\nlast\r\n", &lines, &why), at < 0);
        if (at >= 0) {
            QVERIFY(lines.isEmpty());
            const QString hex = QString::number(uchar(bytes.at(at)), 16).toUpper();
            // The reason up to its first comma names the byte in upper-case hex and its position
            // counted from 1. For "a\x80z", at is 1, so the reason says "the byte 80 at position
            // 2".
            QCOMPARE(why.left(why.indexOf(',')),
                QString("its line 2 holds the byte %1 at position %2").arg(hex).arg(at + 1));
            QVERIFY2(why.contains("(UTF-8)"), qPrintable(why));
        } else {
            QCOMPARE(lines.size(), 3);
        }
    }

    // Under an 8-bit locale every byte is text, and a character the
    // encoding lacks is found instead of written as '?'; a lone surrogate
    // is no character in UTF-8 either.
    void encodeFindsWhatTheLocaleCannotWrite()
    {
        QByteArray bytes;
        // A lone high surrogate at index 1 cannot be encoded, even in UTF-8, so encode answers 1.
        QCOMPARE(LocalText::encode(QString("a") + QChar(0xD800) + "b", &bytes), 1);
        // The checks from here on expect ISO-8859-1 as the encoding, which this macro's locale
        // brings.
        ZQ_UNDER_LOCALE("de_DE.ISO-8859-1");
        QCOMPARE(LocalText::encodingName(), QString("ISO-8859-1"));
        QString text;
        // Under this 8-bit encoding every byte decodes, so the byte that UTF-8 refused earlier is
        // read here as one character.
        QCOMPARE(LocalText::decode("Caf\xe9", &text), -1);
        QCOMPARE(text, QString::fromUtf8("Caf\xc3\xa9"));
        QCOMPARE(LocalText::encode(text, &bytes), -1);
        QCOMPARE(bytes, QByteArray("Caf\xe9"));
        const QString euro = QString::fromUtf8("5 \xe2\x82\xac, 6 \xf0\x9f\x8d\x8e");
        // Index 2 is the first character that this encoding lacks. encode answers with that index
        // and leaves the output empty, writing no '?' in its place.
        QCOMPARE(LocalText::encode(euro, &bytes), 2);
        QVERIFY(bytes.isEmpty());
        // From index 3 on, the next character the encoding lacks is at index 4 of the shortened
        // string.
        QCOMPARE(LocalText::encode(euro.mid(3), &bytes), 4);
        const QString why = LocalText::unencodable(euro.mid(3), 4);
        // The message for that character must give its code point, the locale's encoding and UTF-8
        // as the way out.
        QVERIFY2(why.contains("U+1F34E") && why.contains("(ISO-8859-1)") && why.contains("UTF-8"), qPrintable(why));
    }

    // Under a GB18030 locale, as a shop moving from Windows runs, text is
    // GB18030 whatever Qt's own locale codec says: Chinese text and
    // characters past the basic plane go and come back as they were, and a
    // byte that is no GB18030, or a sequence the line ends inside, is
    // refused with its line and position, naming the encoding and the cure.
    void gb18030Locale()
    {
        ZQ_UNDER_LOCALE("zh_CN.GB18030");
        QCOMPARE(LocalText::encodingName(), QString("GB18030"));
        QVERIFY(!LocalText::isUtf8());
        const QString text = QString::fromUtf8("\xe8\x8b\xb9\xe6\x9e\x9c 5 \xe2\x82\xac \xf0\x9f\x98\x80");
        // The same text in GB18030 bytes. Encoding and decoding must both round-trip exactly,
        // through the checking calls and through toBytes and toText.
        const QByteArray gb("\xc6\xbb\xb9\xfb 5 \xa2\xe3 \x94\x39\xfc\x36");
        QByteArray bytes;
        QCOMPARE(LocalText::encode(text, &bytes), -1);
        QCOMPARE(bytes, gb);
        QCOMPARE(LocalText::toBytes(text), gb);
        QString back;
        QCOMPARE(LocalText::decode(gb, &back), -1);
        QCOMPARE(back, text);
        QCOMPARE(LocalText::toText(gb), text);
        // A lone low surrogate is refused here too, at index 1.
        QCOMPARE(LocalText::encode(QString("a") + QChar(0xDC00) + "b", &bytes), 1);

        const struct {
            QByteArray line;
            int at;
        } bad[] = {
            {"\xc6\xbb\xff\xb9\xfb", 2}, // no GB18030 byte
            {"ab\x80", 2},                 // no lead byte of GB18030
            {"ab\xc6", 2},                 // a lead byte the line ends on
            {"\xc6\xbb\x81\x30", 2},        // a four-byte sequence cut short
            {"\xc6\x7f", 0},              // a lead byte without its trail
        };
        for (const auto &b : bad) {
            QCOMPARE(LocalText::decode(b.line, &back), b.at);
            QVERIFY(back.isEmpty());
            QStringList lines;
            QString why;
            QVERIFY(!LocalText::lines(gb + "\r\n" + b.line + "\r\nlast\r\n", &lines, &why));
            QVERIFY(lines.isEmpty());
            const QString hex = QString::number(uchar(b.line.at(b.at)), 16).toUpper();
            QVERIFY2(why.startsWith(QString("its line 2 holds the byte %1 at position %2, which is no GB18030 text")
                                        .arg(hex)
                                        .arg(b.at + 1)),
                qPrintable(why));
            // The reason must also tell the user how to read the file: a locale of the file's
            // encoding, or converting it with iconv.
            QVERIFY2(why.contains("locale of the file's encoding") && why.contains("iconv"), qPrintable(why));
        }
    }

    void oneLineText_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("kept");
        // A tab becomes one blank and CR LF becomes two, so the text keeps its length: "K\tG\r\nX"
        // gives "K G  X".
        QTest::newRow("tab and CR LF") << "K\tG\r\nX" << "K G  X";
        // A NUL character also becomes a blank.
        QTest::newRow("zero character") << QString("a") + QChar(0) + "b" << "a b";
        const QString others = QString("a") + QChar(0x1c) + QChar(0x01) + "b";
        // Other control characters are left as they are and still fit on one line.
        QTest::newRow("other control characters stay") << others << others;
        QTest::newRow("nothing to do") << "Apple" << "Apple";
    }
    void oneLineText()
    {
        QFETCH(QString, given);
        QFETCH(QString, kept);
        QCOMPARE(OneLineText::blanked(given), kept);
        // fits is true only when blanked would change nothing, and its own output must always fit.
        QCOMPARE(OneLineText::fits(given), given == kept);
        QVERIFY(OneLineText::fits(kept));
    }

    // A pasted text becomes blanks before the box takes it, so whoever
    // listens sees the blanks only, and the user is told once.
    void oneLineGuardOnABox()
    {
        QStringList said;
        // The handler records each message and answers Ok, so no real message box is shown during
        // the test.
        Prompt::setMessageHandler([&said](Prompt::Kind, const QString &, const QString &text,
                                      QMessageBox::StandardButtons) {
            said << text;
            return QMessageBox::Ok;
        });
        QWidget window;
        auto *edit = new QLineEdit(&window);
        OneLineGuard::guard(edit, QStringLiteral("Shop name"));
        QStringList seen;
        QObject::connect(edit, &QLineEdit::textChanged, [&seen](const QString &text) { seen << text; });
        // The pasted text holds a tab and CR LF, and the insert below holds a tab of its own.
        QApplication::clipboard()->setText(QStringLiteral("Fresh\tfood\r\nmarket"));
        edit->paste();
        edit->insert(QStringLiteral("\tmore"));
        QCOMPARE(edit->text(), QStringLiteral("Fresh food  market more"));
        // textChanged fires once per edit, and only with blanks: a listener never sees the tab or
        // the break.
        QCOMPARE(seen, QStringList({"Fresh food  market", "Fresh food  market more"}));
        // The message may come later from the event loop, so the count is polled until it reaches
        // 1.
        QTRY_COMPARE(said.size(), 1);
        QCOMPARE(said.first(), OneLineText::becameBlanks("Shop name"));
        QVERIFY(said.first().startsWith("\"Shop name\" holds its text on one line"));
        // After a short wait the two edits with breaks have still produced just one message.
        QTest::qWait(10);
        QCOMPARE(said.size(), 1);
        // The empty handler restores the default, so later tests show real boxes again.
        Prompt::setMessageHandler({});
    }

    // A number column takes a number of its kind or is refused: nothing
    // turns silently into 0.
    void numberText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<int>("wholeValue");
        QTest::addColumn<bool>("decimal");
        QTest::addColumn<double>("decimalValue");
        // Each row says whether the text is a valid whole number and a valid decimal, and gives
        // the value expected for each.
        QTest::newRow("whole") << "1250" << true << 1250 << true << 1250.0;
        QTest::newRow("blanks around") << " 12\t" << true << 12 << true << 12.0;
        QTest::newRow("signs") << "-7" << true << -7 << true << -7.0;
        QTest::newRow("plus") << "+5" << true << 5 << true << 5.0;
        QTest::newRow("fraction") << "1.50" << false << 0 << true << 1.5;
        QTest::newRow("leading point") << ".5" << false << 0 << true << 0.5;
        QTest::newRow("letter O for zero") << "5O4" << false << 0 << false << 0.0;
        QTest::newRow("comma") << "2,5" << false << 0 << false << 0.0;
        QTest::newRow("group separator") << "1,000" << false << 0 << false << 0.0;
        QTest::newRow("empty") << "" << false << 0 << false << 0.0;
        QTest::newRow("blank") << "  " << false << 0 << false << 0.0;
        // 2147483648 is one past the largest 32-bit int: not whole, yet a valid decimal.
        QTest::newRow("past 32 bits") << "2147483648" << false << 0 << true << 2147483648.0;
        // The lowest int is written as -2147483647 - 1 so that each literal fits in int; it must
        // still read as whole.
        QTest::newRow("lowest") << "-2147483648" << true << int(-2147483647 - 1) << true << -2147483648.0;
        QTest::newRow("hexadecimal") << "0x10" << false << 0 << false << 0.0;
        QTest::newRow("two numbers") << "1 2" << false << 0 << false << 0.0;
        QTest::newRow("not a number") << "nan" << false << 0 << false << 0.0;
        QTest::newRow("infinite") << "inf" << false << 0 << false << 0.0;
        // A value past a double's range is refused rather than taken as infinity.
        QTest::newRow("past a double") << "1e400" << false << 0 << false << 0.0;
    }
    void numberText()
    {
        QFETCH(QString, text);
        QFETCH(bool, whole);
        QFETCH(int, wholeValue);
        QFETCH(bool, decimal);
        QFETCH(double, decimalValue);
        // 99 is a sentinel: on a refusal the output must keep it, so a failed parse never writes 0
        // or any other value.
        qint32 w = 99;
        QCOMPARE(NumberText::toWhole(text, &w), whole);
        QCOMPARE(w, whole ? wholeValue : 99);
        double d = 99.0;
        QCOMPARE(NumberText::toDecimal(text, &d), decimal);
        QCOMPARE(d, decimal ? decimalValue : 99.0);
    }

    // A file still being written is refused, never taken half written: a
    // last line without its end where every line has one, or a change
    // between looking at the file and reading it to its end.
    void unsettledFiles_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("change"); // what another program does while the file is read
        QTest::addColumn<bool>("lastLineEnded");
        QTest::addColumn<QString>("why");    // empty: read
        const QString changed = BoundedFile::changedWhileRead();
        QTest::newRow("every line ended") << QByteArray("a\r\nb\n") << "" << true << "";
        QTest::newRow("last line cut") << QByteArray("a\r\nb") << "" << true << BoundedFile::cutShort(2);
        // A lone CR at the end is no complete break either.
        QTest::newRow("last line cut after CR") << QByteArray("a\r\nb\r") << "" << true << BoundedFile::cutShort(2);
        // The same bytes read when a last line may lack its end.
        QTest::newRow("cut, where a last line may lack its end") << QByteArray("a\r\nb") << "" << false << "";
        QTest::newRow("empty file") << QByteArray() << "" << true << "";
        QTest::newRow("appended to") << QByteArray("a\n") << "append" << false << changed;
        QTest::newRow("emptied") << QByteArray("a\nb\n") << "truncate" << false << changed;
        QTest::newRow("rewritten, same size, later") << QByteArray("a\nb\n") << "rewrite" << false << changed;
        QTest::newRow("removed") << QByteArray("a\nb\n") << "remove" << false << changed;
    }
    void unsettledFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, change);
        QFETCH(bool, lastLineEnded);
        QFETCH(QString, why);
        QTemporaryDir dir;
        // Static so that the hook, which captures nothing, can reach them; reset for each row.
        static QString target, action;
        target = dir.filePath(QStringLiteral("changing.txt"));
        action = change;
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        // BoundedFile calls the hook with the path while it reads, so each action lands during the
        // read, as another program's write would.
        BoundedFile::setReadHook([](const QString &path) {
            if (path != target || action.isEmpty())
                return;
            QFile f(path);
            if (action == "append" && f.open(QIODevice::Append)) {
                f.write("more\n");
            } else if (action == "truncate") {
                f.resize(0);
            } else if (action == "rewrite" && f.open(QIODevice::ReadWrite)) {
                f.write("x\ny\n");
                f.flush();
                // Later than the write before, as a writer a moment later.
                f.setFileTime(QDateTime::currentDateTime().addSecs(2), QFileDevice::FileModificationTime);
            } else if (action == "remove") {
                f.remove();
            }
        });
        for (const bool lines : {true, false}) {
            // The file as it was before each read.
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
            file.close();
            QStringList read {QStringLiteral("old")};
            QByteArray bytes("old");
            QString reason;
            // 1024 bytes and 10 lines are far above these contents, so only the change or a cut
            // last line can refuse.
            BoundedFile::LineBounds bounds {1024, 10};
            bounds.lastLineEnded = lastLineEnded;
            const BoundedFile::Status status = lines ? BoundedFile::readLines(target, bounds, &read, &reason)
                                                     : BoundedFile::readBytes(target, 1024, &bytes, &reason);
            // The byte reader knows no lines: only a change refuses there.
            const QString expected = lines || why == BoundedFile::changedWhileRead() ? why : QString();
            QCOMPARE(int(status), int(expected.isEmpty() ? BoundedFile::Read : BoundedFile::Unsettled));
            QCOMPARE(reason, expected);
            if (!expected.isEmpty())
                QVERIFY(lines ? read.isEmpty() : bytes.isEmpty());
        }
        // Reset so that later reads are not changed behind their back.
        BoundedFile::setReadHook(nullptr);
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
        // 200 << 20 is 209715200 bytes, 200 times the 1 MiB bound, made with resize so no disk is
        // spent.
        QVERIFY(file.resize(qint64(200) << 20));
        file.close();
        QByteArray bytes;
        QStringList lines;
        QString why;
        QCOMPARE(int(BoundedFile::readBytes(path, 1 << 20, &bytes, &why)), int(BoundedFile::TooLarge));
        QVERIFY(bytes.isEmpty());
        QCOMPARE(why, BoundedFile::tooManyBytes(1 << 20));
        QFile opened;
        // open refuses the same file and leaves the QFile closed.
        QCOMPARE(int(BoundedFile::open(path, 1 << 20, &opened, &why)), int(BoundedFile::TooLarge));
        QVERIFY(!opened.isOpen());
        QCOMPARE(int(BoundedFile::readLines(path, {1 << 20, 1000}, &lines, &why)), int(BoundedFile::TooLarge));
        // With the rest ignored and two lines taken, the read succeeds on the first 13 bytes,
        // though the file is far past the bound.
        QCOMPARE(int(BoundedFile::readLines(path, {1 << 20, 2, true}, &lines, &why)), int(BoundedFile::Read));
        QCOMPARE(lines, QStringList({"first", "second"}));
        // A path that does not exist is Missing. A folder is Unreadable, not Missing.
        QCOMPARE(int(BoundedFile::readBytes(dir.filePath(QStringLiteral("none")), 10, &bytes, &why)),
            int(BoundedFile::Missing));
        QCOMPARE(int(BoundedFile::readBytes(dir.path(), 10, &bytes, &why)), int(BoundedFile::Unreadable));
    }

    // Qt's own texts follow the program's language: the buttons of a
    // question and the labels of a file box. A language Qt has no file for,
    // or a code that is none, keeps them English.
    void qtTranslation_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("yes");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QString>("lookIn");
        QTest::addColumn<QString>("date");  // a date box's text
        QTest::addColumn<QString>("month"); // the calendar's month
        QTest::newRow("Chinese") << "zh_CN" << QString::fromUtf8("\xE6\x98\xAF(&Y)")
                                 << QString::fromUtf8("\xE5\x8F\x96\xE6\xB6\x88")
                                 << QString::fromUtf8("\xE6\x9F\xA5\xE6\x89\xBE\xE8\x8C\x83\xE5\x9B\xB4\xEF\xBC\x9A")
                                 << "2026/12/16" << QString::fromUtf8("\xE5\x8D\x81\xE4\xBA\x8C\xE6\x9C\x88");
        // The tests run under the C locale, which speaks English: kept.
        QTest::newRow("English") << "en_US" << "&Yes" << "Cancel" << "Look in:" << "16 Dec 2026" << "December";
        // A path in place of a code falls back to English rather than reaching for a file outside
        // the translations folder.
        QTest::newRow("no code") << "../zh_CN" << "&Yes" << "Cancel" << "Look in:" << "16 Dec 2026" << "December";
    }
    void qtTranslation()
    {
        QFETCH(QString, language);
        QFETCH(QString, yes);
        QFETCH(QString, cancel);
        QFETCH(QString, lookIn);
        // The Chinese row needs Qt's own translation file. Without it the case fails with that
        // reason, not a puzzling mismatch.
        if (language == QLatin1String("zh_CN"))
            QVERIFY2(QFile::exists(QtTranslation::directory() + QStringLiteral("/qtbase_zh_CN.qm")),
                "Qt's translations (Debian's qttranslations5-l10n) are not installed");
        // The unique_ptr deletes the translator at the end of the case, which takes it off the
        // application again.
        const std::unique_ptr<QTranslator> translator(QtTranslation::install(language));
        QMessageBox box;
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Yes)->text(), yes);
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), cancel);
        QFileDialog files;
        // Qt's own dialog is used so that its "lookInLabel" child exists to be read.
        files.setOption(QFileDialog::DontUseNativeDialog);
        auto *label = files.findChild<QLabel *>(QStringLiteral("lookInLabel"));
        QVERIFY(label);
        QCOMPARE(label->text(), lookIn);
        // Dates and calendars speak the program's language too.
        QFETCH(QString, date);
        QFETCH(QString, month);
        QDateEdit edit(QDate(2026, 12, 16));
        QCOMPARE(edit.text(), date);
        QCalendarWidget calendar;
        QCOMPARE(calendar.locale().standaloneMonthName(12), month);
        // The default locale is set back to C, so later cases run under it again.
        QLocale::setDefault(QLocale::c());
    }

    // The system's own locale is kept when it speaks the program's language
    // (its country's ways); another language's locale takes its place.
    void programLocale_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("expected");
        // The C locale counts as English here: an English program keeps it.
        QTest::newRow("English under C") << "en_US" << "C" << "C";
        QTest::newRow("English under British") << "en_US" << "en_GB" << "en_GB";
        // The system's locale gives way when its language differs from the program's.
        QTest::newRow("English under Chinese") << "en_US" << "zh_CN" << "en_US";
        QTest::newRow("Chinese under C") << "zh_CN" << "C" << "zh_CN";
        QTest::newRow("Chinese under Chinese") << "zh_CN" << "zh_CN" << "zh_CN";
        QTest::newRow("Chinese under German") << "zh_CN" << "de_DE" << "zh_CN";
        // A code that is no code falls back to en_US, whatever the system speaks.
        QTest::newRow("no code under German") << "../x" << "de_DE" << "en_US";
    }
    void programLocale()
    {
        QFETCH(QString, language);
        QFETCH(QString, system);
        QFETCH(QString, expected);
        QCOMPARE(QtTranslation::locale(language, QLocale(system)).name(), QLocale(expected).name());
    }
};

// Creates the application, runs every private slot of TestCommon and returns the result as the
// exit code.
QTEST_MAIN(TestCommon)
#include "tst_common.moc"
