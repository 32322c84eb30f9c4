/*
 * Uses the half-Letter style unchanged on a custom page of 215.9 by 139.7 mm and prints through
 * printReceipt.
 */
#include "printouts/receipts/crOut4.h"

using namespace printouts;

namespace
{

PageReceiptStyle receiptStyle()
{
    return PageReceiptStyle::halfLetter(); // always Thai
}

} // namespace

TrOut4::TrOut4(QWidget *parent)
    : PageReceipt(QStringLiteral("TrOut4"), QStringLiteral("QrOut4"), receiptStyle(), parent)
{
    m_report.page = report::PageSetup::customMillimetres(215.9, 139.7);
    m_report.page.setMargins(9.906, 9.906, 5.08, 5.08);
    // The false selects numbered lines instead of the code column in the shared design.
    designOut34(m_report, m_roles, m_report.contentWidthMm(), false);
    m_report.beforePrint = [this](report::Report &) { QrOut4BeforePrint(); };
}

void TrOut4::QrOut4BeforePrint()
{
    printReceipt();
}
