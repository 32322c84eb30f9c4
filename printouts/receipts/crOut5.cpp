/*
 * Extends the payment-box style with the language switch on A4 paper and prints through
 * printReceipt.
 */
#include "printouts/receipts/crOut5.h"

using namespace printouts;

namespace
{

PageReceiptStyle receiptStyle()
{
    PageReceiptStyle s = PageReceiptStyle::withPaymentBox();
    s.language = CaptionLanguage::Switch;
    // The style holds only the address of the caption list, so that list has to outlive the form.
    s.englishCaptions = &englishCaptionsOut5();
    return s;
}

} // namespace

TrOut5::TrOut5(QWidget *parent)
    : PageReceipt(QStringLiteral("TrOut5"), QStringLiteral("QuickRep1"), receiptStyle(), parent)
{
    m_report.page = report::PageSetup::a4();
    m_report.page.setMargins(9.906, 9.906, 5.08, 5.08);
    designOut5(m_report, m_roles, m_report.contentWidthMm());
    m_report.beforePrint = [this](report::Report &) { QuickRep1BeforePrint(); };
}

void TrOut5::QuickRep1BeforePrint()
{
    printReceipt();
}
