#include "SheetFormat.h"

#include <QDate>
#include <QRegularExpression>
#include <QVector>
#include <cmath>

namespace {

enum Kind {
    Literal, Zero, Hash, Question, Point, Comma, Percent, Exponent, Slash, TextAt, GeneralNumber,
    Year, Month, Day, Hour, Minute, Second, SubSecond, AmPm, ElapsedHour, ElapsedMinute, ElapsedSecond,
};

struct Token
{
    Kind kind;
    QString text;   // Literal: the text; Exponent: "+" or "-"; AmPm: the written form
    int count = 1;  // letters of a date part
};

struct Section
{
    QVector<Token> tokens;
    bool hasCondition = false;
    QString op;
    double limit = 0;
    bool isDate = false;
    bool hasDigits = false;
};

bool isDigitKind(Kind k) { return k == Zero || k == Hash || k == Question; }

// Splits at ';' outside quotes, brackets and escapes.
QStringList splitSections(const QString &f)
{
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
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (!quoted && c == QLatin1Char('['))
            ++bracket;
        else if (!quoted && c == QLatin1Char(']'))
            bracket = qMax(0, bracket - 1);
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
    return s.midRef(i, int(strlen(word))).compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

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
            const int end = code.indexOf(QLatin1Char('"'), i + 1);
            literal(code.mid(i + 1, (end < 0 ? n : end) - i - 1));
            i = end < 0 ? n : end;
        } else if (c == QLatin1Char('\\')) {
            if (i + 1 < n)
                literal(code.at(++i));
        } else if (c == QLatin1Char('_')) {
            ++i;
            literal(QStringLiteral(" "));
        } else if (c == QLatin1Char('*')) {
            ++i; // fill character: the cell width is not known here
        } else if (c == QLatin1Char('[')) {
            const int end = code.indexOf(QLatin1Char(']'), i + 1);
            const QString inner = code.mid(i + 1, (end < 0 ? n : end) - i - 1);
            i = end < 0 ? n : end;
            static const QRegularExpression cond(QStringLiteral("^(<=|>=|<>|<|>|=)\\s*([-+]?[0-9.]+)$"));
            const auto m = cond.match(inner);
            if (m.hasMatch()) {
                s.hasCondition = true;
                s.op = m.captured(1);
                s.limit = m.captured(2).toDouble();
            } else if (!inner.isEmpty() && inner.count(inner.at(0).toLower()) + inner.count(inner.at(0).toUpper()) == inner.size()
                && QStringLiteral("hms").contains(inner.at(0).toLower())) {
                const QChar k = inner.at(0).toLower();
                s.tokens.append({k == QLatin1Char('h') ? ElapsedHour : k == QLatin1Char('m') ? ElapsedMinute : ElapsedSecond,
                    QString(), inner.size()});
            } else if (inner.startsWith(QLatin1Char('$'))) {
                literal(inner.mid(1).section(QLatin1Char('-'), 0, 0));
            } // colours and locales change nothing in the text
        } else if (startsWithCi(code, i, "General")) {
            s.tokens.append({GeneralNumber, QString()});
            i += 6;
        } else if (startsWithCi(code, i, "AM/PM")) {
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
            s.tokens.append({Exponent, code.at(i + 1)});
            ++i;
        } else if (c == QLatin1Char('/')) {
            s.tokens.append({Slash, QString()});
        } else if (c == QLatin1Char('@')) {
            s.tokens.append({TextAt, QString()});
        } else if (u == 'y' || u == 'm' || u == 'd' || u == 'h' || u == 's') {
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
            int digits = 0;
            while (i + 1 < s.tokens.size() && s.tokens.at(i + 1).kind == Zero) {
                ++digits;
                ++i;
            }
            t = {SubSecond, QString(), digits};
        } else if (t.kind != Literal && t.kind < Year && t.kind != AmPm) {
            const QString text = t.kind == Zero ? QStringLiteral("0") : t.kind == Hash ? QStringLiteral("#")
                : t.kind == Question ? QStringLiteral("?") : t.kind == Point ? QStringLiteral(".")
                : t.kind == Comma ? QStringLiteral(",") : t.kind == Percent ? QStringLiteral("%")
                : t.kind == Slash ? QStringLiteral("/") : QString();
            t = {Literal, text};
        }
        out.append(t);
    }
    s.tokens = out;
    s.hasDigits = false;
    return s;
}

double roundHalfAway(double a, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::round(a * scale * (1 + 1e-15)) / scale;
}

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

