#pragma once
// What the two prints of one debtor bill group (the billing note and the receipt) share: the
// connection and settings query they read the clinic lines with, the copy of the group, the
// title with the number and date block, the total lines in figures and in words, and the
// filling of those fields before printing. Each print lays out the rest of its own page.

#include "db/Connection.h"
#include "db/Query.h"
#include "stock/billing/BillingPrint.h"

#include <functional>

namespace billing
{

class DebtorBillPrint : public BillingPrintForm
{
    Q_OBJECT
public:
    ~DebtorBillPrint() override;

protected:
    // The print's report is QuickRep1 and its connection is named after the class; its
    // before-print event is the derived print's QuickRep1BeforePrint, wired by the derived print.
    DebtorBillPrint(const char *className, const QString &caption, const DebtorBill &bill,
                    QWidget *parent);

    // The title across the page and the number and date block at its right.
    void addTitleAndNumber(report::Band &header, const QString &dateLine);
    // The total in words and figures between two rules, at the top of the band.
    void addTotalLines(report::Band &footer);
    // Reads the settings row (readSettings may take more from it while it is open) and fills
    // the number, the clinic lines, the customer, the totals and the document lines. Returns
    // the clinic lines for the print's own fields.
    ClinicLines fillBill(const std::function<void(db::Query &settings)> &readSettings = {});

    db::Connection Database1;
    db::Query queryOf; // the settings row (norvasys)
    DebtorBill m_bill;
};

} // namespace billing
