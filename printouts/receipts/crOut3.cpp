/*
 * Takes the half-Letter style, adds the language switch with its English captions, and prints
 * through printReceipt.
 */
#include "printouts/receipts/crOut3.h"

using namespace printouts;

namespace
{

PageReceiptStyle receiptStyle()
{
    PageReceiptStyle s = PageReceiptStyle::halfLetter();
    s.language = CaptionLanguage::Switch;
    s.englishCaptions = &englishCaptionsOut3();
    return s;
}

} // namespace

TrOut3::TrOut3(QWidget *parent)
    : PageReceipt(QStringLiteral("TrOut3"), QStringLiteral("QrOut3"), receiptStyle(), parent)
{
    m_report.page = report::PageSetup::printerDefault(215.9, 139.7);
    m_report.page.setMargins(9.906, 9.906, 5.08, 5.08);
    // The design width is worked out here as 215.9 - 2 * 5.08 = 205.74 mm rather than asked of the
    // page.
    designOut34(m_report, m_roles, 215.9 - 5.08 * 2, true);
    m_report.beforePrint = [this](report::Report &) { QrOut3BeforePrint(); };
}

void TrOut3::QrOut3BeforePrint()
{
    printReceipt();
}
