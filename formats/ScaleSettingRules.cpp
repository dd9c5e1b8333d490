/*
 * Holds the table of value rules for the settings of group Default, built once on first use, and
 * checks text against those rules. accepts judges one value by the kind of its rule. refusedKeys
 * runs every rule over the keys a store holds, and also checks each custom barcode format together
 * with its decimals. toInt is the shared number parser, and the pending store's reads use it as
 * well.
 */
#include "ScaleSettingRules.h"

#include "BarcodeFieldTable.h"
#include "ScaleParamBlock.h"
#include "SettingsStore.h"

#include <QRegularExpression>

#include <limits>

namespace {
using R = ScaleSettingRule;

const QString kDefault = QStringLiteral("Default");

std::vector<R> build()
{
    // Ranges apply to the setting's own value: Heat time's -8..-4 and Align's -8..8 are the values
    // before the block adds 9.
    std::vector<R> v = {
        // Basic setting1 and Advanced function: lists and numbers.
        {"Paper type", R::Choice, 0, 4, nullptr},
        {"Label type", R::Choice, 0, 9, nullptr},
        {"Barcode type", R::Number, 0, 110, nullptr},
        {"Package torlance", R::Number, 1, 20, nullptr},
        {"Date format", R::Choice, 0, 2, nullptr},
        {"Year format", R::Choice, 0, 1, nullptr},
        {"Decimal position", R::Choice, 0, 3, nullptr},
        {"Total price precision", R::Choice, 0, 5, nullptr},
        {"Rounding", R::Number, 0, 20, nullptr},
        {"18-Barcode", R::Choice, 0, 7, nullptr},
        {"Message1", R::Number, 0, 197, nullptr},
        {"Message2", R::Number, 0, 197, nullptr},
        {"Display darkness", R::Choice, 0, 7, nullptr},
        {"Number of copies", R::Number, 0, 100, nullptr},
        {"LcdBackGround", R::Number, 0, 4, nullptr},
        {"Allow print zero weight", R::Choice, 0, 2, nullptr},
        {"Sleep Times", R::Number, 0, 200, nullptr},
        {"Tick Align", R::Choice, 0, 2, nullptr},
        {"Sale date adjust", R::Number, 0, 255, nullptr},
        {"All weight LabelType", R::LabelTypeName, 0, 0, nullptr},
        {"All PLU Barcode Type", R::Number, 0, 110, nullptr},
        {"All PCS LabelType", R::LabelTypeName, 0, 0, nullptr},
        {"All PCS BarCodeType", R::Number, 0, 110, nullptr},
        {"Print speed", R::Number, 0, 7, nullptr},
        {"Back step", R::Number, 0, 96, nullptr},
        {"Align", R::Number, -8, 8, nullptr},
        {"Print direction", R::Choice, 0, 3, nullptr},
        {"Account type", R::Choice, 0, 2, nullptr},
        {"Horizontal offset", R::Number, 0, 16, nullptr},
        {"Heat time", R::Number, -8, -4, nullptr},
        // Weight unit.
        {"Weight unit flag", R::UnitMask, 0, 0, nullptr},
    };
    // Custom barcode: each format with its weight decimals.
    static const char *const formats[11] = {"Barcode99", "Barcode101", "Barcode102", "Barcode103", "Barcode104",
        "Barcode105", "Barcode106", "Barcode107", "Barcode108", "Barcode109", "Barcode110"};
    static const char *const decimals[11] = {"weightDecimals99", "weightDecimals101", "weightDecimals102",
        "weightDecimals103", "weightDecimals104", "weightDecimals105", "weightDecimals106", "weightDecimals107",
        "weightDecimals108", "weightDecimals109", "weightDecimals110"};
    for (int i = 0; i < 11; ++i) {
        // Each format names its decimals key, so refusedKeys can check the two together and commit
        // can hold both back together.
        v.push_back({formats[i], R::BarcodeFormat, 0, 0, decimals[i]});
        v.push_back({decimals[i], R::Number, 0, BarcodeFieldTable::MaxWeightDecimals, nullptr});
    }
    // Security.
    for (const char *key : {"UnLock system password", "UnLock account password", "UnLock PLU edit password",
             "UnLock discount password", "UnLock change price password", "UnLock tare password"})
        v.push_back({key, R::Password, 0, 0, nullptr});
    return v;
}
}

