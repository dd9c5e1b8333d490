// An Excel 97 workbook opened in the PLU sheet tool: the compound file,
// the workbook stream's records and the sheets filled from them; then the
// first sheet saved again, as Save writes what a file brought, and that
// save opened again.
#include <QFile>
#include <cmath>
#include <exception>
#include <memory>
#include <vector>

#include "CompoundFileReader.h"
#include "CompoundFileWriter.h"
#include "ExcelWorkbookFiles.h"
#include "FuzzTarget.h"
#include "GridSheet.h"

namespace {

bool isEmpty(const QVariant &v)
{
    return !v.isValid() || (v.type() == QVariant::String && v.toString().isEmpty());
}

bool sameValue(const QVariant &a, const QVariant &b)
{
    if (isEmpty(a) || isEmpty(b))
        return isEmpty(a) && isEmpty(b);
    if (a.type() == QVariant::Double && b.type() == QVariant::Double) {
        const double x = a.toDouble(), y = b.toDouble();
        return x == y || (std::isnan(x) && std::isnan(y));
    }
    return a.type() == b.type() && a == b;
}

// Saves the sheet as Save does and opens the saved file again: what the
// writer keeps (each cell's value and number format) comes back equal, and
// nothing else comes back. A sheet the writer refuses is left at that.
void saveAndReadBack(const GridSheet &sheet)
{
    const QString saved = fuzz::scratchDir() + QStringLiteral("/saved.xls");
    ExcelWorkbookFiles files;
    try {
        files.saveToExcel(saved, sheet, QStringLiteral("sheet1"));
    } catch (const std::exception &) {
        // Cells the format cannot hold are refused.
        return;
    }
    std::vector<std::unique_ptr<GridSheet>> again;
    try {
        files.loadFromExcel(saved, [&again] {
            again.push_back(std::make_unique<GridSheet>());
            return again.back().get();
        });
    } catch (const std::exception &e) {
        qFatal("a saved workbook could not be read again: %s", e.what());
    }
    if (again.size() != 1)
        qFatal("a saved workbook came back with %d sheets", int(again.size()));
    const GridSheet &back = *again.front();
    const int cols = qMax(sheet.colCount(), back.colCount()), rows = qMax(sheet.rowCount(), back.rowCount());
    for (int row = 1; row < rows; ++row)
        for (int col = 1; col < cols; ++col) {
            const bool inside = col < sheet.colCount() && row < sheet.rowCount();
            const QVariant was = inside ? sheet.value(col, row) : QVariant();
            if (!sameValue(was, back.value(col, row)))
                qFatal("cell R%dC%d changed in a save and read", row, col);
            if (!isEmpty(was) && sheet.cell(col, row).format != back.cell(col, row).format)
                qFatal("the format of cell R%dC%d changed in a save and read", row, col);
        }
}

} // namespace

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
        if (bounded && !sheets.empty())
            saveAndReadBack(*sheets.front());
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
    // Long texts where a record ends: the first one leaves 9, 5 or 1 bytes
    // of its last record, and the next starts with a character beyond the
    // basic plane or an ordinary one; a third has such characters where the
    // SST record ends.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    for (int left = 4107; left <= 4111; left += 2) {
        for (bool pair : {false, true}) {
            GridSheet boundary;
            boundary.setSize(4, 3);
            boundary.setText(1, 1, QString(4106 + left, QLatin1Char('a')));
            boundary.setText(2, 1, (pair ? emoji : QStringLiteral("b")) + emoji.repeated(2100));
            boundary.setText(1, 2, QString(4104, QLatin1Char('c')) + emoji.repeated(3) + QString(4110, QLatin1Char('d')));
            try {
                files.saveToExcel(path, boundary, QStringLiteral("Sheet1"));
                QFile file(path);
                if (file.open(QIODevice::ReadOnly))
                    seeds << file.readAll();
            } catch (const std::exception &) {
            }
        }
    }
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
