#include "stock/billing/cprnBill1.h"
#include "core/Globals.h"

using billing::eucrosia;
using report::BandKind;

namespace
{
constexpr Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
constexpr double pageWidth = 190; // A4 less the 10 mm margins
} // namespace

TprnBill1::TprnBill1(QWidget *parent) : TprnBill1(billing::DebtorBill(), parent) {}

TprnBill1::TprnBill1(const billing::DebtorBill &bill, QWidget *parent)
    : BillingPrintForm("TprnBill1", QStringLiteral("QuickRep1"), QStringLiteral("ใบวางบิล"), parent),
      Database1(my_conn_string, QStringLiteral("TprnBill1")), queryOf(&Database1, this),
      m_bill(bill)
{
    queryOf.setObjectName(QStringLiteral("queryOf"));
    design();
    m_report.beforePrint = [this](report::Report &) { QuickRep1BeforePrint(); };
}

TprnBill1::~TprnBill1()
{
    queryOf.close();
    Database1.close();
}

void TprnBill1::design()
{
    m_report.page = report::PageSetup::a4();
    m_report.page.setMargins(10, 10, 10, 10);

    report::Band &h = m_report.addBand(BandKind::PageHeader, 58, QStringLiteral("PageHeaderBand1"));
    h.addText(QStringLiteral("QRLabel1"), QRectF(0, 0, pageWidth, 9), QStringLiteral("ใบวางบิล"),
              eucrosia(18, true), Qt::AlignHCenter | Qt::AlignVCenter);
    h.addText(QStringLiteral("QRLabel2"), QRectF(130, 10, 16, 7), QStringLiteral("เลขที่"),
              eucrosia(14, true));
    h.addText(QStringLiteral("billNo"), QRectF(146, 10, 44, 7), QString(), eucrosia(14), right);
    h.addText(QStringLiteral("QRLabel3"), QRectF(130, 17, 16, 7), QStringLiteral("วันที่   "),
              eucrosia(14, true));
    h.addText(QStringLiteral("dateLine"), QRectF(146, 17, 44, 7),
              QStringLiteral("______________________"), eucrosia(14), right);
    h.addText(QStringLiteral("clinicName"), QRectF(0, 10, 128, 7), QString(), eucrosia(16, true));
    h.addText(QStringLiteral("QRLabel4"), QRectF(0, 17, 12, 7), QStringLiteral("ที่อยู่"),
              eucrosia(14, true));
    h.addText(QStringLiteral("clinicAddress"), QRectF(12, 17, 116, 7), QString(), eucrosia(14))
        .shrinkToFit = true;
    h.addText(QStringLiteral("QRLabel5"), QRectF(0, 24, 12, 7), QStringLiteral("โทร."),
              eucrosia(14, true));
    h.addText(QStringLiteral("clinicContact"), QRectF(12, 24, 178, 7), QString(), eucrosia(14))
        .shrinkToFit = true;
    h.addLine(QStringLiteral("QRShape1"), 0, 32, pageWidth, 32);
    h.addText(QStringLiteral("QRLabel6"), QRectF(0, 34, 22, 7), QStringLiteral("ลูกค้า"),
              eucrosia(14, true));
    h.addText(QStringLiteral("custName"), QRectF(22, 34, 168, 7), QString(), eucrosia(14));
    h.addText(QStringLiteral("QRLabel7"), QRectF(0, 41, 22, 7), QStringLiteral("ได้รับบิลจาก"),
              eucrosia(14, true));
    h.addText(QStringLiteral("receivedFrom"), QRectF(22, 41, 168, 7), QString(), eucrosia(14));
    h.addText(QStringLiteral("QRLabel8"), QRectF(22, 48, 168, 7),
              QStringLiteral("เพื่อเตรียมเบิกจ่าย  ดังนี้"), eucrosia(14));

    // The column captions print once, under the first page header.
    report::Band &title = m_report.addBand(BandKind::Title, 10, QStringLiteral("TitleBand1"));
    billing::addDocumentCaptions(title, 0.5, QStringLiteral("เลขที่ใบส่งของ"), 14);
    billing::addDocumentDetail(m_report, 14, 7);

    report::Band &f = m_report.addBand(BandKind::PageFooter, 46, QStringLiteral("PageFooterBand1"));
    f.addLine(QStringLiteral("QRShape2"), 0, 0.5, pageWidth, 0.5);
    f.addText(QStringLiteral("amountWords"), QRectF(0, 1.5, 118, 8), QString(), eucrosia(16))
        .shrinkToFit = true;
    f.addText(QStringLiteral("QRLabel9"), QRectF(118, 1.5, 22, 8), QStringLiteral("รวมเงิน"),
              eucrosia(14, true), right);
    f.addText(QStringLiteral("groupTotal"), QRectF(140, 1.5, 38, 8), QString(), eucrosia(14, true),
              right);
    f.addText(QStringLiteral("QRLabel10"), QRectF(179, 1.5, 11, 8), QStringLiteral("บาท"),
              eucrosia(14, true));
    f.addLine(QStringLiteral("QRShape3"), 0, 10.5, pageWidth, 10.5);
    f.addText(QStringLiteral("QRLabel11"), QRectF(0, 14, 26, 7), QStringLiteral("นัดชำระวันที่"),
              eucrosia(14, true));
    f.addText(QStringLiteral("QRLabel12"), QRectF(26, 14, 70, 7),
              QStringLiteral("........................................"), eucrosia(14));
    f.addText(QStringLiteral("QRLabel13"), QRectF(10, 30, 70, 7),
              QStringLiteral("........................................"), eucrosia(14),
              Qt::AlignHCenter | Qt::AlignVCenter);
    f.addText(QStringLiteral("QRLabel14"), QRectF(10, 37, 70, 7), QStringLiteral("ผู้รับบิล"),
              eucrosia(14, true), Qt::AlignHCenter | Qt::AlignVCenter);
    f.addText(QStringLiteral("QRLabel15"), QRectF(110, 30, 70, 7),
              QStringLiteral("........................................"), eucrosia(14),
              Qt::AlignHCenter | Qt::AlignVCenter);
    f.addText(QStringLiteral("QRLabel16"), QRectF(110, 37, 70, 7), QStringLiteral("ผู้วางบิล"),
              eucrosia(14, true), Qt::AlignHCenter | Qt::AlignVCenter);
}

void TprnBill1::QuickRep1BeforePrint()
{
    queryOf.setSql(QStringLiteral("select * from norvasys "));
    queryOf.open();
    const billing::ClinicLines clinic = billing::clinicLines(queryOf);
    queryOf.close();
    setText(QStringLiteral("billNo"), m_bill.bill);
    setText(QStringLiteral("clinicName"), clinic.name);
    setText(QStringLiteral("clinicAddress"), clinic.address);
    setText(QStringLiteral("clinicContact"), clinic.contact);
    setText(QStringLiteral("custName"), m_bill.customerName);
    setText(QStringLiteral("receivedFrom"), clinic.name);
    setText(QStringLiteral("amountWords"), billing::amountInWords(m_bill.total));
    setText(QStringLiteral("groupTotal"), m_bill.total.text(billing::printMoney));
    billing::setDocumentData(m_report, m_bill.documents);
}
