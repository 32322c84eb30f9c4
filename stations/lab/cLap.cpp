/*
 * Lets the lab find a visit, enter its fifteen results and its examiner, save them in the table
 * lap and print them. The first show runs setUp, which reads the settings and captions and fills
 * the list; a row or a typed number then goes to LoadLabVisit. Button14Click opens the entry, and
 * Button11Click saves it through saveLabRow or Button15Click drops it. m_loadedNo names the visit
 * that entry, save and print work on, and is empty when none is loaded. m_examiner holds the code
 * to be saved, while m_rowExaminer keeps the stored one to go back to.
 */
#include "stations/lab/cLap.h"
#include "core/ClinicSettings.h"
#include "core/FormChrome.h"
#include "core/Globals.h"
#include "core/Shell.h"
#include "core/text/DateText.h"
#include "db/Dialect.h"
#include "db/Query.h"
#include "db/QueryModel.h"
#include "db/Transaction.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ThaiDateEdit.h"
#include "stations/frame/StationLog.h"
#include "stations/frame/VisitNumbering.h"
#include "stations/lab/LabTests.h"
#include "stations/lab/cfprn_lap1.h"
#include "stations/screening/FilterRecord.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QDate>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using chrome::named;

namespace
{
const QString noList = QStringLiteral("ยังไม่มีข้อมูล กำหนดเงื่อนไขวันที่ก่อน...");
// Shown for a failed save and also used by saveLabRow when the visit is no longer there.
const QString saveFailed = QStringLiteral("ไม่สามารถดำเนินการได้...");

db::Column column(const QString &field, const QString &caption, int width = 0)
{
    db::Column c;
    c.field = field;
    c.caption = caption;
    c.width = width;
    return c;
}

QLineEdit *readOnlyBox(const char *name)
{
    auto *e = named(new QLineEdit, name);
    e->setReadOnly(true);
    return e;
}

// A list that is picked from and not typed in: one whole row at a time, with the last column
// filling the width left over.
QTableView *grid(const char *name)
{
    auto *g = named(new QTableView, name);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->verticalHeader()->hide();
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
}
} // namespace

// Builds the window without running a query; that waits for setUp at the first show. The pages
// come before the models because attachView needs DBGrid1 and DBGrid2, which the page builders
// create.
TLap::TLap(QWidget *parent) : QWidget(parent), m_conn(my_conn_string, QStringLiteral("lap"))
{
    setObjectName(QStringLiteral("Lap"));
    setWindowTitle(QStringLiteral("  แลบ"));
    Query1 = named(new db::Query(&m_conn, this), "Query1");
    QueryServ = named(new db::Query(&m_conn, this), "QueryServ");
    QueryLap = named(new db::Query(&m_conn, this), "QueryLap");
    QueryMak = named(new db::Query(&m_conn, this), "QueryMak");

    auto *root = new QVBoxLayout(this);
    root->addWidget(buildToolbar());
    PageControl1 = named(new QStackedWidget, "PageControl1");
    TabSheet1 = buildMainPage();
    TabSheet2 = buildListPage();
    PageControl1->addWidget(TabSheet1);
    PageControl1->addWidget(TabSheet2);
    root->addWidget(PageControl1, 1);

    m_listModel = new db::QueryModel(Query1, this);
    m_listModel->setColumns({column(QStringLiteral("serv_no"), QStringLiteral("เลขที่ใบสำคัญ"), 120),
                             column(QStringLiteral("serv_date"), QStringLiteral("วันที่"), 100),
                             column(QStringLiteral("cust_no"), QStringLiteral("รหัสลูกค้า"), 100),
                             column(QStringLiteral("cust_name"), QStringLiteral("ชื่อลูกค้า"))});
    m_listModel->attachView(DBGrid1);
    m_makerModel = new db::QueryModel(QueryMak, this);
    m_makerModel->setColumns({column(QStringLiteral("mak_no"), QStringLiteral("รหัส"), 80),
                              column(QStringLiteral("mak_name"), QStringLiteral("ชื่อ"))});
    m_makerModel->attachView(DBGrid2);
    // Moving through the examiner list picks the examiner's code at once, by keyboard as well as
    // by mouse.
    connect(QueryMak, &db::Query::currentChanged, this, &TLap::examinerMoved);
}

