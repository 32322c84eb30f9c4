/*
 * Lists the visits of a date range from the service table and lets the user add, edit, delete and
 * print them together with their screening measurements. The text in m_mode steers everything:
 * "normal" is browsing, "add" and "edit" are entry, and "Saved", "Cancel" and "Delete" hold only
 * while a list is reloaded or a delete runs. Moving Table1 fills the fields in "normal" mode
 * alone, so a reload in another mode leaves typed values in place, and the method that changed the
 * mode then calls LoadScreeningVisit itself. A save writes the service and filter rows together,
 * then finds the visit again in the reloaded list.
 */
#include "stations/cFilter.h"
#include "core/DateText.h"
#include "core/Globals.h"
#include "core/Shell.h"
#include "db/ColumnWidth.h"
#include "db/Dialect.h"
#include "db/Query.h"
#include "db/QueryModel.h"
#include "db/Transaction.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ThaiDateEdit.h"
#include "registers/PatientPhoto.h"
#include "stations/VisitNumbering.h"
#include "stations/cfprn_filter3.h"
#include "stations/cfprn_filter3detail.h"
#include "stations/cfprn_filter4s.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFormLayout>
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
#include <QUrl>
#include <QVBoxLayout>

namespace
{

// Shown in Edit18 while a new visit is being typed. It is not stored: saveNewVisit passes the
// number it has drawn to visitParams and then puts that number in the box.
const QString tempNumber = QStringLiteral("TempX000000");

// These texts are stored in cust_cre and matched again with findText, so changing the spelling of
// one would leave visits and patients stored with the old text without a selected term. The first
// one, cash, also makes visitParams set fg_ok to 1.
const QStringList creditTerms = {"สด",    "3 ว.",  "7 ว.",   "15 ว.", "30 ว.", "45 ว.",
                                 "60 ว.", "90 ว.", "120 ว.", "0 ด.",  "1 ด.",  "2 ด.",
                                 "3 ด.",  "4 ด.",  "5 ด.",   "6 ด."};

// Patient search modes, in the order of the radio group.
struct PatientMode {
    const char *item;
    const char *boxCaption;
    const char *orderColumn;
    const char *locateColumn; // empty: part of the name
    const char *shownColumn;  // what the box shows after a lookup
    const char *copiedColumn; // what a click on a row copies into the box
};
// buildPatientPage makes the radio buttons from this table, so a button's index is also its row
// here. In the last row the search runs on cust_card but the box then shows cust_name, while a
// click on a list row copies the card number.
const PatientMode patientModes[] = {
    {"รหัส", "รหัส", "cust_no", "cust_no", "cust_no", "cust_no"},
    {"ชื่อ", "ชื่อ", "cust_name", "cust_name", "cust_name", "cust_name"},
    {"ส่วนของชื่อ-สกุล", "ส่วนหนึ่งชื่อ-สกุล", "cust_name", "", "cust_name", "cust_name"},
    {"เลขประชาชน", "เลขบัตรประชาชน", "cust_card", "cust_card", "cust_name", "cust_card"},
};
// Rows of patientModes, which must follow if the table is put in another order. SpeedButton6Click
// starts with nameMode, and Edit6Exit searches differently for partOfNameMode.
constexpr int nameMode = 1;
constexpr int partOfNameMode = 2;

// Turns the display text round to year, month, day, so that comparing texts compares dates:
// 31/01/2545 becomes 25450131, which sorts before 25450201 for 01/02/2545.
QString sortableThaiDate(const QDate &date)
{
    const QString t = DateToThaiStr(date);
    return t.mid(6, 4) + t.mid(3, 2) + t.mid(0, 2);
}

// Gives -1 when no button is checked, so callers must test the result before they use it as an
// index into patientModes.
int checkedIndex(const QList<QRadioButton *> &items)
{
    for (int i = 0; i < items.size(); ++i)
        if (items.at(i)->isChecked())
            return i;
    return -1;
}

// The buttons are appended to the caller's list in the order of items, which is what lets an index
// stand for a mode. They are children of the box and are deleted with it; the list only borrows
// them. Their object names get the index as a suffix, such as RadioGroup3_0.
QGroupBox *radioGroup(const QString &name, const QString &caption, const QStringList &items,
                      QList<QRadioButton *> *buttons, QWidget *parent)
{
    auto *box = new QGroupBox(caption, parent);
    box->setObjectName(name);
    auto *lay = new QVBoxLayout(box);
    for (int i = 0; i < items.size(); ++i) {
        auto *b = new QRadioButton(items.at(i), box);
        b->setObjectName(name + QStringLiteral("_%1").arg(i));
        lay->addWidget(b);
        buttons->append(b);
    }
    return box;
}

db::Column gridColumn(const QString &field, const QString &caption, int width = 0)
{
    db::Column c;
    c.field = field;
    c.caption = caption;
    c.width = width;
    return c;
}

// Returns the pointer with its own type, so a widget can be made, named and assigned to its member
// in one expression.
template <typename W> W *named(W *w, const QString &name)
{
    w->setObjectName(name);
    return w;
}

} // namespace

TFilter::TFilter(QWidget *parent)
    : QWidget(parent), m_conn(my_conn_string, QStringLiteral("filter"))
{
    setObjectName(QStringLiteral("Filter"));
    setWindowTitle(QStringLiteral("  คัดกรอง  "));

    // The queries must exist before the pages are built, because buildDoctorPanel and
    // buildPatientPage hand QueryMaker and QueryCust to their list models.
    Table1 = named(new db::Query(&m_conn, this), QStringLiteral("Table1"));
    QueryCust = named(new db::Query(&m_conn, this), QStringLiteral("QueryCust"));
    QueryMaker = named(new db::Query(&m_conn, this), QStringLiteral("QueryMaker"));

    auto *root = new QVBoxLayout(this);
    Panel2 = named(new QWidget(this), QStringLiteral("Panel2"));
    buildToolbar(Panel2);
    root->addWidget(Panel2);
    PageControl1 = named(new QStackedWidget(this), QStringLiteral("PageControl1"));
    TabSheet1 = named(new QWidget(PageControl1), QStringLiteral("TabSheet1"));
    find_rent_cust = named(new QWidget(PageControl1), QStringLiteral("find_rent_cust"));
    buildMainPage(TabSheet1);
    buildDoctorPanel(TabSheet1);
    buildPatientPage(find_rent_cust);
    PageControl1->addWidget(TabSheet1);
    PageControl1->addWidget(find_rent_cust);
    root->addWidget(PageControl1);

    // The mode test keeps a reload during save or cancel from filling the fields at each row the
    // cursor passes. Those paths load the visit once, after the cursor has reached its final row.
    connect(Table1, &db::Query::currentChanged, this, [this] {
        if (m_mode == QLatin1String("normal"))
            ui::guard([this] { LoadScreeningVisit(); });
    });
}

// The queries are child objects, which the QWidget base deletes only after the member m_conn is
// gone. They are closed here first, while their connection still exists, and the connection after
// them.
TFilter::~TFilter()
{
    for (db::Query *q : {Table1, QueryCust, QueryMaker})
        q->close();
    m_conn.close();
}

