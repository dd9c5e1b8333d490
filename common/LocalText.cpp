#include "LocalText.h"

#include <QTextCodec>

#include <cerrno>
#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

namespace {
struct LocalEncoding {
    QByteArray name;
    QTextCodec *codec = nullptr;
};

// The codeset setlocale(LC_ALL, "") would give, read without changing the
// process's locale under threads that may already run.
QByteArray localeCodeset()
{
    const locale_t locale = newlocale(LC_CTYPE_MASK, "", locale_t(0));
    if (locale == locale_t(0))
        return QByteArray();
    const QByteArray name(nl_langinfo_l(CODESET, locale));
    freelocale(locale);
    return name;
}

LocalEncoding resolve()
{
    LocalEncoding e;
    e.name = localeCodeset();
    const QByteArray upper = e.name.toUpper();
    if (upper.isEmpty() || upper == "ANSI_X3.4-1968" || upper == "ASCII" || upper == "US-ASCII")
        e.name = "UTF-8";
    e.codec = QTextCodec::codecForName(e.name);
    if (!e.codec) {
        e.name = "UTF-8";
        e.codec = QTextCodec::codecForMib(106);
    }
    return e;
}

const LocalEncoding &local()
{
    static const LocalEncoding e = resolve();
    return e;
}

QTextCodec *codecFor(LocalText::Encoding encoding)
{
    return encoding == LocalText::Utf8 ? QTextCodec::codecForMib(106) : local().codec;
}

// Qt's converters for other encodings than UTF-8 put U+FFFD in place of a
// bad byte and drop a sequence cut short at the end without a word, so the
// C library's converter finds them: the offset of the first byte that is
// no text of the locale's encoding, or -1.
int firstForeignByte(const QByteArray &bytes)
{
    const iconv_t converter = iconv_open("UTF-8", local().name.constData());
    if (converter == iconv_t(-1))
        return -1;
    char *in = const_cast<char *>(bytes.constData());
    size_t left = size_t(bytes.size());
    int bad = -1;
    char out[1024];
    while (left > 0) {
        char *to = out;
        size_t room = sizeof out;
        if (iconv(converter, &in, &left, &to, &room) == size_t(-1) && errno != E2BIG) {
            // EILSEQ stops at a bad byte, EINVAL at a sequence cut short.
            bad = int(in - bytes.constData());
            break;
        }
    }
    iconv_close(converter);
    return bad;
}

struct Decoded {
    QString text;
    int invalid = 0;
    int remaining = 0;
};

Decoded decodePart(QTextCodec *codec, const char *bytes, int size)
{
    QTextCodec::ConverterState state;
    Decoded d;
    d.text = codec->toUnicode(bytes, size, &state);
    d.invalid = state.invalidChars;
    d.remaining = state.remainingChars;
    return d;
}

// True when the piece is written whole: Qt's converters other than UTF-8
// and Latin-1 put a substitute in place of a character they lack, or drop
// it, without a word, so what is written must read back as it was.
bool encodedWhole(QTextCodec *codec, const QChar *text, int size, QByteArray *out)
{
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    *out = codec->fromUnicode(text, size, &state);
    if (state.invalidChars > 0 || state.remainingChars > 0)
        return false;
    return codec->mibEnum() == 106 || codec->toUnicode(*out) == QString(text, size);
}
}

QString LocalText::toText(const QByteArray &bytes)
{
    return codec()->toUnicode(bytes);
}

QByteArray LocalText::toBytes(const QString &text)
{
    return codec()->fromUnicode(text);
}

