/*
 * Draws the receipt when the form is built and completes it just before printing, when the bill's
 * data and the page margins are written. Items are found again by name, so the names in design and
 * in the before-print step must agree. The lower part is a blank payment form that no code fills
 * in.
 */
#include "stock/billing/creceipt.h"

using billing::captionFont;
using report::BandKind;

namespace
{
constexpr Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignVCenter;
// Width in millimetres that the layout is drawn to. It does not follow the left margin, which is
// read from the settings at print time.
constexpr double pageWidth = 190;
const QString dots = QStringLiteral("..............................");
} // namespace

// An empty bill gives a form with the full layout and no group to print.
Treceipt::Treceipt(QWidget *parent) : Treceipt(billing::DebtorBill(), parent) {}

Treceipt::Treceipt(const billing::DebtorBill &bill, QWidget *parent)
    : DebtorBillPrint(QStringLiteral("Treceipt"), QStringLiteral("ใบเสร็จรับเงิน"), bill, parent)
{
    design();
    m_report.beforePrint = [this](report::Report &) { QuickRep1BeforePrint(); };
}

void Treceipt::design()
{
    // Margins are not set here, because two of them are known only once the settings are read
    // before printing.
    m_report.page = report::PageSetup::a4();
    report::Band &h = m_report.addBand(BandKind::PageHeader, 65, QStringLiteral("PageHeaderBand1"));
    addTitleAndNumber(h, QStringLiteral("________________________"));
    h.addText(QStringLiteral("clinicName"), QRectF(0, 10, 128, 7), QString(),
              captionFont(14, true));
    h.addText(QStringLiteral("clinicAddress"), QRectF(0, 17, 128, 6), QString(), captionFont(12))
        .shrinkToFit = true;
    h.addText(QStringLiteral("clinicContact"), QRectF(0, 23, 190, 6), QString(), captionFont(12))
        .shrinkToFit = true;
    h.addLine(QStringLiteral("QRShape1"), 0, 31, pageWidth, 31);
    h.addText(QStringLiteral("QRLabel6"), QRectF(0, 33, 26, 7), QStringLiteral("ได้รับเงินจาก"),
              captionFont(14, true));
    h.addText(QStringLiteral("custName"), QRectF(26, 33, 164, 7), QString(), captionFont(14));
    h.addText(QStringLiteral("QRLabel7"), QRectF(0, 40, 26, 7), QStringLiteral("ที่อยู่"),
              captionFont(14, true));
    // Filled by this class itself in QuickRep1BeforePrint; a long address is shrunk to stay inside
    // the 164 mm.
    h.addText(QStringLiteral("payerAddress"), QRectF(26, 40, 164, 7), QString(), captionFont(14))
        .shrinkToFit = true;
    h.addText(QStringLiteral("QRLabel8"), QRectF(0, 47, 190, 7),
              QStringLiteral("ตามใบส่งของ / ใบกำกับภาษี  ดังนี้"), captionFont(14));
    // The captions belong to the page header, so they are repeated on every page, unlike those of
    // the billing note. They start at 55.5, just below the text that ends at 47 + 7 = 54.
    billing::addDocumentCaptions(h, 55.5, QStringLiteral("เลขที่ใบส่งของ/ใบกำกับภาษี"), 14);
    billing::addDocumentDetail(m_report, 10, 6);
    designFooter();
}

void Treceipt::designFooter()
{
    // The note at the bottom ends at 57 + 7 = 64 of 66 mm, so there is no room for another row.
    report::Band &f = m_report.addBand(BandKind::PageFooter, 66, QStringLiteral("PageFooterBand1"));
    addTotalLines(f);

    // The payment form, ticked and filled in by hand.
    const auto box = [&](const char *name, double x, double y) {
        // A 4 mm box is lowered by (7 - 4) / 2 = 1.5 to sit in the middle of a 7 mm text row: at y
        // 13 it runs from 14.5 to 18.5, and the text from 13 to 20.
        f.addRect(QLatin1String(name), QRectF(x, y + 1.5, 4, 4));
    };
    const auto text = [&](const char *name, double x, double y, double w, const QString &t) {
        f.addText(QLatin1String(name), QRectF(x, y, w, 7), t, captionFont(14));
    };
    // Each way of paying has its box 6 mm left of its caption: boxes at 0, 34 and 72, captions at
    // 6, 40 and 78.
    box("QRShape4", 0, 13);
    text("QRLabel11", 6, 13, 24, QStringLiteral("เงินสด"));
    box("QRShape5", 34, 13);
    text("QRLabel12", 40, 13, 26, QStringLiteral("บัตรเครดิต"));
    box("QRShape6", 72, 13);
    text("QRLabel13", 78, 13, 44, QStringLiteral("เช็ค / ดราฟท์     เลขที่"));
    // The cheque number gets a double run of dots for its wider field, which ends at 122 + 68 =
    // 190, the right edge.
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
    // The signature columns are centred in 10 to 80 and 110 to 180, as on the billing note.
    f.addText(QStringLiteral("QRLabel24"), QRectF(10, 40, 70, 7), dots, captionFont(14), centred);
    f.addText(QStringLiteral("QRLabel25"), QRectF(10, 47, 70, 7), QStringLiteral("ผู้รับเงิน"),
              captionFont(14, true), centred);
    f.addText(QStringLiteral("QRLabel26"), QRectF(110, 40, 70, 7), dots, captionFont(14), centred);
    f.addText(QStringLiteral("QRLabel27"), QRectF(110, 47, 70, 7), QStringLiteral("ผู้จัดการ"),
              captionFont(14, true), centred);
    f.addText(QStringLiteral("QRLabel28"), QRectF(0, 57, 190, 7),
              QStringLiteral("หมายเหตุ  : ชำระเงินด้วยเช็ค ใบเสร็จนี้จะสมบูรณ์ต่อเมื่อ บริษัทฯ "
                             "ได้นำเช็คขึ้นเงินจากธนาคารได้แล้ว"),
              captionFont(12));
}

void Treceipt::QuickRep1BeforePrint()
{
    // The margins are set on each print, inside the callback, because that is where the settings
    // query is at hand. Top and left come from the settings; bottom and right stay at 10 mm.
    fillBill([this](db::Query &settings) {
        // The settings' print offsets move the receipt on the page.
        m_report.page.top = settings.number(QStringLiteral("prn_top"));
        m_report.page.left = settings.number(QStringLiteral("prn_left"));
        m_report.page.bottom = 10;
        m_report.page.right = 10;
    });
    // The billing note has no item for the payer's address, so it is written here and not left to
    // the shared filling.
    setText(QStringLiteral("payerAddress"), m_bill.payerAddress);
}
