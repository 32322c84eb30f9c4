/*
 * Prints a document from order0, order1 and supply on the shared Letter layout. The constructor
 * builds the layout once and hooks PrnDOBeforePrint to the report. That handler opens the document
 * and the settings, computes m_totals and then fills captions and figures. The totals read Query1
 * and Query2, so the document has to be open before them.
 */
#include "stock/cPrnSV_IN8.h"
#include "core/ClinicSettings.h"
#include "core/Globals.h"
#include "stock/SaleDocumentPrint.h"

using namespace printouts;

namespace
{

// Members not set here keep the defaults of LetterDocumentDesign.
LetterDocumentDesign design()
{
    LetterDocumentDesign d;
    d.lot = LotPrint::LinesBelow;
    d.dataPointSize = 14;
    d.confirmationLine = false;
    d.paymentBlock = false;
    d.title = QStringLiteral("ใบสั่งซื้อ");
    d.partyCodeCaption = QStringLiteral("รหัสผู้ขาย");
    d.partyCaption = QStringLiteral("ชื่อผู้ขาย");
    d.numberCaption = QStringLiteral("เลขที่ใบกำกับ");
    d.staffCaption = QStringLiteral("พนักงาน");
    d.firstColumnCaption = QStringLiteral("รหัสสินค้า");
    d.nameColumnCaption = QStringLiteral("รายการ");
    d.signatures = {QStringLiteral("ผู้สั่งซื้อ"), QStringLiteral("ผู้ส่งของ"), QStringLiteral("ผู้รับเงิน"),
                    QStringLiteral("ผู้อนุมัติ")};
    return d;
}

} // namespace

TPrnSV_IN8::TPrnSV_IN8(QWidget *parent)
    : DocumentPrintForm(QStringLiteral("TPrnSV_IN8"), QStringLiteral("PrnDO"), my_abs_file, parent),
      servsys(&Database1, this)
{
    servsys.setObjectName(QStringLiteral("servsys"));
    designLetterDocument(m_report, m_roles, design());
    m_report.beforePrint = [this](report::Report &) { PrnDOBeforePrint(); };
}

void TPrnSV_IN8::PrnDOBeforePrint()
{
    requireConnection(trade::olderFileMissingMessage());
    loadLogo();
    openDocument(QStringLiteral("order0"), QStringLiteral("order1"), QStringLiteral("supply"));
    servsys.setSql(QStringLiteral("select * from sevrsys "));
    servsys.open();
    // The print offsets come from queryOf, while the tax mode and the logo switch come from
    // servsys.
    applyPrintOffsets(m_report, queryOf.number(QStringLiteral("prn_top")),
                      queryOf.number(QStringLiteral("prn_left")), 12.5);
    computeTotals();
    fillDocumentHeader();
    applyTitleTable();
    for (const char *name : {"QRLabel44", "QRShape11", "QRLabel24", "QRShape15"})
        setShown(QLatin1String(name), false);
    // The tax mode of the settings, not the document kind, decides whether these items show. It
    // runs after the title table, so it can hide captions that were just set.
    const bool tax = clinic::TaxMode::of(servsys.text(QStringLiteral("f_per1"))).isVat();
    for (const char *name : {"QRLabel29", "QRLabel26", "QRDBText13"})
        setShown(QLatin1String(name), tax);
    // Any logo value except "0" counts as on, an empty one included.
    fillClinicHeader(false, servsys.text(QStringLiteral("logo")) != QLatin1String("0"),
                     {QStringLiteral("QRLabel20")});
    fillTotals(m_docKind != 1 && m_docKind != 3, m_totals.header_discount > 0);
    setText(QStringLiteral("QRLabel23"), documentAmountInWords(m_totals));
}

// The tax is taken from the stored line amounts before the header discount comes off.
void TPrnSV_IN8::computeTotals()
{
    DocumentPrintTotals t;
    // The fifth character of the number marks VAT: "ABCD4001" is taxed, "ABCD3001" is not. A
    // number shorter than five characters gives an empty string and so no tax.
    const bool vatNumber = Query1.text(QStringLiteral("inv_no")).mid(4, 1) == QLatin1String("4");
    for (int row = 0; row < Query2.recordCount(); ++row) {
        const double price = Query2.value(row, QStringLiteral("price")).toDouble();
        t.net_sum += price;
        if (vatNumber)
            t.tax_sum += price * Query2.value(row, QStringLiteral("tax_rate")).toDouble() / 100;
    }
    t.header_discount = Query1.number(QStringLiteral("discount"));
    // With lines of 100 and 200 at 7 percent and a discount of 30, net is 300, tax 21, after
    // discount 270 and the grand total 291.
    t.after_discount = t.net_sum - t.header_discount;
    t.grand_total = t.after_discount + t.tax_sum;
    m_totals = t;
}

void TPrnSV_IN8::applyTitleTable()
{
    setText(QStringLiteral("QRLabel1"), QStringLiteral("ใบสั่งซื้อ"));
    setText(QStringLiteral("QRLabel14"), QStringLiteral("อ้างถึง"));
    setText(QStringLiteral("QRLabel25"), QStringLiteral("ผู้สั่งซื้อ"));
    setShown(QStringLiteral("QRLabel25"), true);
    setShown(QStringLiteral("QRShape5"), true);
    // Kind 3 empties the VAT captions for print kinds 1 and 2; kind 4 sets them for print kind 1
    // only.
    const bool noVatRow = m_docKind == 3 && (m_formKind == 1 || m_formKind == 2);
    const bool vatRow = m_docKind == 4 && m_formKind == 1;
    if (!noVatRow && !vatRow)
        return; // the design captions stay
    setText(QStringLiteral("QRLabel29"), vatRow ? QStringLiteral("ภาษี [VAT]") : QString());
    setText(QStringLiteral("QRLabel26"), vatRow ? QStringLiteral("%") : QString());
    setText(QStringLiteral("QRLabel58"), QStringLiteral("ผู้จัดการ"));
}
