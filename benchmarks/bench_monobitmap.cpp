#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include "MonoBitmap.h"

// The weight choice works on about 64 x 64 samples, so the cost of a
// conversion should grow only with the final per-pixel weighting and packing.
static void BM_toMonoBitmap(benchmark::State &state)
{
    const int width = int(state.range(0));
    const int height = int(state.range(1));
    QImage picture(width, height, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setBrush(QColor(200, 40, 40));
    painter.drawEllipse(QRect(0, 0, width / 2, height / 2));
    painter.setBrush(QColor(40, 160, 60));
    painter.drawRect(QRect(width / 3, height / 3, width / 2, height / 2));
    painter.end();
    for (auto _ : state)
        benchmark::DoNotOptimize(MonoBitmap::toMonoBitmap(picture));
    state.SetItemsProcessed(state.iterations() * qint64(width) * height);
}
BENCHMARK(BM_toMonoBitmap)->Args({240, 120})->Args({448, 320})->Args({448, 1120});

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
