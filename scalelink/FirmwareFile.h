#pragma once
#include <QCoreApplication>
#include <QString>

// The firmware file a job is about to hand to the library: it is checked
// before the scale is told that an upgrade follows, because the library sends
// whatever the file holds, even nothing or a text that is no firmware.
class FirmwareFile
{
    Q_DECLARE_TR_FUNCTIONS(FirmwareFile)

public:
    // TooLarge: more than the library sends (ZQSCALE_MAX_FILE_BYTES).
    enum Problem { Fine, Missing, Empty, Unreadable, NotIntelHex, TooLarge };

    // why gets the Intel HEX fault of a file that is not one.
    static Problem check(const QString &path, QString *why = nullptr);
    // What is wrong with the file, for the user: names the file as shown.
    static QString message(Problem problem, const QString &shownPath, const QString &why = QString());
    // check and message in one: empty when the file can be sent.
    static QString problemText(const QString &path);
};
