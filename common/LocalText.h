#pragma once
#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

class QTextCodec;

// The one place that turns "local 8-bit" bytes (PLU, scale-list, hotkey and
// export files, JSON handed to the scale library) into text and back. The
// encoding is the codeset of the process's locale as the C library names it
// (GB18030 under zh_CN.GB18030, UTF-8 under a UTF-8 locale), found once. Qt's
// own locale codec cannot serve: built with ICU it is UTF-8 whatever the
// locale. The C and POSIX locales name plain ASCII, which would refuse every
// shop's letters; their files are taken as UTF-8, as Qt takes file names.
//
// A shop's files are kept as the shop wrote them: decode and encode report
// the first byte or character the locale's encoding cannot take instead of
// putting a replacement character in its place, so a reader refuses the
// line and a writer refuses the save rather than change what it holds.
class LocalText
{
    Q_DECLARE_TR_FUNCTIONS(LocalText)
public:
    // Replaces what it cannot decode or encode; for texts that are not a
    // shop's (paths, messages of the system, what a scale sent).
    static QString toText(const QByteArray &bytes);
    static QByteArray toBytes(const QString &text);

    // Settings files are UTF-8 whatever the locale.
    enum Encoding { Locale, Utf8 };
    // -1 with *text set when every byte decodes; otherwise the offset of the
    // first byte that does not (a sequence cut short at the end included).
    static int decode(const QByteArray &bytes, QString *text, Encoding encoding = Locale);
    // -1 with *bytes set when every character encodes; otherwise the index
    // of the first character that does not.
    static int encode(const QString &text, QByteArray *bytes);
    // The locale's encoding as the C library names it ("UTF-8", "GB18030",
    // "ISO-8859-1").
    static QString encodingName();
    // Its codec, for a reader that takes one (the settings class); it
    // replaces what it cannot convert, so check with decode first.
    static QTextCodec *codec();

    // Reasons that follow a file's name, as BoundedFile's do: the byte at
    // offset of line (both from 1 as the user counts them) was not text,
    // or a character given could not be written.
    static QString undecodable(int line, int offset, char byte, Encoding encoding = Locale);
    static QString unencodable(const QString &text, int index);

    // True when local bytes are UTF-8 already, so a reader may skip the codec.
    static bool isUtf8();
    // Splits file content into lines, accepting CR LF and LF alike.
    static QStringList lines(const QByteArray &content);
    // The same, refusing the first line with a byte that does not decode:
    // false, *why saying which (undecodable), *out empty.
    static bool lines(const QByteArray &content, QStringList *out, QString *why, Encoding encoding = Locale);
    static const QByteArray &crlf();
};
