/*
 * Prints a stock receipt or purchase order on the shared Letter layout, with the captions chosen
 * by m_lang and the document kind. printHandedOver starts it; the constructor builds the layout
 * and hooks QuickRep1BeforePrint to the report. That handler loads the document, computes m_totals
 * and fills the page in layers. Later layers overwrite earlier ones, so their order must be kept.
 */
#include "stock/cfPrnORD3.h"
#include "core/Globals.h"
#include "platform/ui/Guard.h"
#include "printouts/receipts/ReceiptLayouts.h"
#include "stock/DocumentPrintTotals.h"
#include "stock/TradeKinds.h"

using namespace printouts;

namespace
{

// Shared by the design and applyTitleTable, so both give the same wording.
const QString receiptTitle = QStringLiteral("ใบนำเข้า");

LetterDocumentDesign design()
{
    LetterDocumentDesign d;
    d.title = receiptTitle;
    d.partyCodeCaption = QStringLiteral("รหัสผู้ขาย");
    d.partyCaption = QStringLiteral("ชื่อผู้ขาย");
    d.firstColumnCaption = QStringLiteral("รหัสสินค้า");
    d.nameColumnCaption = QStringLiteral("รายการ / Lot");
    d.signatures = {QStringLiteral("ผู้รับของ"), QStringLiteral("ผู้ส่งของ"), QStringLiteral("ผู้รับเงิน"),
                    QStringLiteral("ผู้จัดการ")};
    return d;
}

// Pairs item names with English captions; the list is built once, on first use. The empty entry
// clears QRLabel48, which applyTitleTable may fill again.
const QList<EnglishCaption> &englishCaptions()
{
    static const QList<EnglishCaption> captions = {
        {"QRLabel2", "No."},
        {"QRLabel3", "Date"},
        {"QRLabel6", "Supply No"},
        {"QRLabel4", "Supply Name"},
        {"QRLabel5", "Address"},
        {"QRLabel14", "Ref."},
        {"QRLabel17", "Sale"},
        {"QRLabel15", "Term"},
        {"QRLabel16", "Due Date"},
        {"QRLabel7", "Code"},
        {"QRLabel9", "Description"},
        {"QRLabel8", "Qty"},
        {"QRLabel37", "Unit"},
        {"QRLabel10", "Unit Price"},
        {"QRLabel11", "Disc %."},
        {"QRLabel12", "Amount"},
        {"QRLabel28", "Total"},
        {"QRLabel31", "Disc."},
        {"QRLabel38", "After discount"},
        {"QRLabel29", "Tax"},
        {"QRLabel19", "Grand Total"},
        {"QRLabel48", ""},
    };
    return captions;
}

} // namespace

TfPrnORD3::TfPrnORD3(QWidget *parent)
    : DocumentPrintForm(QStringLiteral("TfPrnORD3"), QStringLiteral("QuickRep1"), my_conn_string,
                        parent)
{
    designLetterDocument(m_report, m_roles, design());
    m_report.beforePrint = [this](report::Report &) { QuickRep1BeforePrint(); };
}

bool TfPrnORD3::printHandedOver()
{
    return printAndRelease<TfPrnORD3>();
}

void TfPrnORD3::QuickRep1BeforePrint()
{
    // Just "1" means English. Any other value keeps the Thai captions of the design.
    const bool english = m_lang == QLatin1String("1");
    if (english)
        applyEnglishCaptions();
    loadLogo();
    // The opener passes the receipt and purchase-order kinds; anything else reads receipts.
    const trade::Kind &kind = trade::kindInfo(trade::hasSupplier(m_docKind) ? m_docKind : 3);
    // Only the table names fall back to kind 3. m_docKind keeps its value, so with kind 7 receipts
    // are read but applyTitleTable changes nothing.
    openDocument(QLatin1String(kind.headerTable), QLatin1String(kind.lineTable),
                 QLatin1String(kind.partyTable));

    applyPrintOffsets(m_report, queryOf.number(QStringLiteral("prn_top")),
                      queryOf.number(QStringLiteral("prn_left")), 12.5);
    ComputePrintTotals();
    fillDocumentHeader();
    // Has to follow the English captions, because for kinds 5 and 6 it replaces some of them, such
    // as QRLabel29, QRLabel14 and QRLabel48.
    applyTitleTable(english);
    applyStationery(m_report, m_roles, queryOf.text(QStringLiteral("line1")));
    if (m_formKind == 0)
        applyDocumentSet(m_report, m_roles);
    // Comes after the steps that set captions and visibility, so the unused signatures stay blank
    // whatever those steps did.
    applyFixedBlanks();
    // Only "0" in line4 turns this flag off; an empty value leaves it on.
    fillClinicHeader(english, queryOf.text(QStringLiteral("line4")) != QLatin1String("0"),
                     {QStringLiteral("QRLabel20")});
    fillTotals(trade::withVat(m_docKind), m_totals.header_discount > 0);
    fillWordsAndDates(english);
}

