/*
 * Checks XmlNesting::isWithin against a table of XML texts and depth limits: well-formed input
 * nested no deeper than the limit passes, while one level past it, malformed or empty input fails.
 */
#include <QtTest>

#include "XmlNesting.h"

namespace {
// Builds depth opening tags, then the same number of closing ones when closed; nested(2, true)
// gives "<a><a></a></a>".
QByteArray nested(int depth, bool closed)
{
    QByteArray xml = QByteArray("<a>").repeated(depth);
    if (closed)
        xml += QByteArray("</a>").repeated(depth);
    return xml;
}
} // namespace

class TestXmlNesting : public QObject
{
    Q_OBJECT
private slots:
    void isWithin_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<int>("maxDepth");
        QTest::addColumn<bool>("within");
        QTest::newRow("flat") << QByteArray("<a x='1'><b/><b>t</b></a>") << 2 << true;
        QTest::newRow("at the limit") << nested(4, true) << 4 << true;
        QTest::newRow("one past") << nested(5, true) << 4 << false;
        // Depth is the deepest chain of open elements, so two sibling b branches still reach only
        // 3.
        QTest::newRow("siblings do not add up") << QByteArray("<a><b><c/></b><b><c/></b></a>") << 3 << true;
        // Thirty thousand levels must fail, whether or not the tags are ever closed.
        QTest::newRow("deep and unclosed") << nested(30000, false) << XmlNesting::kSaneDepth << false;
        QTest::newRow("deep and closed") << nested(30000, true) << XmlNesting::kSaneDepth << false;
        QTest::newRow("malformed") << QByteArray("<a><b></a>") << 8 << false;
        QTest::newRow("empty") << QByteArray() << 8 << false;
    }
    void isWithin()
    {
        QFETCH(QByteArray, xml);
        QFETCH(int, maxDepth);
        QFETCH(bool, within);
        QCOMPARE(XmlNesting::isWithin(xml, maxDepth), within);
    }
};

QTEST_MAIN(TestXmlNesting)
#include "tst_xmlnesting.moc"
