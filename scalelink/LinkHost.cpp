/*
 * Keeps the process-wide host in an atomic pointer, so a worker thread reads a whole pointer while
 * the GUI thread sets it, and supplies the optional hooks' defaults.
 */
#include "LinkHost.h"

#include <atomic>

namespace {
std::atomic<LinkHost *> theHost {nullptr};
}

LinkHost *LinkHost::instance()
{
    return theHost.load();
}

void LinkHost::setInstance(LinkHost *host)
{
    theHost.store(host);
}

QString LinkHost::workDir() const
{
    return QString();
}

SettingsStore *LinkHost::settings() const
{
    return nullptr;
}

int LinkHost::exchangeRate() const
{
    return 0;
}

bool LinkHost::labelWeightUnit() const
{
    return true;
}

std::unique_ptr<SaleSink> LinkHost::makeSaleSink()
{
    return nullptr;
}
