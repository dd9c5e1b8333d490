#pragma once
#include <QByteArray>

// Measures how deep a document's elements nest without building a tree, so a
// DOM parser (which recurses once per level) is only handed documents it can
// take. A file nested thousands of levels deep would otherwise end the
// program with a stack overflow.
class XmlNesting
{
public:
    // Far deeper than any label or settings file this system writes.
    static constexpr int kSaneDepth = 128;

    // True when the document is well-formed and no element lies deeper than
    // maxDepth (the root element is level 1).
    static bool isWithin(const QByteArray &xml, int maxDepth = kSaneDepth);
};
