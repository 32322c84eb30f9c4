/*
 * Prepares a Letter-size sale document just before it prints. The constructor lays out the design
 * once and hooks the report's before-print event, which opens the document, computes its totals
 * and then fills in titles, stationery and figures. The steps work in sequence on one shared
 * report, so a later step can override what an earlier one set. Derived prints change the titles,
 * the fixed blanks and the counted kinds through virtual methods.
 */
#include "stock/SaleDocumentPrint.h"
#include "core/Globals.h"
#include "core/OlderFile.h"
#include "platform/ui/Guard.h"
#include "stock/DocumentPrintTotals.h"
#include "stock/TradeKinds.h"

using namespace printouts;

namespace trade
{

namespace
{

LetterDocumentDesign saleDesign(FirstColumn firstColumn)
{
    LetterDocumentDesign d;
    d.firstColumn = firstColumn;
    d.lot = LotPrint::LinesBelow;
    d.subtitle = true;
    d.dataPointSize = 14;
    // This title stays through applyTitleTable when no row matches, as for kind 1 with print kind
    // 0.
    d.title = QStringLiteral("ใบส่งของชั่วคราว");
    d.partyCodeCaption = QStringLiteral("รหัสลูกค้า");
    d.partyCaption = QStringLiteral("ชื่อลูกค้า");
    d.firstColumnCaption = firstColumn == FirstColumn::ProductCode ? QStringLiteral("รหัสสินค้า")
                                                                   : QStringLiteral("ลำดับที่");
    d.nameColumnCaption = QStringLiteral("รายการ");
    d.signatures = {QStringLiteral("ผู้รับของ"), QStringLiteral("ผู้ส่งของ"), QStringLiteral("ผู้รับเงิน"),
                    QStringLiteral("ผู้จัดการ")};
    return d;
}

// One row of the sale prints' title table.
struct SaleTitle {
    int kind, formKind;
    const char *title, *subtitle, *taxCaption;
    bool percentShown, rateShown, confirmation;
    int signatures; // 0 none, 3 the first, second and fourth, 4 all four
    bool payment;
};

// Rows exist for kinds 1 and 2 only, and a row applies when kind and formKind both match. The
// texts are plain char strings with Thai in them, so they need fromUtf8; a Latin-1 conversion
// would garble them.
constexpr SaleTitle saleTitles[] = {
    {1, 1, "ใบส่งของ", "DELIVERY ORDER", "", false, false, true, 3, false},
    {1, 2, "ใบเสร็จรับเงิน", "RECEIPT", "", false, false, true, 4, true},
    {2, 0, "", "", "ภาษี [VAT]", false, true, false, 0, false},
    {2, 1, "ใบส่งสินค้า/ใบกำกับภาษี", "TAX INVOICE", "ภาษี [VAT]", true, true, true, 3, false},
    {2, 2, "ใบเสร็จรับเงิน/ใบกำกับภาษี", "RECEIPT/TAX INVOICE", "ภาษี [VAT]", true, true, true, 4, true},
};

// Parallel to signatureLines: index i in both is one signature place, so the two lists must keep
// the same order and length.
const QStringList signatureCaptions = {QStringLiteral("QRLabel25"), QStringLiteral("QRLabel44"),
                                       QStringLiteral("QRLabel24"), QStringLiteral("QRLabel58")};
const QStringList signatureLines = {QStringLiteral("QRShape5"), QStringLiteral("QRShape11"),
                                    QStringLiteral("QRShape15"), QStringLiteral("QRShape2")};

} // namespace

QString olderFileMissingMessage()
{
    return olderfile::missingMessage(QStringLiteral("จึงพิมพ์เอกสารไม่ได้"));
}

SaleDocumentPrint::SaleDocumentPrint(const QString &className, const Tables &tables,
                                     FirstColumn firstColumn, QWidget *parent)
    : DocumentPrintForm(className, QStringLiteral("PrnDO"), my_abs_file, parent), m_tables(tables)
{
    designLetterDocument(m_report, m_roles, saleDesign(firstColumn));
    // The virtual methods are reached only at print time, when the derived class is fully built.
    // Called directly from this constructor, they would run the base versions instead of the
    // overrides.
    m_report.beforePrint = [this](report::Report &) { PrnDOBeforePrint(); };
}

void SaleDocumentPrint::PrnDOBeforePrint()
{
    requireConnection(olderFileMissingMessage());
    loadLogo();
    openDocument(m_tables.header, m_tables.lines, QStringLiteral("customer"));
    applyPrintOffsets(m_report, queryOf.number(QStringLiteral("prn_top")),
                      queryOf.number(QStringLiteral("prn_left")), 12.5);
    // Must come before fillTotals and the amount in words, which both read m_totals.
    ComputePrintTotals();
    fillDocumentHeader();
    applyTitleTable();
    applyStationery(m_report, m_roles, queryOf.text(QStringLiteral("line1")));
    if (m_formKind == 0)
        applyDocumentSet(m_report, m_roles);
    // Runs after the stationery and document-set steps, so that a text they may put in a blanked
    // label does not survive.
    applyFixedBlanks();
    // Only the exact value "0" in line4 turns the second flag off; an empty setting leaves it on.
    fillClinicHeader(false, queryOf.text(QStringLiteral("line4")) != QLatin1String("0"),
                     {QStringLiteral("QRLabel20")});
    const bool oddKind = m_docKind % 2 == 1;
    fillTotals(!oddKind, m_totals.header_discount > 0);
    setText(QStringLiteral("QRLabel23"), documentAmountInWords(m_totals));
    // The value works against the setting's name: "0" hides both dates, while an empty or any
    // other value shows them.
    const bool dates = queryOf.text(QStringLiteral("hide_date")) != QLatin1String("0");
    setShown(QStringLiteral("invDate"), dates);
    setShown(QStringLiteral("dueDate"), dates);
}

void SaleDocumentPrint::ComputePrintTotals()
{
    m_totals = printTotals(Query1, Query2, m_docKind, queryOf.text(QStringLiteral("type_vat")),
                           countsKind());
}

bool SaleDocumentPrint::countsKind() const
{
    return m_docKind >= 1 && m_docKind <= 4;
}

void SaleDocumentPrint::applyTitleTable()
{
    setText(QStringLiteral("QRLabel14"), QStringLiteral("อ้างถึง"));
    const SaleTitle *row = nullptr;
    for (const SaleTitle &t : saleTitles)
        if (t.kind == m_docKind && t.formKind == m_formKind)
            row = &t;
    if (!row)
        return; // the design captions stay
    setText(QStringLiteral("QRLabel1"), QString::fromUtf8(row->title));
    setText(QStringLiteral("QRLabel27"), QString::fromUtf8(row->subtitle));
    setText(QStringLiteral("QRLabel29"), QString::fromUtf8(row->taxCaption));
    // Kind 2 with print kind 0 gets the % text too but does not show it, because its percentShown
    // is false.
    setText(QStringLiteral("QRLabel26"), row->kind == 2 ? QStringLiteral("%") : QString());
    setShown(QStringLiteral("QRLabel26"), row->percentShown);
    setShown(QStringLiteral("QRDBText13"), row->rateShown);
    setText(QStringLiteral("QRLabel48"), QStringLiteral("** ได้รับสินค้าตามรายการข้างบนนี้แล้ว"));
    setShown(QStringLiteral("QRLabel48"), row->confirmation);
    for (int i = 0; i < 4; ++i) {
        // With 3, indexes 0, 1 and 3 print and index 2 is hidden; with 0 all four are hidden.
        const bool printed = row->signatures == 4 || (row->signatures == 3 && i != 2);
        setShown(signatureCaptions.at(i), printed);
        setShown(signatureLines.at(i), printed);
    }
    setRoleShown(Role::Payment, row->payment);
}

void SaleDocumentPrint::applyFixedBlanks()
{
    setText(QStringLiteral("QRLabel36"), QString());
}

} // namespace trade
