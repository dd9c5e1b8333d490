/*
 * Registers ItemData as a meta-type and gives a key page's default font and the text forms of its
 * colour and font.
 */
#include "ItemData.h"

namespace {
const int registered = qRegisterMetaType<ItemData>("ItemData");
}

QFont ItemData::defaultFont()
{
    return QFont(QStringLiteral("MS Sans Serif"), 8);
}

QString ItemData::colorText(const QColor &color)
{
    // QColor(255, 128, 0) gives "#ff8000".
    return QStringLiteral("#%1%2%3")
        .arg(color.red(), 2, 16, QLatin1Char('0'))
        .arg(color.green(), 2, 16, QLatin1Char('0'))
        .arg(color.blue(), 2, 16, QLatin1Char('0'));
}

QString ItemData::fontFamilyText(const QFont &font)
{
    return font.toString().section(QLatin1Char(','), 0, 0);
}
