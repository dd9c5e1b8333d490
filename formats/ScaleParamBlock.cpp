/*
 * Converts between the settings of group Default and the scale's 256-byte parameter block. Most
 * bytes come from table rows of one kind each, run in block order by encodeAll and decodeAll.
 * Bytes with their own rules are handled inline between the tables, and the custom barcode fills
 * its bytes from 75 through the barcode field table. encodeScaleParams stamps the current date and
 * time, packs the block and wraps it in a ShortFrame. decodeScaleParams reads a scale's payload
 * back into the store and keeps a typed barcode format while the bytes still match it.
 */
#include "ScaleParamBlock.h"

#include "BarcodeFieldTable.h"
#include "ByteFunctions.h"
#include "ShortFrame.h"
#include "SettingsStore.h"

#include <QDateTime>

#include <cstring>

namespace {
// How a field's bytes map to a setting: Plus9 stores the value plus 9, InvBool stores the negated
// bool, U16 and Password take two bytes, and LabelType stores a label type's code.
enum Kind { Byte, Bool, InvBool, Plus9, U16, Password, LabelType };

struct Field {
    int byte;
    const char *key;
    Kind kind;
    // Passed to the store's read as its default value; the bool kinds treat any nonzero number as
    // true.
    int defaultValue;          // number or bool
    const char *defaultText;   // passwords and label types
};

// Plain fields of the block, in block order. Bytes with rules of their own
// (15-16, 54, 58, 65, 67-72, 75-80, 90, 96-98, 102-105) are handled apart.
const Field fieldsBefore[] = {
    {5, "Package torlance", Byte, 5, nullptr},
    {6, "Heat time", Plus9, -6, nullptr},
    {7, "Print Background", InvBool, true, nullptr},
    {8, "Only PluKey can be used", Bool, false, nullptr},
    {9, "Align", Plus9, -2, nullptr},
    {10, "Label type", Byte, 6, nullptr},
    {11, "Paper type", Byte, 0, nullptr},
    {12, "Date format", Byte, 0, nullptr},
    {13, "Print weight unit of unit price", Bool, true, nullptr},
    {14, "Print weight unit of weight", Bool, true, nullptr},
};

const Field fieldsMiddle[] = {
    {17, "Decimal position", Byte, 2, nullptr},
    {18, "AD value", U16, 16000, nullptr},
    {20, "Adjust AD value", Byte, 0, nullptr},
    {21, "Lock system function", Bool, false, nullptr},
    {22, "Lock account function", Bool, false, nullptr},
    {23, "Lock discount function", Bool, false, nullptr},
    {24, "Lock PLU edit function", Bool, false, nullptr},
    {25, "Total price precision", Byte, 2, nullptr},
    {26, "Barcode type", Byte, 0, nullptr},
    {27, "UnLock system password", Password, 0, "4725"},
    {29, "UnLock account password", Password, 0, "4725"},
    {31, "UnLock discount password", Password, 0, "4725"},
    {33, "UnLock PLU edit password", Password, 0, "4725"},
    {35, "Print Time", Bool, false, nullptr},
    {36, "Rounding", Byte, 5, nullptr},
    {37, "Year format", Byte, 0, nullptr},
    {38, "Print speed", Byte, 0, nullptr},
    {39, "Use extended hotkey", Bool, false, nullptr},
    {40, "Print rebate mark", InvBool, false, nullptr},
    {41, "Lock change price function", Bool, false, nullptr},
    {42, "UnLock change price password", Password, 0, "4725"},
    {44, "Use original price", Bool, false, nullptr},
    {45, "Print quantity", Bool, false, nullptr},
    {46, "Message1", Byte, 0, nullptr},
    {47, "Message2", Byte, 0, nullptr},
    {48, "18-Barcode", Byte, 0, nullptr},
    {49, "Account type", Byte, 0, nullptr},
    {50, "Print direction", Byte, 0, nullptr},
    {51, "Horizontal offset", Byte, 0, nullptr},
    {52, "Update time", InvBool, true, nullptr},
    {53, "Anti-wind", InvBool, true, nullptr},
};

// Sits between the special bytes 54 and 58, so it is encoded and decoded on its own.
const Field tarePassword = {55, "UnLock tare password", Password, 0, "4725"};

const Field fieldsAfterFullCode[] = {
    {59, "Auto Name Width", InvBool, true, nullptr},
    {60, "Display darkness", Byte, 0, nullptr},
    {61, "Total price discount", Bool, false, nullptr},
    {62, "Use new shelf mode", Bool, false, nullptr},
    {63, "Back step", Byte, 0, nullptr},
    {64, "Lock price", Bool, true, nullptr},
    {66, "Rebate to 23 department", Bool, false, nullptr},
};

const Field fieldsAfterServer[] = {
    {73, "Use Ext Shelf Time", Bool, true, nullptr},
    {74, "Sale date adjust", Byte, 0, nullptr},
};

const Field fieldsAfterBarcode[] = {
    {81, "Allow print zero weight", Byte, 0, nullptr},
    {83, "Use Message2", Bool, false, nullptr},
};

const Field fieldsAfterRejigger[] = {
    {93, "All PLU Barcode Type", Byte, 0, nullptr},
    {94, "Prohibit printing EAN-13 code", Bool, false, nullptr},
    {95, "Non print after enter price", Bool, false, nullptr},
};

const Field fieldsAfterPower[] = {
    {99, "DispUnitItem", Bool, true, nullptr},
    {100, "LcdBackGround", Byte, 0, nullptr},
    {101, "Long Press ChangePrice", Bool, true, nullptr},
};

const Field fieldsTail[] = {
    {106, "All PCS BarCodeType", Byte, 0, nullptr},
    {107, "All weight LabelType", LabelType, 0, ""},
    {108, "All PCS LabelType", LabelType, 0, ""},
    {109, "Sleep Times", Byte, 0, nullptr},
    {110, "Number of copies", Byte, 0, nullptr},
    {111, "Tick Align", Byte, 0, nullptr},
};

// Keys of the bit flags in bytes 102 to 104: one row for each byte, four flags in each row.
const char *const chkSysKeys[3][4] = {
    {"ChkSYS_66_12", "ChkSYS_66_34", "ChkSYS_66_56", "ChkSYS_66_78"},
    {"ChkSYS_67_12", "ChkSYS_67_34", "ChkSYS_67_56", "ChkSYS_67_78"},
    {"ChkSYS_68_12", "ChkSYS_68_34", "ChkSYS_68_56", "ChkSYS_68_78"},
};

const QString group = QStringLiteral("Default");

QString key(const char *k)
{
    return QString::fromLatin1(k);
}

void encodeField(SettingsStore *config, const Field &f, uint8_t *block)
{
    switch (f.kind) {
    case Byte:
        block[f.byte] = loByte(uint32_t(config->intValue(group, key(f.key), f.defaultValue)));
        break;
    case Bool:
        block[f.byte] = config->boolValue(group, key(f.key), f.defaultValue != 0) ? 1 : 0;
        break;
    case InvBool:
        block[f.byte] = config->boolValue(group, key(f.key), f.defaultValue != 0) ? 0 : 1;
        break;
    case Plus9:
        // Heat time's default -6 goes out as 3 and Align's -2 as 7; decodeField subtracts the 9
        // again.
        block[f.byte] = loByte(uint32_t(config->intValue(group, key(f.key), f.defaultValue) + 9));
        break;
    case U16: {
        const uint16_t v = loWord(uint32_t(config->intValue(group, key(f.key), f.defaultValue)));
        block[f.byte] = loByte(v);
        block[f.byte + 1] = hiByte(v);
        break;
    }
    case Password: {
        // Four digits, the first two in the first byte.
        const int number = config->stringValue(group, key(f.key), QLatin1String(f.defaultText)).toInt();
        const uint32_t bcd = toPackedBcd(number, 4);
        block[f.byte] = loByte(bcd);
        block[f.byte + 1] = loByte(bcd >> 8);
        break;
    }
    case LabelType:
        // A name that labelTypeName does not give, including the empty default, becomes code 0.
        block[f.byte] = loByte(uint32_t(labelTypeCode(config->stringValue(group, key(f.key), QLatin1String(f.defaultText)))));
        break;
    }
}

void decodeField(SettingsStore *config, const Field &f, const uint8_t *block)
{
    // Every kind reads byte f.byte; U16 and Password also read the byte after it.
    const uint8_t b = block[f.byte];
    QVariant v;
    switch (f.kind) {
    case Byte:
        v = uint(b);
        break;
    case Bool:
        // Bool and InvBool test for exactly 1 or exactly 0, so a byte of 2 reads as false under
        // either kind.
        v = b == 1;
        break;
    case InvBool:
        v = b == 0;
        break;
    case Plus9:
        // The only signed fields: stored as the signed number they are.
        v = int(b) - 9;
        break;
    case U16:
        // Little-endian, low byte first: the default 16000 (0x3E80) comes in as 0x80 then 0x3E.
        v = uint(b | (block[f.byte + 1] << 8));
        break;
    case Password:
        // The two hex digits of each byte, so bytes 0x47 and 0x25 give "4725", the default
        // password.
        v = QString::asprintf("%02x%02x", b, block[f.byte + 1]);
        break;
    case LabelType:
        // An unknown code reads as an empty name.
        v = labelTypeName(b);
        break;
    }
    config->setValue(group, key(f.key), v);
}

template <size_t N>
void encodeAll(SettingsStore *config, const Field (&fields)[N], uint8_t *block)
{
    for (const Field &f : fields)
        encodeField(config, f, block);
}

template <size_t N>
void decodeAll(SettingsStore *config, const Field (&fields)[N], const uint8_t *block)
{
    for (const Field &f : fields)
        decodeField(config, f, block);
}

uint8_t customBarcodeByte(const BarcodeFieldType &f)
{
    // A field that cannot be encoded leaves a zero byte, which decoding reads back as the Empty
    // field.
    if (!f.encodable)
        return 0;
    if (f.id >= BarcodeFieldTable::FirstGs1 && f.id <= BarcodeFieldTable::LastSymbol)
        return f.deviceCode;
    // Decimals go in the high nibble and digits in the low one: 2 decimals with 5 digits give 37
    // (0x25).
    if (f.carriesDecimals)
        return loByte(uint32_t(f.decimals * 16 + f.digitCount));
    // 72 plus the digit count, so 4 digits give 76; decoding maps 72..77 back to Pt.
    if (f.id == BarcodeFieldTable::Pt)
        return uint8_t(72 + f.digitCount);
    if (f.id == BarcodeFieldTable::CheckDigit2)
        return 78;
    // 0xC0 plus the digit count, which decoding reads back through its 192..207 range.
    if (f.id == BarcodeFieldTable::Constant)
        return uint8_t(0xC0 + f.digitCount);
    return loByte(uint32_t(f.deviceCode * 16 + f.digitCount));
}

void encodeCustomBarcode(SettingsStore *config, uint8_t *block)
{
    const QString format = config->stringValue(group, QStringLiteral("Barcode99"));
    const int decimals = config->intValue(group, QStringLiteral("weightDecimals99"), 0);
    // With no format set, the bytes from 75 are left as they are, which is zero in a freshly
    // cleared block.
    if (format.isEmpty())
        return;
    BarcodeFieldType fields[BarcodeFieldTable::MaxFields];
    parseBarcodeFormat(format, int16_t(decimals), fields);
    for (int i = 0; i < BarcodeFieldTable::MaxFields; ++i)
        block[75 + i] = customBarcodeByte(fields[i]);
}

// A weight field byte holds its decimals in the high nibble (0 to 3) and its
// digits (1 to 6) in the low one; no other field kind uses these bytes.
bool isWeightWithDecimals(int c)
{
    // Example: 19 (0x13) gives decimals 1 and digits 3, which counts as a weight whenever
    // MaxWeightDecimals is at least 1.
    const int decimals = c / 16;
    const int digits = c % 16;
    return decimals >= 1 && decimals <= BarcodeFieldTable::MaxWeightDecimals && digits >= 1 && digits <= 7;
}

QString decodeCustomBarcode(const uint8_t *block, int *weightDecimals)
{
    *weightDecimals = 0;
    bool weightSeen = false;
    BarcodeFieldType fields[BarcodeFieldTable::MaxFields];
    clearBarcodeFields(fields, BarcodeFieldTable::MaxFields);
    for (int i = 0; i < BarcodeFieldTable::MaxFields; ++i) {
        const int c = block[75 + i];
        BarcodeFieldType &f = fields[i];
        // Branch order matters: 8, 9 and 10 would also pass the 1..15 weight test below, so the
        // symbol check comes first.
        if (c == 8 || c == 9 || c == 10) {
            barcodeSymbolFieldByCode(&f, c);
        } else if ((c >= 24 && c <= 31) || (c >= 40 && c <= 47) || (c >= 56 && c <= 63) || c == 78) {
            barcodeFieldByCode(&f, c);
            f.digitCount = 1;
        } else if (c == 0) {
            barcodeFieldAt(&f, BarcodeFieldTable::Empty);
        } else if (c == 224) {
            barcodeFieldAt(&f, BarcodeFieldTable::PricingMethod);
        } else if (c >= 72 && c <= 77) {
            barcodeFieldAt(&f, BarcodeFieldTable::Pt);
            f.digitCount = uint8_t(c - 72);
        } else if ((c >= 1 && c <= 15) || isWeightWithDecimals(c)) {
            // The bytes 1..15 left after the symbol codes are weights with no decimals, because
            // their high nibble is 0.
            barcodeFieldAt(&f, BarcodeFieldTable::Weight);
            f.digitCount = uint8_t(c % 16);
            f.decimals = c / 16;
            // Only the first weight field sets the format's weight decimals; any later weight
            // field keeps its decimals in its own entry.
            if (!weightSeen)
                *weightDecimals = f.decimals;
            weightSeen = true;
        } else if (c >= 192 && c <= 207) {
            barcodeFieldAt(&f, BarcodeFieldTable::Constant);
            f.digitCount = uint8_t(c - 192);
        } else {
            // Any other byte is split into a field code (high nibble) and a digit count (low
            // nibble), marked encodable and carrying no decimals.
            barcodeFieldByCode(&f, c / 16);
            f.digitCount = uint8_t(c % 16);
            f.encodable = 1;
            f.carriesDecimals = 0;
        }
    }
    return barcodeFormatString(fields);
}
}

