#pragma once
// The totals bar under the lines of the stock-receipt form: sum, overall discount, tax and
// grand total, each shown only on the kinds that have it.

#include "stock/TradeTotals.h"

#include <QFrame>

class QLabel;

namespace instock
{

class TotalsBar : public QFrame
{
public:
    explicit TotalsBar(QWidget *parent = nullptr);

    void showTotals(const trade::DocumentTotals &totals);
    // The discount shows except on kind 4, the tax on the kinds with VAT up to 4.
    void applyKind(int kind);
    void applyEnglish();

private:
    QLabel *Label54; // "รวมเงิน"
    QLabel *Label55; // sum
    QLabel *Label18; // "ส่วนลด"
    QLabel *Label19; // overall discount
    QLabel *Label60; // "ภาษี"
    QLabel *Label16; // tax
    QLabel *Label62; // "บาท" after the tax
    QLabel *Label61; // "รวมทั้งสิ้น"
    QLabel *Panel3;  // grand total
};

} // namespace instock