void TFilter::buildToolbar(QWidget *bar)
{
    auto *lay = new QHBoxLayout(bar);
    // The member pointer comes in by reference, so the same call makes the button and sets the
    // member that the connections below use.
    auto tool = [&](QToolButton *&b, const QString &name, const QString &text) {
        b = named(new QToolButton(bar), name);
        b->setText(text);
        lay->addWidget(b);
    };
    tool(SpeedButton26, "SpeedButton26", "เ&พิ่ม");
    tool(SpeedButton27, "SpeedButton27", "แ&ก้ไข");
    tool(SpeedButton28, "SpeedButton28", "ล&บ");
    DBNavigator1 = named(new QWidget(bar), QStringLiteral("DBNavigator1"));
    auto *nav = new QHBoxLayout(DBNavigator1);
    nav->setContentsMargins(0, 0, 0, 0);
    // The move is a pointer to one of Table1's cursor methods and is captured by value, since it
    // must outlive this function. A click only moves the cursor; the fields follow through the
    // currentChanged connection made in the constructor.
    auto navButton = [&](QToolButton *&b, const QString &name, const QString &text,
                         const QString &hint, void (db::Query::*move)()) {
        b = named(new QToolButton(DBNavigator1), name);
        b->setText(text);
        b->setToolTip(hint);
        nav->addWidget(b);
        connect(b, &QToolButton::clicked, this, [this, move] { (Table1->*move)(); });
    };
    navButton(nbFirst, "nbFirst", "|<", "ต้นแฟ้ม", &db::Query::first);
    navButton(nbPrior, "nbPrior", "<", "ถอยหลัง", &db::Query::prior);
    navButton(nbNext, "nbNext", ">", "เดินหน้า", &db::Query::next);
    navButton(nbLast, "nbLast", ">|", "ท้ายแฟ้ม", &db::Query::last);
    lay->addWidget(DBNavigator1);
    tool(SpeedButton30, "SpeedButton30", "&ยกเลิก");
    Button29 = named(new QPushButton("บัน&ทึก", bar), QStringLiteral("Button29"));
    Button29->setAutoDefault(true); // Enter moves the focus here, and Enter presses it
    lay->addWidget(Button29);
    tool(SpeedButton13, "SpeedButton13", "พิมพ์ใบคิว / ใบคัดกรอง");
    tool(SpeedButton2, "SpeedButton2", "เ&ลิก");
    lay->addStretch();

    connect(SpeedButton26, &QToolButton::clicked, this, &TFilter::SpeedButton26Click);
    connect(SpeedButton27, &QToolButton::clicked, this, &TFilter::SpeedButton27Click);
    connect(SpeedButton28, &QToolButton::clicked, this, &TFilter::DeleteScreeningVisit);
    connect(SpeedButton30, &QToolButton::clicked, this, &TFilter::SpeedButton30Click);
    connect(Button29, &QPushButton::clicked, this, &TFilter::SaveScreeningVisit);
    connect(SpeedButton13, &QToolButton::clicked, this, &TFilter::SpeedButton13Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TFilter::SpeedButton2Click);
}

void TFilter::buildMainPage(QWidget *page)
{
    auto *grid = new QGridLayout(page);
    // Each box made here gets this form as event filter, since eventFilter decides where Enter
    // leads. The pointer is returned so that the call can stand inside addWidget.
    auto edit = [&](QLineEdit *&e, const QString &name) {
        e = named(new QLineEdit(page), name);
        e->installEventFilter(this);
        return e;
    };
    auto caption = [&](const QString &text) { return new QLabel(text, page); };
    // The last widget of a grid line is added with row++, so whatever is added after it lands one
    // line lower. A new widget belongs before that call, or the rest of the page shifts.
    int row = 0;

    DateTimePicker1 = named(new ui::ThaiDateEdit(page), QStringLiteral("DateTimePicker1"));
    DateTimePicker2 = named(new ui::ThaiDateEdit(page), QStringLiteral("DateTimePicker2"));
    for (QDateEdit *d : {DateTimePicker1, DateTimePicker2}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    }
    Button16 = named(new QPushButton("เปิด", page), QStringLiteral("Button16"));
    grid->addWidget(caption("แสดงผลตั้งแต่วันที่"), row, 0);
    grid->addWidget(DateTimePicker1, row, 1);
    grid->addWidget(caption("ถึงวันที่"), row, 2);
    grid->addWidget(DateTimePicker2, row, 3);
    grid->addWidget(Button16, row++, 4);

    Label50 = named(new QLabel(page), QStringLiteral("Label50"));
    grid->addWidget(caption("ลำดับคิว"), row, 0);
    grid->addWidget(Label50, row, 1);
    grid->addWidget(caption("เลขที่ใบสำคัญ"), row, 2);
    grid->addWidget(edit(Edit18, "Edit18"), row++, 3);

    edit(MaskEdit2, "MaskEdit2");
    // The mask fills untyped places with spaces and keeps the slashes, so displayText has ten
    // characters even for an empty box. The code reads the date with displayText and not text,
    // because text drops the blanks and the fixed positions of day, month and year would be lost.
    MaskEdit2->setInputMask(QStringLiteral("00/00/0000; "));
    MaskEdit2->setToolTip(QStringLiteral("รูปแบบ พ.ศ. เช่น 31/01/2545"));
    ComboBox3 = named(new QComboBox(page), QStringLiteral("ComboBox3"));
    ComboBox3->addItems(creditTerms);
    edit(MaskEdit5, "MaskEdit5");
    MaskEdit5->setInputMask(QStringLiteral("00/00/0000; "));
    grid->addWidget(caption("วันที่รักษา"), row, 0);
    grid->addWidget(MaskEdit2, row, 1);
    grid->addWidget(caption("เครดิต"), row, 2);
    grid->addWidget(ComboBox3, row, 3);
    grid->addWidget(caption("กำหนดชำระ"), row, 4);
    grid->addWidget(MaskEdit5, row++, 5);

    SpeedButton6 = named(new QToolButton(page), QStringLiteral("SpeedButton6"));
    SpeedButton6->setText(QStringLiteral("..."));
    grid->addWidget(caption("รหัสลูกค้า"), row, 0);
    grid->addWidget(edit(Edit119, "Edit119"), row, 1);
    grid->addWidget(caption("เลขประชาชน"), row, 2);
    grid->addWidget(edit(Edit132, "Edit132"), row, 3);
    grid->addWidget(caption("ชื่อลูกค้า"), row, 4);
    grid->addWidget(edit(Edit120, "Edit120"), row, 5);
    grid->addWidget(SpeedButton6, row++, 6);

    grid->addWidget(caption("วดป.เกิด"), row, 0);
    grid->addWidget(edit(Edit5, "Edit5"), row, 1);
    grid->addWidget(caption("อายุ"), row, 2);
    grid->addWidget(edit(Edit3, "Edit3"), row, 3);
    grid->addWidget(caption("เพศ"), row, 4);
    grid->addWidget(edit(Edit1, "Edit1"), row++, 5);
    grid->addWidget(caption("หมู่โลหิต"), row, 0);
    grid->addWidget(edit(Edit129, "Edit129"), row, 1);
    grid->addWidget(caption("แพ้ยา"), row, 2);
    grid->addWidget(edit(Edit128, "Edit128"), row++, 3, 1, 3);
    grid->addWidget(caption("ที่อยู่"), row, 0);
    grid->addWidget(edit(Edit121, "Edit121"), row, 1, 1, 2);
    grid->addWidget(edit(Edit122, "Edit122"), row++, 3, 1, 3);
    grid->addWidget(caption("จังหวัด"), row, 0);
    grid->addWidget(edit(Edit123, "Edit123"), row, 1);
    grid->addWidget(caption("โทร"), row, 2);
    grid->addWidget(edit(Edit124, "Edit124"), row++, 3);

    // The photo takes column 7 from row 1 to row 5 and is stretched to 120 by 140 pixels, whatever
    // the size of the picture, so loading one does not move the grid.
    Image1 = named(new QLabel(page), QStringLiteral("Image1"));
    Image1->setFixedSize(120, 140);
    Image1->setScaledContents(true);
    Label20 = named(new QLabel(page), QStringLiteral("Label20"));
    grid->addWidget(Image1, 1, 7, 5, 1);
    grid->addWidget(Label20, 6, 7);

    ComboBox2 = named(new QComboBox(page), QStringLiteral("ComboBox2"));
    ComboBox2->setEditable(true);
    // In an editable combo box the typing goes to the inner line edit, so a filter on the combo
    // box alone would miss Enter. eventFilter turns the inner edit back into its combo box before
    // it looks up the order.
    ComboBox2->installEventFilter(this);
    ComboBox2->lineEdit()->installEventFilter(this);
    Button1 = named(new QPushButton("R", page), QStringLiteral("Button1"));
    Edit25 = named(new QComboBox(page), QStringLiteral("Edit25"));
    Edit25->setEditable(true);
    Edit25->installEventFilter(this);
    Edit25->lineEdit()->installEventFilter(this);
    Label53 = named(new QLabel(page), QStringLiteral("Label53"));
    grid->addWidget(caption("แพทย์"), row, 0);
    grid->addWidget(ComboBox2, row, 1, 1, 2);
    grid->addWidget(Button1, row, 3);
    grid->addWidget(caption("ห้องตรวจ"), row, 4);
    grid->addWidget(Edit25, row, 5);
    grid->addWidget(caption("แผนก"), row, 6);
    grid->addWidget(Label53, row++, 7);
    grid->addWidget(caption("อาการที่รับแจ้ง"), row, 0);
    grid->addWidget(edit(Edit126, "Edit126"), row++, 1, 1, 5);

    RadioGroup10 = radioGroup("RadioGroup10", "  สถานะการรักษา  ",
                              {"คัดกรองแล้ว", "ตรวจ-รักษาแล้ว", "รับยา-จ่ายเงินแล้ว"}, &m_stateItems, page);
    // The group shows the state and is no input: neither save path reads these buttons, and both
    // store process as 0. The buttons take no focus, and focus that reaches the group is passed to
    // Edit126 by eventFilter.
    for (QRadioButton *b : m_stateItems)
        b->setFocusPolicy(Qt::NoFocus);
    RadioGroup10->installEventFilter(this);
    grid->addWidget(RadioGroup10, row++, 0, 1, 3);

    const QList<QPair<QString, QLineEdit **>> vitals = {
        {"น้ำหนัก", &Edit33}, {"ส่วนสูง", &Edit37}, {"SYS", &Edit34},  {"DIA", &Edit35},
        {"PULSE", &Edit36}, {"ETC1", &Edit21},  {"ETC2", &Edit22}, {"ETC3", &Edit23}};
    const QStringList vitalNames = {"Edit33", "Edit37", "Edit34", "Edit35",
                                    "Edit36", "Edit21", "Edit22", "Edit23"};
    // Four pairs of caption and box go on a line, and the second line sits two grid rows lower.
    // For i = 5 (ETC1) the row offset is 5 / 4 * 2 = 2, the caption column 5 % 4 * 2 = 2 and the
    // box column 3. The vitals and vitalNames lists must keep the same order, since one index
    // serves both.
    for (int i = 0; i < vitals.size(); ++i) {
        grid->addWidget(caption(vitals.at(i).first), row + i / 4 * 2, i % 4 * 2);
        grid->addWidget(edit(*vitals.at(i).second, vitalNames.at(i)), row + i / 4 * 2,
                        i % 4 * 2 + 1);
    }
    // The two lines of measurements use the offsets 0 and 2, so moving on by four leaves both free
    // before the remark is placed.
    row += 4;
    Memo1 = named(new QPlainTextEdit(page), QStringLiteral("Memo1"));
    Memo1->installEventFilter(this);
    grid->addWidget(caption("หมายเหตุ"), row, 0);
    grid->addWidget(Memo1, row++, 1, 1, 5);

    // These boxes stay invisible and disabled and have no place in the grid. LoadScreeningVisit
    // fills them with the glucose, tg, chol_hdl and chol_ldl values of the shown record.
    for (QLineEdit **hidden : {&Edit38, &Edit39, &Edit40, &Edit41}) {
        *hidden = new QLineEdit(page);
        (*hidden)->setVisible(false);
        (*hidden)->setEnabled(false);
    }
    Edit38->setObjectName(QStringLiteral("Edit38"));
    Edit39->setObjectName(QStringLiteral("Edit39"));
    Edit40->setObjectName(QStringLiteral("Edit40"));
    Edit41->setObjectName(QStringLiteral("Edit41"));

    Image3 = named(new QToolButton(page), QStringLiteral("Image3"));
    Image3->setText(QStringLiteral("?"));
    grid->addWidget(Image3, 0, 7);

    // Each box takes at most what its column holds.
    const std::pair<QWidget *, const char *> screeningColumns[] = {
        {Edit33, "weight"}, {Edit37, "height"}, {Edit34, "sys"},  {Edit35, "dia"},
        {Edit36, "pulse"},  {Edit21, "etc1"},   {Edit22, "etc2"}, {Edit23, "etc3"}};
    for (const auto &[box, column] : screeningColumns)
        db::fitToColumn(box, QStringLiteral("filter"), QLatin1String(column));
    const std::pair<QWidget *, const char *> visitColumns[] = {
        {ComboBox2, "maker_name"}, {Edit25, "room_no"}, {Edit126, "damage"}};
    for (const auto &[box, column] : visitColumns)
        db::fitToColumn(box, QStringLiteral("service"), QLatin1String(column));

    // Enter walks through the patient boxes in this order. Memo1 must stay last: eventFilter
    // handles it before it looks here, so the step to the next index cannot run past the end.
    m_patientOrder = {Edit119, Edit132, Edit120, Edit5,   Edit3,   Edit1, Edit129,
                      Edit128, Edit121, Edit122, Edit123, Edit124, Memo1};
    // The entry order for Enter, used by moveFocusOnEnter. It holds the combo boxes themselves and
    // not their inner line edits.
    m_enterOrder = {Edit33, Edit37, Edit34,    Edit35, Edit36, Edit21,
                    Edit22, Edit23, ComboBox2, Edit25, Edit126};

    connect(Button16, &QPushButton::clicked, this, &TFilter::Button16Click);
    connect(SpeedButton6, &QToolButton::clicked, this, &TFilter::SpeedButton6Click);
    connect(Button1, &QPushButton::clicked, this, &TFilter::Button1Click);
    // Edit25 and ComboBox3 use activated, which fires only when the user picks an item. Loading a
    // visit sets both by code and so neither moves the focus nor changes the stored due date.
    // ComboBox2 uses editTextChanged, which also fires on text set by code.
    connect(Edit25, &QComboBox::activated, this, &TFilter::Edit25Change);
    connect(ComboBox2, &QComboBox::editTextChanged, this, &TFilter::ComboBox2Change);
    connect(ComboBox3, &QComboBox::activated, this, &TFilter::DueDateFromTerm);
    connect(Image3, &QToolButton::clicked, this, &TFilter::Image3Click);
}

