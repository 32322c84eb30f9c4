/*
 * Lists the treatments of a date range in the three visit states and prints them in two forms. The
 * state condition, the remark line and the money footer come from VisitStateReport; this class
 * adds the buttons, the grid, the SQL that joins the state and date conditions, and the column
 * layout. Both forms use the same query and the same columns.
 */
#include "reports/visits/cMaster3.h"

#include "db/Query.h"
#include "db/QueryModel.h"

#include <QPushButton>

using reports::Field;

TfMaster3::TfMaster3(QWidget *parent)
    : VisitStateReport(QStringLiteral("fMaster3"), QStringLiteral(" การตรวจ - รักษา"), parent)
{
    policies.startLabel = QStringLiteral("วันที่รักษาตั้งแต่");
    policies.csvThai = QStringLiteral("รายงานสรุปการตรวจรักษา.csv");
    policies.csvEnglish = QStringLiteral("Report_Sale.csv");
    SpeedButton3 = makeRunButton("SpeedButton3", QStringLiteral("&ประมวลผล"));
    // The last argument is the layout number: form 1 prints one line per visit, form 2 adds the
    // remark line under it.
    SpeedButton2 = makePreviewButton("SpeedButton2", QStringLiteral("&รายงาน 1"), 1);
    SpeedButton4 = makePreviewButton("SpeedButton4", QStringLiteral("&รายงาน 2"), 2);
    SpeedButton8 = makeExportButton("SpeedButton8", QStringLiteral("Export CSV"));
    SpeedButton1 = makeCloseButton("SpeedButton1", QStringLiteral("เ&ลิก"));
    using reports::gridColumn;
    // MAKER_NAME and RECV_DATE are also selected by fields() but have no column here, so the grid
    // shows the doctor by number only.
    setGridColumns(
        {gridColumn(QStringLiteral("SERV_NO"), QStringLiteral("เลขที่"), 110, reports::centred),
         gridColumn(QStringLiteral("SERV_DATE"), QStringLiteral("วันที่"), 90, reports::centred),
         gridColumn(QStringLiteral("MAKER_NO"), QStringLiteral("แพทย์"), 80, reports::centred),
         gridColumn(QStringLiteral("CUST_NAME"), QStringLiteral("ลูกค้า"), 220),
         gridColumn(QStringLiteral("SICKNESS"), QStringLiteral("อาการป่วย"), 200),
         gridColumn(QStringLiteral("TOTAL"), QStringLiteral("จำนวนเงิน"), 90, reports::rightAligned),
         gridColumn(QStringLiteral("REM2"), QStringLiteral("อาการ"), 200),
         gridColumn(QStringLiteral("PROCESS"), QStringLiteral("สถานะ"))},
        {QStringLiteral("PROCESS")});
}

QVector<Field> TfMaster3::fields()
{
    // No table prefix is needed because the statement reads from service alone.
    return summaryFields();
}

void TfMaster3::statement()
{
    // The condition helpers return bare conditions, so the " and " between them has to be added
    // here. The state condition comes first and is never left out.
    Query1->addSql(QStringLiteral("select ") + reports::selectList(fields()) +
                   QStringLiteral(" from service where ") + stateCondition() +
                   QStringLiteral(" and ") + rangeCondition(QStringLiteral("Serv_date")) +
                   QStringLiteral(" order by Serv_No "));
    // Every parameter named in the statement gets its value here: three states under the default
    // stem, then the date range. Changing the stem above means changing it in this call too.
    bindStates(*Query1);
    bindRange(*Query1);
}

void TfMaster3::design(report::Report &report, int layout)
{
    reports::ListLayout spec;
    spec.title = QStringLiteral("รายงานการตรวจรักษา");
    // The numbers are the columns' widths in relation to each other, with the customer and the
    // diagnosis taking the largest shares. The fields must be among those fields() selects.
    spec.columns = {
        {QStringLiteral("เลขที่"), QStringLiteral("SERV_NO"), 1.3},
        {QStringLiteral("วันที่"), QStringLiteral("SERV_DATE"), 1.1},
        {QStringLiteral("แพทย์"), QStringLiteral("maker_no"), 0.9},
        {QStringLiteral("ผู้ป่วย / ลูกค้า"), QStringLiteral("cust_name"), 2.4},
        {QStringLiteral("อาการป่วย"), QStringLiteral("sickness"), 2.2},
        {QStringLiteral("จำนวนเงิน"), QStringLiteral("TOTAL"), 1.1, reports::rightAligned}};
    const QVector<double> lefts = listLayout(report, spec);
    // The layout number matters only here: 2 makes each detail band 11 mm high and shows REM2,
    // while 1 keeps it at 6 mm without the remark.
    addRemarkLine(report, layout);
    // The last left edge belongs to TOTAL, so the sum is printed under the amounts as long as that
    // column stays at the end of the list.
    addMoneyFooter(report, lefts.last());
}
