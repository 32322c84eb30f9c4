/*
 * Lays out caption and amount labels in one right-hand row and fills them from a set of document
 * totals. showTotals passes the four amount labels to the shared tradeform function, while
 * applyKind only changes visibility, so hidden amounts are still passed along. The grand total is
 * visible for every kind.
 */
#include "stock/receipt/TotalsBar.h"
#include "core/FormChrome.h"
#include "stock/TradeFormParts.h"
#include "stock/TradeKinds.h"

#include <QHBoxLayout>
#include <QLabel>

namespace instock
{

using chrome::named;

TotalsBar::TotalsBar(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("PanelTotals"));
    setFrameShape(QFrame::StyledPanel);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(6, 2, 6, 2);
    // Each amount starts as 0.00, so the bar reads sensibly before the first showTotals.
    auto amount = [](const char *name) {
        auto *l = named(new QLabel(QStringLiteral("0.00")), name);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setMinimumWidth(110);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        return l;
    };
    Label54 = named(new QLabel(QStringLiteral("รวมเงิน")), "Label54");
    Label55 = amount("Label55");
    Label18 = named(new QLabel(QStringLiteral("ส่วนลด")), "Label18");
    Label19 = amount("Label19");
    Label60 = named(new QLabel(QStringLiteral("ภาษี")), "Label60");
    Label16 = amount("Label16");
    Label62 = named(new QLabel(QStringLiteral("บาท")), "Label62");
    Label61 = named(new QLabel(QStringLiteral("รวมทั้งสิ้น")), "Label61");
    Panel3 = amount("Panel3");
    // font() is read into a copy, so the bold and larger size take effect only through setFont.
    QFont big = Panel3->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 3);
    Panel3->setFont(big);
    Panel3->setMinimumWidth(160);
    row->addStretch(1);
    for (QLabel *l :
         {Label54, Label55, Label18, Label19, Label60, Label16, Label62, Label61, Panel3})
        row->addWidget(l);
}

void TotalsBar::showTotals(const trade::DocumentTotals &totals)
{
    tradeform::showTotals(totals, Label55, Label19, Label16, Panel3);
}

void TotalsBar::applyKind(int kind)
{
    Label18->setVisible(kind != 4);
    Label19->setVisible(kind != 4);
    // Both conditions must hold: a kind with VAT above 4 still hides the tax, its caption and the
    // currency word after it.
    const bool taxShown = trade::withVat(kind) && kind <= 4;
    Label60->setVisible(taxShown);
    Label16->setVisible(taxShown);
    Label62->setVisible(taxShown);
}

void TotalsBar::applyEnglish()
{
    Label54->setText(QStringLiteral("Sum"));
    Label18->setText(QStringLiteral("Discount Bath"));
    Label60->setText(QStringLiteral("Tax"));
    Label62->setText(QStringLiteral("Bath"));
    Label61->setText(QStringLiteral("Grand Total"));
}

} // namespace instock
