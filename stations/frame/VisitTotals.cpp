#include "stations/frame/VisitTotals.h"
#include "core/ClinicSettings.h"
#include "platform/text/TypedNumber.h"
#include "platform/ui/Guard.h"

#include <cmath>

namespace stations
{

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
        t.sum += std::round(line.sum * 10000) / 10000;
    }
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

} // namespace stations
