#pragma once
// The printed totals of a trade document, from its header and line rows, by the one
// totals-and-VAT rule of the trade documents.

#include "printouts/documents/DocumentPrintFrame.h"

namespace db
{
class Query;
}

namespace trade
{

// The lines' quantity, unit price, discount percent and rate make the totals; the stored
// line amounts and header totals are not read. A print that does not count the kind passes
// counted false and gets zero totals (the header discount kept as the header holds it).
printouts::DocumentPrintTotals printTotals(const db::Query &header, const db::Query &lines,
                                           int kind, const QString &typeVat, bool counted = true);

} // namespace trade
