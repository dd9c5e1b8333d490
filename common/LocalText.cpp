#include "LocalText.h"

#include <QTextCodec>

namespace {
QTextCodec *codec(LocalText::Encoding encoding = LocalText::Locale)
{
    return encoding == LocalText::Utf8 ? QTextCodec::codecForMib(106) : QTextCodec::codecForLocale();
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
    QTextCodec *const with = codec(encoding);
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
    // As toBytes: no byte-order mark in front.
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    QByteArray out = codec()->fromUnicode(text.constData(), text.size(), &state);
    if (state.invalidChars == 0 && state.remainingChars == 0) {
        bytes->swap(out);
        return -1;
    }
    bytes->clear();
    for (int i = 0; i < text.size(); ++i) {
        const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        QTextCodec::ConverterState one(QTextCodec::IgnoreHeader);
        codec()->fromUnicode(text.constData() + i, pair ? 2 : 1, &one);
        if (one.invalidChars > 0 || one.remainingChars > 0)
            return i;
        if (pair)
            ++i;
    }
    return text.size();
}

QString LocalText::encodingName()
{
    return QString::fromLatin1(codec()->name());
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
              "in the encoding of its locale (%4) and keeps their bytes as they are")
        .arg(line)
        .arg(hex)
        .arg(offset)
        .arg(encodingName());
}

QString LocalText::unencodable(const QString &text, int index)
{
    const bool pair = index + 1 < text.size() && text.at(index).isHighSurrogate();
    const uint code = pair ? QChar::surrogateToUcs4(text.at(index), text.at(index + 1)) : text.at(index).unicode();
    return tr("\"%1\" holds the character U+%2, which the encoding of the program's locale (%3) cannot write")
        .arg(text, QStringLiteral("%1").arg(code, 4, 16, QLatin1Char('0')).toUpper(), encodingName());
}

bool LocalText::isUtf8()
{
    return codec()->mibEnum() == 106;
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