void TFilter::buildDoctorPanel(QWidget *page)
{
    // The panel is in no layout: it floats over the page at a fixed place, and its filled
    // background hides the fields under it. It stays hidden until Button1Click shows and raises
    // it.
    Panel15 = named(new QWidget(page), QStringLiteral("Panel15"));
    Panel15->setAutoFillBackground(true);
    auto *lay = new QVBoxLayout(Panel15);
    RadioGroup5 = radioGroup("RadioGroup5", " ค้นหาโดย ", {"รหัส", "ชื่อ"}, &m_doctorModes, Panel15);
    // Checked before the toggled signals are connected, so building the panel does not run a
    // query.
    m_doctorModes.at(1)->setChecked(true);
    lay->addWidget(RadioGroup5);
    lay->addWidget(new QLabel(QStringLiteral("ข้อมูลที่ค้นหา"), Panel15));
    Edit42 = named(new QLineEdit(Panel15), QStringLiteral("Edit42"));
    lay->addWidget(Edit42);
    DBGrid10 = named(new QTableView(Panel15), QStringLiteral("DBGrid10"));
    DBGrid10->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid10->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid10->installEventFilter(this);
    lay->addWidget(DBGrid10);
    Button32 = named(new QPushButton("กลับ", Panel15), QStringLiteral("Button32"));
    Button32->setAutoDefault(true); // Enter moves the focus here, and Enter presses it
    lay->addWidget(Button32);
    Panel15->setGeometry(300, 120, 360, 320);
    Panel15->hide();

    m_makerModel = new db::QueryModel(QueryMaker, this);
    m_makerModel->setColumns({gridColumn("mak_no", "รหัส"), gridColumn("mak_name", "ชื่อ")});
    m_makerModel->attachView(DBGrid10);

    // A change of mode toggles two buttons, one off and one on. Testing the new state makes it one
    // reload, and the visibility test leaves a hidden panel alone, since Button1Click loads the
    // list before it shows the panel.
    for (QRadioButton *b : m_doctorModes)
        connect(b, &QRadioButton::toggled, this, [this](bool on) {
            if (on && Panel15->isVisible())
                ui::guard([this] { loadDoctorList(); });
        });
    // textEdited reports typing only, so the text that a click in the grid puts into Edit42 does
    // not start another search.
    connect(Edit42, &QLineEdit::textEdited, this, &TFilter::Edit42Change);
    connect(DBGrid10, &QTableView::clicked, this, &TFilter::DBGrid10CellClick);
    connect(Button32, &QPushButton::clicked, this, &TFilter::Button32Click);
}

