/*
 * Converts a picture to a 1-bit bitmap in three steps. toMonoBitmap strips alpha. decolorize picks
 * one B, G, R weight triple for the picture and writes a grey value per pixel. thresholdToMono
 * packs the grey values into bits. decolorize scores each of the 66 candidate triples on a
 * downscaled copy by comparing each sample with a randomly chosen partner, so with a negative seed
 * the choice can differ between runs. candidateWeights turns the chosen triple into integer
 * thousandths for the final pass over the full picture.
 */
#include "MonoBitmap.h"

#include <QRandomGenerator>
#include <QTime>
#include <QVector>
#include <cmath>
#include <cstring>
#include <limits>

namespace {
const float kTenths[11] = {0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f};
const double kContrastFactor = 0.7071067811865475;
const double kEnergyFactor = 399.99998807907133;
const double kByteToUnit = 0.00392156862745098;

struct Triple {
    float b, g, r;
};

// Every triple of tenths that adds up to ten tenths, in (B, G, R) order. i from 0 to 10 and j from
// 0 to 10 - i give 11 + 10 + ... + 1 = 66 entries, matching kCandidateCount.
QVector<Triple> candidates()
{
    QVector<Triple> triples;
    triples.reserve(MonoBitmap::kCandidateCount);
    for (int i = 0; i <= 10; ++i)
        for (int j = 0; j <= 10 - i; ++j)
            triples.append({kTenths[i], kTenths[j], kTenths[10 - i - j]});
    return triples;
}

int thousandths(float weight)
{
    // Truncates instead of rounding, so a float just under a tenth loses a thousandth: 0.7f lies
    // slightly below 0.7 and gives 699, and a triple's weights may add up to 999.
    return int(static_cast<long double>(weight) * 1000.0L);
}

// ln(exp(a) + exp(b)) without letting both terms underflow to zero.
double logSumExp(double a, double b)
{
    const double high = std::max(a, b);
    const double low = std::min(a, b);
    return high + std::log1p(std::exp(low - high));
}
}

void MonoBitmap::candidateWeights(int k, int &wb, int &wg, int &wr)
{
    static const QVector<Triple> triples = candidates();
    // An index outside the table takes the fallback candidate's weights.
    if (k < 0 || k >= triples.size())
        k = kFallbackCandidate;
    wb = thousandths(triples[k].b);
    wg = thousandths(triples[k].g);
    wr = thousandths(triples[k].r);
}

void MonoBitmap::decolorize(int height, int width, const uint32_t rgb[], uint8_t grey[], qint64 seed)
{
    if (height <= 0 || width <= 0 || !rgb || !grey)
        return;
    // Scales both sides so that the sample grid holds about 64 by 64 cells whatever the aspect.
    // Example: 640 by 480 gives a scale near 0.1155, a 74 by 55 grid and n = 4070. Each side is at
    // least 1.
    const float scale = 64.0f / std::sqrt(float(width) * float(height));
    const int sw = std::max(1, int(std::floor(width * scale + 0.5f)));
    const int sh = std::max(1, int(std::floor(height * scale + 0.5f)));
    const int n = sw * sh;

    if (seed < 0)
        seed = QTime(0, 0).secsTo(QTime::currentTime());
    QRandomGenerator random{quint32(seed)};
    QVector<int> pool(n);
    for (int k = 0; k < n; ++k)
        pool[k] = k;
    QVector<int> pairing;
    pairing.reserve(n);
    // Draws from a shrinking pool without replacement, so pairing is a random permutation of 0 ..
    // n - 1, and a sample may be paired with itself.
    for (int k = n; k >= 1; --k) {
        const int r = int(random.generate() % quint32(k));
        pairing.append(pool[r]);
        pool[r] = pool[k - 1];
    }

    QVector<double> samples(n * 3);
    for (int y = 0; y < sh; ++y) {
        // Takes the nearest pixel, computed in 64 bits so that y * height cannot overflow int.
        const int row = int(qint64(y) * height / sh);
        for (int x = 0; x < sw; ++x) {
            const int column = int(qint64(x) * width / sw);
            const uint32_t pixel = rgb[qint64(row) * width + column];
            double *s = &samples[(y * sw + x) * 3];
            // The low byte is blue, then green, then red, matching the 0x00RRGGBB input and the
            // (B, G, R) triple order.
            s[0] = float((pixel & 0xFF) * kByteToUnit);
            s[1] = float(((pixel >> 8) & 0xFF) * kByteToUnit);
            s[2] = float(((pixel >> 16) & 0xFF) * kByteToUnit);
        }
    }

    QVector<double> diff(n * 3);
    QVector<double> contrast(n);
    for (int i = 0; i < n; ++i) {
        const double *a = &samples[i * 3];
        const double *b = &samples[pairing[i] * 3];
        double *d = &diff[i * 3];
        d[0] = a[0] - b[0];
        d[1] = a[1] - b[1];
        d[2] = a[2] - b[2];
        // The length of the colour difference, scaled by kContrastFactor, is the contrast that
        // each candidate's grey difference is scored against.
        contrast[i] = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]) * kContrastFactor;
    }

    static const QVector<Triple> triples = candidates();
    int best = -1;
    double bestMean = -3.4028235e38;
    for (int k = 0; k < triples.size(); ++k) {
        float sum = 0.0f;
        for (int i = 0; i < n; ++i) {
            const double *d = &diff[i * 3];
            const double l = triples[k].b * d[0] + triples[k].g * d[1] + triples[k].r * d[2];
            const double c = contrast[i];
            // Each term rewards a grey difference l that comes close to plus or minus the colour
            // contrast c; a larger sum means a better candidate.
            sum += float(logSumExp(-(l + c) * (l + c) * kEnergyFactor, -(l - c) * (l - c) * kEnergyFactor));
        }
        const double mean = double(sum) / n;
        // Strictly greater, so on a tie the lower index wins. If every mean is at or below the
        // starting bound, for example a sum that reached minus infinity, best stays -1 and the
        // fallback is used.
        if (mean > bestMean) {
            bestMean = mean;
            best = k;
        }
    }
    if (best < 0)
        best = kFallbackCandidate;

    int wb, wg, wr;
    candidateWeights(best, wb, wg, wr);
    const qint64 total = qint64(width) * height;
    for (qint64 p = 0; p < total; ++p) {
        const uint32_t pixel = rgb[p];
        const int b = pixel & 0xFF;
        const int g = (pixel >> 8) & 0xFF;
        const int r = (pixel >> 16) & 0xFF;
        // Integer weighted sum rounded to nearest by the +500. With weights adding up to at most
        // 1000, white stays at most 255: (255 * 1000 + 500) / 1000 = 255.
        grey[p] = uint8_t((b * wb + g * wg + r * wr + 500) / 1000);
    }
}

