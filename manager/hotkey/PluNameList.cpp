/*
 * Makes one pass over the PLUs and fills the name list and three hashes: the first entry of each
 * name, the first of each name and code pair, and the last of each LF code.
 */
#include "PluNameList.h"

#include "HotkeySheetModel.h"

PluNameList::PluNameList(const QList<TPLU> &plus)
{
    const int n = plus.size();
    m_names.reserve(n);
    m_firstOfName.reserve(n);
    m_firstOfNameAndCode.reserve(n);
    m_lastOfCode.reserve(n);
    for (int i = 0; i < n; ++i) {
        const TPLU &plu = plus.at(i);
        const QString name = HotkeySheetModel::pluName(plu);
        m_names.append(name);
        // Reinserting the stored value keeps the first index. With the same name at 2 and 5, both
        // passes store 2.
        m_firstOfName.insert(name, m_firstOfName.value(name, i));
        const QPair<QString, qint32> key(name, plu.LFCode);
        if (!m_firstOfNameAndCode.contains(key))
            m_firstOfNameAndCode.insert(key, i);
        // A plain insert overwrites, so the last PLU with a code wins.
        m_lastOfCode.insert(plu.LFCode, i);
    }
}

int PluNameList::entryFor(const QString &name, qint32 code) const
{
    // An empty name finds nothing, even when a PLU with that code exists.
    if (name.isEmpty())
        return -1;
    const int exact = m_firstOfNameAndCode.value(qMakePair(name, code), -1);
    return exact >= 0 ? exact : firstOfName(name);
}
