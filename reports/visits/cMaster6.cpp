/*
 * Lists the visits of a date range with the doctor's share of each amount, for all doctors or for
 * the one picked in the list. statement() writes the SQL of Query1 and, for all doctors, of
 * Query2; afterRun() then adds up the shares of Query1's rows and has the doctor list filled while
 * Query2 is open. The sum stays in m_share, which Panel4 and the printed footer both show, so
 * design() prints the share total of the last run.
 */
#include "reports/visits/cMaster6.h"

#include "core/FormChrome.h"
#include "db/Query.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using reports::Field;

TfMaster6::TfMaster6(QWidget *parent)
    : DoctorChoiceReport(QStringLiteral("fMaster6"), QStringLiteral(" ผลงานแพทย์"),
                         QStringLiteral("แสดง"), parent)
{
    policies.startLabel = QStringLiteral("ตั้งแต่วันที่");
    policies.csvThai = QStringLiteral("รายงานผลงานแพทย์.csv");
    policies.csvEnglish = QStringLiteral("Report_.csv");
    policies.moneyField = QStringLiteral("TOTAL");
    Query3 = new db::Query(&connection(), this);
    Query3->setObjectName(QStringLiteral("Query3"));
    Query3->setSql(QStringLiteral("select * from servsys"));
    SpeedButton3 = makeRunButton("SpeedButton3", QStringLiteral("&ประมวลผล"));
    SpeedButton2 = makePreviewButton("SpeedButton2", QStringLiteral("&รายงาน"), 1);
    SpeedButton8 = makeExportButton("SpeedButton8", QStringLiteral("Export CSV"));
    SpeedButton1 = makeCloseButton("SpeedButton1", QStringLiteral("เ&ลิก"));
    using reports::gridColumn;
    const QString money = QStringLiteral("###,###,##0.00");
    setGridColumns({gridColumn(QStringLiteral("SERV_NO"), QStringLiteral("เลฃที่"), 110),
                    gridColumn(QStringLiteral("MAKER_NAME"), QStringLiteral("แพทย์"), 200),
                    gridColumn(QStringLiteral("CUST_NAME"), QStringLiteral("ลูกค้า"), 250),
                    gridColumn(QStringLiteral("TOTAL"), QStringLiteral("เป็นเงินรวม"), 110,
                               reports::rightAligned, money),
                    gridColumn(QStringLiteral("MAKER_PERC"), QStringLiteral("อัตรา %"), 80,
                               reports::rightAligned),
                    gridColumn(QStringLiteral("FOR_MAKER"), QStringLiteral("% แพทย์"), 110,
                               reports::rightAligned, money)});
    Panel4 = chrome::named(new QLabel, "Panel4");
    Panel4->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Panel4->setAutoFillBackground(true);
    QPalette grey = Panel4->palette();
    grey.setColor(QPalette::Window, Qt::lightGray);
    Panel4->setPalette(grey);
    Panel4->setMinimumHeight(24);
    body()->addWidget(Panel4);
}

QVector<Field> TfMaster6::fields()
{
    QVector<Field> f;
    for (const char *name : {"SERV_NO", "SERV_DATE", "RECV_DATE", "CUST_NAME", "SUM", "TOTAL",
                             "PROCESS", "MAKER_NAME", "MAKER_PERC", "FOR_MAKER"}) {
        const QString column = QString::fromLatin1(name).toLower();
        // A bare sum reads like the SQL aggregate function, so this column is written as
        // service.sum. The others can stay unqualified because the statements select from service
        // alone.
        f.append({QLatin1String(name),
                  column == QLatin1String("sum") ? QStringLiteral("service.sum") : column});
    }
    return f;
}

void TfMaster6::firstActivation()
{
    DoctorChoiceReport::firstActivation();
    Query3->open();
    Panel4->clear();
}

void TfMaster6::statement()
{
    const QString columns = QStringLiteral("select ") + reports::selectList(fields()) +
                            QStringLiteral(" from service where ") +
                            rangeCondition(QStringLiteral("Serv_date"));
    // One doctor: the name must equal the list's current text. No state condition is added, so
    // state 0 visits appear here but not in the listing of all doctors.
    if (oneDoctor()) {
        Query1->addSql(columns +
                       QStringLiteral(" and Maker_Name = :mmCust_Name  order by Serv_No "));
        Query1->setParam(QStringLiteral("mmCust_Name"), ComboBox1->currentText());
    } else {
        clearDoctorList();
        Query1->addSql(columns + QStringLiteral(" and  Process >= 1 order by Serv_No "));
        // Same columns and range as Query1 but no state condition, so a doctor whose visits are
        // all in state 0 still has rows here though Query1 lists none of them.
        Query2->setSql(columns + QStringLiteral(" order by Maker_Name "));
        Query2->clearParams();
        bindRange(*Query2);
    }
    bindRange(*Query1);
}

// The sum is reset before adding, or a second run would pile onto the first: shares of 150.00 and
// 75.50 give 225.50 after each run. A null share counts as 0.
void TfMaster6::afterRun()
{
    DoctorChoiceReport::afterRun();
    m_share.reset();
    for (int row = 0; row < Query1->recordCount(); ++row)
        m_share.add(Query1->value(row, QStringLiteral("FOR_MAKER")).toDouble());
    // With one doctor chosen the list is left alone, because statement() gave Query2 no new SQL in
    // that run.
    if (!oneDoctor()) {
        Query2->open();
        fillDoctorList();
        Query2->close();
    }
    Panel4->setText(m_share.text(QStringLiteral("##,###,##0.00")));
}

void TfMaster6::design(report::Report &report, int)
{
    report.page.setMargins(9.906, 9.906, 6.35, 7.62);
    reports::ListLayout spec;
    spec.title = QStringLiteral(" รายงานผลงานแพทย์");
    spec.columns = {
        {QStringLiteral("เลขที่"), QStringLiteral("SERV_NO"), 1.3},
        {QStringLiteral("แพทย์"), QStringLiteral("MAKER_NAME"), 2.2},
        {QStringLiteral("ลูกค้า"), QStringLiteral("cust_name"), 2.6},
        {QStringLiteral("เป็นเงินรวม"), QStringLiteral("total"), 1.2, reports::rightAligned},
        {QStringLiteral("อัตรา %"), QStringLiteral("MAKER_PERC"), 0.8, reports::rightAligned},
        {QStringLiteral("% แพทย์"), QStringLiteral("FOR_MAKER"), 1.2, reports::rightAligned}};
    const QVector<double> lefts = listLayout(report, spec);
    const double width = report.contentWidthMm();
    // A column ends where the next one begins, less 1 mm: lefts of 120 and 142 give a width of 21.
    // The indices follow the order of spec.columns, so moving a column means changing them here
    // and in the footer.
    const double amountWidth = lefts.at(4) - lefts.at(3) - 1;
    report::Band *footer = report.band(report::BandKind::PageFooter);
    const report::FontSpec font{QStringLiteral("EucrosiaUPC"), 14};
    footer->addText(QStringLiteral("totalCaption"), QRectF(lefts.at(2), 2, 30, 6),
                    QStringLiteral("รวมเงิน"), font);
    footer->addText(QStringLiteral("amountTotal"), QRectF(lefts.at(3), 2, amountWidth, 6),
                    total().text(), font, reports::rightAligned);
    // The last column has no neighbour on its right, so the content width of the page ends it.
    footer->addText(QStringLiteral("share"), QRectF(lefts.at(5), 2, width - lefts.at(5) - 1, 6),
                    m_share.text(), font, reports::rightAligned);
}
