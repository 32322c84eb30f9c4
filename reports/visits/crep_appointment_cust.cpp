/*
 * Lists the appointments of a date range for all patients or for one picked from the customer
 * table. Choosing the single-patient option loads list_cust and opens the picker; typing or
 * clicking moves the current row of list_cust, and m_matched records whether that row counts as a
 * choice. Closing the picker runs the report, where statement() reads the name through
 * chosenName(). The picker must therefore be settled before the run, and chosenLayout() tests the
 * same option as statement().
 */
#include "reports/visits/crep_appointment_cust.h"

#include "core/FormChrome.h"
#include "core/Globals.h"
#include "db/Query.h"
#include "db/QueryModel.h"
#include "platform/ui/Guard.h"
#include "reports/visits/AppointmentParts.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

Trep_appointment_cust::Trep_appointment_cust(QWidget *parent)
    : ReportFrame(QStringLiteral("rep_appointment_cust"), QStringLiteral(" ตารางนัด โดยลูกค้า"),
                  parent)
{
    Label1->setText(QStringLiteral("วันที่นัดตั้งแต่"));
    policies.csvThai = QStringLiteral("รายงานการนัดของลูกค้า.csv");
    policies.csvEnglish = QStringLiteral("Report_.csv");
    policies.buttonRule = ButtonRule::ShowHide;
    Query3 = new db::Query(&connection(), this);
    Query3->setObjectName(QStringLiteral("Query3"));
    Query3->setSql(QStringLiteral("select * from servsys"));
    list_cust = new db::Query(&connection(), this);
    list_cust->setObjectName(QStringLiteral("list_cust"));

    personChoice = new QButtonGroup(this);
    RadioGroup1 = chrome::radioGroup("RadioGroup1", QStringLiteral("  เลือกชื่อ  "),
                                     {QStringLiteral("0. ทั้งหมด"), QStringLiteral("1. เฉพาะราย")},
                                     personChoice, 0, 2);
    chrome::setChoice(personChoice, 0);
    filterBar()->addWidget(RadioGroup1);

    Panel9 = chrome::named(new QWidget, "Panel9");
    Edit1 = chrome::named(new QLineEdit, "Edit1");
    Button2 = chrome::named(new QPushButton(QStringLiteral("กลับ")), "Button2");
    searchChoice = new QButtonGroup(this);
    RadioGroup2 =
        chrome::radioGroup("RadioGroup2", QStringLiteral(" ค้นหาโดย "),
                           {QStringLiteral("รหัส"), QStringLiteral("ชื่อ")}, searchChoice, 0, 2);
    // Starts on the name search, so the first load sorts by cust_name and searchField() answers
    // CUST_NAME.
    chrome::setChoice(searchChoice, 1);
    DBGrid2 = chrome::named(new QTableView, "DBGrid2");
    auto *listModel = new db::QueryModel(list_cust, this);
    listModel->setColumns(
        {reports::gridColumn(QStringLiteral("CUST_NO"), QStringLiteral("รหัส"), 100),
         reports::gridColumn(QStringLiteral("CUST_NAME"), QStringLiteral("ชื่อ"), 300)});
    listModel->attachView(DBGrid2);
    DBGrid2->setColumnWidth(0, 100);
    DBGrid2->setColumnWidth(1, 300);
    DBGrid2->setMinimumHeight(150);
    DBGrid2->setMaximumHeight(150);
    DBGrid1->setMinimumHeight(320); // room for the picker over it
    auto *picker = new QVBoxLayout(Panel9);
    picker->addLayout(
        chrome::row({new QLabel(QStringLiteral("ข้อมูลที่ค้นหา")), Edit1, Button2, RadioGroup2}));
    picker->addWidget(DBGrid2);
    // The patient picker opens over the grid: the buttons stay where the user saw them.
    chrome::overlay(Panel9, DBGrid1);

    SpeedButton3 = makeRunButton("SpeedButton3", QStringLiteral("&ประมวลผล"));
    SpeedButton2 = makePreviewButton("SpeedButton2", QStringLiteral("&รายงาน"), 0);
    SpeedButton4 = makeExportButton("SpeedButton4", QStringLiteral("E&xport"));
    SpeedButton1 = makeCloseButton("SpeedButton1", QStringLiteral("เ&ลิก"));
    setGridColumns(reports::appointmentGridColumns(reports::PersonFirst::Patient));

    connect(personChoice, &QButtonGroup::idClicked, this, &Trep_appointment_cust::RadioGroup1Click);
    connect(searchChoice, &QButtonGroup::idClicked, this, &Trep_appointment_cust::RadioGroup2Click);
    // textEdited reports typing only. The setText() in DBGrid2CellClick() and the clear() in
    // loadPatients() do not raise it; with textChanged a click on a row would start a new search,
    // which could land on another patient whose name begins with the same text.
    connect(Edit1, &QLineEdit::textEdited, this, &Trep_appointment_cust::Edit1Change);
    connect(Edit1, &QLineEdit::returnPressed, this, [this] { Button2->setFocus(); });
    connect(DBGrid2, &QTableView::clicked, this, &Trep_appointment_cust::DBGrid2CellClick);
    connect(DBGrid2, &QTableView::activated, this, &Trep_appointment_cust::DBGrid2CellClick);
    connect(Button2, &QPushButton::clicked, this, &Trep_appointment_cust::Button2Click);
    connect(list_cust, &db::Query::currentChanged, this, &ReportFrame::DataSource1DataChange);
}

