/*
 * Compares two parsed XML trees, the file as read and the file a save would write, and lists what
 * the original says that the saved one drops or changes. Comparer walks both trees from the
 * document node. For each matched element it checks the attributes, skipping the made-anew pairs,
 * then compares texts, comments and other nodes as multisets, then pairs the children. Children
 * are paired first by identical subtree through their hash, then each leftover original child
 * against the best-scoring unused saved sibling of its tag. sameValue decides when two spellings
 * count as one value, and phrases condenses the list for display.
 */
#include "LabelFileDiff.h"

#include <QCoreApplication>
#include <QHash>
#include <QImage>
#include <QtEndian>
#include <algorithm>
#include <cstring>

#include "LabelPictureCodec.h"

namespace {
// Siblings of one tag weighed against each other for the closest match;
// the writer keeps the order of what it keeps, so the right one is near.
constexpr int kCandidates = 8;

// The gate comes before decoding because fromBase64 skips characters outside its alphabet, so
// arbitrary text would otherwise decode to some bytes and might match.
bool isBase64Text(const QString &text)
{
    for (const QChar c : text) {
        const ushort u = c.unicode();
        const bool letter = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9');
        if (!letter && u != '+' && u != '/' && u != '=' && u != ' ' && u != '\t' && u != '\n' && u != '\r')
            return false;
    }
    return true;
}

// Equal bytes, or the longer holds zeros past the shorter's end: a reader
// fills what is missing with zeros.
bool sameUpToZeros(const QByteArray &a, const QByteArray &b)
{
    const QByteArray &shorter = a.size() <= b.size() ? a : b;
    const QByteArray &longer = a.size() <= b.size() ? b : a;
    // Example: a = 01 02 and b = 01 02 00 00 compare equal over two bytes and the tail is all
    // zero, so the result is true; with b = 01 02 00 05 it is false.
    if (std::memcmp(shorter.constData(), longer.constData(), size_t(shorter.size())) != 0)
        return false;
    return std::all_of(longer.cbegin() + shorter.size(), longer.cend(), [](char c) { return c == 0; });
}

// The picture in a label file's stream form (a marker, then a picture
// file); null for anything else.
QImage picture(const QByteArray &bytes)
{
    // A zero big-endian marker stands for no picture, so it never counts as one; fewer than 4
    // bytes cannot hold the marker.
    if (bytes.size() < 4 || qFromBigEndian<quint32>(bytes.constData()) == 0)
        return QImage();
    // fromRawData wraps the bytes after the marker without copying them; bytes outlives the call.
    const QImage image =
        LabelPictureCodec::decodeChecked(QByteArray::fromRawData(bytes.constData() + 4, bytes.size() - 4));
    // Converting to ARGB32 lets pictures stored in different pixel formats compare equal by their
    // dots alone.
    return image.isNull() ? image : image.convertToFormat(QImage::Format_ARGB32);
}

// An element in a path: its name, its place among siblings of that name
// when there are more, and the kind it says it is ("Shape 2 (Rect)").
QString label(const LabelXmlTree::Node &node)
{
    // Example: a repeated "Shape" with ordinal 2 and type="Rect" gives "Shape 2 (Rect)". A type
    // that is empty, equal to the tag, or longer than 24 characters is left out.
    QString shown = node.tag;
    if (node.repeated)
        shown += QLatin1Char(' ') + QString::number(node.ordinal);
    for (const auto &attribute : node.attributes) {
        if (attribute.first == QLatin1String("type") && attribute.second != node.tag && !attribute.second.isEmpty()
            && attribute.second.size() <= 24)
            shown += QStringLiteral(" (%1)").arg(attribute.second);
    }
    return shown;
}

// Holds both trees by reference and appends differences to out in the order the original is
// walked; one instance serves one compare call.
class Comparer
{
public:
    Comparer(const LabelXmlTree &original, const LabelXmlTree &saved, const LabelFileDiff::MadeAnew &madeAnew)
        : o(original), s(saved), anew(madeAnew)
    {
    }

    QVector<LabelFileDiff::Difference> out;

    // depth: 0 for the document, 1 for the root element.
    void nodes(int oi, int si, const QString &path, int depth)
    {
        // A missing attribute is an Attribute difference, and a differing value that sameValue
        // does not excuse is a ChangedAttribute. Attributes that only the saved element has are
        // never reported.
        const LabelXmlTree::Node &a = o.node(oi);
        for (const auto &attribute : a.attributes) {
            if (madeAnew(a.tag, attribute.first))
                continue;
            const QString *value = s.attribute(si, attribute.first);
            if (!value)
                add(LabelFileDiff::Attribute, path, attribute.first);
            else if (*value != attribute.second && !LabelFileDiff::sameValue(attribute.second, *value))
                add(LabelFileDiff::ChangedAttribute, path, attribute.first);
        }
        const LabelXmlTree::Node &b = s.node(si);
        // Order among these nodes does not matter; only how many of each are present.
        missing(a.texts, b.texts, LabelFileDiff::Text, path);
        missing(a.comments, b.comments, LabelFileDiff::Comment, path);
        missing(a.others, b.others, LabelFileDiff::Other, path);
        children(oi, si, path, depth);
    }

private:
    const LabelXmlTree &o;
    const LabelXmlTree &s;
    const LabelFileDiff::MadeAnew &anew;

