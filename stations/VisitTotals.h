#pragma once
// The money figures of a visit as the visit save stores them: the stored line amounts, the
// VAT of the VAT mode and the overall discount of the lump-sum mode. Nothing is rounded
// before it is stored; only the display formats round.

#include "platform/text/TypedNumber.h"

#include <QString>
#include <QVector>

namespace stations
{

struct VisitLineAmount {
    double sum = 0;     // the line's stored amount after its own discount
    double taxRate = 0; // the line's tax rate in percent
};

struct VisitTotals {
    double sum = 0;
    double discount = 0;
    double vat = 0;
    double net = 0;
    double total = 0;
};

// taxMode is f_per1 of servsys: "1" adds each line's VAT, "0" takes the typed overall
// discount (discountText must then be a number when the visit has lines; ui::Failure
// otherwise); any other value gives neither.
VisitTotals computeVisitTotals(const QVector<VisitLineAmount> &lines, const QString &taxMode,
                               const QString &discountText);

// The doctor's share of a net amount: percent × net / 100 when the percent is above 0.
double doctorShare(double percent, double net);

// A typed amount as a number; ui::Failure with the reason when it is none or breaks the rule
// (an amount of money is never negative).
double amountOf(const QString &text, text::NumberRule rule = text::NumberRule::NotNegative);

} // namespace stations
