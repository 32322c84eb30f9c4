/*
 * Builds the appointment list of a date range for all doctors or for a single one, and its printed
 * form. statement() writes the main query and, when all doctors are wanted, prepares a second
 * query over the same range; afterRun() opens that one to refill the doctor list. chosenLayout()
 * uses the same oneDoctor() test as statement(), so the print layout fits the rows fetched.
 */
#include "reports/visits/crep_appointment.h"

#include "core/Globals.h"
#include "db/Query.h"
#include "reports/visits/AppointmentParts.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

Trep_appointment::Trep_appointment(QWidget *parent)
    : DoctorChoiceReport(QStringLiteral("rep_appointment"), QStringLiteral(" รายการนัด"),
                         QStringLiteral("  เลือกชื่อแพทย์  "), parent)
{
    Label1->setText(QStringLiteral("วันที่นัดตั้งแต่"));
    policies.csvThai = QStringLiteral("รายงานการนัดของแพทย์.csv");
    policies.csvEnglish = QStringLiteral("Report_.csv");
    Query3 = new db::Query(&connection(), this);
    Query3->setObjectName(QStringLiteral("Query3"));
    Query3->setSql(QStringLiteral("select * from servsys"));
    SpeedButton3 = makeRunButton("SpeedButton3", QStringLiteral("&ประมวลผล"));
    SpeedButton2 = makePreviewButton("SpeedButton2", QStringLiteral("&รายงาน"), 0);
    SpeedButton4 = makeExportButton("SpeedButton4", QStringLiteral("Export CSV"));
    SpeedButton1 = makeCloseButton("SpeedButton1", QStringLiteral("เ&ลิก"));
    setGridColumns(reports::appointmentGridColumns(reports::PersonFirst::Doctor));
}

void Trep_appointment::firstActivation()
{
    DoctorChoiceReport::firstActivation();
    Query3->open();
}

void Trep_appointment::showPanel(bool shown)
{
    DoctorChoiceReport::showPanel(shown);
    Label3->setText(shown ? QStringLiteral("ชื่อแพทย์ที่ต้องการให้แสดง") : QString());
}

int Trep_appointment::chosenLayout() const
{
    return oneDoctor() ? 2 : 1;
}

void Trep_appointment::statement()
{
    // The shared select text has to end where a condition can follow, since the doctor test or the
    // date condition is appended straight to it.
    const QString columns = reports::appointmentSelect();
    const QString condition = reports::appointmentCondition(dialect());
    if (oneDoctor()) {
        Query1->addSql(columns + QStringLiteral(" maker_name = :mmCust_Name and ") + condition +
                       QStringLiteral(" order by maker_name "));
        Query1->setParam(QStringLiteral("mmCust_Name"), ComboBox1->currentText());
    } else {
        clearDoctorList();
        Query1->addSql(columns + condition + QStringLiteral(" order by Serv_No "));
        // The same rows as Query1, sorted by doctor so that equal names stand together. It is
        // opened in afterRun(), so its range has to be bound here as well.
        Query2->setSql(columns + condition + QStringLiteral(" order by Maker_Name "));
        Query2->clearParams();
        bindRange(*Query2);
    }
    bindRange(*Query1);
}

void Trep_appointment::afterRun()
{
    DoctorChoiceReport::afterRun();
    // After a run for one doctor the list is left alone, which keeps the chosen name in ComboBox1
    // for the next run.
    if (!oneDoctor()) {
        Query2->open();
        fillDoctorList();
        Query2->close();
    }
}

void Trep_appointment::design(report::Report &report, int layout)
{
    if (layout == 1)
        reports::designAllAppointments(report, *this);
    else
        reports::designOnePersonAppointments(report, *this, QStringLiteral("ชื่อแพทย์"),
                                             QStringLiteral("maker_name"), QStringLiteral("ชื่อลูกค้า"),
                                             QStringLiteral("CUST_NAME"));
}
