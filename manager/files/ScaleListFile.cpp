#include "ScaleListFile.h"

#include <QCoreApplication>
#include <QDir>

#include "BoundedFile.h"
#include "LocalText.h"
#include "OneLineText.h"
#include "SafeFileWriter.h"
#include "ScaleListModel.h"

QString ScaleListFile::fieldText(const QString &text)
{
    return OneLineText::blanked(text);
}

QByteArray ScaleListFile::encode(const ScaleListModel &model, const QDateTime &savedAt)
{
    QByteArray bytes;
    for (int row = 0; row < ScaleListModel::RowCount; ++row) {
        QStringList fields = model.rowTexts(row, savedAt);
        for (QString &f : fields)
            f = fieldText(f);
        bytes += LocalText::toBytes(fields.join(QLatin1Char('\t')));
        bytes += LocalText::crlf();
    }
    return bytes;
}

qint64 ScaleListFile::lineBytes(const QStringList &fields)
{
    return LocalText::toBytes(fields.join(QLatin1Char('\t'))).size() + LocalText::crlf().size();
}

qint64 ScaleListFile::rowLineBytes(const QStringList &fields)
{
    QStringList row;
    row << QStringLiteral("N");
    for (int i = 1; i < ScaleListModel::ColumnCount; ++i)
        row << (i < fields.size() ? fields.at(i) : QString());
    row << QStringLiteral("yyyy-MM-dd hh:mm:ss"); // as long as the time written
    return lineBytes(row);
}

int ScaleListFile::tooLongRow(const ScaleListModel &model)
{
    for (int row = 0; row < ScaleListModel::RowCount; ++row) {
        if (rowLineBytes(model.rowTexts(row, QDateTime())) > MaxLineBytes)
            return row;
    }
    return -1;
}

QString ScaleListFile::tooLongRowText(int row, qint64 bytes)
{
    return QCoreApplication::translate("ScaleListFile",
        "row %1 would take a line of %2 bytes, and a line of a scale list holds at most %3 bytes")
        .arg(row + 1)
        .arg(bytes)
        .arg(MaxLineBytes);
}

bool ScaleListFile::write(const QString &path, const ScaleListModel &model, QString *error, const QDateTime &savedAt)
{
    // A file the reader would refuse is not written at all.
    const int row = tooLongRow(model);
    if (row >= 0) {
        if (error)
            *error = QCoreApplication::translate("ScaleListFile", "Cannot write the file %1: %2")
                         .arg(QDir::toNativeSeparators(path), tooLongRowText(row, rowLineBytes(model.rowTexts(row, QDateTime()))));
        return false;
    }
    // Nor one with a '?' where the locale's encoding has no bytes for a
    // character (possible only under an 8-bit locale).
    for (int r = 0; r < ScaleListModel::RowCount; ++r) {
        for (const QString &field : model.rowTexts(r, savedAt)) {
            const QString text = fieldText(field);
            QByteArray bytes;
            const int bad = LocalText::encode(text, &bytes);
            if (bad < 0)
                continue;
            if (error)
                *error = QCoreApplication::translate("ScaleListFile", "Cannot write the file %1: %2")
                             .arg(QDir::toNativeSeparators(path),
                                 QCoreApplication::translate("ScaleListFile", "row %1: %2")
                                     .arg(r + 1)
                                     .arg(LocalText::unencodable(text, bad)));
            return false;
        }
    }
    return SafeFileWriter::write(path, encode(model, savedAt), error);
}

