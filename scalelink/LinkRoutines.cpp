#include "LinkRoutines.h"

#include <QJsonDocument>
#include <QJsonObject>

#include "LocalText.h"
#include "ProgramDir.h"

namespace LinkRoutines {

void loadIniFile(const ZqScaleEntries &entries)
{
    if (!entries.zqscaleLoadIniFile)
        return;
    // The library takes a char path, so the path is converted to local 8-bit text here.
    const QByteArray path = LocalText::toBytes(ProgramDir::filePath(QStringLiteral("SYSTEM.CFG")));
    entries.zqscaleLoadIniFile(path.constData());
}

int readScaleProtocol(const ZqScaleEntries &entries, int handle, int current)
{
    if (!entries.zqscaleGetScaleType)
        return current;
    // The buffer is zeroed, and its last byte is forced to the terminator after the call, so even
    // an answer that fills all 256 bytes reads as a bounded string.
    char buffer[256] = {};
    entries.zqscaleGetScaleType(handle, buffer, sizeof buffer);
    buffer[sizeof buffer - 1] = '\0';
    const QString text = LocalText::toText(QByteArray(buffer));
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
    // A text that is not a JSON object gives 0 rather than current; so does a Protocol value that
    // is missing or not a number.
    return doc.isObject() ? doc.object().value(QStringLiteral("Protocol")).toInt() : 0;
}
}
