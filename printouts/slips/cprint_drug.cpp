/*
 * Shows the visits of a date range with the lines of the selected visit, and previews the
 * prescription slip for it. Three queries share one connection: Query1 holds the visits, Query2
 * the lines and Query3 the patients of the search panel. A change of row in Query1 reaches
 * VisitListChange, which reloads Query2. The panel searches within the range that was last opened,
 * and Button4Click carries the patient found there back to Query1. The slip receives its visit
 * through the global my_prescription_serv_no.
 */
#include "printouts/slips/cprint_drug.h"
#include "core/ClinicSettings.h"
#include "core/FormChrome.h"
#include "core/Globals.h"
#include "core/Shell.h"
#include "core/text/DateText.h"
#include "db/Dialect.h"
#include "db/Query.h"
#include "db/QueryModel.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ThaiDateEdit.h"
#include "printouts/GridDateTime.h"
#include "printouts/slips/cfprn_drug4s.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlRecord>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using chrome::named;

namespace
{
QTableView *grid(const char *name)
{
    auto *g = named(new QTableView, name);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    return g;
}

// The order matches the buttons of RadioGroup2, whose ids serve as index. The same names are used
// to sort the patients, to search them and to copy a value into Edit1.
const char *const patientFields[] = {"cust_no", "cust_name", "cust_card"};
} // namespace

Tprint_drug::Tprint_drug(QWidget *parent)
    : QWidget(parent), m_conn(my_conn_string, QStringLiteral("print_drug"))
{
    setObjectName(QStringLiteral("Tprint_drug"));
    setWindowTitle(QStringLiteral("ใบสั่งยา"));
    // The queries have to exist before buildControls, which gives each of them to a grid model.
    Query1 = named(new db::Query(&m_conn, this), "Query1");
    Query2 = named(new db::Query(&m_conn, this), "Query2");
    Query3 = named(new db::Query(&m_conn, this), "Query3");
    buildControls();
    ui::guard([&] { FormCreate(); });
}

Tprint_drug::~Tprint_drug() = default;

