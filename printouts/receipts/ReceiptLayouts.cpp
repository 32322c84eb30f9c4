/*
 * Builds the receipt designs and adapts them to paper and language. A design function adds the
 * bands and places named elements by the width W, while the Designer fills the roles map;
 * applyPaperRules then switches elements by role, and applyCaptions replaces texts by name. Both
 * need the design to exist first. Element names tie these steps together, so a renamed element
 * drops out of the caption lists without an error.
 */
#include "printouts/receipts/ReceiptLayouts.h"
#include "printouts/Designer.h"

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

// The money of a line (unit price, amount) as the screen shows it; quantities and the
// discount percent keep the general number format.
const QString lineAmount = QStringLiteral("##,###,##0.00");

// The line columns shared by the page receipts, measured from the right edge.
struct Columns {
    double first, firstW; // code or line number
    double name, nameW;
    double qty, unit, price, disc, sum;
};

// Works from the right edge inwards, and the name column takes what is left, with 1 mm between
// columns. Width 200 and firstW 29 give sum 175, disc 159, price 137, unit 122, qty 108, name 31
// and nameW 76. A paper too narrow for the fixed columns would make nameW negative.
Columns columnsFor(double width, double firstW)
{
    Columns c;
    c.sum = width - 25;
    c.disc = c.sum - 16;
    c.price = c.disc - 22;
    c.unit = c.price - 15;
    c.qty = c.unit - 14;
    c.first = 1;
    c.firstW = firstW;
    c.name = c.first + firstW + 1;
    c.nameW = c.qty - c.name - 1;
    return c;
}

void columnCaptions(Designer &d, const Columns &c, double y, double h, bool codeColumn,
                    const QStringList &texts, const FontSpec &font)
{
    // The fixed widths 13, 14, 21, 15 and 25 occur again in detailBand and are built into the
    // steps of columnsFor; change all three together or captions and values no longer line up.
    const QList<QPair<double, double>> boxes = {
        {c.first, c.firstW}, {c.name, c.nameW}, {c.qty, 13}, {c.unit, 14},
        {c.price, 21},       {c.disc, 15},      {c.sum, 25}};
    // The caption lists know colCode but not colNo, so a line-number column keeps its Thai heading
    // in an English print.
    const QStringList names = {codeColumn ? "colCode" : "colNo",
                               "colName",
                               "colQty",
                               "colUnit",
                               "colPrice",
                               "colDisc",
                               "colSum"};
    // The three lists are read in parallel, so texts needs an entry for each of the seven columns.
    for (int i = 0; i < names.size(); ++i)
        d.text(names.at(i), QRectF(boxes.at(i).first, y, boxes.at(i).second, h), texts.at(i), font,
               centre, Role::Caption);
}

// Takes the same Columns and codeColumn as columnCaptions, so that the values stand under their
// headings.
void detailBand(report::Report &r, const Columns &c, double h, bool codeColumn)
{
    Band &b = r.addBand(BandKind::Detail, h, QStringLiteral("DetailBand1"));
    if (codeColumn)
        b.addField("lineCode", QRectF(c.first, 0, c.firstW, h), "spr_no", {}, dataFont(), left);
    else
        b.add(ElementKind::LineNumber, "lineNo", QRectF(c.first, 0, c.firstW, h)).font = dataFont();
    // A long description prints smaller rather than cut.
    b.addField("lineName", QRectF(c.name, 0, c.nameW, h), "descrip", {}, dataFont(), left)
        .shrinkToFit = true;
    // The text after the rectangle is the query column. With ReceiptForm::openLinesInOrder it is
    // looked up in service1 for each row.
    b.addField("lineQty", QRectF(c.qty, 0, 13, h), "qty", {}, dataFont(), right);
    b.addField("lineUnit", QRectF(c.unit, 0, 14, h), "u_name", {}, dataFont(), centre);
    b.addField("linePrice", QRectF(c.price, 0, 21, h), "p_peru", lineAmount, dataFont(), right);
    b.addField("lineDisc", QRectF(c.disc, 0, 15, h), "disc", {}, dataFont(), right);
    // Prints the stored sum column, whereas ReceiptData works out its totals from qty, p_peru and
    // disc.
    b.addField("lineSum", QRectF(c.sum, 0, 25, h), "sum", lineAmount, dataFont(), right);
    // With a code column there is no lineNo element; the lookup then gives null and the step is
    // skipped.
    if (Element *no = b.element("lineNo"))
        no->alignment = centre;
}

} // namespace

