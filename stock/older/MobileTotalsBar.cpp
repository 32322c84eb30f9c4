/*
 * Shows a document's amounts in a row at the right of the bar. The constructor builds captions and
 * amounts, showTotals passes the amount labels on to be filled, and applyKind hides the pairs that
 * the kind does not use, while the grand total stays visible for every kind.
 */
#include "stock/older/MobileTotalsBar.h"
#include "core/FormChrome.h"
#include "stock/TradeFormParts.h"
#include "stock/TradeKinds.h"

#include <QHBoxLayout>
#include <QLabel>

namespace older
{

using tradeform::caption;

MobileTotalsBar::MobileTotalsBar(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("PanelTotals"));
    setFrameShape(QFrame::StyledPanel);
    auto *row = new QHBoxLayout(this);
    // Gives the amounts one look; the minimum width keeps the row steady as short figures change.
    auto amount = [](const char *name) {
        auto *l = chrome::named(new QLabel(QStringLiteral("0.00")), name);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setMinimumWidth(110);
        l->setFrameShape(QFrame::Panel);
        return l;
    };
    Label13Caption = caption(QStringLiteral("มูลค่าก่อนรวมภาษี"));
    Label13 = amount("Label13");
    Label16Caption = caption(QStringLiteral("ภาษี"));
    Label16 = amount("Label16");
    Label19Caption = caption(QStringLiteral("ส่วนลด"));
    Label19 = amount("Label19");
    Panel3 = amount("Panel3");
    Panel3->setMinimumWidth(150);
    Panel3->setStyleSheet(QStringLiteral("font-size: 16pt; font-weight: bold; color: navy;"));
    row->addStretch(1);
    for (QLabel *l : {Label13Caption, Label13, Label16Caption, Label16, Label19Caption, Label19})
        row->addWidget(l);
    row->addWidget(caption(QStringLiteral("รวมทั้งสิ้น")));
    row->addWidget(Panel3);
}

void MobileTotalsBar::showTotals(const trade::DocumentTotals &totals)
{
    // The labels go in as net, discount, tax and grand total, which is not their order in the row.
    tradeform::showTotals(totals, Label13, Label19, Label16, Panel3);
}

void MobileTotalsBar::applyKind(int kind, bool discountShown)
{
    // A caption is hidden together with its amount, so no label is left standing alone. Discount
    // and VAT are switched separately.
    Label19->setVisible(discountShown);
    Label19Caption->setVisible(discountShown);
    const bool vat = trade::withVat(kind);
    for (QLabel *l : {Label13, Label13Caption, Label16, Label16Caption})
        l->setVisible(vat);
}

} // namespace older
