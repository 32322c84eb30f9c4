#include "stations/pickers/cPickPatient.h"
#include "core/FormChrome.h"
#include "db/Query.h"
#include "db/QueryModel.h"
#include "platform/ui/Guard.h"
#include "stations/frame/StationFrame.h"
#include "stations/pickers/PickerParts.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace stations
{

using chrome::named;

namespace
{
// The rows the code and ID columns are measured on: more than a page shows, far fewer than a
// page of the list holds.
constexpr int pickRowsMeasured = 50;
} // namespace

PatientPicker::PatientPicker(StationFrame *frame, QAbstractButton *open)
    : QObject(frame), m_frame(frame), m_traits(frame->traits())
{
    setObjectName(QStringLiteral("PatientPicker"));
    QueryPatients = named(new db::Query(&frame->connection(), this), "QueryPatients");
    QueryPartial = named(new db::Query(&frame->connection(), this), "QueryPartial");
    QueryPatient = named(new db::Query(&frame->connection(), this), "QueryPatient");

    find_rent_cust = named(new QWidget, "find_rent_cust");
    auto *layout = new QGridLayout(find_rent_cust);
    modeChoice = new QButtonGroup(this);
    RadioGroup3 = chrome::radioGroup("RadioGroup3", QStringLiteral("  ค้นหาโดย  "),
                                     {QStringLiteral("รหัส"), QStringLiteral("ชื่อ"),
                                      QStringLiteral("ส่วนของชื่อ-สกุล"), QStringLiteral("เลขประชาชน")},
                                     modeChoice);
    chrome::setChoice(modeChoice, ByCode);
    layout->addWidget(RadioGroup3, 0, 0, 1, 2);
    Label12 = named(new QLabel, "Label12");
    Edit6 = named(new QLineEdit, "Edit6");
    layout->addWidget(Label12, 1, 0);
    layout->addWidget(Edit6, 1, 1);
    DBGrid4 = pickGrid("DBGrid4");
    layout->addWidget(DBGrid4, 2, 0, 1, 2);
    auto *patients = new db::QueryModel(QueryPatients, this);
    patients->setColumns({{QStringLiteral("cust_no"), QStringLiteral("รหัสลูกค้า")},
                          {QStringLiteral("cust_name"), QStringLiteral("ชื่อลูกค้า")},
                          {QStringLiteral("cust_card"), QStringLiteral("เลขประจำตัวประชาชน")}});
    patients->attachView(DBGrid4);
    // Whole codes, ID numbers and headings; the name takes the rest of the list.
    QHeaderView *columns = DBGrid4->horizontalHeader();
    columns->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    columns->setSectionResizeMode(1, QHeaderView::Stretch);
    columns->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    // Measured on the rows on show and a few around them: the view's default of a thousand
    // rows would read five pages of the list at every open and locate.
    columns->setResizeContentsPrecision(pickRowsMeasured);
    Panel14 = named(new QWidget, "Panel14");
    auto *partial = new QVBoxLayout(Panel14);
    DBGrid7 = pickGrid("DBGrid7");
    partial->addWidget(DBGrid7);
    auto *matches = new db::QueryModel(QueryPartial, this);
    matches->setColumns({{QStringLiteral("cust_name"), QStringLiteral("ชื่อ - สกุล")}});
    matches->attachView(DBGrid7);
    DBGrid7->horizontalHeader()->setStretchLastSection(true);
    Panel14->hide();
    layout->addWidget(Panel14, 2, 2);
    Button5 = named(new QPushButton(QStringLiteral("&ตกลง")), "Button5");
    Button5->setAutoDefault(true); // Enter moves the focus here, and Enter presses it
    Button4 = named(new QPushButton(QStringLiteral("ยกเ&ลิก")), "Button4");
    layout->addWidget(Button5, 3, 0);
    layout->addWidget(Button4, 3, 1);
    frame->addPage(find_rent_cust);

    connect(open, &QAbstractButton::clicked, this, &PatientPicker::SpeedButton6Click);
    connect(modeChoice, &QButtonGroup::idClicked, this, &PatientPicker::RadioGroup3Click);
    connect(DBGrid4, &QTableView::clicked, this, &PatientPicker::DBGrid4CellClick);
    connect(DBGrid7, &QTableView::clicked, this, &PatientPicker::DBGrid7CellClick);
    connect(Button5, &QPushButton::clicked, this, &PatientPicker::Button5Click);
    connect(Button4, &QPushButton::clicked, this, &PatientPicker::Button4Click);
    if (m_traits.patientLookupOnLeave)
        connect(Edit6, &QLineEdit::editingFinished, this, &PatientPicker::Edit6Lookup);
    for (QObject *o : std::initializer_list<QObject *>{Edit6, DBGrid4, DBGrid7})
        o->installEventFilter(this);
}

int PatientPicker::mode() const
{
    return modeChoice->checkedId();
}

QString PatientPicker::orderColumn() const
{
    switch (mode()) {
    case ByCode:
        return QStringLiteral("cust_no");
    case ByCard:
        return QStringLiteral("cust_card");
    default:
        return QStringLiteral("cust_name");
    }
}

void PatientPicker::loadList()
{
    QueryPatients->setSql(
        QStringLiteral(" select cust_no, cust_name, cust_card from customer order by %1 ")
            .arg(orderColumn()));
    // Rows are read as the grid shows them; locating asks the database.
    QueryPatients->setWindow(orderColumn());
    QueryPatients->open();
}

void PatientPicker::SpeedButton6Click()
{
    ui::guard([&] {
        m_frame->openPage(find_rent_cust);
        chrome::setChoice(modeChoice, ByName);
        RadioGroup3Click();
    });
}

void PatientPicker::RadioGroup3Click()
{
    ui::guard([&] {
        loadList();
        const int m = mode();
        Label12->setText(m == ByPartOfName ? QStringLiteral("ส่วนหนึ่งชื่อ-สกุล")
                         : m == ByCard ? QStringLiteral("เลขบัตรประชาชน")
                                       : QStringLiteral("ข้อมูลที่ต้องการค้นหา"));
        Panel14->setVisible(m == ByPartOfName && !m_traits.patientPartTakesFirst);
        Edit6->setText(m == ByPartOfName ? QString()
                                         : QueryPatients->text(QStringLiteral("cust_name")));
        Edit6->setFocus();
    });
}

void PatientPicker::Edit6Lookup()
{
    ui::guard([&] {
        if (m_traits.patientLookupOnLeave && !QueryPatients->isOpen())
            loadList();
        const QString typed = Edit6->text();
        switch (mode()) {
        case ByCode:
            if (QueryPatients->locate(QStringLiteral("cust_no"), typed)) {
                Edit6->setText(QueryPatients->text(QStringLiteral("cust_no")));
                Button5->setFocus();
            }
            break;
        case ByName:
            if (QueryPatients->locate(QStringLiteral("cust_name"), typed)) {
                Edit6->setText(QueryPatients->text(QStringLiteral("cust_name")));
                Button5->setFocus();
            }
            break;
        case ByPartOfName:
            QueryPartial->setSql(
                QStringLiteral(" select cust_name from customer "
                               " where cust_name like :ppart order by cust_name "));
            QueryPartial->setParam(QStringLiteral("ppart"),
                                   QLatin1Char('%') + typed + QLatin1Char('%'));
            QueryPartial->open();
            if (QueryPartial->isEmpty()) {
                Edit6->clear();
                break;
            }
            Edit6->setText(QueryPartial->text(QStringLiteral("cust_name")));
            if (m_traits.patientPartTakesFirst) {
                if (QueryPatients->locate(QStringLiteral("cust_name"), Edit6->text(),
                                          db::Query::CaseInsensitive))
                    Button5->setFocus();
            } else {
                DBGrid7->setFocus();
            }
            break;
        case ByCard:
            if (QueryPatients->locate(QStringLiteral("cust_card"), typed)) {
                Edit6->setText(QueryPatients->text(m_traits.patientCardShowsNumber
                                                       ? QStringLiteral("cust_card")
                                                       : QStringLiteral("cust_name")));
                Button5->setFocus();
            }
            break;
        }
    });
}

void PatientPicker::DBGrid4CellClick()
{
    Edit6->setText(QueryPatients->text(mode() == ByCode   ? QStringLiteral("cust_no")
                                       : mode() == ByCard ? QStringLiteral("cust_card")
                                                          : QStringLiteral("cust_name")));
}

void PatientPicker::DBGrid7CellClick()
{
    Edit6->setText(QueryPartial->text(QStringLiteral("cust_name")));
    QueryPatients->locate(QStringLiteral("cust_name"), Edit6->text(), db::Query::CaseInsensitive);
}

void PatientPicker::backToVisitPage()
{
    QueryPartial->close();
    m_frame->backToVisitPage();
}

void PatientPicker::Button4Click()
{
    backToVisitPage();
    const PatientBlock patient = m_frame->patientBlock();
    for (QLineEdit *box : {patient.birth, patient.age, patient.sex})
        box->clear();
}

void PatientPicker::Button5Click()
{
    ui::guard([&] {
        backToVisitPage();
        QueryPatient->setSql(QStringLiteral(" select * from customer where cust_no =:pcust_no "));
        QueryPatient->setParam(QStringLiteral("pcust_no"),
                               QueryPatients->text(QStringLiteral("cust_no")));
        QueryPatient->open();
        m_frame->takePatient(*QueryPatient);
    });
}

bool PatientPicker::eventFilter(QObject *watched, QEvent *event)
{
    if (!isEnterKey(event))
        return QObject::eventFilter(watched, event);
    if (watched == Edit6) {
        if (m_traits.patientLookupOnLeave)
            Button5->setFocus(); // the lookup runs when the box is left
        else
            Edit6Lookup();
    } else if (watched == DBGrid4) {
        DBGrid4CellClick();
        Edit6->setFocus();
    } else if (watched == DBGrid7) {
        DBGrid7CellClick();
        Button5->setFocus();
    }
    return true;
}

} // namespace stations
