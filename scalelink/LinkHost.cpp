#include "LinkHost.h"

#include <atomic>

#include "ZQConfig.h"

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
    return ZQConfig::workDir();
}

std::unique_ptr<SaleSink> LinkHost::makeSaleSink()
{
    return nullptr;
}
