/*
 * Prints the detailed screening slip as one fixed-height band in a 51 mm column. The top block has
 * fixed positions; below it a running y passes through a table of caption and value rows, then the
 * symptoms, allergy and remark. Long values are fitted by moving or shrinking them, so the total
 * height doesn't depend on the data.
 */
#include "stations/screening/cfprn_filter3detail.h"
#include "core/text/DocumentNumber.h"
#include "platform/report/Fonts.h"
#include "platform/report/Report.h"

using namespace report;

namespace
{
const FontSpec thai{QStringLiteral("EucrosiaUPC"), 11};
const FontSpec queueFont{QStringLiteral("EucrosiaUPC"), 30, true};
constexpr double column = 51;
constexpr double valueX = 22;
constexpr double rowH = 5.6;
} // namespace

void Tfprn_filter3detail::layout(Report &report)
{
    const screening::Measurements &v = d.record.values;
    // The height is fixed, so it must cover the sum of the rows: 26 + 10 × 5.6 = 82, symptoms to
    // 95.6, allergy to 101.2, remark to 114.8, closing line at 116. One more row would run past
    // that line.
    Band &b = report.addBand(BandKind::Detail, 117, QStringLiteral("DetailBand1"));
    b.addText("QRLabelNo", {0, 0, 40, 6.5}, QStringLiteral("เลขที่") + PrintedDocumentNumber(m_docNo),
              thai);
    // Spans the height of the number and date rows, in the 11 mm left beside them.
    b.addText("QRLabelQue", {40, 0, column - 40, 13}, QString::number(d.record.queue), queueFont,
              Qt::AlignRight | Qt::AlignVCenter);
    b.addText("QRLabelDate", {0, 6.5, 34, 6.5}, QStringLiteral("วันที่") + d.record.invDate, thai);
    b.addText("QRLabelRoom", {26, 13, column - 26, 6}, roomLine(), thai,
              Qt::AlignRight | Qt::AlignVCenter);
    b.addText("QRLabelDoctor", {0, 19, column, 6}, doctorLine(), thai);
    b.addLine("QRShape1", 0, 25, column, 25);

    struct Row {
        const char *name, *caption;
        QString value;
        bool captionOwnLine = false; // a caption too long to share the value's line
    };
    // Printed in this order. The three pressure readings share one value, so 120, 80 and 72 print
    // as 120:80:72.
    const Row rows[] = {
        {"QRDBTextName", "ชื่อลูกค้า", d.custName},
        {"QRDBTextCard", "เลขประจำตัวประชาชน", d.custCard, true},
        {"QRLabelAge", "อายุ", d.age},
        {"QRDBTextWeight", "น้ำหนัก", v.weight},
        {"QRDBTextHeight", "ส่วนสูง", v.height},
        {"QRLabelPressure", "ความดันโลหิต", v.sys + ":" + v.dia + ":" + v.pulse},
        {"QRDBTextRR", "RR", v.etc1},
        {"QRDBTextTemp", "Temp", v.etc2},
        {"QRDBTextEtc", "Etc", v.etc3},
    };
    double y = 26;
    for (const Row &r : rows) {
        const QString name = QString::fromLatin1(r.name);
        b.addText(name + "Caption", {0, y, r.captionOwnLine ? column : valueX, rowH},
                  QString::fromUtf8(r.caption), thai);
        // The value then goes on the next row, still at valueX, which makes this entry two rows
        // high.
        if (r.captionOwnLine)
            y += rowH;
        // A value too long for its place (a patient's whole name) starts right after its
        // caption and prints smaller rather than cut.
        double x = valueX;
        // Values have 29 mm by default. With a 12 mm caption, a longer one starts at 13.5 and gets
        // 37.5 mm; qMin keeps a wide caption from pushing the start to the right of valueX.
        if (!r.captionOwnLine && measureText(thai, r.value).width() > column - valueX)
            x = qMin(valueX, measureText(thai, QString::fromUtf8(r.caption)).width() + 1.5);
        // Set for every value, so one that is still too wide after the move is reduced to its box.
        b.addText(name, {x, y, column - x, rowH}, r.value, thai).shrinkToFit = true;
        y += rowH;
    }
    b.addText("QRLabelDamage", {0, y, column, rowH}, QStringLiteral("อาการสำคัญ"), thai);
    b.addMemo("QRMemoDamage", {0, y + rowH, column, 8}, d.damage, thai);
    y += rowH + 8;
    b.addText("QRLabelAlgCaption", {0, y, valueX, rowH}, QStringLiteral("แพ้ยา"), thai);
    b.addText("QRLabelAlg", {valueX, y, column - valueX, rowH}, d.custAlg, thai);
    y += rowH;
    b.addText("QRLabelRemark", {0, y, column, rowH}, QStringLiteral("หมายเหตุ"), thai);
    b.addMemo("QRMemoRemark", {0, y + rowH, column, 8}, v.remark, thai);
    b.addLine("QRShape2", 8, 116, column - 8, 116);
}
