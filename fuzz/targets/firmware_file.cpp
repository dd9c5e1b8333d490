// A firmware file chosen for the upgrade or named by facconfig.ini: the
// Intel HEX check reads it line by line before anything reaches a scale.
#include <cstdlib>

#include "FirmwareFile.h"
#include "FuzzTarget.h"
#include "IntelHexFile.h"

int fuzzOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzz::bytes(data, size);
    QString why;
    const bool taken = IntelHexFile::check(bytes, &why);
    if (taken != why.isEmpty())
        std::abort();
    // The file road reads in lines of bounded length; it must agree.
    const FirmwareFile::Problem problem = FirmwareFile::check(fuzz::scratchFile(bytes, QStringLiteral(".Hex")));
    if (taken != (problem == FirmwareFile::Fine))
        std::abort();
    return 0;
}

QList<QByteArray> fuzzSeeds()
{
    return {QByteArray(":020000040800F2\r\n:0300300002337A1E\r\n:0400000508000000EF\r\n:00000001FF\r\n"),
        QByteArray(":10000000000102030405060708090A0B0C0D0E0F78\n:00000001FF\n\x1a"), QByteArray("hello\n")};
}
