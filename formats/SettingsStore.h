#pragma once
#include <QString>
#include <QVariant>

// A settings store by group and key, as the parameter block codec reads and
// writes it. The manager's store on SYSTEM.CFG is the one in use.
class SettingsStore
{
public:
    virtual ~SettingsStore() = default;

    virtual void setValue(const QString &group, const QString &key, const QVariant &value) = 0;
    virtual QString stringValue(const QString &group, const QString &key, const QString &defaultValue = QString()) const = 0;
    virtual int intValue(const QString &group, const QString &key, int defaultValue = 0) const = 0;
    virtual bool boolValue(const QString &group, const QString &key, bool defaultValue = false) const = 0;
    // True when the key holds a value, even an empty text.
    virtual bool contains(const QString &group, const QString &key) const = 0;
    // Writes what was set to where the store keeps it; false when that
    // failed. A store in memory has nothing to write.
    virtual bool sync() { return true; }

    // The program's own switches the block carries beside the keys: tare
    // lock forced off (LockTareFlag) and full code (isFullCode).
    virtual bool lockTareSwitch() const = 0;
    virtual bool fullCodeSwitch() const = 0;
    virtual void setIsFullCode(bool value) = 0;
};
