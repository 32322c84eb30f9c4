#pragma once
// What the receipt forms and the visit slips share, on top of the print-form base: the visit,
// its patient, the clinic and settings rows and the visit's lines. A print to file is named
// after the visit.

#include "db/Query.h"
#include "printouts/PrintForm.h"

namespace printouts
{

class ReceiptForm : public PrintForm
{
    Q_OBJECT
protected:
    ReceiptForm(const QString &className, const QString &reportName, QWidget *parent);

    // The visit, the patient of the visit, the clinic and settings rows.
    void openVisit(const QString &sql, const QString &param, const QString &servNo);
    // The visit's lines in line order, bound to the detail band.
    void openLinesInOrder(const QString &servNo);
    // The logo picture; a missing or unreadable file prints the receipt without it.
    void loadLogo(const QString &path);

    db::Query Query1, Query2, Query_Cust, Query_Clinic, Query_Sys;
};

} // namespace printouts