QString labelTypeName(int code)
{
    switch (code) {
    case 1: return QStringLiteral("A0");
    case 2: return QStringLiteral("A1");
    case 4: return QStringLiteral("B0");
    case 8: return QStringLiteral("B1");
    case 16: return QStringLiteral("C0");
    case 32: return QStringLiteral("C1");
    case 64: return QStringLiteral("D0");
    case 128: return QStringLiteral("D1");
    case 3: return QStringLiteral("E0");
    case 12: return QStringLiteral("E1");
    default: return QString();
    }
}

int labelTypeCode(const QString &name)
{
    // Searches the same ten codes that labelTypeName names, so an unknown or empty name gives 0.
    for (int code : {1, 2, 4, 8, 16, 32, 64, 128, 3, 12}) {
        if (labelTypeName(code) == name)
            return code;
    }
    return 0;
}

void encodeScaleParams(SettingsStore *config, bool factory, uint8_t *frame)
{
    uint8_t block[ScaleParamBlock::Size];
    std::memset(block, 0, sizeof block);

    const QDateTime now = QDateTime::currentDateTime();
    // The current local day, month, two-digit year, hour and minute, each through toBcd; decoding
    // never reads bytes 0..4.
    block[0] = toBcd(now.date().day());
    block[1] = toBcd(now.date().month());
    block[2] = toBcd(now.date().year() % 100);
    block[3] = toBcd(now.time().hour());
    block[4] = toBcd(now.time().minute());

    encodeAll(config, fieldsBefore, block);
    // The default 1033 splits into byte 15 = 9 (the low 7 bits) and byte 16 = 8 (the next 6 bits);
    // decoding joins 9 | 8 << 7 back into 1033. Bits above the thirteenth are dropped.
    const uint32_t mask = uint32_t(config->intValue(group, QStringLiteral("Weight unit flag"), 1033));
    block[15] = uint8_t(mask & 0x7F);
    block[16] = uint8_t((mask >> 7) & 0x3F);
    encodeAll(config, fieldsMiddle, block);
    // While the lock-tare switch is on, byte 54 is always 0, whatever Lock tare function holds.
    block[54] = config->lockTareSwitch()
        ? 0
        : (config->boolValue(group, QStringLiteral("Lock tare function"), false) ? 1 : 0);
    encodeField(config, tarePassword, block);
    block[58] = config->fullCodeSwitch() ? 1 : 0;
    encodeAll(config, fieldsAfterFullCode, block);
    // A fixed value, written on each encode and never decoded.
    block[65] = 0x56;
    // Bytes 67..72 (server address and two spare bytes) stay zero.
    encodeAll(config, fieldsAfterServer, block);
    encodeCustomBarcode(config, block);
    encodeAll(config, fieldsAfterBarcode, block);
    // Inverted: allowed gives 0 and refused gives 1; decoding treats only 1 as refused.
    block[90] = config->boolValue(group, QStringLiteral("Allow zero price Rejigger"), true) ? 0 : 1;
    encodeAll(config, fieldsAfterRejigger, block);
    block[96] = 1;
    // On gives 0x00 and off gives 0xAA; decoding reads only 0x00 as on.
    block[97] = config->boolValue(group, QStringLiteral("Power on Auto Print"), false) ? 0x00 : 0xAA;
    // On gives 0x01 and off gives 0x55; decoding reads only 0x01 as on.
    block[98] = config->boolValue(group, QStringLiteral("Power on PaperCoverPrn"), true) ? 0x01 : 0x55;
    encodeAll(config, fieldsAfterPower, block);
    for (int b = 0; b < 3; ++b) {
        bool bits[4];
        for (int i = 0; i < 4; ++i)
            bits[i] = config->boolValue(group, key(chkSysKeys[b][i]), false);
        // flagByte packs each row's four flags into one byte; decoding reads flag i from bit 1 +
        // 2i.
        block[102 + b] = flagByte(bits[0], bits[1], bits[2], bits[3]);
    }
    const bool barcodeType = config->boolValue(group, QStringLiteral("Enable BarCodeType"), false);
    const bool labelType = config->boolValue(group, QStringLiteral("Enable LabelType"), false);
    // Bit 0 holds the barcode type switch and bit 4 the label type switch; decoding stores each
    // nibble as a number.
    block[105] = uint8_t((barcodeType ? 0x01 : 0) | (labelType ? 0x10 : 0));
    encodeAll(config, fieldsTail, block);

    // The factory flag changes only the command; the index and the block layout stay the same.
    ShortFrame::build(frame, factory ? ScaleParamBlock::FactoryCommand : ScaleParamBlock::Command,
                      ScaleParamBlock::FrameIndex, block, ScaleParamBlock::Size);
}

