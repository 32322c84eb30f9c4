/*
 * Lists the visits of a date range that stand in one of four treatment states, on screen and on
 * paper. The radio buttons' ids are bound straight into the query as the state, so their order in
 * the constructor is part of the query's meaning. Clicking a button runs the report at once; the
 * run button does the same for a changed date range. The names in fields() tie the query, the grid
 * and the printed columns together.
 */
#include "reports/visits/crep_process.h"

#include "core/FormChrome.h"
#include "db/Query.h"
#include "platform/ui/Guard.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using reports::Field;

Trep_process::Trep_process(QWidget *parent)
    : ReportFrame(QStringLiteral("rep_process"), QStringLiteral(" การตรวจ - รักษา"), parent)
{
    policies.startLabel = QStringLiteral("วันที่รักษาตั้งแต่");
    policies.csvThai = QStringLiteral("รายงานสถานะการตรวจรักษา.csv");
    policies.csvEnglish = QStringLiteral("status_save.csv");
    policies.confirmation = false;
    stateChoice = new QButtonGroup(this);
    RadioGroup1 = chrome::radioGroup("RadioGroup1", QStringLiteral("สถานะ"),
                                     {QStringLiteral("0. คัดกรอง"), QStringLiteral("1. รักษา"),
                                      QStringLiteral("2. จ่ายเงิน"), QStringLiteral("3. รับยา")},
                                     stateChoice, 0, 4);
    // Starts on state 3. This does not run the report: idClicked is raised by the user's clicks,
    // not by a choice set in code.
    chrome::setChoice(stateChoice, 3);
    filterBar()->addWidget(RadioGroup1);
    SpeedButton3 = makeRunButton("SpeedButton3", QStringLiteral("&ประมวลผล"));
    SpeedButton2 = makePreviewButton("SpeedButton2", QStringLiteral("&รายงาน"), 1);
    SpeedButton8 = makeExportButton("SpeedButton8", QStringLiteral("Export CSV"));
    SpeedButton1 = makeCloseButton("SpeedButton1", QStringLiteral("เ&ลิก"));
    Label3 =
        chrome::named(new QLabel(QStringLiteral(
                          "***   สถานะ 0=คัดกรองแล้ว   1=ตรวจรักษาแล้ว   2=จ่ายเงินแล้ว   3=รับยาแล้ว ")),
                      "Label3");
    // Index 2 puts the legend ahead of the third item of the body layout, so it depends on what
    // the base frame has placed there before.
    body()->insertWidget(2, Label3);
    using reports::gridColumn;
    setGridColumns({gridColumn(QStringLiteral("SERV_NO"), QStringLiteral("เลขที่"), 110),
                    gridColumn(QStringLiteral("SERV_DATE"), QStringLiteral("วันที่"), 90),
                    gridColumn(QStringLiteral("CUST_NO"), QStringLiteral("รหัสลูกค้า"), 90),
                    gridColumn(QStringLiteral("CUST_NAME"), QStringLiteral("ชื่อลูกค้า"), 220),
                    gridColumn(QStringLiteral("MAKER_NO"), QStringLiteral("รหัสแพทย์"), 90),
                    gridColumn(QStringLiteral("MAKER_NAME"), QStringLiteral("ชื่อแพทย์"), 180),
                    gridColumn(QStringLiteral("END_SERVICE"), QStringLiteral("เวลารักษาเสร็จ"), 110),
                    gridColumn(QStringLiteral("PROCESS"), QStringLiteral("สถานะ"), 60)});
    connect(stateChoice, &QButtonGroup::idClicked, this, &Trep_process::RadioGroup1Click);
}

// Each result name stands for the column of the same name in lower case, such as CUST_NO for
// cust_no. One table is read, so no prefix is needed.
QVector<Field> Trep_process::fields()
{
    QVector<Field> f;
    for (const char *name : {"SERV_NO", "SERV_DATE", "CUST_NO", "CUST_NAME", "MAKER_NO",
                             "MAKER_NAME", "END_SERVICE", "PROCESS"})
        f.append({QLatin1String(name), QString::fromLatin1(name).toLower()});
    return f;
}

void Trep_process::firstActivation()
{
    chrome::setChoice(stateChoice, 3);
}

void Trep_process::RadioGroup1Click()
{
    ui::guard([this] { run(); });
}

void Trep_process::statement()
{
    Query1->addSql(QStringLiteral("select ") + reports::selectList(fields()) +
                   QStringLiteral(" from service  Where process = :mProcess and ") +
                   rangeCondition(QStringLiteral("Serv_date")));
    // The checked id is the state itself: the third button has id 2 and lists the visits whose
    // process is 2. Reordering the captions would list the wrong state under each.
    Query1->setParam(QStringLiteral("mProcess"), stateChoice->checkedId());
    bindRange(*Query1);
}

// Prints seven of the eight fetched columns; the time the treatment ended is shown in the grid
// alone. Column names may differ in case from those in fields().
void Trep_process::design(report::Report &report, int)
{
    reports::ListLayout spec;
    spec.title = QStringLiteral("รายงานการตรวจรักษา");
    spec.columns = {{QStringLiteral("เลขที่"), QStringLiteral("SERV_NO"), 1.3},
                    {QStringLiteral("วันที่"), QStringLiteral("SERV_DATE"), 1.1},
                    {QStringLiteral("รหัสลูกค้า"), QStringLiteral("CUST_NO"), 1.1},
                    {QStringLiteral("ชื่อ ผู้คนไข้ / ลูกค้า"), QStringLiteral("cust_name"), 2.5},
                    {QStringLiteral("รหัสแพทย์"), QStringLiteral("maker_no"), 1.0},
                    {QStringLiteral("ชื่อแพทย์"), QStringLiteral("MAKER_NAME"), 2.0},
                    {QStringLiteral("สถานะ"), QStringLiteral("PROCESS"), 0.6, reports::centred}};
    listLayout(report, spec);
    // listLayout() has to run first, because the legend is added to the page footer band it leaves
    // in the report, and the pointer is used without a test.
    report.band(report::BandKind::PageFooter)
        ->addText(QStringLiteral("legend"), QRectF(0, 2, report.contentWidthMm(), 6),
                  QStringLiteral("สถานะ 0=คัดกรองแล้ว   1=ตรวจรักษาแล้ว   2=จ่ายเงินแล้ว   3=รับยาแล้ว "),
                  {QStringLiteral("EucrosiaUPC"), 14});
}
