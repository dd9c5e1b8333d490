// The firmware check against GNU objcopy's reading of the same files
// (intel_hex_oracle.tsv, made by scripts/intel-hex-oracle.py), and the
// reasons it gives.
#include <QFile>
#include <QtTest>

#include "IntelHexFile.h"

namespace {
// Turns each \xNN of an oracle field into the byte it names and copies all other text; the i + 3
// bound requires both hex digits, so a \x at the very end stays literal.
QByteArray unescape(const QByteArray &text)
{
    QByteArray out;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == '\\' && i + 3 < text.size() && text.at(i + 1) == 'x') {
            out.append(char(text.mid(i + 2, 2).toInt(nullptr, 16)));
            // Passes the x and both digits; the loop's own ++i has already counted the backslash.
            i += 3;
        } else {
            out.append(text.at(i));
        }
    }
    return out;
}

// Where the check is deliberately stricter than objcopy: a file cut short
// before its end record is not sent to a scale.
const char *const kStricter[] = {"no end record"};
}

class TestIntelHex : public QObject
{
    Q_OBJECT
private slots:
    void sameVerdictAsObjcopy_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("objcopyTakesIt");
        // ZQ_SOURCE_DIR must name the source tree; if the open fails, the message names the path
        // that was tried.
        QFile file(qEnvironmentVariable("ZQ_SOURCE_DIR") + QStringLiteral("/formats/tests/intel_hex_oracle.tsv"));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        int cases = 0;
        while (!file.atEnd()) {
            // Each line holds a tag, the escaped file content and objcopy's verdict, where "ok"
            // means objcopy read the file.
            const QList<QByteArray> fields = file.readLine().trimmed().split('\t');
            QCOMPARE(fields.size(), 3);
            QTest::newRow(fields.at(0).constData()) << unescape(fields.at(1)) << (fields.at(2) == "ok");
            ++cases;
        }
        // Keeps an empty or truncated oracle file from passing with too few cases.
        QVERIFY(cases >= 20);
    }
    void sameVerdictAsObjcopy()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, objcopyTakesIt);
        bool stricter = false;
        // The data tag names the case; a tag listed in kStricter must be refused even where
        // objcopy takes the file.
        for (const char *name : kStricter)
            stricter |= qstrcmp(QTest::currentDataTag(), name) == 0;
        QString why;
        const bool taken = IntelHexFile::check(content, &why);
        QCOMPARE(taken, objcopyTakesIt && !stricter);
        // A reason is given exactly when the file is refused.
        QCOMPARE(why.isEmpty(), taken);
    }

    void reasonNamesTheLine_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("why");
        // data is one data record and end the end-of-file record; each case below spoils one thing
        // in an otherwise good file.
        const QByteArray data = ":0300300002337A1E\r\n", end = ":00000001FF\r\n";
        QTest::newRow("text") << QByteArray("hello world\n") << "line 1 is not an Intel HEX record";
        QTest::newRow("check sum, line 3") << data + "\r\n:0300300002337A1F\r\n" + end
                                           << "the check sum of line 3 is wrong";
        QTest::newRow("count") << data + ":0400300002337A1D\n" << "the byte count of line 2 does not match its record";
        QTest::newRow("type") << ":0300300602337A18\n" + end << "line 1 has the unknown record type 6";
        QTest::newRow("end record with data") << data + ":01000001AA54\n"
                                              << "line 2 is a record of type 1 with 1 data bytes";
        QTest::newRow("blank lines only") << QByteArray("\r\n\r\n") << "it holds no Intel HEX records";
        QTest::newRow("no data") << end << "it holds no data";
        // Two data records follow each other with no end record, a case objcopy takes but the
        // check refuses.
        QTest::newRow("cut short") << data + data << "it ends without an end-of-file record";
        // A single line of 100000 characters gets the same reason as plain text.
        QTest::newRow("endless line") << ":" + QByteArray(100000, '0') << "line 1 is not an Intel HEX record";
    }
    void reasonNamesTheLine()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, why);
        QString reason;
        // Every case here must be refused, and the reason must match word for word.
        QVERIFY(!IntelHexFile::check(content, &reason));
        QCOMPARE(reason, why);
    }
};

QTEST_GUILESS_MAIN(TestIntelHex)
#include "tst_intelhex.moc"
