/*
 * Lists visits from the service table, lets the user correct the appointment of one of them and
 * prints its slip. The constructor creates Query1, builds the controls around it and then reads
 * the rooms and settings. LoadAppointmentList assembles the SQL from the dates, the room and the
 * search choice, and both list buttons as well as a successful save go through it. The current row
 * of Query1 is the shared state: the slip, the editor and the search text take their values from
 * it, and ListChange switches the buttons to match. Most handlers run inside ui::guard.
 */
#include "printouts/slips/cprint_appointment.h"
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
#include "platform/ui/TypedCombo.h"
#include "printouts/slips/AppointmentBoxes.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlRecord>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using chrome::named;
using namespace printouts;

namespace
{
// The first entry of the room list. LoadAppointmentList recognises it by position and text and
// then leaves the room condition out.
const QString allRooms = QStringLiteral("ทั้งหมด");
} // namespace

Tprint_appointment::Tprint_appointment(QWidget *parent)
    : QWidget(parent), m_conn(my_conn_string, QStringLiteral("print_appointment"))
{
    setObjectName(QStringLiteral("Tprint_appointment"));
    setWindowTitle(QStringLiteral(" งานประชาสัมพันธ์"));
    // Query1 has to exist before buildControls, which hands it to the grid's model and connects
    // its signal.
    Query1 = named(new db::Query(&m_conn, this), "Query1");
    buildControls();
    ui::guard([&] { FormCreate(); });
}

Tprint_appointment::~Tprint_appointment() = default;

