#pragma once
// The money rules of a visit at the stations: a line's figures as the line save stores them,
// the totals panel's figures recomputed from the lines, the values the re-total writes into the
// visit, and the visit's figures as the header save stores them (the stored line amounts, the
// VAT of the VAT mode and the overall discount of the lump-sum mode). A line's net amount is
// the clinic's one line rule (core/VisitLineMoney), which the receipts print by as well.
// Nothing is rounded before it is stored; only the display formats round.

#include "core/ClinicSettings.h"

#include <QString>
#include <QVector>

namespace stations
{

// The station windows' tax modes (their Tag).
inline constexpr int lumpSumTag = clinic::lumpSumTag;
inline constexpr int vatTag = clinic::vatTag;

// ---- the lines

struct LineInput {
    double qty = 0;
    double unitPrice = 0;
    double discPercent = 0;
    double taxRate = 0;
};

// What a line save stores in sum, tax and total: the net amount, and the VAT mode's tax on it.
struct LineFigures {
    double sum = 0;
    double tax = 0;
    double total = 0;
};
LineFigures lineFigures(const LineInput &line, int tag);

// The figures of the totals panel, recomputed from the lines. The VAT mode (tag 2) adds each
// line's tax at its own rate; the lump-sum mode (tag 1) takes the visit's one overall discount.
struct LineTotals {
    double sum = 0;
    double vat = 0;      // VAT mode: lines with a rate above 0
    double discount = 0; // the overall discount this total subtracts (lump sum only)
    double total = 0;    // VAT mode: sum + vat; lump sum: sum - discount
    bool hasLines() const { return lineCount > 0; }
    int lineCount = 0;
};
// A visit without lines totals 0, not minus its discount.
LineTotals sumLineTotals(const QVector<LineInput> &lines, int tag, double storedDiscount);

// The values the re-total writes into the visit after its lines changed.
struct VisitReTotal {
    double discount = 0; // the visit's overall discount, kept as stored
    double sdisc = 0;    // the discount the total subtracts
    int tax = 0;         // the tax mode's rate
    double stax = 0;
    double forMaker = 0;
    double sum = 0;
    double total = 0;
};
VisitReTotal visitReTotal(const LineTotals &totals, int tag, double storedDiscount,
                          double makerPercent, double vatRate);

// ---- the visit, from its stored lines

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

// ---- typed amounts and their display

// A typed amount (a price, a discount, a rate) as a number; ui::Failure with the reason when
// it is none or negative.
double amountOf(const QString &text);
// A typed quantity: above 0, or ui::Failure with the reason.
double quantityOf(const QString &text);

// The panel's masks: "##,###,##0.00" for the labels, "#######0.00" for the total text.
QString moneyText(double value);
QString totalText(double value);

} // namespace stations
