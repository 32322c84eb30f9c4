/*
 * Finds a patient among the rows of the service table and shows that patient's visits with age,
 * measurements and two text fields. Button1Click fills list_cust, Button2Click takes its current
 * row as the patient and fills Query1, and a change of Query1's current row brings the memos up to
 * date through showVisit. Button2Click also keeps the name in m_name, from which printing makes
 * its title. The detail page is shown once Query1 has been read; when that fails, the search page
 * returns with a message.
 */
#include "reports/history/cHistory_na.h"

#include "core/FormChrome.h"
#include "core/text/DateText.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "reports/Logging.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlRecord>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

using chrome::named;
using reports::gridColumn;

namespace
{
// These are the ids of the three radio buttons, in their order; where the mode is tested, ByName
// is the branch left over after the other two.
enum Mode { ByCode, ByName, ByCard };
}

Thistory_na::Thistory_na(QWidget *parent)
    : LookupWindow(QStringLiteral("history_na"), QStringLiteral(" ประวัติการรักษา"), parent)
{
    list_cust = new db::Query(&connection(), this);
    list_cust->setObjectName(QStringLiteral("list_cust"));
    Query1 = new db::Query(&connection(), this);
    Query1->setObjectName(QStringLiteral("Query1"));
    // age is no column of the database: it is worked out for a row from cust_birth and SERV_DATE,
    // so Query1's select has to deliver both under these names. A visit without a customer row
    // hands over an empty birth date.
    Query1->addCalculatedField(QStringLiteral("age"), [](const QSqlRecord &r) {
        return AgeAtVisitText(r.value(QStringLiteral("cust_birth")).toString(),
                              r.value(QStringLiteral("SERV_DATE")).toString());
    });

    Edit1 = named(new QLineEdit, "Edit1");
    Edit1->setMinimumWidth(260);
    searchMode = new QButtonGroup(this);
    RadioGroup1 = chrome::radioGroup(
        "RadioGroup1", QStringLiteral("  ค้นหาโดย  "),
        {QStringLiteral("รหัส"), QStringLiteral("ชื่อลูกค้า / คนไข้"), QStringLiteral("เลขบัตร ปชช.")},
        searchMode, 0, 3);
    chrome::setChoice(searchMode, ByName);
    Button1 = named(new QPushButton(QStringLiteral("ค้นหา")), "Button1");
    Button2 = named(new QPushButton(QStringLiteral("รายละเอียด")), "Button2");
    DBGrid1 = grid("DBGrid1", list_cust,
                   {gridColumn(QStringLiteral("CUST_NO"), QStringLiteral("รหัสลูกค้า"), 100),
                    gridColumn(QStringLiteral("CUST_NAME"), QStringLiteral("ชื่อลูกค้า / คนไข้"), 320),
                    gridColumn(QStringLiteral("CUST_CARD"), QStringLiteral("เลขบัตรประชาชน"), 160)});
    DBGrid1->setMinimumSize(800, 380);
    auto *search = new QWidget;
    auto *searchLayout = new QVBoxLayout(search);
    searchLayout->addWidget(RadioGroup1);
    searchLayout->addLayout(
        chrome::row({new QLabel(QStringLiteral("ข้อมูลที่ต้องการค้นหา")), Edit1, Button1, Button2}));
    searchLayout->addWidget(DBGrid1);

    Label2 = named(new QLabel, "Label2");
    Label6 = named(new QLabel, "Label6");
    DBGrid2 = grid("DBGrid2", Query1,
                   {gridColumn(QStringLiteral("SERV_NO"), QStringLiteral("เลขที่ใบสำคัญ"), 110),
                    gridColumn(QStringLiteral("SERV_DATE"), QStringLiteral("วันที่"), 90),
                    gridColumn(QStringLiteral("MAKER_NAME"), QStringLiteral("แพทย์"), 150),
                    gridColumn(QStringLiteral("age"), QStringLiteral("อายุ"), 80),
                    gridColumn(QStringLiteral("weight"), QStringLiteral("น้ำหนัก"), 60),
                    gridColumn(QStringLiteral("height"), QStringLiteral("ส่วนสูง"), 60),
                    gridColumn(QStringLiteral("sys"), QStringLiteral("SYS"), 50),
                    gridColumn(QStringLiteral("dia"), QStringLiteral("DIA"), 50),
                    gridColumn(QStringLiteral("pulse"), QStringLiteral("PULSE"), 50)});
    DBMemo1 = named(new QPlainTextEdit, "DBMemo1");
    DBMemo2 = named(new QPlainTextEdit, "DBMemo2");
    for (QPlainTextEdit *m : {DBMemo1, DBMemo2}) {
        m->setReadOnly(true);
        m->setMaximumHeight(90);
    }
    SpeedButton8 = named(new QPushButton(QStringLiteral("พิมพ์")), "SpeedButton8");
    Button3 = named(new QPushButton(QStringLiteral("ค้นหา")), "Button3");
    SpeedButton2 = named(new QPushButton(QStringLiteral("เลิก")), "SpeedButton2");
    auto *detail = new QWidget;
    auto *detailLayout = new QVBoxLayout(detail);
    detailLayout->addLayout(chrome::row({SpeedButton8, Button3, SpeedButton2}));
    detailLayout->addWidget(Label2);
    detailLayout->addWidget(Label6);
    detailLayout->addWidget(DBGrid2);
    detailLayout->addWidget(new QLabel(QStringLiteral("คำวินิจฉัย")));
    detailLayout->addWidget(DBMemo1);
    detailLayout->addWidget(new QLabel(QStringLiteral("การรักษา")));
    detailLayout->addWidget(DBMemo2);
    PageControl1->addWidget(search);
    PageControl1->addWidget(detail);
    (new QVBoxLayout(this))->addWidget(PageControl1);

    connect(searchMode, &QButtonGroup::idClicked, this, &Thistory_na::RadioGroup1Click);
    // Enter in the text leads to the search button, as activating a row below leads to the detail
    // button; neither handler starts a query itself.
    connect(Edit1, &QLineEdit::returnPressed, this, [this] { Button1->setFocus(); });
    connect(Button1, &QPushButton::clicked, this, &Thistory_na::Button1Click);
    connect(DBGrid1, &QTableView::clicked, this, &Thistory_na::DBGrid1CellClick);
    connect(DBGrid1, &QTableView::activated, this, [this] { Button2->setFocus(); });
    connect(Button2, &QPushButton::clicked, this, &Thistory_na::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &Thistory_na::Button3Click);
    connect(SpeedButton8, &QPushButton::clicked, this, &Thistory_na::SpeedButton8Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &Thistory_na::SpeedButton2Click);
    // The memos are plain text boxes without a link to the query; this signal is what makes them
    // follow the current visit.
    connect(Query1, &db::Query::currentChanged, this, &Thistory_na::showVisit);
}

