/*
 * Writes a ScaleListModel as tab-separated lines in the local text encoding, each ended with
 * LocalText::crlf, through SafeFileWriter, and reads such files back as rows of fields. fieldText
 * turns tabs and line breaks inside a field into spaces, so they cannot split it.
 */
#include "ScaleListFile.h"

#include <QFile>

#include "LocalText.h"
#include "SafeFileWriter.h"
#include "ScaleListModel.h"

QString ScaleListFile::fieldText(const QString &text)
{
    QString out = text;
    for (QChar &c : out) {
        if (c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            c = QLatin1Char(' ');
    }
    return out;
}

QByteArray ScaleListFile::encode(const ScaleListModel &model, const QDateTime &savedAt)
{
    QByteArray bytes;
    // The file always gets RowCount lines, whatever the rows hold.
    for (int row = 0; row < ScaleListModel::RowCount; ++row) {
        QStringList fields = model.rowTexts(row, savedAt);
        for (QString &f : fields)
            f = fieldText(f);
        bytes += LocalText::toBytes(fields.join(QLatin1Char('\t')));
        bytes += LocalText::crlf();
    }
    return bytes;
}

bool ScaleListFile::write(const QString &path, const ScaleListModel &model, QString *error, const QDateTime &savedAt)
{
    return SafeFileWriter::write(path, encode(model, savedAt), error);
}

bool ScaleListFile::read(const QString &path, QList<QStringList> *lines, int maxLines)
{
    lines->clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Line by line, so an oversized file is never held whole.
    while (lines->size() < maxLines && !file.atEnd()) {
        // Both "\n" and "\r\n" endings are cut, and empty fields are kept so columns stay in
        // place. Reading stops after maxLines, and false is returned only when the file cannot be
        // opened.
        QByteArray raw = file.readLine();
        if (raw.endsWith('\n'))
            raw.chop(1);
        if (raw.endsWith('\r'))
            raw.chop(1);
        lines->append(LocalText::toText(raw).split(QLatin1Char('\t'), Qt::KeepEmptyParts));
    }
    return true;
}
