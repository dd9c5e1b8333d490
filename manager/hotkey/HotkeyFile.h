#pragma once
#include <QCoreApplication>
#include <QByteArray>
#include <QString>
#include <QVector>

// Where a hotkey file goes, how it is written and how the editor reads it
// back: 224 lines, line k the LF code on hotkey k or -1 for none.
class HotkeyFile
{
    Q_DECLARE_TR_FUNCTIONS(HotkeyFile)

public:
    enum ReadResult {
        Read,
        // No file, or an empty one (a name just given in the scale table).
        Absent,
        // The file is there but holds no hotkey table; the reason says why.
        Unreadable,
    };

    // Far above 224 lines of the longest LF code; anything larger is no hotkey file.
    static constexpr qint64 MaxFileBytes = 64 * 1024;

    // workDir + "/" + fileName when that stays inside workDir, else empty.
    static QString pathInWorkDir(const QString &workDir, const QString &fileName);
    // Replaces the file as a whole; false with the reason when it cannot be
    // written (an empty path: the name leads out of the work directory).
    static bool write(const QString &path, const QByteArray &bytes, QString *why = nullptr);

    static ReadResult read(const QString &path, QVector<qint32> *codes, QString *why);
    // The 224 codes of a file's bytes (CR LF or LF, blank lines after the
    // last allowed); false with the reason for anything else.
    static bool parse(const QByteArray &bytes, QVector<qint32> *codes, QString *why);
};