QString fillDecimals(const QVector<Token> &toks, const QString &digits)
{
    // Trailing zeros under '#' vanish, under '?' become spaces.
    QVector<int> places;
    for (int i = 0; i < toks.size(); ++i)
        if (isDigitKind(toks.at(i).kind))
            places.append(i);
    QVector<QString> shown(toks.size());
    int k = places.size() - 1;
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

QString formatFraction(const QVector<Token> &toks, double a)
{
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
    bool hasWhole = false;
    for (const Token &t : wholeToks)
        hasWhole = hasWhole || isDigitKind(t.kind);
    int denDigits = 0;
    QString fixedDen, after;
    for (int i = slash + 1; i < toks.size(); ++i) {
        const Token &t = toks.at(i);
        if (isDigitKind(t.kind) && fixedDen.isEmpty())
            ++denDigits;
        else if (t.kind == Literal && denDigits == 0 && fixedDen.isEmpty() && t.text.at(0).isDigit()) {
            int j = 0;
            while (j < t.text.size() && t.text.at(j).isDigit())
                ++j;
            fixedDen = t.text.left(j);
            after += t.text.mid(j);
        } else if (t.kind == Literal) {
            after += t.text;
        }
    }
    double whole = hasWhole ? std::floor(a) : 0;
    const double frac = a - whole;
    qint64 num = 0, den = 1;
    if (!fixedDen.isEmpty()) {
        den = qMax<qint64>(1, fixedDen.toLongLong());
        num = qint64(std::llround(frac * den));
    } else {
        const qint64 maxDen = qint64(std::pow(10.0, qMax(1, denDigits))) - 1;
        double best = 2;
        for (qint64 d = 1; d <= maxDen; ++d) {
            const qint64 n = std::llround(frac * d);
            const double err = std::fabs(frac - double(n) / d);
            if (err < best - 1e-12) {
                best = err;
                num = n;
                den = d;
            }
        }
    }
    if (hasWhole && num == den) {
        whole += 1;
        num = 0;
    }
    int numSlots = slash - numStart;
    QString out = hasWhole ? fillInteger(wholeToks, whole == 0 ? QString() : QString::number(qint64(whole))) : QString();
    if (hasWhole && num == 0) {
        if (whole == 0)
            out = fillInteger(wholeToks, QStringLiteral("0"));
        return out + QString(numSlots + 1 + qMax(denDigits, fixedDen.size()), QLatin1Char(' ')) + after;
    }
    const QString numText = QString::number(num).rightJustified(numSlots, QLatin1Char(' '));
    const QString denText = fixedDen.isEmpty() ? QString::number(den).leftJustified(denDigits, QLatin1Char(' ')) : fixedDen;
    return out + numText + QLatin1Char('/') + denText + after;
}

QString formatNumber(const Section &s, double v)
{
    QVector<Token> toks = s.tokens;
    double a = std::fabs(v);
    // Percent scales by 100; commas right after the last integer digit by 1000.
    bool group = false;
    int pointAt = -1, expAt = -1, lastDigit = -1, slashAt = -1;
    for (int i = 0; i < toks.size(); ++i) {
        const Kind k = toks.at(i).kind;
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
    pointAt = expAt = slashAt = -1;
    for (int i = 0; i < toks.size(); ++i) {
        if (toks.at(i).kind == Point && pointAt < 0 && expAt < 0)
            pointAt = i;
        if (toks.at(i).kind == Exponent && expAt < 0)
            expAt = i;
        if (toks.at(i).kind == Slash && slashAt < 0)
            slashAt = i;
    }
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

    int exponent = 0;
    if (expAt >= 0 && a != 0 && std::isfinite(a)) {
        exponent = int(std::floor(std::log10(a)));
        const int step = intSlots > 1 && intToks.at(0).kind == Hash ? intSlots : 1;
        exponent = int(std::floor(double(exponent) / step)) * step - (step == 1 ? intSlots - 1 : 0);
        a /= std::pow(10.0, exponent);
        if (roundHalfAway(a, decimals) >= std::pow(10.0, step == 1 ? intSlots : step)) {
            exponent += step;
            a /= std::pow(10.0, step);
        }
    }
    const double rounded = roundHalfAway(a, decimals);
    const QString text = QString::number(rounded, 'f', decimals);
    QString intDigits = text.section(QLatin1Char('.'), 0, 0);
    const QString fracDigits = decimals > 0 ? text.section(QLatin1Char('.'), 1, 1) : QString();
    if (intDigits == QLatin1String("0"))
        intDigits.clear();
    if (group)
        intDigits = grouped(intDigits);

    QString out;
    if (intSlots > 0) {
        out = fillInteger(intToks, intDigits);
    } else {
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
        out += QLatin1Char('E');
        if (exponent < 0)
            out += QLatin1Char('-');
        else if (toks.at(expAt).text == QLatin1String("+"))
            out += QLatin1Char('+');
        out += QString::number(std::abs(exponent)).rightJustified(qMax(1, expSlots), QLatin1Char('0')) + rest;
    }
    return out;
}

const char *const kMonths[12] = {"January", "February", "March", "April", "May", "June", "July", "August",
    "September", "October", "November", "December"};
const char *const kDays[7] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

QString formatDate(const Section &s, double v)
{
    if (v < 0 || !std::isfinite(v) || v >= 2958466)
        return QStringLiteral("###");
    int subDigits = 0;
    bool twelveHour = false;
    for (const Token &t : s.tokens) {
        if (t.kind == SubSecond)
            subDigits = qMax(subDigits, t.count);
        if (t.kind == AmPm)
            twelveHour = true;
    }
    // Time rounded to what is shown.
    const qint64 perSecond = qint64(std::pow(10.0, subDigits));
    const qint64 units = std::llround(v * 86400.0 * double(perSecond));
    const qint64 dayUnits = 86400 * perSecond;
    const qint64 serial = units / dayUnits;
    const qint64 inDay = units % dayUnits;
    const qint64 secs = inDay / perSecond;
    const qint64 sub = inDay % perSecond;
    const int hour = int(secs / 3600), minute = int(secs / 60 % 60), second = int(secs % 60);
    // Day 60 is the 29 February 1900 that the serial numbers count.
    QDate date;
    int y = 1900, mo = 2, d = 29, weekday = 3;
    if (serial != 60) {
        date = serial < 60 ? QDate(1899, 12, 31).addDays(serial) : QDate(1899, 12, 30).addDays(serial);
        y = date.year();
        mo = date.month();
        d = date.day();
        weekday = date.dayOfWeek();
        if (serial == 0) {
            y = 1900;
            mo = 1;
            d = 0;
        }
    }
    const qint64 totalSeconds = units / perSecond;
    QString out;
    for (const Token &t : s.tokens) {
        switch (t.kind) {
        case Literal: out += t.text; break;
        case Year: out += t.count <= 2 ? QString::number(y % 100).rightJustified(2, QLatin1Char('0'))
                                       : QString::number(y); break;
        case Month:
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
            if (t.count <= 2)
                out += QString::number(d).rightJustified(t.count, QLatin1Char('0'));
            else
                out += t.count == 3 ? QString::fromLatin1(kDays[weekday - 1]).left(3) : QString::fromLatin1(kDays[weekday - 1]);
            break;
        case Hour: {
            int h = hour;
            if (twelveHour)
                h = h % 12 == 0 ? 12 : h % 12;
            out += QString::number(h).rightJustified(qMin(2, t.count), QLatin1Char('0'));
            break;
        }
        case Minute: out += QString::number(minute).rightJustified(qMin(2, t.count), QLatin1Char('0')); break;
        case Second: out += QString::number(second).rightJustified(qMin(2, t.count), QLatin1Char('0')); break;
        case SubSecond:
            out += QLatin1Char('.') + QString::number(sub).rightJustified(subDigits, QLatin1Char('0')).left(t.count);
            break;
        case AmPm: {
            const bool pm = hour >= 12;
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
    if (s.op == QLatin1String("<")) return v < s.limit;
    if (s.op == QLatin1String("<=")) return v <= s.limit;
    if (s.op == QLatin1String(">")) return v > s.limit;
    if (s.op == QLatin1String(">=")) return v >= s.limit;
    if (s.op == QLatin1String("<>")) return v != s.limit;
    return v == s.limit;
}

QString formatSection(const Section &s, double v)
{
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
    if (value == 0)
        return QStringLiteral("0");
    return QString::number(value, 'g', 15);
}

QString SheetFormat::display(const QVariant &value, const QString &format)
{
    if (!value.isValid() || value.isNull())
        return QString();
    const bool number = value.type() == QVariant::Double || value.type() == QVariant::Int
        || value.type() == QVariant::LongLong;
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
    if (!std::isfinite(v))
        return general(v);

    // Which section: explicit conditions first, else positive; negative; zero.
    int pick = 0;
    bool ownSign = false;
    const int numeric = qMin(int(sections.size()), 3);
    if (sections[0].hasCondition || (numeric > 1 && sections[1].hasCondition)) {
        if (sections[0].hasCondition && conditionHolds(sections[0], v))
            pick = 0;
        else if (numeric > 1 && (!sections[1].hasCondition || conditionHolds(sections[1], v)))
            pick = 1;
        else
            pick = numeric > 2 ? 2 : 0;
        ownSign = !(pick == 1 && !sections[1].hasCondition && v < 0);
    } else if (v < 0 && numeric >= 2) {
        pick = 1;
    } else if (v == 0 && numeric >= 3) {
        pick = 2;
    } else {
        ownSign = v < 0;
    }
    QString out = formatSection(sections[pick], v);
    if (ownSign && !sections[pick].isDate) {
        static const QRegularExpression nonZero(QStringLiteral("[1-9]"));
        if (out.contains(nonZero))
            out.prepend(QLatin1Char('-'));
    }
    return out;
}

QVariant SheetFormat::parseInput(const QString &text, const QString &format)
{
    if (text.isEmpty())
        return QVariant();
    if (format == QLatin1String("@"))
        return text;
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
