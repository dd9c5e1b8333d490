#pragma once
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

// What of the QR code's 14 content rows its 768-byte template keeps. Rows
// are written in order, each entry whole, and the first that does not fit
// ends the template; a reader takes no row after an end row.
class QrTemplateFit
{
    Q_DECLARE_TR_FUNCTIONS(QrTemplateFit)

public:
    static constexpr int kRowCount = 14;
    static constexpr int kTemplateSize = 768;

    // Bytes of a row's entry: FE FE, the row, the type, then the text's UTF-8
    // bytes and a 0 byte when there is text.
    static int entrySize(const QString &text);
    static QrTemplateFit of(const QVector<int> &types, const QStringList &texts);

    int writtenRows = 0;        // rows 0 .. writtenRows - 1 have their entries
    int endRow = kRowCount;     // the first row of type end
    int bytesOver = 0;          // what the rows before the end row need beyond the template
    QList<int> tooLong;         // rows before the end row whose entries do not fit
    QList<int> afterEnd;        // rows with a type or a text after the end row

    // The rows a reader gets back, and the preview shows: 0 .. keptRows() - 1.
    int keptRows() const { return qMin(writtenRows, endRow); }
    bool keepsAll() const { return tooLong.isEmpty() && afterEnd.isEmpty(); }
    // Which rows are not kept and why, rows counted from 1 as the dialog shows them.
    QString message() const;
};
