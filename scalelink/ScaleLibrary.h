#pragma once
#include "ZqScaleApi.h"

#include <QLibrary>
#include <QStringList>

// One pointer per export of the scale protocol library; null until bound.
struct ZqScaleEntries {
#define ZQSCALE_ENTRY_FIELD(name) decltype(&::name) name = nullptr;
    ZQSCALE_ALL_ENTRIES(ZQSCALE_ENTRY_FIELD)
#undef ZQSCALE_ENTRY_FIELD
};

// Binds libzqslabelscale.so from the program directory by exported name.
// zqscaleSetTransBreak goes into one process-wide slot instead of the
// entries; it stays set while any bound ScaleLibrary exists, so a cancel
// always reaches the library while a link worker is alive.
class ScaleLibrary
{
public:
    enum EntrySet { ManagerEntries, EditorEntries };

    explicit ScaleLibrary(EntrySet set = ManagerEntries);
    ~ScaleLibrary();
    ScaleLibrary(const ScaleLibrary &) = delete;
    ScaleLibrary &operator=(const ScaleLibrary &) = delete;

    // Loads the library and resolves the set's entries in their order, each
    // only while unset. False when the library cannot be loaded: every entry
    // then stays null.
    bool load();
    bool isLoaded() const { return m_loaded; }
    QString errorString() const { return m_error; }
    // Names of the set that the library does not export.
    QStringList missingEntries() const { return m_missing; }
    const ZqScaleEntries &entries() const { return m_entries; }

    static QString libraryFileName();
    // The library's path in the program directory.
    static QString libraryPath();

    // True while the process-wide transfer-break entry is bound.
    static bool transferBreakBound();
    // Calls zqscaleSetTransBreak(0) when bound; returns whether it did.
    static bool breakTransfer();

private:
    void resolve(const char *name, void **slot);

    EntrySet m_set;
    QLibrary m_library;
    ZqScaleEntries m_entries;
    QStringList m_missing;
    QString m_error;
    bool m_loaded = false;
    bool m_holdsBreak = false;
};