void TFilter::buildPatientPage(QWidget *page)
{
    auto *lay = new QVBoxLayout(page);
    QStringList items;
    for (const PatientMode &m : patientModes)
        items << QString::fromUtf8(m.item);
    RadioGroup3 = radioGroup("RadioGroup3", "  ค้นหาโดย  ", items, &m_patientModes, page);
    // Set before the connections below, so no list is loaded while the form is built.
    // SpeedButton6Click switches to the name mode when the page is opened.
    m_patientModes.at(0)->setChecked(true);
    lay->addWidget(RadioGroup3);
    Label12 = named(new QLabel(QStringLiteral("รหัส"), page), QStringLiteral("Label12"));
    lay->addWidget(Label12);
    Edit6 = named(new QLineEdit(page), QStringLiteral("Edit6"));
    lay->addWidget(Edit6);
    DBGrid4 = named(new QTableView(page), QStringLiteral("DBGrid4"));
    DBGrid4->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid4->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid4->installEventFilter(this);
    lay->addWidget(DBGrid4);
    auto *buttons = new QHBoxLayout;
    Button5 = named(new QPushButton("&ตกลง", page), QStringLiteral("Button5"));
    Button5->setAutoDefault(true); // Enter moves the focus here, and Enter presses it
    Button4 = named(new QPushButton("ยกเ&ลิก", page), QStringLiteral("Button4"));
    buttons->addWidget(Button5);
    buttons->addWidget(Button4);
    lay->addLayout(buttons);

    m_custModel = new db::QueryModel(QueryCust, this);
    m_custModel->setColumns({gridColumn("cust_no", "รหัสลูกค้า", 110),
                             gridColumn("cust_name", "ชื่อลูกค้า", 280),
                             gridColumn("cust_card", "เลขประจำตัวประชาชน", 170)});
    m_custModel->attachView(DBGrid4);

    for (QRadioButton *b : m_patientModes)
        connect(b, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                RadioGroup3Click();
        });
    // Enter moves the focus to Button5, and leaving Edit6 fires editingFinished, so the lookup in
    // Edit6Exit has placed the list on its row before Button5 is pressed. Button5Click takes that
    // current row, not the text in the box.
    connect(Edit6, &QLineEdit::returnPressed, Button5, [this] { Button5->setFocus(); });
    connect(Edit6, &QLineEdit::editingFinished, this, &TFilter::Edit6Exit);
    connect(DBGrid4, &QTableView::clicked, this, &TFilter::DBGrid4CellClick);
    connect(Button5, &QPushButton::clicked, this, &TFilter::Button5Click);
    connect(Button4, &QPushButton::clicked, this, &TFilter::Button4Click);
}

// ---------------------------------------------------------------- set-up and states

void TFilter::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_setUpDone)
        return;
    // Set before the work starts, so a further show event, even one that comes while setUp is
    // running, does not start it again. ComboBox2Change reads the same flag to stay quiet until
    // then.
    m_setUpDone = true;
    ui::guard([this] { setUp(); });
}

void TFilter::setUp()
{
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
        sub->move(0, 0); // top left of the main window's client area
    showMainPage();
    m_mode = QStringLiteral("normal");
    Panel15->hide();
    // Both ends of the range start at today, and they must be set before LoadVisitQueue reads them
    // further down.
    DateTimePicker1->setDate(QDate::currentDate());
    DateTimePicker2->setDate(QDate::currentDate());
    setWindowTitle(QStringLiteral("  คัดกรอง  "));
    setFieldsReadOnly(true);
    setBrowseButtons();

    QSqlDatabase d = m_conn.db();
    const QSqlRecord sys = db::Query::selectOne(
        d, " select Prefix1, Prefix2, Label_Top, Label_Left, f_per1 from servsys ");
    m_prefix1 = sys.value("Prefix1").toString();
    m_prefix2 = sys.value("Prefix2").toString();
    my_label_top = sys.value("Label_Top").toDouble();
    my_label_left = sys.value("Label_Left").toDouble();
    m_taxMode = sys.value("f_per1").toString();
    // Tax mode "0" gives rate 0 and tag 1; any other value gives rate 7 and tag 2. The rate is
    // stored with a new visit, and the tag lets DeleteScreeningVisit find the number series whose
    // counter it has to recompute.
    const bool lumpSum = m_taxMode == QLatin1String("0");
    m_taxRate = lumpSum ? 0 : 7.0;
    m_tag = lumpSum ? 1 : 2;

    db::Query rooms(d);
    rooms.setSql(" select room_no from room ");
    rooms.open();
    m_rooms.clear();
    for (int r = 0; r < rooms.recordCount(); ++r)
        m_rooms << rooms.value(r, 0).toString();
    Edit25->clear();
    Edit25->addItems(m_rooms);

    // Must come after the servsys values are read, because seriesHead picks the number series from
    // the tax mode and the two prefixes.
    LoadVisitQueue();
    Image1->setPixmap(QPixmap(my_app_path + QStringLiteral("clinic.jpg")));
    m_clinicNo = db::Query::selectOne(d, " select of_no from norvasys ").value(0).toString();
    // The first call came before the list was open. Edit and delete depend on whether Table1 has a
    // row, so the buttons are set again now that it is loaded.
    setBrowseButtons();
}

// Nobody logged in (level 0) may do nothing here; edits and deletes need level 1 to 3.
bool TFilter::userMayUse() const
{
    return main_user_level >= 1;
}

// An empty list also answers no, since edit and delete work on the current row of Table1. The
// answer can therefore change with each reload, which is why the buttons are set again after one.
bool TFilter::userMayChange() const
{
    return userMayUse() && main_user_level <= 3 && !Table1->isEmpty();
}

void TFilter::setBrowseButtons()
{
    SpeedButton26->setEnabled(userMayUse());
    SpeedButton13->setEnabled(userMayUse());
    SpeedButton2->setEnabled(true);
    DBNavigator1->setEnabled(true);
    SpeedButton27->setEnabled(userMayChange());
    SpeedButton28->setEnabled(userMayChange());
    Button29->setEnabled(false);
    SpeedButton30->setEnabled(false);
    Button1->setEnabled(false);
    SpeedButton6->setEnabled(false);
}

// The counterpart of setBrowseButtons. With the navigator disabled too, its buttons cannot move
// the list during entry, so the row remembered for an edit still belongs to the visit in the
// fields.
void TFilter::setEntryButtons()
{
    for (QWidget *w : std::initializer_list<QWidget *>{SpeedButton26, SpeedButton27, SpeedButton28,
                                                       SpeedButton13, SpeedButton2, DBNavigator1})
        w->setEnabled(false);
    for (QWidget *w :
         std::initializer_list<QWidget *>{Button29, SpeedButton30, Button1, SpeedButton6})
        w->setEnabled(true);
}

// Locks all line edits first, even when entry begins, and then opens only the boxes meant for
// typing. The patient boxes stay locked because they are filled from the customer table, and so
// does the due date, which comes from the credit term. The inner edit of Edit25 stays locked as
// well, so a room can be picked but not typed.
void TFilter::setFieldsReadOnly(bool readOnly)
{
    for (QLineEdit *e : TabSheet1->findChildren<QLineEdit *>())
        if (!Panel15->isAncestorOf(e)) // the doctor search box always takes typing
            e->setReadOnly(true);
    Memo1->setReadOnly(readOnly);
    Edit25->setEnabled(!readOnly);
    if (readOnly)
        return;
    for (QLineEdit *e : {MaskEdit2, Edit126, Edit33, Edit37, Edit34, Edit35, Edit36, Edit21, Edit22,
                         Edit23, ComboBox2->lineEdit()})
        e->setReadOnly(false);
}

// The patient page hides the toolbar, so going back has to restore both the page and Panel2.
void TFilter::showMainPage()
{
    PageControl1->setCurrentWidget(TabSheet1);
    Panel2->show();
}

// Gives an empty head when no series fits the tax mode and prefixes; LoadVisitQueue then binds
// that empty text as head_bill.
QString TFilter::seriesHead() const
{
    const auto series = visitnum::seriesFor(m_taxMode, m_prefix1, m_prefix2);
    return series ? series->head : QString();
}

// ---------------------------------------------------------------- list and display

