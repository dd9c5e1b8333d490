#pragma once
#include <QByteArray>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

// An XML document as a plain tree of what it says: each element's name, its
// attributes by name, its text, comments and other nodes, and its children.
// How the file spells it (the declaration, attribute order, whitespace
// between elements, entity or CDATA form of a text) is not kept, so two
// files that say the same in other spellings give trees that compare equal.
class LabelXmlTree
{
public:
    struct Node
    {
        QString tag;  // empty for the document node
        QVector<QPair<QString, QString>> attributes;  // sorted by name
        QStringList texts;     // runs of character data that are not whitespace alone
        QStringList comments;
        QStringList others;    // processing instructions, a document type, unresolved entities
        QVector<int> children;
        int ordinal = 1;        // its place among the parent's children of its tag, from 1
        bool repeated = false;  // the parent holds more children of its tag
        uint hash = 0;          // of the whole subtree: equal subtrees hash equal
    };

    // False for a document the reader cannot read (it names the fault in
    // *error); the tree is empty then. The caller bounds the size beforehand.
    bool parse(const QByteArray &bytes, QString *error = nullptr);

    // Node 0 is the document: the root element is its element child, and
    // what stands outside the root (comments, instructions) is its own.
    const Node &node(int index) const { return m_nodes.at(index); }
    int size() const { return m_nodes.size(); }
    // The value of the node's attribute, or null when it has none.
    const QString *attribute(int index, const QString &name) const;
    // Whether the two subtrees say exactly the same.
    bool sameSubtree(int index, const LabelXmlTree &other, int otherIndex) const;

private:
    QVector<Node> m_nodes;
};
