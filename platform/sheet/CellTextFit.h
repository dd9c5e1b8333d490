#pragma once
#include <QFont>
#include <QSize>
#include <QString>

// What of a cell's text a paint needs. A cell may hold 32,767 characters;
// laying all of them out at every paint stalls the sheet. Each line is cut to
// a prefix that still overflows the cell, and lines past what the cell can
// show are left off, before any layout of the whole text, so the cell shows
// what it showed with the whole text. The measuring grows with the cell's
// size, not with the text's length.
class CellTextFit
{
public:
    // A cell that does not wrap and elides at the right: the lines the cell
    // can show and more, each cut to a prefix wider than the cell. The lines
    // kept are the last ones when the text is aligned to the cell's bottom,
    // else the first ones (a centred text that does not fit shows its start).
    static QString unwrapped(const QString &text, const QFont &font, const QSize &cell, Qt::Alignment alignment);

    // A cell that wraps at word boundaries or anywhere, drawn in width x
    // height: the text whole when it fits the height; otherwise a prefix
    // whose lines fill the height and more, and *overflows is set: a text
    // taller than its cell shows its first lines.
    static QString wrapped(const QString &text, const QFont &font, const QSize &cell, bool *overflows);

private:
    // The first characters of text, at least count, never half a surrogate pair.
    static QString prefix(const QString &text, int count);
};
