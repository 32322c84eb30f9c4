/*
 * Fills the half-Letter sale form each time the report is about to print. The constructor builds
 * the layout and hooks the before-print event, which opens the document's queries, works out the
 * totals and then writes texts and visibility into the named report elements. The order of those
 * steps counts: several of them set the same elements, and the last one stands. What prints
 * depends on the document kind, the print kind in m_formKind and the settings read from queryOf.
 */
#include "stock/HalfLetterSalePrint.h"
#include "core/Globals.h"
#include "core/text/DocumentNumber.h"
#include "platform/text/FormatFloat.h"
#include "stock/DocumentPrintTotals.h"
#include "stock/SaleDocumentPrint.h"

using namespace printouts;

namespace trade
{

namespace
{

const QString money = QStringLiteral("##,###,##0.00");

// One row of the pair's title table.
struct HalfTitle {
    // The pair a row is looked up by: the document kind and the print kind, compared with
    // m_docKind and m_formKind.
    int kind, formKind;
    const char *title, *taxCaption;
    bool percentShown;
    const char *signature; // QRLabel24; nullptr keeps the design's
};

// Each pair appears once. A pair without a row, such as kind 1 with print kind 0, leaves the
// captions as they were, while the row for 2 and 0 blanks the title and keeps the signature
// caption.
constexpr HalfTitle halfTitles[] = {
    {1, 1, "ใบส่งของ", "", false, "ผู้ส่งของ"},
    {1, 2, "ใบเสร็จรับเงิน", "", false, "ผู้รับเงิน"},
    {2, 0, "", "ภาษี [VAT]", false, nullptr},
    {2, 1, "ใบส่งสินค้า/ใบกำกับภาษี", "ภาษี [VAT]", true, "ผู้ส่งของ"},
    {2, 2, "ใบเสร็จรับเงิน/ใบกำกับภาษี", "ภาษี [VAT]", true, "ผู้รับเงิน"},
};

// The customer's address as one line: the non-empty parts joined by blanks.
QString oneLineAddress(const db::Query &party)
{
    // Parts are trimmed before the test, so a field of blanks adds no gap: "12 Main Road", "  ",
    // "Town" and "10100" give "12 Main Road Town 10100".
    QStringList parts;
    for (const char *field : {"cust_add1", "cust_add2", "cust_add4", "cust_zip"}) {
        const QString part = party.text(QLatin1String(field)).trimmed();
        if (!part.isEmpty())
            parts << part;
    }
    return parts.join(' ');
}

} // namespace

HalfLetterSalePrint::HalfLetterSalePrint(const QString &className,
                                         const HalfLetterDocumentDesign &design, QWidget *parent)
    : DocumentPrintForm(className, QStringLiteral("PrnDO"), my_abs_file, parent)
{
    // The design fills m_report and m_roles, which the print steps look elements up in, so it has
    // to run before the first print event.
    designHalfLetterDocument(m_report, m_roles, design);
    m_report.beforePrint = [this](report::Report &) { PrnDOBeforePrint(); };
}

void HalfLetterSalePrint::PrnDOBeforePrint()
{
    // The connection is required first because everything below reads from queries on it.
    requireConnection(olderFileMissingMessage());
    loadLogo();
    // After this call Query1 is read as the document header, Query2 as its lines and Query3 as the
    // customer; the totals and the header texts need all three open.
    openDocument(QStringLiteral("Invoice"), QStringLiteral("Invoice1"), QStringLiteral("customer"));
    applyPrintOffsets(m_report, queryOf.number(QStringLiteral("prn_top")),
                      queryOf.number(QStringLiteral("prn_left")), 22);
    // Kinds 1 to 4 are totalled from their lines; any other kind prints zero totals and the
    // header's own discount.
    m_totals = printTotals(Query1, Query2, m_docKind, queryOf.text(QStringLiteral("type_vat")),
                           m_docKind >= 1 && m_docKind <= 4);
    fillHeader();
    applyTitleTable();
    applyStationery(m_report, m_roles, queryOf.text(QStringLiteral("line1")));
    // Comes after the title table, because that table can switch QRLabel26 on and print kind 0 has
    // to end with these captions hidden.
    if (m_formKind == 0) {
        applyDocumentSet(m_report, m_roles);
        for (const char *name : {"QRLabel26", "QRLabel24", "QRLabel25"})
            setShown(QLatin1String(name), false);
    }
    // The amount after discount has its place but never prints on these forms.
    setShown(QStringLiteral("QRLabel38"), false);
    setShown(QStringLiteral("QRLabel59"), false);
    applyTaxAndDiscountRows();
    setText(QStringLiteral("QRLabel56"), text::formatFloat(money, m_totals.net_sum));
    setText(QStringLiteral("QRLabel53"), text::formatFloat(money, m_totals.grand_total));
    // Only the text "0" hides the two dates; an empty setting leaves them shown.
    const bool dates = queryOf.text(QStringLiteral("hide_date")) != QLatin1String("0");
    setShown(QStringLiteral("invDate"), dates);
    setShown(QStringLiteral("dueDate"), dates);
}

void HalfLetterSalePrint::fillHeader()
{
    setText(QStringLiteral("QRLabel20"), queryOf.text(QStringLiteral("of_name")));
    setText(QStringLiteral("QRLabel21"), documentClinicAddress(queryOf));
    setText(QStringLiteral("QRLabel18"), documentClinicContact(queryOf, QStringLiteral("Tel. ")));
    setText(QStringLiteral("QRLabel30"),
            documentTaxIdLine(queryOf.text(QStringLiteral("of_taxid")), false));
    setShown(QStringLiteral("QRLabel30"), true);
    // As with the dates, anything but "0" keeps the logo. The clinic's lines then start 2 units
    // right of the image; without it they move to the image's left edge, so no gap is left.
    const bool logo = queryOf.text(QStringLiteral("line4")) != QLatin1String("0");
    report::Element &image = el(QStringLiteral("QRImage1"));
    image.enabled = logo;
    for (const char *name : {"QRLabel20", "QRLabel21", "QRLabel18", "QRLabel30"})
        el(QLatin1String(name)).setLeft(logo ? image.rect.right() + 2 : image.rect.left());

    setText(QStringLiteral("QRLabel57"), PrintedDocumentNumber(m_docNo));
    setText(QStringLiteral("invDate"), Query1.text(QStringLiteral("inv_date")));
    setText(QStringLiteral("custName"), Query1.text(QStringLiteral("cust_name")));
    setText(QStringLiteral("custAddress"), oneLineAddress(Query3));
    setText(QStringLiteral("custCre"), Query1.text(QStringLiteral("cust_cre")));
    setText(QStringLiteral("dueDate"), Query1.text(QStringLiteral("due_date")));
    // Format 'g' drops trailing zeros, so a rate of 7 prints "7" and 6.5 prints "6.5". Without a
    // header row the text is empty, where number() alone would print a figure.
    setText(QStringLiteral("QRDBText13"),
            Query1.isEmpty() ? QString()
                             : QString::number(Query1.number(QStringLiteral("tax_rate")), 'g', 15));
}

void HalfLetterSalePrint::applyTitleTable()
{
    // Rows of other pairs are skipped. As the pairs are distinct, at most one row is applied.
    for (const HalfTitle &t : halfTitles) {
        if (t.kind != m_docKind || t.formKind != m_formKind)
            continue;
        setText(QStringLiteral("QRLabel1"), QString::fromUtf8(t.title));
        setText(QStringLiteral("QRLabel29"), QString::fromUtf8(t.taxCaption));
        setShown(QStringLiteral("QRLabel26"), t.percentShown);
        // A null signature means the caption is left alone, unlike an empty string, which would
        // blank it.
        if (t.signature)
            setText(QStringLiteral("QRLabel24"), QString::fromUtf8(t.signature));
    }
}

// The tax row is on for the VAT kinds, the discount row when the customer or the document has
// a discount; the print kind and the paper decide which captions go with them.
void HalfLetterSalePrint::applyTaxAndDiscountRows()
{
    // The setting line1 tells whether the form prints its own captions: with "0" the captions
    // below stay hidden while the amounts still print.
    const bool blankCaptions = queryOf.text(QStringLiteral("line1")) != QLatin1String("0");
    const bool documentSet = m_formKind == 0;
    const bool taxRow = m_docKind == 2 || m_docKind == 4;
    // Without a tax row the amount is emptied rather than hidden, so text from an earlier print
    // can't remain.
    setText(QStringLiteral("QRLabel54"),
            taxRow ? text::formatFloat(money, m_totals.tax_sum) : QString());
    const bool taxCaptions = taxRow && !documentSet && blankCaptions;
    // Sets QRLabel26 after the title table did, so this condition is the one that holds. The rate
    // itself follows taxRow alone: kind 2 in print kind 0 shows the rate and amount without
    // captions.
    setShown(QStringLiteral("QRLabel29"), taxCaptions);
    setShown(QStringLiteral("QRLabel26"), taxCaptions);
    setShown(QStringLiteral("QRDBText13"), taxRow);

    // Either figure is enough: a customer discount of 5 with a document discount of 0 still turns
    // the row on, and the amount printed is the totals' header discount.
    const bool discountRow = Query1.number(QStringLiteral("cust_disc")) > 0 ||
                             Query1.number(QStringLiteral("discount")) > 0;
    setText(QStringLiteral("QRLabel55"),
            discountRow ? text::formatFloat(money, m_totals.header_discount) : QString());
    setShown(QStringLiteral("QRLabel31"), discountRow && !documentSet && blankCaptions);
}

} // namespace trade