    bool madeAnew(const QString &tag, const QString &name) const
    {
        return anew.contains(qMakePair(tag, name));
    }

    void add(LabelFileDiff::Kind kind, const QString &path, const QString &name = QString())
    {
        LabelFileDiff::Difference difference;
        difference.kind = kind;
        difference.path = path;
        difference.name = name;
        out.append(difference);
    }

    // saved is taken by value so that each match is consumed. Original [x, x] against saved [x]
    // therefore reports one x.
    void missing(const QStringList &original, QStringList saved, LabelFileDiff::Kind kind, const QString &path)
    {
        for (const QString &text : original) {
            const int at = saved.indexOf(text);
            if (at < 0)
                add(kind, path, text);
            else
                saved.removeAt(at);
        }
    }

    // How alike two elements of one tag look, by their attributes alone.
    int likeness(int oi, int si) const
    {
        const auto &a = o.node(oi).attributes;
        const auto &b = s.node(si).attributes;
        int score = 0;
        // This two-pointer walk finds every shared name only when both lists are ordered by name.
        // A shared name scores 1, or 2 with an equal value: {h=1, type=Rect, w=5} against {h=1,
        // type=Rect, w=6} scores 2 + 2 + 1 = 5.
        for (int i = 0, j = 0; i < a.size() && j < b.size();) {
            if (a.at(i).first < b.at(j).first) {
                ++i;
            } else if (b.at(j).first < a.at(i).first) {
                ++j;
            } else {
                score += a.at(i).second == b.at(j).second ? 2 : 1;
                ++i;
                ++j;
            }
        }
        return score;
    }

    void children(int oi, int si, const QString &path, int depth)
    {
        const QVector<int> &oc = o.node(oi).children;
        const QVector<int> &sc = s.node(si).children;
        // Marks the saved children already paired; each may pair only once.
        QVector<bool> used(sc.size(), false);
        // Subtrees the save writes as they are, whatever their place.
        QMultiHash<uint, int> byHash;
        // First pass: an original child with an identical unused subtree among the saved children
        // is paired wherever that subtree sits and needs no further look.
        for (int j = 0; j < sc.size(); ++j)
            byHash.insert(s.node(sc.at(j)).hash, j);
        QVector<int> rest;
        for (int i = 0; i < oc.size(); ++i) {
            bool found = false;
            const uint hash = o.node(oc.at(i)).hash;
            // constFind yields the first entry for the key; the key test stops the loop at the end
            // of that key's entries.
            for (auto it = byHash.constFind(hash); it != byHash.cend() && it.key() == hash; ++it) {
                if (!used.at(it.value()) && o.sameSubtree(oc.at(i), s, sc.at(it.value()))) {
                    used[it.value()] = true;
                    found = true;
                    break;
                }
            }
            if (!found)
                rest.append(i);
        }
        // Every child was paired identically, so nothing below differs.
        if (rest.isEmpty())
            return;
        // The others each against the closest of the first few unmatched of its tag.
        QHash<QString, QVector<int>> byTag;
        for (int j = 0; j < sc.size(); ++j) {
            if (!used.at(j))
                byTag[s.node(sc.at(j)).tag].append(j);
        }
        QHash<QString, int> firstFree;
        for (int i : qAsConst(rest)) {
            const LabelXmlTree::Node &child = o.node(oc.at(i));
            // Below the document and the root, a child's path starts afresh, so the root's own
            // name never leads a path.
            const QString childPath = depth <= 1 ? label(child) : path + QStringLiteral(" > ") + label(child);
            const QVector<int> candidates = byTag.value(child.tag);
            // A reference into firstFree, so the skip past used candidates persists for later
            // children of the same tag.
            int &first = firstFree[child.tag];
            while (first < candidates.size() && used.at(candidates.at(first)))
                ++first;
            int best = -1;
            int bestScore = -1;
            // At most kCandidates unused siblings are scored. A tie keeps the earlier one, since
            // only a strictly higher score replaces the best: scores 3, 5, 5 pick the second.
            for (int k = first, seen = 0; k < candidates.size() && seen < kCandidates; ++k) {
                const int j = candidates.at(k);
                if (used.at(j))
                    continue;
                ++seen;
                const int score = likeness(oc.at(i), sc.at(j));
                if (score > bestScore) {
                    best = j;
                    bestScore = score;
                }
            }
            // No unused sibling of that tag is left: the whole element is reported and its subtree
            // is not examined.
            if (best < 0) {
                add(LabelFileDiff::Element, childPath);
                continue;
            }
            used[best] = true;
            // Recurses so that the matched pair reports its own attribute and content differences
            // under childPath.
            nodes(oc.at(i), sc.at(best), childPath, depth + 1);
        }
    }
};
}

