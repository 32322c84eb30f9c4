#pragma once
// The creditor bill list report ("รายงานรับ วางบิล") on Letter paper: one line per bill group
// and supplier with the summed amount, and the grand total. It prints the copy of the list the
// creditor bills window hands it and is released when its preview closes.

#include "stock/billing/BillingPrint.h"

class Tr_Rbill : public printouts::PrintForm
{
    Q_OBJECT
public:
    explicit Tr_Rbill(const billing::BillList &list, QWidget *parent = nullptr);

    // The report's before-print event: the period line, the rows and the grand total.
    void rPbill1BeforePrint();

private:
    billing::BillList m_list;
};
