#include "HotkeyHost.h"

#include "ProgramDir.h"

namespace {
// Used while no manager is installed: no PLUs, settings at their defaults.
class DefaultHost : public HotkeyHost
{
public:
    QList<SheetPlu> pluList() const override { return {}; }
    QVariant value(const QString &, const QString &, const QVariant &defaultValue) const override
    {
        return defaultValue;
    }
    void setValue(const QString &, const QString &, const QVariant &) override {}
    int decimalDigits() const override { return 2; }
    int priceDecimals() const override { return 2; }
    QString workDir() const override { return ProgramDir::path(); }
};

HotkeyHost *theHost = nullptr;
}

HotkeyHost::~HotkeyHost()
{
    if (theHost == this)
        theHost = nullptr;
}

HotkeyHost *HotkeyHost::instance()
{
    static DefaultHost fallback;
    return theHost ? theHost : &fallback;
}

void HotkeyHost::setInstance(HotkeyHost *host)
{
    theHost = host;
}
