// An Excel 97 workbook opened in the PLU sheet tool: the compound file,
// the workbook stream's records and the sheets filled from them; then the
// first sheet saved again, as Save writes what a file brought.
#include <QFile>
#include <exception>
#include <memory>
#include <vector>

#include "CompoundFileReader.h"
#include "CompoundFileWriter.h"
#include "ExcelWorkbookFiles.h"
#include "FuzzTarget.h"
#include "GridSheet.h"

int fuzzOneInput(const uint8_t *data, size_t size)
{
    const QString path = fuzz::scratchFile(fuzz::bytes(data, size), QStringLiteral(".xls"));
    // Read whole, and as Open reads it: the first sheet within a table (a
    // small one here, so the cells past it are summed up too).
    for (bool bounded : {false, true}) {
        std::vector<std::unique_ptr<GridSheet>> sheets;
        ExcelWorkbookFiles files;
        const auto addSheet = [&sheets] {
            sheets.push_back(std::make_unique<GridSheet>());
            return sheets.back().get();
        };
        try {
            PluWorkbookFiles::TableOpen table;
            table.cols = 3;
            table.rows = 4;
            table.progress = [](int) { return true; };
            if (bounded)
                files.loadTable(path, addSheet, table);
            else
                files.loadFromExcel(path, addSheet);
        } catch (const std::exception &) {
            // A refused workbook is what bad input should give.
        }
        for (const auto &sheet : sheets)
            for (int row = 0; row < qMin(sheet->rowCount(), 40); ++row)
                for (int col = 0; col < qMin(sheet->colCount(), 12); ++col)
                    sheet->displayText(col, row);
        if (bounded && !sheets.empty()) {
            try {
                files.saveToExcel(fuzz::scratchDir() + QStringLiteral("/saved.xls"), *sheets.front(),
                    QStringLiteral("sheet1"));
            } catch (const std::exception &) {
                // Cells the format cannot hold are refused.
            }
        }
    }
    return 0;
}

QList<QByteArray> fuzzSeeds()
{
    GridSheet sheet;
    sheet.setSize(9, 8);
    sheet.setText(1, 1, QStringLiteral("PLU"));
    sheet.setText(2, 1, QStringLiteral("Apple"));
    sheet.setText(3, 1, QStringLiteral("12.50"));
    sheet.setText(4, 2, QStringLiteral("=1+2"));
    sheet.setText(5, 3, QStringLiteral("2024-05-01"));
    sheet.setFormat(3, 1, QStringLiteral("0.00"));
    const QString path = fuzz::scratchDir() + QStringLiteral("/seed.xls");
    ExcelWorkbookFiles files;
    QList<QByteArray> seeds;
    const auto seed = [&] {
        try {
            files.saveToExcel(path, sheet, QStringLiteral("Sheet1"));
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                seeds << file.readAll();
        } catch (const std::exception &) {
        }
    };
    seed();
    // Texts too long for a LABEL record: shared strings over CONTINUE records.
    sheet.setText(3, 2, QString(5000, QLatin1Char('x')));
    sheet.setText(3, 3, QString::fromUtf8("\xE5\xAE\x8B").repeated(9000));
    seed();
    // TRUE/FALSE and error cells, which the writer never writes: BOOLERR
    // records in the table and past it, put before the sheet's EOF (the
    // stream ends with that EOF and four zero bytes).
    CompoundFileReader written;
    QByteArray stream = written.open(seeds.value(0)) ? written.stream(QStringLiteral("Workbook")) : QByteArray();
    if (stream.size() > 8) {
        stream.insert(stream.size() - 8, QByteArray::fromHex("05020800" "01000100" "0f000100"
                                                             "05020800" "09000400" "0f002a01"));
        CompoundFileWriter boolErr;
        boolErr.addStream(QStringLiteral("Workbook"), stream);
        seeds << boolErr.build();
    }
    return seeds;
}