void TFilter::LoadVisitQueue()
{
    // serv_date holds day-first text, which does not sort by date: 31/01/2545 comes after
    // 01/02/2545 as plain text. The column expression puts the year first, and sortableThaiDate
    // gives the two limits the same form.
    const QString day = db::sortableDate(QStringLiteral("serv_date"), my_dataset_no);
    Table1->clearSql();
    Table1->addSql(" select * from service ");
    Table1->addSql(visitnum::seriesCondition(my_dataset_no));
    Table1->addSql(QStringLiteral(" and %1 between :pdate1 and :pdate2 ").arg(day));
    Table1->addSql(" order by serv_no ");
    Table1->setParam("head_bill", seriesHead());
    Table1->setParam("pdate1", sortableThaiDate(DateTimePicker1->date()));
    Table1->setParam("pdate2", sortableThaiDate(DateTimePicker2->date()));
    Table1->open();
    // The rows are ordered by serv_no, so the list opens on the highest number. Callers that want
    // another row move the cursor afterwards.
    Table1->last();
}

void TFilter::LoadScreeningVisit()
{
    const QString servNo = Table1->text("serv_no");
    const screening::Record rec = screening::readRecord(m_conn.db(), servNo, screening::Pick::Last);
    // Kept for saveEditedVisit, which writes the same queue number back, so an edit does not
    // change the visit's place in the queue.
    m_shownQueue = rec.queue;
    Label50->setText(QString::number(rec.queue));
    const screening::Measurements &v = rec.values;
    Edit33->setText(v.weight);
    Edit37->setText(v.height);
    Edit34->setText(v.sys);
    Edit35->setText(v.dia);
    Edit36->setText(v.pulse);
    Edit21->setText(v.etc1);
    Edit22->setText(v.etc2);
    Edit23->setText(v.etc3);
    Memo1->setPlainText(v.remark);
    Edit38->setText(v.glucose);
    Edit39->setText(v.tg);
    Edit40->setText(v.chol_hdl);
    Edit41->setText(v.chol_ldl);
    SpeedButton27->setEnabled(userMayChange());
    SpeedButton28->setEnabled(userMayChange());

    Edit18->setText(servNo);
    MaskEdit2->setText(Table1->text("serv_date"));
    // Setting this text runs ComboBox2Change, which looks up the department while Edit25 still
    // shows the previous room. The call to showDepartment further down, after the room is set,
    // puts the label right.
    ComboBox2->setEditText(Table1->text("maker_name"));
    showState(Table1->integer("process"));
    Edit25->setEditText(Table1->text("room_no"));
    Edit126->setText(Table1->text("damage"));
    // A stored term that is not in the list gives index -1, which leaves the box without a
    // selection instead of showing a wrong term.
    ComboBox3->setCurrentIndex(ComboBox3->findText(Table1->text("cust_cre")));
    MaskEdit5->setText(Table1->text("due_date"));
    showDepartment();
    showPatient(Table1->text("cust_no"));
    showPhoto(Table1->text("cust_no"));
}

void TFilter::showState(int process)
{
    // Keeps the index within the three buttons: a process of 5 checks the last one and -1 the
    // first.
    const int item = qBound(0, process, 2);
    if (Table1->isEmpty()) {
        // A checked button in an exclusive group cannot simply be unchecked, so exclusiveness is
        // switched off for the moment and then restored. An empty list thus shows no state at all.
        for (QRadioButton *b : m_stateItems) {
            b->setAutoExclusive(false);
            b->setChecked(false);
            b->setAutoExclusive(true);
        }
        return;
    }
    m_stateItems.at(item)->setChecked(true);
}

void TFilter::showPatient(const QString &custNo)
{
    db::Query q(m_conn.db());
    q.setSql(" select * from customer where cust_no =:pcust_no ");
    q.setParam("pcust_no", custNo);
    q.open();
    // The number shown is the one in the row found, not the one asked for, so Edit119 and the
    // other boxes come from the same customer row.
    Edit119->setText(q.text("cust_no"));
    Edit120->setText(q.text("cust_name"));
    Edit132->setText(q.text("cust_card"));
    const QString birth = q.text("cust_birth");
    Edit5->setText(birth);
    // The age is counted up to today, not to the day of the visit. A birth text that is not a full
    // valid date leaves the box empty, since there is nothing to count from.
    Edit3->setText(IsThaiDate(birth) ? AgeText(ThaiStrToDate(birth), QDate::currentDate())
                                     : QString());
    Edit1->setText(q.text("cust_sex"));
    Edit129->setText(q.text("cust_blood"));
    Edit128->setText(q.text("cust_alg"));
    Edit121->setText(q.text("cust_add1"));
    Edit122->setText(q.text("cust_add2"));
    Edit123->setText(q.text("cust_add4"));
    Edit124->setText(q.text("cust_tel"));
}

void TFilter::showPhoto(const QString &custNo)
{
    // A visit without a patient number asks for temp.jpg, so the lookup below has a file name in
    // either case.
    const QString file =
        custNo.isEmpty() ? QStringLiteral("temp.jpg") : registers::patientPhotoName(custNo);
    Label20->setText(file);
    QImage photo;
    if (!registers::loadMemberPicture(file, photo)) {
        Label20->setText(QStringLiteral("ไม่พบรูป ..."));
        photo = registers::standInPhoto();
    }
    Image1->setPixmap(QPixmap::fromImage(photo));
}

// Looks up the room now in Edit25, so it must be called after that box has changed. A room that is
// not in the table empties the label.
void TFilter::showDepartment()
{
    const QSqlRecord r =
        db::Query::selectOne(m_conn.db(), " select room_div from room where room_no =:proom_no ",
                             {{"proom_no", Edit25->currentText()}});
    Label53->setText(r.isEmpty() ? QString() : r.value(0).toString());
}

// Leaves Memo1 alone on purpose of its callers: takePatientFromList has just put the patient's
// remark there, and SpeedButton26Click clears it separately.
void TFilter::clearScreeningFields()
{
    for (QLineEdit *e : {Edit33, Edit37, Edit34, Edit35, Edit36, Edit21, Edit22, Edit23})
        e->clear();
}

void TFilter::clearPatientFields()
{
    for (QLineEdit *e : {Edit119, Edit132, Edit120, Edit5, Edit3, Edit1, Edit129, Edit128, Edit121,
                         Edit122, Edit123, Edit124})
        e->clear();
}

void TFilter::Button16Click()
{
    ui::guard([this] { LoadVisitQueue(); });
}

// ---------------------------------------------------------------- add, edit, cancel

void TFilter::SpeedButton26Click()
{
    ui::guard([this] {
        if (!userMayUse())
            return;
        // The mode changes first. From here on cursor moves no longer fill the fields, and
        // DueDateFromTerm works, which it needs to do once a patient is taken.
        m_mode = QStringLiteral("add");
        setEntryButtons();
        clearScreeningFields();
        ComboBox2->setEditText(QString());
        Edit126->clear();
        Memo1->clear();
        for (QLineEdit *e : {Edit38, Edit39, Edit40, Edit41})
            e->clear();
        // a new visit starts without a patient: the one shown belonged to the listed visit
        clearPatientFields();
        Label20->clear();
        if (Edit25->count() > 0)
            Edit25->setCurrentIndex(0);
        showDepartment();
        setFieldsReadOnly(false);
        // The visit date must be in place before the patient page opens, because taking a patient
        // works out the due date from it.
        MaskEdit2->setText(DateToThaiStr(QDate::currentDate()));
        Edit18->setText(tempNumber);
        m_stateItems.at(0)->setChecked(true);
        Label50->setText(QStringLiteral("0"));
        // A new visit goes straight on to choosing the patient; the save refuses a visit without a
        // patient number.
        SpeedButton6Click();
    });
}

void TFilter::SpeedButton27Click()
{
    ui::guard([this] {
        if (!userMayChange())
            return;
        m_mode = QStringLiteral("edit");
        setEntryButtons();
        setFieldsReadOnly(false);
        // The row puts the cursor back after a save or a cancel has reloaded the list. The number
        // is the key that saveEditedVisit updates, and it is also kept as m_numberTaken, where a
        // later cancelled add looks for its row.
        m_rememberedRow = Table1->row();
        m_rememberedNo = Edit18->text();
        m_rememberedDate = MaskEdit2->displayText();
        m_numberTaken = m_rememberedNo;
        Edit126->setFocus();
    });
}

