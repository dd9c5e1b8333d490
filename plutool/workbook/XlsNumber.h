#pragma once
#include <QString>
#include <QtGlobal>

// Number texts and the packed RK number form of the workbook format.
namespace XlsNumber {

// The sheet's General form (SheetFormat::general: "0.00001", "1.5E-06",
// "1E+15") with the system's decimal separator.
QString general(double value);

double decodeRk(quint32 rk);
// False when the value has no RK form.
bool encodeRk(double value, quint32 *rk);

// Text of an error code ("#DIV/0!" ...); "#???" for unknown codes.
QString errorText(int code);

// a * b / c rounded, as the platform's MulDiv; 0 for a zero divisor.
int mulDiv(int a, int b, int c);

} // namespace XlsNumber
