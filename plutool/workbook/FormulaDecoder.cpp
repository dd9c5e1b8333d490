#include "FormulaDecoder.h"

#include "XlsError.h"
#include "XlsNumber.h"

#include <QStringList>
#include <QtEndian>
#include <cstring>

namespace {

const char *const kFunctionNames[368] = {
    "COUNT", "IF", "ISNA", "ISERROR", "SUM", "AVERAGE", "MIN", "MAX", "ROW", "COLUMN", "NA", "NPV",
    "STDEV", "DOLLAR", "FIXED", "SIN", "COS", "TAN", "ATAN", "PI", "SQRT", "EXP", "LN", "LOG10", "ABS",
    "INT", "SIGN", "ROUND", "LOOKUP", "INDEX", "REPT", "MID", "LEN", "VALUE", "TRUE", "FALSE", "AND",
    "OR", "NOT", "MOD", "DCOUNT", "DSUM", "DAVERAGE", "DMIN", "DMAX", "DSTDEV", "VAR", "DVAR", "TEXT",
    "LINEST", "TREND", "LOGEST", "GROWTH", "GOTO", "HALT", "RETURN", "PV", "FV", "NPER", "PMT", "RATE",
    "MIRR", "IRR", "RAND", "MATCH", "DATE", "TIME", "DAY", "MONTH", "YEAR", "WEEKDAY", "HOUR", "MINUTE",
    "SECOND", "NOW", "AREAS", "ROWS", "COLUMNS", "OFFSET", "ABSREF", "RELREF", "ARGUMENT", "SEARCH",
    "TRANSPOSE", "ERROR", "STEP", "TYPE", "ECHO", "SET.NAME", "CALLER", "DEREF", "WINDOWS", "SERIES",
    "DOCUMENTS", "ACTIVE.CELL", "SELECTION", "RESULT", "ATAN2", "ASIN", "ACOS", "CHOOSE", "HLOOKUP",
    "VLOOKUP", "LINKS", "INPUT", "ISREF", "GET.FORMULA", "GET.NAME", "SET.VALUE", "LOG", "EXEC", "CHAR",
    "LOWER", "UPPER", "PROPER", "LEFT", "RIGHT", "EXACT", "TRIM", "REPLACE", "SUBSTITUTE", "CODE",
    "NAMES", "DIRECTORY", "FIND", "CELL", "ISERR", "ISTEXT", "ISNUMBER", "ISBLANK", "T", "N", "FOPEN",
    "FCLOSE", "FSIZE", "FREADLN", "FREAD", "FWRITELN", "FWRITE", "FPOS", "DATEVALUE", "TIMEVALUE", "SLN",
    "SYD", "DDB", "GET.DEF", "REFTEXT", "TEXTREF", "INDIRECT", "REGISTER", "CALL", "ADD.BAR", "ADD.MENU",
    "ADD.COMMAND", "ENABLE.COMMAND", "CHECK.COMMAND", "RENAME.COMMAND", "SHOW.BAR", "DELETE.MENU",
    "DELETE.COMMAND", "GET.CHART.ITEM", "DIALOG.BOX", "CLEAN", "MDETERM", "MINVERSE", "MMULT", "FILES",
    "IPMT", "PPMT", "COUNTA", "CANCEL.KEY", "FOR", "WHILE", "BREAK", "NEXT", "INITIATE", "REQUEST",
    "POKE", "EXECUTE", "TERMINATE", "RESTART", "HELP", "GET.BAR", "PRODUCT", "FACT", "GET.CELL",
    "GET.WORKSPACE", "GET.WINDOW", "GET.DOCUMENT", "DPRODUCT", "ISNONTEXT", "GET.NOTE", "NOTE", "STDEVP",
    "VARP", "DSTDEVP", "DVARP", "TRUNC", "ISLOGICAL", "DCOUNTA", "DELETE.BAR", "UNREGISTER", "202", "203",
    "USDOLLAR", "FINDB", "SEARCHB", "REPLACEB", "LEFTB", "RIGHTB", "MIDB", "LENB", "ROUNDUP", "ROUNDDOWN",
    "ASC", "DBCS", "RANK", "217", "218", "ADDRESS", "DAYS360", "TODAY", "VDB", "ELSE", "ELSE.IF", "END.IF",
    "FOR.CELL", "MEDIAN", "SUMPRODUCT", "SINH", "COSH", "TANH", "ASINH", "ACOSH", "ATANH", "DGET",
    "CREATE.OBJECT", "VOLATILE", "LAST.ERROR", "CUSTOM.UNDO", "CUSTOM.REPEAT", "FORMULA.CONVERT",
    "GET.LINK.INFO", "TEXT.BOX", "INFO", "GROUP", "GET.OBJECT", "DB", "PAUSE", "249", "250", "RESUME",
    "FREQUENCY", "ADD.TOOLBAR", "DELETE.TOOLBAR", "255", "RESET.TOOLBAR", "EVALUATE", "GET.TOOLBAR",
    "GET.TOOL", "SPELLING.CHECK", "ERROR.TYPE", "APP.TITLE", "WINDOW.TITLE", "SAVE.TOOLBAR", "ENABLE.TOOL",
    "PRESS.TOOL", "REGISTER.ID", "GET.WORKBOOK", "AVEDEV", "BETADIST", "GAMMALN", "BETAINV", "BINOMDIST",
    "CHIDIST", "CHIINV", "COMBIN", "CONFIDENCE", "CRITBINOM", "EVEN", "EXPONDIST", "FDIST", "FINV",
    "FISHER", "FISHERINV", "FLOOR", "GAMMADIST", "GAMMAINV", "CEILING", "HYPGEOMDIST", "LOGNORMDIST",
    "LOGINV", "NEGBINOMDIST", "NORMDIST", "NORMSDIST", "NORMINV", "NORMSINV", "STANDARDIZE", "ODD",
    "PERMUT", "POISSON", "TDIST", "WEIBULL", "SUMXMY2", "SUMX2MY2", "SUMX2PY2", "CHITEST", "CORREL",
    "COVAR", "FORECAST", "FTEST", "INTERCEPT", "PEARSON", "RSQ", "STEYX", "SLOPE", "TTEST", "PROB",
    "DEVSQ", "GEOMEAN", "HARMEAN", "SUMSQ", "KURT", "SKEW", "ZTEST", "LARGE", "SMALL", "QUARTILE",
    "PERCENTILE", "PERCENTRANK", "MODE", "TRIMMEAN", "TINV", "333", "MOVIE.COMMAND", "GET.MOVIE",
    "CONCATENATE", "POWER", "PIVOT.ADD.DATA", "GET.PIVOT.TABLE", "GET.PIVOT.FIELD", "GET.PIVOT.ITEM",
    "RADIANS", "DEGREES", "SUBTOTAL", "SUMIF", "COUNTIF", "COUNTBLANK", "SCENARIO.GET", "OPTIONS.LISTS.GET",
    "ISPMT", "DATEDIF", "DATESTRING", "NUMBERSTRING", "ROMAN", "OPEN.DIALOG", "SAVE.DIALOG", "VIEW.GET",
    "GETPIVOTDATA", "HYPERLINK", "PHONETIC", "AVERAGEA", "MAXA", "MINA", "STDEVPA", "VARPA", "STDEVA",
    "VARA",
};

// Fixed argument counts of the functions a tFunc token may name.
int fixedArgs(int f)
{
    struct Entry { short fn; signed char args; };
    static const Entry table[] = {
        {2, 1}, {3, 1}, {10, 0}, {15, 1}, {16, 1}, {17, 1}, {18, 1}, {19, 0}, {20, 1}, {21, 1}, {22, 1},
        {23, 1}, {24, 1}, {25, 1}, {26, 1}, {27, 2}, {30, 2}, {31, 3}, {32, 1}, {33, 1}, {34, 0}, {35, 0},
        {38, 1}, {39, 2}, {40, 3}, {41, 3}, {42, 3}, {43, 3}, {44, 3}, {45, 3}, {47, 3}, {48, 2}, {61, 3},
        {63, 0}, {65, 3}, {66, 3}, {67, 1}, {68, 1}, {69, 1}, {71, 1}, {72, 1}, {73, 1}, {74, 0}, {75, 1},
        {76, 1}, {77, 1}, {83, 1}, {86, 1}, {97, 2}, {98, 1}, {99, 1}, {105, 1}, {111, 1}, {112, 1},
        {113, 1}, {114, 1}, {117, 2}, {118, 1}, {119, 4}, {121, 1}, {126, 1}, {127, 1}, {128, 1}, {129, 1},
        {130, 1}, {131, 1}, {140, 1}, {141, 1}, {142, 3}, {143, 4}, {162, 1}, {163, 1}, {164, 1}, {165, 2},
        {184, 1}, {189, 3}, {190, 1}, {195, 3}, {196, 3}, {198, 1}, {199, 3}, {207, 4}, {210, 3}, {211, 1},
        {212, 2}, {213, 2}, {214, 1}, {215, 1}, {221, 0}, {229, 1}, {230, 1}, {231, 1}, {232, 1}, {233, 1},
        {234, 1}, {235, 3}, {244, 1}, {252, 2}, {261, 1}, {271, 1}, {273, 4}, {274, 2}, {275, 2}, {276, 2},
        {277, 3}, {278, 3}, {279, 1}, {280, 3}, {281, 3}, {282, 3}, {283, 1}, {284, 1}, {285, 2}, {286, 4},
        {287, 3}, {288, 2}, {289, 4}, {290, 3}, {291, 3}, {292, 3}, {293, 4}, {294, 1}, {295, 3}, {296, 1},
        {297, 3}, {298, 1}, {299, 2}, {300, 3}, {301, 3}, {302, 4}, {303, 2}, {304, 2}, {305, 2}, {306, 2},
        {307, 2}, {308, 2}, {309, 3}, {310, 2}, {311, 2}, {312, 2}, {313, 2}, {314, 2}, {315, 2}, {316, 4},
        {325, 2}, {326, 2}, {327, 2}, {328, 2}, {331, 2}, {332, 2}, {337, 2}, {342, 1}, {343, 1}, {346, 2},
        {347, 1}, {350, 4}, {351, 3}, {352, 1}, {353, 2}, {360, 1},
    };
    for (const Entry &e : table)
        if (e.fn == f)
            return e.args;
    return 1;
}

XlsError badFormula()
{
    return XlsError(XlsError::tr("List index out of bounds: a formula is invalid"));
}

class Bytes
{
public:
    explicit Bytes(const QByteArray &b) : m_b(b) {}
    bool atEnd() const { return m_pos >= m_b.size(); }
    void need(int n) const
    {
        if (n < 0 || m_pos + n > m_b.size())
            throw badFormula();
    }
    quint8 u8() { need(1); return quint8(m_b[m_pos++]); }
    quint16 u16() { need(2); const quint16 v = qFromLittleEndian<quint16>(m_b.constData() + m_pos); m_pos += 2; return v; }
    double f64()
    {
        need(8);
        const quint64 bits = qFromLittleEndian<quint64>(m_b.constData() + m_pos);
        m_pos += 8;
        double d;
        std::memcpy(&d, &bits, sizeof d);
        return d;
    }
    void skip(int n) { need(n); m_pos += n; }
    QString chars(int count, bool wide)
    {
        QString s;
        for (int i = 0; i < count; ++i)
            s.append(QChar(wide ? u16() : u8()));
        return s;
    }

private:
    const QByteArray &m_b;
    int m_pos = 0;
};

QString cellName(int row, int column, bool relRow, bool relCol)
{
    QString s;
    if (!relCol)
        s += QLatin1Char('$');
    s += FormulaColumnName(column);
    if (!relRow)
        s += QLatin1Char('$');
    s += QString::number(row + 1);
    return s;
}

QString absRef(quint16 row, quint16 col)
{
    return cellName(row, col & 0x3FFF, col & 0x8000, col & 0x4000);
}

QString relRef(quint16 row, quint16 col, int baseRow, int baseCol)
{
    const bool relRow = col & 0x8000, relCol = col & 0x4000;
    const int r = relRow ? baseRow + qint16(row) : row;
    const int c = relCol ? baseCol + qint8(quint8(col & 0xFF)) : (col & 0xFF);
    return cellName(r, c, relRow, relCol);
}

QString constantArray(Bytes &extra)
{
    const int cols = extra.u8() + 1;
    const int rows = extra.u16() + 1;
    QStringList rowTexts;
    for (int r = 0; r < rows; ++r) {
        QStringList items;
        for (int c = 0; c < cols; ++c) {
            const quint8 type = extra.u8();
            switch (type) {
            case 0: extra.skip(8); items << QString(); break;
            case 1: items << XlsNumber::general(extra.f64()); break;
            case 2: {
                const int n = extra.u16();
                const quint8 opt = extra.u8();
                items << QLatin1Char('"') + extra.chars(n, opt & 1) + QLatin1Char('"');
                break;
            }
            case 4: items << (extra.u8() ? QStringLiteral("TRUE") : QStringLiteral("FALSE")); extra.skip(7); break;
            case 16: items << XlsNumber::errorText(extra.u8()); extra.skip(7); break;
            default: throw badFormula();
            }
        }
        rowTexts << items.join(QLatin1Char(','));
    }
    return QLatin1Char('{') + rowTexts.join(QLatin1Char(';')) + QLatin1Char('}');
}

} // namespace

