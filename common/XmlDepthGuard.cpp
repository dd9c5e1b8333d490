#include "XmlDepthGuard.h"

#include <QXmlStreamReader>

XmlDepthGuard::Verdict XmlDepthGuard::check(const QByteArray &xml, int maxDepth)
{
    Limits limits;
    limits.maxDepth = maxDepth;
    return check(xml, limits);
}

namespace {
// Index just past the first `end` at or after from, or the size when none.
int skipPast(const QByteArray &xml, int from, const char *end)
{
    const int at = xml.indexOf(end, from);
    return at < 0 ? xml.size() : at + int(qstrlen(end));
}

bool startsAt(const QByteArray &xml, int at, const char *text)
{
    const int n = int(qstrlen(text));
    return at + n <= xml.size() && qstrncmp(xml.constData() + at, text, uint(n)) == 0;
}

int skipQuoted(const QByteArray &xml, int quoteAt)
{
    const int at = xml.indexOf(xml.at(quoteAt), quoteAt + 1);
    return at < 0 ? xml.size() : at + 1;
}

// True when some start tag holds more than max attributes. The stream
// reader compares every attribute of a tag with every other, so a tag of a
// hundred thousand of them would keep it busy for minutes: they are counted
// here first, as the '=' signs outside quotes of each start tag.
bool tagWithTooManyAttributes(const QByteArray &xml, int max)
{
    const int size = xml.size();
    int i = 0;
    while (i < size) {
        i = xml.indexOf('<', i);
        if (i < 0)
            return false;
        if (startsAt(xml, i, "<!--")) {
            i = skipPast(xml, i + 4, "-->");
        } else if (startsAt(xml, i, "<![CDATA[")) {
            i = skipPast(xml, i + 9, "]]>");
        } else if (startsAt(xml, i, "<?")) {
            i = skipPast(xml, i + 2, "?>");
        } else if (startsAt(xml, i, "<!")) {
            // A declaration: its internal subset may hold quoted '>' and comments.
            int depth = 0;
            for (i += 2; i < size;) {
                const char c = xml.at(i);
                if (c == '"' || c == '\'') {
                    i = skipQuoted(xml, i);
                } else if (startsAt(xml, i, "<!--")) {
                    i = skipPast(xml, i + 4, "-->");
                } else {
                    ++i;
                    if (c == '[')
                        ++depth;
                    else if (c == ']')
                        --depth;
                    else if (c == '>' && depth <= 0)
                        break;
                }
            }
        } else {
            int attributes = 0;
            for (++i; i < size && xml.at(i) != '>';) {
                const char c = xml.at(i);
                if (c == '"' || c == '\'') {
                    i = skipQuoted(xml, i);
                    continue;
                }
                if (c == '=' && ++attributes > max)
                    return true;
                ++i;
            }
        }
    }
    return false;
}
}

XmlDepthGuard::Verdict XmlDepthGuard::check(const QByteArray &xml, const Limits &limits)
{
    if (limits.maxAttributes < INT_MAX && tagWithTooManyAttributes(xml, limits.maxAttributes))
        return TooLarge;
    QXmlStreamReader reader(xml);
    int depth = 0;
    int nodes = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (++depth > limits.maxDepth)
                return TooDeep;
            if (++nodes > limits.maxNodes || reader.attributes().size() > limits.maxAttributes)
                return TooLarge;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::Characters:
            if (!reader.isWhitespace() && ++nodes > limits.maxNodes)
                return TooLarge;
            break;
        case QXmlStreamReader::Comment:
        case QXmlStreamReader::ProcessingInstruction:
        case QXmlStreamReader::EntityReference:
            if (++nodes > limits.maxNodes)
                return TooLarge;
            break;
        default:
            break;
        }
    }
    // A document the flat reader cannot follow to its end is not handed on:
    // the part it did not see could nest without limit.
    return reader.hasError() ? Malformed : Fits;
}
