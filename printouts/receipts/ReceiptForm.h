#pragma once
// What the seven receipt forms share: a hidden form that owns its own connection and its
// queries, copies the values handed over by the station when it is created, builds its
// report and shows the print preview. The form is released by its creator when the preview
// closes (see ReceiptDispatch.h), connection included.

#include "db/Connection.h"
#include "db/Query.h"
#include "platform/report/Document.h"
#include "platform/report/Report.h"

#include <QWidget>

namespace printouts
{

class ReceiptForm : public QWidget
{
    Q_OBJECT
public:
    ~ReceiptForm() override;

    // Runs the report's before-print event and lays out the pages.
    report::Document render();
    // Renders and opens the print preview; returns when the preview closes.
    void preview();

    report::Report &report() { return m_report; }

protected:
    ReceiptForm(const QString &className, const QString &reportName, QWidget *parent);

    // The visit, the patient of the visit, the clinic and settings rows.
    void openVisit(const QString &sql, const QString &param, const QString &servNo);
    // The visit's lines in line order, bound to the detail band.
    void openLinesInOrder(const QString &servNo);
    // The logo picture; a missing or unreadable file prints the receipt without it.
    void loadLogo(const QString &path);

    report::Element &el(const QString &name);
    void setText(const QString &name, const QString &text) { el(name).text = text; }

    db::Connection Database1;
    db::Query Query1, Query2, Query_Cust, Query_Clinic, Query_Sys;
    report::Report m_report;
};

} // namespace printouts
