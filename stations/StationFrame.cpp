/*
 * Runs the visit window shared by the clinic's stations, with m_traits deciding which commands,
 * pages and rules each station gets. Table1 holds the queue of visits; a change of its current row
 * loads the visit, the patient, the photo, the lines and the totals into the page. m_mode steers
 * this: row changes are followed in "normal" only, so that typed text survives while a header is
 * edited. Editing remembers the row and the visit number, saving writes header and totals in one
 * transaction, and both saving and cancelling read the queue again. Settings and tax mode must be
 * read before the first queue.
 */
#include "stations/StationFrame.h"
#include "core/DateText.h"
#include "core/FormChrome.h"
#include "core/Globals.h"
#include "core/Shell.h"
#include "db/ColumnWidth.h"
#include "db/Dialect.h"
#include "db/Query.h"
#include "db/QueryModel.h"
#include "db/Transaction.h"
#include "platform/text/FormatFloat.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ThaiDateEdit.h"
#include "registers/PatientPhoto.h"
#include "stations/AppointmentPage.h"
#include "stations/LabTests.h"
#include "stations/LabelPanel.h"
#include "stations/ReceiptChoice.h"
#include "stations/StationSidePages.h"
#include "stations/VisitLines.h"
#include "stations/VisitNumbering.h"
#include "stations/cPickBill.h"
#include "stations/cPickDisease.h"
#include "stations/cPickDoctor.h"
#include "stations/cPickPatient.h"
#include "stations/cPickVisit.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QDateTime>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSqlRecord>
#include <QStackedWidget>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTime>
#include <QToolButton>
#include <QVBoxLayout>

