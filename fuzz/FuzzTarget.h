#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <cstddef>
#include <cstdint>

// One fuzz target: a reader of outside bytes fed one input. Each file in
// targets/ defines both functions; the libFuzzer program and the regression
// test that replays fuzz/regressions/<target>/ compile the same file.
int fuzzOneInput(const uint8_t *data, size_t size);
// Inputs made by the project's own writers: the corpus starts from them and
// the regression test replays them too.
QList<QByteArray> fuzzSeeds();

namespace fuzz {
// Writes bytes to a scratch file whose name ends in suffix (".xls") and
// returns its path; the same path is reused by every input.
QString scratchFile(const QByteArray &bytes, const QString &suffix);
// A folder that lives as long as the process.
QString scratchDir();
// Writes bytes to a file of a new name in the scratch folder (name with a
// number in front) and removes the one of that name made before. Readers
// that go through the settings class need it: that class keeps a parsed file
// while its time stamp and size stay the same, and two inputs of one size
// written within the time stamp's resolution would read as the first.
QString freshFile(const QByteArray &bytes, const QString &name);
inline QByteArray bytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), int(size));
}
}
