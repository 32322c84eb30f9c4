#pragma once
// The billing note ("ใบวางบิล") of one debtor bill group on A4: the clinic lines, the customer,
// one numbered line per visit of the group and the group total in figures and in words. The
// billing window hands it a copy of the group when its button is pressed; the form is never
// shown, only its preview.

#include "stock/billing/DebtorBillPrint.h"

class TprnBill1 : public billing::DebtorBillPrint
{
    Q_OBJECT
public:
    // The instance the program keeps hidden from start-up: its connection, nothing to print.
    explicit TprnBill1(QWidget *parent = nullptr);
    explicit TprnBill1(const billing::DebtorBill &bill, QWidget *parent = nullptr);

    // The report's before-print event: the clinic lines, the group and its lines.
    void QuickRep1BeforePrint();

private:
    void design();
};
