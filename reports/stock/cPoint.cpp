/*
 * Compares each product's stock on hand with its reorder point by way of two queries. statement()
 * gives the frame the plain product query in Query1; afterRun() then refills re_order and opens
 * qtemp_point on it with the chosen filter and order. The grid and the printed layout both read
 * qtemp_point, so they show the rows of the last run. The two radio choices are read in
 * afterRun(), not while the report is drawn.
 */
#include "reports/stock/cPoint.h"

#include "core/FormChrome.h"
#include "core/text/DateText.h"
#include "registers/StockOnHandSets.h"
#include "reports/stock/StockReportSupport.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTableView>
#include <QTime>

using reports::Field;

TPoint::TPoint(QWidget *parent)
    : ReportFrame(QStringLiteral("Point"), QStringLiteral(" รายงานสินค้าถึงจุดสั่งซื้อ"), parent)
{
    policies.csvThai = QStringLiteral("รายงานสินค้าถึงจุดต้องสั่งซื้อ.csv");
    policies.csvEnglish = QStringLiteral("Report_.csv");
    policies.dateRange = false; // no date range: the pickers stay hidden when the window shows
    reports::hideDateRange(*this);
    // Must use the frame's own connection: re_order is a temporary table, and a query on another
    // connection would not see the rows that afterRun() fills in.
    qtemp_point = new db::Query(&connection(), this);
    qtemp_point->setObjectName(QStringLiteral("qtemp_point"));

    sortChoice = new QButtonGroup(this);
    RadioGroup1 =
        chrome::radioGroup("RadioGroup1", QStringLiteral("  จัดเรียงลำดับโดย  "),
                           {QStringLiteral("รหัสสินค้า"), QStringLiteral("ชื่อสินค้า")}, sortChoice);
    chrome::setChoice(sortChoice, 0);
    showChoice = new QButtonGroup(this);
    RadioGroup2 =
        chrome::radioGroup("RadioGroup2", QStringLiteral("  แสดงสินค้า  "),
                           {QStringLiteral("ทั้งหมด"), QStringLiteral("ถึงจุดต้องสั่งซื้อ")}, showChoice);
    chrome::setChoice(showChoice, 0);
    filterBar()->addWidget(RadioGroup1);
    filterBar()->addWidget(RadioGroup2);

    SpeedButton3 = makeRunButton("SpeedButton3", QStringLiteral("ประมวลผล"));
    SpeedButton1 = makePreviewButton("SpeedButton1", QStringLiteral("&รายงาน"), 1);
    SpeedButton4 = makeExportButton("SpeedButton4", QStringLiteral("Export CSV"));
    SpeedButton2 = makeCloseButton("SpeedButton2", QStringLiteral("เ&ลิก"));

    // The grid shows the work table (DataSource3), while the button rule follows Query1.
    auto *grid = new db::QueryModel(qtemp_point, this);
    using reports::gridColumn;
    grid->setColumns({gridColumn(QStringLiteral("pro_no"), QStringLiteral("รหัสสินค้า"), 130),
                      gridColumn(QStringLiteral("pro_name"), QStringLiteral("ชื่อสินค้า"), 380),
                      gridColumn(QStringLiteral("pro_reorder"), QStringLiteral("จำนวนต่ำสุดที่ต้องสั่งซื้อ"),
                                 200, reports::rightAligned),
                      gridColumn(QStringLiteral("pro_have"), QStringLiteral("จำนวนที่มี"), 150,
                                 reports::rightAligned)});
    grid->attachView(DBGrid1);
}

QVector<Field> TPoint::fields()
{
    return {{QStringLiteral("PRO_NO"), QStringLiteral("pro_no")},
            {QStringLiteral("PRO_NAME"), QStringLiteral("pro_name")},
            {QStringLiteral("PRO_RORDER"), QStringLiteral("pro_rorder")}};
}

void TPoint::statement()
{
    // Neither radio group touches this query: it takes the whole Product table, without a filter
    // or a fixed order.
    Query1->addSql(QStringLiteral("select ") + reports::selectList(fields()) +
                   QStringLiteral(" from Product"));
}

QString TPoint::workTableColumns()
{
    return QStringLiteral("pro_no varchar(15), pro_name varchar(50), pro_reorder double precision,"
                          " pro_have double precision");
}

// A product without a reorder point keeps it empty (NULL), so it is never "below" it.
QString TPoint::fillStatement()
{
    // Values go in by position, so this select must keep the order of the insert list:
    // p.pro_rorder lands in pro_reorder and the on-hand expression in pro_have. The alias p has to
    // stay too, because that expression is built around the text "p.pro_no".
    return QStringLiteral("insert into re_order (pro_no,pro_name,pro_reorder,pro_have)"
                          " select p.pro_no, p.pro_name, p.pro_rorder, ") +
           stockonhand::onHandExpression(stockonhand::Variant::Reorder,
                                         QStringLiteral("p.pro_no")) +
           QStringLiteral(" from product p");
}

void TPoint::afterRun()
{
    reports::WaitCursor wait;
    // Closed first, so it is not left open on re_order while the rows are replaced. If the refill
    // throws, it stays closed, although the table still has its earlier rows.
    qtemp_point->close();
    // One statement fills the run's own table.
    reports::refillWorkTable(connection().db(), workTableColumns(), QStringLiteral("re_order"),
                             fillStatement());
    QString sql = QStringLiteral("select pro_no, pro_name, pro_reorder, pro_have from re_order");
    // The comparison is strict: with a reorder point of 10, a product with 9 on hand is listed and
    // one with 10 is not. A null on either side also drops the row.
    if (showChoice->checkedId() == 1)
        sql += QStringLiteral(" where pro_have < pro_reorder ");
    // A choice other than 1, including no checked button, falls back to code order. Codes are
    // text, so "10" sorts before "9".
    sql += sortChoice->checkedId() == 1 ? QStringLiteral(" order by pro_Name ")
                                        : QStringLiteral(" order by pro_No ");
    qtemp_point->setSql(sql);
    qtemp_point->open();
}

void TPoint::design(report::Report &report, int)
{
    reports::ListLayout spec;
    spec.title = QStringLiteral("รายงานสินค้าถึงจุดสั่งซื้อ");
    // Date and time are those of building the layout, not of the run that fetched the rows.
    spec.subtitle = QStringLiteral("วันที่ ") + DateToThaiStr(QDate::currentDate()) +
                    QStringLiteral("  เวลา ") +
                    QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
    spec.pageNumberInHeader = false;
    spec.font = QStringLiteral("CordiaUPC");
    spec.columns = {
        {QStringLiteral("รหัส"), QStringLiteral("pro_no"), 1.5},
        {QStringLiteral("ชื่อยา - เวชภัณฑ์"), QStringLiteral("pro_name"), 4},
        {QStringLiteral("จำนวนต่ำสุด"), QStringLiteral("pro_reorder"), 1.2, reports::rightAligned},
        {QStringLiteral("จำนวนที่มี"), QStringLiteral("pro_have"), 1.2, reports::rightAligned}};
    listLayout(report, spec);
    db::Query *q = qtemp_point;
    // The row count is fixed here, but the values are fetched through the pointer when the report
    // asks for them, so qtemp_point must stay open and unchanged until the report has been drawn.
    report.setData(q->recordCount(),
                   [q](int row, const QString &field) { return q->value(row, field); });
}