namespace stations
{

namespace
{
// The first entry of the room filter. LoadVisitQueue() compares the box with its entry 0 to see
// whether all rooms are wanted.
const QString allRooms = QStringLiteral("ทั้งหมด");
const QString moneyMask = QStringLiteral("##,###,##0.00");
// Has no thousands separators, unlike the two other masks. It fills the discount box, whose text
// is read back as a number by SaveVisit(), and the quantity column.
const QString editMask = QStringLiteral("#######0.00");
const QString gridMask = QStringLiteral("###,###,##0.00");
const QString saveFailed = QStringLiteral("ไม่สามารถ บันทึกได้ตอนนี้...");

db::Column column(const QString &field, const QString &caption, const QString &format = {})
{
    db::Column c;
    c.field = field;
    c.caption = caption;
    c.format = format;
    return c;
}

using chrome::named;

QToolButton *toolButton(const char *name, const QString &caption)
{
    auto *b = named(new QToolButton, name);
    b->setText(caption);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

QLineEdit *lineEdit(const char *name)
{
    return named(new QLineEdit, name);
}

// A date mask left unfilled still holds its slashes. They are removed before the test, so "  /  /
// " counts as empty, while a half-typed "05/  /    " does not.
bool isEmptyDate(const QString &text)
{
    QString t = text;
    t.remove(QLatin1Char('/'));
    return t.trimmed().isEmpty();
}

// "dd/mm/yyyy" as "yyyymmdd", the form the date ranges compare.
QString sortableText(const QString &dateText)
{
    // Takes the year from position 6, the month from 3 and the day from 0: "05/03/2567" becomes
    // "25670305". Text in this form sorts by date. The input is not checked, so it must already be
    // a full ten-character date.
    return dateText.mid(6, 4) + dateText.mid(3, 2) + dateText.mid(0, 2);
}

// Shows a stored text that may not be among the entries. An editable box takes it as typed text; a
// fixed list gets index -1 and shows nothing, which keeps the former visit's entry from staying on
// view.
void setCombo(QComboBox *box, const QString &text)
{
    const int i = box->findText(text);
    if (i >= 0 || !box->isEditable())
        box->setCurrentIndex(i);
    else
        box->setEditText(text);
}
// Opens as large as its page asks, like an unscrolled page, and scrolls once made smaller.
class PageScroll : public QScrollArea
{
public:
    PageScroll()
    {
        setWidgetResizable(true);
        setFrameShape(QFrame::NoFrame);
    }
    // QScrollArea limits its own size hint to a size based on the font, so the page's hint is
    // passed on instead. The base hint serves until a page has been set.
    QSize sizeHint() const override
    {
        return widget() ? widget()->sizeHint() : QScrollArea::sizeHint();
    }
};
} // namespace

// The order matters. m_traits is set first because buildControls() takes captions from it, and the
// queries exist before the models that show them. The helper objects are handed this frame, so
// they come after its controls. No visit is read here; that waits for the first show event.
StationFrame::StationFrame(Station station, QWidget *parent)
    : QWidget(parent), m_traits(stationTraits(station)),
      m_conn(my_conn_string, QStringLiteral("station"))
{
    Table1 = named(new db::Query(&m_conn, this), "Table1");
    q_service1 = named(new db::Query(&m_conn, this), "q_service1");
    QueryCustomer = named(new db::Query(&m_conn, this), "QueryCustomer");
    QueryFilter = named(new db::Query(&m_conn, this), "QueryFilter");
    TableMaker = named(new db::Query(&m_conn, this), "TableMaker");
    buildControls();
    m_lines = new VisitLines(this);
    m_labels = new LabelPanel(this);
    m_receipt = new StationReceipt(this);
    addPickers();
    applyStationLayout();
    // Connected once the controls stand, because the handler writes into nearly the whole visit
    // page.
    connect(Table1, &db::Query::currentChanged, this, &StationFrame::Table1DataChange);
    if (m_traits.restrictedCommands)
        disableRestrictedCommands();
    new AppointmentPage(this);
    new StationSidePages(this);
}

StationFrame::~StationFrame() = default;

// The patient picker belongs to every station. The counter then gets its bill search and leaves
// early; the others get the doctor and disease pickers and the visit search.
void StationFrame::addPickers()
{
    new PatientPicker(this);
    if (m_traits.station == Station::Paid) {
        new BillLookup(this); // the counter has its own search page and no doctor or disease picker
        return;
    }
    new DoctorPicker(this);
    new DiseasePicker(this);
    new VisitSearch(this);
}

// Creates the controls for all stations alike; applyStationLayout() later hides what a station
// does not use, so code elsewhere can touch a control without asking whether it exists. The object
// names given here are more than labels: nextInEnterOrder() finds the next box by name, so
// renaming one breaks the Return key order.
void StationFrame::buildControls()
{
    auto *outer = new QVBoxLayout(this);

    // Toolbar
    Panel2 = named(new QWidget, "Panel2");
    auto *bar = new QHBoxLayout(Panel2);
    bar->setContentsMargins(2, 2, 2, 2);
    SpeedButton26 = toolButton("SpeedButton26", QStringLiteral("เ&พิ่ม"));
    SpeedButton27 = toolButton("SpeedButton27", m_traits.editCaption);
    SpeedButton28 = toolButton("SpeedButton28", QStringLiteral("ล&บ"));
    SpeedButton30 = toolButton("SpeedButton30", QStringLiteral("&ยกเลิก"));
    Button29 = named(new QPushButton(QStringLiteral("บัน&ทึก")), "Button29");
    SpeedButton9 = toolButton("SpeedButton9", QStringLiteral("ใบเสร็จ"));
    SpeedButton4 = toolButton("SpeedButton4", QStringLiteral("ลงนัด"));
    SpeedButton1 = toolButton("SpeedButton1", QStringLiteral("ค้นหา"));
    SpeedButton7 = toolButton("SpeedButton7", QStringLiteral("ผลแลบ"));
    SpeedButton13 = toolButton("SpeedButton13", QStringLiteral("ใบรับรอง"));
    SpeedButton14 = toolButton("SpeedButton14", QStringLiteral("ภาพการรักษา"));
    SpeedButton15 = toolButton("SpeedButton15", QStringLiteral("Refresh"));
    SpeedButton8 = toolButton("SpeedButton8", QStringLiteral("ค่ารักษา - ค่ายา - เวชภัณฑ์"));
    SpeedButton5 = toolButton("SpeedButton5", QString());
    SpeedButton2 = toolButton("SpeedButton2", QStringLiteral("เ&ลิก"));
    DBNavigator1 = named(new QWidget, "DBNavigator1");
    auto *nav = new QHBoxLayout(DBNavigator1);
    nav->setContentsMargins(0, 0, 0, 0);
    navFirst = toolButton("navFirst", QStringLiteral("|<"));
    navPrior = toolButton("navPrior", QStringLiteral("<"));
    navNext = toolButton("navNext", QStringLiteral(">"));
    navLast = toolButton("navLast", QStringLiteral(">|"));
    for (QToolButton *b : {navFirst, navPrior, navNext, navLast})
        nav->addWidget(b);
    for (QWidget *w : std::initializer_list<QWidget *>{
             DBNavigator1, SpeedButton26, SpeedButton27, SpeedButton28, SpeedButton30, Button29,
             SpeedButton9, SpeedButton4, SpeedButton1, SpeedButton7, SpeedButton13, SpeedButton14,
             SpeedButton15, SpeedButton8, SpeedButton5, SpeedButton2})
        bar->addWidget(w);
    bar->addStretch();
    Image2 = toolButton("Image2", QStringLiteral("?"));
    bar->addWidget(Image2);
    outer->addWidget(Panel2);

    PageControl1 = named(new QStackedWidget, "PageControl1");
    // The pages are taller than many clinic screens: they scroll rather than hide the line
    // buttons and totals below the window's edge.
    auto *scroll = named(new PageScroll, "PageScroll");
    scroll->setWidget(PageControl1);
    outer->addWidget(scroll, 1);

    // The visit page
    TabSheet1 = named(new QWidget, "TabSheet1");
    PageControl1->addWidget(TabSheet1);
    auto *page = new QVBoxLayout(TabSheet1);

    Panel3 = named(new QWidget, "Panel3");
    auto *queue = new QHBoxLayout(Panel3);
    queue->setContentsMargins(0, 0, 0, 0);
    DateTimePicker1 = named(new ui::ThaiDateEdit, "DateTimePicker1");
    DateTimePicker2 = named(new ui::ThaiDateEdit, "DateTimePicker2");
    for (QDateEdit *d : {DateTimePicker1, DateTimePicker2}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    }
    ComboBox1 = named(new QComboBox, "ComboBox1");
    ComboBox1->setEditable(true);
    Button33 = named(new QPushButton(QStringLiteral("รายการคิว")), "Button33");
    queue->addWidget(new QLabel(QStringLiteral("แสดงผลตั้งแต่วันที่")));
    queue->addWidget(DateTimePicker1);
    queue->addWidget(new QLabel(QStringLiteral("ถึงวันที่")));
    queue->addWidget(DateTimePicker2);
    queue->addWidget(new QLabel(QStringLiteral("ห้องตรวจ")));
    queue->addWidget(ComboBox1);
    queue->addWidget(Button33);
    queue->addStretch();
    page->addWidget(Panel3);

    auto *body = new QHBoxLayout;
    page->addLayout(body, 1);
    auto *grid = new QGridLayout;
    grid->setVerticalSpacing(2); // every row of the header on a laptop screen
    body->addLayout(grid, 1);
    int row = 0;
    // Puts a caption and its control side by side in the current row. col counts pairs: 0 uses
    // grid columns 0 and 1, and 1 uses columns 2 and 3. A span of 3 stretches the control over
    // columns 1 to 3, leaving column 4 for the small buttons. row is captured by reference, so
    // each ++row below moves the next call down.
    auto add = [&](const QString &caption, QWidget *w, int col = 0, int span = 1) {
        auto *l = new QLabel(caption);
        grid->addWidget(l, row, col * 2);
        grid->addWidget(w, row, col * 2 + 1, 1, span);
        return l;
    };
    Edit18 = lineEdit("Edit18");
    MaskEdit2 = lineEdit("MaskEdit2");
    // Ten characters are the length of dd/mm/yyyy, the form that sortableText() and the bill
    // number in SaveVisit() cut by position.
    MaskEdit2->setMaxLength(10);
    ComboBox3 = named(new QComboBox, "ComboBox3");
    // These texts are data as well as captions. The chosen one is stored in cust_cre,
    // DueDateText() works out the due date from it, and Button29Click() compares it with the first
    // entry to mark a visit settled. A changed wording would no longer match stored visits.
    ComboBox3->addItems({QStringLiteral("สด"), QStringLiteral("3 ว."), QStringLiteral("7 ว."),
                         QStringLiteral("15 ว."), QStringLiteral("30 ว."), QStringLiteral("45 ว."),
                         QStringLiteral("60 ว."), QStringLiteral("90 ว."), QStringLiteral("120 ว."),
                         QStringLiteral("0 ด."), QStringLiteral("1 ด."), QStringLiteral("2 ด."),
                         QStringLiteral("3 ด."), QStringLiteral("4 ด."), QStringLiteral("5 ด."),
                         QStringLiteral("6 ด.")});
    MaskEdit5 = lineEdit("MaskEdit5");
    add(QStringLiteral("เลขที่ใบสำคัญ"), Edit18, 0);
    Label4 = add(QString(), MaskEdit2, 1);
    Label4->setObjectName(QStringLiteral("Label4"));
    ++row;
    LabelCredit = add(QStringLiteral("เครดิต"), ComboBox3, 0);
    add(QStringLiteral("กำหนดชำระ"), MaskEdit5, 1);
    ++row;
    Edit119 = lineEdit("Edit119");
    Edit120 = lineEdit("Edit120");
    Edit132 = lineEdit("Edit132");
    SpeedButton6 = toolButton("SpeedButton6", QStringLiteral("..."));
    add(QStringLiteral("รหัสลูกค้า"), Edit119, 0);
    grid->addWidget(SpeedButton6, row, 4);
    ++row;
    add(QStringLiteral("ชื่อลูกค้า"), Edit120, 0);
    Label14 = add(QString(), Edit132, 1);
    Label14->setObjectName(QStringLiteral("Label14"));
    ++row;
    Edit5 = lineEdit("Edit5");
    Edit3 = lineEdit("Edit3");
    Edit1 = lineEdit("Edit1");
    Edit129 = lineEdit("Edit129");
    Edit128 = lineEdit("Edit128");
    add(QStringLiteral("วดป.เกิด"), Edit5, 0);
    add(QStringLiteral("อายุ"), Edit3, 1);
    ++row;
    add(QStringLiteral("เพศ"), Edit1, 0);
    add(QStringLiteral("หมู่โลหิต"), Edit129, 1);
    ++row;
    add(QStringLiteral("แพ้ยา"), Edit128, 0, 3);
    ++row;
    Edit121 = lineEdit("Edit121");
    Edit122 = lineEdit("Edit122");
    Edit123 = lineEdit("Edit123");
    Edit124 = lineEdit("Edit124");
    add(QStringLiteral("ที่อยู่"), Edit121, 0, 3);
    ++row;
    add(QString(), Edit122, 0, 3);
    ++row;
    add(QStringLiteral("จังหวัด"), Edit123, 0);
    add(QStringLiteral("โทร"), Edit124, 1);
    ++row;
    ComboBox2 = named(new QComboBox, "ComboBox2");
    ComboBox2->setEditable(true);
    Edit33 = lineEdit("Edit33");
    Button1 = named(new QPushButton(QStringLiteral("R")), "Button1");
    add(QStringLiteral("แพทย์"), ComboBox2, 0);
    grid->addWidget(Button1, row, 4);
    add(QStringLiteral("ห้องตรวจ"), Edit33, 1);
    ++row;
    Edit126 = lineEdit("Edit126");
    add(QStringLiteral("อาการที่รับแจ้ง"), Edit126, 0, 3);
    ++row;
    Edit30 = lineEdit("Edit30");
    Edit32 = lineEdit("Edit32");
    add(QStringLiteral("ป่วยเป็นโรค"), Edit30, 0);
    Button25 = named(new QPushButton(QStringLiteral("?")), "Button25");
    add(QStringLiteral("กลุ่มโรค"), Edit32, 1);
    grid->addWidget(Button25, row, 4);
    ++row;
    Memo1 = named(new QPlainTextEdit, "Memo1");
    Memo2 = named(new QPlainTextEdit, "Memo2");
    Button18 = named(new QPushButton(QStringLiteral("บันทึกคำวินิจฉัย สั่งการ")), "Button18");
    Button19 = named(new QPushButton(QStringLiteral("บันทึกการรักษา")), "Button19");
    add(QStringLiteral("คำวินิจฉัยแพทย์"), Memo1, 0, 3);
    grid->addWidget(Button18, row, 4);
    ++row;
    add(QStringLiteral("บันทึกการรักษา"), Memo2, 0, 3);
    grid->addWidget(Button19, row, 4);
    ++row;
    // Pairs each box with the column of service that SaveVisit() writes it to, so the box can be
    // fitted to that column. A new stored text box needs a line here too.
    const std::pair<QWidget *, const char *> boxColumns[] = {
        {Edit119, "cust_no"},   {Edit120, "cust_name"},
        {Edit132, "cust_card"}, {ComboBox2, "maker_name"},
        {Edit33, "room_no"},    {Edit126, "damage"},
        {Edit30, "sickness"},   {Edit32, "sick_group"},
        {Memo1, "rem"},         {Memo2, "rem2"}};
    for (const auto &[box, column] : boxColumns)
        db::fitToColumn(box, QStringLiteral("service"), QLatin1String(column));

    // Photo, clinic picture, state, end of step
    // On the right: the pictures and the state above the lines, so that on a laptop screen the
    // lines grid stands beside the header instead of below its last row.
    auto *right = new QVBoxLayout;
    body->addLayout(right, 1);
    auto *side = new QHBoxLayout;
    right->addLayout(side);
    auto *photo = new QVBoxLayout;
    side->addLayout(photo);
    auto *state = new QVBoxLayout;
    Image1 = named(new QLabel, "Image1");
    Image1->setFixedSize(120, 140);
    Image1->setScaledContents(true);
    Image1->setFrameShape(QFrame::Box);
    PhotoName = named(new QLabel, "PhotoName");
    ClinicPicture = named(new QLabel, "ClinicPicture");
    ClinicPicture->setFixedSize(160, 110);
    ClinicPicture->setScaledContents(true);
    photo->addWidget(Image1);
    photo->addWidget(PhotoName);
    photo->addStretch();
    side->addWidget(ClinicPicture, 0, Qt::AlignTop);
    side->addLayout(state);
    side->addStretch();
    stateChoice = new QButtonGroup(this);
    RadioGroup10 =
        chrome::radioGroup("RadioGroup10", QStringLiteral("  สถานะการรักษา  "),
                           {QStringLiteral("คัดกรองแล้ว"), QStringLiteral("ตรวจ-รักษาแล้ว"),
                            m_traits.station == Station::Paid ? QStringLiteral("ชำระเงิน")
                                                              : QStringLiteral("รับยา-จ่ายเงินแล้ว")},
                           stateChoice);
    state->addWidget(RadioGroup10);
    businessChoice = new QButtonGroup(this);
    RadioGroup1 =
        chrome::radioGroup("RadioGroup1", QStringLiteral("  สินค้า  "),
                           {QStringLiteral("ทั่วไป"), QStringLiteral("ที่ขาย")}, businessChoice);
    // Hidden, but still in use: LoadVisit() sets the choice from type_business and SaveVisit()
    // writes the checked id back. Without the group that value could not be carried through an
    // edit.
    RadioGroup1->hide();
    state->addWidget(RadioGroup1);
    Button34 = named(new QPushButton(m_traits.endStepCaption), "Button34");
    state->addWidget(Button34);
    state->addStretch();

    // Totals
    auto *totals = new QHBoxLayout;
    Label20 = named(new QLabel, "Label20");
    LabelDiscount = named(new QLabel(QStringLiteral("ส่วนลดรวม/บาท")), "LabelDiscount");
    Edit133 = lineEdit("Edit133");
    LabelTax = named(new QLabel(QStringLiteral("ภาษี")), "LabelTax");
    Label25 = named(new QLabel, "Label25");
    Edit134 = lineEdit("Edit134");
    Edit134->setReadOnly(true);
    Label28 = named(new QLabel, "Label28");
    for (QLabel *l : {Label20, Label25, Label28}) {
        l->setMinimumWidth(110);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setFrameShape(QFrame::Panel);
    }
    Edit133->setMaximumWidth(110);
    Edit134->setMaximumWidth(40);
    totals->addWidget(new QLabel(QStringLiteral("รวม")));
    totals->addWidget(Label20);
    totals->addWidget(LabelDiscount);
    totals->addWidget(Edit133);
    totals->addWidget(LabelTax);
    totals->addWidget(Label25);
    totals->addWidget(Edit134);
    totals->addWidget(new QLabel(QStringLiteral("รวมเงิน")));
    totals->addWidget(Label28);
    totals->addStretch();

    // Inner pages: screening rows and the lines
    PageControl2 = named(new QTabWidget, "PageControl2");
    TabSheetScreening = named(new QWidget, "TabSheetScreening");
    auto *scr = new QHBoxLayout(TabSheetScreening);
    ScreeningGrid = named(new QTableView, "ScreeningGrid");
    Memo8 = named(new QPlainTextEdit, "Memo8");
    Memo8->setReadOnly(true);
    scr->addWidget(ScreeningGrid, 3);
    scr->addWidget(Memo8, 1);
    TabSheet5 = named(new QWidget, "TabSheet5");
    auto *lines = new QVBoxLayout(TabSheet5);
    DBGrid2 = named(new QTableView, "DBGrid2");
    // The grid is for viewing and selecting. Lines are changed through the buttons below it, so
    // typing into a cell must not open an editor.
    DBGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid2->setSelectionBehavior(QAbstractItemView::SelectRows);
    lines->addWidget(DBGrid2, 1);
    Panel5 = named(new QWidget, "Panel5");
    auto *lineButtons = new QHBoxLayout(Panel5);
    lineButtons->setContentsMargins(0, 0, 0, 0);
    SpeedButton3 = toolButton("SpeedButton3", QStringLiteral("เพิ่ม"));
    SpeedButton10 = toolButton("SpeedButton10", QStringLiteral("แก้ไข"));
    SpeedButton11 = toolButton("SpeedButton11", QStringLiteral("ลบ"));
    Button7 = named(new QPushButton(QStringLiteral("ฉลากยา")), "Button7");
    for (QWidget *w :
         std::initializer_list<QWidget *>{SpeedButton3, SpeedButton10, SpeedButton11, Button7})
        lineButtons->addWidget(w);
    lineButtons->addStretch();
    lines->addWidget(Panel5);
    // Panel7, Panel4 and Panel15 get a parent but no place in a layout, so they lie over the page
    // instead of taking room in it. applyStationLayout() hides them at the start, and
    // runFirstActivation() does so again.
    Panel7 = named(new QWidget(TabSheet5), "Panel7");
    Panel4 = named(new QWidget(TabSheet5), "Panel4");
    Button30 = named(new QPushButton(QStringLiteral("กลับ"), Panel4), "Button30");
    Panel15 = named(new QWidget(TabSheet1), "Panel15");
    PageControl2->addTab(TabSheetScreening, QStringLiteral("การคัดกรอง"));
    PageControl2->addTab(TabSheet5, QStringLiteral("รายการยา"));
    right->addWidget(PageControl2, 1);
    right->addLayout(totals);

    // Shows the rows of q_service1, the query that ComputeVisitTotals() opens again for each
    // visit. The lines on screen and the lines summed therefore come from the same read.
    m_lineModel = new db::QueryModel(q_service1, this);
    m_lineModel->setColumns(
        {column(QStringLiteral("spr_no"), QStringLiteral("รหัส")),
         column(QStringLiteral("descrip"), QStringLiteral("รายการ")),
         column(QStringLiteral("attrib"), QStringLiteral("Lot")),
         column(QStringLiteral("qty"), QStringLiteral("จำนวน"), editMask),
         column(QStringLiteral("u_name"), QStringLiteral("หน่วย")),
         column(QStringLiteral("p_peru"), QStringLiteral("ราคา/หน่วย"), gridMask),
         column(QStringLiteral("sum"), QStringLiteral("จำนวนเงิน"), gridMask)});
    m_lineModel->attachView(DBGrid2);
    // The figures take what they need; the drug's name takes the rest of the grid.
    DBGrid2->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Section 1 is descrip, the second column set above, so the number has to follow if the
    // columns are reordered. The view must have its model by now, as a header without sections has
    // no section 1.
    DBGrid2->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_screeningModel = new db::QueryModel(QueryFilter, this);
    m_screeningModel->setColumns({column(QStringLiteral("inv_date"), QStringLiteral("วันที่")),
                                  column(QStringLiteral("weight"), QStringLiteral("น้ำหนัก")),
                                  column(QStringLiteral("height"), QStringLiteral("ส่วนสูง")),
                                  column(QStringLiteral("sys"), QStringLiteral("SYS")),
                                  column(QStringLiteral("dia"), QStringLiteral("DIA")),
                                  column(QStringLiteral("pulse"), QStringLiteral("ชีพจร")),
                                  column(QStringLiteral("remark"), QStringLiteral("หมายเหตุ"))});
    m_screeningModel->attachView(ScreeningGrid);

    // Editor pages of the diagnosis and the treatment record
    auto editorPage = [&](const char *name, QLineEdit *&nameBox, const char *nameBoxName,
                          QPlainTextEdit *&memo, const char *memoName, QPushButton *&back,
                          const char *backName) {
        // Builds one full-page text editor with a read-only name box on top and a back button
        // below. The widgets go out through the pointer references, so the caller's members are
        // set by the call itself.
        auto *w = named(new QWidget, name);
        auto *l = new QVBoxLayout(w);
        nameBox = lineEdit(nameBoxName);
        nameBox->setReadOnly(true);
        memo = named(new QPlainTextEdit, memoName);
        back = named(new QPushButton(QStringLiteral("กลับ")), backName);
        l->addWidget(nameBox);
        l->addWidget(memo, 1);
        l->addWidget(back);
        PageControl1->addWidget(w);
        return w;
    };
    // rem1 edits a copy of Memo1 in Memo6, and rem2 a copy of Memo2 in Memo5. The open and close
    // handlers keep to the same pairs.
    rem1 = editorPage("rem1", Edit27, "Edit27", Memo6, "Memo6", Button20, "Button20");
    rem2 = editorPage("rem2", Edit26, "Edit26", Memo5, "Memo5", Button21, "Button21");

    connect(SpeedButton27, &QToolButton::clicked, this, &StationFrame::SpeedButton27Click);
    connect(SpeedButton30, &QToolButton::clicked, this, &StationFrame::SpeedButton30Click);
    connect(Button29, &QPushButton::clicked, this, &StationFrame::Button29Click);
    connect(SpeedButton28, &QToolButton::clicked, this, &StationFrame::SpeedButton28Click);
    connect(Button34, &QPushButton::clicked, this, &StationFrame::Button34Click);
    connect(Button33, &QPushButton::clicked, this, &StationFrame::Button33Click);
    connect(SpeedButton15, &QToolButton::clicked, this, &StationFrame::SpeedButton15Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &StationFrame::SpeedButton2Click);
    connect(Button18, &QPushButton::clicked, this, &StationFrame::Button18Click);
    connect(Button20, &QPushButton::clicked, this, &StationFrame::Button20Click);
    connect(Button19, &QPushButton::clicked, this, &StationFrame::Button19Click);
    connect(Button21, &QPushButton::clicked, this, &StationFrame::Button21Click);
    connect(PageControl2, &QTabWidget::currentChanged, this, &StationFrame::PageControl2Change);
    // activated is raised by the user's choice and not by setCurrentIndex(), so showing a stored
    // term in LoadVisit() does not work out a new due date over the stored one.
    connect(ComboBox3, qOverload<int>(&QComboBox::activated), this, &StationFrame::ComboBox3Click);
    connect(Image2, &QToolButton::clicked, this, &StationFrame::Image2Click);
    // The four buttons just move the current row. The page follows through currentChanged and
    // Table1DataChange(), the same way as after a reload of the queue.
    connect(navFirst, &QToolButton::clicked, this, [this] { Table1->first(); });
    connect(navPrior, &QToolButton::clicked, this, [this] { Table1->prior(); });
    connect(navNext, &QToolButton::clicked, this, [this] { Table1->next(); });
    connect(navLast, &QToolButton::clicked, this, [this] { Table1->last(); });

    // These controls send their key events through eventFilter(), which turns Return into a step
    // to the next box. A box left out of this list keeps its own handling of the key.
    for (QWidget *w : std::initializer_list<QWidget *>{
             Edit119, Edit132, Edit120, Edit5, Edit3, Edit1, Edit129, Edit128, Edit121, Edit122,
             Edit123, Edit124, ComboBox2, Edit33, Edit126, Edit30, MaskEdit2, ComboBox3})
        w->installEventFilter(this);
}

// Controls a form never shows, and the captions that differ by form.
void StationFrame::applyStationLayout()
{
    // Visibility is settled here from the traits, while browseState() and editState() change only
    // whether a command is enabled. A command hidden for a station thus stays hidden when they
    // enable it.
    const StationTraits &t = m_traits;
    const bool counter = t.station == Station::Paid;
    SpeedButton26->setVisible(t.addShown);
    SpeedButton27->setVisible(t.headerCommands);
    SpeedButton28->setVisible(t.headerCommands);
    SpeedButton30->setVisible(t.headerCommands);
    Button29->setVisible(t.headerCommands);
    SpeedButton7->setVisible(t.stationPages);
    SpeedButton13->setVisible(t.stationPages);
    SpeedButton14->setVisible(t.stationPages);
    SpeedButton15->setVisible(t.refreshButton);
    SpeedButton8->setVisible(t.counterButtons);
    SpeedButton5->setVisible(t.counterButtons);
    navFirst->setVisible(t.navigatorFirstLast);
    navLast->setVisible(t.navigatorFirstLast);
    Panel3->setVisible(t.byDateAndRoom);
    Button34->setVisible(t.endStepShown);
    RadioGroup10->setVisible(counter);
    // The counter reuses four buttons under other captions. buildControls() connects none of these
    // four, so their clicks have to be handled where the meaning for the station is known.
    if (counter) {
        SpeedButton1->setText(QStringLiteral("ค้นหา พิมพ์ฉุกเฉิน"));
        SpeedButton7->setText(QStringLiteral("รายงาน"));
        SpeedButton14->setText(QStringLiteral("Refresh"));
        SpeedButton8->setText(QStringLiteral("ใบนัด"));
    }
    Panel7->hide();
    Panel4->hide();
    Panel15->hide();
}

// Gives the beginning shared by the visit numbers of the current tax mode, chosen from the first
// two prefixes. It is empty when the mode has no series, and callers have to test for that.
QString StationFrame::seriesHead() const
{
    const auto series = visitnum::seriesFor(m_taxMode, m_prefix[0], m_prefix[1]);
    return series ? series->head : QString();
}

// Qt sends a show event each time the window appears again, not just the first time.
// FormActivate() therefore keeps its own flag to run the set-up once.
void StationFrame::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    FormActivate();
}

void StationFrame::FormActivate()
{
    // The flag is set on the last line of runFirstActivation(). A set-up broken off by an
    // exception leaves it false, and the next show event tries again from the start.
    if (m_setUp)
        return;
    ui::guard([&] { runFirstActivation(); });
}

// Brings the window from empty to showing its first visit. The steps depend on each other: the
// settings supply the prefixes and the tax mode, the tax mode sets the totals and the series tag,
// and the queue is read with the prefixes, the dates and the room filter. The level rules come
// after the loads, because loading a visit also switches the edit and delete commands.
void StationFrame::runFirstActivation()
{
    const StationTraits &t = m_traits;
    const bool counter = t.station == Station::Paid;
    PageControl1->setCurrentWidget(TabSheet1);
    if (!counter) {
        PageControl2->setCurrentWidget(TabSheetScreening);
        Button7->setEnabled(false);
        Button34->setEnabled(false);
    }
    // Has to be "normal" before the first queue is read, or Table1DataChange() would ignore the
    // row and leave the page blank.
    m_mode = QStringLiteral("normal");
    m_tag = main_doc_kind;
    Panel7->hide();
    Panel4->hide();
    Panel15->hide();
    Panel5->show();
    if (t.byDateAndRoom) {
        DateTimePicker1->setDate(QDate::currentDate());
        DateTimePicker2->setDate(QDate::currentDate());
    }
    setWindowTitle(t.windowCaption);
    chrome::placeFixed(this, QPoint(counter ? 5 : 2, 2));
    fitIntoClientArea();
    ClearVisitFields();
    lockFields();
    if (counter)
        Panel5->hide();
    if (t.byDateAndRoom)
        LoadLabTestLabels();
    // Must come before applyTaxMode() and LoadVisitQueue(), which both read m_taxMode.
    // applyTaxMode() also replaces the m_tag set above with 1 or 2.
    readSettings();
    applyTaxMode();
    // The room filter comes before the first list, which reads it.
    if (t.byDateAndRoom)
        fillRoomFilter();
    LoadVisitQueue();
    Table1->first();
    TableMaker->setSql(QStringLiteral("select * from maker"));
    TableMaker->open();
    loadClinicPicture();
    readClinicHeader();
    if (t.lastRowAtSetup)
        Table1->last();
    Label4->setText(QStringLiteral("วันที่รักษา"));
    Label14->setText(QStringLiteral("เลขประชาชน"));
    // A negative limit means that the station has no such rule. Otherwise a lower level number
    // carries more rights: with a limit of 3, level 3 may edit and level 4 may not. An empty queue
    // leaves nothing to edit.
    if (t.setupEditLimit >= 0)
        SpeedButton27->setEnabled(main_user_level <= t.setupEditLimit && !Table1->isEmpty());
    if (t.setupDeleteByLevel)
        SpeedButton28->setVisible(main_user_level <= 3);
    // These commands make sense only while a header is being edited; editState() enables them and
    // browseState() turns them off again.
    for (QWidget *w :
         std::initializer_list<QWidget *>{Button1, SpeedButton6, Button29, Button25, SpeedButton30})
        w->setEnabled(false);
    ComboBox3->setEnabled(true);
    LabelCredit->setEnabled(true);
    m_setUp = true;
}

void StationFrame::readSettings()
{
    const QSqlRecord r = db::Query::selectOne(m_conn.db(), QStringLiteral("select * from servsys"));
    auto text = [&](const char *name) { return r.value(QLatin1String(name)).toString(); };
    // Reads the columns PREFIX1 to PREFIX4 into m_prefix[0] to m_prefix[3]. The temporary byte
    // array behind constData() lives until the end of the statement, which is as long as text()
    // needs it.
    for (int i = 0; i < 4; ++i)
        m_prefix[i] = text(QStringLiteral("PREFIX%1").arg(i + 1).toLatin1().constData());
    my_label_top = r.value(QStringLiteral("LABEL_TOP")).toDouble();
    my_label_left = r.value(QStringLiteral("LABEL_LEFT")).toDouble();
    m_taxMode = text("F_PER1");
    m_line2 = text("LINE2");
    if (m_traits.rollHeadAtSetup)
        my_roll_head = m_line2;
}

// Reads again the prefixes, the tax mode and LINE2, so a change made in the settings since the
// window opened is taken up. The label position is left as first read, and the tax controls are
// not switched here; that is the work of applyTaxMode().
void StationFrame::refreshPrintSettings()
{
    const QSqlRecord r = db::Query::selectOne(m_conn.db(), QStringLiteral("select * from servsys"));
    for (int i = 0; i < 4; ++i)
        m_prefix[i] = r.value(QStringLiteral("PREFIX%1").arg(i + 1)).toString();
    m_taxMode = r.value(QStringLiteral("F_PER1")).toString();
    m_line2 = r.value(QStringLiteral("LINE2")).toString();
}

// Only the exact text "0" means no VAT; another value, even an empty one, counts as VAT. With VAT
// the tax label and its amount are shown, the rate is 7 and the tag 2. Without it the discount box
// is shown instead, the rate is 0 and the tag 1.
void StationFrame::applyTaxMode()
{
    const bool vat = m_taxMode != QLatin1String("0");
    LabelTax->setVisible(vat);
    Label25->setVisible(vat);
    LabelDiscount->setVisible(!vat);
    Edit133->setVisible(!vat);
    m_vatRate = vat ? 7.0 : 0.0;
    // deleteVisit() picks the number series by this tag, so it has to agree with the tax mode the
    // queue was read in.
    m_tag = vat ? 2 : 1;
}

void StationFrame::fillRoomFilter()
{
    db::Query rooms(&m_conn);
    rooms.setSql(QStringLiteral("select room_no from room"));
    rooms.open();
    // Clearing and refilling the box changes its current entry several times. The blocker keeps
    // those steps from being announced as if the user had chosen a room.
    const QSignalBlocker block(ComboBox1);
    ComboBox1->clear();
    ComboBox1->addItem(allRooms);
    for (int i = 0; i < rooms.recordCount(); ++i)
        ComboBox1->addItem(rooms.value(i, QStringLiteral("room_no")).toString());
    ComboBox1->setCurrentIndex(0);
}

void StationFrame::loadClinicPicture()
{
    // A clinic without its picture still gets its set-up: the frame stays empty.
    const QImage image(my_app_path + m_traits.pictureFile);
    ClinicPicture->setPixmap(image.isNull() ? QPixmap() : QPixmap::fromImage(image));
}

// How far this reads depends on the station. The counter stops after the number, name and two
// address lines; the others add the fourth address line and the postcode; and only a station set
// to SharedVariables goes on to fill the global variables used beyond this window.
void StationFrame::readClinicHeader()
{
    const QSqlRecord r =
        db::Query::selectOne(m_conn.db(), QStringLiteral("select * from norvasys"));
    auto text = [&](const char *name) { return r.value(QLatin1String(name)).toString(); };
    m_ofNo = text("OF_NO");
    m_ofName = text("OF_NAME");
    m_ofAdd1 = text("OF_ADD1");
    m_ofAdd2 = text("OF_ADD2");
    if (m_traits.clinicHeader == ClinicHeaderUse::CounterWindow)
        return;
    m_ofAdd4 = text("OF_ADD4");
    m_ofZip = text("OF_ZIP");
    if (m_traits.clinicHeader != ClinicHeaderUse::SharedVariables)
        return;
    my_office_no = m_ofNo;
    my_of_name = m_ofName.trimmed();
    my_of_add1 = m_ofAdd1;
    my_of_add2 = m_ofAdd2;
    my_of_add4 = m_ofAdd4;
    my_of_zip = m_ofZip;
    my_of_tel = text("OF_TEL");
    my_of_fax = text("OF_FAX");
    my_of_email = text("OF_EMAIL");
    // Joins the address parts with single spaces and leaves out empty ones, so that no double
    // space appears: "12 Road", "" and "Town" give "12 Road Town".
    my_label_address = m_ofAdd1;
    if (!m_ofAdd2.isEmpty())
        my_label_address += QLatin1Char(' ') + m_ofAdd2;
    if (!m_ofAdd4.isEmpty())
        my_label_address += QLatin1Char(' ') + m_ofAdd4;
}

void StationFrame::LoadLabTestLabels()
{
    // The lab room's order, so a result shows here under the test it was typed against.
    m_labCaptions = labtests::lineCaptions(m_conn.db());
}

// Builds the queue statement afresh from the series, the dates, the room and the station's state,
// and opens it. Text and parameters are cleared first because the same query object serves each
// reload, and the conditions can differ from one to the next. Callers choose the row to stand on
// afterwards.
void StationFrame::LoadVisitQueue()
{
    const StationTraits &t = m_traits;
    const QString substr = db::substrFunction(my_dataset_no);
    Table1->clearParams();
    Table1->clearSql();
    Table1->addSql(QStringLiteral(" select * from service "));
    // Compares the first five characters of the visit number with the series head, so the head has
    // to be five characters long to match. The substring function is named differently by the
    // databases, hence the placeholder.
    Table1->addSql(QStringLiteral(" where %1(serv_no,1,5) =:p_prefix ").arg(substr));
    if (t.byDateAndRoom) {
        Table1->addSql(QStringLiteral(" and ") +
                       db::sortableDate(QStringLiteral("serv_date"), my_dataset_no) +
                       QStringLiteral(" between :mBegin and :mEnd "));
        // The box is editable, and typed text can leave the index at 0. All rooms are therefore
        // meant only when the text is still that of entry 0 as well.
        const bool everyRoom =
            ComboBox1->currentIndex() == 0 && ComboBox1->currentText() == ComboBox1->itemText(0);
        // Both forms use the same parameter. For all rooms the bound value is the caption itself,
        // so the test asks for a room_no that differs from it.
        Table1->addSql(everyRoom ? QStringLiteral(" and room_no <> :p_room ")
                                 : QStringLiteral(" and room_no = :p_room "));
        // The bounds are bound as year, month and day in one text, the form the column is
        // converted to above. between includes both ends, so the same date in both boxes lists
        // that one day.
        Table1->setParam(QStringLiteral("mBegin"),
                         sortableText(DateToThaiStr(DateTimePicker1->date())));
        Table1->setParam(QStringLiteral("mEnd"),
                         sortableText(DateToThaiStr(DateTimePicker2->date())));
        Table1->setParam(QStringLiteral("p_room"), ComboBox1->currentText());
        // Keeps the room this list was read with, since the text in the box may be changed
        // afterwards without a reload.
        m_queueRoom = ComboBox1->currentText();
    }
    // A negative listedState means that the station lists visits in whatever state they are.
    // Otherwise visits leave the list once another step has moved them on.
    if (t.listedState >= 0)
        Table1->addSql(QStringLiteral(" and process = %1 ").arg(t.listedState));
    Table1->addSql(t.byServTime ? QStringLiteral(" order by serv_time ")
                                : QStringLiteral(" order by serv_no "));
    // A tax mode that names no series binds nothing: the list stays empty.
    const QString head = seriesHead();
    if (!head.isEmpty())
        Table1->setParam(QStringLiteral("p_prefix"), head);
    Table1->open();
}

// Shows the visit the queue now stands on. Outside "normal" the call is ignored: during an edit it
// would overwrite what the user has typed, and during a deletion it would load a visit that is
// just being removed.
void StationFrame::Table1DataChange()
{
    if (m_mode != QLatin1String("normal"))
        return;
    ui::guard([&] {
        if (!m_traits.headerCommands) {
            LoadVisit();
            return;
        }
        my_roll_serv_no = Table1->text(QStringLiteral("serv_no"));
        my_roll_date = Table1->text(QStringLiteral("serv_date"));
        my_roll_head = m_line2;
        LoadVisit();
        showScreening();
        enableBySelection();
        // Comes last because enableBySelection() has just switched commands on by level; this
        // station's restrictions must win over that.
        if (m_traits.restrictedCommands && !Table1->isEmpty())
            disableRestrictedCommands();
    });
}

// Sets the commands for the visit under the cursor. The edit and delete limits are applied only
// when they are not negative, so a station without a rule keeps the state that was set before.
void StationFrame::enableBySelection()
{
    const StationTraits &t = m_traits;
    if (Table1->isEmpty()) {
        // The end-of-step button stays usable on an empty list, because Button34Click() answers
        // that case with a message of its own.
        Button34->setEnabled(true);
        SpeedButton1->setEnabled(false);
        SpeedButton27->setEnabled(false);
        SpeedButton28->setEnabled(false);
        return;
    }
    SpeedButton1->setEnabled(true);
    Button34->setEnabled(true);
    if (t.selectionEditDeleteLimit >= 0) {
        const bool allowed = main_user_level <= t.selectionEditDeleteLimit;
        SpeedButton27->setEnabled(allowed);
        SpeedButton28->setEnabled(allowed);
    }
    // Runs after the common limit, so for deleting this one decides when a station has both. With
    // a common limit of 3 and a delete limit of 1, level 2 could edit but not delete.
    if (t.selectionDeleteLimit >= 0)
        SpeedButton28->setEnabled(main_user_level <= t.selectionDeleteLimit);
}

void StationFrame::disableRestrictedCommands()
{
    // The label panel's "กลับ" stays usable: without it the panel could only be left by
    // printing.
    for (QWidget *w : std::initializer_list<QWidget *>{SpeedButton27, SpeedButton28, SpeedButton7,
                                                       SpeedButton14, SpeedButton9, Button29})
        w->setEnabled(false);
}

void StationFrame::showScreening()
{
    if (!m_traits.screeningRows)
        return;
    // Ordered by the real date (the stored text begins with the day), so the last row is the
    // latest screening.
    QueryFilter->setSql(
        QStringLiteral(" select * from filter where cust_no =:p_cust_no  order by ") +
        db::sortableDate(QStringLiteral("inv_date"), my_dataset_no) + QStringLiteral(", inv_no "));
    QueryFilter->setParam(QStringLiteral("p_cust_no"), Table1->text(QStringLiteral("cust_no")));
    QueryFilter->open();
    // Stands on the latest screening, so that the note beside the grid is the one belonging to
    // that row.
    QueryFilter->last();
    Memo8->setPlainText(QueryFilter->text(QStringLiteral("remark")));
}

// Fills the page from the visit row and from the patient's record, read fresh by cust_no. The
// name, card and address shown are thus the patient's present ones, while the room, complaint,
// notes, term and due date are those kept with the visit. The visit number and the discount have
// to be in their boxes before the totals are computed, as ComputeVisitTotals() reads both from
// there.
void StationFrame::LoadVisit()
{
    const db::Query &v = *Table1;
    QueryCustomer->setSql(
        QStringLiteral(" select * from customer where cust_no =:p_cust_no order by cust_name "));
    QueryCustomer->setParam(QStringLiteral("p_cust_no"), v.text(QStringLiteral("cust_no")));
    QueryCustomer->open();
    if (m_traits.byDateAndRoom && v.isEmpty())
        SpeedButton27->setEnabled(false);

    Edit18->setText(v.text(QStringLiteral("serv_no")));
    MaskEdit2->setText(v.text(QStringLiteral("serv_date")));
    ComboBox2->setEditText(v.text(QStringLiteral("maker_name")));
    m_heldSettled = v.integer(QStringLiteral("fg_ok"));
    m_heldState = v.integer(QStringLiteral("process"));
    // An empty list has no visit whose state could be shown.
    chrome::setChoice(stateChoice, v.isEmpty() ? -1 : m_heldState);

    const db::Query &c = *QueryCustomer;
    const QString custNo = c.text(QStringLiteral("cust_no"));
    my_picture_cust_no = custNo;
    Edit119->setText(custNo);
    Edit120->setText(c.text(QStringLiteral("cust_name")));
    Edit132->setText(c.text(QStringLiteral("cust_card")));
    const QString birth = c.text(QStringLiteral("cust_birth"));
    Edit5->setText(birth);
    Edit3->clear();
    m_heldAgeYears.clear();
    // A missing birth date, or one that holds only slashes, leaves the age blank, since there is
    // no date to convert.
    if (!birth.trimmed().isEmpty() && !isEmptyDate(birth)) {
        const QDate born = ThaiStrToDate(birth);
        // Two ages are kept: the box shows the patient's age on the day of the visit, and
        // m_heldAgeYears holds the age in years as of today.
        Edit3->setText(AgeText(born, ThaiStrToDate(MaskEdit2->text())));
        m_heldAgeYears = AgeYearsText(born, QDate::currentDate());
    }
    Edit1->setText(c.text(QStringLiteral("cust_sex")));
    Edit129->setText(c.text(QStringLiteral("cust_blood")));
    Edit128->setText(c.text(QStringLiteral("cust_alg")));
    Edit121->setText(c.text(QStringLiteral("cust_add1")));
    Edit122->setText(c.text(QStringLiteral("cust_add2")));
    Edit123->setText(c.text(QStringLiteral("cust_add4")));
    Edit124->setText(c.text(QStringLiteral("cust_tel")));

    Edit33->setText(v.text(QStringLiteral("room_no")));
    Edit126->setText(v.text(QStringLiteral("damage")));
    Edit30->setText(v.text(QStringLiteral("sickness")));
    Edit32->setText(v.text(QStringLiteral("sick_group")));
    Memo1->setPlainText(v.text(QStringLiteral("rem")));
    Memo6->setPlainText(Memo1->toPlainText());
    Memo2->setPlainText(v.text(QStringLiteral("rem2")));
    Memo5->setPlainText(Memo2->toPlainText());
    Edit133->setText(text::formatFloat(editMask, v.number(QStringLiteral("discount"))));
    Edit134->setText(QString::number(v.integer(QStringLiteral("tax"))));
    const QString business = v.text(QStringLiteral("type_business"));
    // The stored values "1" and "2" both stand under the second button; "0" is the first.
    if (business == QLatin1String("0"))
        businessChoice->button(0)->setChecked(true);
    else if (business == QLatin1String("1") || business == QLatin1String("2"))
        businessChoice->button(1)->setChecked(true);

    m_heldCredit = v.text(QStringLiteral("cust_cre"));
    // The term list is not editable, so a stored term that is not among its entries shows as
    // blank. m_heldCredit still holds the stored text.
    setCombo(ComboBox3, m_heldCredit);
    loadPhoto(custNo);
    MaskEdit5->setText(v.text(QStringLiteral("due_date")));
    ComputeVisitTotals();
    // Stands on the last line by auto. This follows the computing step, which opens the query
    // again and so loses the former position.
    q_service1->last();
    ShowVisitTotals();
}

void StationFrame::loadPhoto(const QString &custNo)
{
    // As in the patient register: a code that could point outside the photo folder names no
    // photo, and a clinic without temp.jpg shows an empty frame instead of an error box at
    // every visit it loads.
    const QString name =
        custNo.isEmpty() ? QStringLiteral("temp.jpg") : registers::patientPhotoName(custNo);
    PhotoName->setText(name);
    QImage photo;
    if (!registers::loadMemberPicture(name, photo)) {
        PhotoName->setText(QStringLiteral("ไม่พบรูป ..."));
        photo = registers::standInPhoto();
    }
    Image1->setPixmap(photo.isNull() ? QPixmap() : QPixmap::fromImage(photo));
}

void StationFrame::ClearVisitFields()
{
    for (QLineEdit *e : {Edit18, MaskEdit2, Edit119, Edit120, Edit132, Edit5, Edit3, Edit1, Edit129,
                         Edit128, Edit121, Edit122, Edit123, Edit124, MaskEdit5})
        e->clear();
    if (m_traits.station != Station::Paid) {
        Edit126->clear();
        Edit30->clear();
        Edit32->clear();
    }
    ComboBox2->setEditText(QString());
    for (QLabel *l : {Label20, Label25, Label28})
        l->clear();
    Memo1->clear();
    Memo2->clear();
    ComboBox3->setCurrentIndex(-1);
    // Zero rather than blank, because the text of this box is read as an amount when the totals
    // are computed.
    Edit133->setText(QStringLiteral("0"));
    Edit134->setText(QStringLiteral("0"));
    businessChoice->button(0)->setChecked(true);
}

// Makes the boxes read-only instead of disabling them. nextInEnterOrder() passes over disabled
// boxes, so Return can still walk through a visit that is merely being viewed.
void StationFrame::lockFields()
{
    for (QLineEdit *e :
         {Edit18, MaskEdit2, Edit119, Edit120, Edit132, Edit5, Edit3, Edit1, Edit129, Edit128,
          Edit121, Edit122, Edit123, Edit124, MaskEdit5, Edit126, Edit30, Edit32, Edit33})
        e->setReadOnly(true);
    for (QPlainTextEdit *m : {Memo1, Memo2, Memo5, Memo6})
        m->setReadOnly(true);
    ComboBox2->lineEdit()->setReadOnly(true);
}

// Opens only what may be changed in a visit: the notes, the complaint, the disease, the room and
// the doctor. The patient's details stay read-only, as does the disease group. The visit date is
// released separately by SpeedButton27Click().
void StationFrame::unlockFields()
{
    for (QPlainTextEdit *m : {Memo1, Memo2, Memo5, Memo6})
        m->setReadOnly(false);
    for (QLineEdit *e : {Edit126, Edit30, Edit33})
        e->setReadOnly(false);
    ComboBox2->lineEdit()->setReadOnly(false);
}

// The counterpart of editState(): navigation and the commands on, saving and cancelling off. The
// two functions name the same controls, so a command added to one has to be added to the other, or
// it would stay in its last state after an edit.
void StationFrame::browseState()
{
    DBNavigator1->setEnabled(true);
    for (QWidget *w : std::initializer_list<QWidget *>{Button1, SpeedButton6, Button25})
        w->setEnabled(false);
    for (QWidget *w : std::initializer_list<QWidget *>{
             SpeedButton9, SpeedButton27, SpeedButton4, SpeedButton13, SpeedButton28, SpeedButton2,
             SpeedButton5, SpeedButton1, SpeedButton7, SpeedButton8, Button7, SpeedButton15,
             SpeedButton26})
        w->setEnabled(true);
    Button29->setEnabled(false);
    SpeedButton30->setEnabled(false);
    Panel5->show();
    Edit133->setReadOnly(true);
    // A level that may not edit keeps the command off after a save or a line change too.
    if (m_traits.setupEditLimit >= 0 && main_user_level > m_traits.setupEditLimit)
        SpeedButton27->setEnabled(false);
}

// While a header is edited the user must not leave the visit, so navigation, the other commands
// and closing by the button are off until a save or a cancel. The list of controls mirrors
// browseState().
void StationFrame::editState()
{
    DBNavigator1->setEnabled(false);
    for (QWidget *w : std::initializer_list<QWidget *>{Button1, SpeedButton6, Button25})
        w->setEnabled(true);
    for (QWidget *w : std::initializer_list<QWidget *>{
             SpeedButton9, SpeedButton27, SpeedButton4, SpeedButton13, SpeedButton28, SpeedButton2,
             SpeedButton5, SpeedButton1, SpeedButton7, SpeedButton8, Button7, SpeedButton15,
             SpeedButton26})
        w->setEnabled(false);
    Button29->setEnabled(true);
    SpeedButton30->setEnabled(true);
    Panel5->show();
    Edit133->setReadOnly(false);
}

void StationFrame::SpeedButton27Click()
{
    ui::guard([&] {
        if (Table1->isEmpty())
            return;
        // Set before the fields are opened. From here on Table1DataChange() ignores row changes,
        // so a move in the queue cannot overwrite what is being typed.
        m_mode = QStringLiteral("edit");
        unlockFields();
        editState();
        // Stations other than Serv are switched to the lines page with its buttons hidden;
        // editState() has just shown that panel, so hiding it has to come after.
        if (m_traits.station != Station::Serv) {
            PageControl2->setCurrentWidget(TabSheet5);
            Panel5->hide(); // no line changes while the header is edited
        }
        MaskEdit2->setReadOnly(false);
        // The row is kept so that a save or a cancel can return to it. The number held below is
        // the key SaveVisit() updates by, taken now so that it stays that of the visit the edit
        // began with.
        m_bookmark = Table1->row();
        m_heldServNo = Edit18->text();
        m_heldDate = MaskEdit2->text();
        Edit126->setFocus();
    });
}

// Reads the queue again and stands on the given row, or on the last one for a negative number. The
// list may have become shorter meanwhile, so the row is limited: row 7 in a list of 5 becomes row
// 4. The visit is then loaded outright, without relying on a change of row.
void StationFrame::reloadAndShow(int row)
{
    LoadVisitQueue();
    if (row < 0)
        Table1->last();
    else
        Table1->setRow(qMin(row, Table1->recordCount() - 1));
    LoadVisit();
}

void StationFrame::SpeedButton30Click()
{
    ui::guard([&] {
        switch (m_traits.cancel) {
        case CancelRule::BackToLastRow:
            // The mode goes back to "normal" before the reload in both cases, or the row change
            // that follows would be ignored and the abandoned text would stay on the page.
            lockFields();
            m_mode = QStringLiteral("normal");
            reloadAndShow(-1);
            browseState();
            break;
        case CancelRule::BackToRememberedRow:
            // The cancel may come from one of the large editor pages, so the visit page is brought
            // back first. The visit is shown again through the row change, not by a direct load.
            PageControl1->setCurrentWidget(TabSheet1);
            browseState();
            lockFields();
            m_mode = QStringLiteral("normal");
            LoadVisitQueue();
            Table1->setRow(qMin(m_bookmark, Table1->recordCount() - 1));
            break;
        case CancelRule::Absent:
            break;
        }
    });
}

void StationFrame::Button29Click()
{
    ui::guard([&] {
        if (ComboBox2->currentText().isEmpty()) {
            ui::message(QStringLiteral(" ขาดข้อมูลแพทย์..."));
            return;
        }
        // A cash visit counts as settled, 1, and one with a credit term as open, 0. SaveVisit()
        // stores the value in fg_ok.
        m_heldSettled = ComboBox3->currentText() == QStringLiteral("สด") ? 1 : 0;
        saveHeader();
    });
}

void StationFrame::saveHeader()
{
    SaveVisit();
}

// Checks the header, then recomputes the totals and writes the whole record in one transaction.
// Only "edit" gets that far. An empty date ends it without a word, a wrong one with a message; in
// both cases the mode is unchanged, so the user can go on typing.
void StationFrame::SaveVisit()
{
    const double discount = amountOf(Edit133->text());
    m_heldCredit = ComboBox3->currentText();
    m_heldDate = MaskEdit2->text();
    m_heldDue = MaskEdit5->text();
    if (isEmptyDate(m_heldDate))
        return;
    if (!IsThaiDate(m_heldDate)) {
        ui::message(QStringLiteral("ข้อมูลวันที่ผิด..."));
        return;
    }
    if (m_mode != QLatin1String("edit"))
        return;

    const QString custNo = Edit119->text();
    // Sets m_doctorCode and m_doctorShare, which the values below store and use for the doctor's
    // part of the net total.
    LookupDoctor(ComboBox2->currentText());
    // The totals are read from the lines and written under one write lock: a line saved by
    // another station in between would otherwise be missing from the stored sum.
    const auto headerValues = [&] {
        // Called inside the transaction after the totals are computed; building the map earlier
        // would store the sums of the last load. The bill number joins the last two digits of the
        // year, the month, the fifth character of the visit number and the patient code:
        // 05/03/2567, a fifth character of 1 and the code 0012 give 670310012.
        return QVariantMap{
            {QStringLiteral("ppbill"),
             m_heldDate.mid(8, 2) + m_heldDate.mid(3, 2) + m_heldServNo.mid(4, 1) + custNo},
            {QStringLiteral("pof_no"), m_ofNo},
            {QStringLiteral("pserv_date"), m_heldDate},
            {QStringLiteral("pcust_no"), custNo},
            {QStringLiteral("pcust_name"), Edit120->text()},
            {QStringLiteral("pcust_card"), Edit132->text()},
            {QStringLiteral("pcust_cre"), m_heldCredit},
            {QStringLiteral("pdiscount"), discount},
            {QStringLiteral("psdisc"), m_totals.discount},
            {QStringLiteral("ptax"), int(m_vatRate)},
            {QStringLiteral("pstax"), m_totals.vat},
            {QStringLiteral("pdamage"), Edit126->text()},
            {QStringLiteral("psickness"), Edit30->text()},
            {QStringLiteral("psick_group"), Edit32->text()},
            {QStringLiteral("precieve_no"), QString("")},
            {QStringLiteral("proom_no"), Edit33->text()},
            {QStringLiteral("pmaker_no"), m_doctorCode},
            {QStringLiteral("pmaker_name"), ComboBox2->currentText()},
            {QStringLiteral("pmaker_perc"), m_doctorShare},
            {QStringLiteral("pfor_maker"), doctorShare(m_doctorShare, m_totals.net)},
            {QStringLiteral("peval_date"), QString("")},
            {QStringLiteral("pfini_date"), QString("")},
            {QStringLiteral("precv_date"), QString("")},
            {QStringLiteral("pdue_date"), m_heldDue},
            {QStringLiteral("psum"), m_totals.sum},
            {QStringLiteral("ptotal"), m_totals.total},
            {QStringLiteral("prem"), Memo1->toPlainText()},
            {QStringLiteral("prem2"), Memo2->toPlainText()},
            {QStringLiteral("pearnest"), 0},
            {QStringLiteral("pservice"), 0},
            {QStringLiteral("pspart"), 0},
            {QStringLiteral("pfp"), QString("")},
            {QStringLiteral("pf_ok"), QString("")},
            {QStringLiteral("pfg_ok"), m_heldSettled},
            {QStringLiteral("pwarn_term"), QString("")},
            {QStringLiteral("pwarn_date"), QString("")},
            {QStringLiteral("pspr_no"), QStringLiteral("0")},
            {QStringLiteral("ptype_business"),
             QString::number(qMax(0, businessChoice->checkedId()))},
            // Sortable text: the payment counter orders its list by it.
            {QStringLiteral("pserv_time"),
             QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))},
            {QStringLiteral("pserv_no"), m_heldServNo},
        };
    };
    // The state is left as it stands: an end of step or a payment made meanwhile by another
    // station must not be undone by this save.
    int written = 0;
    // An exception and an update that found no row both end with written at 0 and share one
    // message. Neither unlocks the window's state: the mode is still "edit" and the typed text is
    // still there for another try.
    try {
        db::inTransaction(m_conn.db(), [&] {
            // Reads the lines again over the same connection, so the read belongs to this
            // transaction, and leaves the result in m_totals for headerValues().
            ComputeVisitTotals();
            written = db::Query::execute(
                m_conn.db(),
                QStringLiteral(
                    " update service  set  pbill=:ppbill,of_no=:pof_no,serv_date=:pserv_date, "
                    " cust_no=:pcust_no,cust_name=:pcust_name,cust_card=:pcust_card,"
                    "cust_cre=:pcust_cre,discount=:pdiscount, "
                    " sdisc=:psdisc,tax=:ptax,stax=:pstax, "
                    " damage=:pdamage,sickness=:psickness,sick_group=:psick_group,"
                    "recieve_no=:precieve_no,room_no=:proom_no,maker_no=:pmaker_no,"
                    "maker_name=:pmaker_name,maker_perc=:pmaker_perc, "
                    " for_maker=:pfor_maker,eval_date=:peval_date,fini_date=:pfini_date,"
                    "recv_date=:precv_date,due_date=:pdue_date, "
                    " sum=:psum,total=:ptotal,rem=:prem, "
                    " rem2=:prem2,earnest=:pearnest,service=:pservice,spart=:pspart, "
                    " fp=:pfp,f_ok=:pf_ok,fg_ok=:pfg_ok,warn_term=:pwarn_term,warn_date=:pwarn_"
                    "date, "
                    " spr_no=:pspr_no,type_business=:ptype_business,serv_time=:pserv_time "
                    " where serv_no =:pserv_no "),
                headerValues());
        });
    } catch (const std::exception &) {
        written = 0;
    }
    if (written == 0) { // failed, or the visit is gone: nothing was saved
        ui::message(saveFailed);
        return;
    }
    ShowVisitTotals();
    try {
        lockFields();
        m_mode = QStringLiteral("normal");
        // reloadAndShow() takes a negative row to mean the last one. The limit at 0 keeps an unset
        // bookmark from jumping there.
        reloadAndShow(qMax(0, m_bookmark));
        browseState();
    } catch (const std::exception &) {
        ui::message(saveFailed);
    }
}