void decodeScaleParams(SettingsStore *config, const uint8_t *block)
{
    decodeAll(config, fieldsBefore, block);
    // Masks byte 16 to 6 bits, as encoding did, so any mask below 8192 comes back unchanged.
    config->setValue(group, QStringLiteral("Weight unit flag"), uint(block[15] | ((block[16] & 0x3F) << 7)));
    decodeAll(config, fieldsMiddle, block);
    // Read as stored, without the lock-tare switch that forced the byte to 0 on encode.
    config->setValue(group, QStringLiteral("Lock tare function"), block[54] == 1);
    decodeField(config, tarePassword, block);
    // Set through setIsFullCode rather than a key, the same switch that fullCodeSwitch reads on
    // encode.
    config->setIsFullCode(block[58] == 1);
    decodeAll(config, fieldsAfterFullCode, block);
    // Bytes 67..70 become a dotted address; encoding leaves those bytes zero, so this key is never
    // sent back.
    config->setValue(group, QStringLiteral("Server IP"),
                     QString::asprintf("%d.%d.%d.%d", block[67], block[68], block[69], block[70]));
    decodeAll(config, fieldsAfterServer, block);
    // A stored format that the scale holds byte for byte stays as the user
    // typed it: a 13-character format's check digit is no byte of its own,
    // so the bytes alone would give it back without its final C.
    uint8_t stored[ScaleParamBlock::Size] = {0};
    // Re-encodes the store's current format before Barcode99 is overwritten below; this order lets
    // the comparison see the old value.
    encodeCustomBarcode(config, stored);
    QString format = config->stringValue(group, QStringLiteral("Barcode99"));
    int weightDecimals = config->intValue(group, QStringLiteral("weightDecimals99"), 0);
    // Either a byte that differs in 75..80 or a stored format that no longer checks makes the
    // block's own bytes win.
    if (std::memcmp(stored + 75, block + 75, 6) != 0 || !checkBarcodeFormat(format, weightDecimals).ok()) {
        // The weight field's decimals travel in its byte: keep them, so the
        // next download sends the same field.
        format = decodeCustomBarcode(block, &weightDecimals);
    }
    config->setValue(group, QStringLiteral("Barcode99"), format);
    // Written even when the stored format is kept, so the decimals read as an int go back as a
    // number.
    config->setValue(group, QStringLiteral("weightDecimals99"), uint(weightDecimals));
    decodeAll(config, fieldsAfterBarcode, block);
    config->setValue(group, QStringLiteral("Allow zero price Rejigger"), block[90] != 1);
    decodeAll(config, fieldsAfterRejigger, block);
    config->setValue(group, QStringLiteral("Power on Auto Print"), block[97] == 0);
    config->setValue(group, QStringLiteral("Power on PaperCoverPrn"), block[98] == 1);
    decodeAll(config, fieldsAfterPower, block);
    for (int b = 0; b < 3; ++b) {
        // Flag i of byte 102 + b is bit 1 + 2i: for example, flag 2 of byte 103 is bit 5.
        for (int i = 0; i < 4; ++i)
            config->setValue(group, key(chkSysKeys[b][i]), ((block[102 + b] >> (1 + 2 * i)) & 1) != 0);
    }
    // Stored as numbers, not bools, so any nibble value is kept: 0x11 gives 1 for each key.
    config->setValue(group, QStringLiteral("Enable BarCodeType"), uint(block[105] & 0x0F));
    config->setValue(group, QStringLiteral("Enable LabelType"), uint(block[105] >> 4));
    decodeAll(config, fieldsTail, block);
}
