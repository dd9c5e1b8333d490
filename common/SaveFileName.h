#pragma once
#include <QString>
#include <QStringList>

// The name a save dialog's answer is written under. A name typed without a
// suffix gets the one of the chosen file type (the selected name filter), or
// the caller's default suffix when it has one, as the dialogs do on the
// desktop the programs came from; the file dialog on Linux adds none by itself.
class SaveFileName
{
public:
    enum SuffixRule {
        // Only a name without a suffix is completed.
        AddWhenMissing,
        // A name whose suffix no offered file type lists is completed too:
        // for writers that choose the file's format by its suffix.
        AddUnlessOffered,
    };

    // The suffixes one name filter lists, in order: "Scr Files (*.scr)" gives
    // ("scr"); patterns without a plain suffix ("*", "*.*") give none.
    static QStringList filterSuffixes(const QString &nameFilter);
    // The first name filter of a ";;"-separated list.
    static QString firstFilter(const QString &filters);
    // The name to write for the answer of a dialog offering filters, with
    // selectedFilter chosen.
    static QString complete(const QString &name, const QString &filters, const QString &selectedFilter,
        const QString &defaultSuffix = QString(), SuffixRule rule = AddWhenMissing);
    // The suffix the dialog itself adds to a bare name while selectedFilter is chosen.
    static QString suffixFor(const QString &selectedFilter, const QString &defaultSuffix);
    // Whether two names denote one file (through links too); names of files
    // not yet there compare as absolute paths.
    static bool sameFile(const QString &a, const QString &b);
};