// Sets the enabled flag of each element that has a role; texts and positions stay as they are.
// Apart from the early return, every flag is written anew, so a second call with another state
// does not depend on the first.
void applyPaperRules(report::Report &report, const Roles &roles, PaperRules rules,
                     const PaperState &s)
{
    // Outside the Out5 rules, every value but "0" counts as pre-printed paper, for example "2".
    bool prePrinted = s.blank != QLatin1String("0");
    if (rules == PaperRules::Out5) {
        // Returns before the loop, so the flags keep whatever they held before the call.
        if (s.blank != QLatin1String("0") && s.blank != QLatin1String("1"))
            return; // neither paper: the whole design prints
        prePrinted = s.blank == QLatin1String("1");
    }
    const bool blank = !prePrinted;
    const bool hasDiscount = s.discount > 0;
    // A tax rate is enough without a discount: rate 7 and discount 0 still show the subtotal.
    const bool subtotal = s.taxRate > 0 || hasDiscount;
    for (auto it = roles.cbegin(); it != roles.cend(); ++it) {
        Element *e = report.element(it.key());
        // A role may name an element the report does not have; it is passed over.
        if (!e)
            continue;
        switch (it.value()) {
        case Role::Data:
        // Data and the payment box print on both kinds of paper.
        case Role::Payment:
            e->enabled = true;
            break;
        case Role::Frame:
        case Role::Caption:
        case Role::SignatureLine:
        case Role::Signature:
        // The trade documents' own roles take no part in a receipt design; they would go
        // with the captions.
        case Role::Title:
        case Role::TotalCaption:
        case Role::Percent:
            // Fixed frames, captions and signatures appear on blank paper only; on pre-printed
            // paper they would print over the form's own.
            e->enabled = blank;
            break;
        case Role::TaxCaption:
            // The caption needs blank paper and VAT, its value below only VAT, so on pre-printed
            // paper the figure stands alone.
            e->enabled = blank && s.vat;
            break;
        case Role::TaxValue:
            e->enabled = s.vat;
            break;
        case Role::DiscountCaption:
            // Out2 goes by the tax mode and not by the amount: without VAT the caption prints on
            // blank paper even for a discount of 0. The other rules ask for a discount above 0.
            e->enabled = blank && (rules == PaperRules::Out2 ? !s.vat : hasDiscount);
            break;
        case Role::DiscountValue:
            // Under Out2 the value prints on pre-printed paper in every tax mode; on blank paper
            // it follows its caption. With VAT on, blank paper shows neither, pre-printed paper
            // just the value.
            e->enabled = rules == PaperRules::Out2 ? (prePrinted || !s.vat) : hasDiscount;
            break;
        case Role::SubtotalCaption:
            // designOut34 gives the subtotal roles to its net sum, so a receipt with neither tax
            // rate nor discount shows just the total.
            e->enabled = blank && subtotal;
            break;
        case Role::SubtotalValue:
            e->enabled = subtotal;
            break;
        }
    }
}

// Names the report lacks are skipped, which lets one list serve designs with and without a code
// column. Call it after the design, since it overwrites the Thai texts set there. The strings are
// read as Latin-1, so Thai text cannot go into these lists.
void applyCaptions(report::Report &report, const QList<EnglishCaption> &captions)
{
    for (const EnglishCaption &c : captions)
        if (Element *e = report.element(QString::fromLatin1(c.element)))
            e->text = QString::fromLatin1(c.english);
}

namespace
{

// The line columns and the totals read the same in both English designs.
const QList<EnglishCaption> englishColumnsAndTotals = {
    {"colCode", "Product ID."},  {"colName", "Product name"},
    {"colQty", "QTY"},           {"colUnit", "Unit"},
    {"colPrice", "Per Unit"},    {"colDisc", "Disc%"},
    {"colSum", "Total"},         {"capNetSum", "Total"},
    {"capDiscount", "Discount"}, {"capAfterDiscount", "After Discount"},
    {"capTax", "Vat"},           {"capTotal", "Grand Total"},
};

} // namespace