void StationFrame::LookupDoctor(const QString &name)
{
    // A name that matches no doctor leaves no code and no share of an earlier look-up.
    m_doctorCode.clear();
    m_doctorShare = 0;
    const QSqlRecord r = db::Query::selectOne(
        m_conn.db(),
        QStringLiteral("select mak_no, mak_name, mak_com from maker where mak_name =:q_t_name "),
        {{QStringLiteral("q_t_name"), name}});
    if (r.isEmpty())
        return;
    m_doctorCode = r.value(0).toString();
    // The values are read by position, so the order in the select counts: 0 is the code, 1 the
    // name and 2 the share.
    m_doctorShare = r.value(2).toDouble();
}

// Works only in "add" and "edit", so that browsing cannot alter a due date. With a date that is
// not valid yet the former due date stays, as there is nothing to count from.
void StationFrame::DueDateFromTerm()
{
    if (m_mode != QLatin1String("add") && m_mode != QLatin1String("edit"))
        return;
    if (!IsThaiDate(MaskEdit2->text()))
        return;
    m_heldDue = DueDateText(MaskEdit2->text(), ComboBox3->currentText());
    MaskEdit5->setText(m_heldDue);
}

void StationFrame::ComboBox3Click()
{
    ui::guard([&] { DueDateFromTerm(); });
}

