#include "SettingsRoundTrip.h"

#include <QStringList>

#include "FuzzTarget.h"
#include "SettingsFile.h"

namespace {
// QSettings lists keys it reads no value of: an empty one, or one it would
// name otherwise (a slash at an end, two together). No program has them.
bool readable(const QString &key)
{
    return !key.isEmpty() && !key.startsWith(QLatin1Char('/')) && !key.endsWith(QLatin1Char('/'))
        && !key.contains(QLatin1String("//"));
}
}

namespace fuzz {
void settingsReadBackEqual(const QString &path)
{
    const SettingsFile read(path);
    if (!read.readProblem().isEmpty())
        return;
    QStringList keys;
    for (const QString &key : read.allKeys()) {
        if (readable(key))
            keys << key;
    }
    const QString copyPath = freshFile(QByteArray(), QStringLiteral("copy.CFG"));
    {
        SettingsFile copy(copyPath);
        for (const QString &key : keys)
            copy.setValue(key, read.value(key));
        if (!copy.sync()) {
            if (copy.errorString().isEmpty())
                qFatal("a settings write refused without a reason");
            copy.revert();
            return;
        }
    }
    const SettingsFile back(copyPath);
    if (back.allKeys() != keys)
        qFatal("settings written came back with other keys");
    // The programs read values as text, numbers and lists of text.
    for (const QString &key : keys) {
        const QVariant was = read.value(key);
        const QVariant is = back.value(key);
        if (was.toString() != is.toString() || was.toStringList() != is.toStringList())
            qFatal("the setting %s came back changed", qPrintable(key));
    }
}
}
