// SYSTEM.CFG as the parameter download reads it: values a field would
// refuse stop the download; the rest is encoded into the function parameter
// block. What the scale gets must read back as values the fields take, and
// encode again to the same block. A file not to be written over says why; a
// file past the bound is not read at all and never written over. A file
// read is written again as the programs write it and reads back the same.
#include <QFile>
#include <cstring>

#include "FuzzTarget.h"
#include "MemorySettingsStore.h"
#include "ScaleParamBlock.h"
#include "ScaleSettingRules.h"
#include "SettingsFile.h"
#include "SettingsRoundTrip.h"
#include "ZQConfig.h"

namespace {
// The block stands after the frame's command and index bytes; its first
// five bytes are the clock.
constexpr int BlockAt = 3;
constexpr int ClockBytes = 5;
}

int fuzzOneInput(const uint8_t *data, size_t size)
{
    const QString path = fuzz::freshFile(fuzz::bytes(data, size), QStringLiteral("SYSTEM.CFG"));
    ZQConfig config(path, nullptr, ZQConfig::Detached);
    // A file the programs will not write over is refused with its cause.
    QString why;
    const bool writable = config.checkWritable(&why);
    if (!writable && why.isEmpty())
        qFatal("a settings file refused without a reason");
    if (qint64(size) > SettingsFile::MaxBytes) {
        const SettingsFile file(path);
        if (writable || !file.allKeys().isEmpty() || file.readProblem().isEmpty())
            qFatal("a settings file past the bound was read, or may be written over");
    }
    fuzz::settingsReadBackEqual(path);
    if (!ScaleSettingRules::refusedKeys(config).isEmpty())
        return 0;
    const bool factory = size > 0 && (data[0] & 1);
    uint8_t frame[261] = {};
    encodeScaleParams(&config, factory, frame);

    MemorySettingsStore scale;
    decodeScaleParams(&scale, frame + BlockAt);
    const QStringList refused = ScaleSettingRules::refusedKeys(scale);
    if (!refused.isEmpty())
        qFatal("sent values the fields refuse: %s", qPrintable(refused.join(QStringLiteral(", "))));
    uint8_t again[261] = {};
    encodeScaleParams(&scale, factory, again);
    for (int i = BlockAt + ClockBytes; i < BlockAt + ScaleParamBlock::Size; ++i) {
        if (frame[i] != again[i])
            qFatal("block byte %d is %d, read back and sent again %d", i - BlockAt, frame[i], again[i]);
    }
    return 0;
}

QList<QByteArray> fuzzSeeds()
{
    // The settings an upload from a fresh scale leaves, and the same with a
    // custom barcode and a tare password typed in.
    MemorySettingsStore fresh;
    uint8_t frame[261] = {};
    encodeScaleParams(&fresh, false, frame);
    QList<QByteArray> seeds;
    for (int n = 1; n <= 2; ++n) {
        const QString path = fuzz::scratchDir() + QStringLiteral("/seed-%1-SYSTEM.CFG").arg(n);
        {
            ZQConfig config(path, nullptr, ZQConfig::Detached);
            decodeScaleParams(&config, frame + BlockAt);
            if (n == 2) {
                config.setValue(QStringLiteral("Default"), QStringLiteral("Barcode99"), QStringLiteral("DDLLLLLUUUUUC"));
                config.setValue(QStringLiteral("Default"), QStringLiteral("weightDecimals99"), 0);
                config.setValue(QStringLiteral("Default"), QStringLiteral("UnLock tare password"), QStringLiteral("1234"));
            }
            config.sync();
        }
        QFile written(path);
        if (written.open(QIODevice::ReadOnly))
            seeds << written.readAll();
    }
    return seeds;
}
