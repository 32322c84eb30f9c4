/*
 * Lists the product and treatment lines of the visits in a date range, for all product groups or
 * one, and prints them with totals of quantity and amount. statement() joins the lines to their
 * visits through the column list of fields(), whose aliases are the names the grid and design()
 * read by. The group box is read only when the second radio button is chosen. The print button
 * runs the query again before rendering, so the paper follows the filters as they stand, not the
 * rows seen earlier.
 */
#include "reports/visits/crep_group.h"

#include "core/FormChrome.h"
#include "db/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

using reports::Field;

Trep_group::Trep_group(QWidget *parent)
    : ReportFrame(QStringLiteral("rep_group"),
                  QStringLiteral(" รายงานค่าตรวจ / รักษา - ยา - เวชภัณฑ์ แยกตามกลุ่ม"), parent)
{
    policies.setupGuard = false;
    policies.placement = Placement::Centred;
    policies.csvThai = QStringLiteral("รายงานค่าตรวจรักษาตามกลุ่ม.csv");
    policies.csvEnglish = QStringLiteral("Report_.csv");
    Label1->setText(QStringLiteral(" ตั้งแต่วันที่"));
    // No button is checked here, so checkedId() gives -1 until the user chooses. The handlers
    // compare with 1 alone, which makes -1 count as all groups.
    groupChoice = new QButtonGroup(this);
    RadioGroup1 = chrome::radioGroup("RadioGroup1", QStringLiteral(" เลือก  "),
                                     {QStringLiteral("ทั้งหมด"), QStringLiteral("เฉพาะกลุ่ม")},
                                     groupChoice, 0, 2);
    Label3 = chrome::named(new QLabel(QStringLiteral("กลุ่มที่ต้องการ")), "Label3");
    Edit1 = chrome::named(new QLineEdit, "Edit1");
    Edit1->setMaxLength(5);
    Edit1->setFixedWidth(80);
    filterBar()->addWidget(RadioGroup1);
    filterBar()->addWidget(Label3);
    filterBar()->addWidget(Edit1);
    filterBar()->addWidget(new QLabel(QStringLiteral("กลุ่ม สามารถกำหนดได้จาก ทะเบียนยา - เวชภัณฑ์ ")));
    Button1 = makeRunButton("Button1", QStringLiteral("ประมวลผล"));
    Button2 = chrome::named(new QPushButton(QStringLiteral("รายงาน")), "Button2");
    buttonBar()->addWidget(Button2);
    connect(Button2, &QPushButton::clicked, this, &Trep_group::Button2Click);
    SpeedButton8 = makeExportButton("SpeedButton8", QStringLiteral("Export CSV"));
    SpeedButton1 = makeCloseButton("SpeedButton1", QStringLiteral("เลิก"));
    using reports::gridColumn;
    const auto right = reports::rightAligned;
    setGridColumns(
        {gridColumn(QStringLiteral("AUTO"), QStringLiteral("AUTO")),
         gridColumn(QStringLiteral("SERV_NO"), QStringLiteral("เลขใบสำคัญ"), 110),
         gridColumn(QStringLiteral("SPR_NO"), QStringLiteral("รหัสยา"), 90),
         gridColumn(QStringLiteral("DESCRIP"), QStringLiteral("ชื่อยา - เวชภัณฑ์"), 200),
         gridColumn(QStringLiteral("ATTRIB"), QStringLiteral("ATTRIB")),
         gridColumn(QStringLiteral("QTY"), QStringLiteral("จำนวน"), 60, right),
         gridColumn(QStringLiteral("U_NAME"), QStringLiteral("หน่วยนับ"), 70),
         gridColumn(QStringLiteral("SPR_GROUP"), QStringLiteral("กลุ่ม"), 60, reports::centred),
         gridColumn(QStringLiteral("WARN_DATE"), QStringLiteral("WARN_DATE")),
         gridColumn(QStringLiteral("P_PERU"), QStringLiteral("ราคา / หน่วย"), 90, right),
         gridColumn(QStringLiteral("B_PRICE"), QStringLiteral("ราคาซื้อ")),
         gridColumn(QStringLiteral("WARN_TERM"), QStringLiteral("WARN_TERM")),
         gridColumn(QStringLiteral("DISC"), QStringLiteral("ลด %"), 60, right),
         gridColumn(QStringLiteral("SUM"), QStringLiteral("หลัดลด %"), 90, right),
         gridColumn(QStringLiteral("TAX_RATE"), QStringLiteral("อ.ภาษี"), 60, right),
         gridColumn(QStringLiteral("TAX"), QStringLiteral("มูลค่าภาษี"), 80, right),
         gridColumn(QStringLiteral("TOTAL"), QStringLiteral("รวม"), 90, right),
         gridColumn(QStringLiteral("CUT_STOCK"), QStringLiteral("CUT_STOCK")),
         gridColumn(QStringLiteral("STK_POST"), QStringLiteral("STK_POST"), 60),
         gridColumn(QStringLiteral("SERV_NO_1"), QStringLiteral("SERV_NO_1"), 100),
         gridColumn(QStringLiteral("SERV_DATE"), QStringLiteral("SERV_DATE"), 90),
         gridColumn(QStringLiteral("MAKER_NAME"), QStringLiteral("MAKER_NAME"), 140)},
        {QStringLiteral("AUTO"), QStringLiteral("ATTRIB"), QStringLiteral("WARN_DATE"),
         QStringLiteral("B_PRICE"), QStringLiteral("WARN_TERM"), QStringLiteral("CUT_STOCK")});
    // The button rule covers the preview button, which runs before it previews.
    connect(Query1, &db::Query::currentChanged, this,
            [this] { Button2->setEnabled(Query1->recordCount() > 0); });
    // Nothing has been run yet, so there is nothing to print. The connection above switches the
    // button by the row count whenever the query reports a change.
    Button2->setEnabled(false);
    SpeedButton8->setEnabled(false);
    // The group code has no effect until one group is chosen; RadioGroup1Click() then enables the
    // label and the box.
    Label3->setEnabled(false);
    Edit1->setEnabled(false);
    connect(groupChoice, &QButtonGroup::idClicked, this, &Trep_group::RadioGroup1Click);
    // Return in the code box moves on to the run button without starting the run, so a second key
    // press is needed to fetch the rows.
    connect(Edit1, &QLineEdit::returnPressed, this, [this] { Button1->setFocus(); });
    connect(DBGrid1, &QTableView::clicked, this, &Trep_group::DBGrid1CellClick);
    Button1->setFocus();
}

