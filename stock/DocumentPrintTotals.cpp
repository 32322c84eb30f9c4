/*
 * Turns a document's header and line rows into the figures its print shows, by handing the line
 * inputs to the shared documentTotals rule and copying the result across.
 */
#include "stock/DocumentPrintTotals.h"
#include "db/Query.h"
#include "stock/TradeTotals.h"

namespace trade
{

printouts::DocumentPrintTotals printTotals(const db::Query &header, const db::Query &lines,
                                           int kind, const QString &typeVat, bool counted)
{
    printouts::DocumentPrintTotals printed;
    const double headerDiscount = header.number(QStringLiteral("discount"));
    // An uncounted kind returns before the line rows are read, so header_discount is the one field
    // set here.
    if (!counted) {
        printed.header_discount = headerDiscount;
        return printed;
    }
    QVector<LineInput> inputs;
    for (int row = 0; row < lines.recordCount(); ++row) {
        const auto number = [&](const char *field) {
            return lines.value(row, QLatin1String(field)).toDouble();
        };
        // One input per row, in row order; a document without lines passes on an empty list.
        inputs.append(
            {number("pro_qty"), number("unit_price"), number("discount"), number("tax_rate")});
    }
    const DocumentTotals t = documentTotals(inputs, kind, typeVat, headerDiscount);
    printed.net_sum = t.netSum;
    printed.tax_sum = t.tax;
    printed.header_discount = t.headerDiscount;
    printed.after_discount = t.afterDiscount;
    printed.grand_total = t.grandTotal;
    return printed;
}

} // namespace trade
