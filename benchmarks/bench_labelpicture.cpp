// A label whose picture is as large as a label file may carry (16,384 x
// 2,016 dots) with four lifted blocks beside it, opened in the label editor,
// saved under another name and opened again, as a user does: the time each
// step takes, the memory it adds at its peak and the longest the window's
// event loop stood still; beside them the peer, zlib alone inflating and
// deflating the picture's own rows, measured in the same run.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "BenchMeters.h"
#include "LabelFileLimits.h"
#include "LabelRecords.h"
#include "MainWindow.h"
#include "OffscreenBench.h"
#include "XmlLabelFile.h"
#include "ZQPixmapGraphicsItem.h"
#include "ZQSelectRectGraphicsItem.h"

namespace {

const int PictureWidth = LabelFileLimits::MaxPictureSide;
const int PictureHeight = int(LabelFileLimits::MaxPlacedDots / LabelFileLimits::MaxPictureSide);
const int BlockSide = 200;

std::unique_ptr<QTemporaryDir> g_dir;
QString g_label;
QImage g_picture;

struct Figures
{
    double bestMs = 1e300;
    double addedMb = 0;
    double stallMs = 0;
};
Figures g_open, g_save, g_reopen, g_zlib;

// ZQ_BENCH_PICTURE=rgb makes it a colour picture, 32 bits a dot.
const bool Colour = qgetenv("ZQ_BENCH_PICTURE") == "rgb";

// A picture of lines and boxes in black and white, as a scanned logo is.
QImage picture()
{
    QImage image(PictureWidth, PictureHeight, Colour ? QImage::Format_RGB32 : QImage::Format_Mono);
    if (!Colour)
        image.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    image.fill(Colour ? QColor(Qt::white) : QColor(Qt::color1));
    QPainter painter(&image);
    painter.setPen(QPen(Colour ? QColor(Qt::darkRed) : QColor(Qt::color0), 3));
    for (int x = 0; x < PictureWidth; x += 97)
        painter.drawLine(x, 0, x + 400, PictureHeight);
    for (int y = 0; y < PictureHeight; y += 61)
        painter.drawRect(y * 7 % PictureWidth, y, 120, 40);
    painter.end();
    return image;
}

void writeLabel()
{
    g_picture = picture();
    QGraphicsScene scene;
    auto *item = new ZQPixmapGraphicsItem(QPixmap());
    item->setPicture(g_picture);
    scene.addItem(item);
    for (int i = 0; i < 4; ++i) {
        auto *block = new ZQSelectRectGraphicsItem(QRectF(20 + 60 * i, 30, BlockSide, BlockSide));
        block->m_image.fill(i % 2 ? Qt::black : Qt::white);
        scene.addItem(block);
    }
    DownLabelComponent block {};
    block.kind = 6;
    block.width = 448;
    block.height = 320;
    block.parts[0].chars = 233;
    block.parts[0].rows = 110;
    const QByteArray bitmap(448 / 8 * 320, '\0');
    QString why;
    if (!XmlLabelFile::write(g_label, XmlLabelFile::buildDocument(&scene, 56, 40, bitmap, block, defaultQrBlock(), bitmap),
            &why))
        std::fprintf(stderr, "cannot write the label: %s\n", qPrintable(why));
}

// One step run from the event loop, so the stall meter sees it.
void timed(Figures &figures, const std::function<bool()> &step)
{
    BenchMeters::MemoryMeter memory;
    BenchMeters::StallMeter stalls;
    QElapsedTimer clock;
    bool done = false;
    bool ok = false;
    QTimer::singleShot(0, [&] {
        clock.start();
        ok = step();
        done = true;
    });
    BenchMeters::waitFor([&] { return done; });
    // The window's thread turns once more: what the step left for later counts.
    QTimer::singleShot(0, [&] { done = false; });
    BenchMeters::waitFor([&] { return !done; });
    const double ms = clock.nsecsElapsed() / 1e6;
    if (!ok)
        std::fprintf(stderr, "the step failed\n");
    figures.bestMs = std::min(figures.bestMs, ms);
    figures.addedMb = std::max(figures.addedMb, memory.addedMb());
    // On a loaded machine another process may hold the processor: the run
    // least disturbed counts.
    figures.stallMs = figures.stallMs == 0 ? stalls.longestMs() : std::min(figures.stallMs, stalls.longestMs());
}

void BM_OpenSaveReopen(benchmark::State &state)
{
    const QString saved = g_dir->filePath(QStringLiteral("saved.qlx"));
    for (auto _ : state) {
        MainWindow w;
        timed(g_open, [&] { return w.loadXmlLabelFile(g_label); });
        timed(g_save, [&] { return w.saveLabelFile(saved); });
        MainWindow again;
        timed(g_reopen, [&] { return again.loadXmlLabelFile(saved); });
    }
}
BENCHMARK(BM_OpenSaveReopen)->Unit(benchmark::kMillisecond)->Iterations(3);

// The peer: zlib alone inflating and deflating the picture's own rows.
void BM_ZlibPeer(benchmark::State &state)
{
    const QByteArray rows(reinterpret_cast<const char *>(g_picture.constBits()), int(g_picture.sizeInBytes()));
    const QByteArray packed = qCompress(rows);
    for (auto _ : state) {
        timed(g_zlib, [&] {
            const QByteArray inflated = qUncompress(packed);
            benchmark::DoNotOptimize(qCompress(inflated));
            return inflated.size() == rows.size();
        });
    }
}
BENCHMARK(BM_ZlibPeer)->Unit(benchmark::kMillisecond)->Iterations(3);

void summary()
{
    std::printf("\nA %d x %d picture and four %d x %d lifted blocks on a 56 x 40 mm label\n", PictureWidth,
        PictureHeight, BlockSide, BlockSide);
    std::printf("%-10s %10s %12s %14s %10s\n", "step", "best ms", "added MB", "longest stall", "x zlib");
    std::printf("(the longest stall of the least disturbed run; %s picture)\n", Colour ? "a colour" : "a 1-bit");
    const auto row = [](const char *name, const Figures &f) {
        std::printf("%-10s %10.1f %12.1f %11.1f ms %10.1f\n", name, f.bestMs, f.addedMb, f.stallMs,
            f.bestMs / g_zlib.bestMs);
    };
    row("open", g_open);
    row("save as", g_save);
    row("reopen", g_reopen);
    row("zlib", g_zlib);
}

} // namespace

int main(int argc, char **argv)
{
    OffscreenBench::useOffscreenPlatform();
    QApplication app(argc, argv);
    OffscreenBench::answerPrompts();
    g_dir = std::make_unique<QTemporaryDir>();
    g_label = g_dir->filePath(QStringLiteral("large.qlx"));
    writeLabel();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    summary();
    g_dir.reset();
    return 0;
}
