/*
 * Prints the screening sheet across the full content width: a detail band with clinic header,
 * patient rows and photo, and a page footer with two signature lines. Horizontal positions are
 * derived from the content width, with a 62 mm block at the right of the header and a 45 mm photo
 * block below it. The patient rows advance a running y, and the remark takes the height they
 * leave.
 */
#include "stations/screening/cfprn_filter4s.h"
#include "core/Globals.h"
#include "core/text/DocumentNumber.h"
#include "platform/report/Report.h"

using namespace report;

namespace
{
const FontSpec thai{QStringLiteral("EucrosiaUPC"), 14};
const FontSpec title{QStringLiteral("EucrosiaUPC"), 18, true};
const FontSpec queueFont{QStringLiteral("EucrosiaUPC"), 36, true};

// The header lines start past the logo when it prints (the layout's 80 and 29 pixels).
double pixelsToMm(double px)
{
    // At 96 pixels to the inch, 80 pixels give 21.2 mm, which clears the 19 mm logo, and 29 give
    // 7.7 mm.
    return px * 25.4 / 96;
}
} // namespace

// The fax and e-mail parts carry their own leading space, so they join whatever precedes them.
// Values of blanks only count as empty, and with all three empty the line is empty.
QString Tfprn_filter4s::contactLine(const QString &tel, const QString &fax, const QString &email)
{
    QString line;
    if (!tel.trimmed().isEmpty())
        line += "Tel. " + tel.trimmed();
    if (!fax.trimmed().isEmpty())
        line += " Fax. " + fax.trimmed();
    if (!email.trimmed().isEmpty())
        line += " Email : " + email.trimmed();
    return line;
}

void Tfprn_filter4s::layout(Report &report)
{
    const screening::Measurements &v = d.record.values;
    const double width = report.contentWidthMm();
    // Left edge of the queue, number and date block. The doctor and room boxes run from 92 to this
    // edge, so the content width has to exceed 154 mm.
    const double right = width - 62;

    Band &b = report.addBand(BandKind::Detail, 96, QStringLiteral("DetailBand1"));
    const double headerX = pixelsToMm(d.logo != 0 ? 80 : 29);
    // The file name is appended directly, so my_app_path has to end with a separator.
    if (d.logo != 0)
        b.addImage("QRImageLogo", {0, 0, 19, 19}).loadImage(my_app_path + "logo.bmp");
    b.addText("QRLabelOfName", {headerX, 0, right - headerX, 8}, d.ofName, title);
    QString address;
    // Each part adds one space after it, even when the part itself is empty.
    for (const QString &part : {d.ofAdd1, d.ofAdd2, d.ofAdd4, d.ofZip})
        address += part.trimmed() + " ";
    b.addText("QRLabelAddress", {headerX, 8, right - headerX, 6}, address, thai);
    b.addText("QRLabelContact", {headerX, 14, right - headerX, 7},
              contactLine(d.ofTel, d.ofFax, d.ofEmail), thai);
    // Without a tax number the caption is dropped too, so it never stands alone.
    b.addText("QRLabelTaxId", {0, 21, 90, 6},
              d.ofTaxId.trimmed().isEmpty() ? QString() : "เลขประจำตัวผู้เสียภาษี  " + d.ofTaxId, thai);
    b.addText("QRLabelDoctor", {92, 21, right - 92, 6}, doctorLine(), thai);
    b.addText("QRLabelRoom", {92, 27, right - 92, 6}, roomLine(), thai);

    b.addText("QRLabelQue", {right, 0, 62, 15}, QString::number(d.record.queue), queueFont,
              Qt::AlignRight | Qt::AlignVCenter);
    b.addText("QRLabelNo", {right, 15, 62, 6}, "เลขที่" + PrintedDocumentNumber(m_docNo), thai,
              Qt::AlignRight | Qt::AlignVCenter);
    b.addText("QRLabelDate", {right, 21, 62, 6}, "วันที่" + d.record.invDate, thai,
              Qt::AlignRight | Qt::AlignVCenter);

    b.addLine("QRShape1", 0, 34, width, 34);
    // Values in the rows end at photoX - 2, just short of the vertical line at photoX - 1.
    const double photoX = width - 45;
    struct Row {
        const char *name, *caption;
        QString value;
    };
    const Row rows[] = {
        {"QRDBTextName", "ชื่อลูกค้า", d.custName}, {"QRDBTextCard", "เลขประจำตัวประชาชน", d.custCard},
        {"QRLabelAge", "อายุ", d.age},           {"QRDBTextWeight", "น้ำหนัก", v.weight},
        {"QRDBTextHeight", "ส่วนสูง", v.height},
    };
    double y = 36;
    for (const Row &r : rows) {
        const QString name = QString::fromLatin1(r.name);
        b.addText(name + "Caption", {0, y, 45, 6}, QString::fromUtf8(r.caption), thai);
        b.addText(name, {45, y, photoX - 47, 6}, r.value, thai);
        y += 6.5;
    }
    b.addText("QRLabelPressure", {0, y, 40, 6}, "ความดันโลหิต", thai);
    // These three boxes have fixed positions and end at 149 mm, so the photo's dividing line must
    // lie beyond that.
    b.addText("QRDBTextSys", {40, y, 35, 6}, "SYS " + v.sys, thai);
    b.addText("QRDBTextDia", {77, y, 35, 6}, "DIA " + v.dia, thai);
    b.addText("QRDBTextPulse", {114, y, 35, 6}, "PULSE " + v.pulse, thai);
    y += 6.5;
    b.addText("QRLabelRemark", {0, y, 40, 6}, "หมายเหตุ", thai);
    // The bottom stays at 90, above the line at 94. Five rows and the pressure row bring y to 75,
    // leaving 15 mm; each further row would take 6.5 mm from it.
    b.addMemo("QRMemoRemark", {40, y, photoX - 42, 90 - y}, v.remark, thai);

    b.addLine("QRShape2", photoX - 1, 35, photoX - 1, 92);
    b.addImage("QRImagePhoto", {photoX + 2, 37, 40, 50}).image = photo(d.record.custNo);
    b.addLine("QRShape3", 0, 94, width, 94);

    Band &footer = report.addBand(BandKind::PageFooter, 18, QStringLiteral("PageFooterBand1"));
    footer.addLine("QRShape4", 10, 9, 70, 9);
    footer.addText("QRLabelSign1", {10, 10, 60, 6}, "ผู้มีอำนาจ", thai, Qt::AlignCenter);
    footer.addLine("QRShape5", width - 70, 9, width - 10, 9);
    footer.addText("QRLabelSign2", {width - 70, 10, 60, 6}, "ผู้ตรวจ / บันทึก", thai, Qt::AlignCenter);
}