// The queries are children of the window, and Qt deletes children only after the members are gone.
// They are therefore closed here by hand, while m_conn still exists, and the connection is closed
// last.
TLap::~TLap()
{
    for (db::Query *q : {Query1, QueryServ, QueryLap, QueryMak})
        q->close();
    m_conn.close();
}

QWidget *TLap::buildToolbar()
{
    Panel2 = named(new QWidget, "Panel2");
    auto *bar = new QHBoxLayout(Panel2);
    bar->setContentsMargins(2, 2, 2, 2);
    Label30 = named(new QLabel(QStringLiteral("ผลแลบ")), "Label30");
    QFont big = Label30->font();
    big.setPointSizeF(big.pointSizeF() * 1.4);
    big.setBold(true);
    Label30->setFont(big);
    Button12 = named(new QPushButton(QStringLiteral("พิมพ์ผลแลบ")), "Button12");
    Button14 = named(new QPushButton(QStringLiteral("เพิ่ม - แก้ไข")), "Button14");
    Button15 = named(new QPushButton(QStringLiteral("ยกเลิก")), "Button15");
    Button11 = named(new QPushButton(QStringLiteral("บันทึก")), "Button11");
    Button10 = named(new QPushButton(QStringLiteral("เลิก")), "Button10");
    Image1 = named(new QToolButton, "Image1");
    Image1->setText(QStringLiteral("?"));
    bar->addWidget(Label30);
    bar->addSpacing(20);
    for (QWidget *w :
         std::initializer_list<QWidget *>{Button12, Button14, Button15, Button11, Button10})
        bar->addWidget(w);
    bar->addStretch();
    bar->addWidget(Image1);
    connect(Button12, &QPushButton::clicked, this, &TLap::Button12Click);
    connect(Button14, &QPushButton::clicked, this, &TLap::Button14Click);
    connect(Button15, &QPushButton::clicked, this, &TLap::Button15Click);
    connect(Button11, &QPushButton::clicked, this, &TLap::Button11Click);
    connect(Button10, &QPushButton::clicked, this, &TLap::Button10Click);
    connect(Image1, &QToolButton::clicked, this, &TLap::Image1Click);
    return Panel2;
}

