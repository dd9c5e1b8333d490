// The clipboard's cells read and written as Python's csv module does with
// its "excel-tab" dialect, the way spreadsheets put cells on the clipboard:
// clipboard_oracle.json, made by scripts/clipboard-oracle.py.
#include <QtTest>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "ClipboardTable.h"

namespace {
// Reads the oracle from the source tree named by ZQ_SOURCE_DIR. A file that cannot be opened gives
// an empty object, so the data functions below fail their size checks with a message instead of
// running no rows.
QJsonObject oracle()
{
    QFile file(qEnvironmentVariable("ZQ_SOURCE_DIR") + QStringLiteral("/platform/sheet/tests/clipboard_oracle.json"));
    if (!file.open(QIODevice::ReadOnly))
        return QJsonObject();
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Turns a JSON array of arrays into rows of strings. A value that is not an array yields no rows,
// and a field that is not a string becomes an empty string.
QVector<QStringList> rowsOf(const QJsonValue &value)
{
    QVector<QStringList> rows;
    for (const QJsonValue &row : value.toArray()) {
        QStringList fields;
        for (const QJsonValue &field : row.toArray())
            fields << field.toString();
        rows << fields;
    }
    return rows;
}

// Renders rows for failure messages. Each field is bracketed and its tab, CR and LF are escaped,
// so separators inside fields stay visible: the rows {{"a<tab>b", ""}} show as [a\tb] [], and rows
// are joined by " | ".
QString shown(const QVector<QStringList> &rows)
{
    QStringList out;
    for (const QStringList &row : rows) {
        QStringList fields;
        // f is taken by value, so the replaces below change a copy and leave the row itself alone.
        for (QString f : row)
            fields << QLatin1Char('[') + f.replace(QLatin1Char('\t'), QLatin1String("\\t"))
                    .replace(QLatin1Char('\r'), QLatin1String("\\r"))
                    .replace(QLatin1Char('\n'), QLatin1String("\\n")) + QLatin1Char(']');
        out << fields.join(QLatin1Char(' '));
    }
    return out.join(QLatin1String(" | "));
}
}

class TestClipboardTable : public QObject
{
    Q_OBJECT
private slots:
    void readsAsThePeer_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QJsonValue>("rows");
        const QJsonArray cases = oracle().value(QStringLiteral("parse")).toArray();
        // The floor of 400 catches a missing or truncated oracle, since an empty case list would
        // otherwise pass with nothing checked.
        QVERIFY2(cases.size() > 400, "clipboard_oracle.json missing or short");
        for (const QJsonValue &c : cases) {
            const QJsonObject o = c.toObject();
            QTest::newRow(qPrintable(o.value(QStringLiteral("name")).toString()))
                << o.value(QStringLiteral("text")).toString() << o.value(QStringLiteral("rows"));
        }
    }
    void readsAsThePeer()
    {
        QFETCH(QString, text);
        QFETCH(QJsonValue, rows);
        const QVector<QStringList> expected = rowsOf(rows);
        const QVector<QStringList> read = ClipboardTable::parse(text);
        QVERIFY2(read == expected, qPrintable(shown(read) + QStringLiteral("  expected  ") + shown(expected)));
        // Read for a smaller place: the rows and fields that fit are the
        // peer's, the rest only counted.
        int width = 0;
        // width is the widest expected row, because a read cut to a smaller place must still
        // report the size of the whole table.
        for (const QStringList &row : expected)
            width = qMax(width, int(row.size()));
        // Each room holds columns in x and rows in y, which parse takes as rows then columns. With
        // 3 expected rows and a widest row of 4 fields, room (2, 1) keeps only the first row's
        // first two fields while rowCount stays 3 and colCount 4. Room (0, 0) keeps nothing but
        // still counts.
        for (const QPoint &room : {QPoint(0, 0), QPoint(1, 1), QPoint(2, 1), QPoint(1, 3), QPoint(3, 2)}) {
            QVector<QStringList> cut = expected.mid(0, room.y());
            for (QStringList &row : cut)
                row = row.mid(0, room.x());
            const ClipboardTable::Block block = ClipboardTable::parse(text, room.y(), room.x());
            QVERIFY2(block.rows == cut, qPrintable(shown(block.rows) + QStringLiteral("  expected  ") + shown(cut)));
            QCOMPARE(block.rowCount, int(expected.size()));
            QCOMPARE(block.colCount, width);
        }
    }

    void writesAsThePeer_data()
    {
        QTest::addColumn<QJsonValue>("rows");
        QTest::addColumn<QString>("text");
        const QJsonArray cases = oracle().value(QStringLiteral("write")).toArray();
        // The same guard as for reading, with a floor of 100 write cases.
        QVERIFY2(cases.size() > 100, "clipboard_oracle.json missing or short");
        for (const QJsonValue &c : cases) {
            const QJsonObject o = c.toObject();
            QTest::newRow(qPrintable(o.value(QStringLiteral("name")).toString()))
                << o.value(QStringLiteral("rows")) << o.value(QStringLiteral("text")).toString();
        }
    }
    // What the sheet copies, a spreadsheet (and the sheet itself) reads
    // back as the same cells.
    void writesAsThePeer()
    {
        QFETCH(QJsonValue, rows);
        QFETCH(QString, text);
        const QVector<QStringList> cells = rowsOf(rows);
        // Writing must give the oracle's exact text, and parsing that text must give the same
        // cells back, so a copy survives the round trip.
        QCOMPARE(ClipboardTable::write(cells), text);
        QCOMPARE(ClipboardTable::parse(text), cells);
    }
};

QTEST_MAIN(TestClipboardTable)
#include "tst_clipboardtable.moc"