void Tprint_drug::buildControls()
{
    DateTimePicker1 = named(new ui::ThaiDateEdit, "DateTimePicker1");
    DateTimePicker2 = named(new ui::ThaiDateEdit, "DateTimePicker2");
    for (QDateEdit *d : {DateTimePicker1, DateTimePicker2}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    }
    Button33 = named(new QPushButton(QStringLiteral("เปิด")), "Button33");
    Button1 = named(new QPushButton(QStringLiteral("ค้นหา ลูกค้า - คนไข้")), "Button1");
    Button2 = named(new QPushButton(QStringLiteral("ใบสั่งยา")), "Button2");
    Button3 = named(new QPushButton(QStringLiteral("เลิก")), "Button3");
    // A caption as long as "ค้นหา ลูกค้า - คนไข้" would touch the frame at its own width.
    for (QPushButton *b : {Button33, Button1, Button2, Button3})
        b->setMinimumWidth(b->sizeHint().width() + 2 * b->fontMetrics().averageCharWidth());
    Image6 = named(new QToolButton, "Image6");
    Image6->setText(QStringLiteral("?"));

    DBGrid1 = grid("DBGrid1");
    auto *visits = new db::QueryModel(Query1, this);
    visits->setColumns({{QStringLiteral("serv_no"), QStringLiteral("ใบสำคัญ"), {}, 100},
                        {QStringLiteral("serv_date"), QStringLiteral("วันที่รักษา"), {}, 90},
                        {QStringLiteral("serv_time"), QStringLiteral("เวลารักษา"), {}, 150},
                        {QStringLiteral("cust_name"), QStringLiteral("ลูกค้า - คนไข้"), {}, 220},
                        {QStringLiteral("maker_name"), QStringLiteral("แพทย์"), {}, 180}});
    visits->attachView(DBGrid1);
    // The 2 is a position in the column list above, counted from 0, and must follow if the columns
    // are rearranged.
    printouts::showBuddhistDateTime(DBGrid1, 2); // serv_time
    Label1 = named(new QLabel, "Label1");
    lineChoice = new QButtonGroup(this);
    RadioGroup1 = chrome::radioGroup(
        "RadioGroup1", QStringLiteral(" รายการยา "),
        {QStringLiteral("ยาที่มี"), QStringLiteral("ยาตามใบสั่ง"), QStringLiteral("ยาทั้งหมด")},
        lineChoice, 0, 3);
    // Choice 2 adds no price condition, so the window starts with all lines of a visit.
    chrome::setChoice(lineChoice, 2);
    DBGrid2 = grid("DBGrid2");
    auto *lines = new db::QueryModel(Query2, this);
    // The field names must match the select in LoadPrescriptionLines.
    lines->setColumns({{QStringLiteral("spr_no"), QStringLiteral("รหัส"), {}, 110},
                       {QStringLiteral("descrip"), QStringLiteral("ชื่อ"), {}, 300},
                       {QStringLiteral("qty"), QStringLiteral("จำนวน"), {}, 80},
                       {QStringLiteral("u_name"), QStringLiteral("หน่วยนับ"), {}, 90},
                       {QStringLiteral("total"), QStringLiteral("จำนวนเงิน"),
                        QStringLiteral("###,###,##0.00"), 110, Qt::AlignRight | Qt::AlignVCenter}});
    lines->attachView(DBGrid2);

    Panel2 = named(new QWidget, "Panel2");
    Edit1 = named(new QLineEdit, "Edit1");
    patientColumn = new QButtonGroup(this);
    RadioGroup2 = chrome::radioGroup(
        "RadioGroup2", QStringLiteral("  ค้นหาโดย  "),
        {QStringLiteral("รหัส"), QStringLiteral("ชื่อ"), QStringLiteral("เลขบัตรประชาชน")},
        patientColumn, 0, 3);
    chrome::setChoice(patientColumn, 1);
    DBGrid3 = grid("DBGrid3");
    auto *patients = new db::QueryModel(Query3, this);
    patients->setColumns({{QStringLiteral("cust_no"), QStringLiteral("รหัส"), {}, 100},
                          {QStringLiteral("cust_name"), QStringLiteral("ชื่อ"), {}, 260},
                          {QStringLiteral("cust_card"), QStringLiteral("เลขบัตรประชาชน"), {}, 140}});
    patients->attachView(DBGrid3);
    Button4 = named(new QPushButton(QStringLiteral("กลับ")), "Button4");
    auto *search = new QVBoxLayout(Panel2);
    search->addWidget(RadioGroup2);
    search->addWidget(Edit1);
    search->addWidget(DBGrid3, 1);
    search->addWidget(Button4);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(chrome::row({new QLabel(QStringLiteral("แสดงผลตั้งแต่วันที่")), DateTimePicker1,
                                   new QLabel(QStringLiteral("ถึงวันที่")), DateTimePicker2, Button33,
                                   Button1, Button2, Button3, Image6}));
    auto *body = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    left->addWidget(DBGrid1, 1);
    left->addWidget(Label1);
    left->addWidget(RadioGroup1);
    left->addWidget(DBGrid2, 1);
    body->addLayout(left, 3);
    body->addWidget(Panel2, 2);
    layout->addLayout(body, 1);
    setMinimumSize(1150, 620);

    connect(Button33, &QPushButton::clicked, this, &Tprint_drug::Button33Click);
    connect(lineChoice, &QButtonGroup::idClicked, this, &Tprint_drug::RadioGroup1Click);
    connect(Button1, &QPushButton::clicked, this, &Tprint_drug::Button1Click);
    connect(patientColumn, &QButtonGroup::idClicked, this, &Tprint_drug::RadioGroup2Click);
    // textEdited reports only what the user types. The setText in copyPatientValue and the clear
    // calls therefore do not start another search.
    connect(Edit1, &QLineEdit::textEdited, this, &Tprint_drug::Edit1Change);
    connect(Edit1, &QLineEdit::returnPressed, this, &Tprint_drug::Edit1KeyPress);
    connect(DBGrid3, &QTableView::clicked, this, &Tprint_drug::DBGrid3CellClick);
    connect(Button4, &QPushButton::clicked, this, &Tprint_drug::Button4Click);
    connect(Button2, &QPushButton::clicked, this, &Tprint_drug::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &Tprint_drug::Button3Click);
    connect(Image6, &QToolButton::clicked, this, &Tprint_drug::Image6Click);
    // This connection keeps the lines, the name label and the buttons in step with the selected
    // visit, also when Button4Click moves the row.
    connect(Query1, &db::Query::currentChanged, this, &Tprint_drug::VisitListChange);
    DBGrid3->installEventFilter(this);
}

void Tprint_drug::FormCreate()
{
    DateTimePicker1->setDate(QDate::currentDate());
    DateTimePicker2->setDate(QDate::currentDate());
    // Both buttons need a visit and stay off until VisitListChange finds one.
    Button1->setEnabled(false);
    Button2->setEnabled(false);
    const clinic::Settings settings = clinic::readSettings(m_conn.db());
    m_taxMode = settings.tax.code;
    m_prefix1 = settings.prefix[0];
    m_prefix2 = settings.prefix[1];
    Panel2->hide();
}

