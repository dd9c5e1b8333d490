#pragma once
#include <QCoreApplication>
#include <QByteArray>
#include <QString>

class QIODevice;

// Intel HEX, the text form of the scales' firmware files: one record per
// line, ":" followed by hexadecimal byte pairs (count, address, type, data,
// check sum), the end-of-file record last. Anything after that record is not
// read, as loaders of the format do (tools often add a ^Z there).
class IntelHexFile
{
    Q_DECLARE_TR_FUNCTIONS(IntelHexFile)

public:
    // Longest record: 255 data bytes and five more, as hexadecimal digits.
    static constexpr int MaxRecordChars = 1 + 2 * (255 + 5);

    // True when the device's text is an Intel HEX file with data and its end
    // record; otherwise why says what is wrong, naming the line.
    static bool check(QIODevice *device, QString *why);
    static bool check(const QByteArray &bytes, QString *why);
};
