#pragma once
#include "BarcodeFieldType.h"

#include <QString>

// The process-wide table of the 43 custom barcode field kinds and the
// parser and builder of format strings ("DDLLLLLUUUUUC": one letter per
// digit position, up to six fields).
class BarcodeFieldTable
{
public:
    enum { Rows = 43, MaxFields = 6, MaxNibbleDigits = 15, MaxWeightDecimals = 3 };
    // Row ids with a meaning of their own.
    enum RowId {
        Weight = 1,
        Constant2X = 6,
        Constant = 10,
        PricingMethod = 11,
        Empty = 14,
        FirstGs1 = 15,
        FirstSymbol = 18,
        LastSymbol = 41,
        Pt = 42,
        CheckDigit2 = 43,
        LfCode = 8
    };

    // The LF-code row's maximum follows the LfcodeLen setting, within the
    // 15 digits that a field byte can carry.
    static void setLfCodeMaxDigits(int digits);
    static int lfCodeMaxDigits();
};

void barcodeFieldAt(BarcodeFieldType *out, unsigned id);
void barcodeFieldByCode(BarcodeFieldType *out, int code);
void barcodeSymbolFieldByCode(BarcodeFieldType *out, int code);
void barcodeFieldByLetter(BarcodeFieldType *out, QChar letter);
void clearBarcodeFields(BarcodeFieldType *records, int n);
// Why a format cannot go to the scale as typed; letter and limit name the
// field and the bound it broke.
struct BarcodeFormatCheck {
    enum Problem {
        Fine,
        UnknownLetter,  // no row has this letter
        RunTooLong,     // a run of letter is longer than limit
        TooManyFields,  // limit is the number of fields
        NotSendable,    // the scale has no byte for letter's row
        TooManyDecimals // the weight field's decimals exceed limit
    };
    Problem problem = Fine;
    QChar letter;
    int limit = 0;
    bool ok() const { return problem == Fine; }
};

// Checks a format with the same field rules the parser uses: a format that
// passes encodes into bytes that decode to the same fields.
BarcodeFormatCheck checkBarcodeFormat(const QString &format, int weightDecimals);
// Fills out[0..5]; fields beyond the sixth are dropped. A letter opens a new
// field unless it directly continues its own run.
void parseBarcodeFormat(const QString &format, int weightDecimals, BarcodeFieldType out[6]);
QString barcodeFormatString(const BarcodeFieldType fields[6]);
