#include "CellTextFit.h"

#include <QFontMetricsF>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>

namespace {
// Where a view's text breaks its lines: the delegate gives line feeds as
// line separators.
bool breaksLine(QChar c)
{
    return c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// A first guess of the characters that overflow width: twice what average
// characters fill. A text of narrow characters takes a doubling or two more.
int firstGuess(const QFontMetricsF &metrics, int width)
{
    const qreal average = std::max<qreal>(1.0, metrics.averageCharWidth());
    return int(2 * width / average) + 8;
}
}

QString CellTextFit::prefix(const QString &text, int count)
{
    if (count >= text.size())
        return text;
    if (count > 0 && text.at(count - 1).isHighSurrogate())
        ++count;
    return text.left(count);
}

QString CellTextFit::unwrapped(const QString &text, const QFont &font, const QSize &cell, Qt::Alignment alignment)
{
    const QFontMetricsF metrics(font);
    const int width = std::max(1, cell.width());
    const int guess = firstGuess(metrics, width);
    // Short texts cost less to draw than to cut.
    if (text.size() <= guess)
        return text;
    // Lines of at least half the font's height, and two more for room: the
    // style looks at the line after the last it shows.
    const int lines = 2 * int(cell.height() / std::max<qreal>(1.0, metrics.height())) + 3;
    const bool fromEnd = alignment & Qt::AlignBottom;
    // The line breaks of the lines kept: from the start, or from the end.
    int start = 0;
    if (fromEnd) {
        start = text.size();
        for (int found = 0; start > 0; --start) {
            if (breaksLine(text.at(start - 1)) && ++found == lines)
                break;
        }
    }
    QString out;
    for (int line = 0; line < lines && start <= text.size(); ++line) {
        int end = start;
        while (end < text.size() && !breaksLine(text.at(end)))
            ++end;
        const QString whole = text.mid(start, end - start);
        // A prefix wider than the cell is elided where the whole line is.
        QString cut = prefix(whole, guess);
        for (int count = guess; cut.size() < whole.size() && metrics.horizontalAdvance(cut) <= width;) {
            count *= 2;
            cut = prefix(whole, count);
        }
        out += cut;
        if (end < text.size())
            out += text.at(end);
        start = end + 1;
    }
    return out;
}

QString CellTextFit::wrapped(const QString &text, const QFont &font, const QSize &cell, bool *overflows)
{
    const QFontMetricsF metrics(font);
    const int width = std::max(1, cell.width());
    const int height = std::max(0, cell.height());
    const int lines = int(height / std::max<qreal>(1.0, metrics.height())) + 2;
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    int count = lines * firstGuess(metrics, width);
    for (;;) {
        QString part = prefix(text, count);
        // As a painter's text lays it out: a line feed breaks the line.
        QString laid = part;
        laid.replace(QLatin1Char('\n'), QChar::LineSeparator);
        QTextLayout layout(laid, font);
        layout.setTextOption(option);
        layout.beginLayout();
        qreal y = 0;
        qreal lastTop = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, y));
            lastTop = y;
            y += line.height();
        }
        layout.endLayout();
        if (part.size() == text.size()) {
            *overflows = y > height;
            return text;
        }
        // The prefix's last line may break otherwise than the whole text's;
        // the lines above it are the text's own. They fill the cell.
        if (lastTop >= height) {
            *overflows = true;
            return part;
        }
        count *= 2;
    }
}
