#include "printouts/documents/DocumentPrintFrame.h"
#include "core/text/BahtText.h"
#include "db/Query.h"
#include "platform/text/FormatFloat.h"

namespace printouts
{

using report::Band;
using report::BandKind;
using report::Element;
using report::ElementKind;
using report::FontSpec;

namespace
{

using namespace layout;

// The trade documents print their captions bold and shrink a long value into its place.
DesignStyle documentStyle(double dataPointSize)
{
    return {true, true, dataPointSize};
}

// The line columns, laid out from the right edge.
struct Columns {
    double first = 0, firstW = 0;
    double name = 0, nameW = 0;
    double lot = 0, lotW = 0; // no lot column: lotW 0
    double qty = 0, unit = 0, price = 0, disc = 0, sum = 0;
    static constexpr double qtyW = 18, unitW = 15, priceW = 22, discW = 12, sumW = 25;
};

Columns columnsFor(double width, const LetterDocumentDesign &d)
{
    Columns c;
    c.sum = width - Columns::sumW;
    c.disc = c.sum - Columns::discW;
    c.price = c.disc - Columns::priceW;
    c.unit = c.price - Columns::unitW;
    c.qty = c.unit - Columns::qtyW;
    c.lotW = d.lot == LotPrint::Column ? 26 : 0;
    c.lot = c.qty - c.lotW;
    c.firstW = d.firstColumn == FirstColumn::ProductCode ? 25 : 14;
    c.first = 0.5;
    c.name = c.first + c.firstW + 0.5;
    c.nameW = c.lot - c.name - 0.5;
    return c;
}

// Height of one text line of the detail band at the data size.
double lineHeight(double dataSize)
{
    return dataSize <= 12 ? 5.5 : 6.3;
}

void pageHeader(report::Report &r, Roles &roles, const LetterDocumentDesign &d, const Columns &c)
{
    const double w = r.contentWidthMm();
    Band &band = r.addBand(BandKind::PageHeader, 83, QStringLiteral("DetailBand1"));
    Designer g(band, roles, documentStyle(d.dataPointSize));

    band.addImage(QStringLiteral("QRImage1"), QRectF(0, 1, 28, 21));
    g.caption(QStringLiteral("QRLabel20"), QRectF(30, 1, w - 30, 7), QString(), Role::Data, left,
              16)
        .shrinkToFit = true;
    g.value(QStringLiteral("QRLabel21"), QRectF(30, 8, w - 30, 5.5));
    g.value(QStringLiteral("QRLabel22"), QRectF(30, 13.5, w - 30, 5.5));
    g.value(QStringLiteral("QRLabel30"), QRectF(30, 19, w - 30, 5.5));
    g.caption(QStringLiteral("QRLabel1"), QRectF(0, 24.5, w, 8), d.title, Role::Title, centre, 18);
    if (d.subtitle)
        g.caption(QStringLiteral("QRLabel27"), QRectF(0, 32, w, 5), QString(), Role::Title, centre,
                  12);

    // The party and document box: party on the left, the document on the right.
    const double top = 38, rowH = 6.4, divider = w * 0.6;
    g.frame(QStringLiteral("QRShape10"), QRectF(0, top, w, 5 * rowH + 2));
    g.line(QStringLiteral("QRShape3"), divider, top, divider, top + 5 * rowH + 2, Role::Frame);
    const auto row = [&](int i) { return top + 1 + i * rowH; };
    const double capW = 24, valX = 27, valW = divider - valX - 1;
    g.caption(QStringLiteral("QRLabel6"), QRectF(2, row(0), capW, 6), d.partyCodeCaption);
    g.value(QStringLiteral("custNo"), QRectF(valX, row(0), valW, 6));
    g.caption(QStringLiteral("QRLabel4"), QRectF(2, row(1), capW, 6), d.partyCaption);
    g.value(QStringLiteral("custName"), QRectF(valX, row(1), valW, 6));
    g.caption(QStringLiteral("QRLabel5"), QRectF(2, row(2), capW, 6), QStringLiteral("ที่อยู่"));
    g.value(QStringLiteral("QRLabel13"), QRectF(valX, row(2), valW, 6));
    g.value(QStringLiteral("QRLabel18"), QRectF(valX, row(3), valW, 6));
    g.caption(QStringLiteral("QRLabel14"), QRectF(2, row(4), capW, 6), QStringLiteral("อ้างถึง"));
    g.value(QStringLiteral("refOrder"), QRectF(valX, row(4), valW, 6));

    const double rCap = divider + 2, rCapW = 27, rVal = rCap + rCapW + 1, rValW = w - rVal - 1;
    const QList<QPair<QString, QString>> right = {
        {QStringLiteral("QRLabel3"), QStringLiteral("วันที่")},
        {QStringLiteral("QRLabel2"), d.numberCaption},
        {QStringLiteral("QRLabel17"), d.staffCaption},
        {QStringLiteral("QRLabel15"), QStringLiteral("กำหนดชำระเงิน")},
        {QStringLiteral("QRLabel16"), QStringLiteral("วันครบกำหนด")}};
    const QStringList values = {QStringLiteral("invDate"), QStringLiteral("QRLabel57"),
                                QStringLiteral("saleNo"), QStringLiteral("custCre"),
                                QStringLiteral("dueDate")};
    for (int i = 0; i < right.size(); ++i) {
        g.caption(right.at(i).first, QRectF(rCap, row(i), rCapW, 6), right.at(i).second);
        g.value(values.at(i), QRectF(rVal, row(i), rValW, 6));
    }

    // The column captions in their box.
    const double colTop = 74, colH = 8;
    g.frame(QStringLiteral("QRShape4"), QRectF(0, colTop, w, colH));
    const auto col = [&](const QString &name, double x, double width, const QString &text) {
        g.caption(name, QRectF(x, colTop, width, colH), text, Role::Caption, centre).shrinkToFit =
            true;
    };
    col(QStringLiteral("QRLabel7"), c.first, c.firstW, d.firstColumnCaption);
    col(QStringLiteral("QRLabel9"), c.name, c.nameW + c.lotW, d.nameColumnCaption);
    col(QStringLiteral("QRLabel8"), c.qty, Columns::qtyW, QStringLiteral("จำนวน"));
    col(QStringLiteral("QRLabel37"), c.unit, Columns::unitW, QStringLiteral("หน่วย"));
    col(QStringLiteral("QRLabel10"), c.price, Columns::priceW, QStringLiteral("ราคา/หน่วย"));
    col(QStringLiteral("QRLabel11"), c.disc, Columns::discW, QStringLiteral("ลด%"));
    col(QStringLiteral("QRLabel12"), c.sum, Columns::sumW, QStringLiteral("จำนวนเงิน"));
}

// The first cell of a line: the product code, or the line's number.
void firstColumnCell(Designer &g, Band &band, FirstColumn first, const Columns &c, double h,
                     double dataSize)
{
    if (first == FirstColumn::ProductCode)
        g.field(QStringLiteral("proNo"), QRectF(c.first, 0, c.firstW, h), QStringLiteral("PRO_NO"))
            .shrinkToFit = true;
    else
        band.add(ElementKind::LineNumber, QStringLiteral("lineNo"), QRectF(c.first, 0, c.firstW, h))
            .font = dataFont(dataSize);
}

// The quantity, unit, price, discount and amount cells, the same on both paper sizes.
void amountCells(Designer &g, const Columns &c, double h)
{
    g.field(QStringLiteral("proQty"), QRectF(c.qty, 0, Columns::qtyW - 1, h),
            QStringLiteral("PRO_QTY"), QStringLiteral("###,###,##0.00"), right);
    g.field(QStringLiteral("proUnit"), QRectF(c.unit + 1, 0, Columns::unitW - 1, h),
            QStringLiteral("PRO_UNIT"))
        .shrinkToFit = true;
    g.field(QStringLiteral("unitPrice"), QRectF(c.price, 0, Columns::priceW - 1, h),
            QStringLiteral("UNIT_PRICE"), QStringLiteral("##,###,##0.00"), right);
    g.field(QStringLiteral("lineDiscount"), QRectF(c.disc, 0, Columns::discW - 1, h),
            QStringLiteral("DISCOUNT"), QString(), right);
    g.field(QStringLiteral("price"), QRectF(c.sum, 0, Columns::sumW - 1, h),
            QStringLiteral("PRICE"), QStringLiteral("###,###,##0.00"), right);
}

void detailBand(report::Report &r, Roles &roles, const LetterDocumentDesign &d, const Columns &c)
{
    const double h = lineHeight(d.dataPointSize);
    Band &band = r.addBand(BandKind::Detail, h, QStringLiteral("QRBand2"));
    Designer g(band, roles, documentStyle(d.dataPointSize));
    firstColumnCell(g, band, d.firstColumn, c, h, d.dataPointSize);
    g.field(QStringLiteral("proName"), QRectF(c.name, 0, c.nameW, h), QStringLiteral("PRO_NAME"))
        .shrinkToFit = true;
    if (d.lot == LotPrint::Column) {
        g.field(QStringLiteral("attrib"), QRectF(c.lot, 0, c.lotW, h), QStringLiteral("ATTRIB"))
            .shrinkToFit = true;
    } else {
        g.field(QStringLiteral("QRLabel40"), QRectF(c.name + 3, h, c.nameW - 3, h),
                QStringLiteral("ATTRIB"))
            .shrinkToFit = true;
        g.field(QStringLiteral("QRLabel41"), QRectF(c.name + 3, 2 * h, c.nameW - 3, h),
                QStringLiteral("ATTRIB2"))
            .shrinkToFit = true;
    }
    amountCells(g, c, h);

    if (d.lot == LotPrint::LinesBelow) {
        // The lot and the second lot each take a line of their own under the name.
        report::Report *rep = &r;
        band.beforePrint = [rep, h](Band &b) {
            const bool lot = !rep->value(QStringLiteral("ATTRIB")).toString().trimmed().isEmpty();
            const bool lot2 = !rep->value(QStringLiteral("ATTRIB2")).toString().trimmed().isEmpty();
            b.element(QStringLiteral("QRLabel40"))->enabled = lot || lot2;
            b.element(QStringLiteral("QRLabel41"))->enabled = lot2;
            b.height = h * (lot2 ? 3 : lot ? 2 : 1);
        };
    }
}

// The payment block, filled in by hand.
void paymentBlock(Designer &g, double payW)
{
    g.caption(QStringLiteral("QRLabel32"), QRectF(0, 8, 24, 5.5), QStringLiteral("ชำระเงินโดย"),
              Role::Payment);
    g.caption(QStringLiteral("QRLabel35"), QRectF(24, 8, payW - 24, 5.5),
              QStringLiteral("( ในกรณีชำระด้วยเช็ค โปรดสั่งจ่ายและขีดคร่อมในนาม บริษัทฯ เท่านั้น )"),
              Role::Payment, left, 12)
        .shrinkToFit = true;
    g.caption(QStringLiteral("QRLabel33"), QRectF(4, 13.5, payW - 4, 5.5),
              QStringLiteral("(  ) เงินสด"), Role::Payment, left, 12);
    g.caption(
        QStringLiteral("QRLabel39"), QRectF(4, 19, payW - 4, 5.5),
        QStringLiteral("(  ) บัตรเครดิต  ....................................................."),
        Role::Payment, left, 12);
    g.caption(QStringLiteral("QRLabel34"), QRectF(4, 24.5, payW - 4, 5.5),
              QStringLiteral("(  ) เช็คธนาคาร ..................... สาขา ..................."
                             " เลขที่ .................. ลงวันที่ ................"),
              Role::Payment, left, 12)
        .shrinkToFit = true;
}

void pageFooter(report::Report &r, Roles &roles, const LetterDocumentDesign &d)
{
    const double w = r.contentWidthMm();
    Band &band = r.addBand(BandKind::PageFooter, 62, QStringLiteral("QRBand1"));
    Designer g(band, roles, documentStyle(d.dataPointSize));

    g.line(QStringLiteral("QRShape7"), 0, 0.5, w, 0.5, Role::Frame);
    if (d.confirmationLine)
        g.caption(QStringLiteral("QRLabel48"), QRectF(0, 1.5, w * 0.6, 6),
                  QStringLiteral("** ได้รับสินค้าตามรายการข้างบนนี้ถูกต้องแล้ว"), Role::Data);
    if (d.paymentBlock)
        paymentBlock(g, w * 0.6 - 2);

    // The totals column.
    const double capX = w * 0.6 + 1, capW = 44, valW = 31, valX = w - valW - 1;
    const auto total = [&](const QString &caption, const QString &text, const QString &value,
                           double y) {
        g.caption(caption, QRectF(capX, y, capW, 6), text, Role::TotalCaption, left, 16);
        g.value(value, QRectF(valX, y, valW, 6), right);
    };
    total(QStringLiteral("QRLabel28"), QStringLiteral("รวมเงิน "), QStringLiteral("QRLabel56"), 1.5);
    total(QStringLiteral("QRLabel31"), QStringLiteral("ส่วนลด"), QStringLiteral("QRLabel55"), 7.5);
    g.value(QStringLiteral("QRDBText15"), QRectF(capX + 20, 7.5, 10, 6), right).enabled = false;
    g.caption(QStringLiteral("QRLabel36"), QRectF(capX + 30, 7.5, 5, 6), QStringLiteral("%"),
              Role::Percent)
        .enabled = false;
    total(QStringLiteral("QRLabel38"), QStringLiteral("ราคาหลังหักส่วนลด"),
          QStringLiteral("QRLabel59"), 13.5);
    g.caption(QStringLiteral("QRLabel29"), QRectF(capX, 19.5, 24, 6), QStringLiteral("ภาษี"),
              Role::TotalCaption, left, 16)
        .shrinkToFit = true;
    g.value(QStringLiteral("QRDBText13"), QRectF(capX + 24, 19.5, 10, 6), right);
    g.caption(QStringLiteral("QRLabel26"), QRectF(capX + 34.5, 19.5, 5, 6), QStringLiteral("%"),
              Role::Percent)
        .enabled = false;
    g.value(QStringLiteral("QRLabel54"), QRectF(valX, 19.5, valW, 6), right);

    // The grand total with the amount in words.
    g.frame(QStringLiteral("QRShape6"), QRectF(0, 31, w, 9));
    Element &words = g.value(QStringLiteral("QRLabel23"), QRectF(2, 31.5, capX - 4, 8));
    words.font = dataFont(14);
    words.font.italic = true;
    g.caption(QStringLiteral("QRLabel19"), QRectF(capX, 31.5, capW, 8),
              QStringLiteral("รวมเงินทั้งสิ้น"), Role::TotalCaption, left, 16);
    g.value(QStringLiteral("QRLabel53"), QRectF(valX, 31.5, valW, 8), right).font =
        captionFont(16, true);

    // Four signatures: caption under its line.
    const QStringList lines = {QStringLiteral("QRShape5"), QStringLiteral("QRShape11"),
                               QStringLiteral("QRShape15"), QStringLiteral("QRShape2")};
    const QStringList captions = {QStringLiteral("QRLabel25"), QStringLiteral("QRLabel44"),
                                  QStringLiteral("QRLabel24"), QStringLiteral("QRLabel58")};
    const double slot = w / 4, lineY = 54;
    for (int i = 0; i < 4; ++i) {
        g.line(lines.at(i), slot * i + 6, lineY, slot * (i + 1) - 6, lineY, Role::SignatureLine);
        g.caption(captions.at(i), QRectF(slot * i, lineY + 0.8, slot, 6), d.signatures.value(i),
                  Role::Signature, centre);
    }
}

void halfLetterHeader(report::Report &r, Roles &roles, const HalfLetterDocumentDesign &d,
                      const Columns &c)
{
    const double w = r.contentWidthMm();
    Band &band = r.addBand(BandKind::PageHeader, 43, QStringLiteral("DetailBand1"));
    Designer g(band, roles, documentStyle(12));
    band.addImage(QStringLiteral("QRImage1"), QRectF(0, 1, 20, 15));
    g.caption(QStringLiteral("QRLabel20"), QRectF(22, 1, 100, 6.5), QString(), Role::Data, left, 14)
        .shrinkToFit = true;
    g.value(QStringLiteral("QRLabel21"), QRectF(22, 7.5, 100, 5));
    g.value(QStringLiteral("QRLabel18"), QRectF(22, 12.5, 100, 5));
    g.value(QStringLiteral("QRLabel30"), QRectF(22, 17.5, 100, 5));
    Element &title = g.caption(QStringLiteral("QRLabel1"), QRectF(124, 1, w - 124, 8),
                               QStringLiteral("ใบส่งของชั่วคราว"), Role::Title, right, 16);
    title.font.italic = true;
    title.shrinkToFit = true;
    const double capX = 142, valX = 160;
    g.caption(QStringLiteral("QRLabel2"), QRectF(capX, 10, 18, 5.5), QStringLiteral("เลขที่"));
    g.value(QStringLiteral("QRLabel57"), QRectF(valX, 10, w - valX, 5.5));
    g.caption(QStringLiteral("QRLabel3"), QRectF(capX, 15.5, 18, 5.5), QStringLiteral("วันที่"));
    g.value(QStringLiteral("invDate"), QRectF(valX, 15.5, w - valX, 5.5));
    g.line(QStringLiteral("rulePartyTop"), 0, 23, w, 23, Role::Frame);

    g.caption(QStringLiteral("QRLabel4"), QRectF(0, 24, 18, 5.5), QStringLiteral("ชื่อลูกค้า"));
    g.value(QStringLiteral("custName"), QRectF(18, 24, 112, 5.5));
    g.caption(QStringLiteral("QRLabel5"), QRectF(0, 29.5, 18, 5.5), QStringLiteral("ที่อยู่"));
    g.value(QStringLiteral("custAddress"), QRectF(18, 29.5, 112, 5.5));
    g.caption(QStringLiteral("QRLabel15"), QRectF(132, 24, 26, 5.5),
              QStringLiteral("กำหนดชำระเงิน"));
    g.value(QStringLiteral("custCre"), QRectF(valX, 24, w - valX, 5.5));
    g.caption(QStringLiteral("QRLabel16"), QRectF(132, 29.5, 26, 5.5),
              QStringLiteral("วันครบกำหนด"));
    g.value(QStringLiteral("dueDate"), QRectF(valX, 29.5, w - valX, 5.5));
    g.line(QStringLiteral("ruleColumnsTop"), 0, 35.5, w, 35.5, Role::Frame);

    const auto col = [&](const QString &name, double x, double width, const QString &text) {
        g.caption(name, QRectF(x, 36, width, 6), text, Role::Caption, centre).shrinkToFit = true;
    };
    col(QStringLiteral("QRLabel7"), c.first, c.firstW,
        d.firstColumn == FirstColumn::LineNumber ? QStringLiteral("ลำดับ") : QStringLiteral("รหัส"));
    col(QStringLiteral("QRLabel9"), c.name, c.nameW, QStringLiteral("รายการ"));
    col(QStringLiteral("QRLabel8"), c.qty, Columns::qtyW, QStringLiteral("จำนวน"));
    col(QStringLiteral("QRLabel37"), c.unit, Columns::unitW, QStringLiteral("หน่วย"));
    col(QStringLiteral("QRLabel10"), c.price, Columns::priceW, QStringLiteral("ราคา/หน่วย"));
    col(QStringLiteral("QRLabel11"), c.disc, Columns::discW, QStringLiteral("ลด %"));
    col(QStringLiteral("QRLabel12"), c.sum, Columns::sumW, QStringLiteral("จำนวนเงิน"));
    g.line(QStringLiteral("ruleColumnsBottom"), 0, 42.5, w, 42.5, Role::Frame);
}

void halfLetterDetail(report::Report &r, Roles &roles, const HalfLetterDocumentDesign &d,
                      const Columns &c)
{
    const double h = lineHeight(12);
    Band &band = r.addBand(BandKind::Detail, h, QStringLiteral("QRBand2"));
    Designer g(band, roles, documentStyle(12));
    firstColumnCell(g, band, d.firstColumn, c, h, 12);
    // The name and the lot in one text, set for each line.
    g.value(QStringLiteral("QRLabel17"), QRectF(c.name, 0, c.nameW, h));
    amountCells(g, c, h);
    report::Report *rep = &r;
    band.beforePrint = [rep](Band &b) {
        b.element(QStringLiteral("QRLabel17"))->text =
            rep->value(QStringLiteral("PRO_NAME")).toString() + ' ' +
            rep->value(QStringLiteral("ATTRIB")).toString();
    };
}

void halfLetterFooter(report::Report &r, Roles &roles)
{
    const double w = r.contentWidthMm();
    Band &band = r.addBand(BandKind::PageFooter, 26, QStringLiteral("QRBand1"));
    Designer g(band, roles, documentStyle(12));
    g.line(QStringLiteral("ruleTotalsTop"), 0, 0.5, w, 0.5, Role::Frame);
    const auto total = [&](const QString &caption, const QString &text, double x, double capW,
                           const QString &value, double valW) {
        g.caption(caption, QRectF(x, 1, capW, 6), text, Role::TotalCaption, left, 14);
        g.value(value, QRectF(x + capW, 1, valW, 6), right);
    };
    total(QStringLiteral("QRLabel28"), QStringLiteral("รวม"), 0, 9, QStringLiteral("QRLabel56"),
          25);
    total(QStringLiteral("QRLabel31"), QStringLiteral("ส่วนลด"), 37, 13, QStringLiteral("QRLabel55"),
          22);
    g.value(QStringLiteral("QRDBText15"), QRectF(72, 1, 8, 6), right).enabled = false;
    g.caption(QStringLiteral("QRLabel36"), QRectF(80, 1, 4, 6), QStringLiteral("%"), Role::Percent)
        .enabled = false;
    total(QStringLiteral("QRLabel38"), QStringLiteral("ราคาสุทธิ"), 37, 13,
          QStringLiteral("QRLabel59"), 22);
    g.caption(QStringLiteral("QRLabel29"), QRectF(88, 1, 17, 6), QStringLiteral("ภาษี"),
              Role::TotalCaption, left, 14)
        .shrinkToFit = true;
    g.value(QStringLiteral("QRDBText13"), QRectF(105, 1, 7, 6), right);
    g.caption(QStringLiteral("QRLabel26"), QRectF(112.5, 1, 4, 6), QStringLiteral("%"),
              Role::Percent);
    g.value(QStringLiteral("QRLabel54"), QRectF(116, 1, 24, 6), right);
    g.caption(QStringLiteral("QRLabel19"), QRectF(146, 1, 24, 6), QStringLiteral("รวมทั้งสิ้น"),
              Role::TotalCaption, left, 14);
    g.value(QStringLiteral("QRLabel53"), QRectF(170, 1, w - 171, 6), right).font =
        captionFont(14, true);
    g.line(QStringLiteral("ruleTotalsBottom"), 0, 7.5, w, 7.5, Role::Frame);

    const double slot = w / 2, lineY = 18;
    g.line(QStringLiteral("QRShape15"), 12, lineY, slot - 12, lineY, Role::SignatureLine);
    g.caption(QStringLiteral("QRLabel24"), QRectF(0, lineY + 0.8, slot, 6),
              QStringLiteral("ผู้รับเงิน"), Role::Signature, centre);
    g.line(QStringLiteral("QRShape5"), slot + 12, lineY, w - 12, lineY, Role::SignatureLine);
    g.caption(QStringLiteral("QRLabel25"), QRectF(slot, lineY + 0.8, slot, 6),
              QStringLiteral("ผู้รับของ"), Role::Signature, centre);
}

QString trimmedText(const db::Query &q, const char *field)
{
    return q.text(QLatin1String(field)).trimmed();
}

// Each non-empty trimmed value with its prefix, in order.
QString prefixed(const QList<QPair<QString, QString>> &prefixAndValue)
{
    QString out;
    for (const auto &[prefix, value] : prefixAndValue)
        if (!value.trimmed().isEmpty())
            out += prefix + value.trimmed();
    return out;
}

} // namespace

QString DocumentPrintTotals::amount_text() const
{
    return text::formatFloat(QStringLiteral("#######0.00"), grand_total);
}

void designLetterDocument(report::Report &report, Roles &roles, const LetterDocumentDesign &design)
{
    report.page = report::PageSetup::letter();
    report.page.setMargins(1.27, 9.906, 5.08, 5.08);
    const Columns c = columnsFor(report.contentWidthMm(), design);
    pageHeader(report, roles, design, c);
    detailBand(report, roles, design, c);
    pageFooter(report, roles, design);
}

void designHalfLetterDocument(report::Report &report, Roles &roles,
                              const HalfLetterDocumentDesign &design)
{
    const double width = 8.5 * 25.4, height = 5.5 * 25.4;
    report.page = design.printerPaper ? report::PageSetup::printerDefault(width, height)
                                      : report::PageSetup::customInches(8.5, 5.5);
    report.page.setMargins(5.08, 5.08, 5.08, 5.08);
    LetterDocumentDesign columns;
    columns.firstColumn = design.firstColumn;
    columns.lot = LotPrint::LinesBelow; // no lot column
    const Columns c = columnsFor(report.contentWidthMm(), columns);
    halfLetterHeader(report, roles, design, c);
    halfLetterDetail(report, roles, design, c);
    halfLetterFooter(report, roles);
}

void applyStationery(report::Report &report, const Roles &roles, const QString &line1)
{
    if (line1 == QLatin1String("0")) {
        showRoles(
            report, roles,
            {Role::Frame, Role::Caption, Role::TotalCaption, Role::SignatureLine, Role::Percent},
            false);
    } else if (line1 == QLatin1String("1")) {
        showRoles(report, roles, {Role::Frame, Role::Caption, Role::TotalCaption}, true);
        if (Element *address2 = report.element(QStringLiteral("QRLabel18")))
            address2->enabled = true;
    }
}

void applyDocumentSet(report::Report &report, const Roles &roles)
{
    showRoles(report, roles,
              {Role::Frame, Role::Caption, Role::TotalCaption, Role::SignatureLine, Role::Title},
              false);
}

QString documentClinicAddress(const db::Query &clinic)
{
    QString out;
    for (const char *field : {"of_add1", "of_add2", "of_add4", "of_zip"})
        out += trimmedText(clinic, field) + ' ';
    return out;
}

QString documentClinicContact(const db::Query &clinic, const QString &telPrefix)
{
    return prefixed({{telPrefix, clinic.text(QStringLiteral("of_tel"))},
                     {QStringLiteral(" Fax. "), clinic.text(QStringLiteral("of_fax"))},
                     {QStringLiteral(" Email : "), clinic.text(QStringLiteral("of_email"))}});
}

QString documentTaxIdLine(const QString &taxId, bool english)
{
    if (taxId.trimmed().isEmpty())
        return QString();
    return (english ? QStringLiteral("Tax ID  ") : QStringLiteral("เลขประจำตัวผู้เสียภาษี  ")) + taxId;
}

QStringList documentPartyAddress(const db::Query &party)
{
    if (party.isEmpty())
        return {QString(), QString()};
    const QString first =
        trimmedText(party, "cust_add1") + prefixed({{" ", party.text("cust_add2")}});
    const QString second =
        prefixed({{QStringLiteral(" "), party.text(QStringLiteral("cust_add4"))},
                  {QStringLiteral(" "), party.text(QStringLiteral("cust_zip"))},
                  {QStringLiteral(" Tel. "), party.text(QStringLiteral("cust_tel"))},
                  {QStringLiteral(" Fax. "), party.text(QStringLiteral("cust_fax"))}});
    return {first, second};
}

QString documentAmountInWords(const DocumentPrintTotals &totals)
{
    return '<' + ThaiBahtText(totals.amount_text()) + '>';
}

} // namespace printouts
