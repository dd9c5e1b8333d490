/*
 * Turns cell values into the text a spreadsheet number format shows, and turns typed text back
 * into values. display splits a format at ';' outside quotes and brackets, parses each part into
 * tokens, picks a part by its conditions or by the value's sign, and hands it to formatSection,
 * which routes to General, date, literal-only or number output. Number output cuts every magnitude
 * to 15 significant digits (Decimal) and rounds with fixedDigits before filling the '0', '#' and
 * '?' placeholders; fractions search denominators by continued fractions. Formatting works on
 * magnitudes, and display alone adds a minus sign. parseInput accepts only plain decimals as
 * numbers and keeps any other input as text.
 */
#include "SheetFormat.h"

#include <QDate>
#include <QRegularExpression>
#include <QVector>
#include <cmath>

namespace {

// Order matters: every kind from Year on is a date or time part, so parseSection marks a date
// section by kind >= Year and turns the number kinds below Year into literals inside dates. AmPm
// and the elapsed kinds count as date parts; General, '@' and the exponent do not.
enum Kind {
    Literal, Zero, Hash, Question, Point, Comma, Percent, Exponent, Slash, TextAt, GeneralNumber,
    Year, Month, Day, Hour, Minute, Second, SubSecond, AmPm, ElapsedHour, ElapsedMinute, ElapsedSecond,
};

// One element of a parsed section. count holds the letter run of a date part ("yyyy" gives 4), the
// letters inside an elapsed bracket ("[hh]" gives 2) or, for SubSecond, the number of fraction
// digits.
struct Token
{
    Kind kind;
    QString text;   // Literal: the text; Exponent: "E+" as written; AmPm: the written form
    int count = 1;  // letters of a date part
};

// One ';'-separated part of a format. op and limit hold a bracket condition such as "[<=100]" (op
// "<=", limit 100) and are read only when hasCondition is set; isDate marks any date or time
// token, and hasDigits any digit placeholder outside a date.
struct Section
{
    QVector<Token> tokens;
    bool hasCondition = false;
    QString op;
    double limit = 0;
    bool isDate = false;
    bool hasDigits = false;
};

// The three digit placeholders '0', '#' and '?'; every filling and counting routine below goes by
// this test.
bool isDigitKind(Kind k) { return k == Zero || k == Hash || k == Question; }

// Splits at ';' outside quotes, brackets and escapes.
QStringList splitSections(const QString &f)
{
    // A backslash outside quotes is copied together with the character it escapes, so an escaped
    // ';' stays inside its section and parseSection still sees the escape. Example: 0;"a;b" gives
    // 0 and "a;b"; a format ending in ';' gives a last, empty section.
    QStringList out;
    QString cur;
    bool quoted = false;
    int bracket = 0;
    for (int i = 0; i < f.size(); ++i) {
        const QChar c = f.at(i);
        if (c == QLatin1Char('\\') && !quoted && i + 1 < f.size()) {
            cur += c;
            cur += f.at(++i);
            continue;
        }
        // Quotes toggle even inside brackets; a stray ']' never takes the depth below zero, so it
        // cannot hide later separators.
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (!quoted && c == QLatin1Char('['))
            ++bracket;
        else if (!quoted && c == QLatin1Char(']'))
            bracket = qMax(0, bracket - 1);
        // The separator itself is dropped; the last section is pushed after the loop even when it
        // is empty.
        if (c == QLatin1Char(';') && !quoted && bracket == 0) {
            out << cur;
            cur.clear();
            continue;
        }
        cur += c;
    }
    out << cur;
    return out;
}

bool startsWithCi(const QString &s, int i, const char *word)
{
    // midRef stops at the end of s, so a word running past the end never matches.
    return s.midRef(i, int(strlen(word))).compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

// Walks one section code character by character into tokens, merging neighbouring literals through
// the lambda so a run of text is one token; a second pass then rewrites date sections.
Section parseSection(const QString &code)
{
    Section s;
    auto literal = [&](const QString &t) {
        if (!s.tokens.isEmpty() && s.tokens.last().kind == Literal)
            s.tokens.last().text += t;
        else
            s.tokens.append({Literal, t});
    };
    const int n = code.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = code.at(i);
        const ushort u = c.toLower().unicode();
        if (c == QLatin1Char('"')) {
            // Quoted text is literal; with no closing quote it runs to the end. Setting i to the
            // closing quote lets the loop's ++i step past it.
            const int end = code.indexOf(QLatin1Char('"'), i + 1);
            literal(code.mid(i + 1, (end < 0 ? n : end) - i - 1));
            i = end < 0 ? n : end;
        } else if (c == QLatin1Char('\\')) {
            // A trailing backslash with nothing after it is dropped.
            if (i + 1 < n)
                literal(code.at(++i));
        } else if (c == QLatin1Char('_')) {
            // '_' reserves the width of the next character: that character is skipped and a single
            // space shown.
            ++i;
            literal(QStringLiteral(" "));
        } else if (c == QLatin1Char('*')) {
            ++i; // fill character: the cell width is not known here
        } else if (c == QLatin1Char('[')) {
            const int end = code.indexOf(QLatin1Char(']'), i + 1);
            const QString inner = code.mid(i + 1, (end < 0 ? n : end) - i - 1);
            i = end < 0 ? n : end;
            // Condition form, e.g. "[>=-5]" gives op ">=" and limit -5; the number may carry a
            // sign, digits and dots only, no exponent.
            static const QRegularExpression cond(QStringLiteral("^(<=|>=|<>|<|>|=)\\s*([-+]?[0-9.]+)$"));
            const auto m = cond.match(inner);
            if (m.hasMatch()) {
                s.hasCondition = true;
                s.op = m.captured(1);
                s.limit = m.captured(2).toDouble();
            } else if (!inner.isEmpty() && inner.count(inner.at(0).toLower()) + inner.count(inner.at(0).toUpper()) == inner.size()
                && QStringLiteral("hms").contains(inner.at(0).toLower())) {
                // A bracket of one repeated letter h, m or s in any case, such as "[hh]" or
                // "[MM]", is an elapsed count whose token count is the bracket's length.
                const QChar k = inner.at(0).toLower();
                s.tokens.append({k == QLatin1Char('h') ? ElapsedHour : k == QLatin1Char('m') ? ElapsedMinute : ElapsedSecond,
                    QString(), inner.size()});
            } else if (inner.startsWith(QLatin1Char('$'))) {
                // A currency bracket shows the text after '$' up to the first '-', e.g. "[$USD-x]"
                // shows "USD".
                literal(inner.mid(1).section(QLatin1Char('-'), 0, 0));
            } // colours and locales change nothing in the text
        } else if (startsWithCi(code, i, "General")) {
            // "General" is seven characters: i moves six and the loop adds one. The same holds
            // below for AM/PM and the five-character marker (i += 4) and A/P (i += 2).
            s.tokens.append({GeneralNumber, QString()});
            i += 6;
        } else if (startsWithCi(code, i, "AM/PM")) {
            // The text is kept as written so the shown marker keeps its case: "am/pm" shows "am"
            // or "pm".
            s.tokens.append({AmPm, code.mid(i, 5)});
            i += 4;
        } else if (code.midRef(i, 5) == QStringLiteral("\u4E0A\u5348/\u4E0B\u5348")) {
            // The Chinese forenoon/afternoon marker of the East Asian built-in times.
            s.tokens.append({AmPm, code.mid(i, 5)});
            i += 4;
        } else if (startsWithCi(code, i, "A/P")) {
            s.tokens.append({AmPm, code.mid(i, 3)});
            i += 2;
        } else if (c == QLatin1Char('0')) {
            s.tokens.append({Zero, QString()});
        } else if (c == QLatin1Char('#')) {
            s.tokens.append({Hash, QString()});
        } else if (c == QLatin1Char('?')) {
            s.tokens.append({Question, QString()});
        } else if (c == QLatin1Char('.')) {
            s.tokens.append({Point, QString()});
        } else if (c == QLatin1Char(',')) {
            s.tokens.append({Comma, QString()});
        } else if (c == QLatin1Char('%')) {
            s.tokens.append({Percent, QString()});
        } else if (u == 'e' && i + 1 < n && (code.at(i + 1) == QLatin1Char('+') || code.at(i + 1) == QLatin1Char('-'))) {
            // An 'e' or 'E' counts as an exponent only when a sign follows; otherwise it becomes
            // literal text.
            s.tokens.append({Exponent, code.mid(i, 2)});
            ++i;
        } else if (c == QLatin1Char('/')) {
            s.tokens.append({Slash, QString()});
        } else if (c == QLatin1Char('@')) {
            s.tokens.append({TextAt, QString()});
        } else if (u == 'y' || u == 'm' || u == 'd' || u == 'h' || u == 's') {
            // The letters y, m, d, h and s count the run of the same letter in any case; "yyyy" is
            // one Year token of count 4. Every 'm' starts as Month; the second pass decides which
            // are minutes.
            int run = 1;
            while (i + run < n && code.at(i + run).toLower().unicode() == u)
                ++run;
            const Kind k = u == 'y' ? Year : u == 'm' ? Month : u == 'd' ? Day : u == 'h' ? Hour : Second;
            s.tokens.append({k, QString(), run});
            i += run - 1;
        } else {
            literal(c);
        }
    }
    for (const Token &t : s.tokens) {
        // Since AmPm and the elapsed kinds sit after Year, any one of them alone also makes the
        // section a date.
        if (t.kind >= Year)
            s.isDate = true;
        if (isDigitKind(t.kind))
            s.hasDigits = true;
    }
    if (!s.isDate)
        return s;
    // "m" next to hours or seconds means minutes; digits after a point that
    // follows seconds are fractions of a second; number signs are literal.
    QVector<Token> out;
    for (int i = 0; i < s.tokens.size(); ++i) {
        Token t = s.tokens.at(i);
        // Only m and mm can become minutes. The look back scans out, the tokens already rewritten,
        // and the look forward scans the rest; both skip literals. "h:mm" and "mm:ss" give
        // minutes, "mm/dd" keeps the month.
        if (t.kind == Month && t.count <= 2) {
            bool minute = false;
            for (int j = int(out.size()) - 1; j >= 0; --j) {
                if (out.at(j).kind == Literal)
                    continue;
                minute = out.at(j).kind == Hour || out.at(j).kind == ElapsedHour;
                break;
            }
            for (int j = i + 1; j < s.tokens.size() && !minute; ++j) {
                if (s.tokens.at(j).kind == Literal)
                    continue;
                minute = s.tokens.at(j).kind == Second || s.tokens.at(j).kind == ElapsedSecond;
                break;
            }
            if (minute)
                t.kind = Minute;
        } else if (t.kind == Point && i + 1 < s.tokens.size() && s.tokens.at(i + 1).kind == Zero) {
            // In a date section any point followed directly by '0' placeholders becomes one
            // SubSecond token counting them: ".000" gives count 3. A point not followed by '0'
            // falls to the next branch and shows as ".".
            int digits = 0;
            while (i + 1 < s.tokens.size() && s.tokens.at(i + 1).kind == Zero) {
                ++digits;
                ++i;
            }
            t = {SubSecond, QString(), digits};
        } else if (t.kind != Literal && t.kind < Year && t.kind != AmPm) {
            // Kinds without a listed character (Exponent, General, '@') become empty literals and
            // show nothing.
            const QString text = t.kind == Zero ? QStringLiteral("0") : t.kind == Hash ? QStringLiteral("#")
                : t.kind == Question ? QStringLiteral("?") : t.kind == Point ? QStringLiteral(".")
                : t.kind == Comma ? QStringLiteral(",") : t.kind == Percent ? QStringLiteral("%")
                : t.kind == Slash ? QStringLiteral("/") : QString();
            t = {Literal, text};
        }
        out.append(t);
    }
    s.tokens = out;
    // A date section's placeholders are literals now, so it has no digit slots.
    s.hasDigits = false;
    return s;
}

// A magnitude as a spreadsheet keeps it: at most 15 significant digits, the
// first of them at 10^exp10. Every number format rounds from these digits,
// so 1E+20 shows as 1 and zeros, never as the binary value's tail.
struct Decimal
{
    // exp10 places the first digit: 1234.5 is "12345" with exp10 3, and 0.005 is "5" with exp10
    // -3.
    QString digits; // no leading zero; empty for 0
    int exp10 = 0;
};

// Takes magnitudes only: zero, negatives, NaN and infinities all give empty digits. Fourteen
// decimals in 'e' notation give 15 significant digits, e.g. 0.1 as "1.00000000000000e-01"; the
// point at index 1 is skipped and trailing zeros chopped, leaving "1" with exp10 -1.
Decimal significant(double a)
{
    Decimal d;
    if (!(a > 0) || !std::isfinite(a))
        return d;
    const QString e = QString::number(a, 'e', 14);
    const int at = e.indexOf(QLatin1Char('e'));
    d.digits = e.left(1) + e.mid(2, at - 2);
    d.exp10 = e.mid(at + 1).toInt();
    while (d.digits.endsWith(QLatin1Char('0')))
        d.digits.chop(1);
    return d;
}

// The digits of d rounded half away from zero to a number of decimals:
// the integer part without leading zeros (empty for 0) and exactly
// `decimals` fraction digits.
void fixedDigits(const Decimal &d, int decimals, QString *intPart, QString *fracPart)
{
    // keep is how many digits lie left of the rounding place, widened to 64 bits so exp10 +
    // decimals cannot overflow. Example: 1234.5 ("12345", 3) at 0 decimals keeps 4, "1234"; the
    // next digit is '5', so it rounds to "1235".
    const qint64 keepWide = qint64(d.exp10) + 1 + decimals;
    QString kept;
    // A negative keep means even the first digit lies below the first dropped place, so the value
    // rounds to zero: 0.004 at one decimal gives integer "" and fraction "0".
    if (!d.digits.isEmpty() && keepWide >= 0) {
        const int keep = int(keepWide);
        kept = d.digits.left(keep);
        // Past the stored digits the number has zeros: 1E+20 at 0 decimals keeps 21, a "1" and
        // twenty zeros.
        if (kept.size() < keep)
            kept += QString(keep - kept.size(), QLatin1Char('0'));
        if (keep < d.digits.size() && d.digits.at(keep) >= QLatin1Char('5')) {
            // The carry turns trailing 9s into 0 and adds one to the next digit, or prepends 1
            // when all were 9: "99" becomes "100". With keep 0, 0.005 at 2 decimals rounds from
            // empty to "1".
            int i = kept.size() - 1;
            while (i >= 0 && kept.at(i) == QLatin1Char('9'))
                kept[i--] = QLatin1Char('0');
            if (i >= 0)
                kept[i] = QChar(kept.at(i).unicode() + 1);
            else
                kept.prepend(QLatin1Char('1'));
        }
    }
    // Left zeros make room for the fraction: "1" at 2 decimals becomes "01", so 0.005 gives
    // integer "" and fraction "01".
    if (kept.size() < decimals)
        kept.prepend(QString(decimals - kept.size(), QLatin1Char('0')));
    QString whole = kept.left(kept.size() - decimals);
    int lead = 0;
    while (lead < whole.size() && whole.at(lead) == QLatin1Char('0'))
        ++lead;
    *intPart = whole.mid(lead);
    *fracPart = kept.right(decimals);
}

// A whole magnitude (already rounded) as digits; empty for 0.
QString integerDigits(double a)
{
    // Used for whole numbers, so rounding at 0 decimals only affects values beyond 15 significant
    // digits.
    QString whole, frac;
    fixedDigits(significant(a), 0, &whole, &frac);
    return whole;
}

// The fraction n/d nearest to x (0 <= x < 1) with d <= maxDen, by continued
// fractions: a handful of steps whatever maxDen is.
void nearestFraction(double x, qint64 maxDen, qint64 *num, qint64 *den)
{
    // p0/q0 and p1/q1 are the last two convergents, starting from 0/1 and 1/0; each step adds a
    // times the newer to the older. Example: 0.75 with maxDen 9 gives 0/1, then 1/1, then 3/4,
    // which is exact and ends the loop.
    qint64 p0 = 0, q0 = 1, p1 = 1, q1 = 0;
    double y = x;
    for (int step = 0; step < 64; ++step) {
        const double fa = std::floor(y);
        // Next convergent's denominator q0 + a*q1, kept within maxDen.
        const qint64 room = q1 == 0 ? maxDen : (maxDen - q0) / q1;
        // A partial quotient larger than the room, or too large for qint64, ends the expansion.
        // Example: 0.14159 with maxDen 9 reaches 1/7, then needs 15 with room 1; the
        // semiconvergent 1/8 is farther from x, so 1/7 stays.
        const qint64 a = fa > double(room) ? -1 : qint64(fa);
        if (a < 0) {
            // The best semiconvergent, when it beats the last convergent.
            const qint64 t = room;
            if (t > 0 && q1 > 0) {
                const qint64 ps = p0 + t * p1, qs = q0 + t * q1;
                if (std::fabs(x - double(ps) / double(qs)) < std::fabs(x - double(p1) / double(q1))) {
                    p1 = ps;
                    q1 = qs;
                }
            }
            break;
        }
        const qint64 p2 = p0 + a * p1, q2 = q0 + a * q1;
        p0 = p1;
        q0 = q1;
        p1 = p2;
        q1 = q2;
        const double rest = y - fa;
        // Stops when the remainder is negligible or the convergent already matches x, which also
        // keeps 1 / rest from blowing up.
        if (rest < 1e-15 || std::fabs(x - double(p1) / double(q1)) < 1e-17)
            break;
        y = 1 / rest;
    }
    *num = p1;
    *den = q1 > 0 ? q1 : 1;
}

// Puts a comma before each group of three counted from the right: "1234567" gives "1,234,567".
QString grouped(const QString &digits)
{
    QString out;
    for (int i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += QLatin1Char(',');
        out += digits.at(i);
    }
    return out;
}

// Integer placeholders filled from the right; the leftmost takes what is left.
QString fillInteger(const QVector<Token> &toks, QString digits)
{
    // first is the leftmost placeholder; literals and other tokens keep their places. Example: the
    // tokens of "#,##0", whose grouping comma formatNumber removed, filled with "1,234": 0 takes
    // 4, # takes 3, # takes ',', and the first # takes "1,2", giving "1,234".
    int first = -1;
    for (int i = 0; i < toks.size() && first < 0; ++i)
        if (isDigitKind(toks.at(i).kind))
            first = i;
    QVector<QString> out(toks.size());
    for (int i = toks.size() - 1; i >= 0; --i) {
        const Token &t = toks.at(i);
        if (!isDigitKind(t.kind)) {
            out[i] = t.kind == Literal ? t.text : QString();
            continue;
        }
        // The leftmost placeholder takes every remaining digit, so a number wider than the format
        // is never cut; with none left it shows '0', a space for '?', or nothing for '#'.
        if (i == first) {
            out[i] = !digits.isEmpty() ? digits : t.kind == Zero ? QStringLiteral("0")
                : t.kind == Question ? QStringLiteral(" ") : QString();
            digits.clear();
        } else if (!digits.isEmpty()) {
            out[i] = digits.right(1);
            digits.chop(1);
        } else {
            out[i] = t.kind == Zero ? QStringLiteral("0") : t.kind == Question ? QStringLiteral(" ") : QString();
        }
    }
    QString s;
    for (const QString &p : out)
        s += p;
    return s;
}

// Fraction placeholders, filled from the right with one digit each; missing digits count as '0'.
// Example: "0#" with "50" gives "5", the '#' dropping its trailing 0.
QString fillDecimals(const QVector<Token> &toks, const QString &digits)
{
    // Trailing zeros under '#' vanish, under '?' become spaces.
    QVector<int> places;
    for (int i = 0; i < toks.size(); ++i)
        if (isDigitKind(toks.at(i).kind))
            places.append(i);
    QVector<QString> shown(toks.size());
    int k = places.size() - 1;
    // Only zeros right of every shown digit are trailing; a digit shown under '0' ends the run
    // even when it is 0.
    bool trailing = true;
    for (int i = toks.size() - 1; i >= 0; --i) {
        const Token &t = toks.at(i);
        if (!isDigitKind(t.kind)) {
            shown[i] = t.kind == Literal ? t.text : QString();
            continue;
        }
        const QChar d = k < digits.size() ? digits.at(k) : QLatin1Char('0');
        --k;
        if (trailing && d == QLatin1Char('0') && t.kind == Hash)
            shown[i] = QString();
        else if (trailing && d == QLatin1Char('0') && t.kind == Question)
            shown[i] = QStringLiteral(" ");
        else {
            trailing = false;
            shown[i] = d;
        }
    }
    QString s;
    for (const QString &p : shown)
        s += p;
    return s;
}

// Writes a value as whole part, numerator and denominator. Example: 1.75 with "# ?/?" finds 3/4
// under the denominator limit 9 and gives "1 3/4"; with "?/?" there is no whole part and it gives
// "7/4".
QString formatFraction(const QVector<Token> &toks, double a)
{
    // Only called when a slash exists, so slash is never -1 here.
    const int slash = [&] {
        for (int i = 0; i < toks.size(); ++i)
            if (toks.at(i).kind == Slash)
                return i;
        return -1;
    }();
    // Numerator: the digit run right before the slash; whole part: digits before that.
    int numStart = slash;
    while (numStart > 0 && isDigitKind(toks.at(numStart - 1).kind))
        --numStart;
    QVector<Token> wholeToks = toks.mid(0, numStart);
    // Placeholders before the numerator run make a whole part; without any, the whole part folds
    // into the numerator.
    bool hasWhole = false;
    for (const Token &t : wholeToks)
        hasWhole = hasWhole || isDigitKind(t.kind);
    int denDigits = 0;
    QString fixedDen, after;
    // Placeholders right after the slash count denominator digits; a literal starting with digits
    // there fixes the denominator, and '0' placeholders after it extend it, so "/100" gives "100".
    // Other literals go to after and are written at the end.
    for (int i = slash + 1; i < toks.size(); ++i) {
        const Token &t = toks.at(i);
        if (isDigitKind(t.kind) && fixedDen.isEmpty())
            ++denDigits;
        else if (t.kind == Zero && !fixedDen.isEmpty() && after.isEmpty())
            fixedDen += QLatin1Char('0'); // the zeros of "/100"
        else if (t.kind == Literal && denDigits == 0 && fixedDen.isEmpty() && !t.text.isEmpty()
                   && t.text.at(0).isDigit()) {
            int j = 0;
            while (j < t.text.size() && t.text.at(j).isDigit())
                ++j;
            fixedDen = t.text.left(j);
            after += t.text.mid(j);
        } else if (t.kind == Literal) {
            after += t.text;
        }
    }
    // Whole numbers and numerators are doubles shown with at most 15
    // significant digits, so no size of value overflows an integer.
    double whole = std::floor(a);
    const double frac = a - whole;
    double num = 0, den = 1;
    if (!fixedDen.isEmpty()) {
        // A fixed denominator rounds the fraction to it: 2.3 with "# ?/8" gives 2.4 eighths,
        // rounded to 2, shown "2 2/8". A written 0 counts as 1.
        den = qMax(1.0, fixedDen.toDouble());
        num = std::round(frac * den);
    } else {
        // Beyond 15 digits a double holds no more fraction to find.
        qint64 maxDen = 9;
        // One to fifteen denominator placeholders allow that many 9s (two give 99); none also
        // gives 9.
        for (int i = 1; i < qMin(denDigits, 15); ++i)
            maxDen = maxDen * 10 + 9;
        qint64 n = 0, d = 1;
        nearestFraction(frac, maxDen, &n, &d);
        num = double(n);
        den = double(d);
    }
    // A fraction rounding to a whole unit carries: 0.999 with one digit finds 1/1, so whole
    // becomes 1 and num 0.
    if (num >= den) {
        whole += 1;
        num = 0;
    }
    if (!hasWhole) {
        num += whole * den;
        whole = 0;
    }
    const int numSlots = slash - numStart;
    const QString denWritten = fixedDen.isEmpty() ? integerDigits(den) : fixedDen;
    QString out = hasWhole ? fillInteger(wholeToks, integerDigits(whole)) : QString();
    // A whole number keeps the fraction's columns as spaces: numerator slots, slash and
    // denominator width. Zero shows the whole part as "0".
    if (hasWhole && num == 0) {
        if (whole == 0)
            out = fillInteger(wholeToks, QStringLiteral("0"));
        return out + QString(numSlots + 1 + qMax(denDigits, fixedDen.size()), QLatin1Char(' ')) + after;
    }
    // The numerator is right-aligned in its slots and a searched denominator left-aligned, so
    // slashes line up down a column.
    const QString numText = (num == 0 ? QStringLiteral("0") : integerDigits(num)).rightJustified(numSlots, QLatin1Char(' '));
    const QString denText = fixedDen.isEmpty() ? denWritten.leftJustified(denDigits, QLatin1Char(' ')) : fixedDen;
    return out + numText + QLatin1Char('/') + denText + after;
}

// Formats the magnitude only; display adds any minus sign. The first pass scales for '%' and finds
// point, exponent and slash; the second drops scaling and grouping commas; the rest rounds through
// Decimal and fills placeholders.
QString formatNumber(const Section &s, double v)
{
    QVector<Token> toks = s.tokens;
    double a = std::fabs(v);
    // Percent scales by 100; commas right after the last integer digit by 1000.
    bool group = false;
    int pointAt = -1, expAt = -1, lastDigit = -1, slashAt = -1;
    for (int i = 0; i < toks.size(); ++i) {
        const Kind k = toks.at(i).kind;
        // Each percent sign scales again: "0%%" multiplies by 10000.
        if (k == Percent)
            a *= 100;
        if (k == Point && pointAt < 0 && expAt < 0)
            pointAt = i;
        if (k == Exponent && expAt < 0)
            expAt = i;
        if (k == Slash && slashAt < 0)
            slashAt = i;
    }
    const int intEnd = pointAt >= 0 ? pointAt : expAt >= 0 ? expAt : toks.size();
    const int numberEnd = expAt >= 0 ? expAt : toks.size();
    int firstDigit = -1;
    for (int i = 0; i < numberEnd; ++i)
        if (isDigitKind(toks.at(i).kind)) {
            if (firstDigit < 0)
                firstDigit = i;
            lastDigit = i;
        }
    QVector<Token> kept;
    for (int i = 0; i < toks.size(); ++i) {
        const Token &t = toks.at(i);
        if (t.kind == Comma) {
            // A comma right after the last placeholder before any exponent, or after such a comma,
            // divides by 1000: 12345 with "0," shows 12, with "0.0,," shows 0.0. A comma between
            // the first and last integer placeholders turns on grouping; any other comma is
            // literal.
            if (firstDigit >= 0 && i > lastDigit && i < numberEnd && (i == lastDigit + 1 || toks.at(i - 1).kind == Comma))
                a /= 1000;
            else if (i > firstDigit && i < intEnd && i < lastDigit)
                group = true;
            else
                kept.append({Literal, QStringLiteral(",")});
            continue;
        }
        if (t.kind == Percent) {
            kept.append({Literal, QStringLiteral("%")});
            continue;
        }
        kept.append(t);
    }
    toks = kept;
    // Percent signs enough to scale past the largest double leave no digits
    // to show; the cell shows that it cannot hold the number.
    if (!std::isfinite(a))
        return QStringLiteral("###");
    // Indexes are found again because dropping commas and percent tokens shifted the tokens.
    pointAt = expAt = slashAt = -1;
    for (int i = 0; i < toks.size(); ++i) {
        if (toks.at(i).kind == Point && pointAt < 0 && expAt < 0)
            pointAt = i;
        if (toks.at(i).kind == Exponent && expAt < 0)
            expAt = i;
        if (toks.at(i).kind == Slash && slashAt < 0)
            slashAt = i;
    }
    // A slash makes a fraction only without a point or exponent; otherwise it is shown as written.
    if (slashAt >= 0 && expAt < 0 && pointAt < 0)
        return formatFraction(toks, a);
    for (Token &t : toks)
        if (t.kind == Slash)
            t = {Literal, QStringLiteral("/")};

    const int intEnd2 = pointAt >= 0 ? pointAt : expAt >= 0 ? expAt : toks.size();
    const int fracEnd = expAt >= 0 ? expAt : toks.size();
    QVector<Token> intToks = toks.mid(0, intEnd2);
    QVector<Token> fracToks = pointAt >= 0 ? toks.mid(pointAt + 1, fracEnd - pointAt - 1) : QVector<Token>();
    int decimals = 0, intSlots = 0;
    for (const Token &t : fracToks)
        decimals += isDigitKind(t.kind);
    for (const Token &t : intToks)
        intSlots += isDigitKind(t.kind);

    Decimal d = significant(a);
    int exponent = 0;
    // Zero has no digits and keeps exponent 0.
    if (expAt >= 0 && !d.digits.isEmpty()) {
        // Engineering steps when the integer part starts with '#'.
        const int step = intSlots > 1 && intToks.at(0).kind == Hash ? intSlots : 1;
        const int room = step == 1 ? intSlots : step;
        exponent = step == 1 ? d.exp10 - (intSlots - 1)
                             : int(std::floor(double(d.exp10) / step)) * step;
        d.exp10 -= exponent;
        QString whole, frac;
        fixedDigits(d, decimals, &whole, &frac);
        // Rounding can add a digit: 9.99 with "0.0E+0" rounds to "10.0", so the exponent rises one
        // step and the digits are rounded again, giving 1.0E+1.
        if (whole.size() > room) {
            exponent += step;
            d.exp10 -= step;
        }
    }
    QString intDigits, fracDigits;
    fixedDigits(d, decimals, &intDigits, &fracDigits);
    if (group)
        intDigits = grouped(intDigits);

    QString out;
    if (intSlots > 0) {
        out = fillInteger(intToks, intDigits);
    } else {
        // With no integer placeholders the integer digits follow the integer literals; 0.5 with
        // ".00" gives ".50".
        for (const Token &t : intToks)
            out += t.kind == Literal ? t.text : QString();
        out += intDigits;
    }
    if (pointAt >= 0)
        out += QLatin1Char('.') + fillDecimals(fracToks, fracDigits);
    if (expAt >= 0) {
        int expSlots = 0;
        QString rest;
        for (int i = expAt + 1; i < toks.size(); ++i) {
            if (isDigitKind(toks.at(i).kind))
                ++expSlots;
            else if (toks.at(i).kind == Literal)
                rest += toks.at(i).text;
        }
        // The exponent letter keeps its written case; '+' appears only for a written "E+", '-' for
        // any negative exponent, and digits are zero-padded to the exponent's placeholders: 4 with
        // "E+00" gives "E+04". Every literal after the exponent follows its digits.
        const QString written = toks.at(expAt).text;
        out += written.at(0);
        if (exponent < 0)
            out += QLatin1Char('-');
        else if (written.at(1) == QLatin1Char('+'))
            out += QLatin1Char('+');
        out += QString::number(std::abs(exponent)).rightJustified(qMax(1, expSlots), QLatin1Char('0')) + rest;
    }
    return out;
}

// Serial of 10000-01-01, the first day a date cannot show.
const qint64 kDaysTo10000 = 2958466;

const char *const kMonths[12] = {"January", "February", "March", "April", "May", "June", "July", "August",
    "September", "October", "November", "December"};
const char *const kDays[7] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

QString formatDate(const Section &s, double v)
{
    // Negative, non-finite and too-late serials show "###".
    if (v < 0 || !std::isfinite(v) || v >= kDaysTo10000)
        return QStringLiteral("###");
    int subDigits = 0;
    bool twelveHour = false;
    for (const Token &t : s.tokens) {
        if (t.kind == SubSecond)
            subDigits = qMax(subDigits, t.count);
        if (t.kind == AmPm)
            twelveHour = true;
    }
    // Time rounded to what is shown, to at most nanoseconds (a day's serial
    // holds no finer time); further sub-second places show zeros. The
    // rounding never carries past the last day, 9999-12-31.
    const int shownSub = qMin(subDigits, 9);
    // perSecond is 10 to the shownSub, so dayUnits counts the day in the smallest shown unit.
    // Example: 0.5 with no sub-seconds gives inDay 43200, shown 12:00:00.
    qint64 perSecond = 1;
    for (int i = 0; i < shownSub; ++i)
        perSecond *= 10;
    const qint64 dayUnits = 86400 * perSecond;
    qint64 serial = qint64(std::floor(v));
    qint64 inDay = std::llround((v - double(serial)) * double(dayUnits));
    // Rounding up to the full day moves to the next serial at midnight, except on the last day,
    // which stays at its final unit.
    if (inDay >= dayUnits) {
        if (serial + 1 < kDaysTo10000) {
            ++serial;
            inDay = 0;
        } else {
            inDay = dayUnits - 1;
        }
    }
    const qint64 secs = inDay / perSecond;
    const qint64 sub = inDay % perSecond;
    const int hour = int(secs / 3600), minute = int(secs / 60 % 60), second = int(secs % 60);
    // Day 60 is the 29 February 1900 that the serial numbers count.
    QDate date;
    // These defaults serve day 60; weekday 3 picks "Wednesday" in kDays, which counts from Monday
    // as QDate::dayOfWeek does.
    int y = 1900, mo = 2, d = 29, weekday = 3;
    if (serial != 60) {
        // Serials below 60 count from 1899-12-31 (1 is 1900-01-01), later ones from 1899-12-30 (61
        // is 1900-03-01), leaving room for day 60.
        date = serial < 60 ? QDate(1899, 12, 31).addDays(serial) : QDate(1899, 12, 30).addDays(serial);
        y = date.year();
        mo = date.month();
        d = date.day();
        weekday = date.dayOfWeek();
        // Serial 0 shows as day 0 of January 1900; its weekday comes from 1899-12-31.
        if (serial == 0) {
            y = 1900;
            mo = 1;
            d = 0;
        }
    }
    // Whole seconds since serial 0, for elapsed counts: 1.5 days gives 36 under [h].
    const qint64 totalSeconds = serial * 86400 + secs;
    QString out;
    for (const Token &t : s.tokens) {
        switch (t.kind) {
        case Literal: out += t.text; break;
        // One or two y letters give the last two digits of the year, more give the whole year.
        case Year: out += t.count <= 2 ? QString::number(y % 100).rightJustified(2, QLatin1Char('0'))
                                       : QString::number(y); break;
        case Month:
            // m and mm give the month number, mmm three letters, mmmmm the first letter, mmmm and
            // six or more the full name.
            if (t.count == 1)
                out += QString::number(mo);
            else if (t.count == 2)
                out += QString::number(mo).rightJustified(2, QLatin1Char('0'));
            else if (t.count == 3)
                out += QString::fromLatin1(kMonths[mo - 1]).left(3);
            else if (t.count == 5)
                out += QString::fromLatin1(kMonths[mo - 1]).left(1);
            else
                out += QString::fromLatin1(kMonths[mo - 1]);
            break;
        case Day:
            // d and dd give the day of month, ddd the short weekday, four or more the full
            // weekday.
            if (t.count <= 2)
                out += QString::number(d).rightJustified(t.count, QLatin1Char('0'));
            else
                out += t.count == 3 ? QString::fromLatin1(kDays[weekday - 1]).left(3) : QString::fromLatin1(kDays[weekday - 1]);
            break;
        case Hour: {
            int h = hour;
            // Any AM/PM token switches every hour token to 1 to 12, with hours 0 and 12 both shown
            // as 12.
            if (twelveHour)
                h = h % 12 == 0 ? 12 : h % 12;
            out += QString::number(h).rightJustified(qMin(2, t.count), QLatin1Char('0'));
            break;
        }
        case Minute: out += QString::number(minute).rightJustified(qMin(2, t.count), QLatin1Char('0')); break;
        case Second: out += QString::number(second).rightJustified(qMin(2, t.count), QLatin1Char('0')); break;
        case SubSecond:
            // sub holds shownSub digits, zero-padded, with zeros for places past nine; each token
            // takes as many as it counts. Example: ".000" at 0.1234 seconds rounds to 123 and
            // shows ".123".
            out += QLatin1Char('.') + (QString::number(sub).rightJustified(shownSub, QLatin1Char('0'))
                + QString(subDigits - shownSub, QLatin1Char('0'))).left(t.count);
            break;
        case AmPm: {
            const bool pm = hour >= 12;
            // A/P shows its first or last letter as written; five-character forms show their first
            // two or last two characters.
            if (t.text.size() == 3) {
                const QChar c = t.text.at(pm ? 2 : 0);
                out += c;
            } else {
                const QString am = t.text.left(2), pmText = t.text.mid(3, 2);
                out += pm ? pmText : am;
            }
            break;
        }
        case ElapsedHour:
            // Elapsed counts never wrap at a day and are zero-padded to the bracket's letter
            // count.
            out += QString::number(totalSeconds / 3600).rightJustified(t.count, QLatin1Char('0'));
            break;
        case ElapsedMinute:
            out += QString::number(totalSeconds / 60).rightJustified(t.count, QLatin1Char('0'));
            break;
        case ElapsedSecond:
            out += QString::number(totalSeconds).rightJustified(t.count, QLatin1Char('0'));
            break;
        default: break;
        }
    }
    return out;
}

bool conditionHolds(const Section &s, double v)
{
    // Any operator other than the five listed, "=" included, tests equality.
    if (s.op == QLatin1String("<")) return v < s.limit;
    if (s.op == QLatin1String("<=")) return v <= s.limit;
    if (s.op == QLatin1String(">")) return v > s.limit;
    if (s.op == QLatin1String(">=")) return v >= s.limit;
    if (s.op == QLatin1String("<>")) return v != s.limit;
    return v == s.limit;
}

QString formatSection(const Section &s, double v)
{
    // A General token anywhere wins: the section shows its literals with the magnitude in General
    // form and drops other tokens. Then come date sections, then sections without digits, which
    // show only their literals, and last numbers.
    for (const Token &t : s.tokens)
        if (t.kind == GeneralNumber) {
            QString out;
            for (const Token &u : s.tokens)
                out += u.kind == Literal ? u.text : u.kind == GeneralNumber ? SheetFormat::general(std::fabs(v)) : QString();
            return out;
        }
    if (s.isDate)
        return formatDate(s, v);
    if (!s.hasDigits) {
        QString out;
        for (const Token &t : s.tokens)
            out += t.kind == Literal ? t.text : QString();
        return out;
    }
    return formatNumber(s, v);
}

} // namespace

