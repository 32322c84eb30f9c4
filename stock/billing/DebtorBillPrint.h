#pragma once
// What the two prints of one debtor bill group (the billing note and the receipt) share, on top
// of the print-form base: the settings query they read the clinic lines with, the copy of the
// group, the title with the number and date block, the total lines in figures and in words,
// and the filling of those fields before printing. Each print lays out the rest of its page.

#include "db/Query.h"
#include "stock/billing/BillingPrint.h"

#include <functional>

namespace billing
{

class DebtorBillPrint : public printouts::PrintForm
{
    Q_OBJECT
protected:
    // The print's report is QuickRep1; its before-print event is the derived print's
    // QuickRep1BeforePrint, wired by the derived print. The title is also the preview's caption.
    DebtorBillPrint(const QString &className, const QString &title, const DebtorBill &bill,
                    QWidget *parent);

    // The title across the page and the number and date block at its right.
    void addTitleAndNumber(report::Band &header, const QString &dateLine);
    // The total in words and figures between two rules, at the top of the band.
    void addTotalLines(report::Band &footer);
    // Reads the settings row (readSettings may take more from it while it is open) and fills
    // the number, the clinic lines, the customer, the totals and the document lines. Returns
    // the clinic lines for the print's own fields.
    ClinicLines fillBill(const std::function<void(db::Query &settings)> &readSettings = {});

    db::Query queryOf; // the settings row (norvasys)
    DebtorBill m_bill; // the copy handed over
    QString m_title;   // "ใบวางบิล" or "ใบเสร็จรับเงิน"
};

} // namespace billing