// No query is opened here, so list_cust stays closed until the first search; Button2Click tests
// for that.
void Thistory_na::firstActivation()
{
    PageControl1->setCurrentIndex(0);
    Edit1->setFocus();
}

void Thistory_na::RadioGroup1Click()
{
    Edit1->clear();
    Edit1->setFocus();
}

// Code and ID number have to match exactly, while a name may match anywhere: lek becomes %lek% and
// finds names with lek at the start, in the middle or at the end. An empty text gives %%, which
// matches each row whose name is not null.
void Thistory_na::Button1Click()
{
    ui::guard([this] {
        // The three branches share the parameter name pcust, so the value of the last search is
        // dropped first.
        list_cust->clearParams();
        QString condition;
        switch (searchMode->checkedId()) {
        case ByCode:
            condition = QStringLiteral(" where cust_no = :pcust ");
            list_cust->setParam(QStringLiteral("pcust"), chrome::textOf(Edit1));
            break;
        case ByCard:
            condition = QStringLiteral(" where cust_card = :pcust ");
            list_cust->setParam(QStringLiteral("pcust"), chrome::textOf(Edit1));
            break;
        default:
            condition = QStringLiteral(" where cust_name like :pcust ");
            list_cust->setParam(QStringLiteral("pcust"),
                                QStringLiteral("%") + chrome::textOf(Edit1) + QStringLiteral("%"));
        }
        // Reading service instead of customer means that somebody without a visit is not found,
        // and that a patient with five matching visits fills five rows, which lead to the same
        // code.
        list_cust->setSql(QStringLiteral(" select cust_no, cust_name, cust_card from service ") +
                          condition + QStringLiteral(" order by cust_name "));
        list_cust->open();
        DBGrid1->setFocus();
    });
}

// The text set here does not choose the patient, as Button2Click reads the current row of
// list_cust; it shows the value the current mode would search for.
void Thistory_na::DBGrid1CellClick()
{
    if (list_cust->isEmpty())
        return;
    const int mode = searchMode->checkedId();
    Edit1->setText(list_cust->text(mode == ByCode   ? QStringLiteral("CUST_NO")
                                   : mode == ByCard ? QStringLiteral("CUST_CARD")
                                                    : QStringLiteral("CUST_NAME")));
}

