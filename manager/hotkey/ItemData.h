#pragma once
#include <QColor>
#include <QFont>
#include <QMetaType>
#include <QPixmap>
#include <QString>

// One key cell of a hotkey sheet: two pages, each with its own PLU.
struct ItemData
{
    qint32 code1 = -1;
    QString name1;
    QString price1;
    QColor color1 = QColor(255, 255, 255, 255);
    QFont font1 = defaultFont();
    QString reserved1;
    qint32 code2 = -1;
    QString name2;
    QString price2;
    QColor color2 = QColor(255, 255, 255, 255);
    QFont font2 = defaultFont();
    QString reserved2;
    QPixmap picture;
    qint32 hotkey1 = 0;
    qint32 hotkey2 = 0;
    qint32 pluIndex1 = -1;
    qint32 pluIndex2 = -1;

    static QFont defaultFont();
    // "#rrggbb" in lower-case hex, as the colour labels show it.
    static QString colorText(const QColor &color);
    // The family part of a font's description (before the first ",").
    static QString fontFamilyText(const QFont &font);
};

Q_DECLARE_METATYPE(ItemData)

// Key flags held beside each ItemData.
namespace KeyFlag {
enum : int { ShowPrice = 1, Page2 = 2 };
}

// Roles of the key model.
namespace KeyRole {
enum : int { Flags = Qt::UserRole, Data = Qt::UserRole + 1 };
}
