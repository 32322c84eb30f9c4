#include "printouts/crOut3.h"

using namespace printouts;

namespace
{

PageReceiptStyle receiptStyle()
{
    PageReceiptStyle s;
    s.visitParam = QStringLiteral("mmServ_No");
    s.telPrefix = QStringLiteral(" Tel. ");
    s.language = CaptionLanguage::Switch;
    s.englishCaptions = &englishCaptionsOut3();
    s.bottomMarginBase = 22;
    s.appointmentPrefix = QStringLiteral(" นัดตรวจครั้งต่อไปวันที่ ");
    s.wordsMask = QStringLiteral("########0.00");
    s.rateMask = QStringLiteral("##.#");
    s.rules = PaperRules::Out34;
    s.movingWithLogo = {QStringLiteral("clinicName"), QStringLiteral("clinicAddress"),
                        QStringLiteral("clinicContact")};
    s.leftWithLogo = du(123);
    s.leftWithoutLogo = du(39);
    return s;
}

} // namespace

TrOut3::TrOut3(QWidget *parent)
    : PageReceipt(QStringLiteral("TrOut3"), QStringLiteral("QrOut3"), receiptStyle(), parent)
{
    m_report.page = report::PageSetup::printerDefault(215.9, 139.7);
    m_report.page.setMargins(9.906, 9.906, 5.08, 5.08);
    designOut34(m_report, m_roles, 215.9 - 5.08 * 2, true);
    m_report.beforePrint = [this](report::Report &) { QrOut3BeforePrint(); };
}

void TrOut3::QrOut3BeforePrint()
{
    printReceipt();
}
