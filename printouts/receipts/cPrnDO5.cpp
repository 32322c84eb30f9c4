/*
 * Sets up the payment-box design on Letter paper, with page and margins fixed before the content
 * width is read, and leaves the filling to printReceipt through the before-print hook.
 */
#include "printouts/receipts/cPrnDO5.h"

using namespace printouts;

namespace
{

PageReceiptStyle receiptStyle()
{
    return PageReceiptStyle::withPaymentBox(); // always Thai
}

} // namespace

TPrnDO5::TPrnDO5(QWidget *parent)
    : PageReceipt(QStringLiteral("TPrnDO5"), QStringLiteral("PrnDO"), receiptStyle(), parent)
{
    m_report.page = report::PageSetup::letter();
    m_report.page.setMargins(10, 10, 5.08, 5.08);
    designOut5(m_report, m_roles, m_report.contentWidthMm());
    m_report.beforePrint = [this](report::Report &) { PrnDOBeforePrint(); };
}

void TPrnDO5::PrnDOBeforePrint()
{
    printReceipt();
}