// Pairs each result name with its source column, for example SPR_NO with service1.spr_no. The
// table prefix is needed because both joined tables have a serv_no; without it the database could
// not tell which one is meant.
QVector<Field> Trep_group::fields()
{
    QVector<Field> f;
    for (const char *n : {"AUTO", "SERV_NO", "SPR_NO", "DESCRIP", "ATTRIB", "QTY", "U_NAME",
                          "SPR_GROUP", "WARN_DATE", "P_PERU", "B_PRICE", "WARN_TERM", "DISC", "SUM",
                          "TAX_RATE", "TAX", "TOTAL", "CUT_STOCK", "STK_POST"})
        f.append(
            {QLatin1String(n), QStringLiteral("service1.") + QString::fromLatin1(n).toLower()});
    // The visit's own number needs an alias of its own, since SERV_NO is already taken by the
    // number on the line.
    f.append({QStringLiteral("SERV_NO_1"), QStringLiteral("service.serv_no")});
    f.append({QStringLiteral("SERV_DATE"), QStringLiteral("service.serv_date")});
    f.append({QStringLiteral("MAKER_NAME"), QStringLiteral("service.maker_name")});
    return f;
}

void Trep_group::RadioGroup1Click()
{
    const bool one = groupChoice->checkedId() == 1;
    Label3->setEnabled(one);
    Edit1->setEnabled(one);
    if (one)
        Edit1->setFocus();
}