void TfPrnORD3::ComputePrintTotals()
{
    // Reads the two document queries, so it must run after openDocument. fillTotals and the amount
    // in words take their figures from m_totals and must come later.
    m_totals =
        trade::printTotals(Query1, Query2, m_docKind, queryOf.text(QStringLiteral("type_vat")));
}

void TfPrnORD3::applyEnglishCaptions()
{
    applyCaptions(m_report, englishCaptions());
}

void TfPrnORD3::applyTitleTable(bool english)
{
    const auto byLang = [english](const QString &thai, const QString &eng) {
        return english ? eng : thai;
    };
    // Receipt kinds get the Thai title and signature captions in both languages, and return before
    // the purchase-order rules.
    if (m_docKind == 3 || m_docKind == 4) {
        setText(QStringLiteral("QRLabel1"), receiptTitle);
        setShown(QStringLiteral("QRLabel26"), false);
        setShown(QStringLiteral("QRDBText13"), true);
        setText(QStringLiteral("QRLabel25"), QStringLiteral("ผู้รับของ"));
        setText(QStringLiteral("QRLabel58"), QStringLiteral("ผู้จัดการ"));
        setRoleShown(Role::Payment, true);
        return;
    }
    if (m_docKind != 5 && m_docKind != 6)
        return;
    // Kind 6 carries VAT. Kind 5 empties both VAT captions and hides QRLabel26 and QRDBText13.
    const bool vat = m_docKind == 6;
    setText(QStringLiteral("QRLabel1"), byLang(receiptTitle, QStringLiteral("Purchase Order")));
    setText(QStringLiteral("QRLabel29"),
            vat ? byLang(QStringLiteral("ภาษี [VAT]"), QStringLiteral("VAT")) : QString());
    setText(QStringLiteral("QRLabel26"), vat ? QStringLiteral("%") : QString());
    setShown(QStringLiteral("QRLabel26"), vat);
    setShown(QStringLiteral("QRDBText13"), vat);
    // Kind 5 prints "Ref." in either language, while kind 6 follows the language.
    setText(QStringLiteral("QRLabel14"),
            vat ? byLang(QStringLiteral("อ้างถึง"), QStringLiteral("Ref.")) : QStringLiteral("Ref."));
    setText(QStringLiteral("QRLabel48"), vat ? QString() : QStringLiteral("*** "));
    setShown(QStringLiteral("QRLabel48"), true);
    setText(QStringLiteral("QRLabel25"),
            byLang(QStringLiteral("ผู้สั่งซื้อ"), QStringLiteral("Order by")));
    setText(QStringLiteral("QRLabel58"),
            byLang(QStringLiteral("ผู้จัดการ"), QStringLiteral("Manager")));
    for (const char *name : {"QRLabel25", "QRShape5", "QRLabel58", "QRShape2"})
        setShown(QLatin1String(name), true);
    // Purchase orders print without the payment part, which the receipt kinds above switch on.
    setRoleShown(Role::Payment, false);
}

// Of the four signature positions only the first and the fourth print on this form.
void TfPrnORD3::applyFixedBlanks()
{
    setText(QStringLiteral("QRLabel36"), QString());
    setText(QStringLiteral("QRLabel24"), QString());
    setText(QStringLiteral("QRLabel44"), QString());
    setShown(QStringLiteral("QRShape11"), false);
    setShown(QStringLiteral("QRShape15"), false);
}

void TfPrnORD3::fillWordsAndDates(bool english)
{
    // Language "0" prints the amount in words and both dates, "1" clears the words and lets a
    // setting decide on the dates, and any other value changes nothing here.
    if (m_lang == QLatin1String("0")) {
        setText(QStringLiteral("QRLabel23"), documentAmountInWords(m_totals));
        setShown(QStringLiteral("invDate"), true);
        setShown(QStringLiteral("dueDate"), true);
        return;
    }
    if (!english)
        return;
    setText(QStringLiteral("QRLabel23"), QString());
    // By this test the dates are hidden when hide_date is "0" and shown for any other value, an
    // empty one included.
    const bool dates = queryOf.text(QStringLiteral("hide_date")) != QLatin1String("0");
    setShown(QStringLiteral("invDate"), dates);
    setShown(QStringLiteral("dueDate"), dates);
}
