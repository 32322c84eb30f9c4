/*
 * Lists the visits of a date range with their medicine lines, for all patients or for names
 * containing a text, and prints them as a line list or as a record per visit. statement() joins
 * the visit, its lines, the screening values and the patient into one row per line, so the visit's
 * own values repeat from row to row. The grid and both layouts work from these rows in Query1:
 * designLines() prints them one by one, designRecords() groups them by visit number and relies on
 * the sort order for that. Moving through the grid also feeds the name filter.
 */
#include "reports/visits/cfMaster7.h"

#include "core/FormChrome.h"
#include "core/text/DateText.h"
#include "db/Query.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using reports::Field;

TfMaster7::TfMaster7(QWidget *parent)
    : VisitStateReport(QStringLiteral("fMaster7"), QStringLiteral(" การตรวจ - รักษา (รายละเอียด)"),
                       parent)
{
    policies.startLabel = QStringLiteral("วันที่รักษาตั้งแต่");
    policies.csvThai = QStringLiteral("รายงานการตรวจรักษา.csv");
    policies.csvEnglish = QStringLiteral("Report_.csv");
    // The visit's TOTAL repeats on each of its line rows, so adding it up by row would count it
    // several times: a visit of 300 with three lines would come to 900. designLines() adds the
    // line totals, TOTAL_1, instead.
    policies.moneyField.clear();
    patientChoice = new QButtonGroup(this);
    RadioGroup2 = chrome::radioGroup("RadioGroup2", QStringLiteral(" ลูกค้า - คนไข้  "),
                                     {QStringLiteral("ทั้งหมด"), QStringLiteral("เฉพาะราย")},
                                     patientChoice, 0, 2);
    Label3 = chrome::named(new QLabel(QStringLiteral("ชิ่อลูกค้า ( ส่วนหนึ่งของชื่อ )")), "Label3");
    Edit1 = chrome::named(new QLineEdit, "Edit1");
    Edit1->setMinimumWidth(220);
    filterBar()->addWidget(RadioGroup2);
    filterBar()->addWidget(Label3);
    filterBar()->addWidget(Edit1);
    Button3 = makeRunButton("Button3", QStringLiteral("&ประมวลผล"));
    SpeedButton4 = makePreviewButton("SpeedButton4", QStringLiteral("&รายงาน 1"), 1);
    SpeedButton3 = makePreviewButton("SpeedButton3", QStringLiteral("&รายงานละเอียด"), 2);
    // The style's own measure leaves the Thai caption's last letters out.
    SpeedButton3->setMinimumWidth(
        SpeedButton3->fontMetrics().horizontalAdvance(QStringLiteral("รายงานละเอียด")) + 32);
    SpeedButton8 = makeExportButton("SpeedButton8", QStringLiteral("Export CSV"));
    SpeedButton1 = makeCloseButton("SpeedButton1", QStringLiteral("เ&ลิก"));
    using reports::gridColumn;
    const auto right = reports::rightAligned;
    setGridColumns({gridColumn(QStringLiteral("SERV_NO"), QStringLiteral("เลขที่"), 110),
                    gridColumn(QStringLiteral("SERV_DATE"), QStringLiteral("วันที่"), 90),
                    gridColumn(QStringLiteral("CUST_NAME"), QStringLiteral("ลูกค้า"), 180),
                    gridColumn(QStringLiteral("MAKER_NAME"), QStringLiteral("แพทย์"), 140),
                    gridColumn(QStringLiteral("SICKNESS"), QStringLiteral("อาการป่วย"), 140),
                    gridColumn(QStringLiteral("TOTAL"), QStringLiteral("จำนวนเงิน")),
                    gridColumn(QStringLiteral("REM2"), QStringLiteral("REM2")),
                    gridColumn(QStringLiteral("AUTO"), QStringLiteral("ลำดับ"), 50),
                    gridColumn(QStringLiteral("SPR_NO"), QStringLiteral("รหัสยา"), 90),
                    gridColumn(QStringLiteral("DESCRIP"), QStringLiteral("ชื่อยา  - เวชภัณฑ์"), 180),
                    gridColumn(QStringLiteral("QTY"), QStringLiteral("จำนวน"), 60, right),
                    gridColumn(QStringLiteral("U_NAME"), QStringLiteral("หน่วยนับ"), 70),
                    gridColumn(QStringLiteral("P_PERU"), QStringLiteral("ราคา / หน่วย"), 90, right),
                    gridColumn(QStringLiteral("DISC"), QStringLiteral("ลด %"), 60, right),
                    gridColumn(QStringLiteral("SUM"), QStringLiteral("เป็นเงิน"), 90, right),
                    gridColumn(QStringLiteral("TAX_RATE"), QStringLiteral("อ.ภาษี"), 60, right),
                    gridColumn(QStringLiteral("TAX"), QStringLiteral("ภาษี"), 70, right),
                    gridColumn(QStringLiteral("TOTAL_1"), QStringLiteral("รวม"), 90, right)},
                   {QStringLiteral("TOTAL"), QStringLiteral("REM2")});
    connect(patientChoice, &QButtonGroup::idClicked, this, &TfMaster7::RadioGroup2Click);
    // Enter in the name field moves the focus to the run button; it does not start the run itself.
    connect(Edit1, &QLineEdit::returnPressed, this, [this] { Button3->setFocus(); });
    connect(Query1, &db::Query::currentChanged, this, &TfMaster7::copyCurrentName);
}