// Reads the lines of the visit whose number stands in Edit18 and sums them into m_totals, with the
// tax mode and the discount as typed. It relies on both boxes being filled first. The query stays
// open afterwards, since the lines grid shows it. Nothing is displayed here; ShowVisitTotals()
// does that.
void StationFrame::ComputeVisitTotals()
{
    q_service1->setSql(
        QStringLiteral(" select * from service1  where serv_no =:pserv_no  order by auto "));
    q_service1->setParam(QStringLiteral("pserv_no"), Edit18->text());
    q_service1->open();
    QVector<VisitLineAmount> lines;
    // Reads the lines by index, taking the amount and the tax rate of each. Null values convert to
    // 0, and a visit without lines hands over an empty list.
    for (int i = 0; i < q_service1->recordCount(); ++i)
        lines.append({q_service1->value(i, QStringLiteral("sum")).toDouble(),
                      q_service1->value(i, QStringLiteral("tax_rate")).toDouble()});
    m_totals = computeVisitTotals(lines, m_taxMode, Edit133->text());
}

// Writes the last computed totals to the labels and then announces them, so that listeners find
// the new figures in place. Before the queue has been opened there is no visit to show, and no
// signal is sent.
void StationFrame::ShowVisitTotals()
{
    if (!Table1->isOpen())
        return;
    Label20->setText(text::formatFloat(moneyMask, m_totals.sum));
    Label25->setText(text::formatFloat(moneyMask, m_totals.vat));
    Label28->setText(text::formatFloat(moneyMask, m_totals.total));
    emit totalsShown();
}

