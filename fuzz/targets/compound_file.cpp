// The compound file under a workbook: header, sector tables, directory and
// every stream of the root storage; the streams read are written again and
// read back the same.
#include <cstdio>
#include <cstdlib>

#include "CompoundFileReader.h"
#include "CompoundFileWriter.h"
#include "FuzzTarget.h"

int fuzzOneInput(const uint8_t *data, size_t size)
{
    CompoundFileReader reader;
    if (!reader.open(fuzz::bytes(data, size)))
        return 0;
    CompoundFileWriter writer;
    QVector<QPair<QString, QByteArray>> written;
    for (const QString &name : reader.streamNames()) {
        bool ok = false;
        const QByteArray bytes = reader.stream(name, &ok);
        // The writer keeps names of up to 31 characters.
        if (ok && name.size() <= 31) {
            writer.addStream(name, bytes);
            written.append({name, bytes});
        }
    }
    reader.stream(QStringLiteral("Workbook"));

    CompoundFileReader again;
    bool same = again.open(writer.build());
    QStringList names;
    for (const auto &stream : written) {
        names << stream.first;
        bool ok = false;
        same = same && again.stream(stream.first, &ok) == stream.second && ok;
    }
    if (!same || again.streamNames() != names) {
        std::fprintf(stderr, "streams read from a compound file do not read back the same once written\n");
        std::abort();
    }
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