// An empty prefix or one that finds nothing ends on the first row, so the cursor has a defined
// place either way.
void TFilter::locateVisit(const QString &numberPrefix)
{
    if (numberPrefix.isEmpty() || !Table1->locate("serv_no", numberPrefix, db::Query::PartialKey))
        Table1->first();
}

void TFilter::SpeedButton30Click()
{
    ui::guard([this] {
        // Kept because the mode is overwritten before the reload, and the choice of row below
        // depends on whether an add or an edit was cancelled.
        const QString wasMode = m_mode;
        showMainPage();
        Panel15->hide();
        // Any mode other than "normal" would do to stop the fields from being filled while the
        // list reloads and the cursor moves. The visit is loaded once at the end, which also wipes
        // what was typed.
        m_mode = QStringLiteral("Cancel");
        LoadVisitQueue();
        // The reloaded list can be shorter than before, since other stations work on the same
        // table, so the remembered row is tested against the new count.
        if (wasMode == QLatin1String("edit") && m_rememberedRow >= 0 &&
            m_rememberedRow < Table1->recordCount())
            Table1->setRow(m_rememberedRow);
        else if (wasMode == QLatin1String("add"))
            locateVisit(m_numberTaken);
        m_mode = QStringLiteral("normal");
        setFieldsReadOnly(true);
        setBrowseButtons();
        LoadScreeningVisit();
    });
}

void TFilter::SpeedButton2Click()
{
    close();
}

// ---------------------------------------------------------------- save

screening::Measurements TFilter::typedMeasurements() const
{
    screening::Measurements v;
    v.weight = Edit33->text();
    v.height = Edit37->text();
    v.sys = Edit34->text();
    v.dia = Edit35->text();
    v.pulse = Edit36->text();
    v.etc1 = Edit21->text();
    v.etc2 = Edit22->text();
    v.etc3 = Edit23->text();
    v.remark = Memo1->toPlainText();
    return v;
}

// A name that is not in the maker table gives an empty code and a share of 0, so a visit can be
// saved with a doctor who was only typed in. The match is on the whole name.
void TFilter::lookupDoctor(const QString &name, QString *code, double *share)
{
    const QSqlRecord r = db::Query::selectOne(
        m_conn.db(), "select mak_no, mak_name, mak_com from maker where mak_name =:q_t_name ",
        {{"q_t_name", name}});
    *code = r.isEmpty() ? QString() : r.value("mak_no").toString();
    *share = r.isEmpty() ? 0 : r.value("mak_com").toDouble();
}

// Serves both the insert and the update. The update names no placeholder for the tax rate, the
// empty text or the zero, so an edit leaves the stored tax rate as it was.
QVariantMap TFilter::visitParams(const QString &servNo)
{
    const QString date = MaskEdit2->displayText();
    const QString custNo = Edit119->text();
    QString makerNo;
    double share = 0;
    lookupDoctor(ComboBox2->currentText(), &makerNo, &share);
    // pbill joins the last two digits of the year, the month, the fifth character of the visit
    // number and the patient number. With 31/01/2545, a fifth character of 7 and patient 0012 it
    // is 45, 01, 7 and 0012, so 450170012. visitParams trusts the positions, so the date must have
    // been checked before, as SaveScreeningVisit does.
    return screening::nonNullTexts(
        {{"pserv_no", servNo},
         {"ppbill", date.mid(8, 2) + date.mid(3, 2) + servNo.mid(4, 1) + custNo},
         {"pof_no", m_clinicNo},
         {"pserv_date", date},
         {"pcust_no", custNo},
         {"pcust_name", Edit120->text()},
         {"pcust_card", Edit132->text()},
         {"pcust_cre", ComboBox3->currentText()},
         {"ptax", int(m_taxRate)},
         {"pdamage", Edit126->text()},
         {"proom_no", Edit25->currentText()},
         {"pmaker_no", makerNo},
         {"pmaker_name", ComboBox2->currentText()},
         {"pmaker_perc", share},
         {"pdue_date", MaskEdit5->displayText()},
         {"pfg_ok", ComboBox3->currentText() == QStringLiteral("สด") ? 1 : 0},
         {"pempty", QStringLiteral("")},
         {"pzero", 0}});
}

void TFilter::saveNewVisit(const screening::Record &typed)
{
    QSqlDatabase d = m_conn.db();
    const visitnum::NumberPlan plan =
        visitnum::prepareNextNumber(d, m_taxMode, m_prefix1, m_prefix2, my_dataset_no);
    // Leaves m_mode at "add", which tells SaveScreeningVisit that nothing was stored and keeps the
    // entry open.
    if (!plan.ok)
        return;
    // Declared outside the lambda because the queue number is set inside it and shown after the
    // save has succeeded.
    int queue = 0;
    QString servNo;
    try {
        // The visit number and the queue number are drawn under the save's write lock, so two
        // desks saving at the same moment never get the same numbers.
        servNo = visitnum::insertNewVisit(d, plan, my_dataset_no, [&](const QString &no) {
            queue = screening::nextQueueNumber(d);
            screening::writeQueueCounter(d, queue);
            db::Query::execute(
                d,
                " insert into service (serv_no, pbill, of_no, serv_date, cust_no, cust_name,"
                " cust_card, cust_cre, discount, sdisc, tax, stax, damage, sickness,"
                " sick_Group, recieve_no, room_no, maker_no, maker_name, maker_perc,"
                " for_maker, eval_date, fini_date, recv_date, due_date, sum, total, process,"
                " rem, rem2, earnest, service, spart, fp, f_ok, fg_ok, warn_term, warn_date,"
                " spr_no, type_business) "
                " values (:pserv_no, :ppbill, :pof_no, :pserv_date, :pcust_no, :pcust_name,"
                " :pcust_card, :pcust_cre, :pzero, :pzero, :ptax, :pzero, :pdamage, :pempty,"
                " :pempty, :pempty, :proom_no, :pmaker_no, :pmaker_name, :pmaker_perc,"
                " :pzero, :pempty, :pempty, :pempty, :pdue_date, :pzero, :pzero, :pzero,"
                " :pempty, :pempty, :pzero, :pzero, :pzero, :pempty, :pempty, :pfg_ok,"
                " :pempty, :pempty, :pempty, :pempty) ",
                visitParams(no));
            // The record came without a number, since none was known when the fields were read.
            // The filter row gets the same visit number as the service row, which is how the two
            // are found together later.
            screening::Record rec = typed;
            rec.invNo = no;
            rec.queue = queue;
            screening::insertRecord(d, rec);
        });
    } catch (const std::exception &) {
        // The mode is still "add" and the fields are untouched, so the user can press save again;
        // a new attempt draws its numbers afresh.
        ui::message(QStringLiteral("ไม่สามารถ บันทึกได้ตอนนี้..."));
        return;
    }
    m_numberTaken = servNo;
    Edit18->setText(servNo);
    Label50->setText(QString::number(queue));
    // Set before the reload for two reasons: it stops the list from filling the fields on the way,
    // and it reports success to SaveScreeningVisit.
    m_mode = QStringLiteral("Saved");
    LoadVisitQueue();
    Table1->locate("serv_no", servNo, db::Query::PartialKey);
}

void TFilter::saveEditedVisit(const screening::Record &typed)
{
    QSqlDatabase d = m_conn.db();
    // The key comes from the number remembered when the edit began, so the update hits the visit
    // that was opened.
    const QString servNo = m_rememberedNo;
    // The service row and the filter record change in one transaction, so a failure in the second
    // does not leave the visit changed and its measurements old.
    const bool saved = db::tryTransaction(d, [&] {
        db::Query::execute(d,
                           " update service set pbill =:ppbill, of_no =:pof_no,"
                           " serv_date =:pserv_date, cust_no =:pcust_no,"
                           " cust_name =:pcust_name, cust_card =:pcust_card,"
                           " cust_cre =:pcust_cre, damage =:pdamage, room_no =:proom_no,"
                           " maker_no =:pmaker_no, maker_name =:pmaker_name,"
                           " maker_perc =:pmaker_perc, due_date =:pdue_date,"
                           " process = 0, fg_ok =:pfg_ok "
                           " where serv_no =:pserv_no ",
                           visitParams(servNo));
        screening::Record rec = typed;
        rec.invNo = servNo;
        rec.queue = m_shownQueue;
        screening::updateRecords(d, rec);
    });
    if (!saved) {
        ui::message(QStringLiteral("ไม่สามารถ บันทึกได้ตอนนี้..."));
        return;
    }
    m_mode = QStringLiteral("Saved");
    LoadVisitQueue();
    // An edit can move a visit out of the date range or shorten the list, so the row is used only
    // while it still exists; otherwise the cursor stays on the last row.
    if (m_rememberedRow >= 0 && m_rememberedRow < Table1->recordCount())
        Table1->setRow(m_rememberedRow);
}

