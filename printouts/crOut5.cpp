#include "printouts/crOut5.h"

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
    s.language = CaptionLanguage::Switch;
    s.englishCaptions = &englishCaptionsOut5();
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
