#pragma once
#include <QCoreApplication>
#include <QString>

#include <cstdint>

// facconfig.ini beside the programs: the factory parameter block and the
// firmware file that may follow it.
class FactoryConfig
{
    Q_DECLARE_TR_FUNCTIONS(FactoryConfig)

public:
    enum { BlockSize = 256 };
    // 255 byte keys and a firmware path take a few kilobytes.
    static constexpr qint64 MaxBytes = 64 * 1024;

    // Fills block (byte 0 the marker, bytes 1..255 from the keys) and returns
    // the configured firmware path as written in the file, or empty when no
    // firmware follows. The file is read once: one that is missing, cannot be
    // read, changes while it is read or is past MaxBytes yields a block of
    // zeros after the marker, and *problem (when given) says why; such a
    // block must not be sent, as it would overwrite a scale's factory
    // settings. *problem is empty when the file gave its block.
    static QString read(const QString &iniPath, uint8_t *block, QString *problem = nullptr);

    // The key of byte n (1..255): the number padded with blanks to three places.
    static QString byteKey(int n);

    // The file a path from the file stands for on this system: backslashes
    // become slashes, a drive letter is dropped, a relative path is taken
    // from baseDir, and each part is matched without regard to letter case
    // when the exact name is missing. Empty when no such file exists.
    static QString resolvePath(const QString &path, const QString &baseDir);
};
