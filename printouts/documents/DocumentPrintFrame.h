#pragma once
// The paper of the trade documents (goods-received notes, purchase orders, sale documents,
// quotations): the Letter design with its page header and footer on every page, and the
// rules every document print applies in the same way: the stationery switch, the document-set
// print, the clinic header, the party address, the printed number and the printed totals.
// Each print form sets its own title table and its differences on top of these.

#include "platform/report/Report.h"
#include "printouts/Designer.h"
#include "printouts/PrintOffsets.h"

#include <QString>
#include <QStringList>

namespace db
{
class Query;
}

namespace printouts
{

// The printed totals of a trade document, computed by each print from its lines.
struct DocumentPrintTotals {
    double net_sum = 0;         // sum of the line nets (less the VAT a price contains)
    double tax_sum = 0;         // VAT of the lines
    double header_discount = 0; // the header's discount (odd kinds)
    double after_discount = 0;  // net_sum - header_discount
    double grand_total = 0;     // amount of the document
    // grand_total as the amount in words takes it ("#######0.00").
    QString amount_text() const;
};

// What the Letter design prints in the line columns.
enum class FirstColumn { ProductCode, LineNumber };
enum class LotPrint {
    Column,     // a column of its own beside the name
    LinesBelow, // one or two lines under the name (ATTRIB, ATTRIB2); the line grows
};

struct LetterDocumentDesign {
    FirstColumn firstColumn = FirstColumn::ProductCode;
    LotPrint lot = LotPrint::Column;
    bool subtitle = false;        // an English subtitle under the title
    bool confirmationLine = true; // the goods-received line over the footer
    bool paymentBlock = true;     // the payment lines to be ticked by hand
    double dataPointSize = 12;
    QString title;                          // design caption of the title
    QString partyCodeCaption, partyCaption; // "รหัสผู้ขาย" / "ชื่อผู้ขาย" ...
    QString firstColumnCaption; // "รหัสสินค้า" or "ลำดับที่"
    QString nameColumnCaption;  // "รายการ / Lot" or "รายการ"
    QString numberCaption = QStringLiteral("เลขที่");
    QString staffCaption = QStringLiteral("พนักงานขาย");
    QStringList signatures; // four captions, left to right
};

// Letter portrait, page header and footer on every page, one detail band over the lines.
// Element names are the designer's component names where the documents name them.
void designLetterDocument(report::Report &report, Roles &roles, const LetterDocumentDesign &design);

struct HalfLetterDocumentDesign {
    FirstColumn firstColumn = FirstColumn::LineNumber;
    bool printerPaper = false; // the printer's default paper (else a custom 8.5 x 5.5 in)
};

// Half Letter (8.5 x 5.5 in) portrait: a compact header with the title on the right, one text
// line per document line, the totals in one row and two signatures.
void designHalfLetterDocument(report::Report &report, Roles &roles,
                              const HalfLetterDocumentDesign &design);

// Blank paper ("1") shows frames and captions, a pre-printed form ("0") hides them together
// with the signature lines and the "%" labels; any other value changes nothing.
void applyStationery(report::Report &report, const Roles &roles, const QString &line1);
// A document set (print kind 0) prints the data only: no title, frames, captions or lines.
void applyDocumentSet(report::Report &report, const Roles &roles);

// The clinic lines of the page header, from the settings row.
QString documentClinicAddress(const db::Query &clinic);
QString documentClinicContact(const db::Query &clinic, const QString &telPrefix);
// Empty when the clinic has no tax ID.
QString documentTaxIdLine(const QString &taxId, bool english);
// The two address lines of a supplier or customer row; both empty without a row.
QStringList documentPartyAddress(const db::Query &party);
// "<" + the amount in words + ">".
QString documentAmountInWords(const DocumentPrintTotals &totals);

} // namespace printouts
