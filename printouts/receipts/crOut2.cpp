/*
 * Builds the numbered-line Letter receipt from a style set field by field instead of a preset, and
 * prints it through printReceipt.
 */
#include "printouts/receipts/crOut2.h"

using namespace printouts;

namespace
{

PageReceiptStyle receiptStyle()
{
    PageReceiptStyle s;
    s.visitParam = QStringLiteral("mmServ_No");
    s.telPrefix = QStringLiteral(" Tel. ");
    s.language = CaptionLanguage::TaxPrefixOnly;
    s.bottomMarginBase = 12.5;
    s.appointmentPrefix = QStringLiteral(" นัดตรวจครั้งต่อไปวันที่ ");
    s.wordsMask = QStringLiteral("########0.00");
    s.rateMask = QStringLiteral("##.#");
    s.rules = PaperRules::Out2;
    // Only the clinic name shifts with the logo: its left edge is du(134), about 35.5 mm, with a
    // logo and du(57), about 15.1 mm, without.
    s.movingWithLogo = {QStringLiteral("clinicName")};
    s.leftWithLogo = du(134);
    s.leftWithoutLogo = du(57);
    return s;
}

} // namespace

TrOut2::TrOut2(QWidget *parent)
    : PageReceipt(QStringLiteral("TrOut2"), QStringLiteral("QrOut2"), receiptStyle(), parent)
{
    m_report.page = report::PageSetup::letter();
    m_report.page.setMargins(9.906, 9.906, 5.08, 5.08);
    designOut2(m_report, m_roles, m_report.contentWidthMm());
    m_report.beforePrint = [this](report::Report &) { QrOut2BeforePrint(); };
}

void TrOut2::QrOut2BeforePrint()
{
    printReceipt();
}
