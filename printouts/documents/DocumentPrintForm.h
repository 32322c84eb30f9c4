#pragma once
// What every trade-document print form shares: a hidden form with its own connection and its
// four queries (header, lines, party, settings), the hand-over values copied when it is
// created, its report and the print preview. The form is released by whoever created it once
// the preview closes; the connection goes with it.

#include "db/Connection.h"
#include "db/Query.h"
#include "platform/report/Document.h"
#include "platform/report/Report.h"
#include "platform/ui/Guard.h"
#include "printouts/documents/DocumentPrintFrame.h"

#include <QWidget>

namespace printouts
{

class DocumentPrintForm : public QWidget
{
    Q_OBJECT
public:
    ~DocumentPrintForm() override;

    // Runs the report's before-print event and lays out the pages.
    report::Document render();
    // Renders and opens the print preview; returns when the preview closes.
    void preview();

    report::Report &report() { return m_report; }
    const DocumentPrintTotals &totals() const { return m_totals; }

protected:
    // connString: the clinic database, or the older file for the prints that read it.
    DocumentPrintForm(const QString &className, const QString &reportName,
                      const QString &connString, QWidget *parent);

    // Header and lines of the document by the number handed over, the party of the header
    // and the settings row. The table names come from the document kind, never from input.
    void openDocument(const QString &headerTable, const QString &lineTable,
                      const QString &partyTable);
    // The logo picture; a missing or unreadable file prints the document without it.
    void loadLogo();

    // The clinic name, address, contact and tax-number lines; the logo and the clinic lines
    // that move beside it when it prints.
    void fillClinicHeader(bool englishTaxId, bool logo, const QStringList &movingWithLogo);
    // The header fields of the page header, the number display and the party address.
    void fillDocumentHeader();
    // The footer amounts: the tax and discount values empty where the form prints none.
    void fillTotals(bool taxPrinted, bool discountPrinted);

    // Fails with the message when the form was given no connection (an older file never set).
    void requireConnection(const QString &message) const;

    report::Element &el(const QString &name);
    void setText(const QString &name, const QString &text) { el(name).text = text; }
    void setShown(const QString &name, bool shown) { el(name).enabled = shown; }
    void setRoleShown(Role role, bool shown) { showRoles(m_report, m_roles, {role}, shown); }

    db::Connection Database1;
    db::Query Query1;  // document header
    db::Query Query2;  // document lines in entry order
    db::Query Query3;  // supplier or customer of the header
    db::Query queryOf; // settings row (norvasys)
    report::Report m_report;
    Roles m_roles;
    DocumentPrintTotals m_totals;

    // Handed over by the opener; copied when the form is created.
    QString m_docNo;
    int m_docKind = 0;
    int m_formKind = 0;
    QString m_lang, m_appPath;
};

// Creates the print form, shows its preview and releases the form and its connection when the
// preview closes. A failure shows its message; returns whether the preview was shown.
template <class Form> bool printAndRelease()
{
    return ui::guard([] {
        Form form;
        form.preview();
    });
}

} // namespace printouts
