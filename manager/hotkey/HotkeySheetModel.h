#pragma once
#include "ItemData.h"
#include "TPLU.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QVector>
#include <QStandardItemModel>

// The keys of one hotkey sheet: one item per key cell, flags under
// KeyRole::Flags and the ItemData under KeyRole::Data. Holds the sheet
// logic the editor window runs (placing by name, Key Auto Sort, the file).
class HotkeySheetModel : public QStandardItemModel
{
    Q_OBJECT
public:
    explicit HotkeySheetModel(QObject *parent = nullptr);

    // Replaces every key with keyCount empty ones.
    void rebuild(int keyCount);
    int keyCount() const { return rowCount(); }

    ItemData record(int row) const;
    void setRecord(int row, const ItemData &data);
    int flags(int row) const;
    void setFlags(int row, int flags);

    // A PLU's name from its fixed field, never past the field's end.
    static QString pluName(const TPLU &plu);

    // Unit price in 10^-decimals as fixed text with that many decimals.
    static QString priceText(qint64 unitPrice, int decimals);

    // Resets the first key page (page 1 of all keys, then page 2) whose caption
    // equals text; returns its page number (0-based over 2 x keyCount) or -1.
    int releaseCaption(const QString &text);

    // Name chosen from a name list for page 1 or 2 of the given rows: the
    // caption is taken off the first page that shows it, then written on each row.
    void placeByName(int page, const QString &text, const TPLU &plu, int pluIndex,
        const QList<int> &rows);

    // Places each PLU whose hotkey number falls on the sheet on its key page;
    // of PLUs that share a hotkey the last one stays. Returns the list
    // positions of those that a later PLU pushed off the sheet.
    QList<int> autoSort(const QList<TPLU> &plus, int decimals);

    // Clears one page of a key (caption, price, code, PLU index, colour).
    static void clearPage(ItemData &data, int page);
    // Puts a PLU on one page of a key: caption, LF code, price text, hotkey
    // number and PLU index.
    static void fillPage(ItemData &data, int page, const QString &name, qint32 code, const QString &price,
        int hotkey, int pluIndex);

    // Puts a hotkey file's codes (index k for hotkey k + 1, -1 for none) on
    // the key pages their hotkey numbers give. A page shows the name and price
    // of the (last) PLU with that LF code, or the code itself when no PLU has
    // it or the PLU has no name, so that every key of the file stays on the
    // sheet. Hotkeys beyond a smaller sheet are kept as they are.
    void placeFromFile(const QVector<qint32> &codes, const QList<TPLU> &plus, int decimals);
    // Hotkey number to LF code of the file's keys that lie beyond the sheet.
    QMap<int, qint32> keysBeyondSheet() const { return m_beyondSheet; }

    // (hotkey number, LF code) of each captioned key page in sheet order.
    QList<QPair<int, int>> collectKeyRecords() const;
    // The 224-line hotkey file; keys beyond the sheet are written back as read.
    QByteArray hotkeyFileBytes() const;

private:
    QMap<int, qint32> m_beyondSheet;
};
