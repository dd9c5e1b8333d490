/*
 * Tracks one current sink per thread; each Scope saves and restores the one before it, so scopes
 * nest.
 */
#include "SaleSink.h"

namespace {
thread_local SaleSink *currentSink = nullptr;
}

SaleSink *SaleSink::current()
{
    return currentSink;
}

SaleSink::Scope::Scope(SaleSink *sink)
    : m_previous(currentSink)
{
    currentSink = sink;
}

SaleSink::Scope::~Scope()
{
    currentSink = m_previous;
}
