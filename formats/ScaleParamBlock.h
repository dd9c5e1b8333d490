#pragma once
#include <QString>
#include <cstdint>

class SettingsStore;

// The codec between the keys of group "Default" and the scale's 256-byte
// function parameter block.
class ScaleParamBlock
{
public:
    enum { Size = 256, FrameIndex = 20, Command = 0x0E, FactoryCommand = 0x54 };
};

// Fills the whole 261-byte ShortFrame that carries the block: command (0x54
// when factory, else 0x0E), index 20, the block, the check word.
void encodeScaleParams(SettingsStore *config, bool factory, uint8_t *frame);
// Writes the keys of a block (the 256 payload bytes of the scale's answer)
// into group "Default" of config, and the cached isFullCode.
void decodeScaleParams(SettingsStore *config, const uint8_t *block);

QString labelTypeName(int code);
int labelTypeCode(const QString &name);
