#include "XmlNesting.h"

#include <QXmlStreamReader>

bool XmlNesting::isWithin(const QByteArray &xml, int maxDepth)
{
    // The stream reader keeps its own small state per level and never recurses.
    QXmlStreamReader reader(xml);
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (++depth > maxDepth)
                return false;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    return !reader.hasError();
}
