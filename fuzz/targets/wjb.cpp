// The scale-list file (.WJB) opened in the manager and put into the table.
#include <QDateTime>

#include "FuzzTarget.h"
#include "ScaleListFile.h"
#include "ScaleListModel.h"

int fuzzOneInput(const uint8_t *data, size_t size)
{
    const QString path = fuzz::scratchFile(fuzz::bytes(data, size), QStringLiteral(".WJB"));
    QList<QStringList> lines;
    if (!ScaleListFile::read(path, &lines))
        return 0;
    ScaleListModel model;
    for (int row = 0; row < lines.size(); ++row)
        model.fillRow(row, lines.at(row));
    ScaleListFile::encode(model, QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5)));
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
