#pragma once
#include <QByteArray>
#include <QImage>
#include <cstdint>

// Reduces a colour picture to the scale's 1-bit bitmap: a contrast-preserving
// decolorization that picks, per picture, the channel weights that best keep
// colour contrasts as grey contrasts, then a fixed threshold.
class MonoBitmap
{
public:
    static constexpr int kCandidateCount = 66;
    static constexpr int kFallbackCandidate = 36;
    static constexpr int kBlackLimit = 159;  // grey at or below this prints

    // height rows of (width + 7) / 8 bytes, MSB the leftmost dot, set = black.
    // An empty picture gives an empty bitmap.
    static QByteArray toMonoBitmap(const QImage &picture);

    // Grey picture chosen by the decolorization; rgb holds 0x00RRGGBB values.
    // seed drives the random pairing (seconds since midnight when negative).
    static void decolorize(int height, int width, const uint32_t rgb[], uint8_t grey[], qint64 seed = -1);
    // Packs grey rows of bytesPerRow * 8 values; a set bit where grey <= 159.
    static void thresholdToMono(const uint8_t grey[], uint8_t bitmap[], int bytesPerRow, int rows);
    // Candidate weight triple k as (B, G, R) in thousandths, truncated.
    static void candidateWeights(int k, int &wb, int &wg, int &wr);
};
