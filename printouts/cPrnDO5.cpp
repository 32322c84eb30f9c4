#include "printouts/cPrnDO5.h"

using namespace printouts;

namespace
{

PageReceiptStyle receiptStyle()
{
    PageReceiptStyle s;
    s.numberText = true;
    s.visitParam = QStringLiteral("mServ_No");
    s.trimClinicName = false;
    s.telPrefix = QStringLiteral("Tel. ");
    s.language = CaptionLanguage::ThaiOnly;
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
