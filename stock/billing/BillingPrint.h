#pragma once
// What the billing prints share: a hidden form with its report and the print preview, the
// column layout of the documents of a bill group (billing note and receipt) and the bill list
// report of both billing windows. Each print works on the copy its opener hands it.

#include "platform/report/Document.h"
#include "platform/report/Report.h"
#include "platform/ui/Guard.h"
#include "stock/billing/BillingPrintData.h"

#include <QWidget>

namespace billing
{

class BillingPrintForm : public QWidget
{
    Q_OBJECT
public:
    // Runs the report's before-print event and lays out the pages.
    report::Document render() { return m_report.render(); }
    // Renders and opens the print preview; returns when the preview closes.
    void preview();
    report::Report &report() { return m_report; }

protected:
    BillingPrintForm(const char *className, const QString &reportName, const QString &caption,
                     QWidget *parent);

    report::Element &el(const QString &name);
    void setText(const QString &name, const QString &text) { el(name).text = text; }

    report::Report m_report;
    QString m_caption;
};

// Creates the print form over its copy, shows its preview and releases the form when the
// preview closes. A failure shows its message; returns whether the preview was shown.
template <class Form, class Data> bool printAndRelease(const Data &data)
{
    return ui::guard([&data] {
        Form form(data);
        form.preview();
    });
}

report::FontSpec eucrosia(double pointSize, bool bold = false);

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