void Tprint_appointment::buildControls()
{
    DateTimePicker1 = named(new ui::ThaiDateEdit, "DateTimePicker1");
    DateTimePicker2 = named(new ui::ThaiDateEdit, "DateTimePicker2");
    for (QDateEdit *d : {DateTimePicker1, DateTimePicker2}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    }
    ComboBox1 = named(new QComboBox, "ComboBox1");
    ui::makeTypedEditable(ComboBox1);
    // The ids follow the order of the captions: 0 is the name, 1 the card, 2 the visit number.
    // LoadAppointmentList and DBGrid1CellClick use them as array indexes, so a caption moved here
    // must be moved there too.
    searchColumn = new QButtonGroup(this);
    RadioGroup1 = chrome::radioGroup(
        "RadioGroup1", QStringLiteral("  ค้นหา จากลูกค้า   "),
        {QStringLiteral("ชื่อ"), QStringLiteral("เลขบัตร ปชช."), QStringLiteral("ใบสำคัญ")},
        searchColumn, 0, 3);
    nameOf = new QButtonGroup(this);
    RadioGroup2 =
        chrome::radioGroup("RadioGroup2", QStringLiteral("  ค้นหา จาก    "),
                           {QStringLiteral("ลูกค้า"), QStringLiteral("แพทย์")}, nameOf, 0, 2);
    chrome::setChoice(searchColumn, 0);
    chrome::setChoice(nameOf, 0);
    Label1 = named(new QLabel(QStringLiteral("ข้อมูลที่ต้องการค้นหา")), "Label1");
    Edit1 = named(new QLineEdit, "Edit1");
    Button33 = named(new QPushButton(QStringLiteral("ดูทั้งหมด")), "Button33");
    Button1 = named(new QPushButton(QStringLiteral("ค้นหาเฉพาะราย")), "Button1");
    Button2 = named(new QPushButton(QStringLiteral("ใบนัด")), "Button2");
    Button4 = named(new QPushButton(QStringLiteral("แก้ไขนัด")), "Button4");
    Button3 = named(new QPushButton(QStringLiteral("เลิก")), "Button3");
    Image1 = named(new QToolButton, "Image1");
    Image1->setText(QStringLiteral("?"));
    DBGrid1 = named(new QTableView, "DBGrid1");
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_model = new db::QueryModel(Query1, this);
    // The field names must appear in the select of LoadAppointmentList. That select also fetches
    // cust_no and app_prepare, which have no column here but are wanted by the editor.
    m_model->setColumns({{QStringLiteral("serv_no"), QStringLiteral("ใบสำคัญ"), {}, 95},
                         {QStringLiteral("serv_date"), QStringLiteral("วันที่รักษา"), {}, 85},
                         {QStringLiteral("cust_name"), QStringLiteral("ลูกค้า - คนไข้"), {}, 190},
                         {QStringLiteral("cust_card"), QStringLiteral("เลขบัตร ปชช."), {}, 115},
                         {QStringLiteral("maker_name"), QStringLiteral("แพทย์"), {}, 160},
                         {QStringLiteral("app_date"), QStringLiteral("วันที่นัด"), {}, 85},
                         {QStringLiteral("app_time"), QStringLiteral("เวลานัด"), {}, 60},
                         {QStringLiteral("app_for"), QStringLiteral("จุดประสงค์ในการนัด"), {}, 260}});
    m_model->attachView(DBGrid1);

    Panel1 = named(new QGroupBox(QStringLiteral(" แก้ไขรายการนัด ")), "Panel1");
    Edit2 = chrome::readOnlyEdit("Edit2");
    Edit3 = chrome::readOnlyEdit("Edit3");
    Edit4 = chrome::readOnlyEdit("Edit4");
    Edit5 = chrome::readOnlyEdit("Edit5");
    // The four boxes are built as a group, and their pointers are then kept one by one. boxes()
    // puts them together again whenever the editor is filled or read.
    const AppointmentBoxes boxes =
        AppointmentBoxes::build("MaskEdit1", "Edit6", "Memo1", "MaskEdit2", 52);
    MaskEdit1 = boxes.date;
    Edit6 = boxes.time;
    Memo1 = boxes.purpose;
    MaskEdit2 = boxes.prepare;
    Button6 = named(new QPushButton(QStringLiteral("บันทึก")), "Button6");
    Button5 = named(new QPushButton(QStringLiteral("ยกเลิก")), "Button5");
    auto *editor = new QGridLayout(Panel1);
    // Each caption and its box take two grid columns, so logical column 1 puts the label in column
    // 2 and the box in column 3. A span of 3 lets the purpose and the note run across columns 1 to
    // 3.
    auto add = [&](int row, int col, const QString &caption, QWidget *w, int span = 1) {
        editor->addWidget(new QLabel(caption), row, col * 2);
        editor->addWidget(w, row, col * 2 + 1, 1, span);
    };
    add(0, 0, QStringLiteral("รหัสลูกค้า"), Edit2);
    add(0, 1, QStringLiteral("ชื่อลูกค้า"), Edit3);
    add(1, 0, QStringLiteral("เลขประชาชน"), Edit4);
    add(1, 1, QStringLiteral("แพทย์"), Edit5);
    add(2, 0, QStringLiteral("วันที่นัดครั้งต่อไป"), MaskEdit1);
    add(2, 1, QStringLiteral("เวลานัด"), Edit6);
    add(3, 0, QStringLiteral("วัตถุประสงค์"), Memo1, 3);
    add(4, 0, QStringLiteral("หมายเหตุ"), MaskEdit2, 3);
    editor->addLayout(chrome::row({Button6, Button5}), 5, 1, 1, 3);

    auto *top = new QGridLayout;
    top->addWidget(new QLabel(QStringLiteral("แสดงผลตั้งแต่วันที่")), 0, 0);
    top->addWidget(DateTimePicker1, 0, 1);
    top->addWidget(new QLabel(QStringLiteral("ถึงวันที่")), 0, 2);
    top->addWidget(DateTimePicker2, 0, 3);
    top->addWidget(new QLabel(QStringLiteral("ห้องตรวจ")), 0, 4);
    top->addWidget(ComboBox1, 0, 5);
    top->addWidget(RadioGroup1, 1, 0, 1, 3);
    top->addWidget(RadioGroup2, 1, 3, 1, 3);
    top->addWidget(Label1, 2, 0);
    top->addWidget(Edit1, 2, 1, 1, 3);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(chrome::row({Button33, Button1, Button2, Button4, Button3, Image1}));
    layout->addWidget(DBGrid1, 1);
    layout->addWidget(Panel1);
    setMinimumSize(1080, 600);

    connect(Button33, &QPushButton::clicked, this, &Tprint_appointment::Button33Click);
    connect(Button1, &QPushButton::clicked, this, &Tprint_appointment::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tprint_appointment::Button2Click);
    connect(Button4, &QPushButton::clicked, this, &Tprint_appointment::Button4Click);
    connect(Button6, &QPushButton::clicked, this, &Tprint_appointment::Button6Click);
    connect(Button5, &QPushButton::clicked, this, &Tprint_appointment::Button5Click);
    connect(Button3, &QPushButton::clicked, this, &Tprint_appointment::Button3Click);
    connect(searchColumn, &QButtonGroup::idClicked, this, &Tprint_appointment::RadioGroup1Click);
    connect(nameOf, &QButtonGroup::idClicked, this, &Tprint_appointment::RadioGroup2Click);
    connect(DBGrid1, &QTableView::clicked, this, &Tprint_appointment::DBGrid1CellClick);
    connect(Image1, &QToolButton::clicked, this, &Tprint_appointment::Image1Click);
    // A move to another row and the direct calls in LoadAppointmentList both end in ListChange, so
    // the buttons have one place that decides their state from the list.
    connect(Query1, &db::Query::currentChanged, this, &Tprint_appointment::ListChange);
    // Enter in the search box only moves the focus to the search button; it does not start the
    // search. The overload has to be picked because setFocus exists with and without an argument.
    connect(Edit1, &QLineEdit::returnPressed, Button1, qOverload<>(&QWidget::setFocus));
    // Memo1 is left out on purpose of its kind: it takes several lines, and Enter must go on
    // making a new line there.
    for (QWidget *w : std::initializer_list<QWidget *>{MaskEdit1, Edit6, MaskEdit2})
        w->installEventFilter(this);
}

