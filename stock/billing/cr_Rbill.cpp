#include "stock/billing/cr_Rbill.h"

namespace
{
constexpr double inch = 25.4;
}

Tr_Rbill::Tr_Rbill(const billing::BillList &list, QWidget *parent)
    : PrintForm(QStringLiteral("Tr_Rbill"), QStringLiteral("rPbill1"), QString(), parent),
      m_list(list)
{
    setPreviewCaption(QStringLiteral("รายงานรับ วางบิล"));
    m_report.page.setMargins(0.39 * inch, 0.39 * inch, 0.2 * inch, 0.2 * inch);
    billing::designBillList(m_report, QStringLiteral("รายงานรับ วางบิล"), 16);
    m_report.beforePrint = [this](report::Report &) { rPbill1BeforePrint(); };
}

// The creditor bill group is "0", the year digits, the month, the kind and the supplier.
void Tr_Rbill::rPbill1BeforePrint()
{
    const QString &bill = m_list.currentBill;
    billing::fillBillList(m_report, m_list, billing::periodLine(bill.mid(3, 2), bill.mid(1, 2)));
}
