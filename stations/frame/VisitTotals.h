#pragma once
// The money figures of a visit as the visit save stores them: the stored line amounts, the
// VAT of the VAT mode and the overall discount of the lump-sum mode. Nothing is rounded
// before it is stored; only the display formats round.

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

// A typed amount (a price, a discount, a rate) as a number; ui::Failure with the reason when
// it is none or negative.
double amountOf(const QString &text);
// A typed quantity: above 0, or ui::Failure with the reason.
double quantityOf(const QString &text);

} // namespace stations
