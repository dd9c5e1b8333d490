/*
 * Parses XML bytes into the flat LabelXmlTree node vector and compares subtrees of two trees.
 * parse walks the reader's tokens with a stack of open element indices. Each element is appended
 * when it starts. Its hash and its children's repeated flags are set when it ends, after all its
 * children have ended and been hashed. attribute and sameSubtree rely on parse having sorted each
 * node's attributes by name.
 */
#include "LabelXmlTree.h"

#include <QHash>
#include <QXmlStreamReader>
#include <algorithm>

namespace {
uint mix(uint hash, uint value)
{
    // Folds one value into a running hash; the order of the folds matters, so the same texts or
    // children in another order hash differently.
    return (hash ^ value) * 16777619u + 0x9e3779b9u;
}

uint textHash(uint hash, const QString &text)
{
    return mix(hash, qHash(text));
}

uint listHash(uint hash, const QStringList &list)
{
    hash = mix(hash, uint(list.size()));
    for (const QString &text : list)
        hash = textHash(hash, text);
    return hash;
}

bool whitespaceOnly(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isSpace(); });
}
}

bool LabelXmlTree::parse(const QByteArray &bytes, QString *error)
{
    m_nodes.clear();
    m_nodes.append(Node());
    // Elements open now, innermost last, with how many children of each
    // tag each has so far.
    QVector<int> open {0};
    // One count table per open element, kept parallel to open; index 0 belongs to the document
    // node.
    QVector<QHash<QString, int>> tagCounts(1);
    QString run;  // the character data since the last other node
    // Attaches the pending run to the innermost open element, or to node 0 outside the root. Runs
    // of whitespace alone, such as indentation between elements, are dropped, so reformatting does
    // not change the tree.
    const auto flush = [&]() {
        if (!run.isEmpty() && !whitespaceOnly(run))
            m_nodes[open.last()].texts.append(run);
        run.clear();
    };
    // A node that is neither an element nor text ends the text before it.
    const auto other = [&](const QString &text) {
        flush();
        m_nodes[open.last()].others.append(text);
    };
    QXmlStreamReader reader(bytes);
    // Namespace declarations are attributes like any other, and names are
    // compared as written.
    reader.setNamespaceProcessing(false);
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            flush();
            Node element;
            element.tag = reader.qualifiedName().toString();
            const QXmlStreamAttributes attributes = reader.attributes();
            element.attributes.reserve(attributes.size());
            for (const QXmlStreamAttribute &attribute : attributes)
                element.attributes.append({attribute.qualifiedName().toString(), attribute.value().toString()});
            // Sorted so that attribute order in the file does not matter and attribute() can
            // binary-search.
            std::sort(element.attributes.begin(), element.attributes.end(),
                [](const QPair<QString, QString> &a, const QPair<QString, QString> &b) { return a.first < b.first; });
            // Counted from 1 per tag within the parent: the third <Shape> under one parent gets
            // ordinal 3.
            element.ordinal = ++tagCounts.last()[element.tag];
            // The vector's size before the append is the new element's position.
            const int index = m_nodes.size();
            m_nodes[open.last()].children.append(index);
            m_nodes.append(element);
            open.append(index);
            tagCounts.append(QHash<QString, int>());
            break;
        }
        case QXmlStreamReader::EndElement: {
            flush();
            // Children end before their parent, so every child hash read below is already final.
            const int index = open.takeLast();
            const QHash<QString, int> counts = tagCounts.takeLast();
            // The reference stays valid here because no node is appended before the break.
            Node &element = m_nodes[index];
            uint hash = textHash(0, element.tag);
            for (const auto &attribute : qAsConst(element.attributes))
                hash = textHash(textHash(hash, attribute.first), attribute.second);
            hash = listHash(listHash(listHash(hash, element.texts), element.comments), element.others);
            for (int child : qAsConst(element.children)) {
                Node &c = m_nodes[child];
                // Uses the parent's final counts: when a parent holds two <Text> children both get
                // true, and a single <Shape> beside them gets false.
                c.repeated = counts.value(c.tag) > 1;
                hash = mix(hash, c.hash);
            }
            element.hash = hash;
            break;
        }
        case QXmlStreamReader::Characters:
            // Character pieces add up into one run, so text the reader splits, as around a CDATA
            // section, becomes one text entry.
            run += reader.text();
            break;
        case QXmlStreamReader::Comment:
            flush();
            m_nodes[open.last()].comments.append(reader.text().toString());
            break;
        case QXmlStreamReader::ProcessingInstruction:
            other(QStringLiteral("<?%1 %2?>")
                      .arg(reader.processingInstructionTarget(), reader.processingInstructionData())
                      .trimmed());
            break;
        case QXmlStreamReader::DTD:
            other(reader.text().toString());
            break;
        case QXmlStreamReader::EntityReference:
            other(QLatin1Char('&') + reader.name() + QLatin1Char(';'));
            break;
        default:  // the declaration, the document's start and end
            break;
        }
    }
    // On a read error the tree is discarded entirely, not kept partly built.
    if (reader.hasError()) {
        if (error)
            *error = reader.errorString();
        m_nodes.clear();
        return false;
    }
    // Flushes any run still pending at the end. Node 0 never gets an EndElement, so its hash stays
    // 0 and the root element's repeated flag stays false.
    flush();
    return true;
}

const QString *LabelXmlTree::attribute(int index, const QString &name) const
{
    const auto &attributes = m_nodes.at(index).attributes;
    // Binary search over the name-sorted attributes; the returned pointer points into the node and
    // is only good until the tree is parsed again.
    const auto it = std::lower_bound(attributes.cbegin(), attributes.cend(), name,
        [](const QPair<QString, QString> &a, const QString &n) { return a.first < n; });
    return it != attributes.cend() && it->first == name ? &it->second : nullptr;
}

bool LabelXmlTree::sameSubtree(int index, const LabelXmlTree &other, int otherIndex) const
{
    const Node &a = m_nodes.at(index);
    const Node &b = other.m_nodes.at(otherIndex);
    // The hash rejects most unequal subtrees at once. Equal hashes do not prove equality, so every
    // field and then each child pair is still compared.
    if (a.hash != b.hash || a.tag != b.tag || a.attributes != b.attributes || a.texts != b.texts
        || a.comments != b.comments || a.others != b.others || a.children.size() != b.children.size())
        return false;
    for (int i = 0; i < a.children.size(); ++i) {
        // Children are matched by position, so the same children in another order compare unequal.
        if (!sameSubtree(a.children.at(i), other, b.children.at(i)))
            return false;
    }
    return true;
}
