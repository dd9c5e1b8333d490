// Every road by which the PLU sheet tool reads or saves a user's file, driven
// against what a user or another program can put at its path (OddPaths):
// each answers at once, refuses naming what is there, and makes or changes
// nothing, in the folder or where a link leads.
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>
#include <vector>

#include "ExcelWorkbookFiles.h"
#include "GridSheet.h"
#include "OddPaths.h"
#include "PluSheetTemplate.h"
#include "PluTextFile.h"
#include "PluWorkbookHoldings.h"

namespace {
using OddPaths::Road;

// What a road that throws on a failure says.
QString caught(const std::function<void()> &run)
{
    try {
        run();
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    }
    return QString();
}

std::unique_ptr<GridSheet> pluSheet()
{
    auto sheet = std::make_unique<GridSheet>();
    sheet->setSize(PluSheetTemplate::Cols, PluSheetTemplate::Rows);
    sheet->setText(1, 3, QStringLiteral("1001"));
    return sheet;
}

const QList<Road> &readers()
{
    static const QList<Road> roads {
        {"workbook Open", "plu.xls", [](const QString &path) {
             return caught([&] {
                 std::vector<std::unique_ptr<GridSheet>> sheets;
                 ExcelWorkbookFiles().loadFromExcel(path, [&sheets] {
                     sheets.push_back(std::make_unique<GridSheet>());
                     return sheets.back().get();
                 });
             });
         }},
        // What the workbook holds now, counted for the changed-file question.
        {"workbook holdings", "plu.xls", [](const QString &path) {
             ExcelWorkbookFiles files;
             PluWorkbookHoldings holdings;
             QString why;
             return PluWorkbookHoldings::read(files, path, &holdings, &why) ? QString() : why;
         }},
    };
    return roads;
}

const QList<Road> &savers()
{
    static const QList<Road> roads {
        {"workbook save", "plu.xls", [](const QString &path) {
             return caught([&] { ExcelWorkbookFiles().saveToExcel(path, *pluSheet(), QStringLiteral("sheet1")); });
         }},
        {"text save", "plu.txt", [](const QString &path) {
             QString error;
             return PluTextFile::save(path, *pluSheet(), &error) ? QString() : error;
         }},
    };
    return roads;
}

}

class TestPluFileGates : public QObject
{
    Q_OBJECT

private slots:
    void readerRefusesAtOnce_data() { OddPaths::addRows(readers()); }
    void readerRefusesAtOnce() { OddPaths::driveRow(readers(), false); }

    void saveRefusesAtOnce_data() { OddPaths::addRows(savers()); }
    void saveRefusesAtOnce() { OddPaths::driveRow(savers(), true); }

    void readerSurvivesASwap_data() { OddPaths::addSwapRows(readers()); }
    void readerSurvivesASwap() { OddPaths::driveSwapRow(readers()); }
};

QTEST_GUILESS_MAIN(TestPluFileGates)
#include "tst_plufilegates.moc"