void Tprint_appointment::FormCreate()
{
    // The range starts as today to today. Nothing is listed yet, so the buttons that work on a row
    // are disabled below.
    DateTimePicker1->setDate(QDate::currentDate());
    DateTimePicker2->setDate(QDate::currentDate());
    Panel1->hide();
    for (QWidget *w : std::initializer_list<QWidget *>{Button2, Button1, Button4})
        w->setEnabled(false);
    db::Query rooms(&m_conn);
    rooms.setSql(QStringLiteral("select room_no from room"));
    // Without an "order by" the rooms appear in whatever order the database returns them; only the
    // entry for all rooms has a fixed place.
    rooms.open();
    ComboBox1->clear();
    ComboBox1->addItem(allRooms);
    for (int i = 0; i < rooms.recordCount(); ++i)
        ComboBox1->addItem(rooms.value(i, QStringLiteral("room_no")).toString());
    ComboBox1->setCurrentIndex(0);
    // The tax mode and prefixes are read once here. A later change of the settings does not reach
    // a window that is already open.
    const clinic::Settings settings = clinic::readSettings(m_conn.db());
    m_taxMode = settings.tax.code;
    m_prefix1 = settings.prefix[0];
    m_prefix2 = settings.prefix[1];
}

// Gives the start that a visit number must have to belong to the current series; an empty result
// means that there is no series to list.
QString Tprint_appointment::seriesHead() const
{
    return clinic::TaxMode::of(m_taxMode).seriesHead(m_prefix1, m_prefix2);
}

