// The compound file under a workbook: header, sector tables, directory and
// every stream of the root storage; the streams read are written again and
// read back the same, each by its name, whatever order the tree lists them in.
#include <cstdio>
#include <cstdlib>

#include "CompoundFileReader.h"
#include "CompoundFileWriter.h"
#include "FuzzTarget.h"

#include <QMap>

int fuzzOneInput(const uint8_t *data, size_t size)
{
    CompoundFileReader reader;
    if (!reader.open(fuzz::bytes(data, size)))
        return 0;
    // A stream is known by its name, without regard to case; the order of
    // the directory tree is the writer's own, so it is not compared.
    CompoundFileWriter writer;
    QMap<QString, QPair<QString, QByteArray>> written;
    for (const QString &name : reader.streamNames()) {
        const QString key = name.toUpper();
        // Of names alike but for their case, a reader finds the first.
        if (written.contains(key))
            continue;
        bool ok = false;
        const QByteArray bytes = reader.stream(name, &ok);
        // The writer keeps names of up to 31 characters.
        if (ok && name.size() <= 31) {
            writer.addStream(name, bytes);
            written.insert(key, {name, bytes});
        }
    }
    reader.stream(QStringLiteral("Workbook"));

    CompoundFileReader again;
    bool same = again.open(writer.build());
    QStringList names;
    for (const QString &name : again.streamNames())
        names << name.toUpper();
    names.sort();
    same = same && names == QStringList(written.keys());
    for (const auto &stream : written) {
        bool ok = false;
        same = same && again.stream(stream.first, &ok) == stream.second && ok;
    }
    if (!same) {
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