// One row is enough for the answer: selectOne() gives an empty record when the visit has no lines.
bool StationFrame::hasLines(const QString &servNo)
{
    return !db::Query::selectOne(m_conn.db(),
                                 QStringLiteral(" select * from service1  where serv_no =:p_no "),
                                 {{QStringLiteral("p_no"), servNo}})
                .isEmpty();
}

// Removes a visit without lines, together with its screening and lab rows, and sets the number
// counter again, all in one transaction so that a failure undoes the whole. The refusal inside has
// to leave by an exception; that is what stops the deletes, and SpeedButton28Click() catches it.
void StationFrame::deleteVisit(const QString &servNo)
{
    QSqlDatabase d = m_conn.db();
    const auto series = visitnum::seriesForTag(m_tag, m_prefix[0], m_prefix[1]);
    db::inTransaction(d, [&] {
        // A line saved since the question would be left without its visit.
        if (hasLines(servNo) || !series)
            ui::fail(m_traits.deleteFailure);
        const QVariantMap no{{QStringLiteral("d_no"), servNo}};
        db::Query::execute(d, QStringLiteral(" delete from filter  where inv_no =:d_no "), no);
        // A reused number must not show another patient's lab results.
        db::Query::execute(d, QStringLiteral(" delete from lap  where serv_no =:d_no "), no);
        db::Query::execute(d, QStringLiteral(" delete from service  where serv_no =:d_no "), no);
        // Runs after the visit's row is gone, because the counter is worked out from the visits
        // that remain. The series was tested above, before it is used here.
        visitnum::recomputeCounter(d, *series, my_dataset_no);
    });
}

