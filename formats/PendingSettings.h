#pragma once
#include <QList>
#include <QPair>
#include <QStringList>
#include <QVariant>

#include "SettingsStore.h"

// Settings read from a scale, held back until each value is known to fit its
// field: reads see the values written here first, then the base store.
// commit() passes on what fits and names what does not.
class PendingSettings : public SettingsStore
{
public:
    explicit PendingSettings(SettingsStore *base);

    void setValue(const QString &group, const QString &key, const QVariant &value) override;
    QString stringValue(const QString &group, const QString &key, const QString &defaultValue = QString()) const override;
    int intValue(const QString &group, const QString &key, int defaultValue = 0) const override;
    bool boolValue(const QString &group, const QString &key, bool defaultValue = false) const override;
    bool contains(const QString &group, const QString &key) const override;
    bool lockTareSwitch() const override { return m_base->lockTareSwitch(); }
    bool fullCodeSwitch() const override;
    void setIsFullCode(bool value) override;

    // Writes every held value whose field takes it into the base store, in
    // the order written, and returns the keys of group Default that were
    // held back. A custom barcode and its decimals go or stay together.
    QStringList commit();

private:
    int indexOf(const QString &group, const QString &key) const;

    SettingsStore *m_base;
    QList<QPair<QPair<QString, QString>, QVariant>> m_values; // (group, key), value
    bool m_fullCodeSet = false;
    bool m_fullCode = false;
};