namespace {
// A line no table row would be missed for: blank, or an unchecked row with
// nothing but its time.
bool holdsNothing(const QStringList &fields)
{
    const QString first = fields.first().trimmed();
    if (!first.isEmpty() && first.compare(QLatin1String("N"), Qt::CaseInsensitive) != 0)
        return false;
    for (int i = 1; i < fields.size(); ++i) {
        if (i != ScaleListModel::FieldCount - 1 && !fields.at(i).trimmed().isEmpty())
            return false;
    }
    return true;
}

// The fields of a line as the table holds them: a carriage return, which
// no cell can hold, becomes a blank in a text column as a pasted one does,
// and empties a file name column, whose name would lead elsewhere. Returns
// how many cells that changed.
int takeAsCells(QStringList *fields)
{
    int changed = 0;
    for (int i = 1; i < fields->size() && i < ScaleListModel::ColumnCount; ++i) {
        QString &field = (*fields)[i];
        if (ScaleListFile::fitsAField(field))
            continue;
        field = ScaleListModel::isFileColumn(i) ? QString() : ScaleListFile::fieldText(field);
        ++changed;
    }
    return changed;
}

bool fieldsPastALine(const QStringList &fields)
{
    for (int i = ScaleListModel::FieldCount; i < fields.size(); ++i) {
        if (!fields.at(i).trimmed().isEmpty())
            return true;
    }
    return false;
}
}

bool ScaleListFile::read(const QString &path, QList<QStringList> *lines, int maxLines, QString *why, Beyond *beyond)
{
    lines->clear();
    if (beyond)
        *beyond = Beyond();
    const auto fail = [lines, why](const QString &reason) {
        lines->clear();
        if (why)
            *why = reason;
        return false;
    };
    // Line by line and no further than the table's rows, so an oversized
    // file is never held whole. For beyond, lines past the rows are read in
    // the same pass, up to as many again, for what a save of the table would
    // drop; a file that pass refuses (a line past the rows too long, say) is
    // read again no further than the rows.
    QStringList texts;
    QStringList rest;
    QString reason;
    const int probe = 2 * maxLines;
    bool restRead = false;
    if (beyond) {
        const BoundedFile::LineBounds wider {probe * MaxLineBytes, probe, true, MaxLineBytes};
        if (BoundedFile::readLines(path, wider, &texts, &reason) == BoundedFile::Read) {
            restRead = true;
            rest = texts.mid(maxLines);
            texts = texts.mid(0, maxLines);
        }
    }
    const BoundedFile::LineBounds bounds {maxLines * MaxLineBytes, maxLines, true, MaxLineBytes};
    if (!restRead && BoundedFile::readLines(path, bounds, &texts, &reason) != BoundedFile::Read)
        return fail(reason);
    bool scaleLine = false;
    for (const QString &text : qAsConst(texts)) {
        if (text.contains(QChar(0)))
            return fail(QCoreApplication::translate("ScaleListFile", "it is not a text file"));
        QStringList fields = text.split(QLatin1Char('\t'), Qt::KeepEmptyParts);
        const QString first = fields.first().trimmed().toUpper();
        if (!first.isEmpty() && first != QLatin1String("Y") && first != QLatin1String("N"))
            return fail(QCoreApplication::translate("ScaleListFile", "line %1 is not a line of a scale list")
                            .arg(lines->size() + 1));
        scaleLine = scaleLine || !first.isEmpty();
        if (beyond && fieldsPastALine(fields))
            ++beyond->linesWithMoreFields;
        const int changed = takeAsCells(&fields);
        if (beyond)
            beyond->cellsChanged += changed;
        // A row the table could not save again (a line without its time
        // near the bound) is refused like a line past it.
        if (rowLineBytes(fields) > MaxLineBytes)
            return fail(BoundedFile::tooLongLine(lines->size() + 1, MaxLineBytes));
        lines->append(fields);
    }
    if (!scaleLine)
        return fail(lines->isEmpty() ? QCoreApplication::translate("ScaleListFile", "it is empty")
                                     : QCoreApplication::translate("ScaleListFile", "it lists no scale"));
    if (beyond && texts.size() == maxLines) {
        if (!restRead) {
            beyond->moreLines = true;
            return true;
        }
        for (const QString &text : qAsConst(rest)) {
            if (!holdsNothing(text.split(QLatin1Char('\t'), Qt::KeepEmptyParts)))
                ++beyond->lines;
        }
        beyond->moreLines = texts.size() + rest.size() == probe;
    }
    return true;
}