void MonoBitmap::thresholdToMono(const uint8_t grey[], uint8_t bitmap[], int bytesPerRow, int rows)
{
    if (bytesPerRow <= 0 || rows <= 0 || !grey || !bitmap)
        return;
    // Each grey row must hold bytesPerRow * 8 values, not the picture width; toMonoBitmap pads
    // rows to that length.
    const int dots = bytesPerRow * 8;
    for (int y = 0; y < rows; ++y) {
        const uint8_t *line = grey + qint64(y) * dots;
        uint8_t *out = bitmap + qint64(y) * bytesPerRow;
        for (int j = 0; j < dots; ++j) {
            // Bits are only set, never cleared, so the bitmap must start zeroed. Example: dot j =
            // 9 sets 0x40 in byte 1 of the row.
            if (line[j] <= kBlackLimit)
                out[j / 8] |= uint8_t(0x80 >> (j % 8));
        }
    }
}

QByteArray MonoBitmap::toMonoBitmap(const QImage &picture)
{
    const int width = picture.width();
    const int height = picture.height();
    if (picture.isNull() || width <= 0 || height <= 0)
        return QByteArray();
    // Example: a width of 13 gives 2 bytes and 16 dots per row, 3 of them padding.
    const int bytesPerRow = (width + 7) / 8;
    const int dots = bytesPerRow * 8;
    // Zero-filled because thresholdToMono only sets bits.
    QByteArray output(bytesPerRow * height, '\0');

    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    QVector<uint32_t> rgb(width * height);
    for (int y = 0; y < height; ++y) {
        const auto *line = reinterpret_cast<const uint32_t *>(argb.constScanLine(y));
        for (int x = 0; x < width; ++x)
            rgb[y * width + x] = line[x] & 0x00FFFFFFu;
    }
    QVector<uint8_t> grey(width * height, 0);
    // Uses the default seed, so the weights chosen for the same picture can vary between calls.
    decolorize(height, width, rgb.constData(), grey.data());

    // Rows of a width that is not a multiple of 8 are padded with white.
    QVector<uint8_t> padded(dots * height, 255);
    // The fill value 255 is above kBlackLimit, so padding dots never print.
    for (int y = 0; y < height; ++y)
        std::memcpy(padded.data() + qint64(y) * dots, grey.constData() + qint64(y) * width, width);
    thresholdToMono(padded.constData(), reinterpret_cast<uint8_t *>(output.data()), bytesPerRow, height);
    return output;
}