QString Tprint_drug::seriesHead() const
{
    return clinic::TaxMode::of(m_taxMode).seriesHead(m_prefix1, m_prefix2);
}

void Tprint_drug::LoadPrescriptionVisits()
{
    // The limits are kept as members because the patient search reuses them. If the user changes
    // the dates without opening the list again, the panel still covers the visits that the grid
    // shows.
    m_begin = db::sortableDateText(DateToThaiStr(DateTimePicker1->date()));
    m_end = db::sortableDateText(DateToThaiStr(DateTimePicker2->date()));
    const QString head = seriesHead();
    if (head.isEmpty()) { // a tax mode that names no series lists nothing
        Query1->close();
        // Called directly so that the label, the buttons and the lines are cleared together with
        // the list.
        VisitListChange();
        return;
    }
    // arg belongs to the first piece of text only and fills %1 before the date expression is
    // joined on. The five leading characters of the visit number must equal the head, and both end
    // days are included.
    Query1->setSql(QStringLiteral(" select serv_no, serv_date, cust_no, cust_name, maker_name, "
                                  "serv_time from service where %1(serv_no,1,5) =:p_prefix and ")
                       .arg(m_conn.dialect().substr()) +
                   m_conn.dialect().sortableDate(QStringLiteral("serv_date")) +
                   QStringLiteral(" between :mBegin and :mEnd order by serv_no "));
    Query1->setParam(QStringLiteral("p_prefix"), head);
    Query1->setParam(QStringLiteral("mBegin"), m_begin);
    Query1->setParam(QStringLiteral("mEnd"), m_end);
    Query1->open();
}

// Loads the lines of the current visit under the chosen price condition. It can be called at any
// time, since it checks the state of Query1 itself.
void Tprint_drug::LoadPrescriptionLines()
{
    if (!Query1->isOpen() || Query1->isEmpty()) {
        // Without a current visit the lines are closed, so those of an earlier visit do not remain
        // on the screen.
        Query2->close();
        return;
    }
    QString sql = QStringLiteral(" select spr_no, descrip, u_name, qty, total from service1 "
                                 " where serv_no =:p_serv_no ");
    // A line with p_peru 0 appears under choices 1 and 2 and is also the kind that the slip
    // prints. One with p_peru 25 appears under 0 and 2 and is not on the slip. Any other id,
    // including -1 for no choice, leaves the lines unfiltered.
    const int choice = lineChoice->checkedId();
    if (choice == 0)
        sql += QStringLiteral(" and p_peru > 0 ");
    else if (choice == 1)
        sql += QStringLiteral(" and p_peru = 0 ");
    // Sorted by auto, as on the slip, so choice 1 shows the lines in their printed order.
    Query2->setSql(sql + QStringLiteral(" order by auto "));
    Query2->setParam(QStringLiteral("p_serv_no"), Query1->text(QStringLiteral("serv_no")));
    Query2->open();
}

void Tprint_drug::VisitListChange()
{
    ui::guard([&] {
        const bool rows = Query1->isOpen() && !Query1->isEmpty();
        Button1->setEnabled(rows);
        Button2->setEnabled(rows);
        // An empty list also empties the label, so no patient's name is left standing over it.
        Label1->setText(rows ? Query1->text(QStringLiteral("cust_name")) : QString());
        LoadPrescriptionLines();
    });
}

void Tprint_drug::Button33Click()
{
    ui::guard([&] {
        LoadPrescriptionVisits();
        // Loads the lines directly as well, so they are up to date after the click even if the
        // current row did not report a change.
        LoadPrescriptionLines();
    });
}

void Tprint_drug::RadioGroup1Click()
{
    ui::guard([&] { LoadPrescriptionLines(); });
}

QString Tprint_drug::searchField() const
{
    // checkedId is -1 when nothing is checked; the bound turns it into 0, and the index stays
    // within the three names.
    return QLatin1String(patientFields[qBound(0, patientColumn->checkedId(), 2)]);
}

