/*
 * Computes the money figures of a visit's lines for saving, for the totals panel and for the
 * re-total. All of them go through lineAmount, so a line counts the same everywhere, and the tag
 * chooses between tax per line and one overall discount.
 */
#include "stations/frame/LineTotals.h"
#include "platform/text/FormatFloat.h"
#include "printouts/receipts/ReceiptData.h"
#include "stations/frame/VisitTotals.h"

namespace stations
{

double lineAmount(double qty, double unitPrice, double discPercent)
{
    return printouts::lineNet(qty, unitPrice, discPercent); // the receipts' own line rule
}

// With tag 2, 3 × 100 less 10 percent gives sum 270; a rate of 7 adds tax 18.90, total 288.90.
LineFigures lineFigures(const LineInput &line, int tag)
{
    LineFigures f;
    f.sum = lineAmount(line.qty, line.unitPrice, line.discPercent);
    f.tax = tag == vatTag ? f.sum * line.taxRate / 100 : 0;
    f.total = f.sum + f.tax;
    return f;
}

LineTotals sumLineTotals(const QVector<LineInput> &lines, int tag, double storedDiscount)
{
    LineTotals t;
    if (lines.isEmpty())
        return t;
    for (const LineInput &line : lines) {
        const double amount = lineAmount(line.qty, line.unitPrice, line.discPercent);
        if (tag == vatTag && line.taxRate > 0)
            t.vat += amount * line.taxRate / 100;
        t.sum += amount;
    }
    t.lineCount = int(lines.size());
    if (tag == vatTag) {
        t.total = t.sum + t.vat;
    } else {
        // Line sums of 270 and 130 with a stored discount of 50 give 350.
        t.discount = storedDiscount;
        t.total = t.sum - storedDiscount;
    }
    return t;
}

// In VAT mode a stored discount of 50 is kept in discount while sdisc is 0. The maker's share is
// based on the sum less sdisc, before VAT.
VisitReTotal visitReTotal(const LineTotals &totals, int tag, double storedDiscount,
                          double makerPercent, double vatRate)
{
    VisitReTotal r;
    r.discount = storedDiscount;
    r.sdisc = totals.discount;
    r.tax = tag == vatTag ? int(vatRate) : 0;
    r.stax = totals.vat;
    r.sum = totals.sum;
    r.total = totals.total;
    r.forMaker = doctorShare(makerPercent, totals.sum - totals.discount);
    return r;
}

QString moneyText(double value)
{
    return text::formatFloat(QStringLiteral("##,###,##0.00"), value);
}

QString totalText(double value)
{
    return text::formatFloat(QStringLiteral("#######0.00"), value);
}

} // namespace stations
