// The compound file under a workbook: header, sector tables, directory and
// every stream of the root storage.
#include "CompoundFileReader.h"
#include "CompoundFileWriter.h"
#include "FuzzTarget.h"

int fuzzOneInput(const uint8_t *data, size_t size)
{
    CompoundFileReader reader;
    if (!reader.open(fuzz::bytes(data, size)))
        return 0;
    for (const QString &name : reader.streamNames())
        reader.stream(name);
    reader.stream(QStringLiteral("Workbook"));
    return 0;
}

QList<QByteArray> fuzzSeeds()
{
    QList<QByteArray> seeds;
    CompoundFileWriter small;
    small.addStream(QStringLiteral("Workbook"), QByteArray(300, 'w'));
    seeds << small.build();
    CompoundFileWriter mixed;
    mixed.addStream(QStringLiteral("Workbook"), QByteArray(5000, 'b'));
    mixed.addStream(QStringLiteral("Small"), QByteArray(70, 's'));
    seeds << mixed.build();
    return seeds;
}
