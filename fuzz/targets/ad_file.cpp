// An advertising file (.Info) beside a PLU file: one text per line.
#include "FuzzTarget.h"
#include "LocalText.h"
#include "ScaleTextFiles.h"

#include <cstdlib>

int fuzzOneInput(const uint8_t *data, size_t size)
{
    QStringList lines;
    QString why;
    const bool read =
        ScaleTextFiles::readLines(fuzz::scratchFile(fuzz::bytes(data, size), QStringLiteral(".Info")), &lines, &why);
    // Never more than the bound, and a refused file says why.
    if (lines.size() > ScaleTextFiles::MaxAdLines || (!read && why.isEmpty()))
        std::abort();
    for (const QString &line : lines)
        LocalText::toBytes(line);
    return 0;
}

QList<QByteArray> fuzzSeeds()
{
    return {QByteArray("Welcome\r\nFresh today\r\n"), LocalText::toBytes(QString::fromUtf8("\xe6\xac\xa2\xe8\xbf\x8e\n"))};
}
