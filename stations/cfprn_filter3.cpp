/*
 * Lays out a narrow visit slip as a single detail band. The queue number, room, date and doctor
 * come first, then the customer, age and remark. Positions are fixed, so moving or enlarging one
 * item does not shift those below it.
 */
#include "stations/cfprn_filter3.h"
#include "platform/report/Report.h"

using namespace report;

namespace
{
const FontSpec thai{QStringLiteral("EucrosiaUPC"), 14};
const FontSpec thaiBold{QStringLiteral("EucrosiaUPC"), 14, true};
const FontSpec queueFont{QStringLiteral("EucrosiaUPC"), 40, true};
constexpr double column = 51; // about two inches
} // namespace

void Tfprn_filter3::layout(Report &report)
{
    Band &b = report.addBand(BandKind::Detail, 96, QStringLiteral("DetailBand1"));
    // The frame and the queue number use the same rectangle, so a change of size has to be made in
    // both.
    b.addRect("QRShape1", {0, 0, 22, 15});
    b.addText("QRLabelQue", {0, 0, 22, 15}, QString::number(d.record.queue), queueFont,
              Qt::AlignCenter);
    b.addText("QRLabelRoom", {23, 0, column - 23, 7}, roomLine(), thaiBold);
    b.addText("QRLabelDate", {23, 8, column - 23, 7}, QStringLiteral("วันที่ ") + d.record.invDate,
              thai);
    b.addText("QRLabelDoctor", {0, 17, column, 7}, doctorLine(), thai);
    b.addLine("QRShape2", 0, 25, column, 25);
    b.addText("QRLabelCust", {0, 27, 24, 7}, QStringLiteral("ชื่อลูกค้า ") + d.record.custNo, thai);
    b.addText("QRDBTextName", {24, 27, column - 24, 7}, d.custName, thai);
    b.addText("QRLabel5", {0, 34, 28, 7}, QStringLiteral("เลขประจำตัวประชาชน"), thai);
    b.addText("QRDBTextCard", {28, 34, column - 28, 7}, d.custCard, thai);
    b.addText("QRLabelAge", {0, 41, column, 7}, QStringLiteral("อายุ ") + d.age, thai);
    b.addText("QRLabel7", {0, 48, column, 7}, QStringLiteral("หมายเหตุ"), thai);
    b.addMemo("QRMemoRemark", {0, 55, column, 26}, d.record.values.remark, thai);
    // Drawn from x = 8 to 43, below the memo that ends at 81 and inside the band's 96.
    b.addLine("QRShape3", 8, 90, column - 8, 90);
}