QWidget *TLap::buildMainPage()
{
    auto *page = named(new QWidget, "TabSheet1");
    auto *layout = new QVBoxLayout(page);
    auto *head = new QGridLayout;
    layout->addLayout(head);
    Edit16 = readOnlyBox("Edit16");
    Button1 = named(new QPushButton(QStringLiteral("ค้นหา")), "Button1");
    Edit2 = readOnlyBox("Edit2");
    Edit3 = readOnlyBox("Edit3");
    Edit4 = readOnlyBox("Edit4");
    Edit5 = readOnlyBox("Edit5");
    Edit6 = readOnlyBox("Edit6");
    Memo1 = named(new QPlainTextEdit, "Memo1");
    Memo1->setReadOnly(true);
    Memo1->setMaximumHeight(60);
    head->addWidget(new QLabel(QStringLiteral("เลขที่แลบ")), 0, 0);
    head->addWidget(Edit16, 0, 1);
    head->addWidget(Button1, 0, 2);
    head->addWidget(new QLabel(QStringLiteral("วันที่")), 0, 3);
    head->addWidget(Edit2, 0, 4);
    head->addWidget(new QLabel(QStringLiteral("รหัสลูกค้า")), 1, 0);
    head->addWidget(Edit3, 1, 1);
    head->addWidget(new QLabel(QStringLiteral("เลขประชาชน")), 1, 3);
    head->addWidget(Edit4, 1, 4);
    head->addWidget(new QLabel(QStringLiteral("ชื่อลูกค้า")), 2, 0);
    head->addWidget(Edit5, 2, 1, 1, 4);
    head->addWidget(new QLabel(QStringLiteral("แพทย์")), 3, 0);
    head->addWidget(Edit6, 3, 1, 1, 4);
    head->addWidget(new QLabel(QStringLiteral("บันทึกการรักษา")), 4, 0);
    head->addWidget(Memo1, 4, 1, 1, 4);
    head->setColumnStretch(1, 1);
    head->setColumnStretch(4, 1);

    // Fifteen result lines in three columns of five.
    resultBlock = new QWidget;
    auto *results = new QGridLayout(resultBlock);
    results->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(resultBlock);
    for (int c = 0; c < 3; ++c) {
        auto *h1 = new QLabel(QStringLiteral("รหัสแลบ"));
        auto *h2 = new QLabel(QStringLiteral("ผลตรวจ"));
        results->addWidget(h1, 0, c * 2);
        results->addWidget(h2, 0, c * 2 + 1);
    }
    for (int i = 0; i < labtests::shownLines; ++i) {
        // Names the pairs Label201 and Edit201 up to Label215 and Edit215, in the order of the
        // result lines.
        const QByteArray n = QByteArray::number(201 + i);
        Label201[i] = named(new QLabel, ("Label" + n).constData());
        Label201[i]->setMinimumWidth(70);
        Label201[i]->setFrameShape(QFrame::Panel);
        Edit201[i] = readOnlyBox(("Edit" + n).constData());
        // A result is a short text of at most 20 characters, not necessarily a number.
        Edit201[i]->setMaxLength(20);
        Edit201[i]->installEventFilter(this);
        // The lines run down each column before the next one starts. For i = 7 the row is 1 + 7 %
        // 5 = 3 and the caption column is (7 / 5) * 2 = 2, with the box beside it in column 3; row
        // 0 holds the headings.
        results->addWidget(Label201[i], 1 + i % 5, (i / 5) * 2);
        results->addWidget(Edit201[i], 1 + i % 5, (i / 5) * 2 + 1);
    }
    auto *examiner = new QHBoxLayout;
    layout->addLayout(examiner);
    Edit19 = readOnlyBox("Edit19");
    Button2 = named(new QPushButton(QStringLiteral("ค้นหา")), "Button2");
    examiner->addWidget(new QLabel(QStringLiteral("ผู้ตรวจ")));
    examiner->addWidget(Edit19, 1);
    examiner->addWidget(Button2);
    examiner->addStretch(1);
    buildExaminerPanel(page);
    layout->addStretch();

    connect(Button1, &QPushButton::clicked, this, &TLap::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TLap::Button2Click);
    return page;
}

// The panel has the page as its parent but is put in no layout, so it takes no room there;
// Button2Click gives it its place each time it opens.
void TLap::buildExaminerPanel(QWidget *page)
{
    // Over the result lines while it is open, so the window keeps its size on the screen.
    Panel1 = named(new QWidget(page), "Panel1");
    // Without a background of its own the result lines underneath would show through.
    Panel1->setAutoFillBackground(true);
    auto *l = new QVBoxLayout(Panel1);
    l->setContentsMargins(0, 0, 0, 0);
    DBGrid2 = grid("DBGrid2");
    DBGrid2->installEventFilter(this);
    Button3 = named(new QPushButton(QStringLiteral("กลับ / ยกเลิก")), "Button3");
    Button5 = named(new QPushButton(QStringLiteral("กลับ / ใช้ข้อมูล")), "Button5");
    l->addWidget(DBGrid2, 1);
    l->addLayout(chrome::row({Button3, Button5}));
    connect(Button3, &QPushButton::clicked, this, &TLap::Button3Click);
    connect(Button5, &QPushButton::clicked, this, &TLap::Button5Click);
    connect(DBGrid2, &QTableView::clicked, this, &TLap::DBGrid2CellClick);
}

