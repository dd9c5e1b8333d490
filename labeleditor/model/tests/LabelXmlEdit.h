#pragma once
#include <QByteArray>

// A label file with `what` put into the element of that tag met
// `occurrence` times before it: as an attribute, or as its first content.
// Empty when the file has no such element.
inline QByteArray injectIntoElement(QByteArray xml, const QByteArray &tag, int occurrence, const QByteArray &what,
    bool attribute)
{
    int at = -1;
    for (int n = 0; n <= occurrence; ++n) {
        do
            at = xml.indexOf("<" + tag, at + 1);
        while (at >= 0 && !QByteArray(" />\n").contains(xml.at(at + 1 + tag.size())));
        if (at < 0)
            return QByteArray();
    }
    const int nameEnd = at + 1 + tag.size();
    if (attribute)
        return xml.insert(nameEnd, " " + what);
    const int close = xml.indexOf('>', nameEnd);
    if (xml.at(close - 1) == '/')
        return xml.replace(close - 1, 2, ">" + what + "</" + tag + ">");
    return xml.insert(close + 1, what);
}