// The order here is the column order of the SELECT. The tables share names such as serv_no and
// total, so each column carries its table: CUST_ALG becomes customer.cust_alg.
QVector<Field> TfMaster7::fields()
{
    QVector<Field> f;
    auto add = [&f](const QString &table, std::initializer_list<const char *> names) {
        for (const char *n : names)
            f.append({QLatin1String(n), table + QString::fromLatin1(n).toLower()});
    };
    add(QStringLiteral("service."), {"SERV_NO", "SERV_DATE", "CUST_NAME", "MAKER_NO", "MAKER_NAME",
                                     "RECV_DATE", "SICKNESS", "REM", "REM2"});
    add(QStringLiteral("service1."),
        {"AUTO", "SPR_NO", "DESCRIP", "ATTRIB", "QTY", "U_NAME", "SPR_GROUP", "WARN_TERM",
         "WARN_DATE", "P_PERU", "DISC", "SUM", "TAX_RATE", "TAX", "CUT_STOCK", "STK_POST"});
    // Both the visit and its line have a total. The line's is named TOTAL_1, which leaves TOTAL
    // for the visit's amount added next.
    f.append({QStringLiteral("TOTAL_1"), QStringLiteral("service1.total")});
    add(QStringLiteral("service."), {"TOTAL", "CUST_NO"});
    add(QStringLiteral("filter."), {"inv_no", "weight", "height", "sys", "dia", "pulse"});
    add(QStringLiteral("customer."), {"CUST_SEX", "CUST_BIRTH", "CUST_ALG"});
    add(QStringLiteral("service1."), {"ATTRIB2"});
    return f;
}

QString TfMaster7::ageText(const QString &birth, const QString &visitDate)
{
    const QString age = AgeAtVisitText(birth, visitDate);
    return age.isEmpty() ? QStringLiteral("0ป. 0ด.") : age;
}

// The name filter stays disabled until the choice by name is clicked.
void TfMaster7::firstActivation()
{
    VisitStateReport::firstActivation();
    Label3->setEnabled(false);
    Edit1->setEnabled(false);
}

// Id 1 is the choice by name. Only then are the caption and field enabled; with id 0 the field
// keeps its text but statement() ignores it.
void TfMaster7::RadioGroup2Click()
{
    const bool one = patientChoice->checkedId() == 1;
    Label3->setEnabled(one);
    Edit1->setEnabled(one);
    if (one)
        Button3->setFocus();
}