void StationFrame::SpeedButton28Click()
{
    ui::guard([&] {
        if (!m_traits.headerCommands || Table1->isEmpty())
            return;
        const QString servNo = Table1->text(QStringLiteral("serv_no"));
        // Checked before the question, so the user is not asked about a visit that cannot be
        // deleted. deleteVisit() checks once more inside its transaction, as a line may arrive
        // while the question is open.
        if (hasLines(servNo)) {
            ui::message(m_traits.deleteRefusal);
            return;
        }
        if (!ui::yesNo(QStringLiteral("ต้องการลบข้อมูลนี้ ?"))) {
            ui::message(QStringLiteral("ไม่ดำเนินการลบข้อมูล ..."));
            return;
        }
        // Anything other than "normal" keeps Table1DataChange() quiet during the deletion. Both
        // ways out set it back, and on success this comes before the reload so that the new row is
        // shown.
        m_mode = QStringLiteral("Delete");
        try {
            deleteVisit(servNo);
        } catch (const std::exception &) {
            m_mode = QStringLiteral("normal");
            ui::message(m_traits.deleteFailure);
            return;
        }
        m_mode = QStringLiteral("normal");
        ui::message(QStringLiteral("ข้อมูลถูกลบแล้ว  ..."));
        reloadAndShow(-1); // the selection step sets edit and delete by the level rules
    });
}