int LocalText::decode(const QByteArray &bytes, QString *text, Encoding encoding)
{
    QTextCodec *const with = codecFor(encoding);
    if (with->mibEnum() != 106) {
        const int bad = firstForeignByte(bytes);
        if (bad >= 0) {
            text->clear();
            return bad;
        }
        *text = with->toUnicode(bytes);
        return -1;
    }
    Decoded whole = decodePart(with, bytes.constData(), bytes.size());
    if (whole.invalid == 0 && whole.remaining == 0) {
        text->swap(whole.text);
        return -1;
    }
    text->clear();
    if (whole.invalid == 0)
        return bytes.size() - whole.remaining;
    // The shortest beginning that holds a fault ends on the byte that made
    // it one; the sequence it broke began where the part before it left
    // bytes waiting for more.
    int good = 0;
    int bad = bytes.size();
    while (bad - good > 1) {
        const int mid = good + (bad - good) / 2;
        if (decodePart(with, bytes.constData(), mid).invalid > 0)
            bad = mid;
        else
            good = mid;
    }
    return qMax(0, bad - 1 - decodePart(with, bytes.constData(), bad - 1).remaining);
}

int LocalText::encode(const QString &text, QByteArray *bytes)
{
    QTextCodec *const with = codec();
    QByteArray out;
    if (encodedWhole(with, text.constData(), text.size(), &out)) {
        bytes->swap(out);
        return -1;
    }
    bytes->clear();
    for (int i = 0; i < text.size(); ++i) {
        const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        if (!encodedWhole(with, text.constData() + i, pair ? 2 : 1, &out))
            return i;
        if (pair)
            ++i;
    }
    return text.size();
}

QString LocalText::encodingName()
{
    return QString::fromLatin1(local().name);
}

QTextCodec *LocalText::codec()
{
    return local().codec;
}

QString LocalText::undecodable(int line, int offset, char byte, Encoding encoding)
{
    const QString hex = QStringLiteral("%1").arg(uchar(byte), 2, 16, QLatin1Char('0')).toUpper();
    if (encoding == Utf8) {
        return tr("its line %1 holds the byte %2 at position %3, which is no UTF-8 text; settings files are "
                  "read as UTF-8")
            .arg(line)
            .arg(hex)
            .arg(offset);
    }
    return tr("its line %1 holds the byte %2 at position %3, which is no %4 text; the program reads text files "
              "in the encoding of its locale (%4) and keeps their bytes as they are: run it under a locale of the "
              "file's encoding, or convert the file to %4 (for example with iconv)")
        .arg(line)
        .arg(hex)
        .arg(offset)
        .arg(encodingName());
}

QString LocalText::unencodable(const QString &text, int index)
{
    const bool pair = index + 1 < text.size() && text.at(index).isHighSurrogate();
    const uint code = pair ? QChar::surrogateToUcs4(text.at(index), text.at(index + 1)) : text.at(index).unicode();
    return tr("\"%1\" holds the character U+%2, which the encoding of the program's locale (%3) cannot write; "
              "run the program under a locale whose encoding has it (UTF-8 has every character)")
        .arg(text, QStringLiteral("%1").arg(code, 4, 16, QLatin1Char('0')).toUpper(), encodingName());
}

bool LocalText::isUtf8()
{
    return local().codec->mibEnum() == 106;
}

QStringList LocalText::lines(const QByteArray &content)
{
    QStringList out = toText(content).split(QLatin1Char('\n'));
    for (QString &line : out) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    // A final line break does not start another line.
    if (!out.isEmpty() && out.last().isEmpty())
        out.removeLast();
    return out;
}

bool LocalText::lines(const QByteArray &content, QStringList *out, QString *why, Encoding encoding)
{
    out->clear();
    QStringList read;
    int start = 0;
    while (start < content.size()) {
        int end = content.indexOf('\n', start);
        const int next = end < 0 ? content.size() : end + 1;
        if (end < 0)
            end = content.size();
        QByteArray raw = content.mid(start, end - start);
        if (raw.endsWith('\r'))
            raw.chop(1);
        QString text;
        const int bad = decode(raw, &text, encoding);
        if (bad >= 0) {
            if (why)
                *why = undecodable(read.size() + 1, bad + 1, raw.at(bad), encoding);
            return false;
        }
        read.append(text);
        start = next;
    }
    out->swap(read);
    return true;
}

const QByteArray &LocalText::crlf()
{
    static const QByteArray bytes("\r\n");
    return bytes;
}