// Copies the name even while the field is disabled, so choosing the filter by name after a run
// starts with the patient of the current row. Moving to another row replaces what was typed. A row
// below 0 means there is no current row, and the text is kept.
void TfMaster7::copyCurrentName()
{
    if (Query1->row() >= 0)
        Edit1->setText(Query1->text(QStringLiteral("CUST_NAME")));
}

// The outer joins keep a visit that has no lines, screening values or customer record, with nulls
// in the columns concerned. A visit without lines therefore gives one row with a null AUTO, which
// designRecords() tests for.
void TfMaster7::statement()
{
    Query1->addSql(QStringLiteral("select ") + reports::selectList(fields()) +
                   QStringLiteral(" from service left outer join service1 on service.serv_no = "
                                  "service1.serv_no left outer join filter on service.serv_no = "
                                  "filter.inv_no left outer join customer on service.cust_no = "
                                  "customer.cust_no where ") +
                   rangeCondition(QStringLiteral("service.Serv_date")));
    // Only id 1 adds the filter. With no button chosen checkedId() is -1, and the run covers all
    // patients just as id 0 does.
    if (patientChoice->checkedId() == 1) {
        Query1->addSql(QStringLiteral(" and service.cust_name like :pcust_name "));
        // The typed text may stand anywhere in the name: "som" is bound as "%som%". An empty text
        // gives "%%", which matches any name that is not null. A % or _ typed by the user works as
        // a LIKE wildcard.
        Query1->setParam(QStringLiteral("pcust_name"),
                         QStringLiteral("%") + chrome::textOf(Edit1) + QStringLiteral("%"));
    }
    // The visit number as an expression: the rows come through the range index and are
    // sorted, instead of a walk through every visit in number order.
    Query1->addSql(QStringLiteral(" order by service.serv_no || '', auto "));
    bindRange(*Query1);
}

void TfMaster7::design(report::Report &report, int layout)
{
    if (layout == 1)
        designLines(report);
    else
        designRecords(report);
}

void TfMaster7::designLines(report::Report &report)
{
    reports::ListLayout spec;
    spec.title = QStringLiteral("รายงานการตรวจรักษา");
    const auto right = reports::rightAligned;
    spec.columns = {{QStringLiteral("เลขที่"), QStringLiteral("SERV_NO"), 1.3},
                    {QStringLiteral("วันที่"), QStringLiteral("SERV_DATE"), 1.1},
                    {QStringLiteral("ลูกค้า"), QStringLiteral("CUST_NO"), 0.9},
                    {QStringLiteral("แพทย์"), QStringLiteral("MAKER_NO"), 0.8},
                    {QStringLiteral("รหัสยา"), QStringLiteral("SPR_NO"), 1.0},
                    {QStringLiteral("ชื่อยา - เวชภัณฑ์"), QStringLiteral("DESCRIP"), 2.2},
                    {QStringLiteral("จำนวน"), QStringLiteral("QTY"), 0.7, right},
                    {QStringLiteral("ราคา / หน่วย"), QStringLiteral("P_PERU"), 1.0, right},
                    {QStringLiteral("จำนวนเงิน"), QStringLiteral("TOTAL_1"), 1.1, right}};
    const QVector<double> lefts = listLayout(report, spec);
    Money sum;
    // Adds the line totals of all rows; a visit without lines has a null here and counts as 0, so
    // 120, 80 and null make 200.
    for (int row = 0; row < Query1->recordCount(); ++row)
        sum.add(Query1->value(row, QStringLiteral("TOTAL_1")).toDouble());
    report::Band *footer = report.band(report::BandKind::PageFooter);
    const report::FontSpec font{QStringLiteral("EucrosiaUPC"), 14};
    // Starts 25 mm left of the last column and is 24 wide, so the right-aligned caption ends 1 mm
    // before the amount.
    footer->addText(QStringLiteral("totalCaption"), QRectF(lefts.last() - 25, 2, 24, 6),
                    QStringLiteral("รวมเงิน"), font, right);
    report::Element &total =
        footer->add(report::ElementKind::Field, QStringLiteral("total"),
                    QRectF(lefts.last(), 2, report.contentWidthMm() - lefts.last() - 1, 6));
    total.font = font;
    total.alignment = right;
    // Set as a number and not as finished text, unlike the caption beside it.
    total.value = sum.value();
}