// Built at the first call and kept until the program ends, so a PageReceiptStyle can hold a
// pointer to it. Do not call it while static objects of other source files are being set up: the
// shared column list may not exist yet.
const QList<EnglishCaption> &englishCaptionsOut5()
{
    static const QList<EnglishCaption> list =
        QList<EnglishCaption>{
            {"capCustNo", "Cust ID."}, {"capCustName", "Cust name"}, {"capAddress", "Address"},
            {"capRef", "Ref."},        {"capDate", "Date"},          {"capNumber", "NO."},
            {"capDoctor", "Doctor"},   {"capTerm", "TERM"},          {"capDueDate", "Due Date"}} +
        englishColumnsAndTotals +
        QList<EnglishCaption>{
            {"sign1", "Customer"}, {"sign2", "Staff"}, {"sign3", "Payee"}, {"sign4", "Manager"}};
    return list;
}

// Not interchangeable with the Out5 list: sign1 is the payee here but the customer there, in line
// with the order of the signatures in each design.
const QList<EnglishCaption> &englishCaptionsOut3()
{
    static const QList<EnglishCaption> list =
        QList<EnglishCaption>{{"capReceivedFrom", "Cust name"},
                              {"capAddress", "Address"},
                              {"capTreatment", "Ref."},
                              {"capNumber", "NO."},
                              {"capDate", "Date"},
                              {"capTerm", "TERM"},
                              {"capDueDate", "Due Date"},
                              {"capDoctor", "Doctor"}} +
        englishColumnsAndTotals +
        QList<EnglishCaption>{{"sign1", "Payee"}, {"sign2", "Customer"}, {"capRemark", "Remark"}};
    return list;
}