void Trep_appointment_cust::firstActivation()
{
    Query3->open();
    Panel9->setVisible(false);
}

QString Trep_appointment_cust::searchField() const
{
    return searchChoice->checkedId() == 0 ? QStringLiteral("CUST_NO") : QStringLiteral("CUST_NAME");
}

// Reads the whole patient list again, sorted by the column that searchField() looks in, so the two
// must keep to the same choice. m_matched becomes true as soon as there are rows: leaving the
// picker without typing takes the patient the list stands on.
void Trep_appointment_cust::loadPatients()
{
    list_cust->setSql(QStringLiteral(" select cust_no, cust_name from customer  ") +
                      (searchChoice->checkedId() == 0 ? QStringLiteral(" order by cust_no ")
                                                      : QStringLiteral(" order by cust_name ")));
    list_cust->open();
    m_matched = !list_cust->isEmpty();
    Edit1->clear();
    Edit1->setFocus();
}

void Trep_appointment_cust::RadioGroup1Click()
{
    ui::guard([this] {
        const bool one = personChoice->checkedId() == 1;
        // Going back to all patients just hides the picker. The earlier choice stays in list_cust,
        // but statement() does not read it then.
        Panel9->setVisible(one);
        if (one)
            loadPatients();
    });
}

void Trep_appointment_cust::RadioGroup2Click()
{
    ui::guard([this] { loadPatients(); });
}

void Trep_appointment_cust::Edit1Change()
{
    // A text that begins no patient's code or name leaves nobody chosen, so the run shows
    // nothing rather than the patient the list happened to stand on.
    m_matched = list_cust->locate(searchField(), Edit1->text(), db::Query::PartialKey);
    if (!m_matched)
        DBGrid2->clearSelection();
}

void Trep_appointment_cust::DBGrid2CellClick()
{
    if (list_cust->isEmpty())
        return;
    // Shows the clicked patient by the column being searched, code or name, and then marks the row
    // as chosen, which also undoes an earlier search that matched nobody.
    Edit1->setText(list_cust->text(searchField()));
    m_matched = true;
}

void Trep_appointment_cust::Button2Click()
{
    // The picker is closed before the run starts, so it no longer covers the grid when the rows
    // arrive.
    Panel9->setVisible(false);
    ui::guard([this] { run(); });
}

QString Trep_appointment_cust::chosenName() const
{
    // Both tests are needed: m_matched is false after a failed search although the list still has
    // a current row, and an empty list has no name to give.
    return m_matched && !list_cust->isEmpty() ? list_cust->text(QStringLiteral("CUST_NAME"))
                                              : QString();
}

int Trep_appointment_cust::chosenLayout() const
{
    return personChoice->checkedId() == 1 ? 2 : 1;
}

void Trep_appointment_cust::statement()
{
    const QString columns = reports::appointmentSelect();
    const QString condition = reports::appointmentCondition(dialect());
    if (personChoice->checkedId() == 1) {
        Query1->addSql(columns + QStringLiteral(" cust_name = :mmCust_Name and ") + condition +
                       QStringLiteral(" order by cust_name "));
        const QString name = chosenName();
        // With nobody chosen a null is bound. In SQL a comparison with null is not true for a row,
        // so the run comes back empty; an empty string could still match appointments stored
        // without a name.
        Query1->setParam(QStringLiteral("mmCust_Name"),
                         name.isEmpty() ? QVariant() : QVariant(name));
    } else {
        Query1->addSql(columns + condition + QStringLiteral(" order by Serv_No "));
    }
    bindRange(*Query1);
}

void Trep_appointment_cust::design(report::Report &report, int layout)
{
    // Layout 1 covers all patients, as chosenLayout() numbers them. The other one is headed by the
    // patient and lists the doctor on the lines, the reverse of the doctor's report.
    if (layout == 1)
        reports::designAllAppointments(report, *this);
    else
        reports::designOnePersonAppointments(report, *this, QStringLiteral("ชื่อลูกค้า - คนไข้"),
                                             QStringLiteral("cust_name"), QStringLiteral("ชื่อแพทย์"),
                                             QStringLiteral("maker_name"));
}