QString FormulaColumnName(int column)
{
    if (column < 26)
        return QString(QChar(65 + qMax(0, column)));
    return QString(QChar(64 + column / 26)) + QChar(65 + column % 26);
}

QString DecodeFormula(quint8 version, const QByteArray &tokens, const QByteArray &extraData,
    const FormulaResolver &resolver, int baseRow, int baseColumn)
{
    Q_UNUSED(version)
    static const char *const ops[] = {"+", "-", "*", "/", "^", "&", "<", "<=", "=", ">=", ">", "<>", "", ",", ":"};
    QStringList stack;
    Bytes t(tokens);
    Bytes extra(extraData);
    auto pop = [&]() {
        if (stack.isEmpty())
            throw badFormula();
        return stack.takeLast();
    };
    auto function = [&](const QString &name, int args) {
        if (args < 0 || args > stack.size())
            throw badFormula();
        const QStringList a = stack.mid(stack.size() - args);
        for (int i = 0; i < args; ++i)
            stack.removeLast();
        stack << name + QLatin1Char('(') + a.join(QLatin1Char(',')) + QLatin1Char(')');
    };

    bool stop = false;
    while (!stop && !t.atEnd()) {
        const quint8 raw = t.u8();
        const quint8 tok = raw < 0x20 ? raw : quint8((raw & 0x1F) | 0x20);
        switch (tok) {
        case 0x00: stop = true; break;
        case 0x01: t.skip(4); break;
        case 0x03: case 0x04: case 0x05: case 0x06: case 0x07: case 0x08: case 0x09: case 0x0A: case 0x0B:
        case 0x0C: case 0x0D: case 0x0E: case 0x10: case 0x11:
            if (stack.size() < 2) {
                stack << QStringLiteral("<Val missing>");
            } else {
                const QString r = stack.takeLast();
                const QString l = stack.takeLast();
                stack << l + QLatin1String(ops[tok - 3]) + r;
            }
            break;
        case 0x12: break;
        case 0x13:
            if (stack.isEmpty())
                stack << QStringLiteral("<Val missing>");
            else
                stack.last() = QLatin1Char('-') + stack.last();
            break;
        case 0x14:
            if (stack.isEmpty())
                stack << QStringLiteral("<Val missing>");
            else
                stack.last() += QLatin1Char('%');
            break;
        case 0x15: stack << QLatin1Char('(') + pop() + QLatin1Char(')'); break;
        case 0x16: stack << QString(); break;
        case 0x17: {
            const int n = t.u8();
            const quint8 opt = t.u8();
            stack << QLatin1Char('"') + t.chars(n, opt & 1) + QLatin1Char('"');
            break;
        }
        case 0x19: {
            const quint8 opt = t.u8();
            const quint16 data = t.u16();
            if (opt & 0x04)
                t.skip(2 * (int(data) + 1));
            else if (opt & 0x10)
                stack << QStringLiteral("SUM(") + pop() + QLatin1Char(')');
            break;
        }
        case 0x1A: t.skip(10); break;
        case 0x1B: t.skip(4); break;
        case 0x1C: stack << XlsNumber::errorText(t.u8()); break;
        case 0x1D: stack << (t.u8() ? QStringLiteral("True") : QStringLiteral("False")); break;
        case 0x1E: stack << QString::number(t.u16()); break;
        case 0x1F: stack << XlsNumber::general(t.f64()); break;
        case 0x20: t.skip(7); stack << constantArray(extra); break;
        case 0x21: {
            const int f = t.u16();
            if (f <= 367)
                function(QString::fromLatin1(kFunctionNames[f]), fixedArgs(f));
            else
                function(QStringLiteral("?<%1>?").arg(f), 1);
            break;
        }
        case 0x22: {
            int args = t.u8() & 0x7F;
            const int f = t.u16();
            QString name = f <= 367 ? QString::fromLatin1(kFunctionNames[f]) : QStringLiteral("1");
            if (name.at(0).isDigit()) {
                if (args < 1 || args > stack.size())
                    throw badFormula();
                name = stack.takeAt(stack.size() - args);
                --args;
            }
            function(name, args);
            break;
        }
        case 0x23: stack << resolver(0, t.u16()); t.skip(2); break;
        case 0x24: {
            const quint16 row = t.u16(), col = t.u16();
            stack << absRef(row, col);
            break;
        }
        case 0x25: {
            const quint16 r1 = t.u16(), r2 = t.u16(), c1 = t.u16(), c2 = t.u16();
            stack << absRef(r1, c1) + QLatin1Char(':') + absRef(r2, c2);
            break;
        }
        case 0x29: t.skip(2); break;
        case 0x2A: t.skip(4); stack << QStringLiteral("#REF!"); break;
        case 0x2B: t.skip(8); stack << QStringLiteral("#REF!"); break;
        case 0x2C: {
            const quint16 row = t.u16(), col = t.u16();
            stack << relRef(row, col, baseRow, baseColumn);
            break;
        }
        case 0x2D: {
            const quint16 r1 = t.u16(), r2 = t.u16(), c1 = t.u16(), c2 = t.u16();
            stack << relRef(r1, c1, baseRow, baseColumn) + QLatin1Char(':') + relRef(r2, c2, baseRow, baseColumn);
            break;
        }
        case 0x39: {
            const quint16 sheet = t.u16();
            t.skip(4);
            stack << resolver(3, sheet);
            break;
        }
        case 0x3A: {
            const quint16 sheet = t.u16(), row = t.u16(), col = t.u16();
            stack << resolver(3, sheet) + QLatin1Char('!') + absRef(row, col);
            break;
        }
        case 0x3B: {
            const quint16 sheet = t.u16(), r1 = t.u16(), r2 = t.u16(), c1 = t.u16(), c2 = t.u16();
            stack << resolver(3, sheet) + QLatin1Char('!') + absRef(r1, c1) + QLatin1Char(':') + absRef(r2, c2);
            break;
        }
        case 0x3C: { const quint16 s = t.u16(); t.skip(4); stack << resolver(3, s) + QStringLiteral("!#REF!"); break; }
        case 0x3D: { const quint16 s = t.u16(); t.skip(8); stack << resolver(3, s) + QStringLiteral("!#REF!"); break; }
        default:
            stack << QStringLiteral("Unknown ptg[") + QString::number(raw, 16).toUpper().rightJustified(2, QLatin1Char('0'))
                    + QLatin1Char(']');
            stop = true;
            break;
        }
    }
    return stack.isEmpty() ? QStringLiteral("[ERROR]") : stack.last();
}