int ScaleSettingRule::maxLength() const
{
    // Only the text kinds have a length cap; 0 means no cap.
    switch (kind) {
    case Password: return 4;
    case BarcodeFormat: return 31;
    default: return 0;
    }
}

QString ScaleSettingRule::pattern() const
{
    switch (kind) {
    case Password: return QStringLiteral("[0-9]*");
    case BarcodeFormat: return QStringLiteral("[LIPDURWC#&$\u20ac%@+JABYT0-9]+");
    default: return QString();
    }
}

bool ScaleSettingRule::accepts(const QString &value) const
{
    int n = 0;
    switch (kind) {
    // Both check an inclusive range: Paper type accepts "4" but not "5".
    case Choice:
    case Number:
        return ScaleSettingRules::toInt(value, &n) && n >= minimum && n <= maximum;
    // Any 32-bit number passes here; the encoder keeps only 13 bits of it.
    case UnitMask:
        return ScaleSettingRules::toInt(value, &n);
    // Empty means no label type; any other name must be one that labelTypeCode knows.
    case LabelTypeName:
        return value.isEmpty() || labelTypeCode(value) != 0;
    case Password:
    case BarcodeFormat: {
        // A password must have exactly 4 characters, so an empty one fails here; a format may have
        // up to 31 characters or be empty.
        if (value.size() > maxLength() || (kind == Password && value.size() != maxLength()))
            return false;
        if (value.isEmpty())
            return true;
        // Anchored, so a single character outside the pattern rejects the whole value.
        const QRegularExpression re(QRegularExpression::anchoredPattern(pattern()));
        return re.match(value).hasMatch();
    }
    }
    return false;
}

const std::vector<ScaleSettingRule> &ScaleSettingRules::all()
{
    // Built on the first call and kept for the life of the program, so the pointers that find
    // returns stay valid.
    static const std::vector<ScaleSettingRule> rules = build();
    return rules;
}

const ScaleSettingRule *ScaleSettingRules::find(const QString &key)
{
    for (const ScaleSettingRule &r : all()) {
        // Linear, case-sensitive scan; the first match wins.
        if (key == QLatin1String(r.key))
            return &r;
    }
    return nullptr;
}

bool ScaleSettingRules::toInt(const QString &text, int *value)
{
    // Trimmed text is parsed as a 64-bit number, and anything outside both int and 32-bit unsigned
    // fails: "-2147483649" and "4294967296" are refused.
    const QString t = text.trimmed();
    bool ok = false;
    qlonglong n = t.toLongLong(&ok);
    if (!ok) {
        const qulonglong u = t.toULongLong(&ok);
        if (!ok || u > std::numeric_limits<quint32>::max())
            return false;
        n = qlonglong(u);
    }
    if (n < std::numeric_limits<qint32>::min() || n > qlonglong(std::numeric_limits<quint32>::max()))
        return false;
    // Only the low 32 bits count, so the unsigned text of a negative number
    // reads back as that number.
    *value = int(quint32(quint64(n)));
    return true;
}

QStringList ScaleSettingRules::refusedKeys(const SettingsStore &store)
{
    QStringList refused;
    for (const ScaleSettingRule &r : all()) {
        const QString key = QLatin1String(r.key);
        // An absent key is never refused, so a store holding only a few keys is judged on those
        // alone.
        if (!store.contains(kDefault, key))
            continue;
        const QString value = store.stringValue(kDefault, key);
        bool fits = r.accepts(value);
        if (fits && r.kind == ScaleSettingRule::BarcodeFormat) {
            int decimals = 0;
            const QString decimalsKey = QLatin1String(r.decimalsKey);
            // An absent or unparsable decimals value counts as 0 here; the decimals key's own rule
            // refuses the unparsable text.
            if (store.contains(kDefault, decimalsKey)
                && !toInt(store.stringValue(kDefault, decimalsKey), &decimals))
                decimals = 0;
            fits = checkBarcodeFormat(value, decimals).ok();
        }
        if (!fits)
            refused << key;
    }
    return refused;
}
