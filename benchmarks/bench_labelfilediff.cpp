#include <QApplication>
#include <QBuffer>
#include <QDataStream>
#include <QDomDocument>
#include <QGraphicsScene>
#include <QImage>
#include <QRandomGenerator>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

#include "LabelPictureCodec.h"
#include "LabelRecords.h"
#include "LabelShape.h"
#include "MonoBitmap.h"
#include "XmlLabelFile.h"
#include "ZQPixmapGraphicsItem.h"
#include "ZQRectGraphicsItem.h"

// What Open adds to name what a save would drop: the file as read compared
// with what the writer writes for it, as a ratio to reading the file. The
// file is a large one: thousands of drawn items and pictures of megabytes,
// written by the editor or by another writer that packs its pictures as
// BMP files (a picture is written back as it was read, so neither is packed
// anew nor decoded a second time).
namespace {
QImage noise(int width, int height, quint32 seed)
{
    QImage image(width, height, QImage::Format_RGB32);
    QRandomGenerator rng(seed);
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<quint32 *>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = 0xFF000000u | rng.generate();
    }
    return image;
}

QByteArray largeFile(bool otherWriter)
{
    QGraphicsScene scene;
    for (int i = 0; i < 7000; ++i) {
        auto *rect = new ZQRectGraphicsItem(QRectF(i % 400, i % 300, 20, 10));
        rect->m_shape = Rect;
        scene.addItem(rect);
    }
    for (quint32 i = 0; i < 4; ++i)
        scene.addItem(new ZQPixmapGraphicsItem(QPixmap::fromImage(noise(1000, 1000, i))));
    DownLabelComponent block {};
    block.kind = 6;
    block.width = 448;
    block.height = 320;
    block.parts[0].chars = 233;
    block.parts[0].rows = 110;
    const QByteArray picture(448 * 320 / 8, '\x0f');
    QByteArray file = XmlLabelFile::toBytes(
        XmlLabelFile::buildDocument(&scene, 56, 40, picture, block, defaultQrBlock(), picture));
    if (!otherWriter)
        return file;
    // The same pictures as BMP files in place of PNG files.
    for (quint32 i = 0; i < 4; ++i) {
        QByteArray stream;
        QDataStream out(&stream, QIODevice::WriteOnly);
        out << quint32(1);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        noise(1000, 1000, i).save(&buffer, "BMP");
        stream += buffer.data();
        int at = 0;
        for (quint32 n = 0; n <= i; ++n)
            at = file.indexOf("pixmap=\"", at) + 8;
        file.replace(at, file.indexOf('"', at) - at, stream.toBase64());
    }
    return file;
}

double g_ns[3];

void BM_Open(benchmark::State &state)
{
    const int mode = int(state.range(0));  // 0 read alone, 1 compare (editor's file), 2 compare (other writer's)
    const QByteArray file = largeFile(mode == 2);
    QDomDocument document;
    const LabelFileContent content = XmlLabelFile::decode(file, &document);
    QGraphicsScene scene;
    XmlLabelFile::loadItems(document, &scene);
    const QByteArray background(448 * 320 / 8, '\x0f');
    QStringList named;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        if (mode == 0) {
            QDomDocument read;
            benchmark::DoNotOptimize(XmlLabelFile::decode(file, &read).ok());
        } else {
            named = XmlLabelFile::notKept(file, &scene, 56, 40, background, content.block, content.qr);
            benchmark::DoNotOptimize(named.size());
        }
    }
    const double ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    g_ns[mode] = ns / double(state.iterations());
    state.SetLabel(mode == 0 ? "read (DOM parse, records, picture)"
            : mode == 1      ? "compare, the editor's own file"
                             : "compare, BMP pictures");
    state.SetBytesProcessed(state.iterations() * file.size());
    if (!named.isEmpty())
        state.SkipWithError("a file that holds nothing more was named");
}
BENCHMARK(BM_Open)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::printf("\nread %.1f ms; compare the editor's file %.1f ms (ratio %.2f), BMP pictures %.1f ms "
                "(ratio %.2f)\n",
        g_ns[0] / 1e6, g_ns[1] / 1e6, g_ns[0] > 0 ? g_ns[1] / g_ns[0] : 0.0, g_ns[2] / 1e6,
        g_ns[0] > 0 ? g_ns[2] / g_ns[0] : 0.0);
    return 0;
}