void TFilter::SaveScreeningVisit()
{
    ui::guard([this] {
        const bool adding = m_mode == QLatin1String("add");
        // The save does nothing outside "add" and "edit", so a call while browsing cannot write
        // the shown visit.
        if (!adding && m_mode != QLatin1String("edit"))
            return;
        if (ComboBox2->currentText().isEmpty() || Edit25->currentText().isEmpty()) {
            ui::message(QStringLiteral(" ขาดข้อมูลแพทย์ หรือ ข้อมูลห้องตรวจ..."));
            return;
        }
        const QString date = MaskEdit2->displayText();
        // An untouched date box ends the save without a message; a date that is partly typed or
        // does not exist, such as 31/02/2545, gets one below.
        if (date == EmptyThaiDate)
            return;
        if (!IsThaiDate(date)) {
            ui::message(QStringLiteral("ข้อมูลวันที่ผิด..."));
            return;
        }
        if (Edit119->text().isEmpty()) {
            ui::message(QStringLiteral("ขาดข้อมูลลูกค้า - คนไข้..."));
            return;
        }
        // Number and queue are left open here, because an add draws them inside its transaction
        // while an edit takes the remembered ones.
        screening::Record rec;
        rec.invDate = date;
        rec.custNo = Edit119->text();
        rec.values = typedMeasurements();
        if (adding)
            saveNewVisit(rec);
        else
            saveEditedVisit(rec);
        // Both save methods return nothing and report through the mode: "Saved" means stored, and
        // an unchanged "add" or "edit" means the entry goes on.
        if (m_mode != QLatin1String("Saved"))
            return; // failed: the entry stays as typed
        // Back to "normal" only after the list stands on its final row. The reload ran without
        // filling the fields, so the visit is loaded here by hand.
        m_mode = QStringLiteral("normal");
        LoadScreeningVisit();
        setFieldsReadOnly(true);
        setBrowseButtons();
        ui::message(QStringLiteral("Data Save ..."));
    });
}

// ---------------------------------------------------------------- delete

void TFilter::DeleteScreeningVisit()
{
    ui::guard([this] {
        if (!userMayChange() || m_mode != QLatin1String("normal"))
            return;
        QSqlDatabase d = m_conn.db();
        const QString servNo = Table1->text("serv_no");
        const QString hasLinesRefusal = QStringLiteral("ไม่สามารถลบได้ มีข้อมูลการตรวจ-รักษา การใช้ยา / "
                                                       "เวชภัณฑ์อยู่ก่อนแล้ว  ต้องลบข้อมูลออกก่อน...");
        // A lambda because the same test runs twice: before the question, to spare the user a
        // pointless one, and again inside the transaction, where its answer counts.
        const auto hasLines = [&] {
            return !db::Query::selectOne(d,
                                         " select serv_no from service1 where serv_no =:pserv_no ",
                                         {{"pserv_no", servNo}})
                        .isEmpty();
        };
        if (hasLines()) {
            ui::message(hasLinesRefusal);
            return;
        }
        if (!ui::yesNo(QStringLiteral("ต้องการลบข้อมูลนี้ ?"))) {
            ui::message(QStringLiteral("ไม่ดำเนินการลบข้อมูล ..."));
            return;
        }
        // Cursor moves must not reload fields while the visit is being removed. The mode goes back
        // to "normal" right after the transaction, before the early returns below.
        m_mode = QStringLiteral("Delete");
        const auto series = visitnum::seriesForTag(m_tag, m_prefix1, m_prefix2);
        // A line saved by another station while the question was open would be left without
        // its visit, so the test is repeated under the write lock.
        bool linesAppeared = false;
        // Without a number series nothing is deleted, because the counter could not be recomputed;
        // deleted is then false and the general message appears.
        const bool deleted =
            series && db::tryTransaction(d, [&] {
                // The flag lives outside the lambda, so after the transaction has ended the code
                // can tell lines from another station apart from a failed or locked database.
                linesAppeared = hasLines();
                if (linesAppeared)
                    ui::fail(hasLinesRefusal);
                db::Query::execute(d, " delete from filter where inv_no =:pinv_no ",
                                   {{"pinv_no", servNo}});
                db::Query::execute(d, " delete from service where serv_no =:pserv_no ",
                                   {{"pserv_no", servNo}});
                // Runs after the service row is gone and in the same transaction, so the counter
                // is worked out from the visits that remain and is undone along with the delete if
                // something fails.
                visitnum::recomputeCounter(d, *series, my_dataset_no);
            });
        m_mode = QStringLiteral("normal");
        if (linesAppeared) {
            ui::message(hasLinesRefusal);
            return;
        }
        // told only once the delete is committed
        if (!deleted) {
            ui::message(QStringLiteral("ไม่สามารถลบข้อมูล ขณะนี้ได้ อาจเกิดจาก User อื่นกำลัง "
                                       "Lock ข้อมูล อยู่ "));
            return;
        }
        ui::message(QStringLiteral("ข้อมูลถูกลบแล้ว  ..."));
        LoadVisitQueue();
        // Called directly as well, so the fields are brought up to date even when the last visit
        // of the range was deleted and the list is now empty.
        LoadScreeningVisit();
        setBrowseButtons();
    });
}

// ---------------------------------------------------------------- print

void TFilter::SpeedButton13Click()
{
    ui::guard([this] {
        if (!userMayUse())
            return;
        // The print forms are made without arguments, so the visit number, doctor and room reach
        // them through these globals, which must be set before preview. my_app_filter picks one of
        // three layouts, and with a value other than "0", "1" or "2" nothing is printed.
        my_print_doc_no = Table1->text("serv_no");
        my_print_doctor = ComboBox2->currentText();
        my_print_room = Edit25->currentText();
        if (my_app_filter == QLatin1String("0"))
            Tfprn_filter3().preview();
        else if (my_app_filter == QLatin1String("1"))
            Tfprn_filter3detail().preview();
        else if (my_app_filter == QLatin1String("2"))
            Tfprn_filter4s().preview();
    });
}

// ---------------------------------------------------------------- patient pick page

void TFilter::SpeedButton6Click()
{
    ui::guard([this] {
        PageControl1->setCurrentWidget(find_rent_cust);
        Panel2->hide();
        // Checking a button that is already checked sends no toggled signal, so the list is loaded
        // by a direct call in that case. Otherwise the signal from setChecked does it, and the
        // list is loaded once either way.
        if (m_patientModes.at(nameMode)->isChecked())
            RadioGroup3Click();
        else
            m_patientModes.at(nameMode)->setChecked(true);
        Edit6->setFocus();
    });
}

// A column name cannot be bound as a parameter, so it is joined to the statement. It comes from
// the fixed patientModes table and not from anything typed.
void TFilter::loadPatientList(const QString &orderColumn)
{
    QueryCust->setSql(" select cust_no, cust_name, cust_card from customer order by " +
                      orderColumn);
    QueryCust->open();
}

void TFilter::RadioGroup3Click()
{
    ui::guard([this] {
        // Runs for each change of mode: the list is opened again in the order of the column being
        // searched, and the caption above the box follows.
        const int m = checkedIndex(m_patientModes);
        if (m < 0)
            return;
        const PatientMode &mode = patientModes[m];
        Label12->setText(QString::fromUtf8(mode.boxCaption));
        loadPatientList(QString::fromLatin1(mode.orderColumn));
        Edit6->setText(m == partOfNameMode ? QString() : QueryCust->text("cust_name"));
        Edit6->setFocus();
    });
}

