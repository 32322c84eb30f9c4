/*
 * Works out a visit's money from its lines, with no state kept between calls. sumLineTotals adds
 * up lines given by quantity, price and discount, and visitReTotal turns its result into the
 * values written to the visit. computeVisitTotals reaches the same kind of totals from line
 * amounts already stored. The tag or tax mode picks the branch: VAT goes on top, or one overall
 * discount comes off.
 */
#include "stations/frame/VisitTotals.h"
#include "core/ClinicSettings.h"
#include "core/VisitLineMoney.h"
#include "platform/text/FormatFloat.h"
#include "platform/text/TypedNumber.h"
#include "platform/ui/Guard.h"

#include <cmath>

namespace stations
{

LineFigures lineFigures(const LineInput &line, int tag)
{
    LineFigures f;
    f.sum = clinic::lineNet(line.qty, line.unitPrice, line.discPercent);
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
        const double amount = clinic::lineNet(line.qty, line.unitPrice, line.discPercent);
        if (tag == vatTag && line.taxRate > 0)
            t.vat += amount * line.taxRate / 100;
        t.sum += amount;
    }
    t.lineCount = int(lines.size());
    if (tag == vatTag) {
        t.total = t.sum + t.vat;
    } else {
        // Lines worth 500 with a stored discount of 50 total 450, and vat stays 0.
        t.discount = storedDiscount;
        t.total = t.sum - storedDiscount;
    }
    return t;
}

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
    // The share is taken on the amount before VAT: 1000 less a discount of 100 at 30 percent gives
    // 270.
    r.forMaker = doctorShare(makerPercent, totals.sum - totals.discount);
    return r;
}

VisitTotals computeVisitTotals(const QVector<VisitLineAmount> &lines, const QString &taxMode,
                               const QString &discountText)
{
    VisitTotals t;
    if (lines.isEmpty())
        return t;
    const clinic::TaxMode tax = clinic::TaxMode::of(taxMode);
    for (const VisitLineAmount &line : lines) {
        if (tax.isVatCode())
            t.vat += line.sum * line.taxRate / 100;
        // The sum takes the amount at four decimals; the VAT above is worked out on the amount as
        // passed in.
        t.sum += std::round(line.sum * 10000) / 10000;
    }
    // The text is read in this mode alone, so an unreadable discount cannot fail a VAT visit.
    if (tax.isLumpSum())
        t.discount = amountOf(discountText);
    t.net = t.sum - t.discount;
    t.total = t.net + t.vat;
    return t;
}

double doctorShare(double percent, double net)
{
    return percent > 0 ? percent * net / 100 : 0;
}

double amountOf(const QString &typed)
{
    return text::typedNumberOrFail(typed, text::NumberRule::NotNegative);
}

double quantityOf(const QString &typed)
{
    return text::typedNumberOrFail(typed, text::NumberRule::Positive);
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
