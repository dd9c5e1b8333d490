// A cell's number format as a workbook names it, and the cell's value: the
// input's first line is the value (a number, else a text), the rest the
// format code. A cell that takes more than 50 ms of CPU time is a finding
// too, since a workbook shows thousands of cells when it opens (CPU time, so
// a busy machine's pauses are no finding).
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "FuzzTarget.h"
#include "SheetFormat.h"

int fuzzOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = fuzz::bytes(data, size);
    const int eol = input.indexOf('\n');
    const QString first = QString::fromUtf8(eol < 0 ? input : input.left(eol));
    const QString format = eol < 0 ? QString() : QString::fromUtf8(input.mid(eol + 1));
    bool number = false;
    const double value = first.toDouble(&number);
    const auto cpuMs = [] {
        timespec t {};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return double(t.tv_sec) * 1000 + double(t.tv_nsec) / 1e6;
    };
    const auto cell = [&] {
        const double start = cpuMs();
        SheetFormat::display(number ? QVariant(value) : QVariant(first), format);
        SheetFormat::display(QVariant(first), format);
        SheetFormat::parseInput(first, format);
        return cpuMs() - start;
    };
    // A slow cell is timed once more: a slow format is slow every time, the
    // sanitizers' own housekeeping only now and then.
    double spent = cell();
    if (spent > 50)
        spent = cell();
    if (spent > 50) {
        std::fprintf(stderr, "one cell took %.1f ms\n", spent);
        std::abort();
    }
    return 0;
}

QList<QByteArray> fuzzSeeds()
{
    return {
        QByteArrayLiteral("1234.5\n#,##0.00_);[Red](#,##0.00)"),
        QByteArrayLiteral("-1500000\n[>=1000]#,##0,\"K\";[<0]\"neg\";0"),
        QByteArrayLiteral("1.5\n# ??/??"),
        QByteArrayLiteral("0.3\n?/8"),
        QByteArrayLiteral("12345\n##0.0E+0"),
        QByteArrayLiteral("46387.75\ndddd, mmmm d, yyyy h:mm:ss.00 AM/PM"),
        QByteArrayLiteral("1.5\n[h]:mm:ss;@"),
        QByteArrayLiteral("abc\n0;-0;0;\"Item \"@"),
        QByteArrayLiteral("7\n_(* #,##0_);_(* (#,##0);_(* \"-\"_);_(@_)"),
        QByteArrayLiteral("0.125\n[$\xC2\xA5-804]0.00%\\ \"x\""),
    };
}