void TFilter::Edit6Exit()
{
    ui::guard([this] {
        const int m = checkedIndex(m_patientModes);
        if (m < 0 || !QueryCust->isOpen())
            return;
        const PatientMode &mode = patientModes[m];
        // The list cannot be searched for text inside a name, so the database does it: typing "an"
        // binds "%an%" and takes the first match by name. The list is then placed on that name.
        // Without a match the box is emptied.
        if (m == partOfNameMode) {
            const QSqlRecord r = db::Query::selectOne(
                m_conn.db(),
                " select cust_name from customer where cust_name like :pname order by cust_name ",
                {{"pname", "%" + Edit6->text() + "%"}});
            const QString name = r.isEmpty() ? QString() : r.value(0).toString();
            Edit6->setText(name);
            if (!name.isEmpty())
                QueryCust->locate("cust_name", name, db::Query::Exact);
            return;
        }
        // The other modes look for a value that begins with the typed text. On a hit the box shows
        // the full value, or the name when a card number was typed; a miss leaves the text as it
        // is.
        if (QueryCust->locate(QString::fromLatin1(mode.locateColumn), Edit6->text(),
                              db::Query::PartialKey))
            Edit6->setText(QueryCust->text(QString::fromLatin1(mode.shownColumn)));
    });
}

// Copies a column that the current mode also searches in, so a lookup run afterwards on the copied
// text leads back to the same value.
void TFilter::DBGrid4CellClick()
{
    const int m = checkedIndex(m_patientModes);
    if (m >= 0)
        Edit6->setText(QueryCust->text(QString::fromLatin1(patientModes[m].copiedColumn)));
}

void TFilter::takePatientFromList()
{
    // With an empty list or no number nothing is taken, and the visit keeps the patient fields it
    // had.
    const QString custNo = QueryCust->text("cust_no");
    if (custNo.isEmpty())
        return;
    showPatient(custNo);
    Label20->setText(custNo + ".jpg");
    const QSqlRecord r = db::Query::selectOne(
        m_conn.db(), " select cust_cre, cust_rem from customer where cust_no =:pcust_no ",
        {{"pcust_no", custNo}});
    // The patient's own credit term becomes that of the visit. The index is set by code, which
    // does not fire activated, so the due date has to be worked out by the call below, and only
    // after the term is in place.
    ComboBox3->setCurrentIndex(ComboBox3->findText(r.value("cust_cre").toString()));
    DueDateFromTerm();
    // The customer's remark replaces what stood in the memo and is then saved as the remark of the
    // screening record unless the user changes it.
    Memo1->setPlainText(r.value("cust_rem").toString());
    // Measurements typed for another patient must not stay when the patient changes, so they are
    // emptied even in the middle of an edit.
    clearScreeningFields();
}

void TFilter::Button5Click()
{
    ui::guard([this] {
        // The main page has to be in front before Edit33 can take the focus at the end.
        showMainPage();
        takePatientFromList();
        Edit33->setFocus();
    });
}

// Does not touch m_mode: the entry goes on without a patient being taken from the list, and the
// user can open the list again.
void TFilter::Button4Click()
{
    showMainPage();
    Edit5->clear();
    Edit3->clear();
    Edit1->clear();
}

// ---------------------------------------------------------------- doctor list and room

void TFilter::Button1Click()
{
    ui::guard([this] {
        // Loaded at each opening, so doctors added since the last time appear and the order fits
        // the chosen mode.
        loadDoctorList();
        Panel15->show();
        Panel15->raise();
        Edit42->setFocus();
    });
}

// The order column must be the one that Edit42Change searches, so both follow the same radio
// button.
void TFilter::loadDoctorList()
{
    const bool byCode = m_doctorModes.at(0)->isChecked();
    QueryMaker->setSql(QStringLiteral(" select mak_no, mak_name from maker order by ") +
                       (byCode ? "mak_no" : "mak_name"));
    QueryMaker->open();
}

void TFilter::Edit42Change()
{
    ui::guard([this] {
        // Runs at each typed character and moves the list to a row that begins with the text so
        // far; the doctor is taken only by Button32Click.
        const bool byCode = m_doctorModes.at(0)->isChecked();
        QueryMaker->locate(byCode ? "mak_no" : "mak_name", Edit42->text(), db::Query::PartialKey);
    });
}

void TFilter::DBGrid10CellClick()
{
    const bool byCode = m_doctorModes.at(0)->isChecked();
    Edit42->setText(QueryMaker->text(byCode ? "mak_no" : "mak_name"));
}

// The button that closes the panel also accepts the current row. When the list is closed or empty,
// the doctor already in ComboBox2 stays.
void TFilter::Button32Click()
{
    Panel15->hide();
    if (QueryMaker->isOpen() && !QueryMaker->isEmpty())
        ComboBox2->setEditText(QueryMaker->text("mak_name"));
    ComboBox2->setFocus();
}

// Runs when a room is picked by hand; the focus then moves on to the complaint, the next box of
// the entry.
void TFilter::Edit25Change()
{
    ui::guard([this] {
        showDepartment();
        Edit126->setFocus();
    });
}

// The text also changes by code, possibly before the form is set up or while the connection is
// closed, when the department could not be looked up.
void TFilter::ComboBox2Change()
{
    if (m_setUpDone && m_conn.isOpen())
        ui::guard([this] { showDepartment(); });
}

// ---------------------------------------------------------------- due date, Enter, help

void TFilter::DueDateFromTerm()
{
    ui::guard([this] {
        // While browsing, the due date shown is the stored one and must not be worked out again.
        if (m_mode != QLatin1String("add") && m_mode != QLatin1String("edit"))
            return;
        const QString date = MaskEdit2->displayText();
        // A date that is incomplete or does not exist leaves the due date as it was.
        if (IsThaiDate(date))
            MaskEdit5->setText(DueDateText(date, ComboBox3->currentText()));
    });
}

void TFilter::moveFocusOnEnter(QWidget *from)
{
    const int at = int(m_enterOrder.indexOf(from));
    if (at < 0)
        return;
    // Skips boxes that are hidden or disabled. While browsing, Edit25 is disabled, so Enter in
    // ComboBox2 goes on to Edit126.
    for (int i = at + 1; i < m_enterOrder.size(); ++i) {
        QWidget *w = m_enterOrder.at(i);
        if (w->isVisible() && w->isEnabled()) {
            w->setFocus();
            return;
        }
    }
    // Reached after the last usable box. Button29 is enabled during entry only, and since it is an
    // auto-default button, the next Enter saves.
    if (m_mode == QLatin1String("add") || m_mode == QLatin1String("edit"))
        Button29->setFocus();
}

bool TFilter::eventFilter(QObject *watched, QEvent *event)
{
    // The event is passed on after the focus has moved, since returning false lets the group still
    // see it.
    if (event->type() == QEvent::FocusIn && watched == RadioGroup10) {
        Edit126->setFocus();
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return QWidget::eventFilter(watched, event);
    QWidget *w = qobject_cast<QWidget *>(watched);
    // The order lists hold the combo boxes, while the key arrives at their inner edits, so the
    // edit is exchanged for its owner before the lookups below.
    if (w == ComboBox2->lineEdit())
        w = ComboBox2;
    if (w == Edit25->lineEdit())
        w = Edit25;
    // The due date is worked out on leaving the date box, since a change of the visit date alone
    // sends no signal that would do it. Returning true here and below swallows Enter, so the
    // widget does not act on it too.
    if (w == MaskEdit2) {
        DueDateFromTerm();
        ComboBox3->setFocus();
        return true;
    }
    // Enter leaves the memo for the first measurement, so it does not start a new line in the
    // remark.
    if (w == Memo1) {
        Edit33->setFocus();
        return true;
    }
    // In both grids Enter does the same as a click on the current row: it copies the value into
    // the search box and leaves the page or panel open.
    if (w == DBGrid4) {
        DBGrid4CellClick();
        return true;
    }
    if (w == DBGrid10) {
        DBGrid10CellClick();
        return true;
    }
    // Tested before the patient order; a box belongs to one of the two lists only, so the order of
    // these two tests does not change where Enter leads.
    if (m_enterOrder.contains(w)) {
        moveFocusOnEnter(w);
        return true;
    }
    const int inPatient = int(m_patientOrder.indexOf(w));
    if (inPatient >= 0) {
        // the code leads on only once a patient is shown, or while browsing
        if (w != Edit119 || !Edit119->text().isEmpty() || m_mode == QLatin1String("normal"))
            m_patientOrder.at(inPatient + 1)->setFocus();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TFilter::Image3Click()
{
    shell::open(QStringLiteral("help_clinic/hv_filter.mp4"));
}
