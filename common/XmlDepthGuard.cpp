#include "XmlDepthGuard.h"

#include <QXmlStreamReader>

XmlDepthGuard::Verdict XmlDepthGuard::check(const QByteArray &xml, int maxDepth)
{
    QXmlStreamReader reader(xml);
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (++depth > maxDepth)
                return TooDeep;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    // A document the flat reader cannot follow to its end is not handed on:
    // the part it did not see could nest without limit.
    return reader.hasError() ? Malformed : Fits;
}
