// A scale's 256-byte function parameter block read into the settings, then
// encoded back as the next download would; read as the upload job does, what
// it keeps must always fit the fields, and sent, read back and sent again it
// goes out the same.
#include <cstring>

#include "FuzzTarget.h"
#include "MemorySettingsStore.h"
#include "PendingSettings.h"
#include "ScaleParamBlock.h"
#include "ScaleSettingRules.h"
#include "ZQConfig.h"

namespace {
// The block stands after the frame's command and index bytes; its first
// five bytes are the clock.
constexpr int BlockAt = 3;
constexpr int ClockBytes = 5;

// Never destroyed, like the fuzz program's application: a store writes its
// file when it goes, and at the program's exit Qt's globals it needs for
// that are gone.
ZQConfig &config()
{
    static ZQConfig *c = new ZQConfig(fuzz::scratchDir() + QStringLiteral("/PARAM.CFG"), nullptr, ZQConfig::Detached);
    return *c;
}

ZQConfig &uploaded()
{
    static ZQConfig *c = new ZQConfig(fuzz::scratchDir() + QStringLiteral("/UPLOAD.CFG"), nullptr, ZQConfig::Detached);
    return *c;
}
}

int fuzzOneInput(const uint8_t *data, size_t size)
{
    uint8_t block[ScaleParamBlock::Size] = {};
    std::memcpy(block, data, qMin<size_t>(size, sizeof block));
    decodeScaleParams(&config(), block);
    uint8_t frame[261] = {};
    encodeScaleParams(&config(), size > 0 && (data[0] & 1), frame);

    PendingSettings read(&uploaded());
    decodeScaleParams(&read, block);
    read.commit();
    const QStringList refused = ScaleSettingRules::refusedKeys(uploaded());
    if (!refused.isEmpty())
        qFatal("kept values that do not fit: %s", qPrintable(refused.join(QStringLiteral(", "))));

    // What the upload kept, sent, read back and sent again goes out the
    // same (past the clock, which is the time of sending).
    const bool factory = size > 0 && (data[0] & 1);
    uint8_t sent[261] = {};
    encodeScaleParams(&uploaded(), factory, sent);
    MemorySettingsStore back;
    decodeScaleParams(&back, sent + BlockAt);
    uint8_t again[261] = {};
    encodeScaleParams(&back, factory, again);
    for (int i = BlockAt + ClockBytes; i < BlockAt + ScaleParamBlock::Size; ++i) {
        if (sent[i] != again[i])
            qFatal("block byte %d is %d, read back and sent again %d", i - BlockAt, sent[i], again[i]);
    }
    return 0;
}

QList<QByteArray> fuzzSeeds()
{
    ZQConfig fresh(fuzz::scratchDir() + QStringLiteral("/SEED.CFG"), nullptr, ZQConfig::Detached);
    uint8_t frame[261] = {};
    encodeScaleParams(&fresh, false, frame);
    // The block stands after the frame's command and index bytes.
    return {QByteArray(reinterpret_cast<const char *>(frame) + 3, ScaleParamBlock::Size)};
}
