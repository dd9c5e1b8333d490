/*
 * Holds the fixed table of barcode field kinds and converts between field records and format
 * strings. Every lookup copies one row into the caller's BarcodeFieldType through copyRow, which
 * swaps in the LF-code maximum that setLfCodeMaxDigits keeps in a process-wide atomic, so a new
 * maximum shows in every record made after the call. scanBarcodeFormat is the single walk behind
 * both checkBarcodeFormat and parseBarcodeFormat, and barcodeFormatString writes parsed fields
 * back as letters. For example, "DDLLLLLUUUUUC" parses to three fields (D with 2 digits, L with 5,
 * U with 5) and builds back as "DDLLLLLUUUUU", without the trailing check digit.
 */
#include "BarcodeFieldTable.h"

#include <atomic>
#include <cstring>

namespace {
// One field kind. A row's id is its position in rows plus one, and letter is the character a
// format string uses for it.
struct Row {
    const char *name;
    uint8_t deviceCode;
    int maxDigits;
    uint8_t digitCount;
    uint8_t carriesDecimals;
    uint8_t encodable;
    ushort letter; // 0: none
};

// Device codes 4, 8, 9 and 10 each appear on two rows, once early and once later, so which row a
// code finds depends on where the search starts.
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

// Read by copyRow in place of the LF-code row's own maxDigits. It starts at 6, the same as that
// row's table figure, and is atomic so setting and reading it from different threads is no data
// race.
std::atomic<int> lfCodeMax{6};

void copyRow(BarcodeFieldType *out, int id)
{
    const Row &r = rows[id - 1];
    *out = BarcodeFieldType();
    out->id = id;
    // Copies at most one byte less than the name buffer, so a long name is cut short and the last
    // byte keeps what the reset above left there.
    std::strncpy(out->name, r.name, sizeof out->name - 1);
    out->deviceCode = r.deviceCode;
    out->maxDigits = id == BarcodeFieldTable::LfCode ? lfCodeMax.load() : r.maxDigits;
    out->digitCount = r.digitCount;
    out->carriesDecimals = r.carriesDecimals;
    out->encodable = r.encodable;
    out->formatLetter = QChar(r.letter);
}

// Takes the first row from firstId on whose device code matches. Code 8 searched from row 1 finds
// row 6 (Constant2X), but searched from FirstGs1 it finds row 15. No match leaves a default
// record.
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

// Out-of-range counts are clamped, not refused: 20 becomes 15 and -1 becomes 0.
void BarcodeFieldTable::setLfCodeMaxDigits(int digits)
{
    // A field byte keeps the digit count in its low nibble.
    lfCodeMax.store(qBound(0, digits, int(MaxNibbleDigits)));
}

int BarcodeFieldTable::lfCodeMaxDigits()
{
    return lfCodeMax.load();
}

// Any id outside 1..Rows, 0 included, gives the Empty row, so the result carries either the asked
// id or Empty.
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

// Every digit maps to the Constant row. Any other character finds the first row in table order
// with that letter; rows whose letter is 0 never match, and an unmatched letter leaves a default
// record.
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

namespace {
// The one walk over a format that both the parser and the check use. Fields
// go to out (up to six); the first problem found goes to check.
void scanBarcodeFormat(const QString &format, int weightDecimals, BarcodeFieldType out[6],
    BarcodeFormatCheck *check)
{
    clearBarcodeFields(out, BarcodeFieldTable::MaxFields);
    const int n = format.size();
    int written = 0;   // fields written to out
    int fields = 0;    // fields the format makes
    QChar lastLetter;  // letter of the run that the last field holds
    int run = 0;
    BarcodeFormatCheck firstBadRow; // reported after the field count
    // Only the first problem is kept: once check is not ok, later calls change nothing, and with
    // no check they do nothing.
    auto fail = [&](BarcodeFormatCheck::Problem problem, QChar letter, int limit) {
        if (check && check->ok()) {
            check->problem = problem;
            check->letter = letter;
            check->limit = limit;
        }
    };
    for (int p = 0; p < n; ++p) {
        const QChar c = format.at(p);
        // A 13-character format ends in the check digit, which is no field.
        if (n == 13 && p == 12 && c == QLatin1Char('C'))
            continue;
        BarcodeFieldType row;
        const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        if (!digit) {
            barcodeFieldByLetter(&row, c);
            // The check stops at the first unknown letter, while the parser, having no check, goes
            // on past it.
            if (row.id == 0) {
                fail(BarcodeFormatCheck::UnknownLetter, c, 0);
                if (check)
                    return;
            }
        }
        const bool symbol = isSymbolRow(row.id);
        // A letter repeated straight after itself lengthens the current field instead of opening a
        // new one. Past the row's maxDigits the check fails; the parser keeps absorbing the
        // letters, but the field's digitCount stops at maxDigits.
        if (!digit && !symbol && !lastLetter.isNull() && c == lastLetter) {
            if (run >= row.maxDigits) {
                fail(BarcodeFormatCheck::RunTooLong, c, row.maxDigits);
                if (check)
                    return;
            } else {
                ++run;
            }
            // The last written field grows only when it is this run's own field. Once six fields
            // are written, a run of a dropped field must not lengthen the sixth.
            if (written > 0 && fields == written) {
                BarcodeFieldType &last = out[written - 1];
                if (last.digitCount < last.maxDigits)
                    ++last.digitCount;
            }
            continue;
        }
        ++fields;
        // A digit or a symbol ends the letter run: the same letter after it
        // opens a field of its own, as the scale's bytes can only say so.
        lastLetter = digit || symbol ? QChar() : c;
        run = 1;
        // Problems with unsendable rows or weight decimals wait in firstBadRow until after the
        // loop, so a too-many-fields problem found at the end takes precedence over them.
        if (!digit && !row.encodable && firstBadRow.ok()) {
            firstBadRow.problem = BarcodeFormatCheck::NotSendable;
            firstBadRow.letter = c;
        }
        if (!digit && row.id == BarcodeFieldTable::Weight
            && (weightDecimals < 0 || weightDecimals > BarcodeFieldTable::MaxWeightDecimals)
            && firstBadRow.ok()) {
            firstBadRow.problem = BarcodeFormatCheck::TooManyDecimals;
            firstBadRow.letter = c;
            firstBadRow.limit = BarcodeFieldTable::MaxWeightDecimals;
        }
        // There is room for six fields; the rest of the format is dropped.
        if (written == BarcodeFieldTable::MaxFields)
            continue;
        BarcodeFieldType &next = out[written++];
        if (digit) {
            barcodeFieldAt(&next, BarcodeFieldTable::Constant);
            // A digit is a constant field of that many digits: "3" gives a three-digit constant.
            next.digitCount = uint8_t(c.unicode() - '0');
        } else {
            next = row;
            next.digitCount = 1;
            if (row.id == BarcodeFieldTable::Weight)
                next.decimals = weightDecimals;
        }
    }
    if (fields > BarcodeFieldTable::MaxFields)
        fail(BarcodeFormatCheck::TooManyFields, QChar(), fields);
    if (!firstBadRow.ok())
        fail(firstBadRow.problem, firstBadRow.letter, firstBadRow.limit);
}
}

BarcodeFormatCheck checkBarcodeFormat(const QString &format, int weightDecimals)
{
    BarcodeFieldType fields[BarcodeFieldTable::MaxFields];
    BarcodeFormatCheck check;
    scanBarcodeFormat(format, weightDecimals, fields, &check);
    return check;
}

void parseBarcodeFormat(const QString &format, int weightDecimals, BarcodeFieldType out[6])
{
    scanBarcodeFormat(format, weightDecimals, out, nullptr);
}

QString barcodeFormatString(const BarcodeFieldType fields[6])
{
    QString text;
    for (int i = 0; i < BarcodeFieldTable::MaxFields; ++i) {
        const BarcodeFieldType &f = fields[i];
        if (f.id == 0)
            continue;
        // Constants are written as their digit count, so a three-digit constant comes back as "3",
        // the form the parser reads.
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
        // A letter field is its letter repeated digitCount times: L with 5 digits gives "LLLLL".
        text += QString(int(f.digitCount), row.formatLetter);
    }
    return text;
}
