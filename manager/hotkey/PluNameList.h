#pragma once
#include "TPLU.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QStringList>

// The names of the hotkey window's PLU list, one entry per PLU in list
// order, as both name lists show them, with the look-ups the window makes in
// them kept in hashes: showing a key or entering an LF code costs the same
// over a hundred PLUs as over a hundred thousand.
class PluNameList
{
public:
    PluNameList() = default;
    explicit PluNameList(const QList<TPLU> &plus);

    const QStringList &names() const { return m_names; }
    int size() const { return m_names.size(); }

    // The entry of a key page's PLU: the first of that name and LF code,
    // else the first of that name; -1 for none.
    int entryFor(const QString &name, qint32 code) const;
    // The first entry of that name, -1 for none.
    int firstOfName(const QString &name) const { return m_firstOfName.value(name, -1); }
    // The last entry with that LF code, -1 for none.
    int lastOfCode(qint32 code) const { return m_lastOfCode.value(code, -1); }

private:
    QStringList m_names;
    QHash<QString, int> m_firstOfName;
    QHash<QPair<QString, qint32>, int> m_firstOfNameAndCode;
    QHash<qint32, int> m_lastOfCode;
};
