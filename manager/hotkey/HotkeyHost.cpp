/*
 * Keeps the process-wide HotkeyHost, which is a test-installed host when one is set and otherwise
 * a static ManagerHost. The ManagerHost reads settings through appConfig and decimals from
 * ZQConfig. It takes the PLU list and work directory from callbacks that the main window supplies.
 * Destroying the installed host clears the pointer, so instance falls back to the default instead
 * of a dangling object.
 */
#include "HotkeyHost.h"

#include "ProgramDir.h"
#include "ZQConfig.h"

namespace {
// The manager's own side: its settings store and the PLU list and work
// directory that the main window hands over.
class ManagerHost : public HotkeyHost
{
public:
    QList<TPLU> pluList() const override { return pluSource ? pluSource() : QList<TPLU>(); }
    QVariant value(const QString &group, const QString &key, const QVariant &defaultValue) const override
    {
        return appConfig ? appConfig->value(group, key, defaultValue) : defaultValue;
    }
    void setValue(const QString &group, const QString &key, const QVariant &value) override
    {
        if (appConfig)
            appConfig->setValue(group, key, value);
    }
    int decimalDigits() const override { return ZQConfig::decimalDigits(); }
    int priceDecimals() const override { return ZQConfig::decimalDigits(); }
    QString workDir() const override
    {
        if (workDirSource)
            return workDirSource();
        // Without a work directory callback, a non-empty ZQConfig work directory is used, and an
        // empty one falls back to the program directory.
        const QString configured = ZQConfig::workDir();
        return configured.isEmpty() ? ProgramDir::path() : configured;
    }

    std::function<QList<TPLU>()> pluSource;
    std::function<QString()> workDirSource;
};

ManagerHost &managerHost()
{
    static ManagerHost host;
    return host;
}

HotkeyHost *theHost = nullptr;
}

void HotkeyHost::setManagerSources(std::function<QList<TPLU>()> pluList, std::function<QString()> workDir)
{
    managerHost().pluSource = std::move(pluList);
    managerHost().workDirSource = std::move(workDir);
}

HotkeyHost::~HotkeyHost()
{
    if (theHost == this)
        theHost = nullptr;
}

HotkeyHost *HotkeyHost::instance()
{
    return theHost ? theHost : &managerHost();
}

void HotkeyHost::setInstance(HotkeyHost *host)
{
    theHost = host;
}
