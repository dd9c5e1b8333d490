#include <QtTest>

#include "GridSheet.h"
#include "SheetFormat.h"

class TestGridSheet : public QObject
{
    Q_OBJECT
private slots:
    void display_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("shown");
        QTest::newRow("two decimals") << QVariant(12.5) << ".00" << "12.50";
        QTest::newRow("no leading zero") << QVariant(0.05) << ".000" << ".050";
        QTest::newRow("zero with no int digits") << QVariant(0.0) << ".00" << ".00";
        QTest::newRow("half away from zero") << QVariant(2.675) << "0.00" << "2.68";
        QTest::newRow("padded code") << QVariant(123.0) << "00000" << "00123";
        QTest::newRow("whole number") << QVariant(5.0) << "0" << "5";
        QTest::newRow("rounded whole") << QVariant(4.5) << "0" << "5";
        QTest::newRow("negative") << QVariant(-1.5) << "0.0" << "-1.5";
        QTest::newRow("text format shows number plainly") << QVariant(12.5) << "@" << "12.5";
        QTest::newRow("general") << QVariant(1e6) << "" << "1000000";
        QTest::newRow("unknown format") << QVariant(0.1) << "#,##0" << "0.1";
        QTest::newRow("text stays") << QVariant(QStringLiteral("1.2.3")) << ".00" << "1.2.3";
        QTest::newRow("empty") << QVariant() << ".00" << "";
    }
    void display()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, format);
        QFETCH(QString, shown);
        QCOMPARE(SheetFormat::display(value, format), shown);
    }

    void parseInput_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("number") << "12.5" << ".00" << QVariant(12.5);
        QTest::newRow("leading point") << ".05" << ".000" << QVariant(0.05);
        QTest::newRow("padded digits") << "005" << "0" << QVariant(5.0);
        QTest::newRow("two points") << "1.2.3" << ".00" << QVariant(QStringLiteral("1.2.3"));
        QTest::newRow("exponent is text") << "1e5" << "0" << QVariant(QStringLiteral("1e5"));
        QTest::newRow("text format keeps digits") << "00123" << "@" << QVariant(QStringLiteral("00123"));
        QTest::newRow("empty") << "" << "0" << QVariant();
    }
    void parseInput()
    {
        QFETCH(QString, text);
        QFETCH(QString, format);
        QFETCH(QVariant, stored);
        const QVariant got = SheetFormat::parseInput(text, format);
        QCOMPARE(got.isValid(), stored.isValid());
        QCOMPARE(got.type(), stored.type());
        QCOMPARE(got, stored);
    }

    void cellsAndModelAgree()
    {
        GridSheet sheet;
        sheet.setSize(9, 269);
        QCOMPARE(sheet.rowCount(QModelIndex()), 268);
        QCOMPARE(sheet.columnCount(QModelIndex()), 8);
        sheet.setFormat(6, 4, ".00");
        sheet.setText(6, 4, "12.5");
        QCOMPARE(sheet.displayText(6, 4), QStringLiteral("12.50"));
        const QModelIndex i = sheet.index(3, 5);
        QCOMPARE(sheet.data(i, Qt::DisplayRole).toString(), QStringLiteral("12.50"));
        QCOMPARE(sheet.data(i, Qt::EditRole).toString(), QStringLiteral("12.5"));
        QVERIFY(sheet.setData(i, "7", Qt::EditRole));
        QCOMPARE(sheet.displayText(6, 4), QStringLiteral("7.00"));
        QCOMPARE(sheet.headerData(27, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("AB"));

        // Shrinking drops the cells outside.
        sheet.setSize(5, 5);
        QVERIFY(!sheet.hasCell(6, 4));
    }

    void overlappingMergeReplacesTheOldArea()
    {
        GridSheet sheet;
        sheet.setSize(9, 10);
        sheet.merge(1, 1, 2, 2);
        sheet.merge(3, 1, 8, 1);
        QCOMPARE(sheet.merges().size(), 2);
        QCOMPARE(sheet.mergedAreaAt(2, 2), QRect(QPoint(1, 1), QPoint(2, 2)));
        sheet.merge(2, 2, 3, 3);
        QCOMPARE(sheet.merges().size(), 2);
        QVERIFY(sheet.mergedAreaAt(1, 1).isNull());
        QCOMPARE(sheet.mergedAreaAt(3, 3), QRect(QPoint(2, 2), QPoint(3, 3)));
        sheet.merge(4, 4, 4, 4);
        QCOMPARE(sheet.merges().size(), 2);
    }
};

QTEST_MAIN(TestGridSheet)
#include "tst_gridsheet.moc"
