/*
 * Stages settings in an ordered list in front of a base store: each read looks in the list first,
 * then falls through to the base, and the full-code switch is staged in a flag of its own. commit
 * checks the merged view against ScaleSettingRules, writes whatever passes to the base in
 * first-written order, then empties the stage and returns the keys it held back.
 */
#include "PendingSettings.h"

#include "ScaleSettingRules.h"

#include <QSet>

PendingSettings::PendingSettings(SettingsStore *base)
    : m_base(base)
{
}

int PendingSettings::indexOf(const QString &group, const QString &key) const
{
    // Linear scan; setValue keeps each (group, key) only once, so the first hit is the only one.
    for (int i = 0; i < m_values.size(); ++i) {
        if (m_values.at(i).first.first == group && m_values.at(i).first.second == key)
            return i;
    }
    return -1;
}

void PendingSettings::setValue(const QString &group, const QString &key, const QVariant &value)
{
    const int i = indexOf(group, key);
    if (i < 0)
        m_values.append(qMakePair(qMakePair(group, key), value));
    else
        m_values[i].second = value;
}

QString PendingSettings::stringValue(const QString &group, const QString &key, const QString &defaultValue) const
{
    const int i = indexOf(group, key);
    return i < 0 ? m_base->stringValue(group, key, defaultValue) : m_values.at(i).second.toString();
}

int PendingSettings::intValue(const QString &group, const QString &key, int defaultValue) const
{
    const int i = indexOf(group, key);
    if (i < 0)
        return m_base->intValue(group, key, defaultValue);
    int n = 0;
    // Parsed with the rules' toInt, so "4294967295" reads as -1; staged text that does not parse
    // reads as 0, not defaultValue.
    return ScaleSettingRules::toInt(m_values.at(i).second.toString(), &n) ? n : 0;
}

bool PendingSettings::boolValue(const QString &group, const QString &key, bool defaultValue) const
{
    const int i = indexOf(group, key);
    return i < 0 ? m_base->boolValue(group, key, defaultValue) : m_values.at(i).second.toBool();
}

bool PendingSettings::contains(const QString &group, const QString &key) const
{
    return indexOf(group, key) >= 0 || m_base->contains(group, key);
}

bool PendingSettings::fullCodeSwitch() const
{
    return m_fullCodeSet ? m_fullCode : m_base->fullCodeSwitch();
}

void PendingSettings::setIsFullCode(bool value)
{
    m_fullCodeSet = true;
    m_fullCode = value;
}

QStringList PendingSettings::commit()
{
    const QString group = QStringLiteral("Default");
    QSet<QString> written;
    for (const auto &v : m_values) {
        if (v.first.first == group)
            written.insert(v.first.second);
    }
    // Only what was written here counts: the base may hold other values
    // that are not this store's to judge.
    QSet<QString> held;
    // refusedKeys reads through this store, so a staged value is judged together with what the
    // base holds, such as a staged format with the base's decimals.
    for (const QString &key : ScaleSettingRules::refusedKeys(*this)) {
        if (written.contains(key))
            held.insert(key);
    }
    for (const ScaleSettingRule &r : ScaleSettingRules::all()) {
        if (r.kind != ScaleSettingRule::BarcodeFormat)
            continue;
        const QString format = QLatin1String(r.key), decimals = QLatin1String(r.decimalsKey);
        // Example: Barcode99 fits but weightDecimals99 is out of range, so it is held; Barcode99
        // is then held too, and the base never gets a format without its decimals.
        if (held.contains(format) || held.contains(decimals)) {
            held.insert(format);
            held.insert(decimals);
        }
    }
    QStringList refused;
    for (const auto &v : m_values) {
        const bool mine = v.first.first == group;
        if (mine && held.contains(v.first.second)) {
            if (written.contains(v.first.second))
                refused << v.first.second;
            continue;
        }
        // Keys of any other group are never judged, so they always pass.
        m_base->setValue(v.first.first, v.first.second, v.second);
    }
    if (m_fullCodeSet)
        m_base->setIsFullCode(m_fullCode);
    // Both stores are cleared after each commit, so a second commit writes nothing and returns an
    // empty list.
    m_values.clear();
    m_fullCodeSet = false;
    return refused;
}