QWidget *TLap::buildListPage()
{
    auto *page = named(new QWidget, "TabSheet2");
    auto *layout = new QVBoxLayout(page);
    DateTimePicker1 = named(new ui::ThaiDateEdit, "DateTimePicker1");
    DateTimePicker2 = named(new ui::ThaiDateEdit, "DateTimePicker2");
    for (QDateEdit *d : {DateTimePicker1, DateTimePicker2}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    }
    Button33 = named(new QPushButton(QStringLiteral("แสดงรายการ")), "Button33");
    auto *range = new QHBoxLayout;
    range->addWidget(new QLabel(QStringLiteral("แสดงผลตั้งแต่วันที่")));
    range->addWidget(DateTimePicker1);
    range->addWidget(new QLabel(QStringLiteral("ถึงวันที่")));
    range->addWidget(DateTimePicker2);
    range->addWidget(Button33);
    range->addStretch();
    layout->addLayout(range);

    // Id 0 lists everything in the date range and id 1 asks for one visit number. Button33Click
    // and RadioGroup1Click both test for 1, so the order of the two captions below must stay.
    searchChoice = new QButtonGroup(this);
    RadioGroup1 = chrome::radioGroup("RadioGroup1", QStringLiteral("  ค้นหา  "),
                                     {QStringLiteral("ทั้งหมด"), QStringLiteral("เลขใบสำคัญ")},
                                     searchChoice, 0, 2);
    searchChoice->button(0)->setChecked(true);
    Label1 = named(new QLabel(QStringLiteral("ค้นหาแลขใบสำคัญ")), "Label1");
    Edit1 = named(new QLineEdit, "Edit1");
    Edit1->setMaxLength(11);
    Edit1->installEventFilter(this);
    Button4 = named(new QPushButton(QStringLiteral("กลับ ใช้ข้อมูลนี้")), "Button4");
    auto *search = new QHBoxLayout;
    search->addWidget(RadioGroup1);
    search->addWidget(Label1);
    search->addWidget(Edit1);
    search->addWidget(Button4);
    search->addStretch();
    layout->addLayout(search);
    DBGrid1 = grid("DBGrid1");
    layout->addWidget(DBGrid1, 1);

    connect(Button33, &QPushButton::clicked, this, &TLap::Button33Click);
    connect(Button4, &QPushButton::clicked, this, &TLap::Button4Click);
    connect(searchChoice, &QButtonGroup::idClicked, this, &TLap::RadioGroup1Click);
    connect(DBGrid1, &QTableView::clicked, this, &TLap::DBGrid1CellClick);
    connect(DBGrid1, &QTableView::doubleClicked, this, &TLap::DBGrid1DblClick);
    return page;
}

// Qt sends a show event again whenever the window is shown after being hidden, and a second setUp
// would throw away what is on the screen. The flag is set before the call, so a setUp that failed
// is not tried again at the next show either.
void TLap::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_setUpDone)
        return;
    m_setUpDone = true;
    ui::guard([this] { setUp(); });
}

// Closes the queries before their connection, as the destructor does; when the window is deleted
// afterwards, the destructor goes through the same steps once more.
void TLap::closeEvent(QCloseEvent *event)
{
    for (db::Query *q : {Query1, QueryServ, QueryLap, QueryMak})
        q->close();
    m_conn.close();
    QWidget::closeEvent(event);
}

// Puts the window in its starting state and fills the list behind the first page. The series and
// the two dates have to be set before Button33Click, which binds them.
void TLap::setUp()
{
    chrome::placeFixed(this, QPoint(0, 0));
    PageControl1->setCurrentWidget(TabSheet1);
    m_mode = EditMode::Normal;
    Panel1->hide();
    // Edit1 and Label1 start disabled because the search begins on the choice that needs no
    // number. Button1 is left out of this list: it is the way to the visits.
    for (QWidget *w : std::initializer_list<QWidget *>{Button12, Button15, Button11, Button14,
                                                       Button2, Edit1, Label1})
        w->setEnabled(false);
    Button10->setEnabled(true);
    setResultsReadOnly(true);
    readSeries();
    loadCaptions();
    DateTimePicker1->setDate(QDate::currentDate());
    DateTimePicker2->setDate(QDate::currentDate());
    Button33Click();
}

// Read once per window, so a tax mode changed in the settings counts here only when the window is
// opened anew.
void TLap::readSeries()
{
    m_seriesHead = clinic::readSettings(m_conn.db()).seriesHead();
}

void TLap::loadCaptions()
{
    const QStringList captions = labtests::lineCaptions(m_conn.db());
    // value() answers an empty text for an index past the end, so a shorter list would leave blank
    // captions and not stop the loop.
    for (int i = 0; i < labtests::shownLines; ++i)
        Label201[i]->setText(captions.value(i));
}