// Ends this station's step for the current visit: stores the time and moves the state from
// endStepFrom to endStepTo. The update itself tests the old state, so when two stations press at
// the same moment one of them changes the row and the other changes none.
void StationFrame::Button34Click()
{
    ui::guard([&] {
        if (Table1->isEmpty()) {
            ui::message(QStringLiteral("ไม่มีรายการ รักษา ..."));
            return;
        }
        try {
            // Only a visit still in this station's state moves on.
            const int moved = db::Query::execute(
                m_conn.db(),
                QStringLiteral(" update service  set  end_service=:pend_service, "
                               "process=:pprocess   where serv_no =:pserv_no "
                               " and process =:pfrom "),
                {{QStringLiteral("pend_service"),
                  QTime::currentTime().toString(QStringLiteral("HH:mm:ss"))},
                 {QStringLiteral("pprocess"), m_traits.endStepTo},
                 {QStringLiteral("pserv_no"), Table1->text(QStringLiteral("serv_no"))},
                 {QStringLiteral("pfrom"), m_traits.endStepFrom}});
            // No row moved means that the visit was no longer in the expected state, and the user
            // is told so instead of seeing the normal message.
            ui::message(moved > 0 ? m_traits.endStepMessage
                                  : QStringLiteral("รายการนี้ถูกปรับสถานะไปแล้วจากเครื่องอื่น "
                                                   "ไม่ได้ดำเนินการปรับ Process ... "));
            // The list is read again in either case. A visit that has moved on drops out where the
            // queue is limited to one state, and the first remaining one is shown.
            LoadVisitQueue();
            Table1->first();
            PageControl2->setCurrentWidget(TabSheet5);
        } catch (const std::exception &) {
            ui::message(QStringLiteral("ไม่สามารถดำเนินการได้ "));
        }
    });
}

