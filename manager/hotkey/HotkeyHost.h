#pragma once
#include "TPLU.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <functional>

// What the hotkey sheet needs of the manager: its current PLU list, its
// settings store and its work directory. By default the manager's settings
// store and the sources its main window hands over; tests install their own.
class HotkeyHost
{
public:
    virtual ~HotkeyHost();

    virtual QList<TPLU> pluList() const = 0;
    virtual QVariant value(const QString &group, const QString &key, const QVariant &defaultValue) const = 0;
    virtual void setValue(const QString &group, const QString &key, const QVariant &value) = 0;
    // Price decimals of the settings store (the picker's prices).
    virtual int decimalDigits() const = 0;
    // The process-wide price decimals (Key Auto Sort's prices).
    virtual int priceDecimals() const = 0;
    virtual QString workDir() const = 0;

    static HotkeyHost *instance();
    // Replaces the default host (null restores it).
    static void setInstance(HotkeyHost *host);
    // What the main window hands the default host: its current PLU list and
    // the work directory.
    static void setManagerSources(std::function<QList<TPLU>()> pluList, std::function<QString()> workDir);
};
