// The hotkey window and its PLU picker over 100,000 PLUs, the most a PLU
// file holds, windows shown offscreen: the picker's opening and each letter
// typed into its lookup box, and the hotkey window getting ready (its sheet
// placed by Key Auto Sort). Next to them a plain loop finds the same letters
// in the same names, lower-cased std::string and find. Prints the times with
// their ratio to the loop, the memory each adds at its peak and the longest
// the event loop stood still. ZQ_BENCH_PLUS picks another count.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "BenchMeters.h"
#include "HotkeyHost.h"
#include "HotkeySheetModel.h"
#include "LocalText.h"
#include "OffscreenBench.h"
#include "Prompt.h"
#include "ZqSetHotKey.h"
#include "ZqsethotkeyLoadPLUdialog.h"

namespace {

// ZQ_BENCH_PLUS counts only when it parses to a positive number; "0", "-5" or an unset variable
// all give 100000, and no upper bound is applied.
const int Plus = [] {
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("ZQ_BENCH_PLUS", &ok);
    return ok && n > 0 ? n : 100000;
}();
// Typed one letter at a time into the lookup box; the plain loop searches each prefix in turn:
// "a", "ap", up to "apple".
const QString Typed = QStringLiteral("apple");

// Registers itself as the host instance while it lives and clears it on destruction, so a host
// must outlive every window built on it.
class BenchHost : public HotkeyHost
{
public:
    BenchHost() { setInstance(this); }
    ~BenchHost() override { setInstance(nullptr); }
    QList<TPLU> pluList() const override { return plus; }
    // Settings live in one map keyed "group/key"; BM_HotkeyWindowReady relies on this by inserting
    // "WJB1000/KeyAutoSet" directly.
    QVariant value(const QString &group, const QString &key, const QVariant &defaultValue) const override
    {
        return settings.value(group + QLatin1Char('/') + key, defaultValue);
    }
    void setValue(const QString &group, const QString &key, const QVariant &value) override
    {
        settings.insert(group + QLatin1Char('/') + key, value);
    }
    int decimalDigits() const override { return 2; }
    int priceDecimals() const override { return 2; }
    QString workDir() const override { return dir; }