void StationFrame::Button33Click()
{
    ui::guard([&] {
        LoadVisitQueue();
        Table1->first();
        PageControl2->setCurrentWidget(TabSheet5);
        // Labels are printed from lines, so the button needs at least one. The lines tested are
        // those loaded for the first visit of the new list.
        Button7->setEnabled(!q_service1->isEmpty());
        if (m_traits.restrictedCommands)
            disableRestrictedCommands();
    });
}

void StationFrame::SpeedButton15Click()
{
    // Reads the queue again with the dates and the room now in the boxes, to pick up visits sent
    // on by other stations.
    ui::guard([&] { LoadVisitQueue(); });
}

void StationFrame::fitIntoClientArea()
{
    // The window takes the main window's whole client area, at a fixed size: the lines grid
    // gets every row the screen has room for. On a smaller screen the page scrolls.
    auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget());
    // Applies only inside an MDI area. A frame shown on its own keeps the size its layout gives
    // it.
    if (!sub || !sub->mdiArea())
        return;
    const QSize area = sub->mdiArea()->viewport()->size();
    // The window's own position is taken off, so it ends at the edge of the area: 1200 by 700 with
    // the window at (5, 2) leaves 1195 by 698. placeFixed() therefore has to come before this
    // call.
    const QSize room(area.width() - sub->x(), area.height() - sub->y());
    if (room.width() <= 0 || room.height() <= 0)
        return;
    sub->setFixedSize(room);
}

void StationFrame::SpeedButton2Click()
{
    // Inside an MDI area the surrounding window is closed, since closing the frame alone would
    // leave an empty one behind.
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
        sub->close();
    else
        close();
}

void StationFrame::closeEvent(QCloseEvent *event)
{
    // The queries are closed before the connection they read through.
    for (db::Query *q : {Table1, q_service1, QueryCustomer, QueryFilter, TableMaker})
        q->close();
    m_conn.close();
    QWidget::closeEvent(event);
}

// The large editors of the diagnosis and the treatment record: the toolbar is hidden while
// one is shown, and nothing is written until the header save.
void StationFrame::openEditor(QWidget *page, QLineEdit *nameBox, QPlainTextEdit *editor,
                              const QPlainTextEdit *source)
{
    // The editor starts from the text now in the visit page's memo, including changes not yet
    // saved. Whether it can be typed in was settled by lockFields() or unlockFields(), so the page
    // can also be opened just for reading.
    PageControl1->setCurrentWidget(page);
    nameBox->setText(Edit120->text());
    editor->setPlainText(source->toPlainText());
    Panel2->hide();
    editor->setFocus();
}

void StationFrame::closeEditor(const QPlainTextEdit *editor, QPlainTextEdit *target)
{
    // Copies the text back whether or not it was changed. During browsing the editor is read-only,
    // so the copy returns the text it was given. There is no way here to leave the page and drop
    // the changes; that takes a cancel of the header edit.
    target->setPlainText(editor->toPlainText());
    PageControl1->setCurrentWidget(TabSheet1);
    Panel2->show();
}

void StationFrame::Button18Click()
{
    openEditor(rem1, Edit27, Memo6, Memo1);
}

void StationFrame::Button20Click()
{
    closeEditor(Memo6, Memo1);
}

void StationFrame::Button19Click()
{
    openEditor(rem2, Edit26, Memo5, Memo2);
}

void StationFrame::Button21Click()
{
    closeEditor(Memo5, Memo2);
}

// Decides when labels can be printed. Serv needs only the lines page to be open, the other
// stations also need a line on it, and the counter's button is left as it is.
void StationFrame::PageControl2Change()
{
    const bool linesShown = PageControl2->currentWidget() == TabSheet5;
    if (m_traits.station == Station::Serv)
        Button7->setEnabled(linesShown);
    else if (m_traits.station != Station::Paid)
        Button7->setEnabled(linesShown && !q_service1->isEmpty());
}

void StationFrame::Image2Click()
{
    // Stations without a help video have an empty path, and the button then does nothing.
    if (!m_traits.helpVideo.isEmpty())
        shell::open(m_traits.helpVideo);
}

// Gives the control that Return leads to from a given one, or null when there is none and the
// focus stays. The order is held as object names: a few special cases first, then a fixed chain.
QWidget *StationFrame::nextInEnterOrder(QWidget *from) const
{
    const QString name = from->objectName();
    const bool normal = m_mode == QLatin1String("normal");
    QString next;
    // With a patient code entered, or while browsing, the next box is the card number. With an
    // empty code during an edit the step goes straight to the name.
    if (name == QLatin1String("Edit119"))
        next = !Edit119->text().isEmpty() || normal ? QStringLiteral("Edit132")
                                                    : QStringLiteral("Edit120");
    else if (name == QLatin1String("ComboBox2"))
        next = m_traits.enterAfterDoctor;
    else {
        static const QStringList chain{
            QStringLiteral("Edit132"), QStringLiteral("Edit120"), QStringLiteral("Edit5"),
            QStringLiteral("Edit3"),   QStringLiteral("Edit1"),   QStringLiteral("Edit129"),
            QStringLiteral("Edit128"), QStringLiteral("Edit121"), QStringLiteral("Edit122"),
            QStringLiteral("Edit123"), QStringLiteral("Edit124"), QStringLiteral("ComboBox2")};
        const int i = chain.indexOf(name);
        // i + 1 stays inside the list: its last entry is ComboBox2, and that name was already
        // handled by the branch above.
        if (i >= 0)
            next = chain.at(i + 1);
        else if (name == QLatin1String("Edit33"))
            next = QStringLiteral("Edit126");
        else if (name == QLatin1String("Edit126"))
            next = QStringLiteral("Edit30");
        else if (name == QLatin1String("Edit30") && !normal)
            return Button29;
    }
    // A hidden or disabled box is replaced by its own successor until a usable one is found.
    // isVisibleTo() asks whether the box would show along with this frame, so the answer does not
    // depend on the window being on screen.
    QWidget *w = next.isEmpty() ? nullptr : findChild<QWidget *>(next);
    // Hidden and disabled boxes are passed over.
    while (w && (!w->isVisibleTo(this) || !w->isEnabled()))
        w = nextInEnterOrder(w);
    return w;
}

// Handles two things for the watched controls: it keeps the credit term from taking the focus
// while browsing, and it turns Return into a move to the next box. Other events go to the base
// class untouched.
bool StationFrame::eventFilter(QObject *watched, QEvent *event)
{
    // The term list is not covered by lockFields(), and with the focus its entry could be changed
    // by keys or the wheel. Outside an edit the focus is passed on to the visit date.
    if (event->type() == QEvent::FocusIn && watched == ComboBox3 &&
        m_mode == QLatin1String("normal")) {
        MaskEdit2->setFocus();
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    // Qt has two codes for this key: Key_Return for the main one and Key_Enter for the number pad.
    // Both are treated alike.
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return QWidget::eventFilter(watched, event);
    ui::guard([&] {
        // Return in the visit date first works out the due date from it, and during an edit goes
        // on to the term, the other value the due date depends on.
        if (watched == MaskEdit2) {
            DueDateFromTerm();
            if (m_mode == QLatin1String("add") || m_mode == QLatin1String("edit"))
                ComboBox3->setFocus();
            return;
        }
        // The due date is worked out again and the focus stays, because the term has no successor
        // in the chain.
        if (watched == ComboBox3) {
            DueDateFromTerm();
            return;
        }
        if (QWidget *next = nextInEnterOrder(static_cast<QWidget *>(watched)))
            next->setFocus();
    });
    // The key press has been used up. Passing it on would let the box act on Return as well, after
    // the focus has already moved.
    return true;
}

} // namespace stations