// Does without ui::guard: a missing patient and a failed read both end in the block after the
// catch, which returns to the search page and gives one message.
void Thistory_na::Button2Click()
{
    bool shown = false;
    try {
        // No search yet, or one that found nobody: there is no patient to show.
        if (!list_cust->isOpen() || list_cust->isEmpty())
            ui::fail(QStringLiteral("no patient"));
        // Counts on ui::fail having left the block: from here on list_cust must have a current
        // row.
        const QString code = list_cust->text(QStringLiteral("CUST_NO"));
        m_name = list_cust->text(QStringLiteral("CUST_NAME"));
        Edit1->setText(m_name);
        Label2->setText(QStringLiteral("รหัส : ") + code + QStringLiteral("     ชื่อลูกค้า / คนไข้ : ") +
                        m_name);
        Label6->setText(QStringLiteral("เลขประชาชน  : ") +
                        list_cust->text(QStringLiteral("CUST_CARD")));
        // The left joins keep a visit that has no row in filter or customer, with its measurements
        // or birth date null. The quoted aliases fix the spelling of the field names that the
        // grid, the age function and the print layout ask for.
        Query1->setSql(QStringLiteral(
            " select service.serv_no as \"SERV_NO\", service.serv_date as \"SERV_DATE\","
            " service.maker_name as \"MAKER_NAME\", service.sickness as \"SICKNESS\","
            " service.rem as \"REM\", service.rem2 as \"REM2\", filter.weight as \"weight\","
            " filter.height as \"height\", filter.sys as \"sys\", filter.dia as \"dia\","
            " filter.pulse as \"pulse\", customer.cust_birth as \"cust_birth\" from service"
            " left outer join filter on service.serv_no = filter.inv_no"
            " left outer join customer on service.cust_no = customer.cust_no"
            " where service.cust_no = :pcust_no "));
        Query1->setParam(QStringLiteral("pcust_no"), code);
        Query1->open();
        // Comes after open, so a query that fails does not bring up the detail page. An empty
        // result is not tested for: the patient was taken from a row of service, which is itself a
        // visit.
        PageControl1->setCurrentIndex(1);
        shown = true;
    } catch (const platform::Failure &e) {
        qCWarning(lcReports).noquote() << "visit history cannot be read:" << e.message();
        shown = false;
    }
    if (!shown) {
        PageControl1->setCurrentIndex(0);
        Edit1->setFocus();
        ui::message(QStringLiteral("ไม่พบข้อมูล..."));
    }
}

void Thistory_na::showVisit()
{
    DBMemo1->setPlainText(Query1->text(QStringLiteral("REM")));
    DBMemo2->setPlainText(Query1->text(QStringLiteral("REM2")));
}

// list_cust keeps its result, so Button2 can open a patient from the old list again without a new
// search, although the text is empty.
void Thistory_na::Button3Click()
{
    PageControl1->setCurrentIndex(0);
    Edit1->clear();
    Edit1->setFocus();
}

// Prints the rows already read into Query1, the calculated age among the columns. SICKNESS is
// printed though DBGrid2 does not show it, while REM and REM2 stay on the screen.
void Thistory_na::SpeedButton8Click()
{
    ui::guard([this] {
        previewRows(Query1, [this](report::Report &r) {
            reports::ListLayout spec;
            spec.title = QStringLiteral("ประวัติการเข้ารับการรักษา ของ : ") + m_name;
            spec.columns = {{QStringLiteral("เลขที่ใบสำคัญ"), QStringLiteral("SERV_NO"), 1.3},
                            {QStringLiteral("วันที่ตรวจ"), QStringLiteral("SERV_DATE"), 1.1},
                            {QStringLiteral("แพทย์"), QStringLiteral("MAKER_NAME"), 1.7},
                            {QStringLiteral("ชื่อโรค"), QStringLiteral("SICKNESS"), 1.9},
                            {QStringLiteral("อายุ"), QStringLiteral("age"), 1.0},
                            {QStringLiteral("นน."), QStringLiteral("weight"), 0.5},
                            {QStringLiteral("ส่วนสูง"), QStringLiteral("height"), 0.6},
                            {QStringLiteral("SYS"), QStringLiteral("sys"), 0.5},
                            {QStringLiteral("DIA"), QStringLiteral("dia"), 0.5},
                            {QStringLiteral("PULSE"), QStringLiteral("pulse"), 0.6}};
            spec.footerHeight = 4;
            listLayout(r, spec);
        });
        PageControl1->setCurrentIndex(1);
    });
}

void Thistory_na::SpeedButton2Click()
{
    close();
}
