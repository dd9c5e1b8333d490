#pragma once
#include <QByteArray>

// Looks at XML before it reaches a parser that recurses once per element
// level (the DOM parser runs out of stack some ten thousand levels down).
// Reads with a flat loop, so no input can make the check itself recurse.
class XmlDepthGuard
{
public:
    enum Verdict {
        Fits,      // well-formed and no deeper than allowed
        TooDeep,   // an element nested past the allowed depth
        Malformed, // not well-formed XML before reaching that depth
    };
    // Far deeper than any file these programs write, far from what breaks a parser.
    static constexpr int DefaultMaxDepth = 256;

    static Verdict check(const QByteArray &xml, int maxDepth = DefaultMaxDepth);
};
