#pragma once
#include <QByteArray>
#include <climits>

// Looks at XML before it reaches a parser that recurses once per element
// level (the DOM parser runs out of stack some ten thousand levels down) and
// holds every node at once. Reads with a flat loop and keeps nothing, so no
// input can make the check itself recurse or grow.
class XmlDepthGuard
{
public:
    enum Verdict {
        Fits,      // well-formed and within every limit
        TooDeep,   // an element nested past the allowed depth
        TooLarge,  // more nodes, or attributes on one element, than allowed
        Malformed, // not well-formed XML before reaching a limit
    };
    // Far deeper than any file these programs write, far from what breaks a parser.
    static constexpr int DefaultMaxDepth = 256;

    struct Limits {
        int maxDepth = DefaultMaxDepth;
        // Elements and the other nodes a DOM keeps (text that is not only
        // blanks, comments, processing instructions).
        int maxNodes = INT_MAX;
        int maxAttributes = INT_MAX; // on one element
    };

    static Verdict check(const QByteArray &xml, int maxDepth = DefaultMaxDepth);
    static Verdict check(const QByteArray &xml, const Limits &limits);
};