QVector<LabelFileDiff::Difference> LabelFileDiff::compare(const LabelXmlTree &original, const LabelXmlTree &saved,
    const MadeAnew &madeAnew)
{
    // An empty original has nothing that a save could drop.
    if (original.size() == 0)
        return {};
    // An empty saved tree drops everything. This gives one Element difference named by the root's
    // tag, or an empty path when there is no root.
    if (saved.size() == 0) {
        Difference whole;
        whole.path = original.node(0).children.isEmpty() ? QString() : original.node(original.node(0).children.first()).tag;
        return {whole};
    }
    // The document node: what stands outside the root, then the root itself.
    Comparer comparer(original, saved, madeAnew);
    comparer.nodes(0, 0, QString(), 0);
    return comparer.out;
}

bool LabelFileDiff::sameValue(const QString &original, const QString &saved)
{
    // Checks run from cheapest to costliest: text, numbers, bytes, then decoded pictures.
    if (original == saved)
        return true;
    bool originalNumber = false;
    bool savedNumber = false;
    const double a = original.toDouble(&originalNumber);
    const double b = saved.toDouble(&savedNumber);
    // For example, "1.50" and "1.5" are equal here. When only one side parses as a number, the
    // base64 checks below still apply.
    if (originalNumber && savedNumber)
        return a == b;
    if (!isBase64Text(original) || !isBase64Text(saved))
        return false;
    const QByteArray originalBytes = QByteArray::fromBase64(original.toLatin1());
    const QByteArray savedBytes = QByteArray::fromBase64(saved.toLatin1());
    if (sameUpToZeros(originalBytes, savedBytes))
        return true;
    // A picture packed another way with the same dots.
    const QImage originalPicture = picture(originalBytes);
    // When the original holds no picture, unequal bytes mean unequal values. A saved side that
    // does not decode gives a null image, which never equals the original's.
    if (originalPicture.isNull())
        return false;
    return originalPicture == picture(savedBytes);
}

QString LabelFileDiff::describe(const Difference &difference)
{
    // An empty path marks a difference on the document node itself, or the loss of a whole file
    // with no root.
    const QString where = difference.path.isEmpty()
        ? QCoreApplication::translate("LabelFileDiff", "outside the label's elements")
        : difference.path;
    // Whitespace runs collapse to single spaces, and the name is capped at 40 characters so one
    // phrase stays short.
    QString name = difference.name.simplified();
    if (name.size() > 40)
        name = name.left(40) + QStringLiteral("...");
    switch (difference.kind) {
    case Element:
        return where;
    case Attribute:
        return QCoreApplication::translate("LabelFileDiff", "%1, attribute %2").arg(where, name);
    case ChangedAttribute:
        return QCoreApplication::translate("LabelFileDiff", "%1, value of %2").arg(where, name);
    case Text:
        return QCoreApplication::translate("LabelFileDiff", "%1, text").arg(where);
    case Comment:
        return QCoreApplication::translate("LabelFileDiff", "%1, comment").arg(where);
    case Other:
        return QCoreApplication::translate("LabelFileDiff", "%1, %2").arg(where, name);
    }
    return where;
}

QStringList LabelFileDiff::phrases(const QVector<Difference> &differences, int shown)
{
    // Whole elements first, the parts of elements after them.
    QVector<Difference> ordered = differences;
    // stable_sort keeps the original order within each kind; Element sorts first as the enum's
    // first member.
    std::stable_sort(ordered.begin(), ordered.end(),
        [](const Difference &a, const Difference &b) { return a.kind < b.kind; });
    QStringList descriptions;
    QHash<QString, int> counts;
    for (const Difference &difference : qAsConst(ordered)) {
        const QString text = describe(difference);
        // Identical descriptions merge into one entry that keeps the place of its first
        // occurrence.
        if (!counts.contains(text))
            descriptions.append(text);
        ++counts[text];
    }
    QStringList phrases;
    int told = 0;
    for (int i = 0; i < descriptions.size() && i < shown; ++i) {
        const int count = counts.value(descriptions.at(i));
        phrases << (count == 1 ? descriptions.at(i)
                               : QCoreApplication::translate("LabelFileDiff", "%1 (%2 times)")
                                     .arg(descriptions.at(i))
                                     .arg(count));
        told += count;
    }
    // rest counts differences, not descriptions. For example, 7 differences with shown 3 and
    // counts 2, 1, 1 among the shown give told 4 and "3 more".
    const int rest = differences.size() - told;
    if (rest > 0)
        phrases << (rest == 1 ? QCoreApplication::translate("LabelFileDiff", "1 more")
                              : QCoreApplication::translate("LabelFileDiff", "%1 more").arg(rest));
    return phrases;
}