void Trep_group::DBGrid1CellClick()
{
    // Takes the group of the clicked line into the code box, a quick way to narrow the next run to
    // it. The rows on screen stay as they are, and the code counts only once the single-group
    // option is chosen.
    if (!Query1->isEmpty())
        Edit1->setText(Query1->text(QStringLiteral("SPR_GROUP")));
}

// The statement grows in pieces whose order matters: the select with its join and date range, then
// the optional group test, then the sort, which SQL wants last. The join leaves out lines that
// have no visit.
void Trep_group::statement()
{
    Query1->addSql(QStringLiteral(" select ") + reports::selectList(fields()) +
                   QStringLiteral(" from service1, service  where service.serv_no = "
                                  "service1.serv_no and ") +
                   rangeCondition(QStringLiteral("service.Serv_date")));
    // Both -1, nothing chosen, and 0, all groups, skip this test. With one group the code has to
    // equal spr_group as a whole; it is not a search for a beginning.
    if (groupChoice->checkedId() == 1) {
        Query1->addSql(QStringLiteral(" and service1.spr_group = :pgroup "));
        Query1->setParam(QStringLiteral("pgroup"), chrome::textOf(Edit1));
    }
    Query1->addSql(QStringLiteral(" order by service1.spr_no "));
    bindRange(*Query1);
}

void Trep_group::Button2Click()
{
    ui::guard([this] {
        // The run comes first because renderLayout() prints what Query1 holds. Without it, a date
        // or group changed since the last run would not show on paper. If it throws, the preview
        // is skipped.
        run();
        const report::Document d = renderLayout(1);
        ui::preview(d, windowTitle().trimmed());
    });
}

