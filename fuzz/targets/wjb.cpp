// The scale-list file (.WJB) opened in the manager and put into the table.
#include <QDateTime>
#include <cstdlib>

#include "FuzzTarget.h"
#include "ScaleListFile.h"
#include "ScaleListModel.h"

int fuzzOneInput(const uint8_t *data, size_t size)
{
    const QString path = fuzz::scratchFile(fuzz::bytes(data, size), QStringLiteral(".WJB"));
    QList<QStringList> lines;
    ScaleListFile::Beyond beyond;
    if (!ScaleListFile::read(path, &lines, ScaleListModel::RowCount, nullptr, &beyond))
        return 0;
    ScaleListModel model;
    for (int row = 0; row < lines.size(); ++row)
        model.fillRow(row, lines.at(row));
    ScaleListFile::encode(model, QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5)));
    // A cell holds what the file would: whatever a line held, set again as
    // typed text it is one field of one line.
    for (int row = 0; row < lines.size(); ++row) {
        for (int column = 1; column < qMin(lines.at(row).size(), ScaleListModel::ColumnCount); ++column) {
            const QModelIndex index = model.index(row, column);
            model.setData(index, lines.at(row).at(column) + QStringLiteral("\t\n"));
            if (!ScaleListFile::fitsAField(model.cellText(row, column)))
                std::abort();
        }
    }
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