// Rebuilds the list from the present state of the controls and from m_searchMode, which the
// calling button sets beforehand. The dates, the room and the search text are read anew on each
// call, so a reload follows changes made since the last one.
void Tprint_appointment::LoadAppointmentList()
{
    const QString head = seriesHead();
    // A tax mode that names no series lists nothing.
    if (head.isEmpty()) {
        Query1->close();
        // Called directly so that the row buttons go off with the closed list, whether or not
        // closing reports a change of row.
        ListChange();
        return;
    }
    // The statement is put together piece by piece, and p_room and p_text are set only in some
    // cases. Text and parameters of the previous run must be gone before the new ones are added.
    Query1->clearParams();
    Query1->clearSql();
    Query1->addSql(QStringLiteral(" select serv_no, serv_date, cust_no, cust_name, cust_card, "
                                  "maker_name, app_date, app_time, app_for, app_prepare "
                                  " from service "));
    const db::Dialect dialect = m_conn.dialect();
    // Only the first five characters of the visit number are compared, and they must equal the
    // head exactly.
    Query1->addSql(QStringLiteral(" where %1(serv_no,1,5) =:p_prefix ").arg(dialect.substr()));
    // The column and both limits are brought into the same sortable form, since the comparison
    // needs matching text on both sides. Between includes both end days, and a begin later than
    // the end matches no row.
    Query1->addSql(QStringLiteral(" and ") + dialect.sortableDate(QStringLiteral("serv_date")) +
                   QStringLiteral(" between :mBegin and :mEnd "));
    Query1->setParam(QStringLiteral("p_prefix"), head);
    Query1->setParam(QStringLiteral("mBegin"),
                     db::sortableDateText(DateToThaiStr(DateTimePicker1->date())));
    Query1->setParam(QStringLiteral("mEnd"),
                     db::sortableDateText(DateToThaiStr(DateTimePicker2->date())));
    // The index alone is not enough, because typed text can differ from the entry at the current
    // index. With index 0 and "3" typed, the text is not that of entry 0, so the list is limited
    // to room 3.
    const bool everyRoom =
        ComboBox1->currentIndex() == 0 && ComboBox1->currentText() == ComboBox1->itemText(0);
    if (!everyRoom) {
        Query1->addSql(QStringLiteral(" and room_no = :p_room "));
        Query1->setParam(QStringLiteral("p_room"), ComboBox1->currentText());
    }
    // checkedId is -1 when no button is checked, and qMax turns that into 0, the name. This keeps
    // the array index further down within range.
    const int column = qMax(0, searchColumn->checkedId());
    if (m_searchMode == SearchMode::Individual) {
        // The choice between patient and doctor counts only while the search is by name. With
        // column 2 the visit number is searched even if the doctor is selected.
        QString searched = QStringLiteral("cust_name");
        if (column == 1)
            searched = QStringLiteral("cust_card");
        else if (column == 2)
            searched = QStringLiteral("serv_no");
        else if (nameOf->checkedId() == 1)
            searched = QStringLiteral("maker_name");
        Query1->addSql(QStringLiteral(" and %1 like :p_text ").arg(searched));
        // The percent signs on both sides find the text anywhere in the column. An empty box gives
        // "%%", which keeps each row whose column is not null.
        Query1->setParam(QStringLiteral("p_text"),
                         QLatin1Char('%') + Edit1->text() + QLatin1Char('%'));
    }
    // Indexed by the search column, 0 to 2. A search by doctor has column 0 as well and is
    // therefore sorted by the patient's name.
    static const char *order[] = {"cust_name", "cust_card", "serv_no"};
    Query1->addSql(QStringLiteral(" order by ") + QLatin1String(order[column]));
    Query1->open();
    ListChange();
}

// Opening the editor, printing and searching are offered only while the list has a row. isOpen is
// tested first, so a closed query counts as having none.
void Tprint_appointment::ListChange()
{
    const bool rows = Query1->isOpen() && !Query1->isEmpty();
    for (QWidget *w : std::initializer_list<QWidget *>{Button1, Button2, Button4})
        w->setEnabled(rows);
}

void Tprint_appointment::Button33Click()
{
    ui::guard([&] {
        // The mode stays set after the click, so the reload that follows a save repeats the same
        // kind of list.
        m_searchMode = SearchMode::All;
        LoadAppointmentList();
        Edit1->setFocus();
    });
}

void Tprint_appointment::Button1Click()
{
    ui::guard([&] {
        m_searchMode = SearchMode::Individual;
        LoadAppointmentList();
    });
}

// Choosing a search column enables the search even when no list has been loaded. For a name search
// the box is filled from the current row, with the doctor or the patient as chosen; for the other
// two columns the text stays as it is.
void Tprint_appointment::RadioGroup1Click()
{
    ui::guard([&] {
        for (QWidget *w : std::initializer_list<QWidget *>{Button1, Button4, Label1, Edit1})
            w->setEnabled(true);
        Edit1->setFocus();
        if (searchColumn->checkedId() == 0 && !Query1->isEmpty())
            Edit1->setText(Query1->text(nameOf->checkedId() == 1 ? QStringLiteral("maker_name")
                                                                 : QStringLiteral("cust_name")));
    });
}

