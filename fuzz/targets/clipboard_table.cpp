// Text on the clipboard, put there by any program, read as a block of
// cells when it is pasted into a sheet. Besides not crashing, the block
// must come back the same when the sheet copies it and reads it again, and
// read for a smaller place it must be the same block cut to that place.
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
    const int maxRows = size > 0 ? data[0] % 5 : 0;
    const int maxCols = size > 1 ? data[1] % 5 : 0;
    const ClipboardTable::Block block = ClipboardTable::parse(text, maxRows, maxCols);
    int width = 0;
    bool same = block.rowCount == rows.size() && block.rows.size() == qMin(maxRows, int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        width = qMax(width, int(rows.at(i).size()));
        if (same && i < block.rows.size())
            same = block.rows.at(i) == rows.at(i).mid(0, maxCols);
    }
    if (!same || block.colCount != width) {
        std::fprintf(stderr, "a block read for a smaller place is not the block cut to it\n");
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
