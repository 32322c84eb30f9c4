#pragma once
// The receipt ("ใบเสร็จรับเงิน") of one debtor bill group on A4: the clinic lines, the payer
// and the payer's address, one line per visit of the group, the total in figures and in words
// and the payment form to be filled in by hand. The print offsets of the settings move it on
// the page. The billing window hands it a copy of the group; the form is never shown.

#include "stock/billing/DebtorBillPrint.h"

class Treceipt : public billing::DebtorBillPrint
{
    Q_OBJECT
public:
    // The instance the program keeps hidden from start-up: its connection, nothing to print.
    explicit Treceipt(QWidget *parent = nullptr);
    explicit Treceipt(const billing::DebtorBill &bill, QWidget *parent = nullptr);

    // The report's before-print event: offsets, clinic lines, payer, lines and totals.
    void QuickRep1BeforePrint();

private:
    void design();
    void designFooter();
};
