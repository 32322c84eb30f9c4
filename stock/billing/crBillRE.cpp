#include "stock/billing/crBillRE.h"

TrBillRE::TrBillRE(const billing::BillList &list, QWidget *parent)
    : PrintForm(QStringLiteral("TrBillRE"), QStringLiteral("rBillRE"), QString(), parent),
      m_list(list)
{
    setPreviewCaption(QStringLiteral("รายงานการ วางบิล"));
    m_report.page.setMargins(10, 10, 10, 10);
    billing::designBillList(m_report, QStringLiteral("รายงานการ วางบิล"), 14);
    m_report.beforePrint = [this](report::Report &) { rBillREBeforePrint(); };
}

// The debtor bill group starts with the year digits and the month: 6803... is March 2568.
void TrBillRE::rBillREBeforePrint()
{
    const QString &bill = m_list.currentBill;
    billing::fillBillList(m_report, m_list, billing::periodLine(bill.mid(2, 2), bill.left(2)));
}
