// Text on the clipboard, put there by any program, read as a block of
// cells when it is pasted into a sheet. Besides not crashing, the block
// must come back the same when the sheet copies it and reads it again.
#include <cstdio>
#include <cstdlib>

#include "ClipboardTable.h"
#include "FuzzTarget.h"

int fuzzOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(fuzz::bytes(data, size));
    const QVector<QStringList> rows = ClipboardTable::parse(text);
    if (ClipboardTable::parse(ClipboardTable::write(rows)) != rows) {
        std::fprintf(stderr, "a block read from the clipboard does not read back the same once written\n");
        std::abort();
    }
    return 0;
}

QList<QByteArray> fuzzSeeds()
{
    return {
        QByteArrayLiteral("a\tb\tc\r\nd\te\tf\r\n"),
        QByteArrayLiteral("APPLE\t\"multi\nline\"\t5\tkg\r\n\"quoted \"\"x\"\"\"\tNUTS\t7\r\n"),
        QByteArrayLiteral("\"a\tb\"\tc\rd\n\ne"),
        QByteArrayLiteral("\"never closed\tx\r\ny"),
        QByteArrayLiteral("x\"y\t\"a\"b\t\"\"\r\n"),
    };
}
