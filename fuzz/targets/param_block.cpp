// A scale's 256-byte function parameter block read into the settings, then
// encoded back as the next download would; read as the upload job does, what
// it keeps must always fit the fields, and sent again it comes back the same.
#include <cstring>

#include "FuzzTarget.h"
#include "MemorySettingsStore.h"
#include "PendingSettings.h"
#include "ScaleParamBlock.h"
#include "ScaleSettingRules.h"
#include "ZQConfig.h"

namespace {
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

    // What the upload kept, sent again, is what the scale hands back.
    uint8_t sent[261] = {};
    encodeScaleParams(&uploaded(), size > 0 && (data[0] & 1), sent);
    MemorySettingsStore back;
    // The block stands after the frame's command and index bytes.
    decodeScaleParams(&back, sent + 3);
    for (auto it = back.values.cbegin(); it != back.values.cend(); ++it) {
        const int slash = it.key().indexOf(QLatin1Char('/'));
        const QString group = it.key().left(slash);
        const QString key = it.key().mid(slash + 1);
        // A key the upload did not keep went out as its default.
        if (!uploaded().contains(group, key))
            continue;
        const QString kept = uploaded().stringValue(group, key);
        if (it.value().toString() != kept)
            qFatal("the setting %s came back from the scale as %s, sent as %s", qPrintable(it.key()),
                qPrintable(it.value().toString()), qPrintable(kept));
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