// Puts the list's SQL together from pieces and runs it. Parameters of the last run are cleared
// first, because a number or a series head bound then may have no place in the new text.
void TLap::Button33Click()
{
    ui::guard([this] {
        Query1->clearParams();
        Query1->clearSql();
        Query1->addSql(
            QStringLiteral(" select serv_no, serv_date, cust_no, cust_name from service "));
        const db::Dialect dialect = m_conn.dialect();
        // This piece has to open the where clause, since the ones added after it begin with "and".
        Query1->addSql(visitnum::seriesCondition(dialect));
        // Dates are stored as text, so the column and both bounds are brought to the sortable
        // form, in which text order is date order. Both end days are included, and a begin after
        // the end finds nothing.
        Query1->addSql(QStringLiteral(" and ") + dialect.sortableDate(QStringLiteral("serv_date")) +
                       QStringLiteral(" between :mBegin and :mEnd "));
        // The number narrows the search and does not replace it: a visit outside the chosen dates
        // is not listed even when its number is right. The match is on the whole number.
        if (searchChoice->checkedId() == 1) {
            Query1->addSql(QStringLiteral(" and serv_no = :p_serv_no "));
            Query1->setParam(QStringLiteral("p_serv_no"), Edit1->text());
        }
        Query1->addSql(QStringLiteral(" order by serv_no "));
        // A tax mode that names no series binds no head: the list stays empty.
        if (!m_seriesHead.isEmpty())
            Query1->setParam(QStringLiteral("head_bill"), m_seriesHead);
        Query1->setParam(QStringLiteral("mBegin"),
                         db::sortableDateText(DateToThaiStr(DateTimePicker1->date())));
        Query1->setParam(QStringLiteral("mEnd"),
                         db::sortableDateText(DateToThaiStr(DateTimePicker2->date())));
        Query1->open();
        // With no row in the list there is nothing to take over.
        Button4->setEnabled(!Query1->isEmpty());
    });
}

// Switches to the list page. The dates go back to today, but the query is not run again, so the
// rows of the last search stay until Button33 is pressed. Printing and editing stay off until a
// visit is loaded.
void TLap::Button1Click()
{
    ui::guard([this] {
        PageControl1->setCurrentWidget(TabSheet2);
        DateTimePicker1->setDate(QDate::currentDate());
        DateTimePicker2->setDate(QDate::currentDate());
        Button14->setEnabled(false);
        Button12->setEnabled(false);
    });
}

// Offers the current row's number as a start for the search by number, or empties the box for the
// full list. The list itself changes only at Button33Click.
void TLap::RadioGroup1Click()
{
    ui::guard([this] {
        const bool byNumber = searchChoice->checkedId() == 1;
        Edit1->setEnabled(byNumber);
        Label1->setEnabled(byNumber);
        if (byNumber)
            Edit1->setText(Query1->text(QStringLiteral("serv_no")));
        else
            Edit1->clear();
    });
}

void TLap::DBGrid1CellClick()
{
    ui::guard([this] {
        if (!Query1->isOpen() || Query1->isEmpty()) {
            ui::message(noList);
            return;
        }
        // The box is filled under both search choices; Button33Click reads it only when the search
        // is by number.
        Edit1->setText(Query1->text(QStringLiteral("serv_no")));
    });
}

void TLap::DBGrid1DblClick()
{
    DBGrid1CellClick();
    Button4Click();
}

// Takes the number from the list's current row, not from Edit1.
void TLap::Button4Click()
{
    if (Query1->isEmpty())
        return;
    ui::guard([this] { LoadLabVisit(Query1->text(QStringLiteral("serv_no"))); });
}

// Enter in the number box loads the visit straight by its key. The number need not be in the list,
// so neither the dates nor the series limit it.
void TLap::Edit1Enter()
{
    ui::guard([this] { LoadLabVisit(Edit1->text()); });
}

