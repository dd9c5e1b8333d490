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
