/*
 * Draws a member card as two faces side by side in one band, to be folded into front and back.
 * renderMemberCard() calls front() and then back() on the same band, and both branch on layout: 1
 * and 2 put contact lines on the front, 3 and 4 put a photo there and the contact lines on the
 * back. The small helpers draw at absolute positions, so the offsets passed to them must keep the
 * parts from overlapping.
 */
#include "registers/MemberCard.h"

#include "platform/report/Report.h"

namespace registers
{
namespace
{

const QString cardFont = QStringLiteral("EucrosiaUPC");
const QString idFont = QStringLiteral("CordiaUPC");
const double faceTop = 10.3, faceWidth = 79.9, faceHeight = 50.0;
// The back starts where the front ends, 10.1 + 79.9 = 90.0, so both frames share the fold line.
const double frontLeft = 10.1, backLeft = 90.0;
const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignVCenter;
const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;

report::FontSpec font(double size, bool bold = false, const QString &family = cardFont)
{
    return {family, size, bold};
}

void clinicName(report::Band &b, double left, double top, const QString &name, const QString &id)
{
    b.addText(id, {left + 1, top, faceWidth - 2, 6}, name, font(14, true), centred);
}

// The appointment table of the back face: a divided head and ruled lines.
void appointmentTable(report::Band &b, double top, double height, int lines)
{
    // The date column takes 60 percent of the width: middle is 92.65 + 44.76 = 137.41, and the
    // doctor column gets the remaining 29.84.
    const double left = backLeft + 2.65, width = 74.6, head = 6, middle = left + width * 0.6;
    b.addRect(QStringLiteral("QRShape_Appoint"), {left, top, width, height});
    b.addText(QStringLiteral("QRLabel_AppointDate"), {left, top, middle - left, head},
              QStringLiteral("วันที่ /  เวลานัด"), font(11, true), centred);
    b.addText(QStringLiteral("QRLabel_AppointDoctor"), {middle, top, left + width - middle, head},
              QStringLiteral("แพทย์"), font(11, true), centred);
    b.addLine(QStringLiteral("QRShape_AppointDivider"), middle, top, middle, top + height);
    // The space under the head is divided, and lines must be above zero. For height 33.1 and four
    // lines, step is 27.1 / 4 = 6.775; the first line is the lower edge of the head, and the frame
    // itself closes the last row.
    const double step = (height - head) / lines;
    for (int i = 0; i < lines; ++i) {
        const double y = top + head + step * i;
        b.addLine(QStringLiteral("QRShape_AppointLine%1").arg(i + 1), left, y, left + width, y);
    }
}

void signatures(report::Band &b, double top)
{
    const double half = faceWidth / 2;
    const QString captions[] = {QStringLiteral("ผู้อนุมัติ"), QStringLiteral("เจ้าของบัตร")};
    for (int i = 0; i < 2; ++i) {
        // Each signature has half the face, 39.95, less a gap of 4: the rules run from 92 to
        // 127.95 and from 131.95 to 167.9, inside the right edge at 169.9.
        const double left = backLeft + 2 + half * i;
        b.addLine(QStringLiteral("QRShape_Sign%1").arg(i + 1), left, top + 4, left + half - 4,
                  top + 4, 0.1);
        b.addText(QStringLiteral("QRLabel_Sign%1").arg(i + 1), {left, top + 4, half - 4, 4},
                  captions[i], font(11), centred);
    }
}

void foot(report::Band &b, double top)
{
    b.addText(QStringLiteral("QRLabel_Foot"), {backLeft + 1, top, faceWidth - 2, 4.5},
              QStringLiteral("โปรดนำบัตรนี้มาแสดงทุกครั้งที่ใช้บริการ"), font(11), centred);
}

// Places a bold caption and its value as two separate texts; the caption's id is the value's id
// plus "Caption". valueFont changes the value alone.
void field(report::Band &b, const QString &id, const QString &caption, const QRectF &captionRect,
           const QString &value, const QRectF &valueRect, const QString &valueFont = cardFont)
{
    b.addText(id + QStringLiteral("Caption"), captionRect, caption, font(11, true));
    b.addText(id, valueRect, value, font(11, false, valueFont));
}

void front(report::Band &b, const MemberCardData &d)
{
    const double x = frontLeft, y = faceTop;
    b.addRect(QStringLiteral("QRShape_Front"), {x, y, faceWidth, faceHeight});
    clinicName(b, x, y + 1, d.clinicName, QStringLiteral("QRLabel_OfName"));
    const bool withPhoto = d.layout >= 3;
    if (d.layout == 1) {
        b.addText(QStringLiteral("QRLabel_Contact1"), {x + 1, y + 7, faceWidth - 2, 4.5},
                  d.clinicAdd1 + QLatin1Char(' ') + d.clinicAdd2, font(11), centred);
        b.addText(QStringLiteral("QRLabel_Contact2"), {x + 1, y + 11.5, faceWidth - 2, 4.5},
                  d.clinicAdd4 + QLatin1Char(' ') + d.clinicZip + QLatin1Char(' ') + d.clinicTel,
                  font(11), centred);
        b.addLine(QStringLiteral("QRShape_Rule1"), x + 2, y + 16.5, x + faceWidth - 2, y + 16.5);
    } else if (d.layout == 2) {
        b.addText(QStringLiteral("QRLabel_Contact1"), {x + 1, y + 7, faceWidth - 2, 4.5},
                  cardTelephoneLine(d.clinicTel, d.clinicFax), font(10), centred);
        b.addLine(QStringLiteral("QRShape_Rule1"), x + 2, y + 11.8, x + faceWidth - 2, y + 11.5);
        b.addText(QStringLiteral("QRLabel_Contact2"), {x + 1, y + 12, faceWidth - 2, 4.5},
                  d.clinicEmail.isEmpty() ? QString() : QStringLiteral("อีเมล์. ") + d.clinicEmail,
                  font(10), centred);
        b.addLine(QStringLiteral("QRShape_Rule2"), x + 2, y + 16.5, x + faceWidth - 2, y + 16.5);
    }
    // With a photo the fields end at x + 58, as the photo begins at x + 61.5; without one they may
    // use the full width.
    if (withPhoto) {
        field(b, QStringLiteral("QRLabel_Code"), QStringLiteral("เลขที่"), {x + 2, y + 9, 12, 5},
              d.code, {x + 14, y + 9, 44, 5});
        field(b, QStringLiteral("QRLabel_Card"), QStringLiteral("Id. Card"), {x + 2, y + 15, 14, 5},
              d.card, {x + 16, y + 15, 42, 5}, idFont);
        field(b, QStringLiteral("QRLabel_Name"), QStringLiteral("ชื่อ"), {x + 2, y + 21, 10, 5},
              d.name, {x + 12, y + 21, 46, 5});
        auto &photo = b.addImage(QStringLiteral("QRImage_Photo"), {x + 61.5, y + 8, 16.4, 21.7});
        photo.image = d.photo;
    } else {
        field(b, QStringLiteral("QRLabel_Code"), QStringLiteral("เลขที่"), {x + 2, y + 18, 12, 5},
              d.code, {x + 14, y + 18, 24, 5});
        field(b, QStringLiteral("QRLabel_Card"), QStringLiteral("Id. Card"),
              {x + 39, y + 18, 14, 5}, d.card, {x + 53, y + 18, 25, 5}, idFont);
        field(b, QStringLiteral("QRLabel_Name"), QStringLiteral("ชื่อ"), {x + 2, y + 25, 10, 5},
              d.name, {x + 12, y + 25, 66, 5});
    }
    const QString boxCaptions[] = {QStringLiteral("ว.ด.ป.เกิด"), QStringLiteral("หมู่โลหิต")};
    const QString boxValues[] = {d.birth, d.blood};
    const QString boxNames[] = {QStringLiteral("QRLabel_Birth"), QStringLiteral("QRLabel_Blood")};
    // The boxes start 38.9 apart and are 37.0 wide, which leaves 1.9 between them. Within a box
    // the caption covers 1 to 16 and the right-aligned value 16 to 36, so they meet without
    // overlapping.
    for (int i = 0; i < 2; ++i) {
        const QRectF box(x + 2 + 38.9 * i, y + 40, 37.0, 7.7);
        b.addRect(boxNames[i] + QStringLiteral("Box"), box);
        b.addText(boxNames[i] + QStringLiteral("Caption"), box.adjusted(1, 0, -21, 0),
                  boxCaptions[i], font(10, true));
        b.addText(boxNames[i], box.adjusted(16, 0, -1, 0), boxValues[i], font(11), right);
    }
}

// The vertical offsets depend on each other: the table must end above the signatures at y + 36, or
// above the foot at y + 45 where there are none. Layouts 1 and 2 end it at 2 + 33.1 = 35.1, layout
// 3 at 15.5 + 27.3 = 42.8, and layout 4, with two rows, at 15.5 + 19.3 = 34.8.
void back(report::Band &b, const MemberCardData &d)
{
    const double x = backLeft, y = faceTop;
    b.addRect(QStringLiteral("QRShape_Back"), {x, y, faceWidth, faceHeight});
    if (d.layout <= 2) {
        appointmentTable(b, y + 2, 33.1, 4);
        signatures(b, y + 36);
        foot(b, y + 45);
        return;
    }
    clinicName(b, x, y + 1, d.clinicName, QStringLiteral("QRLabel_BackOfName"));
    b.addText(QStringLiteral("QRLabel_BackTel"), {x + 1, y + 7, faceWidth - 2, 4},
              cardTelephoneLine(d.clinicTel, d.clinicFax), font(11), centred);
    const QString prefix = d.layout == 3 ? QStringLiteral("  อีเมล์. ") : QStringLiteral("อีเมล์. ");
    b.addText(QStringLiteral("QRLabel_BackEmail"), {x + 1, y + 11, faceWidth - 2, 4},
              d.clinicEmail.isEmpty() ? QString() : prefix + d.clinicEmail, font(11), centred);
    if (d.layout == 3) {
        appointmentTable(b, y + 15.5, 27.3, 4);
    } else {
        appointmentTable(b, y + 15.5, 19.3, 2);
        signatures(b, y + 36);
    }
    foot(b, y + 45);
}

} // namespace

// Trimming serves the tests alone; the numbers are written as given. With a blank telephone the
// result starts with the two spaces of the fax part, and with both blank it is empty.
QString cardTelephoneLine(const QString &tel, const QString &fax)
{
    QString line;
    if (!tel.trimmed().isEmpty())
        line = QStringLiteral("โทร. ") + tel;
    if (!fax.trimmed().isEmpty())
        line += QStringLiteral("  แฟกซ์. ") + fax;
    return line;
}

report::Document renderMemberCard(const MemberCardData &data)
{
    report::Report r(QStringLiteral("บัตร"));
    r.page = report::PageSetup::a4();
    r.page.setMargins(10, 10, 10, 10);
    // The band must reach below both faces, which end at 10.3 + 50.0 = 60.3.
    report::Band &band = r.addBand(report::BandKind::Detail, 68.5, QStringLiteral("card"));
    front(band, data);
    back(band, data);
    return r.render();
}

} // namespace registers
