#pragma once
// The totals bar of the sale, purchase and quotation form: the net and the tax on the kinds
// with VAT, the overall discount where the kind has it, and the grand total.

#include "stock/TradeTotals.h"

#include <QFrame>

class QLabel;

namespace older
{

class MobileTotalsBar : public QFrame
{
public:
    explicit MobileTotalsBar(QWidget *parent = nullptr);

    void showTotals(const trade::DocumentTotals &totals);
    void applyKind(int kind, bool discountShown);

private:
    QLabel *Label13Caption; // "มูลค่าก่อนรวมภาษี"
    QLabel *Label13;        // net total (kinds with VAT)
    QLabel *Label16Caption; // "ภาษี"
    QLabel *Label16;        // tax (kinds with VAT)
    QLabel *Label19Caption; // "ส่วนลด"
    QLabel *Label19;        // overall discount
    QLabel *Panel3;         // grand total
};

} // namespace older
