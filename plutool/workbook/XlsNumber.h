#pragma once
#include <QString>
#include <QtGlobal>

// Number texts and the packed RK number form of the workbook format.
namespace XlsNumber {

// Shortest decimal form with up to 15 significant digits; fixed notation
// for 0 and magnitudes from 0.00001 below 1e15, otherwise "1.5E-6" style.
QString general(double value);

double decodeRk(quint32 rk);
// False when the value has no RK form.
bool encodeRk(double value, quint32 *rk);

// Text of an error code ("#DIV/0!" ...); "#???" for unknown codes.
QString errorText(int code);

// a * b / c rounded, as the platform's MulDiv; 0 for a zero divisor.
int mulDiv(int a, int b, int c);

} // namespace XlsNumber
