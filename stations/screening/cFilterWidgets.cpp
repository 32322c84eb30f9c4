/*
 * Creates the desk's controls, places them in layouts and connects their signals to the slots of
 * TFilter. The main page is built by three row helpers that share one running grid row, after
 * which the boxes are fitted to their columns and listed in focus order. The doctor panel and the
 * patient page each put a model over a query, so QueryMaker and QueryCust must exist before those
 * two are built. Default search modes are checked before the signals are connected, so building
 * runs no list query.
 */
#include "core/text/DateText.h"
#include "db/ColumnWidth.h"
#include "db/Query.h"
#include "db/QueryModel.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ThaiDateEdit.h"
#include "platform/ui/TypedCombo.h"
#include "stations/pickers/DoctorBox.h"
#include "stations/screening/ScreeningPatientModes.h"
#include "stations/screening/cFilter.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

// The screening desk's controls; its behaviour is in cFilter.cpp.

using screening::PatientMode;
using screening::patientModes;

namespace
{

// Buttons are appended in item order, so with an empty list passed in, a button's index equals its
// item number; the search modes and the visit state rely on that. The object names follow the same
// index, as in RadioGroup3_0. No button is checked here.
QGroupBox *radioGroup(const QString &name, const QString &caption, const QStringList &items,
                      QList<QRadioButton *> *buttons, QWidget *parent,
                      Qt::Orientation orientation = Qt::Vertical)
{
    auto *box = new QGroupBox(caption, parent);
    box->setObjectName(name);
    auto *lay = new QBoxLayout(
        orientation == Qt::Vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, box);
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

// Returns the pointer with its own type, so a control can be created, named and assigned in one
// expression.
template <typename W> W *named(W *w, const QString &name)
{
    w->setObjectName(name);
    return w;
}

QLabel *captionLabel(const QString &text, QWidget *page)
{
    return new QLabel(text, page);
}

} // namespace

void TFilter::buildToolbar(QWidget *bar)
{
    auto *lay = new QHBoxLayout(bar);
    // The member is taken by reference because it is still null here; a copy would leave it null
    // after the button is made.
    auto tool = [&](QToolButton *&b, const QString &name, const QString &text) {
        b = named(new QToolButton(bar), name);
        b->setText(text);
        lay->addWidget(b);
    };
    // The letter after the ampersand becomes the Alt shortcut: พ, ก and บ here, then ย, ท and ล
    // further down. They must stay different, or a shortcut becomes ambiguous.
    tool(SpeedButton26, "SpeedButton26", "เ&พิ่ม");
    tool(SpeedButton27, "SpeedButton27", "แ&ก้ไข");
    tool(SpeedButton28, "SpeedButton28", "ล&บ");
    DBNavigator1 = named(new QWidget(bar), QStringLiteral("DBNavigator1"));
    auto *nav = new QHBoxLayout(DBNavigator1);
    nav->setContentsMargins(0, 0, 0, 0);
    auto navButton = [&](QToolButton *&b, const QString &name, const QString &text,
                         const QString &hint, void (db::Query::*move)()) {
        b = named(new QToolButton(DBNavigator1), name);
        b->setText(text);
        b->setToolTip(hint);
        nav->addWidget(b);
        // This lambda outlives the function, so it captures the move by value. Table1 is read at
        // the click, so it may be created after the toolbar but must exist before a button is
        // pressed.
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
    int row = 0;

    // Each helper starts at the row it is given and leaves row at the next free one: the dates
    // take 0 to 2, the patient 3 to 7 and the screening 8 to 15. The order of the calls is the
    // order on the screen.
    addDateRows(grid, page, row);

    addPatientRows(grid, page, row);

    addScreeningRows(grid, page, row);

    Image3 = named(new QToolButton(page), QStringLiteral("Image3"));
    Image3->setText(QStringLiteral("?"));
    grid->addWidget(Image3, 0, 7);

    // Each box takes at most what its column holds.
    const std::pair<QWidget *, const char *> screeningColumns[] = {
        {Edit33, "weight"}, {Edit37, "height"}, {Edit34, "sys"},  {Edit35, "dia"},
        {Edit36, "pulse"},  {Edit21, "etc1"},   {Edit22, "etc2"}, {Edit23, "etc3"}};
    // The array copied the pointers when it was made, so it has to come after the row helpers;
    // before them the members are null.
    for (const auto &[box, column] : screeningColumns)
        db::fitToColumn(box, QStringLiteral("filter"), QLatin1String(column));
    const std::pair<QWidget *, const char *> visitColumns[] = {
        {ComboBox2, "maker_name"}, {Edit25, "room_no"}, {Edit126, "damage"}};
    for (const auto &[box, column] : visitColumns)
        db::fitToColumn(box, QStringLiteral("service"), QLatin1String(column));

    m_patientOrder = {Edit119, Edit132, Edit120, Edit5,   Edit3,   Edit1, Edit129,
                      Edit128, Edit121, Edit122, Edit123, Edit124, Memo1};
    // The vital signs come first although the doctor and room stand above them on the page.
    // Button5Click puts the focus on Edit33, the head of this list.
    m_enterOrder = {Edit33, Edit37, Edit34,    Edit35, Edit36, Edit21,
                    Edit22, Edit23, ComboBox2, Edit25, Edit126};

    connect(Button16, &QPushButton::clicked, this, &TFilter::Button16Click);
    connect(SpeedButton6, &QToolButton::clicked, this, &TFilter::SpeedButton6Click);
    connect(Button1, &QPushButton::clicked, this, &TFilter::Button1Click);
    // activated fires for the user's choice only, so setting the room from code does not pull the
    // focus to the complaint. The doctor box uses editTextChanged instead, to follow typing and
    // text set from code too.
    connect(Edit25, &QComboBox::activated, this, &TFilter::Edit25Change);
    connect(ComboBox2, &QComboBox::editTextChanged, this, &TFilter::ComboBox2Change);
    connect(ComboBox3, &QComboBox::activated, this, &TFilter::DueDateFromTerm);
    connect(Image3, &QToolButton::clicked, this, &TFilter::Image3Click);
}

// Fills the member through the reference and returns it, so the box can go straight into the grid.
// The filter lets eventFilter see the box's events before the box does; a box made without this
// function needs its own installEventFilter call.
QLineEdit *TFilter::entryBox(QLineEdit *&box, const QString &name, QWidget *page)
{
    box = named(new QLineEdit(page), name);
    box->installEventFilter(this);
    return box;
}

// The date range of the list, the queue number, the visit number and its dates.
void TFilter::addDateRows(QGridLayout *grid, QWidget *page, int &row)
{
    DateTimePicker1 = named(new ui::ThaiDateEdit(page), QStringLiteral("DateTimePicker1"));
    DateTimePicker2 = named(new ui::ThaiDateEdit(page), QStringLiteral("DateTimePicker2"));
    for (QDateEdit *d : {DateTimePicker1, DateTimePicker2}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    }
    Button16 = named(new QPushButton("เปิด", page), QStringLiteral("Button16"));
    grid->addWidget(captionLabel("แสดงผลตั้งแต่วันที่", page), row, 0);
    grid->addWidget(DateTimePicker1, row, 1);
    grid->addWidget(captionLabel("ถึงวันที่", page), row, 2);
    grid->addWidget(DateTimePicker2, row, 3);
    // The last widget of a grid row carries the row++; anything added after it lands in the next
    // row.
    grid->addWidget(Button16, row++, 4);

    Label50 = named(new QLabel(page), QStringLiteral("Label50"));
    grid->addWidget(captionLabel("ลำดับคิว", page), row, 0);
    grid->addWidget(Label50, row, 1);
    grid->addWidget(captionLabel("เลขที่ใบสำคัญ", page), row, 2);
    grid->addWidget(entryBox(Edit18, "Edit18", page), row++, 3);

    entryBox(MaskEdit2, "MaskEdit2", page);
    // The blank character is a space and digits are optional, so an incomplete date can be left in
    // the box. With nothing typed, text() still returns the separators "//", so isEmpty() does not
    // detect an empty date.
    MaskEdit2->setInputMask(QStringLiteral("00/00/0000; "));
    // Years are typed in the Buddhist era, 543 ahead: 31/01/2545 is 31 January 2002.
    MaskEdit2->setToolTip(QStringLiteral("รูปแบบ พ.ศ. เช่น 31/01/2545"));
    ComboBox3 = named(new QComboBox(page), QStringLiteral("ComboBox3"));
    // takePatientFromList finds the patient's stored term by its whole label, so a changed label
    // no longer matches the terms already stored.
    ComboBox3->addItems(CreditTermLabels());
    entryBox(MaskEdit5, "MaskEdit5", page);
    MaskEdit5->setInputMask(QStringLiteral("00/00/0000; "));
    grid->addWidget(captionLabel("วันที่รักษา", page), row, 0);
    grid->addWidget(MaskEdit2, row, 1);
    grid->addWidget(captionLabel("เครดิต", page), row, 2);
    grid->addWidget(ComboBox3, row, 3);
    grid->addWidget(captionLabel("กำหนดชำระ", page), row, 4);
    grid->addWidget(MaskEdit5, row++, 5);
}

// The patient block and the photo.
void TFilter::addPatientRows(QGridLayout *grid, QWidget *page, int &row)
{
    SpeedButton6 = named(new QToolButton(page), QStringLiteral("SpeedButton6"));
    SpeedButton6->setText(QStringLiteral("..."));
    grid->addWidget(captionLabel("รหัสลูกค้า", page), row, 0);
    grid->addWidget(entryBox(Edit119, "Edit119", page), row, 1);
    grid->addWidget(captionLabel("เลขประชาชน", page), row, 2);
    grid->addWidget(entryBox(Edit132, "Edit132", page), row, 3);
    grid->addWidget(captionLabel("ชื่อลูกค้า", page), row, 4);
    grid->addWidget(entryBox(Edit120, "Edit120", page), row, 5);
    grid->addWidget(SpeedButton6, row++, 6);

    grid->addWidget(captionLabel("วดป.เกิด", page), row, 0);
    grid->addWidget(entryBox(Edit5, "Edit5", page), row, 1);
    grid->addWidget(captionLabel("อายุ", page), row, 2);
    grid->addWidget(entryBox(Edit3, "Edit3", page), row, 3);
    grid->addWidget(captionLabel("เพศ", page), row, 4);
    grid->addWidget(entryBox(Edit1, "Edit1", page), row++, 5);
    grid->addWidget(captionLabel("หมู่โลหิต", page), row, 0);
    grid->addWidget(entryBox(Edit129, "Edit129", page), row, 1);
    grid->addWidget(captionLabel("แพ้ยา", page), row, 2);
    grid->addWidget(entryBox(Edit128, "Edit128", page), row++, 3, 1, 3);
    grid->addWidget(captionLabel("ที่อยู่", page), row, 0);
    // The two address lines share a row: the first spans columns 1 and 2, the second columns 3 to
    // 5.
    grid->addWidget(entryBox(Edit121, "Edit121", page), row, 1, 1, 2);
    grid->addWidget(entryBox(Edit122, "Edit122", page), row++, 3, 1, 3);
    grid->addWidget(captionLabel("จังหวัด", page), row, 0);
    grid->addWidget(entryBox(Edit123, "Edit123", page), row, 1);
    grid->addWidget(captionLabel("โทร", page), row, 2);
    grid->addWidget(entryBox(Edit124, "Edit124", page), row++, 3);

    Image1 = named(new QLabel(page), QStringLiteral("Image1"));
    Image1->setFixedSize(120, 140);
    // The photo is stretched to fill 120 by 140, whatever its own proportions.
    Image1->setScaledContents(true);
    Label20 = named(new QLabel(page), QStringLiteral("Label20"));
    // These rows are fixed numbers, not taken from row: the photo covers rows 1 to 5 of column 7,
    // under the help button in row 0, and its label is in row 6. Adding rows above does not move
    // them.
    grid->addWidget(Image1, 1, 7, 5, 1);
    grid->addWidget(Label20, 6, 7);
}

// The doctor, the room, the complaint, the state and the vital signs.
void TFilter::addScreeningRows(QGridLayout *grid, QWidget *page, int &row)
{
    ComboBox2 = new stations::DoctorBox(page);
    ComboBox2->installEventFilter(this);
    // An editable combo box is two widgets, and a filter on one does not see events sent to the
    // other, so both get it.
    ComboBox2->lineEdit()->installEventFilter(this);
    Button1 = named(new QPushButton("R", page), QStringLiteral("Button1"));
    Edit25 = named(new QComboBox(page), QStringLiteral("Edit25"));
    // This has to come before lineEdit() is used below, since a combo box that is not editable
    // returns null there.
    ui::makeTypedEditable(Edit25);
    Edit25->installEventFilter(this);
    Edit25->lineEdit()->installEventFilter(this);
    Label53 = named(new QLabel(page), QStringLiteral("Label53"));
    grid->addWidget(captionLabel("แพทย์", page), row, 0);
    grid->addWidget(ComboBox2, row, 1, 1, 2);
    grid->addWidget(Button1, row, 3);
    grid->addWidget(captionLabel("ห้องตรวจ", page), row, 4);
    grid->addWidget(Edit25, row, 5);
    grid->addWidget(captionLabel("แผนก", page), row, 6);
    grid->addWidget(Label53, row++, 7);
    grid->addWidget(captionLabel("อาการที่รับแจ้ง", page), row, 0);
    grid->addWidget(entryBox(Edit126, "Edit126", page), row++, 1, 1, 5);

    // One row of items: the desk's last rows stay on a laptop's screen.
    RadioGroup10 = radioGroup("RadioGroup10", "  สถานะการรักษา  ",
                              {"คัดกรองแล้ว", "ตรวจ-รักษาแล้ว", "รับยา-จ่ายเงินแล้ว"}, &m_stateItems, page,
                              Qt::Horizontal);
    // Keeps the keyboard focus off the state buttons, so Tab passes them by.
    for (QRadioButton *b : m_stateItems)
        b->setFocusPolicy(Qt::NoFocus);
    RadioGroup10->installEventFilter(this);
    grid->addWidget(RadioGroup10, row++, 0, 1, 6);

    // Holds the addresses of the members, because the boxes do not exist yet; entryBox fills them
    // in the loop. vitalNames runs parallel to this list, so a new item must go into both at the
    // same place.
    const QList<QPair<QString, QLineEdit **>> vitals = {
        {"น้ำหนัก", &Edit33}, {"ส่วนสูง", &Edit37}, {"SYS", &Edit34},  {"DIA", &Edit35},
        {"PULSE", &Edit36}, {"ETC1", &Edit21},  {"ETC2", &Edit22}, {"ETC3", &Edit23}};
    const QStringList vitalNames = {"Edit33", "Edit37", "Edit34", "Edit35",
                                    "Edit36", "Edit21", "Edit22", "Edit23"};
    for (int i = 0; i < vitals.size(); ++i) {
        // Four items go on a line, each a caption and a box, and the lines are two grid rows
        // apart. With row at 11, item 5 (ETC1) gets row 11 + 5 / 4 * 2 = 13, its caption column 5
        // % 4 * 2 = 2 and its box column 3.
        grid->addWidget(captionLabel(vitals.at(i).first, page), row + i / 4 * 2, i % 4 * 2);
        grid->addWidget(entryBox(*vitals.at(i).second, vitalNames.at(i), page), row + i / 4 * 2,
                        i % 4 * 2 + 1);
    }
    // Both lines and the empty row after each are passed, so the remark starts at row 15.
    row += 4;
    Memo1 = named(new QPlainTextEdit(page), QStringLiteral("Memo1"));
    Memo1->setFixedHeight(Memo1->fontMetrics().lineSpacing() * 3 + 12); // three lines
    Memo1->installEventFilter(this);
    grid->addWidget(captionLabel("หมายเหตุ", page), row, 0);
    grid->addWidget(Memo1, row++, 1, 1, 5);

    // These get no grid place, event filter or turn in the Enter order; hidden and disabled, they
    // can hold text but take no typing.
    for (QLineEdit **hidden : {&Edit38, &Edit39, &Edit40, &Edit41}) {
        *hidden = new QLineEdit(page);
        (*hidden)->setVisible(false);
        (*hidden)->setEnabled(false);
    }
    Edit38->setObjectName(QStringLiteral("Edit38"));
    Edit39->setObjectName(QStringLiteral("Edit39"));
    Edit40->setObjectName(QStringLiteral("Edit40"));
    Edit41->setObjectName(QStringLiteral("Edit41"));
}

void TFilter::buildDoctorPanel(QWidget *page)
{
    Panel15 = named(new QWidget(page), QStringLiteral("Panel15"));
    Panel15->setAutoFillBackground(true);
    auto *lay = new QVBoxLayout(Panel15);
    RadioGroup5 = radioGroup("RadioGroup5", " ค้นหาโดย ", {"รหัส", "ชื่อ"}, &m_doctorModes, Panel15);
    // Item 0 searches by code and item 1 by name; loadDoctorList, Edit42Change and
    // DBGrid10CellClick test item 0, so the order of the items must not change.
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
    // No layout manages the panel. It floats over the page at x 300, y 120, 360 wide and 320 high,
    // which is why Button1Click raises it above its siblings.
    Panel15->setGeometry(300, 120, 360, 320);
    Panel15->hide();

    m_makerModel = new db::QueryModel(QueryMaker, this);
    m_makerModel->setColumns({gridColumn("mak_no", "รหัส"), gridColumn("mak_name", "ชื่อ")});
    m_makerModel->attachView(DBGrid10);

    for (QRadioButton *b : m_doctorModes)
        connect(b, &QRadioButton::toggled, this, [this](bool on) {
            // Changing the mode toggles two buttons, one off and one on; only the one switched on
            // reloads. While the panel is hidden nothing is loaded, as Button1Click loads the list
            // when it opens.
            if (on && Panel15->isVisible())
                ui::guard([this] { loadDoctorList(); });
        });
    // textEdited fires for typing only, so DBGrid10CellClick can write the clicked doctor into the
    // box without starting a new search.
    connect(Edit42, &QLineEdit::textEdited, this, &TFilter::Edit42Change);
    connect(DBGrid10, &QTableView::clicked, this, &TFilter::DBGrid10CellClick);
    connect(Button32, &QPushButton::clicked, this, &TFilter::Button32Click);
}

void TFilter::buildPatientPage(QWidget *page)
{
    auto *lay = new QVBoxLayout(page);
    QStringList items;
    // Taking the items from patientModes keeps the button index equal to the mode index that
    // RadioGroup3Click and Edit6Exit look up.
    for (const PatientMode &m : patientModes)
        items << QString::fromUtf8(m.item);
    RadioGroup3 = radioGroup("RadioGroup3", "  ค้นหาโดย  ", items, &m_patientModes, page);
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
    // Its shortcut letter ล is also that of the toolbar's close button; SpeedButton6Click hides
    // the toolbar while this page is open.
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
    // Enter also emits editingFinished, so Edit6Exit has located the typed patient by the time a
    // second Enter presses Button5.
    connect(Edit6, &QLineEdit::returnPressed, Button5, [this] { Button5->setFocus(); });
    connect(Edit6, &QLineEdit::editingFinished, this, &TFilter::Edit6Exit);
    connect(DBGrid4, &QTableView::clicked, this, &TFilter::DBGrid4CellClick);
    connect(Button5, &QPushButton::clicked, this, &TFilter::Button5Click);
    connect(Button4, &QPushButton::clicked, this, &TFilter::Button4Click);
}