    QList<TPLU> plus;
    QMap<QString, QVariant> settings;
    QString dir;
};

// bestMs starts huge so the first run's time replaces it; addedMb and stallMs keep the largest
// seen over all runs.
struct Figures
{
    double bestMs = 1e300;
    double worstLetterMs = 0;
    double addedMb = 0;
    double stallMs = 0;
};
Figures g_open, g_letter, g_window;
double g_peerLetterMs = 1e300;
// Filled in main before any benchmark runs; BM_PlainFindLoop scans it and finds nothing if it is
// empty.
std::vector<std::string> g_lowerNames;

// Names as a shop has them: a few words and a number, many sharing a word.
QList<TPLU> makePlus(int count)
{
    // A name is word i%16, then word (i/16)%16 lower-cased, then i: i = 17 gives "Pear pear 17",
    // so many names share "apple".
    static const char *const words[] = {"Apple", "Pear", "Pineapple", "Kiwi", "Banana", "Cherry", "Melon",
        "Grape", "Lemon", "Orange", "Plum", "Peach", "Mango", "Fig", "Date", "Lime"};
    QList<TPLU> plus;
    plus.reserve(count);
    for (int i = 0; i < count; ++i) {
        TPLU plu;
        clearPluRecord(&plu);
        const QByteArray name = QByteArray(words[i % 16]) + ' ' + QByteArray(words[(i / 16) % 16]).toLower() + ' '
            + QByteArray::number(i);
        // Copies at most the field's size, so a longer name is cut short.
        std::memcpy(plu.PluName, name.constData(), size_t(std::min<int>(name.size(), sizeof plu.PluName)));
        plu.LFCode = i + 1;
        plu.UnitPrice = 100 + i % 9000;
        // Many PLUs share the sheet's hotkeys; most have none.
        plu.HotKey = i % 3 == 0 ? 1 + i % 224 : 0;
        plus.append(plu);
    }
    return plus;
}

// Best time is the minimum over runs, while memory and stall are the maxima.
void keep(Figures &figures, double ms, const BenchMeters::MemoryMeter &memory, const BenchMeters::StallMeter &stalls)
{
    figures.bestMs = std::min(figures.bestMs, ms);
    figures.addedMb = std::max(figures.addedMb, memory.addedMb());
    figures.stallMs = std::max(figures.stallMs, stalls.longestMs());
}

void BM_PickerOpenAndType(benchmark::State &state)
{
    // The host and its PLU list are built once, outside the timed runs.
    BenchHost host;
    host.plus = makePlus(Plus);
    for (auto _ : state) {
        BenchMeters::MemoryMeter memory;
        BenchMeters::StallMeter stalls;
        std::unique_ptr<ZqsethotkeyLoadPLUdialog> picker;
        // processEvents runs inside the timed action, so the work that show() posts counts toward
        // the opening time.
        const double open = BenchMeters::fromLoop([&] {
            picker.reset(new ZqsethotkeyLoadPLUdialog(host.plus));
            picker->show();
            QApplication::processEvents();
        });
        keep(g_open, open, memory, stalls);

        auto *lookup = picker->findChild<QComboBox *>(QStringLiteral("pZQLookupCBox"));
        QLineEdit *line = lookup->lineEdit();
        line->setFocus();
        // Fresh meters, so the letters' memory and stalls leave out the opening.
        BenchMeters::MemoryMeter letterMemory;
        BenchMeters::StallMeter letterStalls;
        double total = 0;
        for (const QChar letter : Typed) {
            const double ms = BenchMeters::fromLoop([&] {
                // The key code is offset from Key_A, which holds only for lower-case a to z: 'p'
                // gives Key_A + 15, Key_P.
                QKeyEvent press(QEvent::KeyPress, Qt::Key_A + (letter.unicode() - 'a'), Qt::NoModifier, letter);
                QApplication::sendEvent(line, &press);
                QApplication::processEvents();
            });
            total += ms;
            g_letter.worstLetterMs = std::max(g_letter.worstLetterMs, ms);
        }
        // A wrong box text is only reported; the run's times are still kept.
        if (lookup->currentText() != Typed)
            std::fprintf(stderr, "the lookup box shows \"%s\"\n", qPrintable(lookup->currentText()));
        // The letter figure is the average per letter, and keep takes its best over runs.
        keep(g_letter, total / Typed.size(), letterMemory, letterStalls);
    }
}

// The peer: the same letters found in the same names by a plain loop.
void BM_PlainFindLoop(benchmark::State &state)
{
    for (auto _ : state) {
        double total = 0;
        std::size_t found = 0;
        for (int n = 1; n <= Typed.size(); ++n) {
            const std::string needle = Typed.left(n).toStdString();
            QElapsedTimer clock;
            // The clock starts after the needle is built, so only the scan is timed.
            clock.start();
            std::vector<int> rows;
            for (std::size_t i = 0; i < g_lowerNames.size(); ++i) {
                if (g_lowerNames[i].find(needle) != std::string::npos)
                    rows.push_back(int(i));
            }
            found += rows.size();
            total += clock.nsecsElapsed() / 1e6;
        }
        // Using the match count keeps the scan from being optimised away.
        benchmark::DoNotOptimize(found);
        // Average per prefix, best over the iterations.
        g_peerLetterMs = std::min(g_peerLetterMs, total / Typed.size());
    }
}

void BM_HotkeyWindowReady(benchmark::State &state)
{
    QTemporaryDir dir;
    BenchHost host;
    host.plus = makePlus(Plus);
    host.dir = dir.path();
    // Turns on the setting that makes prepareSheet place the sheet by Key Auto Sort.
    host.settings.insert(QStringLiteral("WJB1000/KeyAutoSet"), true);
    // Every prompt is answered Ok, so no modal loop stops the timed window.
    Prompt::setMessageHandler([](Prompt::Kind, const QString &, const QString &, QMessageBox::StandardButtons) {
        return QMessageBox::Ok;
    });
    for (auto _ : state) {
        BenchMeters::MemoryMeter memory;
        BenchMeters::StallMeter stalls;
        std::unique_ptr<ZqSetHotKey> editor;
        const double ms = BenchMeters::fromLoop([&] {
            editor.reset(new ZqSetHotKey(QStringLiteral("bench.key")));
            editor->prepareSheet();
            editor->show();
            QApplication::processEvents();
        });
        keep(g_window, ms, memory, stalls);
    }
}

// Three iterations each; every figure printed is the best of those three.
BENCHMARK(BM_PickerOpenAndType)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PlainFindLoop)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_HotkeyWindowReady)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    OffscreenBench::useOffscreenPlatform();
    QApplication app(argc, argv);
    // Same names as the picker shows, lower-cased byte by byte through unsigned char so bytes
    // above 127 reach tolower as valid values.
    for (const TPLU &plu : makePlus(Plus)) {
        std::string name = HotkeySheetModel::pluName(plu).toStdString();
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        g_lowerNames.push_back(name);
    }

    {
        // Windows a user opens have their fonts and style loaded already.
        BenchHost host;
        // A small warm-up picker loads fonts and style before any timed run, then is destroyed
        // with its host before the benchmarks start.
        host.plus = makePlus(10);
        ZqsethotkeyLoadPLUdialog picker(host.plus);
        picker.show();
        QApplication::processEvents();
    }

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    std::printf("\nThe hotkey window and its PLU picker over %d PLUs, best of three:\n", Plus);
    std::printf("  picker open:          %8.1f ms, %6.1f MB added, longest stall %6.1f ms (goal 500 ms)\n",
        g_open.bestMs, g_open.addedMb, g_open.stallMs);
    // The average column prints bestMs, which for letters holds the best per-letter average.
    std::printf("  a letter typed:       %8.1f ms on average, worst %6.1f ms, %6.1f MB added, longest stall %6.1f ms "
                "(goal 250 ms)\n",
        g_letter.bestMs, g_letter.worstLetterMs, g_letter.addedMb, g_letter.stallMs);
    std::printf("  plain find loop:      %8.2f ms a letter\n", g_peerLetterMs);
    // The divisor is held at 0.001 ms or more, so a loop measured as zero gives no division by
    // zero.
    std::printf("  ratio letter / loop: %.1f, open / loop: %.1f\n", g_letter.bestMs / std::max(0.001, g_peerLetterMs),
        g_open.bestMs / std::max(0.001, g_peerLetterMs));
    std::printf("  hotkey window ready:  %8.1f ms, %6.1f MB added, longest stall %6.1f ms\n", g_window.bestMs,
        g_window.addedMb, g_window.stallMs);
    return 0;
}
