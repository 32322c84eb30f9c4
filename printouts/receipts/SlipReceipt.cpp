/*
 * Fills and sizes the roll-paper receipt shared by the two slip widths. The constructor copies the
 * station's globals and lays out the design once; the derived forms then call printSlip from their
 * before-print hook. printSlip opens the visit, totals its lines into m_totals and writes the
 * texts, and the totals stay readable afterwards through totals(). The detail band has a hook of
 * its own, which sizes each row to its description.
 */
#include "printouts/receipts/SlipReceipt.h"
#include "core/ClinicSettings.h"
#include "core/Globals.h"
#include "platform/report/Fonts.h"
#include "platform/text/FormatFloat.h"
#include "printouts/receipts/ReceiptLayouts.h"

namespace printouts
{

namespace
{

const QString money = QStringLiteral("##,###,##0.00");

// The trimmed non-empty parts joined by one blank.
QString joinNonEmpty(const QStringList &parts)
{
    // Blank parts are dropped before joining, so "12 Main Rd", " " and "10110" give "12 Main Rd
    // 10110" with no doubled blank.
    QStringList kept;
    for (const QString &p : parts)
        if (!p.trimmed().isEmpty())
            kept << p.trimmed();
    return kept.join(' ');
}

} // namespace

SlipReceipt::SlipReceipt(const QString &className, double columnWidthMm, double leftMarginMm,
                         bool narrow, QWidget *parent)
    : ReceiptForm(className, QStringLiteral("Quickrep1"), parent), m_narrow(narrow),
      m_columnWidth(columnWidthMm), m_servNo(my_roll_serv_no), m_servDate(my_roll_date),
      m_head(my_roll_head), m_taxSystem(my_tax_system), m_email(my_of_email)
{
    m_report.page = report::PageSetup::letter();
    // The top and left margins hold only until printSlip replaces them with prn_top and prn_left.
    // The design width is passed on its own, so a changed margin moves the columns without
    // resizing them.
    m_report.page.setMargins(25.4, 12.7, leftMarginMm, 5.08);
    designSlip(m_report, columnWidthMm, narrow);
    m_report.band(QStringLiteral("DetailBand1"))->beforePrint = [this](report::Band &b) {
        fitLineToDescription(b);
    };
}

// Reads sdisc from Query1 and the lines from Query2, so the visit has to be open before this is
// called, and the lines before they are totalled.
void SlipReceipt::SumSlipLines()
{
    openLinesInOrder(m_servNo);
    m_totals = slipTotals(Query2, m_taxSystem, Query1.number(QStringLiteral("sdisc")));
}

// Gives three entries for either width, matching the elements clinicLine1 to clinicLine3. The
// narrow slip keeps of_add2 on a line of its own and puts the telephone after the postcode; the
// wide one joins the address parts and leaves the telephone the third line.
QStringList SlipReceipt::clinicLines() const
{
    const auto t = [this](const char *f) { return Query_Clinic.text(QString::fromLatin1(f)); };
    const QString tel = prefixedParts({{QStringLiteral(" Tel. "), t("of_tel")}});
    if (m_narrow)
        return {t("of_add1").trimmed(), t("of_add2").trimmed(),
                joinNonEmpty({t("of_add4"), t("of_zip")}) + tel};
    return {t("of_add1").trimmed(), joinNonEmpty({t("of_add2"), t("of_add4"), t("of_zip")}), tel};
}

void SlipReceipt::printSlip()
{
    loadLogo(QStringLiteral("logo.bmp"));
    openVisit(QStringLiteral("select * from Service where Serv_No = :mmServ_No "),
              QStringLiteral("mmServ_No"), m_servNo);
    SumSlipLines();
    m_report.page.top = Query_Sys.number(QStringLiteral("prn_top"));
    m_report.page.left = Query_Sys.number(QStringLiteral("prn_left"));

    setText(QStringLiteral("title"), m_head);
    setText(QStringLiteral("number"), m_servNo);
    setText(QStringLiteral("servDate"), m_servDate);
    setText(QStringLiteral("clinicName"), Query_Clinic.text(QStringLiteral("of_name")).trimmed());
    const QStringList lines = clinicLines();
    for (int i = 0; i < lines.size(); ++i)
        setText(QStringLiteral("clinicLine%1").arg(i + 1), lines.at(i));
    setText(QStringLiteral("email"), m_email);
    setText(QStringLiteral("taxId"),
            taxIdLine(Query_Clinic.text(QStringLiteral("of_taxid")), false));
    setText(QStringLiteral("makerName"), Query1.text(QStringLiteral("maker_name")));
    setText(QStringLiteral("custName"), Query_Cust.text(QStringLiteral("cust_name")).trimmed());
    setText(QStringLiteral("custCard"), Query_Cust.text(QStringLiteral("cust_card")).trimmed());
    setText(QStringLiteral("custAddress"), patientAddressOneLine(Query_Cust));

    // One caption and one amount element serve both cases, so the two choices below must test the
    // same flag: the tax for a VAT clinic, the total discount otherwise.
    const bool vat = clinic::TaxMode::of(m_taxSystem).isVat();
    setText(QStringLiteral("capTaxOrDiscount"),
            vat ? QStringLiteral("ภาษี 7%") : QStringLiteral("ส่วนลดรวม"));
    setText(QStringLiteral("taxOrDiscount"),
            text::formatFloat(money, vat ? m_totals.tax : m_totals.discount));
    setText(QStringLiteral("netSum"), text::formatFloat(money, m_totals.netSum));
    setText(QStringLiteral("total"), text::formatFloat(money, m_totals.total));
    // The words are built from the same total as the figure above, with a mask that has no
    // thousands separators.
    setText(QStringLiteral("words"),
            amountInWords(m_totals.total, QStringLiteral("########0.00"), false));
}

void SlipReceipt::fitLineToDescription(report::Band &band)
{
    report::Element &name = *band.element(QStringLiteral("lineName"));
    const QString text = m_report.value(QStringLiteral("descrip")).toString();
    // The minimum comes from the column heading, not from the band, whose height still carries the
    // previous row's result; otherwise a short row after a tall one would stay tall.
    const double rowHeight = el(QStringLiteral("colName")).rect.height();
    const double need = report::measureText(name.font, text, name.rect.width()).height();
    // With a heading 5 high, a text needing 8.6 gives a row of 9.0, while one needing 3.2 keeps
    // the 5.
    band.height = qMax(rowHeight, need + 0.4);
    name.rect.setHeight(band.height);
}

} // namespace printouts
