/*
 * Computes line and document amounts in plain doubles, without rounding. documentTotals runs
 * lineAmounts over the lines, sums net and tax, then settles VAT or the overall discount depending
 * on the kind.
 */
#include "stock/TradeTotals.h"
#include "stock/TradeKinds.h"

namespace trade
{

namespace
{

// VAT of a net by the VAT type: added on top, contained in it, or (any other type) none.
double vatOf(double net, double rate, const QString &typeVat)
{
    if (rate <= 0)
        return 0;
    if (typeVat == QLatin1String("0"))
        return net * rate / 100;
    if (typeVat == QLatin1String("1"))
        return net - net / ((rate + 100) / 100);
    return 0;
}

} // namespace

LineAmounts lineAmounts(const LineInput &line, int kind, const QString &typeVat)
{
    LineAmounts a;
    a.gross = line.quantity * line.unitPrice;
    a.discount = line.discountPercent > 0 ? a.gross * line.discountPercent / 100 : 0;
    a.net = a.gross - a.discount;
    a.tax = withVat(kind) ? vatOf(a.net, line.taxRate, typeVat) : 0;
    a.total = withVat(kind) && typeVat == QLatin1String("0") ? a.net + a.tax : a.net;
    return a;
}

DocumentTotals documentTotals(const QVector<LineInput> &lines, int kind, const QString &typeVat,
                              double overallDiscount)
{
    DocumentTotals t;
    for (const LineInput &line : lines) {
        const LineAmounts a = lineAmounts(line, kind, typeVat);
        t.netSum += a.net;
        t.tax += a.tax;
    }
    if (withVat(kind)) {
        // Contained VAT leaves the sum here so that adding it below does not count it twice: 107
        // becomes 100, plus 7 is 107 again. The overall discount is ignored on this branch.
        if (typeVat == QLatin1String("1"))
            t.netSum -= t.tax;
        t.afterDiscount = t.netSum;
        t.grandTotal = t.netSum + t.tax;
    } else {
        t.headerDiscount = overallDiscount;
        t.afterDiscount = t.netSum - overallDiscount;
        t.grandTotal = t.afterDiscount;
    }
    return t;
}

} // namespace trade
