/*
 * Loads the scale protocol library with QLibrary and fills a ZqScaleEntries table by exported
 * name, from the manager or the editor list. The transfer-break export is kept apart, in a
 * process-wide atomic pointer with a holder count guarded by a mutex. That lets the static
 * breakTransfer reach the library from any thread while an instance that resolved it lives. The
 * last holder's destructor clears the slot before its library is unloaded.
 */
#include "ScaleLibrary.h"

#include "ProgramDir.h"

#include <QDebug>
#include <QMutex>
#include <QMutexLocker>

#include <atomic>
#include <cstring>

namespace {
using TransBreakFn = decltype(&::zqscaleSetTransBreak);

// Set by the first instance that resolves the break entry; later holders only raise breakHolders
// and keep the first pointer.
std::atomic<TransBreakFn> sharedTransBreak{nullptr};
QMutex breakMutex;
int breakHolders = 0;
}

ScaleLibrary::ScaleLibrary(EntrySet set)
    : m_set(set)
{
}

ScaleLibrary::~ScaleLibrary()
{
    if (m_holdsBreak) {
        QMutexLocker lock(&breakMutex);
        // The slot is cleared before unload, so breakTransfer never calls into a library this
        // instance has let go.
        if (--breakHolders == 0)
            sharedTransBreak.store(nullptr);
    }
    m_entries = ZqScaleEntries();
    if (m_loaded)
        m_library.unload();
}

QString ScaleLibrary::libraryFileName()
{
    return QStringLiteral("libzqslabelscale.so");
}

QString ScaleLibrary::libraryPath()
{
    return ProgramDir::filePath(libraryFileName());
}

void ScaleLibrary::resolve(const char *name, void **slot)
{
    if (std::strcmp(name, "zqscaleSetTransBreak") == 0) {
        QMutexLocker lock(&breakMutex);
        auto fn = reinterpret_cast<TransBreakFn>(m_library.resolve(name));
        if (!fn) {
            m_missing << QString::fromLatin1(name);
            return;
        }
        if (!sharedTransBreak.load())
            sharedTransBreak.store(fn);
        ++breakHolders;
        m_holdsBreak = true;
        return;
    }
    // An entry already set is left alone, so a name listed twice is resolved once.
    if (*slot)
        return;
    *slot = reinterpret_cast<void *>(m_library.resolve(name));
    if (!*slot)
        m_missing << QString::fromLatin1(name);
}

bool ScaleLibrary::load()
{
    if (m_loaded)
        return true;
    m_missing.clear();
    m_library.setFileName(libraryPath());
    if (!m_library.load()) {
        m_error = m_library.errorString();
        qWarning().noquote() << "scale library not loaded:" << m_error;
        return false;
    }
    m_loaded = true;
    m_error.clear();
#define ZQSCALE_RESOLVE(name) resolve(#name, reinterpret_cast<void **>(&m_entries.name));
    if (m_set == ManagerEntries) {
        ZQSCALE_MANAGER_ENTRIES(ZQSCALE_RESOLVE)
    } else {
        ZQSCALE_EDITOR_ENTRIES(ZQSCALE_RESOLVE)
    }
#undef ZQSCALE_RESOLVE
    // Missing entries do not fail the load: they stay null, are logged, and are given to callers
    // through missingEntries().
    if (!m_missing.isEmpty())
        qWarning().noquote() << "scale library lacks:" << m_missing.join(QLatin1String(", "));
    return true;
}

bool ScaleLibrary::transferBreakBound()
{
    return sharedTransBreak.load() != nullptr;
}

bool ScaleLibrary::breakTransfer()
{
    TransBreakFn fn = sharedTransBreak.load();
    if (!fn)
        return false;
    fn(0);
    return true;
}
