#pragma once
#include "BarcodeFieldType.h"

#include <QString>

// The process-wide table of the 43 custom barcode field kinds and the
// parser and builder of format strings ("DDLLLLLUUUUUC": one letter per
// digit position, up to six fields).
class BarcodeFieldTable
{
public:
    enum { Rows = 43, MaxFields = 6 };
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

    // The LF-code row's maximum follows the LfcodeLen setting.
    static void setLfCodeMaxDigits(int digits);
    static int lfCodeMaxDigits();
};

void barcodeFieldAt(BarcodeFieldType *out, unsigned id);
void barcodeFieldByCode(BarcodeFieldType *out, int code);
void barcodeSymbolFieldByCode(BarcodeFieldType *out, int code);
void barcodeFieldByLetter(BarcodeFieldType *out, QChar letter);
void clearBarcodeFields(BarcodeFieldType *records, int n);
// Fills out[0..5]; fields beyond the sixth are dropped.
void parseBarcodeFormat(const QString &format, int weightDecimals, BarcodeFieldType out[6]);
QString barcodeFormatString(const BarcodeFieldType fields[6]);