// Elements created with an empty text are places for the form to fill by name. All lengths follow
// W, apart from the fixed caption and amount widths.
void designOut5(report::Report &r, Roles &roles, double W)
{
    const double nameX = du(83);
    // With W 200 the rule stands at 124; the left values end at 123 and the right captions start
    // at 126, so neither touches it.
    const double split = W * 0.62; // the vertical rule of the header box
    Designer h(r.addBand(BandKind::PageHeader, 81, QStringLiteral("PageHeaderBand1")), roles);
    h.image("logo", QRectF(0, 0, du(60), du(60)));
    h.text("title", QRectF(0, 0, W, 8), {}, captionFont(18, true), centre);
    h.text("clinicName", QRectF(nameX, 8.5, W - nameX, 7.5), {}, captionFont(18));
    h.text("clinicAddress", QRectF(nameX, 16, W - nameX, 5), {}, dataFont(12));
    h.text("clinicContact", QRectF(nameX, 21, W - nameX, 5), {}, dataFont(12));
    h.text("taxId", QRectF(nameX, 26, W - nameX, 5), {}, dataFont(12));
    h.value("appointment", QRectF(0, 31, W, 6), right);
    h.frame("headBox", QRectF(0, 38, W, 32));
    h.line("headRule", split, 38, split, 70);
    // The five lists are read in parallel, one entry per row. The empty name marks the row of the
    // second address line, which has a value but no caption.
    const QStringList leftCaps = {"capCustNo", "capCustName", "capAddress", "", "capRef"};
    const QStringList leftTexts = {"รหัสลูกค้า", "ชื่อลูกค้า", "ที่อยู่", "", "อ้างถึง"};
    const QStringList leftValues = {"custNo", "custName", "custAddress1", "custAddress2", "ref"};
    const QStringList rightCaps = {"capDate", "capNumber", "capDoctor", "capTerm", "capDueDate"};
    const QStringList rightTexts = {"วันที่", "เลขที่", "แพทย์", "กำหนดชำระเงิน", "วันครบกำหนด"};
    const QStringList rightValues = {"servDate", "number", "makerNo", "custCre", "dueDate"};
    for (int i = 0; i < 5; ++i) {
        // The last row starts at 63.3 and ends at 69.3, just inside the box that closes at 70. A
        // sixth row would need a taller box and lower column headings.
        const double y = 38.5 + i * 6.2;
        if (!leftCaps.at(i).isEmpty())
            h.caption(leftCaps.at(i), QRectF(2, y, 24, 6), leftTexts.at(i));
        h.value(leftValues.at(i), QRectF(27, y, split - 28, 6));
        h.caption(rightCaps.at(i), QRectF(split + 2, y, 27, 6), rightTexts.at(i));
        h.value(rightValues.at(i), QRectF(split + 30, y, W - split - 31, 6));
    }
    // 29 mm for the product code; the detail band below reuses c and must also get true for
    // codeColumn.
    const Columns c = columnsFor(W, 29);
    h.frame("colBox", QRectF(0, 72, W, 7.5));
    columnCaptions(h, c, 72.5, 6.5, true,
                   {"รหัส", "รายการ", "จำนวน", "หน่วย", "ราคา/หน่วย", "ลด%", "จำนวนเงิน"},
                   captionFont());

    detailBand(r, c, 6, true);

    Designer f(r.addBand(BandKind::PageFooter, 80, QStringLiteral("PageFooterBand1")), roles);
    // With W 200, captions run from 118 to 170 and amounts from 172 to 199, which keeps 2 mm
    // between them.
    const double capX = W - 82, valX = W - 28;
    f.line("footRule", 0, 0, W, 0);
    f.caption("capNetSum", QRectF(capX, 0.5, 52, 6.5), "รวมเงิน ", Role::Caption, right, 16);
    f.value("netSum", QRectF(valX, 0.5, 27, 6.5), right);
    f.caption("capDiscount", QRectF(capX, 7, 52, 6.5), "ส่วนลด", Role::DiscountCaption, right);
    f.value("discount", QRectF(valX, 7, 27, 6.5), right, Role::DiscountValue);
    // Shares the discount roles with the row above, so both rows show or vanish together and the
    // tax row keeps its place.
    f.caption("capAfterDiscount", QRectF(capX, 13.5, 52, 6.5), "ราคาหลังหักส่วนลด",
              Role::DiscountCaption, right);
    f.value("afterDiscount", QRectF(valX, 13.5, 27, 6.5), right, Role::DiscountValue);
    // Caption, rate and percent sign split the 52 mm that other rows give to one caption: 32, 10
    // and 6 wide, with 1 mm between them.
    f.caption("capTax", QRectF(capX, 20, 32, 6.5), "ภาษี", Role::TaxCaption, right);
    f.value("taxRate", QRectF(capX + 33, 20, 10, 6.5), right, Role::TaxValue);
    f.caption("capPercent", QRectF(capX + 44, 20, 6, 6.5), "%", Role::TaxCaption);
    f.value("tax", QRectF(valX, 20, 27, 6.5), right, Role::TaxValue);
    f.frame("wordsBox", QRectF(0, 27.5, W, 8.5));
    // The words end 2 mm before the total's caption, which stands in the same box; long wording
    // shrinks instead of running into it.
    f.text("words", QRectF(2, 28, capX - 4, 7.5), {}, {"CordiaUPC", 14, false, true}).shrinkToFit =
        true;
    f.caption("capTotal", QRectF(capX, 28, 52, 7.5), "รวมเงินทั้งสิ้น", Role::Caption, right, 16);
    f.text("total", QRectF(valX, 28, 27, 7.5), {}, dataFont(16, true), right);
    // The payment lines carry their own role because, unlike captions, they must print on
    // pre-printed paper too.
    f.caption("payBy", QRectF(2, 37, W - 4, 6), "ชำระเงินโดย", Role::Payment);
    f.text("payCheque", QRectF(2, 43, W - 4, 5),
           "( ในกรณีชำระด้วยเช็ค โปรดสั่งจ่ายและขีดคร่อมในนาม บริษัทฯ เท่านั้น )", captionFont(12), left,
           Role::Payment);
    f.caption("payCash", QRectF(2, 48, W - 4, 6), "(  ) เงินสด", Role::Payment);
    f.text("payCard", QRectF(2, 54, W - 4, 5.5),
           "(  ) บัตรเครดิต  ..........................................................."
           "....................................................",
           captionFont(12), left, Role::Payment);
    f.text("payBank", QRectF(2, 59.5, W - 4, 5.5),
           "(  ) เช็คธนาคาร ......................... สาขา .................. เลขที่ "
           "................ ลงวันที่ ................",
           captionFont(12), left, Role::Payment);
    f.signatures({"ผู้รับของ", "ผู้ส่งของ", "ผู้รับเงิน", "ผู้มีอำนาจ"}, 73, W);
}

