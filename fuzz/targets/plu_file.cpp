// A PLU text file (.txp) loaded by the manager into PLU records.
#include "FuzzTarget.h"
#include "LocalText.h"
#include "PluTextFile.h"
#include "TPLU.h"

#include <cstdlib>

namespace {
// Whether every line of a file taken holds an LF code and, in each number
// column, nothing or a number of the column's kind as Qt reads one: no text
// reaches a scale as 0.
bool onlyNumbersInNumberColumns(const QByteArray &bytes)
{
    static const QList<int> whole {0, 2, 4, 5, 6, 7, 9, 10, 12, 13, 14, 15, 16, 17, 18, 20, 21, 22, 25};
    static const QList<int> decimal {8, 11, 23, 24};
    for (const QString &line : LocalText::lines(bytes)) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (line.trimmed().isEmpty() || PluTextFile::isBlank(fields))
            continue;
        if (fields.size() < 3 || fields.at(2).trimmed().isEmpty())
            return false;
        bool ok = true;
        for (int c = 0; ok && c < fields.size(); ++c) {
            const QString f = fields.at(c).trimmed();
            if (!f.isEmpty() && whole.contains(c))
                f.toInt(&ok);
            else if (!f.isEmpty() && decimal.contains(c))
                f.toDouble(&ok);
        }
        if (!ok)
            return false;
    }
    return true;
}
}

int fuzzOneInput(const uint8_t *data, size_t size)
{
    QList<TPLU> records;
    QString why;
    const bool read = PluTextFile::read(fuzz::scratchFile(fuzz::bytes(data, size), QStringLiteral(".txp")), &records, &why);
    // Never more records than the bound; a refused file says why.
    if (records.size() > PluTextFile::MaxRecords || read == !why.isEmpty())
        std::abort();
    // A file taken ends with its last line's end: one cut short (still being
    // written) is refused.
    if (read && size > 0 && data[size - 1] != '\n')
        std::abort();
    if (read && !onlyNumbersInNumberColumns(fuzz::bytes(data, size)))
        std::abort();
    return 0;
}

QList<QByteArray> fuzzSeeds()
{
    // As the PLU sheet tool saves a sheet: TAB-separated, CR LF between lines.
    return {LocalText::toBytes(QStringLiteral("1\tApple\t101\t\t\t1250\r\n2\tPear\t102\t\t\t300\r\n"
                                              "0\tLime\t104\t3\t1\t7\t2\t0\t5\t10\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t")),
        LocalText::toBytes(QString::fromUtf8("7\t\xe8\x8b\xb9\xe6\x9e\x9c\t8\t0\t0\t99999999\n"))};
}
