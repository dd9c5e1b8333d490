// A PLU text file (.txp) loaded by the manager into PLU records.
#include "FuzzTarget.h"
#include "LocalText.h"
#include "PluTextFile.h"
#include "TPLU.h"

#include <cstdlib>

int fuzzOneInput(const uint8_t *data, size_t size)
{
    QList<TPLU> records;
    QString why;
    const bool read = PluTextFile::read(fuzz::scratchFile(fuzz::bytes(data, size), QStringLiteral(".txp")), &records, &why);
    // Never more records than the bound; a refused file says why.
    if (records.size() > PluTextFile::MaxRecords || read == !why.isEmpty())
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
