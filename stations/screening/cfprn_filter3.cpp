/*
 * Prints the queue slip as one detail band of boxes placed by absolute millimetre positions in a
 * 51 mm column. The customer name is measured before the band is created, because both the band
 * height and the position of everything under the name depend on it.
 */
#include "stations/screening/cfprn_filter3.h"
#include "platform/report/Fonts.h"
#include "platform/report/Report.h"

using namespace report;

namespace
{
const FontSpec thai{QStringLiteral("EucrosiaUPC"), 12};
const FontSpec thaiBold{QStringLiteral("EucrosiaUPC"), 12, true};
const FontSpec queueFont{QStringLiteral("EucrosiaUPC"), 36, true};
constexpr double column = 51; // about two inches
} // namespace

void Tfprn_filter3::layout(Report &report)
{
    // A name too long for its place beside the caption takes whole lines of its own under it;
    // the rest of the slip moves down by as much.
    constexpr double nameX = 28;
    // The caption takes 28 of the 51 mm, so a name wider than 23 mm goes underneath.
    const bool nameBeside = measureText(thai, d.custName).width() <= column - nameX;
    // The wrapped height gets 1.5 mm of slack and is never below one 7 mm row. A name 10 mm high
    // when wrapped gives 11.5, so the band becomes 111.5 mm high.
    const double nameBlock =
        nameBeside ? 0 : qMax(7.0, measureText(thai, d.custName, column).height() + 1.5);
    Band &b = report.addBand(BandKind::Detail, 100 + nameBlock, QStringLiteral("DetailBand1"));
    b.addRect("QRShape1", {0, 0, 18, 15});
    b.addText("QRLabelQue", {0, 0, 18, 15}, QString::number(d.record.queue), queueFont,
              Qt::AlignCenter);
    b.addText("QRLabelRoom", {19, 0, column - 19, 7}, roomLine(), thaiBold);
    b.addText("QRLabelDate", {19, 8, column - 19, 7}, QStringLiteral("วันที่ ") + d.record.invDate,
              thai);
    b.addText("QRLabelDoctor", {0, 17, column, 7}, doctorLine(), thai);
    b.addLine("QRShape2", 0, 25, column, 25);
    b.addText("QRLabelCust", {0, 27, nameX, 7}, QStringLiteral("ชื่อลูกค้า ") + d.record.custNo, thai);
    if (nameBeside)
        b.addText("QRDBTextName", {nameX, 27, column - nameX, 7}, d.custName, thai);
    else
        b.addMemo("QRDBTextName", {0, 34, column, nameBlock}, d.custName, thai);
    // Zero when the name sits beside its caption. Otherwise the name's box ends exactly where the
    // next row starts, at 34 + y.
    const double y = nameBlock;
    b.addText("QRLabel5", {0, 34 + y, column, 7}, QStringLiteral("เลขประจำตัวประชาชน"), thai);
    b.addText("QRDBTextCard", {0, 41 + y, column, 7}, d.custCard, thai);
    b.addText("QRLabelAge", {0, 48 + y, column, 7}, QStringLiteral("อายุ ") + d.age, thai);
    b.addText("QRLabel7", {0, 55 + y, column, 7}, QStringLiteral("หมายเหตุ"), thai);
    b.addMemo("QRMemoRemark", {0, 62 + y, column, 24}, d.record.values.remark, thai);
    b.addLine("QRShape3", 8, 96 + y, column - 8, 96 + y);
}