void Tprint_appointment::RadioGroup2Click()
{
    RadioGroup1->setTitle(nameOf->checkedId() == 1 ? QStringLiteral("  ค้นหา จากแพทย์  ")
                                                   : QStringLiteral("  ค้นหา จากลูกค้า  "));
    // A name entered for the other kind of person is dropped. The list itself stays unchanged
    // until one of the list buttons is clicked.
    Edit1->clear();
    Edit1->setFocus();
}

void Tprint_appointment::DBGrid1CellClick()
{
    if (Query1->isEmpty())
        return;
    static const char *field[] = {"cust_name", "cust_card", "serv_no"};
    Edit1->setText(nameOf->checkedId() == 1
                       ? Query1->text(QStringLiteral("maker_name"))
                       : Query1->text(QLatin1String(field[qMax(0, searchColumn->checkedId())])));
}

void Tprint_appointment::Button2Click()
{
    ui::guard([&] {
        if (Query1->isEmpty())
            return;
        // The visit number is passed on through a global, so it has to be set before the slip is
        // printed.
        my_appoint_serv_no = Query1->text(QStringLiteral("serv_no"));
        printAppointmentSlip(appointmentSlipFor(my_app_appointment));
    });
}

void Tprint_appointment::Button4Click()
{
    ui::guard([&] {
        if (Query1->isEmpty())
            return;
        const db::Query &q = *Query1;
        // The number is remembered apart from the grid. If the user moves to another row while the
        // editor is open, the save still goes to the visit whose data the editor shows.
        m_editedServNo = q.text(QStringLiteral("serv_no"));
        Edit2->setText(q.text(QStringLiteral("cust_no")));
        Edit3->setText(q.text(QStringLiteral("cust_name")));
        Edit4->setText(q.text(QStringLiteral("cust_card")));
        Edit5->setText(q.text(QStringLiteral("maker_name")));
        boxes().fill(q);
        Panel1->show();
        MaskEdit1->setFocus();
    });
}

void Tprint_appointment::Button6Click()
{
    ui::guard([&] {
        // Empty until the editor has been opened once, in which case there is no visit to save to.
        if (m_editedServNo.isEmpty())
            return;
        // The boxes are read once, and the same values are first checked and then stored.
        const Appointment a = boxes().typed();
        // A refused date keeps the editor open with what was typed.
        if (!appointmentAccepted(a)) {
            MaskEdit1->setFocus();
            return;
        }
        if (!storeAppointment(m_conn.db(), m_editedServNo, a)) {
            MaskEdit1->setFocus(); // the editor stays open with what was typed
            return;
        }
        // The list is reloaded only after a successful save, so that the grid shows the stored
        // values. The reload can lose the current row, hence the search for the edited visit. If
        // the present filter no longer includes that visit, the result of the search is ignored
        // and the editor closes all the same.
        LoadAppointmentList();
        Query1->locate(QStringLiteral("serv_no"), m_editedServNo, db::Query::Exact);
        Panel1->hide();
    });
}

void Tprint_appointment::Button5Click()
{
    // Nothing is stored, and what was typed needs no clearing because Button4Click fills the boxes
    // again at the next opening.
    Panel1->hide();
}

void Tprint_appointment::Button3Click()
{
    // Inside an MDI area the frame around the form is closed, which takes the form with it. A form
    // standing alone closes itself.
    if (auto *sub = parentWidget(); sub && sub->inherits("QMdiSubWindow"))
        sub->close();
    else
        close();
}

void Tprint_appointment::Image1Click()
{
    shell::open(QStringLiteral("help_clinic\\hv_information.mp4"));
}

// Turns Enter into a step to the next box: date to time, time to purpose, note to the save button.
// The purpose box is not watched, so the chain pauses there. Both the main and the keypad Enter
// count, and true stops the key from reaching the box.
bool Tprint_appointment::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == MaskEdit1)
                Edit6->setFocus();
            else if (watched == Edit6)
                Memo1->setFocus();
            else if (watched == MaskEdit2)
                Button6->setFocus();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Tprint_appointment::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A show event can come again, for example after the window was hidden. The flag leaves the
    // window where the user has put it since.
    if (m_placed)
        return;
    m_placed = true;
    chrome::centreFixed(this);
}

void Tprint_appointment::closeEvent(QCloseEvent *event)
{
    // The query is closed before the connection that it works on.
    Query1->close();
    m_conn.close();
    QWidget::closeEvent(event);
}
