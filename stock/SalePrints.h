#pragma once
// Which of the four sale prints of the older file a print button uses: LINE5 of norvasys
// names it ("0" TPrnDO9s, "1" and "4" TPrnDO8, "2" TPrnDO4s, "3" TPrnDO9). The caller has
// stored the number and the kinds in the hand-over values.

#include <QString>

namespace trade
{

// The class name of the print for a LINE5 value; empty when the value names none.
QString salePrintClassName(const QString &line5);

// Prints the handed-over sale document with the form LINE5 names and releases it when the
// preview closes. A value that names no form tells the user so and prints nothing. Returns
// whether a preview was shown.
bool printSaleDocument(const QString &line5);

} // namespace trade
