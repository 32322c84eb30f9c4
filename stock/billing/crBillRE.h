#pragma once
// The bill list report ("รายงานการ วางบิล") of the debtor billing window on Letter paper: one
// line per listed visit with its bill group, customer and amount, and the grand total. It
// prints the copy of the list the window hands it and is released when its preview closes.

#include "stock/billing/BillingPrint.h"

class TrBillRE : public printouts::PrintForm
{
    Q_OBJECT
public:
    explicit TrBillRE(const billing::BillList &list, QWidget *parent = nullptr);

    // The report's before-print event: the period line, the rows and the grand total.
    void rBillREBeforePrint();

private:
    billing::BillList m_list;
};
