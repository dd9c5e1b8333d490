#include "BarcodeFieldTable.h"

#include <atomic>
#include <cstring>

namespace {
struct Row {
    const char *name;
    uint8_t deviceCode;
    int maxDigits;
    uint8_t digitCount;
    uint8_t carriesDecimals;
    uint8_t encodable;
    ushort letter; // 0: none
};

const Row rows[BarcodeFieldTable::Rows] = {
    {"数(重)量", 0, 6, 0, 1, 1, 'W'},
    {"部门", 4, 3, 0, 0, 1, 'D'},
    {"货号", 5, 10, 0, 0, 1, 'I'},
    {"总价", 6, 8, 0, 0, 1, 'P'},
    {"单价", 7, 8, 0, 0, 1, 'U'},
    {"常数2X", 8, 9, 0, 0, 1, 0},
    {"条码校验和", 9, 1, 0, 0, 1, 'C'},
    {"生鲜码", 10, 6, 0, 0, 1, 'L'},
    {"折扣", 11, 2, 0, 0, 1, 'R'},
    {"常数X", 192, 9, 0, 0, 1, 0},
    {"计价方式", 224, 1, 0, 0, 0, 0},
    {"序号", 15, 5, 0, 0, 1, 0},
    {"日期", 4, 6, 6, 0, 1, 0},
    {"NULL", 0, 0, 0, 0, 1, 0},
    {"3103WWW.WWW", 8, 1, 1, 0, 1, 'A'},
    {"13YYMMDD", 9, 1, 1, 0, 1, 'Y'},
    {"93IIIII", 10, 1, 1, 0, 1, 'B'},
    {"#", 24, 2, 0, 0, 1, '#'},
    {"!", 25, 2, 0, 0, 0, '!'},
    {"$", 26, 2, 0, 0, 1, '$'},
    {"%", 27, 2, 0, 0, 1, '%'},
    {"&", 28, 2, 0, 0, 1, '&'},
    {"(", 29, 2, 0, 0, 0, '('},
    {")", 30, 2, 0, 0, 0, ')'},
    {"*", 31, 2, 0, 0, 0, '*'},
    {"+", 40, 2, 0, 0, 1, '+'},
    {"-", 41, 2, 0, 0, 0, '-'},
    {"/", 42, 2, 0, 0, 0, '/'},
    {"<", 43, 2, 0, 0, 0, '<'},
    {"=", 44, 2, 0, 0, 0, '='},
    {">", 45, 2, 0, 0, 0, '>'},
    {"?", 46, 2, 0, 0, 0, '?'},
    {"@", 47, 2, 0, 0, 0, '@'},
    {"[", 56, 2, 0, 0, 0, '['},
    {"\\", 57, 2, 0, 0, 0, '\\'},
    {"]", 58, 2, 0, 0, 0, '^'},
    {"^", 59, 2, 0, 0, 0, '^'},
    {"^", 60, 2, 0, 0, 0, '^'},
    {"{", 61, 2, 0, 0, 0, '{'},
    {"}", 62, 2, 0, 0, 0, '}'},
    {"€", 63, 2, 0, 0, 1, 0x20AC},
    {"PT", 72, 5, 0, 0, 1, 'T'},
    {"条码校验和2", 78, 1, 0, 0, 1, 'J'},
};

std::atomic<int> lfCodeMax{6};

void copyRow(BarcodeFieldType *out, int id)
{
    const Row &r = rows[id - 1];
    *out = BarcodeFieldType();
    out->id = id;
    std::strncpy(out->name, r.name, sizeof out->name - 1);
    out->deviceCode = r.deviceCode;
    out->maxDigits = id == BarcodeFieldTable::LfCode ? lfCodeMax.load() : r.maxDigits;
    out->digitCount = r.digitCount;
    out->carriesDecimals = r.carriesDecimals;
    out->encodable = r.encodable;
    out->formatLetter = QChar(r.letter);
}

void findByCode(BarcodeFieldType *out, int code, int firstId)
{
    for (int id = firstId; id <= BarcodeFieldTable::Rows; ++id) {
        if (rows[id - 1].deviceCode == code) {
            copyRow(out, id);
            return;
        }
    }
    *out = BarcodeFieldType();
}

bool isSymbolRow(int id)
{
    return id >= BarcodeFieldTable::FirstSymbol && id <= BarcodeFieldTable::LastSymbol;
}
}

