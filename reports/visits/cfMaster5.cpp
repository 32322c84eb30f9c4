/*
 * Lists the visits of a date range with the patient's age and sex, and counts visits and patients.
 * statement() first reads the sex of the range's patients through Query_Temp into m_sexByCode and
 * then writes Query1, whose calculated fields work out the age and look up the sex row by row.
 * afterRun() turns the counts into the two texts that design() prints in the footer. Query_Temp
 * serves both steps in turn, so each sets its own SQL and parameters and closes it when done.
 */
#include "reports/visits/cfMaster5.h"

#include "core/Globals.h"
#include "core/text/DateText.h"
#include "db/Query.h"

#include <QDateEdit>
#include <QPushButton>
#include <QSqlRecord>

using reports::Field;

TfMaster5::TfMaster5(QWidget *parent)
    : VisitStateReport(QStringLiteral("fMaster5"), QStringLiteral(" การตรวจ - รักษาคนไข้ อายุ โรค"),
                       parent)
{
    policies.startLabel = QStringLiteral("วันที่รักษาตั้งแต่");
    policies.csvThai = QStringLiteral("รายงานสรุปการตรวจรักษา.csv");
    policies.csvEnglish = QStringLiteral("Report_Sale.csv");
    SpeedButton3 = makeRunButton("SpeedButton3", QStringLiteral("&ประมวลผล"));
    SpeedButton2 = makePreviewButton("SpeedButton2", QStringLiteral("&รายงาน 1"), 1);
    SpeedButton4 = makePreviewButton("SpeedButton4", QStringLiteral("&รายงาน 2"), 2);
    SpeedButton8 = makeExportButton("SpeedButton8", QStringLiteral("Export CSV"));
    SpeedButton1 = makeCloseButton("SpeedButton1", QStringLiteral("เ&ลิก"));
    using reports::gridColumn;
    setGridColumns(
        {gridColumn(QStringLiteral("SERV_NO"), QStringLiteral("เลขที่"), 110, reports::centred),
         gridColumn(QStringLiteral("SERV_DATE"), QStringLiteral("วันที่"), 90, reports::centred),
         gridColumn(QStringLiteral("MAKER_NAME"), QStringLiteral("แพทย์"), 140),
         gridColumn(QStringLiteral("CUST_NO"), QStringLiteral("CUST_NO"), 80),
         gridColumn(QStringLiteral("CUST_NAME"), QStringLiteral("ลูกค้า"), 200),
         gridColumn(QStringLiteral("AGE"), QStringLiteral("อายุ"), 80),
         gridColumn(QStringLiteral("CUST_SEX"), QStringLiteral("เพศ"), 50),
         gridColumn(QStringLiteral("SICKNESS"), QStringLiteral("ชื่อโรค"), 160),
         gridColumn(QStringLiteral("TOTAL"), QStringLiteral("จำนวนเงิน"), 90, reports::rightAligned),
         gridColumn(QStringLiteral("PROCESS"), QStringLiteral("สถานะ")),
         gridColumn(QStringLiteral("REM2"), QStringLiteral("อาการ"), 160)},
        {QStringLiteral("PROCESS")});
    // The two calculated fields close the declared list: the age, then the sex read with
    // the range's patients just before the rows.
    Query1->addCalculatedField(QStringLiteral("AGE"), [](const QSqlRecord &r) {
        // The field holds at most ten characters.
        return AgeAtVisitText(r.value(QStringLiteral("CUST_BIRTH")).toString(),
                              r.value(QStringLiteral("SERV_DATE")).toString())
            .left(10);
    });
    // Looks the patient up by the visit's CUST_NO; a number not in the hash gives an empty text.
    // The hash has to be filled before this field is worked out, which is why statement() reads
    // the patients first.
    Query1->addCalculatedField(QStringLiteral("CUST_SEX"), [this](const QSqlRecord &r) {
        return m_sexByCode.value(r.value(QStringLiteral("CUST_NO")).toString());
    });
}

// CUST_BIRTH is selected though the grid has no column for it, because the AGE calculation reads
// it. AGE and CUST_SEX are absent since they are calculated and not part of the SELECT.
QVector<Field> TfMaster5::fields()
{
    QVector<Field> f;
    for (const char *name :
         {"SERV_NO", "SERV_DATE", "CUST_NO", "CUST_NAME", "CUST_BIRTH", "MAKER_NO", "MAKER_NAME",
          "RECV_DATE", "TOTAL", "PROCESS", "SICKNESS", "REM2"}) {
        const QString column = QString::fromLatin1(name).toLower();
        // The join brings in two tables that both have cust_no, so names are qualified: CUST_BIRTH
        // becomes customer.cust_birth and CUST_NO becomes service.cust_no.
        f.append({QLatin1String(name),
                  (column == QLatin1String("cust_birth") ? QStringLiteral("customer.")
                                                         : QStringLiteral("service.")) +
                      column});
    }
    return f;
}

