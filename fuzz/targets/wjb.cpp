// The scale-list file (.WJB) opened in the manager and put into the table,
// then saved and opened again: the table read back is the table saved.
#include <QDateTime>
#include <cstdlib>

#include "FuzzTarget.h"
#include "ScaleListFile.h"
#include "ScaleListModel.h"

namespace {
void fill(ScaleListModel *model, const QList<QStringList> &lines)
{
    for (int row = 0; row < lines.size(); ++row)
        model->fillRow(row, lines.at(row));
}

bool sameTable(const ScaleListModel &a, const ScaleListModel &b)
{
    for (int row = 0; row < ScaleListModel::RowCount; ++row) {
        if (a.isChecked(row) != b.isChecked(row))
            return false;
        for (int column = 1; column < ScaleListModel::ColumnCount; ++column) {
            if (a.cellText(row, column) != b.cellText(row, column))
                return false;
        }
    }
    return true;
}
}

int fuzzOneInput(const uint8_t *data, size_t size)
{
    const QString path = fuzz::scratchFile(fuzz::bytes(data, size), QStringLiteral(".WJB"));
    QList<QStringList> lines;
    ScaleListFile::Beyond beyond;
    if (!ScaleListFile::read(path, &lines, ScaleListModel::RowCount, nullptr, &beyond))
        return 0;
    ScaleListModel model;
    fill(&model, lines);
    // Every cell holds what a line's field can, and a save writes it all.
    for (int row = 0; row < ScaleListModel::RowCount; ++row) {
        for (int column = 1; column < ScaleListModel::ColumnCount; ++column) {
            if (!ScaleListFile::fitsAField(model.cellText(row, column)))
                std::abort();
        }
    }
    // Save refuses a row past the line bound; the reader must not give one.
    if (ScaleListFile::tooLongRow(model) >= 0)
        qFatal("a scale list read could not be saved");
    const QString again = fuzz::scratchFile(
        ScaleListFile::encode(model, QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5))), QStringLiteral("-again.WJB"));
    QString why;
    QList<QStringList> linesAgain;
    ScaleListFile::Beyond beyondAgain;
    if (!ScaleListFile::read(again, &linesAgain, ScaleListModel::RowCount, &why, &beyondAgain))
        qFatal("a saved scale list was not opened again: %s", qPrintable(why));
    if (beyondAgain.any())
        qFatal("a saved scale list holds more than its table");
    ScaleListModel back;
    fill(&back, linesAgain);
    if (!sameTable(model, back))
        qFatal("a saved scale list came back changed");

    // Set again as typed text, whatever a line held is one field of one line.
    for (int row = 0; row < lines.size(); ++row) {
        for (int column = 1; column < qMin(lines.at(row).size(), ScaleListModel::ColumnCount); ++column) {
            const QModelIndex index = model.index(row, column);
            model.setData(index, lines.at(row).at(column) + QStringLiteral("\t\n"));
            if (!ScaleListFile::fitsAField(model.cellText(row, column)))
                std::abort();
        }
    }
    if (ScaleListFile::tooLongRow(model) >= 0)
        qFatal("typing made a row longer than a line");
    return 0;
}

QList<QByteArray> fuzzSeeds()
{
    ScaleListModel model;
    model.fillRow(0, {QStringLiteral("Y"), QStringLiteral("1"), QString(), QStringLiteral("Front"), QString(),
                         QStringLiteral("127.0.0.2"), QStringLiteral("a.scr"), QStringLiteral("b.qlx"),
                         QStringLiteral("shop.txp"), QStringLiteral("upd.txp"), QStringLiteral("keys.txt")});
    model.fillRow(1, {QStringLiteral("N"), QStringLiteral("2"), QString(), QStringLiteral("Back"), QString(),
                         QStringLiteral("COM3/9600")});
    return {ScaleListFile::encode(model, QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5)))};
}
