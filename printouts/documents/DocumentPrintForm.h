#pragma once
// What every trade-document print form shares, on top of the print-form base: its four
// queries (header, lines, party, settings), the document number and kinds handed over when it
// is created, the printed totals and the filling of the parts of the document frame.

#include "db/Query.h"
#include "printouts/PrintForm.h"
#include "printouts/documents/DocumentPrintFrame.h"

namespace printouts
{

class DocumentPrintForm : public PrintForm
{
    Q_OBJECT
public:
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

    // Fails with the message when the form was given no connection or the older file it reads
    // is not there (never set, or gone).
    void requireConnection(const QString &message) const;

    db::Query Query1;  // document header
    db::Query Query2;  // document lines in entry order
    db::Query Query3;  // supplier or customer of the header
    db::Query queryOf; // settings row (norvasys)
    DocumentPrintTotals m_totals;

    // Handed over by the opener; copied when the form is created.
    QString m_docNo;
    int m_docKind = 0;
    int m_formKind = 0;
};

} // namespace printouts
