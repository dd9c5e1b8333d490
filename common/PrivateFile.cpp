#include "PrivateFile.h"

#include <QFile>

bool PrivateFile::ensure(const QString &path)
{
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (!QFile::exists(path)) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return false;
        // Set before anything is written, so no secret is ever readable by others.
        return file.setPermissions(ownerOnly);
    }
    return QFile::setPermissions(path, ownerOnly);
}