QString SheetFormat::general(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    if (value == 0)
        return QStringLiteral("0");
    // Fixed notation from 0.00001 to 15 integer digits, else a mantissa and
    // a signed exponent of at least two digits; 15 significant digits.
    const QString sign = value < 0 ? QStringLiteral("-") : QString();
    Decimal d = significant(std::fabs(value));
    // Fixed form for first digits from 10^-5 to 10^14, with just enough decimals for every stored
    // digit: 0.00012 ("12", -4) takes 5 and shows "0.00012", 1234.5 takes 1. 1E+15 and 0.000001
    // fall to the exponent form, "1E+15" and "1E-06".
    if (d.exp10 < 15 && d.exp10 >= -5) {
        QString whole, frac;
        fixedDigits(d, qMax(0, int(d.digits.size()) - 1 - d.exp10), &whole, &frac);
        while (frac.endsWith(QLatin1Char('0')))
            frac.chop(1);
        return sign + (whole.isEmpty() ? QStringLiteral("0") : whole) + (frac.isEmpty() ? QString() : QLatin1Char('.') + frac);
    }
    // The mantissa is every stored digit with a point after the first: 1.5E+20.
    QString mantissa = d.digits.left(1);
    if (d.digits.size() > 1)
        mantissa += QLatin1Char('.') + d.digits.mid(1);
    return sign + mantissa + QLatin1Char('E') + (d.exp10 < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        + QString::number(std::abs(d.exp10)).rightJustified(2, QLatin1Char('0'));
}

QString SheetFormat::display(const QVariant &value, const QString &format)
{
    // Invalid and null values show nothing.
    if (!value.isValid() || value.isNull())
        return QString();
    // Only these three variant types are numbers; a string holding digits is shown as text.
    const bool number = value.type() == QVariant::Double || value.type() == QVariant::Int
        || value.type() == QVariant::LongLong;
    // An empty, General or lone "@" format skips parsing.
    if (format.isEmpty() || format.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0
        || format == QLatin1String("@"))
        return number ? general(value.toDouble()) : value.toString();
    const QStringList codes = splitSections(format);
    QVector<Section> sections;
    for (const QString &c : codes)
        sections.append(parseSection(c));
    if (!number) {
        // A text section shows the text in place of "@".
        const Section *text = sections.size() >= 4 ? &sections[3] : nullptr;
        if (!text && sections.size() == 1)
            for (const Token &t : sections[0].tokens)
                if (t.kind == TextAt)
                    text = &sections[0];
        if (!text)
            return value.toString();
        QString out;
        for (const Token &t : text->tokens)
            out += t.kind == Literal ? t.text : t.kind == TextAt ? value.toString() : QString();
        return out;
    }
    const double v = value.toDouble();
    // NaN and infinities show as general writes them.
    if (!std::isfinite(v))
        return general(v);

    // Which section: explicit conditions first, else positive; negative; zero.
    // A section meant for negatives (the second one, or one whose condition
    // is "<0") shows the magnitude and writes its own sign.
    int pick = 0;
    bool ownSign = v < 0;
    // Sections past the third are for text and never picked for numbers.
    const int numeric = qMin(int(sections.size()), 3);
    const auto negativeOnly = [](const Section &s) {
        return (s.op == QLatin1String("<") || s.op == QLatin1String("<=")) && s.limit == 0;
    };
    // With conditions, section 0 takes v if its condition holds (without one, if v >= 0); else
    // section 1 if it has none or its own holds; else section 2. Example: "[<0](0);0" shows -3 as
    // "(3)", its negative-only condition suppressing the minus.
    if (sections[0].hasCondition || (numeric > 1 && sections[1].hasCondition)) {
        const bool first = sections[0].hasCondition ? conditionHolds(sections[0], v) : v >= 0;
        if (first) {
            pick = 0;
            ownSign = ownSign && !(sections[0].hasCondition && negativeOnly(sections[0]));
        } else if (numeric > 1 && (!sections[1].hasCondition || conditionHolds(sections[1], v))) {
            pick = 1;
            // From section 1 the minus is prepended only when v is negative and section 1 has a
            // condition other than "<0" or "<=0"; without a condition it is the negative section
            // and writes its own sign.
            ownSign = ownSign && sections[1].hasCondition && !negativeOnly(sections[1]);
        } else if (numeric > 2) {
            // The third section never gets a minus.
            pick = 2;
            ownSign = false;
        } else {
            // No section takes the value.
            return general(v);
        }
    } else if (v < 0 && numeric >= 2) {
        // Without conditions, two sections send negatives to the second as a magnitude ("0;(0)"
        // shows -5 as "(5)"), and three send zero to the third. A single section shows -5 as "-5".
        pick = 1;
        ownSign = false;
    } else if (v == 0 && numeric >= 3) {
        pick = 2;
    }
    QString out = formatSection(sections[pick], v);
    // The minus goes only on output with a nonzero digit, so -0.001 with "0.0" shows "0.0"; date
    // sections never get one.
    if (ownSign && !sections[pick].isDate) {
        static const QRegularExpression nonZero(QStringLiteral("[1-9]"));
        if (out.contains(nonZero))
            out.prepend(QLatin1Char('-'));
    }
    return out;
}

QVariant SheetFormat::parseInput(const QString &text, const QString &format)
{
    // Empty input gives an invalid value; the "@" text format keeps input verbatim.
    if (text.isEmpty())
        return QVariant();
    if (format == QLatin1String("@"))
        return text;
    // Only plain decimals become numbers: " -12.5 " gives -12.5, while "1e3", "1,000" and "12%"
    // stay text. The trimmed text is matched, but anything not taken as a number is returned
    // untrimmed; the format is otherwise not consulted.
    static const QRegularExpression re(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
    const QString t = text.trimmed();
    if (re.match(t).hasMatch()) {
        bool ok = false;
        const double v = t.toDouble(&ok);
        if (ok)
            return v;
    }
    return text;
}
