#include "stock/billing/creceipt.h"
#include "core/Globals.h"

using billing::eucrosia;
using report::BandKind;

namespace
{
constexpr Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr double pageWidth = 190;
const QString dots = QStringLiteral("..............................");
} // namespace

Treceipt::Treceipt(QWidget *parent) : Treceipt(billing::DebtorBill(), parent) {}

Treceipt::Treceipt(const billing::DebtorBill &bill, QWidget *parent)
    : BillingPrintForm("Treceipt", QStringLiteral("QuickRep1"), QStringLiteral("ใบเสร็จรับเงิน"),
                       parent),
      Database1(my_conn_string, QStringLiteral("Treceipt")), queryOf(&Database1, this), m_bill(bill)
{
    queryOf.setObjectName(QStringLiteral("queryOf"));
    design();
    m_report.beforePrint = [this](report::Report &) { QuickRep1BeforePrint(); };
}

Treceipt::~Treceipt()
{
    queryOf.close();
    Database1.close();
}

void Treceipt::design()
{
    m_report.page = report::PageSetup::a4();
    report::Band &h = m_report.addBand(BandKind::PageHeader, 65, QStringLiteral("PageHeaderBand1"));
    h.addText(QStringLiteral("QRLabel1"), QRectF(0, 0, pageWidth, 9), QStringLiteral("ใบเสร็จรับเงิน"),
              eucrosia(18, true), centred);
    h.addText(QStringLiteral("QRLabel2"), QRectF(130, 10, 16, 7), QStringLiteral("เลขที่"),
              eucrosia(14, true));
    h.addText(QStringLiteral("billNo"), QRectF(146, 10, 44, 7), QString(), eucrosia(14), right);
    h.addText(QStringLiteral("QRLabel3"), QRectF(130, 17, 16, 7), QStringLiteral("วันที่   "),
              eucrosia(14, true));
    h.addText(QStringLiteral("dateLine"), QRectF(146, 17, 44, 7),
              QStringLiteral("________________________"), eucrosia(14), right);
    h.addText(QStringLiteral("clinicName"), QRectF(0, 10, 128, 7), QString(), eucrosia(14, true));
    h.addText(QStringLiteral("clinicAddress"), QRectF(0, 17, 128, 6), QString(), eucrosia(12))
        .shrinkToFit = true;
    h.addText(QStringLiteral("clinicContact"), QRectF(0, 23, 190, 6), QString(), eucrosia(12))
        .shrinkToFit = true;
    h.addLine(QStringLiteral("QRShape1"), 0, 31, pageWidth, 31);
    h.addText(QStringLiteral("QRLabel6"), QRectF(0, 33, 26, 7), QStringLiteral("ได้รับเงินจาก"),
              eucrosia(14, true));
    h.addText(QStringLiteral("custName"), QRectF(26, 33, 164, 7), QString(), eucrosia(14));
    h.addText(QStringLiteral("QRLabel7"), QRectF(0, 40, 26, 7), QStringLiteral("ที่อยู่"),
              eucrosia(14, true));
    h.addText(QStringLiteral("payerAddress"), QRectF(26, 40, 164, 7), QString(), eucrosia(14))
        .shrinkToFit = true;
    h.addText(QStringLiteral("QRLabel8"), QRectF(0, 47, 190, 7),
              QStringLiteral("ตามใบส่งของ / ใบกำกับภาษี  ดังนี้"), eucrosia(14));
    billing::addDocumentCaptions(h, 55.5, QStringLiteral("เลขที่ใบส่งของ/ใบกำกับภาษี"), 14);
    billing::addDocumentDetail(m_report, 10, 6);
    designFooter();
}

void Treceipt::designFooter()
{
    report::Band &f = m_report.addBand(BandKind::PageFooter, 66, QStringLiteral("PageFooterBand1"));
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

    // The payment form, ticked and filled in by hand.
    const auto box = [&](const char *name, double x, double y) {
        f.addRect(QLatin1String(name), QRectF(x, y + 1.5, 4, 4));
    };
    const auto text = [&](const char *name, double x, double y, double w, const QString &t) {
        f.addText(QLatin1String(name), QRectF(x, y, w, 7), t, eucrosia(14));
    };
    box("QRShape4", 0, 13);
    text("QRLabel11", 6, 13, 24, QStringLiteral("เงินสด"));
    box("QRShape5", 34, 13);
    text("QRLabel12", 40, 13, 26, QStringLiteral("บัตรเครดิต"));
    box("QRShape6", 72, 13);
    text("QRLabel13", 78, 13, 44, QStringLiteral("เช็ค / ดราฟท์     เลขที่"));
    text("QRLabel14", 122, 13, 68, dots + dots);
    text("QRLabel15", 0, 21, 16, QStringLiteral("ธนาคาร"));
    text("QRLabel16", 16, 21, 52, dots);
    text("QRLabel17", 70, 21, 10, QStringLiteral("สาขา"));
    text("QRLabel18", 80, 21, 46, dots);
    text("QRLabel19", 128, 21, 16, QStringLiteral("ลงวันที่"));
    text("QRLabel20", 144, 21, 46, dots);
    text("QRLabel21", 0, 29, 20, QStringLiteral("จำนวนเงิน"));
    text("QRLabel22", 20, 29, 60, dots + QStringLiteral("....."));
    text("QRLabel23", 82, 29, 10, QStringLiteral("บาท"));
    f.addText(QStringLiteral("QRLabel24"), QRectF(10, 40, 70, 7), dots, eucrosia(14), centred);
    f.addText(QStringLiteral("QRLabel25"), QRectF(10, 47, 70, 7), QStringLiteral("ผู้รับเงิน"),
              eucrosia(14, true), centred);
    f.addText(QStringLiteral("QRLabel26"), QRectF(110, 40, 70, 7), dots, eucrosia(14), centred);
    f.addText(QStringLiteral("QRLabel27"), QRectF(110, 47, 70, 7), QStringLiteral("ผู้จัดการ"),
              eucrosia(14, true), centred);
    f.addText(QStringLiteral("QRLabel28"), QRectF(0, 57, 190, 7),
              QStringLiteral("หมายเหตุ  : ชำระเงินด้วยเช็ค ใบเสร็จนี้จะสมบูรณ์ต่อเมื่อ บริษัทฯ "
                             "ได้นำเช็คขึ้นเงินจากธนาคารได้แล้ว"),
              eucrosia(12));
}

void Treceipt::QuickRep1BeforePrint()
{
    queryOf.setSql(QStringLiteral("select * from norvasys "));
    queryOf.open();
    m_report.page.top = queryOf.number(QStringLiteral("prn_top"));
    m_report.page.left = queryOf.number(QStringLiteral("prn_left"));
    m_report.page.bottom = 10;
    m_report.page.right = 10;
    const billing::ClinicLines clinic = billing::clinicLines(queryOf);
    queryOf.close();
    setText(QStringLiteral("billNo"), m_bill.bill);
    setText(QStringLiteral("clinicName"), clinic.name);
    setText(QStringLiteral("clinicAddress"), clinic.address);
    setText(QStringLiteral("clinicContact"), clinic.contact);
    setText(QStringLiteral("custName"), m_bill.customerName);
    setText(QStringLiteral("payerAddress"), m_bill.payerAddress);
    setText(QStringLiteral("amountWords"), billing::amountInWords(m_bill.total));
    setText(QStringLiteral("groupTotal"), m_bill.total.text(billing::printMoney));
    billing::setDocumentData(m_report, m_bill.documents);
}
