#pragma once
// A PLU workbook laid out as a spreadsheet program writes one: shared
// strings split over CONTINUE records (some in the middle of a string, some
// of them UTF-16), ROW records in blocks of 32 ahead of their cells, LABELSST,
// RK, NUMBER and MULRK cells. Row 1 holds the business name, row 3 the
// headings, the rows after them one PLU each. The tests and the open
// benchmark read it.
#include "CompoundFileWriter.h"
#include "StreamBuilder.h"
#include "XlsCellRecords.h"

#include <QStringList>

namespace LargeWorkbook {

inline QString label(int row)
{
    const int n = row - 2;
    return n <= 5 ? QStringLiteral("M%1").arg(n) : QString::number(n);
}
inline QString name(int row)
{
    // Every seventh name is Chinese, so the strings mix 8-bit and UTF-16.
    return row % 7 == 0 ? QString::fromUtf8("\xE9\x9D\xA2\xE5\x8C\x85 %1").arg(row) : QStringLiteral("Product %1").arg(row);
}
inline QString ingredients(int row) { return QStringLiteral("Flour, water, salt, batch %1").arg(row); }
inline int life(int row) { return row % 30; }
inline QString unit(int row)
{
    static const char *const units[] = {"kg", "lb", "oz"};
    return QString::fromLatin1(units[row % 3]);
}
inline double price(int row) { return (row % 1000) + 0.125; }
inline int tare(int row) { return row % 5; }
inline int itemCode(int row) { return 10000 + row; }
inline QStringList headings()
{
    return {QStringLiteral("Addr."), QStringLiteral("Product Name"), QStringLiteral("Ingredients"), QStringLiteral("Life"),
        QStringLiteral("Unit"), QStringLiteral("Unit Price"), QStringLiteral("Tare"), QStringLiteral("Item Code")};
}

// The SST and its CONTINUE records, each body at most 8224 bytes.
inline QByteArray sst(const QStringList &strings, quint32 references)
{
    using namespace StreamBuilder;
    const int most = 8224;
    QByteArray out, body = w32(references) + w32(quint32(strings.size()));
    quint16 id = 0x00FC;
    auto flush = [&] {
        out += rec(id, body);
        id = 0x003C;
        body.clear();
    };
    for (const QString &s : strings) {
        bool wide = false;
        for (QChar c : s)
            wide = wide || c.unicode() > 0xFF;
        const int unit = wide ? 2 : 1;
        // The count and option byte stay with the first character.
        if (body.size() + 3 + unit > most)
            flush();
        body += w16(quint16(s.size())) + QByteArray(1, char(wide ? 1 : 0));
        int done = 0;
        while (done < s.size()) {
            const int n = qMin(s.size() - done, (most - body.size()) / unit);
            for (int i = 0; i < n; ++i) {
                const ushort u = s.at(done + i).unicode();
                body += wide ? w16(u) : QByteArray(1, char(u));
            }
            done += n;
            if (done < s.size()) {
                // The rest goes on in a CONTINUE record after its own option byte.
                flush();
                body += QByteArray(1, char(wide ? 1 : 0));
            }
        }
    }
    flush();
    return out;
}

inline quint32 rk(int value) { return (quint32(value) << 2) | 2; }

// A worksheet's records of rows x cols empty cells that carry a format
// alone, a row's in one MULBLANK record, as spreadsheet programs write a
// formatted area.
inline QByteArray formattedBlanks(int rows, int cols)
{
    using namespace StreamBuilder;
    QByteArray sheet = rec(0x0200, w32(0) + w32(quint32(rows)) + w16(0) + w16(quint16(cols)) + w16(0));
    QByteArray blanks;
    for (int c = 0; c < cols; ++c)
        blanks += w16(15);
    for (int r = 0; r < rows; ++r) {
        sheet += rec(0x0208, w16(quint16(r)) + w16(0) + w16(quint16(cols)) + w16(285) + w32(0) + w16(0x0100) + w16(15));
        sheet += rec(0x00BE, w16(quint16(r)) + w16(0) + blanks + w16(quint16(cols - 1)));
    }
    return sheet;
}

// The workbook stream of a sheet with the given number of rows (at least
// 3); copies: that many such sheets; then the sheets of more.
inline QByteArray stream(int rows, int copies = 1, const QVector<QByteArray> &more = {})
{
    using namespace StreamBuilder;
    QStringList strings{QStringLiteral("Business Name"), QStringLiteral("kg"), QStringLiteral("lb"), QStringLiteral("oz")};
    strings += headings();
    const int fixedStrings = strings.size();
    quint32 references = 1 + 8;
    for (int r = 3; r < rows; ++r) {
        strings << label(r) << name(r) << ingredients(r);
        references += 4;
    }
    auto textIndex = [&](int row, int col) -> quint32 {
        if (row == 0)
            return 0;
        if (row == 2)
            return quint32(4 + col);
        if (col == 4)
            return quint32(1 + row % 3);
        return quint32(fixedStrings + (row - 3) * 3 + col);
    };

    QByteArray globals;
    for (int i = 0; i < 20; ++i)
        globals += rec(0x00E0, TXFRecord(0, i < 16 ? 0 : 2, 1).data());
    globals += rec(0x041E, TFormatRecord(164, QStringLiteral("0.000")).data());
    TXFRecord priceXf(0, 3, 1);
    priceXf.setFormat(164);
    globals += rec(0x00E0, priceXf.data()); // XF 20
    globals += sst(strings, references);

    auto labelSst = [&](int row, int col, int xf) {
        return rec(0x00FD, w16(quint16(row)) + w16(quint16(col)) + w16(quint16(xf)) + w32(textIndex(row, col)));
    };
    QByteArray sheet = rec(0x0225, w16(0) + w16(285));
    sheet += rec(0x007D, w16(1) + w16(2) + w16(20 * 256) + w16(15) + w16(0) + w16(0));
    sheet += rec(0x0200, w32(0) + w32(quint32(rows)) + w16(0) + w16(8) + w16(0));
    for (int block = 0; block < rows; block += 32) {
        const int end = qMin(rows, block + 32);
        for (int r = block; r < end; ++r) {
            if (r == 1)
                continue;
            const quint16 last = r == 0 ? 1 : 8;
            sheet += rec(0x0208, w16(quint16(r)) + w16(0) + w16(last) + w16(285) + w32(0) + w16(0x0100) + w16(15));
        }
        for (int r = block; r < end; ++r) {
            if (r == 0) {
                sheet += labelSst(0, 0, 15);
            } else if (r == 2) {
                for (int c = 0; c < 8; ++c)
                    sheet += labelSst(2, c, 16);
            } else if (r > 2) {
                sheet += labelSst(r, 0, 15) + labelSst(r, 1, 15) + labelSst(r, 2, 15);
                sheet += rec(0x027E, w16(quint16(r)) + w16(3) + w16(15) + w32(rk(life(r))));
                sheet += labelSst(r, 4, 15);
                TNumberRecord number(quint16(r), 5, 20, price(r));
                sheet += rec(0x0203, number.data());
                sheet += rec(0x00BD, w16(quint16(r)) + w16(6) + w16(15) + w32(rk(tare(r))) + w16(15)
                        + w32(rk(itemCode(r))) + w16(7));
            }
        }
    }
    sheet += rec(0x023E, QByteArray::fromHex("B60600000000400000000000000000000000"));
    return book(globals, QVector<QByteArray>(copies, sheet) + more);
}

inline QByteArray file(int rows, int copies = 1, const QVector<QByteArray> &more = {})
{
    CompoundFileWriter w;
    w.addStream(QStringLiteral("Workbook"), stream(rows, copies, more));
    return w.build();
}

} // namespace LargeWorkbook
