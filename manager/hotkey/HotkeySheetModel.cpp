#include "HotkeySheetModel.h"

#include "HotkeySheetType.h"
#include "LocalText.h"

HotkeySheetModel::HotkeySheetModel(QObject *parent)
    : QStandardItemModel(parent)
{
}

void HotkeySheetModel::rebuild(int keyCount)
{
    clear();
    setColumnCount(1);
    for (int row = 0; row < keyCount; ++row) {
        auto *item = new QStandardItem;
        item->setData(0, KeyRole::Flags);
        item->setData(QVariant::fromValue(ItemData()), KeyRole::Data);
        appendRow(item);
    }
}

ItemData HotkeySheetModel::record(int row) const
{
    return index(row, 0).data(KeyRole::Data).value<ItemData>();
}

void HotkeySheetModel::setRecord(int row, const ItemData &data)
{
    setData(index(row, 0), QVariant::fromValue(data), KeyRole::Data);
}

int HotkeySheetModel::flags(int row) const
{
    return index(row, 0).data(KeyRole::Flags).toInt();
}

void HotkeySheetModel::setFlags(int row, int flags)
{
    setData(index(row, 0), flags, KeyRole::Flags);
}

QString HotkeySheetModel::pluName(const TPLU &plu)
{
    return pluFieldText(plu.PluName, int(sizeof plu.PluName));
}

QString HotkeySheetModel::priceText(qint64 unitPrice, int decimals)
{
    decimals = qBound(0, decimals, 9);
    qint64 scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    const bool negative = unitPrice < 0;
    const qint64 magnitude = negative ? -unitPrice : unitPrice;
    QString text = QString::number(magnitude / scale);
    if (decimals > 0)
        text += QLatin1Char('.') + QStringLiteral("%1").arg(magnitude % scale, decimals, 10, QLatin1Char('0'));
    return negative ? QLatin1Char('-') + text : text;
}

void HotkeySheetModel::clearPage(ItemData &data, int page)
{
    if (page == 1) {
        data.name1.clear();
        data.price1.clear();
        data.color1 = QColor(255, 255, 255, 255);
        data.code1 = -1;
        data.pluIndex1 = -1;
    } else {
        data.name2.clear();
        data.price2.clear();
        data.color2 = QColor(255, 255, 255, 255);
        data.code2 = -1;
        data.pluIndex2 = -1;
    }
}

int HotkeySheetModel::releaseCaption(const QString &text)
{
    const int keys = keyCount();
    for (int i = 0; i < 2 * keys; ++i) {
        const int row = i < keys ? i : i - keys;
        const int page = i < keys ? 1 : 2;
        ItemData data = record(row);
        if ((page == 1 ? data.name1 : data.name2) != text)
            continue;
        clearPage(data, page);
        setRecord(row, data);
        return i;
    }
    return -1;
}

void HotkeySheetModel::placeByName(int page, const QString &text, const TPLU &plu, int pluIndex,
    const QList<int> &rows)
{
    releaseCaption(text);
    const int keys = keyCount();
    for (int row : rows) {
        if (row < 0 || row >= keys)
            continue;
        ItemData data = record(row);
        // The name list always shows prices in hundredths.
        const QString price = priceText(plu.UnitPrice, 2);
        if (page == 1) {
            data.name1 = text;
            data.code1 = plu.LFCode;
            data.hotkey1 = row + 1;
            data.price1 = price;
            data.pluIndex1 = pluIndex;
        } else {
            data.name2 = text;
            data.code2 = plu.LFCode;
            data.hotkey2 = keys + row + 1;
            data.price2 = price;
            data.pluIndex2 = pluIndex;
        }
        setRecord(row, data);
    }
}

void HotkeySheetModel::autoSort(const QList<TPLU> &plus, int decimals)
{
    const int keys = keyCount();
    for (int j = 0; j < plus.size(); ++j) {
        const TPLU &plu = plus.at(j);
        const qint64 h = plu.HotKey;
        if (h < 1 || h > 2 * qint64(keys))
            continue;
        if (h <= keys) {
            const int row = int(h) - 1;
            ItemData data = record(row);
            data.name1 = pluName(plu);
            data.code1 = plu.LFCode;
            data.price1 = priceText(plu.UnitPrice, decimals);
            data.hotkey1 = int(h);
            setRecord(row, data);
        } else {
            const int row = int(h) - keys - 1;
            ItemData data = record(row);
            data.name2 = pluName(plu);
            data.code2 = plu.LFCode;
            data.price2 = priceText(plu.UnitPrice, decimals);
            data.hotkey2 = int(h);
            data.pluIndex2 = j;
            setRecord(row, data);
            setFlags(row, KeyFlag::Page2);
        }
    }
}

QList<QPair<int, int>> HotkeySheetModel::collectKeyRecords() const
{
    QList<QPair<int, int>> records;
    for (int row = 0; row < keyCount(); ++row) {
        const ItemData data = record(row);
        if (!data.name1.isEmpty())
            records.append(qMakePair(data.hotkey1, data.code1));
        if (!data.name2.isEmpty())
            records.append(qMakePair(data.hotkey2, data.code2));
    }
    return records;
}

QByteArray HotkeySheetModel::hotkeyFileBytes() const
{
    QStringList lines;
    for (int k = 0; k < HotkeySheetType::HotkeyCount; ++k)
        lines.append(QStringLiteral("-1"));
    for (const auto &pair : collectKeyRecords()) {
        if (pair.first >= 1 && pair.first <= HotkeySheetType::HotkeyCount)
            lines[pair.first - 1] = QString::number(pair.second);
    }
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += LocalText::toBytes(line) + LocalText::crlf();
    return bytes;
}
