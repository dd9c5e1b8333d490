/*
 * Works out which QR content rows the template keeps and words the result. of makes three passes
 * over the rows: one finds the first end row, one replays the writer to count the rows that fit,
 * and one sorts the rest into rows cut for size and rows stranded after the end row. message turns
 * those two lists into dialog text.
 */
#include "QrTemplateFit.h"

#include <QCoreApplication>

namespace {

// Rows 7, 8, 9 and 12 (from 0) as "8-10, 13".
QString rowList(const QList<int> &rows)
{
    QStringList runs;
    for (int i = 0; i < rows.size();) {
        int j = i;
        // Extends the run while rows are consecutive; rows must be ascending, as of builds them.
        while (j + 1 < rows.size() && rows[j + 1] == rows[j] + 1)
            ++j;
        runs << (i == j ? QString::number(rows[i] + 1)
                        : QStringLiteral("%1-%2").arg(rows[i] + 1).arg(rows[j] + 1));
        i = j + 1;
    }
    return runs.join(QStringLiteral(", "));
}

} // namespace

int QrTemplateFit::entrySize(const QString &text)
{
    const int bytes = text.toUtf8().size();
    // Example: "abc" takes 4 + 3 + 1 = 8 bytes and an empty text takes 4. A non-ASCII character
    // counts all of its UTF-8 bytes.
    return 4 + (bytes ? bytes + 1 : 0);
}

QrTemplateFit QrTemplateFit::of(const QVector<int> &types, const QStringList &texts)
{
    QrTemplateFit fit;
    const int rows = qMin(kRowCount, qMin(types.size(), texts.size()));
    fit.endRow = rows;
    // Stops at the first row of type 0; with none, endRow stays at the row count.
    for (int r = 0; r < rows && fit.endRow == rows; ++r) {
        if (types.at(r) == 0)
            fit.endRow = r;
    }
    // The writer's rule: every row in order, until one does not fit.
    int written = 0;
    for (int r = 0; r < rows; ++r) {
        const int entry = entrySize(texts.at(r));
        // Stops at the first row that does not fit, so a shorter row after it is not written
        // either.
        if (written + entry > kTemplateSize)
            break;
        written += entry;
        fit.writtenRows = r + 1;
    }
    int needed = 0;
    for (int r = 0; r < rows; ++r) {
        if (r < fit.endRow) {
            needed += entrySize(texts.at(r));
            // Counted from the first unwritten row onward, even when a later row on its own would
            // have fit.
            if (r >= fit.writtenRows)
                fit.tooLong << r;
        } else if (r > fit.endRow && (types.at(r) != 0 || !texts.at(r).isEmpty())) {
            fit.afterEnd << r;
        }
    }
    fit.bytesOver = qMax(0, needed - kTemplateSize);
    return fit;
}

QString QrTemplateFit::message() const
{
    QStringList parts;
    if (!tooLong.isEmpty())
        parts << tr("The QR code template holds %1 bytes, the rows %2 bytes too many: rows %3 are not kept.")
                     .arg(kTemplateSize)
                     .arg(bytesOver)
                     .arg(rowList(tooLong));
    if (!afterEnd.isEmpty())
        parts << tr("Rows %1 come after the end row %2 and are not kept.").arg(rowList(afterEnd)).arg(endRow + 1);
    // Empty when every row is kept.
    return parts.join(QLatin1Char('\n'));
}
