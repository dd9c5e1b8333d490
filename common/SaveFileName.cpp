/*
 * Completes the name a save dialog returned. suffixFor takes the caller's default suffix, or else
 * the first plain suffix that filterSuffixes reads from the chosen filter's last parentheses.
 * complete appends that suffix unless the name keeps a suffix of its own. sameFile compares by
 * device and inode when both files exist, and by absolute path otherwise.
 */
#include "SaveFileName.h"

#include "FileStamp.h"

#include <QFileInfo>
#include <QRegularExpression>

QStringList SaveFileName::filterSuffixes(const QString &nameFilter)
{
    // "Text (*.a *.b)": the patterns are in the last parentheses; a filter
    // without them is a pattern list itself.
    static const QRegularExpression described(QStringLiteral("\\(([^()]*)\\)\\s*$"));
    const QRegularExpressionMatch match = described.match(nameFilter);
    const QString patterns = match.hasMatch() ? match.captured(1) : nameFilter;
    // Only "*.ext" with no wildcard or dot in ext counts: "*.scr" gives "scr", while "*", "*.*"
    // and "*.tar.gz" give nothing.
    static const QRegularExpression plain(QStringLiteral("^\\*\\.([^*?\\[\\].]+)$"));
    QStringList suffixes;
    for (const QString &pattern : patterns.split(QRegularExpression(QStringLiteral("[\\s;]+")), Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch m = plain.match(pattern);
        if (m.hasMatch())
            suffixes << m.captured(1);
    }
    return suffixes;
}

QString SaveFileName::firstFilter(const QString &filters)
{
    return filters.section(QStringLiteral(";;"), 0, 0);
}

QString SaveFileName::suffixFor(const QString &selectedFilter, const QString &defaultSuffix)
{
    return defaultSuffix.isEmpty() ? filterSuffixes(selectedFilter).value(0) : defaultSuffix;
}

QString SaveFileName::complete(const QString &name, const QString &filters, const QString &selectedFilter,
    const QString &defaultSuffix, SuffixRule rule)
{
    const QString suffix = suffixFor(selectedFilter, defaultSuffix);
    if (name.isEmpty() || suffix.isEmpty())
        return name;
    const QString typed = QFileInfo(name).suffix();
    bool keep = !typed.isEmpty();
    // With AddUnlessOffered a typed suffix is kept only when some offered filter lists it, in any
    // letter case: with "*.txt" offered and chosen, "a.TXT" stays and "a.foo" becomes "a.foo.txt".
    if (keep && rule == AddUnlessOffered) {
        keep = false;
        for (const QString &filter : filters.split(QStringLiteral(";;")))
            keep = keep || filterSuffixes(filter).contains(typed, Qt::CaseInsensitive);
    }
    if (keep)
        return name;
    // A trailing dot has no suffix and is not doubled: "report." becomes "report.csv".
    return name.endsWith(QLatin1Char('.')) ? name + suffix : name + QLatin1Char('.') + suffix;
}

bool SaveFileName::sameFile(const QString &a, const QString &b)
{
    // A hard link has a path of its own: only device and inode tell it.
    const FileStamp sa = FileStamp::of(a), sb = FileStamp::of(b);
    if (sa.exists() && sb.exists())
        return sa.sameFileAs(sb);
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}