// Numbers the lines instead of showing codes, prints the address on one line and adds the
// treatment. Its footer has no amount after discount.
void designOut2(report::Report &r, Roles &roles, double W)
{
    // With W 200 the number block starts at 138 and its values at 160; the clinic texts stop 1 mm
    // before the block.
    const double nameX = du(134), blockX = W - 62, valX = W - 40;
    Designer h(r.addBand(BandKind::PageHeader, 76, QStringLiteral("PageHeaderBand1")), roles);
    h.text("title", QRectF(0, 0, W, 9), {}, captionFont(20, true), centre);
    const QStringList caps = {"capNumber", "capDate", "capTerm", "capDueDate"};
    const QStringList texts = {"เลขที่", "วันที่", "เครดิต", "กำหนดชำระ"};
    const QStringList values = {"number", "servDate", "custCre", "dueDate"};
    for (int i = 0; i < caps.size(); ++i) {
        h.caption(caps.at(i), QRectF(blockX, 10 + i * 6, 21, 6), texts.at(i));
        h.value(values.at(i), QRectF(valX, 10 + i * 6, 40, 6));
    }
    h.image("logo", QRectF(0, 10, du(60), du(60)));
    h.text("clinicName", QRectF(nameX, 10, blockX - nameX - 1, 8.5), {}, captionFont(20, true));
    h.text("clinicAddress", QRectF(nameX, 18.5, blockX - nameX - 1, 5), {}, dataFont(12));
    h.text("clinicContact", QRectF(nameX, 23.5, blockX - nameX - 1, 5), {}, dataFont(12));
    h.text("taxId", QRectF(nameX, 28.5, blockX - nameX - 1, 5), {}, dataFont(12));
    // Fifth row of the block above: its rows start at 10, 16, 22 and 28, so the next one falls on
    // 34. Moving the block means moving this row as well.
    h.caption("capDoctor", QRectF(blockX, 34, 21, 6), "รหัสแพทย์");
    h.value("makerNo", QRectF(valX, 34, 40, 6));
    h.line("headRule", 0, 41, W, 41);
    h.caption("capReceivedFrom", QRectF(0, 42, 34, 6), "ได้รับเงินจาก");
    h.value("custName", QRectF(35, 42, W - 35, 6));
    h.caption("capAddress", QRectF(0, 48, 34, 6), "ที่อยู่");
    h.value("custAddress", QRectF(35, 48, W - 35, 6));
    h.caption("capTreatment", QRectF(0, 54, 34, 6), "เพื่อชำระค่ารักษาอาการ");
    // Ends at 66.3, right above the column box at 67, so a taller memo needs the box and the
    // headings moved down.
    h.memo("treatment", QRectF(35, 54.3, W - 35, 12));
    // Line numbers need 9 mm where codes take 29, which leaves the description 20 mm more than in
    // designOut5.
    const Columns c = columnsFor(W, 9);
    h.frame("colBox", QRectF(0, 67, W, 7.5));
    columnCaptions(h, c, 67.5, 6.5, false,
                   {"ที่", "รายการ", "จำนวน", "หน่วย", "ราคา/หน่วย", "ลด %", "รวม"}, captionFont());

    detailBand(r, c, 6, false);

    Designer f(r.addBand(BandKind::PageFooter, 62, QStringLiteral("PageFooterBand1")), roles);
    const double capX = W - 82, amountX = W - 28;
    f.line("footRule", 0, 0, W, 0);
    // An ordinary caption, so on blank paper the net sum is labelled even without tax or discount,
    // unlike in designOut34.
    f.caption("capNetSum", QRectF(capX, 0.5, 52, 6.5), "รวม", Role::Caption, right);
    f.value("netSum", QRectF(amountX, 0.5, 27, 6.5), right);
    f.caption("capDiscount", QRectF(capX, 7, 52, 6.5), "ส่วนลด", Role::DiscountCaption, right);
    f.value("discount", QRectF(amountX, 7, 27, 6.5), right, Role::DiscountValue);
    f.caption("capTax", QRectF(capX, 13.5, 32, 6.5), "ภาษี", Role::TaxCaption, right);
    f.value("taxRate", QRectF(capX + 33, 13.5, 10, 6.5), right, Role::TaxValue);
    f.caption("capPercent", QRectF(capX + 44, 13.5, 6, 6.5), "%", Role::TaxCaption);
    f.value("tax", QRectF(amountX, 13.5, 27, 6.5), right, Role::TaxValue);
    f.frame("wordsBox", QRectF(0, 20.5, W, 8));
    f.value("words", QRectF(2, 21, capX - 4, 7)).shrinkToFit = true;
    f.caption("capTotal", QRectF(capX, 21, 52, 7), "ยอดรวม", Role::Caption, right);
    f.text("total", QRectF(amountX, 21, 27, 7), {}, dataFont(14, true), right);
    f.signatures({"แพทย์", "ผู้รับเงิน", "ลูกค้า"}, 44, W);
    // A copy of the caption font, so the underline stays with this one caption.
    FontSpec underlined = captionFont();
    underlined.underline = true;
    f.text("capRemark", QRectF(0, 52, 20, 6), "หมายเหตุ", underlined, left, Role::Caption);
    f.value("appointment", QRectF(21, 52, W - 21, 6));
}

