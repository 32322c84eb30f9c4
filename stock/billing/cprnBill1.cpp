/*
 * Draws the billing note once, when the form is built, and fills it each time the report is about
 * to print. The two steps meet in the item names: design creates empty items, and the before-print
 * step writes to them by name, so a name changed on one side must change on the other. The layout
 * shared with the receipt comes from the base class and the billing helpers.
 */
#include "stock/billing/cprnBill1.h"

using billing::captionFont;
using report::BandKind;

namespace
{
constexpr double pageWidth = 190; // A4 less the 10 mm margins
} // namespace

// Delegates with an empty bill, so this form gets the same layout and the same print handler as
// one with a group.
TprnBill1::TprnBill1(QWidget *parent) : TprnBill1(billing::DebtorBill(), parent) {}

TprnBill1::TprnBill1(const billing::DebtorBill &bill, QWidget *parent)
    : DebtorBillPrint(QStringLiteral("TprnBill1"), QStringLiteral("ใบวางบิล"), bill, parent)
{
    design();
    // The handler captures this form, so the report must not print after the form is gone.
    m_report.beforePrint = [this](report::Report &) { QuickRep1BeforePrint(); };
}

void TprnBill1::design()
{
    m_report.page = report::PageSetup::a4();
    m_report.page.setMargins(10, 10, 10, 10);

    // Positions are in millimetres from the band's top left corner. The lowest text ends at 48 + 7
    // = 55 of the 58 available; a further row needs a taller band.
    report::Band &h = m_report.addBand(BandKind::PageHeader, 58, QStringLiteral("PageHeaderBand1"));
    addTitleAndNumber(h, QStringLiteral("______________________"));
    // An item created with an empty QString is a place for data, written before printing; the
    // others are fixed captions.
    h.addText(QStringLiteral("clinicName"), QRectF(0, 10, 128, 7), QString(),
              captionFont(16, true));
    h.addText(QStringLiteral("QRLabel4"), QRectF(0, 17, 12, 7), QStringLiteral("ที่อยู่"),
              captionFont(14, true));
    // Starts where its 12 mm caption ends and reaches 12 + 116 = 128, the same right edge as the
    // clinic name above.
    h.addText(QStringLiteral("clinicAddress"), QRectF(12, 17, 116, 7), QString(), captionFont(14))
        .shrinkToFit = true;
    // The contact line names its own parts (" Tel. ", " Fax. ", " Email : "), so it stands
    // under the address without a caption that would say "โทร." before " Tel. ".
    h.addText(QStringLiteral("clinicContact"), QRectF(12, 24, 178, 7), QString(), captionFont(14))
        .shrinkToFit = true;
    h.addLine(QStringLiteral("QRShape1"), 0, 32, pageWidth, 32);
    h.addText(QStringLiteral("QRLabel6"), QRectF(0, 34, 22, 7), QStringLiteral("ลูกค้า"),
              captionFont(14, true));
    h.addText(QStringLiteral("custName"), QRectF(22, 34, 168, 7), QString(), captionFont(14));
    h.addText(QStringLiteral("QRLabel7"), QRectF(0, 41, 22, 7), QStringLiteral("ได้รับบิลจาก"),
              captionFont(14, true));
    h.addText(QStringLiteral("receivedFrom"), QRectF(22, 41, 168, 7), QString(), captionFont(14));
    h.addText(QStringLiteral("QRLabel8"), QRectF(22, 48, 168, 7),
              QStringLiteral("เพื่อเตรียมเบิกจ่าย  ดังนี้"), captionFont(14));

    // The column captions print once, under the first page header.
    report::Band &title = m_report.addBand(BandKind::Title, 10, QStringLiteral("TitleBand1"));
    billing::addDocumentCaptions(title, 0.5, QStringLiteral("เลขที่ใบส่งของ"), 14);
    billing::addDocumentDetail(m_report, 14, 7);

    // The signature captions end at 37 + 7 = 44, inside the 46 mm of the band.
    report::Band &f = m_report.addBand(BandKind::PageFooter, 46, QStringLiteral("PageFooterBand1"));
    addTotalLines(f);
    f.addText(QStringLiteral("QRLabel11"), QRectF(0, 14, 26, 7), QStringLiteral("นัดชำระวันที่"),
              captionFont(14, true));
    f.addText(QStringLiteral("QRLabel12"), QRectF(26, 14, 70, 7),
              QStringLiteral("........................................"), captionFont(14));
    // The two signature columns run from 10 to 80 and from 110 to 180, which leaves 10 mm free at
    // either side of the 190 mm width.
    f.addText(QStringLiteral("QRLabel13"), QRectF(10, 30, 70, 7),
              QStringLiteral("........................................"), captionFont(14),
              Qt::AlignHCenter | Qt::AlignVCenter);
    f.addText(QStringLiteral("QRLabel14"), QRectF(10, 37, 70, 7), QStringLiteral("ผู้รับบิล"),
              captionFont(14, true), Qt::AlignHCenter | Qt::AlignVCenter);
    f.addText(QStringLiteral("QRLabel15"), QRectF(110, 30, 70, 7),
              QStringLiteral("........................................"), captionFont(14),
              Qt::AlignHCenter | Qt::AlignVCenter);
    f.addText(QStringLiteral("QRLabel16"), QRectF(110, 37, 70, 7), QStringLiteral("ผู้วางบิล"),
              captionFont(14, true), Qt::AlignHCenter | Qt::AlignVCenter);
}

void TprnBill1::QuickRep1BeforePrint()
{
    // The bill is received from the clinic itself.
    setText(QStringLiteral("receivedFrom"), fillBill().name);
}
