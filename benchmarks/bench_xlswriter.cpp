// Writing a 65,536 x 8 sheet as an Excel 97 workbook, beside LibreOffice
// converting the same data from CSV to the same format.
#include "EjWorkbook.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

// Both the workbook and the CSV are built from these counts, so the two runs hold the same cells:
// 65,536 × 8 = 524,288 of them.
const int kRows = 65536;
const int kCols = 8;

QString textAt(int r, int c) { return QStringLiteral("PLU %1-%2").arg(r).arg(c); }
// Odd columns (1, 3, 5, 7) hold text and even ones numbers, so each row has four of each.
bool isText(int c) { return c % 2 == 1; }
// Row 3, column 2 gives 30 + 2 + 0.25 = 32.25; the added quarter means no cell holds a whole
// number.
double numberAt(int r, int c) { return r * 10 + c + 0.25; }

void writeSheet(const QString &path)
{
    TEjWorkbook book;
    book.ApplyStandardContent();
    TEjWorksheet sheet(book.AddSheet(), book.charWidth());
    sheet.SetName(QStringLiteral("sheet1"));
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c) {
            if (isText(c))
                sheet.AddText(c, r, 15, textAt(r, c));
            else
                sheet.AddNumber(c, r, 15, numberAt(r, c));
        }
    // The whole sheet is built in memory before this one save, so a timed call covers both the
    // building and the writing.
    book.SaveFile(path);
}

// Set by main before any benchmark runs; the benchmark and libreOfficeMs put all their files under
// it, and they go when main's QTemporaryDir is destroyed.
QTemporaryDir *g_tmp = nullptr;

void BM_WriteSheet65536x8(benchmark::State &state)
{
    const QString path = g_tmp->filePath(QStringLiteral("bench.xls"));
    // Every iteration writes over the same path, so the size read after the loop is that of the
    // last write.
    for (auto _ : state)
        writeSheet(path);
    state.counters["bytes"] = double(QFileInfo(path).size());
}
// A fixed three iterations, since each one writes over half a million cells.
BENCHMARK(BM_WriteSheet65536x8)->Unit(benchmark::kMillisecond)->Iterations(3);

// Milliseconds LibreOffice takes to turn the same data (as CSV) into an
// Excel 97 file, minus its start-up on an empty CSV; -1 when it is missing.
double libreOfficeMs(double *startupMs)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        return -1;
    const QString csv = g_tmp->filePath(QStringLiteral("data.csv"));
    const QString empty = g_tmp->filePath(QStringLiteral("empty.csv"));
    {
        QFile f(csv);
        f.open(QIODevice::WriteOnly);
        QByteArray all;
        for (int r = 0; r < kRows; ++r) {
            for (int c = 0; c < kCols; ++c) {
                if (c)
                    all += ',';
                // 'g' with 15 digits writes 32.25 as "32.25", the same value the workbook stores
                // for that cell.
                all += isText(c) ? textAt(r, c).toUtf8() : QByteArray::number(numberAt(r, c), 'g', 15);
            }
            all += '\n';
        }
        f.write(all);
        QFile e(empty);
        e.open(QIODevice::WriteOnly);
        e.write("x\n");
    }
    // A profile folder inside the temporary folder keeps these runs apart from the user's own
    // LibreOffice settings and is removed along with it.
    const QString profile = QStringLiteral("-env:UserInstallation=file://") + g_tmp->filePath(QStringLiteral("lo"));
    auto run = [&](const QString &file) {
        QElapsedTimer t;
        t.start();
        QProcess p;
        p.start(soffice, {QStringLiteral("--headless"), QStringLiteral("--norestore"), profile,
                              QStringLiteral("--convert-to"), QStringLiteral("xls"), QStringLiteral("--outdir"),
                              g_tmp->filePath(QStringLiteral("lo-out")), file});
        // The elapsed time is taken after the wait of at most 600000 ms, whether or not the
        // process has finished by then.
        p.waitForFinished(600000);
        return double(t.elapsed());
    };
    // The first run creates the profile and costs more than a later start-up, so only the second
    // run on the small CSV counts as start-up.
    run(empty); // makes the profile
    *startupMs = run(empty);
    return run(csv);
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir tmp;
    g_tmp = &tmp;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    QElapsedTimer t;
    t.start();
    // One write outside the benchmark loop gives a single time to set beside LibreOffice's, which
    // also runs once.
    writeSheet(tmp.filePath(QStringLiteral("once.xls")));
    const double ours = double(t.elapsed());
    double startup = 0;
    const double lo = libreOfficeMs(&startup);
    std::printf("\n65,536 x 8 sheet to Excel 97:\n  ours:        %8.0f ms\n", ours);
    if (lo < 0) {
        std::printf("  LibreOffice: not installed\n");
    } else {
        std::printf("  LibreOffice: %8.0f ms (CSV to xls, of which %.0f ms start-up)\n", lo, startup);
        // qMax(1.0, ours) keeps the divisor at 1 ms or more, so a write measured at 0 ms divides
        // by 1 instead of 0.
        std::printf("  ratio LibreOffice / ours: %.1f (without its start-up: %.1f)\n", lo / qMax(1.0, ours),
            (lo - startup) / qMax(1.0, ours));
    }
    return 0;
}