// One design for two forms. codeColumn sets the first column's width, its heading and its detail
// field; the three must agree, so it is passed on to both column helpers.
void designOut34(report::Report &r, Roles &roles, double W, bool codeColumn)
{
    // The five block rows of 5.5 end at 27.5, above the rule at 28.2; a larger row height would
    // push them through it.
    const double nameX = du(123), blockX = W - 60, valX = W - 35, row = 5.5;
    Designer h(r.addBand(BandKind::PageHeader, 56.5, QStringLiteral("PageHeaderBand1")), roles);
    h.text("title", QRectF(0, 0, blockX - 1, 7), {}, captionFont(18, true));
    const QStringList caps = {"capNumber", "capDate", "capTerm", "capDueDate", "capDoctor"};
    const QStringList texts = {"เลขที่", "วันที่", "เครดิต", "วันครบชำระ", "รหัสแพทย์"};
    const QStringList values = {"number", "servDate", "custCre", "dueDate", "makerNo"};
    for (int i = 0; i < caps.size(); ++i) {
        h.caption(caps.at(i), QRectF(blockX, i * row, 24, row), texts.at(i));
        h.value(values.at(i), QRectF(valX, i * row, 35, row));
    }
    h.image("logo", QRectF(0, 7, du(71), du(71)));
    h.text("clinicName", QRectF(nameX, 7, blockX - nameX - 1, 6.5), {}, captionFont(16, true));
    h.text("clinicAddress", QRectF(nameX, 13.5, blockX - nameX - 1, 4.5), {}, dataFont(12));
    h.text("clinicContact", QRectF(nameX, 18, blockX - nameX - 1, 4.5), {}, dataFont(12));
    h.text("taxId", QRectF(nameX, 22.5, blockX - nameX - 1, 4.5), {}, dataFont(12));
    h.line("headRule", 0, 28.2, W, 28.2);
    h.caption("capReceivedFrom", QRectF(0, 28.5, 34, row), "ได้รับเงินจาก");
    h.value("custName", QRectF(35, 28.5, W - 35, row));
    h.caption("capAddress", QRectF(0, 34, 34, row), "ที่อยู่");
    h.value("custAddress", QRectF(35, 34, W - 35, row));
    h.caption("capTreatment", QRectF(0, 39.5, 34, row), "เพื่อชำระค่ารักษาอาการ");
    // Ends at 49.9, and the column headings follow at 50.2.
    h.memo("treatment", QRectF(35, 39.7, W - 35, 10.2), 12);
    const Columns c = columnsFor(W, codeColumn ? 29 : 9);
    columnCaptions(
        h, c, 50.2, 5.8, codeColumn,
        {codeColumn ? "รหัส" : "ที่", "รายการ", "จำนวน", "หน่วย", "ราคา/หน่วย", "ส่วนลด%", "รวม"},
        {"EucrosiaUPC", 14, true, false, true});

    detailBand(r, c, row, codeColumn);

    Designer f(r.addBand(BandKind::PageFooter, 29.5, QStringLiteral("PageFooterBand1")), roles);
    f.line("footRule", 0, 0, W, 0);
    const double y = 0.3;
    // The whole money row fits in one line by fixed positions, not by W. The total starts at 177
    // and gets the rest, 23 mm with W 200, so this footer suits only paper clearly wider than 177
    // mm.
    f.caption("capNetSum", QRectF(0, y, 12, row), "รวม", Role::SubtotalCaption);
    // The amounts of the one footer row keep 2 mm from the next caption; a large one prints
    // smaller rather than run into it.
    f.value("netSum", QRectF(12, y, 21, row), right, Role::SubtotalValue).shrinkToFit = true;
    f.caption("capDiscount", QRectF(35, y, 15, row), "ส่วนลด", Role::DiscountCaption);
    f.value("discount", QRectF(50, y, 20, row), right, Role::DiscountValue).shrinkToFit = true;
    f.caption("capAfterDiscount", QRectF(72, y, 23, row), "ราคาสุทธิ", Role::DiscountCaption);
    f.value("afterDiscount", QRectF(95, y, 20, row), right, Role::DiscountValue).shrinkToFit = true;
    f.caption("capTax", QRectF(117, y, 9, row), "ภาษี", Role::TaxCaption);
    f.value("taxRate", QRectF(126, y, 7, row), right, Role::TaxValue);
    f.caption("capPercent", QRectF(133, y, 4, row), "%", Role::TaxCaption);
    f.value("tax", QRectF(137, y, 18, row), right, Role::TaxValue).shrinkToFit = true;
    // No role is passed here, while the other captions of this row name one that depends on tax or
    // discount.
    f.caption("capTotal", QRectF(157, y, 20, row), "รวมทั้งสิ้น");
    f.text("total", QRectF(177, y, W - 177, row), {}, dataFont(14, true), right);
    f.line("footRule2", 0, 6.1, W, 6.1);
    // Stands below the second rule with the full width to itself, so it seldom needs to shrink.
    f.value("words", QRectF(0, 6.4, W, row)).shrinkToFit = true;
    f.signatures({"ผู้รับเงิน", "ลูกค้า"}, 17.5, W);
    FontSpec underlined = captionFont();
    underlined.underline = true;
    f.text("capRemark", QRectF(0, 23.7, 20, row), "หมายเหตุ", underlined, left, Role::Caption);
    f.value("appointment", QRectF(21, 23.7, W - 21, row));
}