// Reads the visit afresh by its number, since the list holds just four of its columns, and then
// its lab row. Entry, save and print afterwards go by m_loadedNo and not by the list's current
// row.
void TLap::LoadLabVisit(const QString &servNo)
{
    PageControl1->setCurrentWidget(TabSheet1);
    QueryServ->setSql(QStringLiteral(" select * from service where serv_no =:pserv_no "));
    QueryServ->setParam(QStringLiteral("pserv_no"), servNo);
    QueryServ->open();
    if (QueryServ->isEmpty()) {
        Edit16->setText(Query1->text(QStringLiteral("serv_no")));
        // An empty m_loadedNo makes Button14Click and Button12Click return at once, so no entry or
        // print can start for a number that was not found.
        m_loadedNo.clear();
        for (QWidget *w : std::initializer_list<QWidget *>{Button12, Button14, Button11, Button15})
            w->setEnabled(false);
        return;
    }
    m_loadedNo = QueryServ->text(QStringLiteral("serv_no"));
    Edit16->setText(m_loadedNo);
    Edit2->setText(QueryServ->text(QStringLiteral("serv_date")));
    Edit3->setText(QueryServ->text(QStringLiteral("cust_no")));
    Edit4->setText(QueryServ->text(QStringLiteral("cust_card")));
    Edit5->setText(QueryServ->text(QStringLiteral("cust_name")));
    Edit6->setText(QueryServ->text(QStringLiteral("maker_name")));
    Memo1->setPlainText(QueryServ->text(QStringLiteral("rem2")));
    // Has to come before the next two calls, which both read from QueryLap.
    readLabRows(m_loadedNo);
    showResults();
    showExaminer(QueryLap->text(QStringLiteral("lap_maker")));
    // Turns Button14 on before the focus goes to it, as a disabled button cannot take the focus.
    browseButtons(true);
    Button14->setFocus();
}

// The order by auto makes the first row the same at every read. That matters when a visit has
// several lab rows, because the results, the examiner and the choice between adding and editing
// all go by the first.
void TLap::readLabRows(const QString &servNo)
{
    QueryLap->setSql(QStringLiteral(" select * from lap where serv_no =:pserv_no order by auto "));
    QueryLap->setParam(QStringLiteral("pserv_no"), servNo);
    QueryLap->open();
}

void TLap::showResults()
{
    // Every reader takes the first lab row of the visit (the query stands on it).
    for (int i = 0; i < labtests::shownLines; ++i)
        Edit201[i]->setText(QueryLap->text(labtests::resultColumn(i + 1)));
}

// Shows the examiner as code, two spaces and name. The box is cleared only when there is no lab
// row at all. A code that is not in maker still shows, with nothing after the spaces, because
// value(0) of an empty result gives an empty text.
void TLap::showExaminer(const QString &code)
{
    if (code.isEmpty() && QueryLap->isEmpty()) {
        Edit19->clear();
        return;
    }
    const QString name =
        db::Query::selectOne(m_conn.db(),
                             QStringLiteral(" select mak_name from maker where mak_no =:pmak_no "),
                             {{QStringLiteral("pmak_no"), code}})
            .value(0)
            .toString();
    Edit19->setText(code + QStringLiteral("  ") + name);
}

void TLap::setResultsReadOnly(bool readOnly)
{
    for (QLineEdit *e : Edit201)
        e->setReadOnly(readOnly);
    // The examiner is never typed, even during entry: the text in this box is for show, and the
    // save takes the code from m_examiner.
    Edit19->setReadOnly(true);
}

// The buttons for the time when nothing is being entered. Button14Click sets the opposite: save,
// cancel and examiner search on, everything that leaves the visit off.
void TLap::browseButtons(bool visitLoaded)
{
    Button12->setEnabled(visitLoaded);
    Button14->setEnabled(visitLoaded);
    Button10->setEnabled(true);
    Button1->setEnabled(true);
    Button11->setEnabled(false);
    Button15->setEnabled(false);
    Button2->setEnabled(false);
}

// Opens the entry for the loaded visit. The lab row is read again because another desk may have
// saved one since the load, and the entry should start from what is stored now.
void TLap::Button14Click()
{
    ui::guard([this] {
        if (m_loadedNo.isEmpty())
            return;
        readLabRows(m_loadedNo);
        m_mode = QueryLap->isEmpty() ? EditMode::Add : EditMode::Edit;
        // While results are being typed, no other visit can be looked up, nothing can be printed
        // and Button10 cannot close the window.
        for (QWidget *w : std::initializer_list<QWidget *>{Button1, Button12, Button14, Button10})
            w->setEnabled(false);
        Button11->setEnabled(true);
        Button15->setEnabled(true);
        // Two copies of the stored code: m_examiner changes as the examiner list is browsed,
        // m_rowExaminer stays so that Button3Click can return to it. Saving without opening the
        // list keeps the stored examiner.
        m_rowExaminer = QueryLap->text(QStringLiteral("lap_maker"));
        m_examiner = m_rowExaminer;
        // Overwrites the boxes with the stored values, so results left over from a cancelled entry
        // do not slip into this one.
        showResults();
        setResultsReadOnly(false);
        Button2->setEnabled(true);
        Edit201[0]->setFocus();
    });
}