void TfMaster5::statement()
{
    // Both queries share this text, so the sexes read cover the same states and dates as the rows.
    // The left join keeps a visit whose patient has no customer record; its birth date is null and
    // its sex stays empty.
    const QString from = QStringLiteral(" from service left join customer on service.cust_no = "
                                        "customer.Cust_no where ") +
                         stateCondition() + QStringLiteral(" and ") +
                         rangeCondition(QStringLiteral("service.Serv_date"));
    Query_Temp->setSql(QStringLiteral("select distinct customer.cust_no, customer.cust_sex") +
                       from);
    Query_Temp->clearParams();
    bindStates(*Query_Temp);
    bindRange(*Query_Temp);
    Query_Temp->open();
    // Emptied first, so that patients of an earlier range do not pile up.
    m_sexByCode.clear();
    for (int row = 0; row < Query_Temp->recordCount(); ++row)
        m_sexByCode.insert(Query_Temp->value(row, 0).toString(),
                           Query_Temp->value(row, 1).toString());
    Query_Temp->close();

    Query1->addSql(QStringLiteral("select ") + reports::selectList(fields()) + from +
                   QStringLiteral(" order by Serv_No "));
    bindStates(*Query1);
    bindRange(*Query1);
}

// Each row of Query1 is a visit, while patients are counted by distinct number: visits by A, A and
// B give "3 ครั้ง" and "2 ราย".
void TfMaster5::afterRun()
{
    const int visits = Query1->recordCount();
    m_visits =
        visits < 1 ? QStringLiteral("0 ครั้ง") : QString::number(visits) + QStringLiteral(" ครั้ง");
    // Counts from service alone, so a patient without a customer record is counted too. The name
    // mProcess1 has to be the same in stateCondition() and in bindStates() below.
    Query_Temp->setSql(QStringLiteral("select distinct cust_no from service  where ") +
                       stateCondition(QStringLiteral("mProcess1")) + QStringLiteral(" and ") +
                       rangeCondition(QStringLiteral("Serv_date")));
    Query_Temp->clearParams();
    bindStates(*Query_Temp, QStringLiteral("mProcess1"));
    bindRange(*Query_Temp);
    Query_Temp->open();
    const int patients = Query_Temp->recordCount();
    Query_Temp->close();
    m_patients =
        patients < 1 ? QStringLiteral("0 ราย") : QString::number(patients) + QStringLiteral(" ราย");
}

// Both layouts have the same columns and footer; the layout number only goes on to
// addRemarkLine().
void TfMaster5::design(report::Report &report, int layout)
{
    reports::ListLayout spec;
    spec.title = my_of_name;
    spec.subtitle = QStringLiteral("รายงานการตรวจรักษาประจำวัน   ตั้งแต่วันที่ ") +
                    DateToThaiStr(Picker1->date()) + QStringLiteral(" ถึงวันที่  ") +
                    DateToThaiStr(Picker2->date());
    spec.columns = {{QStringLiteral("วันที่"), QStringLiteral("SERV_DATE"), 1.1},
                    {QStringLiteral("แพทย์"), QStringLiteral("MAKER_NAME"), 1.8},
                    {QStringLiteral("รหัสผู้ป่วย"), QStringLiteral("CUST_NO"), 1.1},
                    {QStringLiteral("ชื่อผู้ป่วย / ลูกค้า"), QStringLiteral("cust_name"), 2.4},
                    {QStringLiteral("อายุ"), QStringLiteral("AGE"), 1.1},
                    {QStringLiteral("เพศ"), QStringLiteral("CUST_SEX"), 0.7},
                    {QStringLiteral("ชื่อโรค"), QStringLiteral("sickness"), 2.0}};
    // Comes before the rest, because the header band, its subtitle element and the footer band are
    // fetched by kind or name below and have to exist by then.
    listLayout(report, spec);
    addRemarkLine(report, layout);
    // The clinic logo beside the name; a clinic without one prints without a picture.
    report::Band *header = report.band(report::BandKind::PageHeader);
    // The logo takes 0 to 16 mm, so a subtitle starting at 18 leaves 2 mm between them.
    header->element(QStringLiteral("subtitle"))->setLeft(18);
    report::Element &logo = header->addImage(QStringLiteral("logo"), QRectF(0, 0, 16, 15));
    // temp.jpg is tried only when Logo.bmp cannot be loaded.
    if (!logo.loadImage(my_app_path + QStringLiteral("Logo.bmp")))
        logo.loadImage(my_app_path + QStringLiteral("temp.jpg"));
    report::Band *footer = report.band(report::BandKind::PageFooter);
    const report::FontSpec font{QStringLiteral("EucrosiaUPC"), 14};
    footer->addText(QStringLiteral("visitsCaption"), QRectF(0, 2, 40, 6),
                    QStringLiteral("รวมจำนวนครั้งที่รักษา"), font);
    footer->addText(QStringLiteral("visits"), QRectF(40, 2, 30, 6), m_visits, font);
    footer->addText(QStringLiteral("patientsCaption"), QRectF(80, 2, 45, 6),
                    QStringLiteral("รวมจำนวนลูกค้า/ผู้ป่วย"), font);
    footer->addText(QStringLiteral("patients"), QRectF(125, 2, 30, 6), m_patients, font);
}
