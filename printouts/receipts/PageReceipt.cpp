/*
 * Fills a receipt for one visit from the settings, clinic, patient and visit rows. One class
 * serves several paper designs: a PageReceiptStyle holds what differs, and the two factories here
 * build such styles. printReceipt drives the work: it opens the visit, finds the tax mode, sums
 * the lines, then sets margins, captions, header, paper rules and amounts. Later steps read what
 * earlier ones left in Query1, m_tag and m_totals, so the order matters.
 */
#include "printouts/receipts/PageReceipt.h"
#include "core/ClinicSettings.h"
#include "core/Globals.h"
#include "core/text/DocumentNumber.h"
#include "platform/text/FormatFloat.h"
#include "printouts/PrintOffsets.h"

namespace printouts
{

namespace
{
// Mask of the amount fields; the amount in words and the tax rate take their masks from the style.
const QString money = QStringLiteral("##,###,##0.00");
}

// Starts from the default style, so fields not set here, such as bottomMarginBase and rateMask,
// keep their defaults.
PageReceiptStyle PageReceiptStyle::withPaymentBox()
{
    PageReceiptStyle s;
    s.numberText = true;
    s.visitParam = QStringLiteral("mServ_No");
    s.trimClinicName = false;
    s.telPrefix = QStringLiteral("Tel. ");
    s.twoLineAddress = true;
    s.appointmentPrefix = QStringLiteral("*** นัดตรวจครั้งต่อไปวันที่ ");
    s.wordsMask = QStringLiteral("#######0.00");
    s.discountTextOnlyWithDiscount = true;
    s.rules = PaperRules::Out5;
    s.movingWithLogo = {QStringLiteral("clinicName")};
    s.leftWithLogo = du(83);
    s.leftWithoutLogo = du(9);
    return s;
}

PageReceiptStyle PageReceiptStyle::halfLetter()
{
    PageReceiptStyle s;
    s.visitParam = QStringLiteral("mmServ_No");
    s.telPrefix = QStringLiteral(" Tel. ");
    // Not negative, so printReceipt lets the print offsets set the bottom margin from this base
    // instead of restoring the design's own.
    s.bottomMarginBase = 22;
    s.appointmentPrefix = QStringLiteral(" นัดตรวจครั้งต่อไปวันที่ ");
    s.wordsMask = QStringLiteral("########0.00");
    s.rateMask = QStringLiteral("##.#");
    s.rules = PaperRules::Out34;
    // All three clinic lines move together: without a logo they start 123 - 39 = 84 units further
    // left.
    s.movingWithLogo = {QStringLiteral("clinicName"), QStringLiteral("clinicAddress"),
                        QStringLiteral("clinicContact")};
    s.leftWithLogo = du(123);
    s.leftWithoutLogo = du(39);
    return s;
}

// The visit number is taken from my_receipt_serv_no here, so the global must be set before the
// form is created.
PageReceipt::PageReceipt(const QString &className, const QString &reportName,
                         const PageReceiptStyle &style, QWidget *parent)
    : ReceiptForm(className, reportName, parent), m_style(style), m_servNo(my_receipt_serv_no)
{
}

// Needs m_tag and an open visit in Query1, since the totals depend on the tax mode and on the
// visit's discount.
void PageReceipt::SumReceiptLines()
{
    openLinesInOrder(m_servNo);
    m_totals = receiptTotals(Query2, m_tag == 2, Query1.number(QStringLiteral("discount")));
}

void PageReceipt::printReceipt()
{
    loadLogo(m_appPath + QStringLiteral("logo.bmp"));
    // The style's parameter name goes into the SQL as the placeholder and is bound under the same
    // name, so the two cannot drift apart.
    openVisit(QStringLiteral("select * from Service where Serv_No = :%1 ").arg(m_style.visitParam),
              m_style.visitParam, m_servNo);
    const QString fPer1 = Query_Sys.text(QStringLiteral("f_per1"));
    // Must be set before SumReceiptLines, which passes m_tag == 2 on to the totals.
    m_tag = clinic::TaxMode::of(fPer1).tag;
    SumReceiptLines();

    // Kept because applyPrintOffsets is called for every style; a negative base puts this value
    // back afterwards, so only the other offsets take effect.
    const double bottom = m_report.page.bottom;
    applyPrintOffsets(m_report, Query_Sys.number(QStringLiteral("prn_top")),
                      Query_Sys.number(QStringLiteral("prn_left")), m_style.bottomMarginBase);
    if (m_style.bottomMarginBase < 0)
        m_report.page.bottom = bottom; // the design keeps its own

    // The captions change only for language "1" and only when the style has an English set; the
    // tax ID prefix and the words count any value but "0" as not Thai.
    const bool notThai = m_lang != QLatin1String("0");
    const bool switches = m_style.language == CaptionLanguage::Switch;
    if (switches && m_lang == QLatin1String("1") && m_style.englishCaptions)
        applyCaptions(m_report, *m_style.englishCaptions);
    // The prefix follows the language unless the style is ThaiOnly, whereas the amount in words
    // below follows it only under Switch.
    fillHeader(notThai && m_style.language != CaptionLanguage::ThaiOnly);

    PaperState paper;
    paper.blank = Query_Sys.text(QStringLiteral("blank"));
    paper.vat = clinic::TaxMode::of(fPer1).isVatByNumber();
    paper.discount = Query1.number(QStringLiteral("discount"));
    paper.taxRate = Query1.integer(QStringLiteral("tax"));
    applyPaperRules(m_report, m_roles, m_style.rules, paper);

    setText(QStringLiteral("appointment"), appointmentLine(Query1, m_style.appointmentPrefix));
    fillAmounts(notThai && switches);
    if (report::Element *memo = m_report.element(QStringLiteral("treatment")))
        memo->text = Query1.text(QStringLiteral("rem2"));
}

void PageReceipt::fillHeader(bool englishPrefix)
{
    setText(QStringLiteral("title"), Query_Sys.text(QStringLiteral("line2")));
    const QString name = Query_Clinic.text(QStringLiteral("of_name"));
    setText(QStringLiteral("clinicName"), m_style.trimClinicName ? name.trimmed() : name);
    setText(QStringLiteral("clinicAddress"), clinicAddressLine(Query_Clinic));
    setText(QStringLiteral("clinicContact"), clinicContactLine(Query_Clinic, m_style.telPrefix));
    setText(QStringLiteral("taxId"),
            taxIdLine(Query_Clinic.text(QStringLiteral("of_taxid")), englishPrefix));

    // Without a logo the listed elements move left into its space; the style names which ones and
    // both positions.
    const bool logo = Query_Sys.integer(QStringLiteral("logo")) != 0;
    el(QStringLiteral("logo")).enabled = logo;
    for (const QString &moving : m_style.movingWithLogo)
        el(moving).setLeft(logo ? m_style.leftWithLogo : m_style.leftWithoutLogo);

    const QString servNo = Query1.text(QStringLiteral("serv_no"));
    // Either the formatted form of the number the receipt was opened with, or serv_no as the visit
    // row holds it.
    setText(QStringLiteral("number"),
            m_style.numberText ? PrintedDocumentNumber(m_servNo) : servNo);
    setText(QStringLiteral("servDate"), Query1.text(QStringLiteral("serv_date")));
    setText(QStringLiteral("makerNo"), Query1.text(QStringLiteral("maker_no")));
    setText(QStringLiteral("custCre"), Query1.text(QStringLiteral("cust_cre")));
    setText(QStringLiteral("dueDate"), Query1.text(QStringLiteral("due_date")));
    // Not every design has this element, so it is looked up before it is filled.
    if (m_report.element(QStringLiteral("custNo")))
        setText(QStringLiteral("custNo"), Query1.text(QStringLiteral("cust_no")));
    setText(QStringLiteral("custName"), Query1.text(QStringLiteral("cust_name")));
    // The style has to match the design: two lines need custAddress1 and custAddress2, one line
    // needs custAddress.
    if (m_style.twoLineAddress) {
        const QStringList lines = patientAddressTwoLines(Query_Cust);
        setText(QStringLiteral("custAddress1"), lines.at(0));
        setText(QStringLiteral("custAddress2"), lines.at(1));
    } else {
        setText(QStringLiteral("custAddress"), patientAddressOneLine(Query_Cust));
    }
}

void PageReceipt::fillAmounts(bool englishWords)
{
    const ReceiptTotals &t = m_totals;
    const bool withDiscount = Query1.number(QStringLiteral("discount")) > 0;
    // With discountTextOnlyWithDiscount a visit discount of 0 leaves the field blank; other styles
    // print the zero amount. The test reads the visit's discount, while the printed figure comes
    // from the totals.
    const bool discountText = !m_style.discountTextOnlyWithDiscount || withDiscount;
    setText(QStringLiteral("netSum"), text::formatFloat(money, t.netSum));
    setText(QStringLiteral("tax"), text::formatFloat(money, t.tax));
    setText(QStringLiteral("discount"),
            discountText ? text::formatFloat(money, t.discount) : QString());
    if (m_report.element(QStringLiteral("afterDiscount")))
        setText(QStringLiteral("afterDiscount"), text::formatFloat(money, t.afterDiscount()));
    setText(QStringLiteral("total"), text::formatFloat(money, t.total));
    setText(QStringLiteral("words"), amountInWords(t.total, m_style.wordsMask, englishWords));
    const double rate = Query1.number(QStringLiteral("tax"));
    // Without a mask the rate prints in its shortest form, 7 as "7" and 7.5 as "7.5".
    setText(QStringLiteral("taxRate"), m_style.rateMask.isEmpty()
                                           ? QString::number(rate, 'g', 15)
                                           : text::formatFloat(m_style.rateMask, rate));
}

} // namespace printouts
