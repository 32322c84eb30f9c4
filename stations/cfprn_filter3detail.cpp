/*
 * Lays out the detailed visit slip, with measurements, complaint, allergy and remark, as one
 * narrow detail band. The heading has fixed positions. Below it a running y places the table rows
 * and then the text blocks, so each block's place depends on everything above it.
 */
#include "stations/cfprn_filter3detail.h"
#include "platform/report/Report.h"

using namespace report;

namespace
{
const FontSpec thai{QStringLiteral("EucrosiaUPC"), 13};
const FontSpec queueFont{QStringLiteral("EucrosiaUPC"), 32, true};
constexpr double column = 51;
constexpr double valueX = 22;
constexpr double rowH = 5.5;
} // namespace

void Tfprn_filter3detail::layout(Report &report)
{
    const screening::Measurements &v = d.record.values;
    Band &b = report.addBand(BandKind::Detail, 117, QStringLiteral("DetailBand1"));
    b.addText("QRLabelNo", {0, 0, 32, 6}, QStringLiteral("เลขที่") + printedNumber(m_docNo), thai);
    b.addText("QRLabelQue", {32, 0, column - 32, 12}, QString::number(d.record.queue), queueFont,
              Qt::AlignRight | Qt::AlignVCenter);
    b.addText("QRLabelDate", {0, 6, 26, 6}, QStringLiteral("วันที่") + d.record.invDate, thai);
    b.addText("QRLabelRoom", {26, 12, column - 26, 6}, roomLine(), thai,
              Qt::AlignRight | Qt::AlignVCenter);
    b.addText("QRLabelDoctor", {0, 18, column, 6}, doctorLine(), thai);
    b.addLine("QRShape1", 0, 25, column, 25);

    struct Row {
        const char *name, *caption;
        QString value;
    };
    // Row order here is print order. The three pressure values share one row: 120, 80 and 72 print
    // as 120:80:72.
    const Row rows[] = {
        {"QRDBTextName", "ชื่อลูกค้า", d.custName},
        {"QRDBTextCard", "เลขประจำตัวประชาชน", d.custCard},
        {"QRLabelAge", "อายุ", d.age},
        {"QRDBTextWeight", "น้ำหนัก", v.weight},
        {"QRDBTextHeight", "ส่วนสูง", v.height},
        {"QRLabelPressure", "ความดันโลหิต", v.sys + ":" + v.dia + ":" + v.pulse},
        {"QRDBTextRR", "RR", v.etc1},
        {"QRDBTextTemp", "Temp", v.etc2},
        {"QRDBTextEtc", "Etc", v.etc3},
    };
    // Nine rows of 5.5 take y from 26 to 75.5. The complaint block then ends at 92, the allergy
    // row at 97.5 and the remark memo at 114, just above the closing line at 116. One more row
    // would push the memo to 119.5, past the band height of 117.
    double y = 26;
    for (const Row &r : rows) {
        // Captions are Thai and need UTF-8 decoding; the element names are plain ASCII.
        const QString name = QString::fromLatin1(r.name);
        b.addText(name + "Caption", {0, y, valueX, rowH}, QString::fromUtf8(r.caption), thai);
        b.addText(name, {valueX, y, column - valueX, rowH}, r.value, thai);
        y += rowH;
    }
    b.addText("QRLabelDamage", {0, y, column, rowH}, QStringLiteral("อาการสำคัญ"), thai);
    b.addMemo("QRMemoDamage", {0, y + rowH, column, 11}, d.damage, thai);
    y += rowH + 11;
    b.addText("QRLabelAlgCaption", {0, y, valueX, rowH}, QStringLiteral("แพ้ยา"), thai);
    b.addText("QRLabelAlg", {valueX, y, column - valueX, rowH}, d.custAlg, thai);
    y += rowH;
    b.addText("QRLabelRemark", {0, y, column, rowH}, QStringLiteral("หมายเหตุ"), thai);
    b.addMemo("QRMemoRemark", {0, y + rowH, column, 11}, v.remark, thai);
    b.addLine("QRShape2", 8, 116, column - 8, 116);
}