// Lays out the roll from top to bottom with y as a running cursor: each block is placed at y and
// then moves it on by its height. To insert a row, add the element and the matching step, and what
// follows shifts down by itself. narrow selects smaller fonts, rows and columns.
void designSlip(report::Report &r, double W, bool narrow)
{
    const double big = narrow ? 11 : 13, normal = narrow ? 9 : 11, row = narrow ? 4 : 4.6;
    Roles unused; // the slips print everything
    const FontSpec cap = captionFont(normal), val = dataFont(normal);
    // Starts with height 0 because the height is known only after the last element; it is set from
    // y at the end.
    Designer t(r.addBand(BandKind::Title, 0, QStringLiteral("TitleBand1")), unused);
    double y = 0;
    t.text("title", QRectF(0, y, W, row + 1), {}, captionFont(big, true), centre);
    y += row + 1;
    const double logo = du(71);
    t.image("logo", QRectF(0, y, logo, logo));
    t.text("capNumber", QRectF(logo + 1, y + 2, 10, row), "เลขที่", cap);
    t.text("number", QRectF(logo + 11, y + 2, W - logo - 11, row), {}, val);
    t.text("capDate", QRectF(logo + 1, y + 2 + row, 10, row), "วันที่", cap);
    t.text("servDate", QRectF(logo + 11, y + 2 + row, W - logo - 11, row), {}, val);
    // Moves on by the logo's height alone, so the number and date beside it must not reach lower
    // than the logo.
    y += logo + 0.5;
    t.text("clinicName", QRectF(0, y, W, row + 1), {}, captionFont(big, true));
    y += row + 1;
    // Each of the five lines takes its row even when its text is empty, so the slip's head does
    // not change in height.
    for (const char *name : {"clinicLine1", "clinicLine2", "clinicLine3", "email", "taxId"}) {
        t.text(name, QRectF(0, y, W, row), {}, val);
        y += row;
    }
    t.line("rule1", 0, y + 0.3, W, y + 0.3);
    y += 0.6;
    const double capW = narrow ? 8 : 10;
    t.text("capDoctor", QRectF(0, y, capW, row), "แพทย์", cap);
    t.text("makerName", QRectF(capW, y, W - capW, row), {}, val);
    y += row;
    t.line("rule2", 0, y + 0.3, W, y + 0.3);
    y += 0.6;
    t.text("capPatient", QRectF(0, y, capW, row), "คนไข้", cap);
    t.text("custName", QRectF(capW, y, W - capW, row), {}, val);
    y += row;
    const double cardW = narrow ? 22 : 26;
    t.text("capCard", QRectF(0, y, cardW, row), "เลขประจำตัวประชาชน", cap);
    t.text("custCard", QRectF(cardW + 1, y, W - cardW - 1, row), {}, val);
    y += row;
    t.text("capAddress", QRectF(0, y, capW, row), "ที่อยู่", cap);
    // Goes straight to the band for a memo with the slip's own font. Its height and the step after
    // it are both three rows and must stay equal.
    r.band(QStringLiteral("TitleBand1"))
        ->addMemo("custAddress", QRectF(capW, y, W - capW, 3 * row), {}, val);
    y += 3 * row;
    t.line("rule3", 0, y + 0.3, W, y + 0.3);
    y += 0.6;
    // Used for headings, lines and totals alike. With W 72 on the wide slip, quantity runs from 0
    // to 9, name from 10 to 54 and amount from 55 to 72.
    const double qtyW = narrow ? 6 : 9, amountW = narrow ? 15 : 17;
    t.text("colQty", QRectF(0, y, qtyW, row), narrow ? "#" : "จำนวน", cap, centre);
    t.text("colName", QRectF(qtyW + 1, y, W - qtyW - amountW - 2, row), "รายการ", cap);
    t.text("colSum", QRectF(W - amountW, y, amountW, row), "จำนวนเงิน", cap, right);
    y += row;
    t.line("rule4", 0, y + 0.3, W, y + 0.3);
    r.band(QStringLiteral("TitleBand1"))->height = y + 0.8;

    Band &d = r.addBand(BandKind::Detail, row, QStringLiteral("DetailBand1"));
    d.addField("lineQty", QRectF(0, 0, qtyW, row), "qty", {}, val, centre);
    Element &name =
        d.addMemo("lineName", QRectF(qtyW + 1, 0, W - qtyW - amountW - 2, row), {}, val);
    // Aligned to the top, so the amount stays level with the first line of the description if the
    // row is taller than one line.
    d.addField("lineSum", QRectF(W - amountW, 0, amountW, row), "sum", lineAmount, val,
               right | Qt::AlignTop);
    name.field = QStringLiteral("descrip");

    Designer s(r.addBand(BandKind::Summary, 0, QStringLiteral("SummaryBand1")), unused);
    y = 0;
    s.line("rule5", 0, 0.3, W, 0.3);
    y += 0.6;
    // The middle row serves either tax or discount; its caption is empty here, so the form has to
    // supply both the wording and the amount.
    const QStringList caps = {"capNetSum", "capTaxOrDiscount", "capTotal"};
    const QStringList texts = {"รวมเงิน", QString(), "เป็นเงิน"};
    const QStringList values = {"netSum", "taxOrDiscount", "total"};
    for (int i = 0; i < caps.size(); ++i) {
        s.text(caps.at(i), QRectF(0, y, W - amountW - 1, row), texts.at(i), cap, right);
        s.text(values.at(i), QRectF(W - amountW, y, amountW, row), {}, val, right);
        y += row;
    }
    s.line("rule6", 0, y + 0.3, W, y + 0.3);
    y += 0.6;
    s.text("words", QRectF(0, y, W, row), {}, val, centre).shrinkToFit = true;
    // Leaves 9 mm of free paper above the line for the signature.
    y += row + 9;
    s.line("signLine1", W * 0.15, y, W * 0.85, y);
    s.text("sign1", QRectF(0, y + 0.5, W, row), "ผู้รับเงิน", cap, centre);
    // As with the title band, set last from the cursor; it includes the row of the signature
    // caption and a small margin.
    r.band(QStringLiteral("SummaryBand1"))->height = y + row + 1;
}

} // namespace printouts
