#pragma once
#include <QSize>

// The process-wide sheet type of the open hotkey sheet; the print painting reads it.
extern int currentSheetType;

// Layout of the hotkey sheet types. Types outside 1..4 lay out as type 0.
class HotkeySheetType
{
public:
    static constexpr int HotkeyCount = 224;
    static constexpr int GridHeight = 650;

    // The type the editor uses for a stored setting: values of 5 and above
    // become 0; negative values are kept (and lay out as type 0).
    static int fromSetting(int value);
    static int keyCount(int type);
    static int gridWidth(int type);
};
