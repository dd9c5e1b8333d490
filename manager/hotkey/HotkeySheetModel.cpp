/*
 * Holds the hotkey sheet as a one-column model with one row per key, where each row's ItemData
 * carries two pages. Hotkey h is page 1 of row h-1 when h is at most keyCount, and otherwise page
 * 2 of row h-keyCount-1. rebuild creates the rows and must come first. placeByName, autoSort and
 * placeFromFile then fill pages, and hotkeyFileBytes turns them back into file lines.
 */
#include "HotkeySheetModel.h"

#include <QHash>
#include <algorithm>

#include "HotkeySheetType.h"
#include "KeyFlags.h"
#include "LocalText.h"

HotkeySheetModel::HotkeySheetModel(QObject *parent)
    : QStandardItemModel(parent)
{
}

void HotkeySheetModel::rebuild(int keyCount)
{
    // Clearing m_beyondSheet here keeps codes from an earlier file out of the next sheet's output.
    m_beyondSheet.clear();
    clear();
    setColumnCount(1);
    for (int row = 0; row < keyCount; ++row) {
        auto *item = new QStandardItem;
        item->setData(0, KeyRole::Flags);
        // Every row starts with zero flags and a default ItemData, so record can read any row
        // before anything is placed.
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
    // decimals is clamped to 0..9 so scale stays within qint64. For example, unitPrice -1234 with
    // 2 decimals gives magnitude 1234, integer part 12 and zero-padded fraction 34, which yields
    // '-12.34'.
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
        // A cleared page is opaque white with code and PLU index set to -1, and its hotkey number
        // stays as it was.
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

void HotkeySheetModel::fillPage(ItemData &data, int page, const QString &name, qint32 code, const QString &price,
    int hotkey, int pluIndex)
{
    if (page == 1) {
        data.name1 = name;
        data.code1 = code;
        data.price1 = price;
        data.hotkey1 = hotkey;
        data.pluIndex1 = pluIndex;
    } else {
        data.name2 = name;
        data.code2 = code;
        data.price2 = price;
        data.hotkey2 = hotkey;
        data.pluIndex2 = pluIndex;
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
        // Page 1 of row r is hotkey r+1 and page 2 is keys+r+1; with 56 keys, page 2 of row 3 is
        // hotkey 60.
        ItemData data = record(row);
        // The name list always shows prices in hundredths.
        fillPage(data, page, text, plu.LFCode, priceText(plu.UnitPrice, 2), page == 1 ? row + 1 : keys + row + 1,
            pluIndex);
        setRecord(row, data);
    }
}

QList<int> HotkeySheetModel::autoSort(const QList<TPLU> &plus, int decimals)
{
    const int keys = keyCount();
    // Of the PLUs that share a hotkey the last one stays: each key page is
    // written once, whatever the length of the list.
    QMap<qint64, int> placedOn;  // hotkey number -> list position of the PLU on it
    // leftOut collects the positions of PLUs displaced by a later one with the same hotkey.
    // Hotkeys outside 1..2*keys are skipped and not listed.
    QList<int> leftOut;
    for (int j = 0; j < plus.size(); ++j) {
        const qint64 h = plus.at(j).HotKey;
        if (h < 1 || h > 2 * qint64(keys))
            continue;
        const auto it = placedOn.find(h);
        // For example, if positions 2 and 7 are both on hotkey 5, then 7 keeps key 5 and 2 goes to
        // leftOut.
        if (it != placedOn.end()) {
            leftOut << it.value();
            it.value() = j;
        } else {
            placedOn.insert(h, j);
        }
    }
    for (auto it = placedOn.cbegin(); it != placedOn.cend(); ++it) {
        const int j = it.value();
        const TPLU &plu = plus.at(j);
        const qint64 h = it.key();
        const QString price = priceText(plu.UnitPrice, decimals);
        if (h <= keys) {
            const int row = int(h) - 1;
            ItemData data = record(row);
            // Page 1 keeps the PLU index it had.
            fillPage(data, 1, pluName(plu), plu.LFCode, price, int(h), data.pluIndex1);
            setRecord(row, data);
        } else {
            const int row = int(h) - keys - 1;
            ItemData data = record(row);
            fillPage(data, 2, pluName(plu), plu.LFCode, price, int(h), j);
            setRecord(row, data);
            // This replaces all of the row's flags with Page2 alone, whereas placeFromFile passes
            // the existing flags through KeyFlags::withPage2.
            setFlags(row, KeyFlag::Page2);
        }
    }
    std::sort(leftOut.begin(), leftOut.end());
    return leftOut;
}

void HotkeySheetModel::placeFromFile(const QVector<qint32> &codes, const QList<TPLU> &plus, int decimals)
{
    // For a repeated LF code, insert keeps the last list position, so the code resolves to its
    // last PLU.
    QHash<qint32, int> pluByCode;
    pluByCode.reserve(plus.size());
    for (int j = 0; j < plus.size(); ++j)
        pluByCode.insert(plus.at(j).LFCode, j);
    const int keys = keyCount();
    for (int k = 0; k < codes.size() && k < HotkeySheetType::HotkeyCount; ++k) {
        const qint32 code = codes.at(k);
        if (code == -1)
            continue;
        const int hotkey = k + 1;
        if (hotkey > 2 * keys) {
            m_beyondSheet.insert(hotkey, code);
            continue;
        }
        const int j = pluByCode.value(code, -1);
        // An unmatched code shows its number as the name, with no price and PLU index -1. A
        // matched PLU with an empty name also shows the number.
        QString name = j >= 0 ? pluName(plus.at(j)) : QString();
        if (name.isEmpty())
            name = QString::number(code);
        const QString price = j >= 0 ? priceText(plus.at(j).UnitPrice, decimals) : QString();
        const int page = hotkey <= keys ? 1 : 2;
        const int row = page == 1 ? hotkey - 1 : hotkey - keys - 1;
        ItemData data = record(row);
        fillPage(data, page, name, code, price, hotkey, j);
        setRecord(row, data);
        if (page == 2)
            setFlags(row, KeyFlags::withPage2(flags(row)));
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
    // Stored beyond-sheet codes go in first and sheet pages after them, so a page overrides a
    // stored code on the same hotkey. Page hotkeys outside 1..HotkeyCount are dropped.
    for (auto it = m_beyondSheet.cbegin(); it != m_beyondSheet.cend(); ++it)
        lines[it.key() - 1] = QString::number(it.value());
    for (const auto &pair : collectKeyRecords()) {
        if (pair.first >= 1 && pair.first <= HotkeySheetType::HotkeyCount)
            lines[pair.first - 1] = QString::number(pair.second);
    }
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += LocalText::toBytes(line) + LocalText::crlf();
    return bytes;
}
