/*
 * Lists the visits of a date range with their amounts and shows the sum both under the grid and in
 * the printed footer. statement() queries by date alone, afterRun() puts the new total on the grey
 * bar, and design() prints the same total under the amount column. Query2, opened at the first
 * activation, supplies the category that decides the printed captions.
 */
#include "reports/visits/cMaster2.h"

#include "core/FormChrome.h"
#include "db/Query.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using reports::Field;

TfMaster2::TfMaster2(QWidget *parent)
    : ReportFrame(QStringLiteral("fMaster2"), QStringLiteral(" รายงานสรุปรายรับ"), parent)
{
    Label1->setText(QStringLiteral("ตั้งแต่วันที่"));
    policies.csvThai = QStringLiteral("รายงานสรุปรายรับ.csv");
    policies.csvEnglish = QStringLiteral("Report_.csv");
    policies.confirmation = false;
    policies.moneyField = QStringLiteral("TOTAL");
    dateChoice = new QButtonGroup(this);
    RadioGroup1 = chrome::radioGroup("RadioGroup1", QStringLiteral("กำหนดเงื่อนไขโดย"),
                                     {QStringLiteral("วันรับซ่อม / รับแจ้งซ่อม")}, dateChoice);
    // The single item is checked and its box is then hidden and disabled, so the choice cannot be
    // changed by the user. statement() does not read it and always filters on Serv_date.
    chrome::setChoice(dateChoice, 0);
    RadioGroup1->setVisible(false);
    RadioGroup1->setEnabled(false);
    filterBar()->addWidget(RadioGroup1);
    SpeedButton3 = makeRunButton("SpeedButton3", QStringLiteral("&ประมวลผล"));
    SpeedButton4 = makePreviewButton("SpeedButton4", QStringLiteral("&พิมพ์รายงาน"), 1);
    SpeedButton2 = makeExportButton("SpeedButton2", QStringLiteral("Export CSV"));
    SpeedButton1 = makeCloseButton("SpeedButton1", QStringLiteral("เ&ลิก"));
    using reports::gridColumn;
    setGridColumns(
        {gridColumn(QStringLiteral("SERV_NO"), QStringLiteral("เลขที่"), 110),
         gridColumn(QStringLiteral("SERV_DATE"), QStringLiteral("วันที่"), 90, reports::centred),
         gridColumn(QStringLiteral("RECV_DATE"), QStringLiteral("วันที่คืน/ส่งงาน")),
         gridColumn(QStringLiteral("CUST_NAME"), QStringLiteral("ลูกค้า"), 300),
         gridColumn(QStringLiteral("TOTAL"), QStringLiteral("จำนวนเงิน"), 110, reports::rightAligned,
                    QStringLiteral("###,###,##0.00")),
         gridColumn(QStringLiteral("PROCESS"), QStringLiteral("สถานะ"))},
        {QStringLiteral("RECV_DATE"), QStringLiteral("PROCESS")});
    auto *bar = new QWidget;
    bar->setObjectName(QStringLiteral("Panel2"));
    // A plain child widget does not paint its own background by default; without this the grey
    // palette set below would not show.
    bar->setAutoFillBackground(true);
    QPalette grey = bar->palette();
    grey.setColor(QPalette::Window, Qt::lightGray);
    bar->setPalette(grey);
    Edit2 = chrome::named(new QLineEdit(QStringLiteral("                          รวมเป็นเงิน")),
                          "Edit2");
    // The line edit serves as a caption, so it can be neither edited nor reached with Tab or the
    // mouse.
    Edit2->setReadOnly(true);
    Edit2->setFrame(false);
    Edit2->setFocusPolicy(Qt::NoFocus);
    // A caption on the grey bar, as the other reports' footers: no white field behind it.
    QPalette plain = Edit2->palette();
    plain.setColor(QPalette::Base, Qt::transparent);
    Edit2->setPalette(plain);
    // This is what the bar shows until the first run ends and afterRun() replaces it.
    Label3 = chrome::named(new QLabel(QStringLiteral("0.00")), "Label3");
    Label3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label3->setMinimumWidth(140);
    auto *barLayout = new QHBoxLayout(bar);
    barLayout->addWidget(Edit2, 1);
    barLayout->addWidget(Label3);
    body()->addWidget(bar);
}

