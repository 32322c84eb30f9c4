#pragma once
// What the billing prints share beside the print-form base: the column layout of the documents
// of a bill group (billing note and receipt) and the bill list report of both billing windows.
// Each print works on the copy its opener hands it.

#include "platform/report/Report.h"
#include "printouts/Designer.h"
#include "printouts/PrintForm.h"
#include "stock/billing/BillingPrintData.h"

namespace billing
{

// The billing prints are released as every print form is: created over their copy, previewed,
// released when the preview closes.
using printouts::printAndRelease;
// The captions' font of every printed form.
using printouts::layout::captionFont;

// The five columns of a bill group's documents: "ที่", the number, the date, the due date and
// the amount. The captions go into band at y; the detail band prints one line per document.
void addDocumentCaptions(report::Band &band, double y, const QString &numberCaption,
                         double pointSize);
void addDocumentDetail(report::Report &report, double pointSize, double lineHeight);
// The detail records of a bill group.
void setDocumentData(report::Report &report, const QList<BilledDocument> &documents);

// The bill list report on Letter paper: title, period line, columns, summary and page number.
void designBillList(report::Report &report, const QString &title, double periodPointSize);
void fillBillList(report::Report &report, const BillList &list, const QString &period);

} // namespace billing
