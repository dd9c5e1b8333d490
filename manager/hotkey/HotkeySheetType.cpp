/*
 * Looks up a sheet type's key count and grid width in one five-entry layout table indexed by type.
 */
#include "HotkeySheetType.h"

int currentSheetType = 0;

namespace {
struct Layout
{
    int keys;
    int width;
};
const Layout layouts[] = {{112, 1150}, {56, 600}, {60, 850}, {56, 650}, {40, 700}};

const Layout &layoutOf(int type)
{
    // Type 3 gives 56 keys and width 650, while type 7 gets type 0's 112 keys and width 1150.
    return (type >= 1 && type <= 4) ? layouts[type] : layouts[0];
}
}

int HotkeySheetType::fromSetting(int value)
{
    return value < 5 ? value : 0;
}

int HotkeySheetType::keyCount(int type)
{
    return layoutOf(type).keys;
}

int HotkeySheetType::gridWidth(int type)
{
    return layoutOf(type).width;
}
