#pragma once
// The amounts of a trade document, one rule for every form and print: a line's net is
// quantity x unit price less its discount percent; on the kinds with VAT the line's rate adds
// VAT on top of the net (TYPE_VAT "0") or finds it contained in the net (TYPE_VAT "1"). Kinds
// without VAT take the header's overall discount off the sum instead.

#include <QString>
#include <QVector>

namespace trade
{

// What a line contributes: as typed on the line panel, or as read back from a line row.
struct LineInput {
    double quantity = 0;
    double unitPrice = 0;
    double discountPercent = 0;
    double taxRate = 0; // percent, 0 or 7
};

// One line's amounts as the line save stores them.
struct LineAmounts {
    double gross = 0;    // quantity x unit price
    double discount = 0; // baht taken off by the discount percent
    double net = 0;      // price: gross less discount
    double tax = 0;      // VAT of the line (0 on kinds without VAT)
    double total = 0;    // net plus added VAT, or the net when VAT is contained
};

// The document's totals, as the form's totals bar and the header row hold them, and as the
// printed document shows them.
struct DocumentTotals {
    double netSum = 0;         // sum of the nets, less the contained VAT (TYPE_VAT "1")
    double tax = 0;            // VAT of the lines (kinds with VAT only)
    double headerDiscount = 0; // the overall discount (kinds without VAT only; else 0)
    double afterDiscount = 0;  // netSum less the overall discount
    double grandTotal = 0;     // amount payable
};

LineAmounts lineAmounts(const LineInput &line, int kind, const QString &typeVat);

DocumentTotals documentTotals(const QVector<LineInput> &lines, int kind, const QString &typeVat,
                              double overallDiscount);

} // namespace trade