void BarcodeFieldTable::setLfCodeMaxDigits(int digits)
{
    lfCodeMax.store(digits);
}

int BarcodeFieldTable::lfCodeMaxDigits()
{
    return lfCodeMax.load();
}

void barcodeFieldAt(BarcodeFieldType *out, unsigned id)
{
    copyRow(out, id >= 1 && id <= unsigned(BarcodeFieldTable::Rows) ? int(id) : int(BarcodeFieldTable::Empty));
}

void barcodeFieldByCode(BarcodeFieldType *out, int code)
{
    findByCode(out, code, 1);
}

void barcodeSymbolFieldByCode(BarcodeFieldType *out, int code)
{
    findByCode(out, code, BarcodeFieldTable::FirstGs1);
}

void barcodeFieldByLetter(BarcodeFieldType *out, QChar letter)
{
    if (letter >= QLatin1Char('0') && letter <= QLatin1Char('9')) {
        copyRow(out, BarcodeFieldTable::Constant);
        return;
    }
    for (int id = 1; id <= BarcodeFieldTable::Rows; ++id) {
        if (rows[id - 1].letter != 0 && rows[id - 1].letter == letter.unicode()) {
            copyRow(out, id);
            return;
        }
    }
    *out = BarcodeFieldType();
}

void clearBarcodeFields(BarcodeFieldType *records, int n)
{
    for (int i = 0; i < n; ++i)
        records[i] = BarcodeFieldType();
}

void parseBarcodeFormat(const QString &format, int weightDecimals, BarcodeFieldType out[6])
{
    clearBarcodeFields(out, BarcodeFieldTable::MaxFields);
    const int n = format.size();
    int written = 0;      // fields written so far
    QChar lastLetter;     // letter that opened the last letter field
    for (int p = 0; p < n; ++p) {
        const QChar c = format.at(p);
        // A 13-character format ends in the check digit, which is no field.
        if (n == 13 && p == 12 && c == QLatin1Char('C'))
            continue;
        BarcodeFieldType row;
        const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        if (!digit)
            barcodeFieldByLetter(&row, c);
        const bool grows = !digit && !isSymbolRow(row.id) && !lastLetter.isNull() && c == lastLetter;
        if (grows) {
            BarcodeFieldType &last = out[written - 1];
            if (last.digitCount < last.maxDigits)
                ++last.digitCount;
            continue;
        }
        // There is room for six fields; the rest of the format is dropped.
        if (written == BarcodeFieldTable::MaxFields)
            break;
        BarcodeFieldType &next = out[written++];
        if (digit) {
            barcodeFieldAt(&next, BarcodeFieldTable::Constant);
            next.digitCount = uint8_t(c.unicode() - '0');
        } else if (isSymbolRow(row.id)) {
            next = row;
            next.digitCount = 1;
        } else {
            next = row;
            next.digitCount = 1;
            lastLetter = c;
            if (row.id == BarcodeFieldTable::Weight)
                next.decimals = weightDecimals;
        }
    }
}

QString barcodeFormatString(const BarcodeFieldType fields[6])
{
    QString text;
    for (int i = 0; i < BarcodeFieldTable::MaxFields; ++i) {
        const BarcodeFieldType &f = fields[i];
        if (f.id == 0)
            continue;
        if (f.id == BarcodeFieldTable::Constant2X || f.id == BarcodeFieldTable::Constant) {
            text += QString::number(f.digitCount);
            continue;
        }
        BarcodeFieldType row;
        barcodeFieldAt(&row, unsigned(f.id));
        // Rows without a letter (pricing method, serial number, date, empty)
        // add nothing rather than NUL characters.
        if (row.formatLetter.isNull() || row.id != f.id)
            continue;
        text += QString(int(f.digitCount), row.formatLetter);
    }
    return text;
}
