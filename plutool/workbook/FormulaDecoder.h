#pragma once
#include <QByteArray>
#include <QString>
#include <functional>

// Names sheets for the decoder: kind 0 a defined name, 1 a sheet index,
// 3 an external-sheet index.
using FormulaResolver = std::function<QString(int kind, int index)>;

// Turns a formula's token array (reverse Polish) into its text without the
// leading "=". extra holds the bytes after the tokens (constant arrays).
// Missing operands or cut-off tokens raise XlsError.
QString DecodeFormula(quint8 version, const QByteArray &tokens, const QByteArray &extra,
    const FormulaResolver &resolver, int baseRow, int baseColumn);

// Column letters: 0 "A", 25 "Z", 26 "AA", 255 "IV".
QString FormulaColumnName(int column);