// Builds a page header, a group header with the visit's values and a detail band for its lines.
// The value texts are created empty, apart from the SPR_NO field, and the beforePrint handlers
// fill them at print time.
void TfMaster7::designRecords(report::Report &report)
{
    using report::BandKind;
    const double width = report.contentWidthMm();
    const report::FontSpec font{QStringLiteral("EucrosiaUPC"), 14};
    const report::FontSpec data{QStringLiteral("CordiaUPC"), 14};
    report::Band &header =
        report.addBand(BandKind::PageHeader, 14, QStringLiteral("PageHeaderBand1"));
    header.addText(QStringLiteral("title"), QRectF(0, 0, width, 9),
                   QStringLiteral("รายงานการตรวจรักษา"), {QStringLiteral("EucrosiaUPC"), 18, true},
                   Qt::AlignCenter);
    header.addText(QStringLiteral("pageCaption"), QRectF(width - 28, 7, 10, 6),
                   QStringLiteral("หน้า"), font);
    header
        .add(report::ElementKind::PageNumber, QStringLiteral("pageNo"),
             QRectF(width - 18, 7, 18, 6))
        .font = font;

    report::Band &group = report.addBand(BandKind::GroupHeader, 41, QStringLiteral("QRGroup1"));
    db::Query *q = Query1;
    // A new visit header starts when SERV_NO changes from one row to the next. This needs the rows
    // of a visit side by side, which the ORDER BY in statement() provides; in another order a
    // visit would get several headers.
    group.groupKey = [q](int row) { return q->value(row, QStringLiteral("SERV_NO")); };
    group.addLine(QStringLiteral("groupRule"), 0, 0.5, width, 0.5);
    // Caption and value pairs of the visit header: name, caption, left, caption width, value
    // width, row.
    struct Pair {
        // Names the value element, and for most pairs also the query field that beforePrint copies
        // into it. The pairs age and pressure are no fields and are composed there.
        const char *name;
        QString caption;
        double x, cw, w;
        int row;
    };
    const QVector<Pair> pairs = {{"SERV_NO", QStringLiteral("บิลเลขที่"), 0, 14, 22, 0},
                                 {"CUST_NAME", QStringLiteral("ลูกค้า"), 37, 11, 48, 0},
                                 {"age", QStringLiteral("อายุ"), 97, 9, 20, 0},
                                 {"CUST_SEX", QStringLiteral("เพศ"), 127, 8, 12, 0},
                                 {"weight", QStringLiteral("นน."), 148, 7, 10, 0},
                                 {"height", QStringLiteral("ส่วนสูง"), 166, 13, width - 179, 0},
                                 {"SERV_DATE", QStringLiteral("วันที่"), 0, 14, 22, 1},
                                 {"MAKER_NAME", QStringLiteral("แพทย์"), 37, 11, 48, 1},
                                 {"pressure", QStringLiteral("ความดัน"), 97, 14, 40, 1},
                                 {"SICKNESS", QStringLiteral("ชื่อโรค"), 0, 14, width - 14, 2},
                                 {"CUST_ALG", QStringLiteral("แพ้ยา"), 0, 14, width - 14, 3}};
    for (const Pair &p : pairs) {
        // Rows 0 to 3 land at 1, 7, 28 and 34 mm. The gap between rows 1 and 2 holds the two
        // memos, which run from 13 to 27, and row 3 ends at 40, inside the band's 41.
        const double y = 1 + (p.row == 0 ? 0 : p.row == 1 ? 6 : p.row == 2 ? 27 : 33);
        group.addText(QStringLiteral("caption_") + QLatin1String(p.name), QRectF(p.x, y, p.cw, 6),
                      p.caption, font);
        group.addText(QLatin1String(p.name), QRectF(p.x + p.cw, y, p.w, 6), QString(), data)
            .shrinkToFit = true;
    }
    group.addMemo(QStringLiteral("treatment"), QRectF(0, 13, width / 2 - 2, 14), QString(), data);
    group.addMemo(QStringLiteral("diagnosis"), QRectF(width / 2, 13, width / 2, 14), QString(),
                  data);
    // The handlers keep this pointer and the group key keeps Query1, so the report and the query
    // both have to live until printing ends.
    report::Report *r = &report;
    group.beforePrint = [r](report::Band &band) {
        auto text = [r](const char *field) { return r->value(QLatin1String(field)).toString(); };
        for (const char *f : {"SERV_NO", "CUST_NAME", "CUST_SEX", "weight", "height", "SERV_DATE",
                              "MAKER_NAME", "SICKNESS", "CUST_ALG"})
            band.element(QLatin1String(f))->text = text(f);
        // The birth date may be null through the outer join; ageText() then prints "0ป. 0ด." and
        // not a blank.
        band.element(QStringLiteral("age"))->text = ageText(text("CUST_BIRTH"), text("SERV_DATE"));
        // Readings of 120, 80 and 72 print as "120/80/72". A visit without screening values prints
        // just the two slashes.
        band.element(QStringLiteral("pressure"))->text =
            text("sys") + QStringLiteral("/") + text("dia") + QStringLiteral("/") + text("pulse");
        band.element(QStringLiteral("treatment"))->text =
            QStringLiteral("บันทึกการรักษา\n") + text("REM2");
        band.element(QStringLiteral("diagnosis"))->text =
            QStringLiteral("บันทึกคำวินิจฉัย สั่งการ\n") + text("REM");
    };

    report::Band &detail = report.addBand(BandKind::Detail, 6, QStringLiteral("DetailBand1"));
    detail.addText(QStringLiteral("caption_SPR_NO"), QRectF(10, 0, 14, 6), QStringLiteral("รหัสยา"),
                   font);
    detail.addField(QStringLiteral("SPR_NO"), QRectF(24, 0, 24, 6), QStringLiteral("SPR_NO"), {},
                    data);
    detail.addText(QStringLiteral("caption_DESCRIP"), QRectF(50, 0, 28, 6),
                   QStringLiteral("ชื่อยา - เวชภัณฑ์"), font);
    detail.addText(QStringLiteral("DESCRIP"), QRectF(78, 0, 70, 6), QString(), data).shrinkToFit =
        true;
    detail.addText(QStringLiteral("caption_QTY"), QRectF(150, 0, 12, 6), QStringLiteral("จำนวน"),
                   font);
    detail.addText(QStringLiteral("QTY"), QRectF(162, 0, width - 162, 6), QString(), data);
    detail.beforePrint = [r](report::Band &band) {
        auto text = [r](const char *field) { return r->value(QLatin1String(field)).toString(); };
        // A visit without lines keeps its record but prints no empty line captions.
        const bool line = !r->value(QStringLiteral("AUTO")).isNull();
        // Set on each row in both directions, since the same elements serve all rows: once
        // switched off for a visit without lines, they must come back on for the next line.
        for (report::Element &e : band.elements)
            e.enabled = line;
        band.element(QStringLiteral("DESCRIP"))->text =
            text("DESCRIP") + QStringLiteral(" ") + text("ATTRIB2");
        // A throwaway element, used only for its default number format. QTY shares one text with
        // the unit name, so it has to be formatted before the two are joined.
        report::Element qty;
        band.element(QStringLiteral("QTY"))->text =
            qty.formatValue(r->value(QStringLiteral("QTY"))) + QStringLiteral(" ") + text("U_NAME");
    };
    report.addBand(BandKind::PageFooter, 8, QStringLiteral("PageFooterBand1"));
}