// Fills the search panel, sorted by the column that is about to be searched, so that equal
// beginnings stand next to each other. A patient with three visits in the range appears three
// times.
void Tprint_drug::LoadPrescriptionPatients(int column)
{
    const QString head = seriesHead();
    // m_begin is empty until a range has been opened for the first time; before that there is
    // nothing to search in.
    if (head.isEmpty() || m_begin.isEmpty()) {
        Query3->close();
        return;
    }
    // The patients of the visits of the last "เปิด", one row per visit.
    Query3->setSql(QStringLiteral(" select cust_no, cust_name, cust_card from service "
                                  " where %1(serv_no,1,5) =:p_prefix and ")
                       .arg(m_conn.dialect().substr()) +
                   m_conn.dialect().sortableDate(QStringLiteral("serv_date")) +
                   QStringLiteral(" between :mBegin and :mEnd order by ") +
                   QLatin1String(patientFields[qBound(0, column, 2)]));
    Query3->setParam(QStringLiteral("p_prefix"), head);
    Query3->setParam(QStringLiteral("mBegin"), m_begin);
    Query3->setParam(QStringLiteral("mEnd"), m_end);
    Query3->open();
}

void Tprint_drug::Button1Click()
{
    ui::guard([&] {
        Panel2->show();
        // Loaded again at each opening of the panel, because the range may have changed since the
        // last time.
        LoadPrescriptionPatients(patientColumn->checkedId());
        Edit1->clear();
        Edit1->setFocus();
    });
}

void Tprint_drug::RadioGroup2Click()
{
    ui::guard([&] {
        // A new search column needs a new sort order, so the patients are loaded again and the
        // text typed for the old column is dropped.
        LoadPrescriptionPatients(patientColumn->checkedId());
        Edit1->clear();
        Edit1->setFocus();
    });
}

void Tprint_drug::Edit1Change()
{
    ui::guard([&] {
        // Case-sensitive prefix; no match leaves the grid where it is.
        const int row = Query3->row();
        // The search runs on each edit and moves the grid to a value that begins with the typed
        // text. The row was noted beforehand, so it can be restored when nothing matches.
        if (!Query3->locate(searchField(), Edit1->text(), db::Query::PartialKey))
            Query3->setRow(row);
    });
}

void Tprint_drug::copyPatientValue()
{
    // Copies the value of the chosen search column from the current patient. With an empty list
    // the typed text stays.
    if (!Query3->isEmpty())
        Edit1->setText(Query3->text(searchField()));
}

void Tprint_drug::Edit1KeyPress()
{
    // Enter replaces the typed beginning with the full value of the row found, then offers the
    // button that goes back to the visits.
    copyPatientValue();
    Button4->setFocus();
}

void Tprint_drug::DBGrid3CellClick()
{
    copyPatientValue();
}

void Tprint_drug::DBGrid3KeyPress()
{
    copyPatientValue();
}

void Tprint_drug::Button4Click()
{
    ui::guard([&] {
        // The panel closes in any case, even if there is no patient or visit to go to.
        Panel2->hide();
        if (Query3->isEmpty() || Query1->isEmpty())
            return;
        // The patient rows carry no visit number, so the search goes by cust_no. It leads to a
        // visit of that patient, not necessarily to the one whose row was chosen in the panel.
        Query1->locate(QStringLiteral("cust_no"), Query3->text(QStringLiteral("cust_no")),
                       db::Query::Exact);
    });
}

void Tprint_drug::Button2Click()
{
    ui::guard([&] {
        if (Query1->isEmpty())
            return;
        // Must be set before the slip is created, because the constructor of Tfprn_drug4s reads
        // this global and passes it to its base class.
        my_prescription_serv_no = Query1->text(QStringLiteral("serv_no"));
        // Both "0" and "1" lead to the same slip. With any other value, an empty one included, the
        // user gets the message and no slip is made.
        if (my_app_drug != QLatin1String("0") && my_app_drug != QLatin1String("1")) {
            ui::message(QStringLiteral("ค่าใน app_drug ไม่ถูกต้อง..."));
            return;
        }
        // The slip is a local object and is destroyed as soon as preview returns.
        Tfprn_drug4s slip;
        slip.preview();
    });
}

void Tprint_drug::Button3Click()
{
    // Closing the surrounding MDI frame also closes the form; without such a frame the form is
    // closed directly.
    if (auto *sub = parentWidget(); sub && sub->inherits("QMdiSubWindow"))
        sub->close();
    else
        close();
}

void Tprint_drug::Image6Click()
{
    shell::open(QStringLiteral("help_clinic\\hv_print_drug.mp4"));
}

// Enter in the patient grid copies the row's value into the search box and goes no further. Other
// keys, such as the arrows, are passed on and keep their usual effect in the grid.
bool Tprint_drug::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == DBGrid3 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            DBGrid3KeyPress();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Tprint_drug::closeEvent(QCloseEvent *event)
{
    // All three queries are closed before their shared connection.
    for (db::Query *q : {Query1, Query2, Query3})
        q->close();
    m_conn.close();
    QWidget::closeEvent(event);
}