// Lays out the single print form; the layout number is not used. The bands share the column edges
// in x and w, so a changed width has to be carried through both arrays to keep captions, lines and
// totals under each other.
void Trep_group::design(report::Report &report, int)
{
    using report::BandKind;
    report.page.setMargins(5.08, 5.08, 5.08, 5.08);
    // Read after the margins are set, because the usable width depends on them. Paper 210 mm wide
    // would leave 210 - 2 * 5.08 = 199.84 mm.
    const double width = report.contentWidthMm();
    const report::FontSpec font{QStringLiteral("EucrosiaUPC"), 14};
    report::Band &header =
        report.addBand(BandKind::PageHeader, 10, QStringLiteral("PageHeaderBand1"));
    header.addText(QStringLiteral("title"), QRectF(0, 0, width - 30, 9),
                   QStringLiteral("รายงานค่าตรวจ-รักษา การใช้ยา-เวชภัณฑ์ แยกตามกลุ่ม"),
                   {QStringLiteral("EucrosiaUPC"), 16, true});
    header.add(report::ElementKind::Today, QStringLiteral("today"), QRectF(width - 30, 0, 30, 9))
        .font = font;
    // Left edges and widths of the columns: number, date, group, code and name, quantity,
    // doctor, amount.
    const double x[] = {0, 10, 32, 46, 120, 142, 176};
    // The widths leave 1 mm before the next edge: the group column starts at 32, is 13 wide and
    // ends at 45, with the next one at 46. The amount takes what is left, so the usable width must
    // be well over 176 mm.
    const double w[] = {9, 21, 13, 73, 21, 33, width - 176};
    report::Band &captions =
        report.addBand(BandKind::ColumnHeader, 8, QStringLiteral("ColumnHeaderBand1"));
    const char *titles[] = {"ที่", "วันที่", "กลุ่ม", "รหัส", "จำนวน", "แพทย์", "จำนวนเงิน"};
    // Caption 5, the doctor, is moved 2 mm to the right because the quantity before it is
    // right-aligned and would otherwise touch it; the detail field has the same shift. Captions 4
    // and 6 are right-aligned to stand over their figures.
    for (int i = 0; i < 7; ++i)
        captions.addText(
            QStringLiteral("caption%1").arg(i), QRectF(x[i] + (i == 5 ? 2 : 0), 1, w[i], 6),
            QString::fromUtf8(titles[i]), font,
            i == 4 || i == 6 ? reports::rightAligned : Qt::AlignLeft | Qt::AlignVCenter);
    captions.addLine(QStringLiteral("captionRule"), 0, 7.5, width, 7.5);
    report::Band &detail = report.addBand(BandKind::Detail, 6, QStringLiteral("DetailBand1"));
    const report::FontSpec data{QStringLiteral("CordiaUPC"), 14};
    detail.add(report::ElementKind::LineNumber, QStringLiteral("lineNo"), QRectF(x[0], 0, w[0], 6))
        .font = data;
    detail.addField(QStringLiteral("serv_date"), QRectF(x[1], 0, w[1], 6),
                    QStringLiteral("serv_date"), {}, data);
    detail.addField(QStringLiteral("SPR_GROUP"), QRectF(x[2], 0, w[2], 6),
                    QStringLiteral("SPR_GROUP"), {}, data);
    // Code and description share column 3: the code has the first 22 mm and the description the
    // other 73 - 22 = 51 mm, shrinking its text when that is too narrow.
    detail.addField(QStringLiteral("spr_no"), QRectF(x[3], 0, 22, 6), QStringLiteral("spr_no"), {},
                    data);
    detail
        .addField(QStringLiteral("descrip"), QRectF(x[3] + 22, 0, w[3] - 22, 6),
                  QStringLiteral("descrip"), {}, data)
        .shrinkToFit = true;
    const QString money = QStringLiteral("###,###,##0.00");
    detail.addField(QStringLiteral("QTY"), QRectF(x[4], 0, w[4], 6), QStringLiteral("QTY"), money,
                    data, reports::rightAligned);
    detail
        .addField(QStringLiteral("maker_name"), QRectF(x[5] + 2, 0, w[5] - 2, 6),
                  QStringLiteral("maker_name"), {}, data)
        .shrinkToFit = true;
    detail.addField(QStringLiteral("SUM"), QRectF(x[6], 0, w[6], 6), QStringLiteral("SUM"), money,
                    data, reports::rightAligned);

    // The totals are added up here, before the summary band is filled, as that band takes finished
    // text. Rows are read by index, from 0 to the record count; a null quantity or amount converts
    // to 0 and adds nothing, and an empty result prints zero totals.
    Money qty, sum;
    for (int row = 0; row < Query1->recordCount(); ++row) {
        qty.add(Query1->value(row, QStringLiteral("qty")).toDouble());
        sum.add(Query1->value(row, QStringLiteral("sum")).toDouble());
    }
    report::Band &summary = report.addBand(BandKind::Summary, 9, QStringLiteral("SummaryBand1"));
    summary.addLine(QStringLiteral("summaryRule"), 0, 0.5, width, 0.5);
    summary.addText(QStringLiteral("summaryCaption"), QRectF(x[3], 1.5, 20, 6),
                    QStringLiteral("รวม"), font);
    summary.addText(QStringLiteral("qtyTotal"), QRectF(x[4], 1.5, w[4], 6), qty.text(money), font,
                    reports::rightAligned);
    summary.addText(QStringLiteral("sumTotal"), QRectF(x[6], 1.5, w[6], 6), sum.text(money), font,
                    reports::rightAligned);
    report::Band &footer =
        report.addBand(BandKind::PageFooter, 8, QStringLiteral("PageFooterBand1"));
    footer.addText(QStringLiteral("pageCaption"), QRectF(width - 28, 1, 10, 6),
                   QStringLiteral("หน้า"), font);
    footer
        .add(report::ElementKind::PageNumber, QStringLiteral("pageNo"),
             QRectF(width - 18, 1, 18, 6))
        .font = font;
}