QVector<Field> TfMaster2::fields()
{
    QVector<Field> f;
    // Each name serves twice: in capitals as the field name the grid and the layout ask for, and
    // in lower case as the column to select, so SERV_NO reads serv_no. RECV_DATE and PROCESS are
    // selected for the grid, though design() does not print them.
    for (const char *name : {"SERV_NO", "SERV_DATE", "CUST_NAME", "RECV_DATE", "TOTAL", "PROCESS"})
        f.append({QLatin1String(name), QString::fromLatin1(name).toLower()});
    return f;
}

// Codes "0" and "2" share one pair and "1" differs only in the date caption. Anything else, an
// empty code included, falls through to the general caption. The comparison is exact, so a code
// with a space around it also ends there.
QPair<QString, QString> TfMaster2::captionsFor(const QString &catagory)
{
    if (catagory == QLatin1String("0") || catagory == QLatin1String("2"))
        return {QStringLiteral("รายงานสรุปรายรับ"), QStringLiteral("ว.ด.ป.รับ")};
    if (catagory == QLatin1String("1"))
        return {QStringLiteral("รายงานสรุปรายรับ"), QStringLiteral("ว.ด.ป.รับแจ้ง")};
    return {QStringLiteral(" รายงานสรุปรายรับ"), QStringLiteral("ว.ด.ป.")};
}

void TfMaster2::firstActivation()
{
    // design() reads CATAGORY from this query, so it has to be open before the first preview.
    Query2->open();
}

void TfMaster2::statement()
{
    // There is no condition on process, so visits in every state are listed and counted in the
    // total, unlike the reports built on VisitStateReport.
    Query1->addSql(QStringLiteral("select ") + reports::selectList(fields()) +
                   QStringLiteral("  from service  where ") +
                   rangeCondition(QStringLiteral("Serv_date")) +
                   QStringLiteral(" order by Serv_No "));
    bindRange(*Query1);
}

void TfMaster2::afterRun()
{
    // Runs after each query, so a new date range replaces the old sum. The format is the one
    // design() uses, which keeps the screen and the paper alike.
    Label3->setText(total().text(QStringLiteral("##,###,##0.00")));
}

// The layout number is ignored because this report has one preview button and one form.
void TfMaster2::design(report::Report &report, int)
{
    const auto captions = captionsFor(Query2->text(QStringLiteral("CATAGORY")));
    reports::ListLayout spec;
    spec.title = captions.first;
    // Only the second caption varies with the category. TOTAL must stay last, since the footer
    // below is placed by the last column's left edge.
    spec.columns = {
        {QStringLiteral("เลขที่"), QStringLiteral("SERV_NO"), 1.3},
        {captions.second, QStringLiteral("SERV_DATE"), 1.2},
        {QStringLiteral("ลูกค้า"), QStringLiteral("cust_name"), 4},
        {QStringLiteral("จำนวนเงิน"), QStringLiteral("TOTAL"), 1.3, reports::rightAligned}};
    const QVector<double> lefts = listLayout(report, spec);
    report::Band *footer = report.band(report::BandKind::PageFooter);
    const report::FontSpec font{QStringLiteral("EucrosiaUPC"), 14};
    // The caption is 24 mm wide and starts 25 mm left of the amount column, which leaves a gap of
    // 1 mm before the total.
    footer->addText(QStringLiteral("totalCaption"), QRectF(lefts.last() - 25, 2, 24, 6),
                    QStringLiteral("รวมเงิน"), font, reports::rightAligned);
    // The width is what remains to the right edge less 1 mm. The sum is fixed as text here, so it
    // is the one held when the form is designed.
    footer->addText(QStringLiteral("total"),
                    QRectF(lefts.last(), 2, report.contentWidthMm() - lefts.last() - 1, 6),
                    total().text(QStringLiteral("##,###,##0.00")), font, reports::rightAligned);
}
