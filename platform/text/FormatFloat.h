#pragma once
// Number display masks of the program ("##,###,##0.00", "#######0.00", "0.0000", ...),
// independent of the machine's locale: '.' decimal point, ',' thousands separator.

#include <QString>

namespace text
{

// Formats value by a mask of '#', '0', ',' and '.', rounding half away from zero on the
// number's 15-digit decimal form, so 1.005 shows as "1.01" as the clinic expects.
QString formatFloat(const QString &mask, double value);

// Reads a number typed or stored as text ("1234.56", " -5 ", "1e3"); false for anything else,
// including "1,234.56" and texts with a comma as the decimal point.
bool parseFloat(const QString &text, double &value);

// value rounded to the given number of decimals the same way formatFloat rounds.
double roundTo(double value, int decimals);

} // namespace text
