#pragma once
// The money rule of a visit's lines, shared by the stations (line save, totals panel,
// re-total) and the receipts. A line's amount is quantity × unit price less its own discount
// percent; the VAT mode (tag 2) adds each line's tax at its own rate, the lump-sum mode
// (tag 1) takes the visit's one overall discount instead. Nothing is rounded here: amounts
// are stored unrounded and only the display formats round.

#include "core/ClinicSettings.h"

#include <QString>
#include <QVector>

namespace stations
{

// The station windows' tax modes (their Tag).
inline constexpr int lumpSumTag = clinic::lumpSumTag;
inline constexpr int vatTag = clinic::vatTag;

struct LineInput {
    double qty = 0;
    double unitPrice = 0;
    double discPercent = 0;
    double taxRate = 0;
};

// quantity × unit price, less discPercent of it when discPercent is above 0.
double lineAmount(double qty, double unitPrice, double discPercent);

// What a line save stores in sum, tax and total.
struct LineFigures {
    double sum = 0;
    double tax = 0;
    double total = 0;
};
LineFigures lineFigures(const LineInput &line, int tag);

// The figures of the totals panel, recomputed from the lines.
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

// The panel's masks: "##,###,##0.00" for the labels, "#######0.00" for the total text.
QString moneyText(double value);
QString totalText(double value);

} // namespace stations
