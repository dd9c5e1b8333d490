#include "FuzzTarget.h"

#include <QFile>
#include <QTemporaryDir>

namespace fuzz {

QString scratchDir()
{
    static QTemporaryDir dir;
    return dir.path();
}

QString scratchFile(const QByteArray &bytes, const QString &suffix)
{
    const QString path = scratchDir() + QStringLiteral("/input") + suffix;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
    return path;
}

}