// Makes Enter move the work along in the number box, the examiner list and the result boxes.
// Answering true ends the key there; other keys and events go on to the widget as usual.
bool TLap::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    // Qt reports the main Enter key and the one on the number pad as two different keys.
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return QWidget::eventFilter(watched, event);
    if (watched == Edit1) {
        Edit1Enter();
        return true;
    }
    if (watched == DBGrid2) {
        // Enter takes the row's text into Edit19 and moves on to Button5, which closes the panel;
        // the panel stays open until then.
        DBGrid2CellClick();
        Button5->setFocus();
        return true;
    }
    for (int i = 0; i < labtests::shownLines; ++i) {
        if (watched != Edit201[i])
            continue;
        // Enter in Edit201[3] goes to Edit201[4]; from the last box, Edit201[14], it goes to the
        // save button.
        if (i + 1 < labtests::shownLines)
            Edit201[i + 1]->setFocus();
        else
            Button11->setFocus();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Writes the fifteen boxes and the examiner as the visit's lab row. Insert and update are built
// from the same column list, so a change of shownLines reaches both. Only column names are joined
// into the SQL; what was typed is bound as parameters.
void TLap::saveLabRow()
{
    // The lab date is the visit's own date as shown in Edit2, not the day of the save, and lap_no
    // is stored as empty text.
    QVariantMap values{{QStringLiteral("pserv_no"), m_loadedNo},
                       {QStringLiteral("plap_no"), QStringLiteral("")},
                       {QStringLiteral("plap_date"), Edit2->text()},
                       {QStringLiteral("plap_maker"), m_examiner}};
    QStringList columns, params, sets;
    for (int i = 1; i <= labtests::shownLines; ++i) {
        const QString col = labtests::resultColumn(i);
        // For i = 1 the column lap_rs1 gets the parameter plap_rs1 with the text of Edit201[0].
        values.insert(QStringLiteral("p") + col, Edit201[i - 1]->text());
        columns << col;
        params << QStringLiteral(":p") + col;
        sets << col + QStringLiteral(" =:p") + col;
    }
    // Comes after the loop so that the result texts pass through it as well as the four fixed
    // values.
    values = screening::nonNullTexts(values);
    QSqlDatabase d = m_conn.db();
    // The row count is read under the write lock: two desks saving the same visit give one
    // row, the second one's values rewriting the first's.
    db::inTransaction(d, [&] {
        // A visit deleted since it was loaded gets no row: the next visit that takes its number
        // would show these results as its own.
        if (db::Query::selectOne(d,
                                 QStringLiteral(" select serv_no from service "
                                                " where serv_no =:pserv_no "),
                                 {{QStringLiteral("pserv_no"), m_loadedNo}})
                .isEmpty())
            ui::fail(saveFailed);
        const int rows =
            db::Query::selectOne(
                d, QStringLiteral(" select count(*) from lap where serv_no =:pserv_no "),
                {{QStringLiteral("pserv_no"), m_loadedNo}})
                .value(0)
                .toInt();
        // The count decides here, not m_mode, which may be out of date by now. With 0 rows one is
        // inserted; with 1 it is rewritten; with 2 both get the same values, since the update goes
        // by the visit number alone.
        if (rows == 0)
            db::Query::execute(
                d,
                QStringLiteral(" insert into lap (serv_no, lap_no, lap_date, lap_maker, ") +
                    columns.join(QStringLiteral(", ")) +
                    QStringLiteral(") values (:pserv_no, :plap_no, :plap_date, :plap_maker, ") +
                    params.join(QStringLiteral(", ")) + QStringLiteral(") "),
                values);
        else
            db::Query::execute(
                d,
                QStringLiteral(" update lap set lap_no =:plap_no, lap_date =:plap_date, "
                               "lap_maker =:plap_maker, ") +
                    sets.join(QStringLiteral(", ")) + QStringLiteral(" where serv_no =:pserv_no "),
                values);
    });
}

// Saves and returns to browsing. A failed save leaves the mode, the buttons and the boxes as they
// are, so the user can press save again.
void TLap::Button11Click()
{
    ui::guard([this] {
        if (m_mode != EditMode::Add && m_mode != EditMode::Edit)
            return;
        if (!ui::attempt(lcStations(), saveFailed, [&] { saveLabRow(); }))
            return; // entry goes on with everything typed
        // Reads the row back after the transaction, so QueryLap holds what was stored. The boxes
        // already show it and are not filled again.
        readLabRows(m_loadedNo);
        Panel1->hide();
        setResultsReadOnly(true);
        m_mode = EditMode::Normal;
        browseButtons(true);
        // Has to follow browseButtons, which has just turned the button on: editing stays possible
        // only if the row was found again.
        Button14->setEnabled(!QueryLap->isEmpty());
        Button1->setFocus();
    });
}

// Ends the entry without saving. The save button goes off here and comes back only through
// Button14Click, which loads the stored results first, so the dropped ones cannot be saved later.
void TLap::Button15Click()
{
    ui::guard([this] {
        // Nothing is written or read again: the typed results stay until the next load.
        Panel1->hide();
        browseButtons(!m_loadedNo.isEmpty());
        setResultsReadOnly(true);
    });
}

// Opens the examiner list over the results. With no one in maker the panel stays closed and the
// examiner is unchanged.
void TLap::Button2Click()
{
    ui::guard([this] {
        QueryMak->setSql(QStringLiteral(" select mak_no, mak_name from maker order by mak_name "));
        QueryMak->open();
        if (QueryMak->isEmpty())
            return;
        // Taken at each opening, because the layout may have moved or resized the result block.
        // Both widgets lie on the same page, so the coordinates match.
        Panel1->setGeometry(resultBlock->geometry());
        Panel1->raise();
        Panel1->show();
        DBGrid2->setFocus();
        examinerMoved(); // the first row shown counts as a move
    });
}

// Keeps m_examiner in step with the list's current row. Moves that come while the panel is hidden,
// such as those from opening the query, are ignored, which is why Button2Click shows the panel
// first and then calls this itself. Only the code changes here; Edit19 waits for a click or Enter.
void TLap::examinerMoved()
{
    if (!Panel1->isVisible() || QueryMak->isEmpty())
        return;
    if (m_mode == EditMode::Add || m_mode == EditMode::Edit)
        m_examiner = QueryMak->text(QStringLiteral("mak_no"));
}

// Shows the chosen row in the same form as showExaminer. The code to be saved is not set here, as
// examinerMoved has already taken it.
void TLap::DBGrid2CellClick()
{
    ui::guard([this] {
        if (QueryMak->isEmpty())
            return;
        Edit19->setText(QueryMak->text(QStringLiteral("mak_no")) + QStringLiteral("  ") +
                        QueryMak->text(QStringLiteral("mak_name")));
    });
}

// Accepts the current row: its text goes to Edit19, and m_examiner already holds its code.
void TLap::Button5Click()
{
    DBGrid2CellClick();
    Panel1->hide();
}

// Leaves the list and undoes the browsing. With M01 stored and the list moved to M05, m_examiner
// is M05 until this sets it back to M01. A choice accepted earlier in the same entry is undone
// too, since m_rowExaminer dates from the start of the entry.
void TLap::Button3Click()
{
    ui::guard([this] {
        Panel1->hide();
        m_examiner = m_rowExaminer;
        // Tested here because showExaminer clears the box only when the visit has no lab row; a
        // row without an examiner would show two bare spaces.
        if (m_rowExaminer.isEmpty())
            Edit19->clear();
        else
            showExaminer(m_rowExaminer);
    });
}

void TLap::Button12Click()
{
    ui::guard([this] {
        if (m_loadedNo.isEmpty())
            return;
        // The visit number goes to the print sheet through this global, so it is set before the
        // sheet is created.
        my_lab_serv_no = m_loadedNo;
        Tfprn_lap1 sheet;
        sheet.preview();
    });
}

// Inside the main window the parent is the sub-window frame, and closing that closes this widget
// with it. Standing alone, the widget closes itself. closeEvent runs in both cases.
void TLap::Button10Click()
{
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
        sub->close();
    else
        close();
}

void TLap::Image1Click()
{
    shell::open(QStringLiteral("help_clinic\\hv_lab.mp4"));
}
