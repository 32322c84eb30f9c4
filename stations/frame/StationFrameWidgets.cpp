/*
 * Builds the widget tree of a station window and fits it to the station described by m_traits.
 * buildControls runs the build steps in order, each storing widgets and layouts in the frame's
 * fields for later steps: toolbar, visit page, grid models, editor pages, then the signal
 * connections. Apart from Button1, the controls are created whatever the traits say, and
 * applyStationLayout afterwards hides or recaptions what differs. The place functions let further
 * widgets into layouts that the build kept. nextInEnterOrder works out which box follows another,
 * going by object names, so those names are part of the logic.
 */
#include "core/FormChrome.h"
#include "core/Globals.h"
#include "core/Shell.h"
#include "core/text/DateText.h"
#include "db/ColumnWidth.h"
#include "db/Dialect.h"
#include "db/Query.h"
#include "db/QueryModel.h"
#include "db/Transaction.h"
#include "platform/text/FormatFloat.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ThaiDateEdit.h"
#include "platform/ui/TypedCombo.h"
#include "registers/PatientPhoto.h"
#include "stations/desks/cPickBill.h"
#include "stations/frame/AppointmentPage.h"
#include "stations/frame/LabelPanel.h"
#include "stations/frame/ReceiptChoice.h"
#include "stations/frame/StationFrame.h"
#include "stations/frame/StationSidePages.h"
#include "stations/frame/VisitLines.h"
#include "stations/frame/VisitNumbering.h"
#include "stations/frame/VisitStore.h"
#include "stations/lab/LabTests.h"
#include "stations/pickers/DoctorBox.h"
#include "stations/pickers/cPickDisease.h"
#include "stations/pickers/cPickDoctor.h"
#include "stations/pickers/cPickPatient.h"
#include "stations/pickers/cPickVisit.h"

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
// Mask of the quantity column, without thousands separators; the two amount columns use gridMask,
// which has them.
const QString editMask = QStringLiteral("#######0.00");
const QString gridMask = QStringLiteral("###,###,##0.00");

// Only three fields are filled, the others keep the defaults of db::Column. Without a third
// argument the format stays empty, as for the text columns.
db::Column column(const QString &field, const QString &caption, const QString &format = {})
{
    db::Column c;
    c.field = field;
    c.caption = caption;
    c.format = format;
    return c;
}

using chrome::named;
using chrome::toolButton;

// The name is more than a label for debugging: nextInEnterOrder compares it and finds boxes by it,
// so renaming a box here breaks its step there. The box has no parent until a layout takes it.
QLineEdit *lineEdit(const char *name)
{
    return named(new QLineEdit, name);
}

// Opens as large as its page asks, like an unscrolled page, and scrolls once made smaller.
class PageScroll : public QScrollArea
{
public:
    // With a resizable widget the page follows the size of the viewport, and scroll bars come up
    // only when the viewport gets smaller than the page's minimum.
    PageScroll()
    {
        setWidgetResizable(true);
        setFrameShape(QFrame::NoFrame);
    }
    // QScrollArea limits its own hint to a size derived from the font, which would open the window
    // smaller than the page. The page's own hint is passed on instead, and the base hint serves
    // while no page is set.
    QSize sizeHint() const override
    {
        return widget() ? widget()->sizeHint() : QScrollArea::sizeHint();
    }
};
} // namespace

// The order of the steps matters. buildLinePages gives Panel15 the parent TabSheet1,
// buildGridModels attaches to the two grids made by buildLinePages, and connectCommands comes last
// because it connects buttons from all the steps before it, including Button20 and Button21 of the
// editor pages.
void StationFrame::buildControls()
{
    auto *outer = new QVBoxLayout(this);
    buildToolbar(outer);
    PageControl1 = named(new QStackedWidget, "PageControl1");
    // The pages are taller than many clinic screens: they scroll rather than hide the line
    // buttons and totals below the window's edge.
    auto *scroll = named(new PageScroll, "PageScroll");
    scroll->setWidget(PageControl1);
    // The toolbar went into the outer layout and not into the scroll area, so it stays in place
    // while the page scrolls. The stretch of 1 gives the page all the height the toolbar leaves.
    outer->addWidget(scroll, 1);

    // The visit page
    TabSheet1 = named(new QWidget, "TabSheet1");
    // Added first, so it has index 0 and is the page the stack shows until another one is chosen.
    PageControl1->addWidget(TabSheet1);
    auto *page = new QVBoxLayout(TabSheet1);
    // Kept for placeVisitPageBar, which later inserts a bar into this layout.
    m_visitPageLayout = page;
    buildQueueStrip(page);
    auto *body = new QHBoxLayout;
    page->addLayout(body, 1);
    buildHeaderGrid(body);
    // On the right: the pictures and the state above the lines, so that on a laptop screen the
    // lines grid stands beside the header instead of below its last row.
    auto *right = new QVBoxLayout;
    // The header grid was added with the same stretch of 1, so the two halves share the spare
    // width equally.
    body->addLayout(right, 1);
    buildSidePanel(right);
    buildLinePages(right);
    buildGridModels();
    buildEditorPages();
    connectCommands();
}

void StationFrame::buildToolbar(QVBoxLayout *outer)
{
    // Toolbar
    Panel2 = named(new QWidget, "Panel2");
    // Hidden while a panel or a side page is open, it keeps its place: the page under it does
    // not move up.
    QSizePolicy keepsPlace = Panel2->sizePolicy();
    keepsPlace.setRetainSizeWhenHidden(true);
    // sizePolicy() returned a copy, so the change has no effect until it is set back on the panel.
    Panel2->setSizePolicy(keepsPlace);
    auto *bar = new QHBoxLayout(Panel2);
    bar->setContentsMargins(2, 2, 2, 2);
    // The & makes the letter after it the Alt shortcut of the button, here พ.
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
    // Starts without a caption; applyStationLayout gives it one where counterCaptions is set.
    SpeedButton5 = toolButton("SpeedButton5", QString());
    SpeedButton2 = toolButton("SpeedButton2", QStringLiteral("เ&ลิก"));
    DBNavigator1 = named(new QWidget, "DBNavigator1");
    auto *nav = new QHBoxLayout(DBNavigator1);
    nav->setContentsMargins(0, 0, 0, 0);
    navFirst = toolButton("navFirst", QStringLiteral("|<"));
    navPrior = toolButton("navPrior", QStringLiteral("<"));
    navNext = toolButton("navNext", QStringLiteral(">"));
    navLast = toolButton("navLast", QStringLiteral(">|"));
    // The four buttons sit in a widget of their own, so the bar takes them as one item with no
    // margins around it.
    for (QToolButton *b : {navFirst, navPrior, navNext, navLast})
        nav->addWidget(b);
    // The element type is spelled out because the list mixes plain widgets, tool buttons and a
    // push button, from which no common type can be deduced. The order of the list is the order on
    // the bar, from left to right.
    for (QWidget *w : std::initializer_list<QWidget *>{
             DBNavigator1, SpeedButton26, SpeedButton27, SpeedButton28, SpeedButton30, Button29,
             SpeedButton9, SpeedButton4, SpeedButton1, SpeedButton7, SpeedButton13, SpeedButton14,
             SpeedButton15, SpeedButton8, SpeedButton5, SpeedButton2})
        bar->addWidget(w);
    // The stretch takes the spare width, which pushes Image2 to the right end of the bar.
    bar->addStretch();
    Image2 = toolButton("Image2", QStringLiteral("?"));
    bar->addWidget(Image2);
    outer->addWidget(Panel2);
}

// The strip is one widget, so applyStationLayout can hide the dates, the room and the button
// together. Panel3 is also the mark by which placeVisitPageBar finds its place, so it has to stay
// in this layout even when hidden.
void StationFrame::buildQueueStrip(QVBoxLayout *page)
{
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
    ui::makeTypedEditable(ComboBox1);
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
}

// Each logical column takes two grid columns, the caption and its field, and grid column 4 is left
// for the small buttons beside a row. The rows are counted by hand: whatever belongs on a row has
// to be added before the next ++row.
void StationFrame::buildHeaderGrid(QHBoxLayout *body)
{
    auto *grid = new QGridLayout;
    grid->setVerticalSpacing(2); // every row of the header on a laptop screen
    body->addLayout(grid, 1);
    int row = 0;
    // Captures row by reference, so each call lands on the current row. With col 1 the caption
    // goes to grid column 2 and the field to 3; with col 0 and span 3 the field covers columns 1
    // to 3 and stops short of the buttons in column 4.
    auto add = [&](const QString &caption, QWidget *w, int col = 0, int span = 1) {
        auto *l = new QLabel(caption);
        grid->addWidget(l, row, col * 2);
        grid->addWidget(w, row, col * 2 + 1, 1, span);
        return l;
    };
    Edit18 = lineEdit("Edit18");
    MaskEdit2 = lineEdit("MaskEdit2");
    MaskEdit2->setMaxLength(10);
    ComboBox3 = named(new QComboBox, "ComboBox3");
    ComboBox3->addItems(CreditTermLabels());
    MaskEdit5 = lineEdit("MaskEdit5");
    add(QStringLiteral("เลขที่ใบสำคัญ"), Edit18, 0);
    // add returns the caption's label, which is kept here because it starts empty and its text is
    // not fixed by the layout. Label14 is treated the same way.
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
    // Placed before ++row, so it stands on the row of the customer code in Edit119.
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
    // The empty caption makes this box read as the second line of the address above it.
    add(QString(), Edit122, 0, 3);
    ++row;
    add(QStringLiteral("จังหวัด"), Edit123, 0);
    add(QStringLiteral("โทร"), Edit124, 1);
    ++row;
    // Not passed through named() like its neighbours, yet nextInEnterOrder knows this box by the
    // object name ComboBox2, so the box has to carry that name.
    ComboBox2 = new DoctorBox;
    Edit33 = lineEdit("Edit33");
    add(QStringLiteral("แพทย์"), ComboBox2, 0);
    if (!m_traits.billSearch) { // only where the doctor picker is built
        // Stations with billSearch never get this button, so code that touches Button1 has to
        // depend on the same trait.
        Button1 = named(new QPushButton(QStringLiteral("R")), "Button1");
        grid->addWidget(Button1, row, 4);
    }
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
    // Pairs the boxes with the columns of the service table they are fitted to. A box that writes
    // to another column needs its entry changed here too; boxes not listed, such as Edit5 or
    // Edit121, keep their default.
    const std::pair<QWidget *, const char *> boxColumns[] = {
        {Edit119, "cust_no"},   {Edit120, "cust_name"},
        {Edit132, "cust_card"}, {ComboBox2, "maker_name"},
        {Edit33, "room_no"},    {Edit126, "damage"},
        {Edit30, "sickness"},   {Edit32, "sick_group"},
        {Memo1, "rem"},         {Memo2, "rem2"}};
    for (const auto &[box, column] : boxColumns)
        db::fitToColumn(box, QStringLiteral("service"), QLatin1String(column));
}

// Photo, clinic picture, state and the end of step.
void StationFrame::buildSidePanel(QVBoxLayout *right)
{
    // The row holds the photo, the clinic picture and the state from left to right; the stretch at
    // its end keeps them together at the left.
    auto *side = new QHBoxLayout;
    right->addLayout(side);
    auto *photo = new QVBoxLayout;
    side->addLayout(photo);
    auto *state = new QVBoxLayout;
    Image1 = named(new QLabel, "Image1");
    Image1->setFixedSize(120, 140);
    // The picture is stretched to fill the fixed 120 by 140 box, without keeping its proportions,
    // so a photo of any size leaves the layout unchanged.
    Image1->setScaledContents(true);
    Image1->setFrameShape(QFrame::Box);
    PhotoName = named(new QLabel, "PhotoName");
    ClinicPicture = named(new QLabel, "ClinicPicture");
    // The size comes from the traits and not from the picture, so the lines below do not move when
    // a picture is loaded or cleared.
    ClinicPicture->setFixedSize(m_traits.pictureSize);
    ClinicPicture->setScaledContents(true);
    photo->addWidget(Image1);
    photo->addWidget(PhotoName);
    photo->addStretch();
    side->addWidget(ClinicPicture, 0, Qt::AlignTop);
    side->addLayout(state);
    side->addStretch();
    // A button group is no widget and no layout will own it, so the frame is given as its parent.
    stateChoice = named(new QButtonGroup(this), "stateChoice");
    RadioGroup10 = chrome::radioGroup(
        "RadioGroup10", QStringLiteral("  สถานะการรักษา  "),
        {QStringLiteral("คัดกรองแล้ว"), QStringLiteral("ตรวจ-รักษาแล้ว"), m_traits.settledStateCaption},
        stateChoice);
    state->addWidget(RadioGroup10);
    businessChoice = named(new QButtonGroup(this), "businessChoice");
    RadioGroup1 =
        chrome::radioGroup("RadioGroup1", QStringLiteral("  สินค้า  "),
                           {QStringLiteral("ทั่วไป"), QStringLiteral("ที่ขาย")}, businessChoice);
    // Hidden at once, but the buttons and their group exist, so businessChoice can be read and set
    // without a check.
    RadioGroup1->hide();
    state->addWidget(RadioGroup1);
    Button34 = named(new QPushButton(m_traits.endStepCaption), "Button34");
    state->addWidget(Button34);
    state->addStretch();
}

// The totals and the inner pages: the screening rows and the lines.
void StationFrame::buildLinePages(QVBoxLayout *right)
{
    // Totals
    auto *totals = new QHBoxLayout;
    // The totals row is filled first but joins the right column at the end of this function, which
    // puts it under the tabs.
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
    // Kept for placeScreeningBoxes, which rearranges this row.
    m_screeningRow = scr;
    ScreeningGrid = named(new QTableView, "ScreeningGrid");
    Memo8 = named(new QPlainTextEdit, "Memo8");
    Memo8->setReadOnly(true);
    // Stretches of 3 and 1: the grid takes about three quarters of the width and the memo the
    // rest.
    scr->addWidget(ScreeningGrid, 3);
    scr->addWidget(Memo8, 1);
    TabSheet5 = named(new QWidget, "TabSheet5");
    auto *lines = new QVBoxLayout(TabSheet5);
    DBGrid2 = named(new QTableView, "DBGrid2");
    // The cells cannot be edited in place, and a click selects the whole line; changes go through
    // the buttons under the grid.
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
    // Panel7, Panel4 and Panel15 have a parent but are in no layout, so they take no room from the
    // page. They would appear over it together with their parent if applyStationLayout did not
    // hide them.
    Panel7 = named(new QWidget(TabSheet5), "Panel7");
    Panel4 = named(new QWidget(TabSheet5), "Panel4");
    Button30 = named(new QPushButton(QStringLiteral("กลับ"), Panel4), "Button30");
    Panel15 = named(new QWidget(TabSheet1), "Panel15");
    if (m_traits.screeningTab) {
        PageControl2->addTab(TabSheetScreening, QStringLiteral("การคัดกรอง"));
    } else {
        // Kept for its grid, the view of the screening rows, but never shown.
        TabSheetScreening->setParent(PageControl2);
        // The page now has the tab widget as its parent, which deletes it in the end, but it is
        // not one of its tabs. Unless hidden, it would be drawn as a loose child on top of them.
        TabSheetScreening->hide();
    }
    // The index of this tab depends on the station: 1 after a screening tab, 0 without one.
    // Compare the current page by its pointer and not by a number.
    PageControl2->addTab(TabSheet5, QStringLiteral("รายการยา"));
    right->addWidget(PageControl2, 1);
    right->addLayout(totals);
}

// Ties the two grids to their queries. The order of the column lists is the order on the screen,
// and the field names have to match the fields the queries return.
void StationFrame::buildGridModels()
{
    // The query has to exist by now, as q_service1 is handed over here and not looked up later.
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
    // Section 1 is descrip, the second entry of the column list, so moving that column means
    // changing this number. The call has to follow the one above, which sets the mode of every
    // section and would undo it.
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
}

// Editor pages of the diagnosis and the treatment record.
void StationFrame::buildEditorPages()
{
    // The box, the memo and the button are passed as references to pointers, so the lambda stores
    // the new widgets straight into the frame's fields.
    auto editorPage = [&](const char *name, QLineEdit *&nameBox, const char *nameBoxName,
                          QPlainTextEdit *&memo, const char *memoName, QPushButton *&back,
                          const char *backName) {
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
    // The two editors come after the visit page in the stack, rem1 at index 1 and rem2 at index 2.
    rem1 = editorPage("rem1", Edit27, "Edit27", Memo6, "Memo6", Button20, "Button20");
    rem2 = editorPage("rem2", Edit26, "Edit26", Memo5, "Memo5", Button21, "Button21");
}

// Connects the commands the frame handles itself. Other buttons get their handlers elsewhere, such
// as SpeedButton7, SpeedButton13 and SpeedButton14 in StationSidePages, since what they do depends
// on the station.
void StationFrame::connectCommands()
{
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
    // Connected only after the tabs were added, because adding the first tab already emits
    // currentChanged and would run the handler in the middle of the build.
    connect(PageControl2, &QTabWidget::currentChanged, this, &StationFrame::PageControl2Change);
    // activated comes only from a choice by the user, so code can set the index without starting
    // the handler. currentIndexChanged would fire for both.
    connect(ComboBox3, qOverload<int>(&QComboBox::activated), this, &StationFrame::ComboBox3Click);
    connect(Image2, &QToolButton::clicked, this, &StationFrame::Image2Click);
    connect(navFirst, &QToolButton::clicked, this, [this] { stepList(ListStep::First); });
    connect(navPrior, &QToolButton::clicked, this, [this] { stepList(ListStep::Prior); });
    connect(navNext, &QToolButton::clicked, this, [this] { stepList(ListStep::Next); });
    connect(navLast, &QToolButton::clicked, this, [this] { stepList(ListStep::Last); });

    // The frame sees the events of these boxes before they do. MaskEdit2 and ComboBox3 are in the
    // list although nextInEnterOrder has no successor for them; Edit32 is not in it.
    for (QWidget *w : std::initializer_list<QWidget *>{
             Edit119, Edit132, Edit120, Edit5, Edit3, Edit1, Edit129, Edit128, Edit121, Edit122,
             Edit123, Edit124, ComboBox2, Edit33, Edit126, Edit30, MaskEdit2, ComboBox3})
        w->installEventFilter(this);
}

// Controls a form never shows, and the captions that differ by form.
void StationFrame::applyStationLayout()
{
    // Has to run after buildControls: the controls must exist, and they must already have a
    // parent, as setVisible(true) on a widget without one opens it as a window of its own.
    const StationTraits &t = m_traits;
    SpeedButton26->setVisible(t.addShown);
    SpeedButton27->setVisible(t.headerCommands);
    // Hidden from a level above 3 from the start: a set-up that stops early still keeps the rule.
    SpeedButton28->setVisible(t.headerCommands && (!t.setupDeleteByLevel || main_user_level <= 3));
    SpeedButton30->setVisible(t.headerCommands);
    Button29->setVisible(t.headerCommands);
    SpeedButton7->setVisible(t.stationPages);
    SpeedButton13->setVisible(t.stationPages);
    SpeedButton14->setVisible(t.stationPages);
    SpeedButton15->setVisible(t.refreshButton);
    SpeedButton8->setVisible(t.counterButtons);
    SpeedButton5->setVisible(t.counterButtons);
    // Only the two end buttons depend on the trait; navPrior and navNext stay on the bar.
    navFirst->setVisible(t.navigatorFirstLast);
    navLast->setVisible(t.navigatorFirstLast);
    Panel3->setVisible(t.byDateAndRoom);
    Button34->setVisible(t.endStepShown);
    RadioGroup10->setVisible(t.stateShown);
    Image2->setVisible(!t.helpVideo.isEmpty());
    // At the counter the same buttons stand for other commands, so the captions must agree with
    // what is connected: SpeedButton7 is for reports and SpeedButton14 for refresh there, not lab
    // results and pictures.
    if (t.counterCaptions) {
        SpeedButton1->setText(QStringLiteral("ค้นหา พิมพ์ฉุกเฉิน"));
        SpeedButton7->setText(QStringLiteral("รายงาน"));
        SpeedButton14->setText(QStringLiteral("Refresh"));
        SpeedButton8->setText(QStringLiteral("ใบนัด"));
        SpeedButton5->setText(QStringLiteral("ค้นหาเลขที่"));
        SpeedButton5->setToolTip(QStringLiteral("ค้นหา"));
    }
    Panel7->hide();
    Panel4->hide();
    Panel15->hide();
}

// Puts single boxes in place of the screening table, with Memo8 beside them. The grid must already
// be filled and set on a widget, because its row and column counts and its parent widget are used
// here.
void StationFrame::placeScreeningBoxes(QGridLayout *grid, const QList<QLineEdit *> &boxes)
{
    // The table stays in the row, but a hidden widget takes no room in a layout.
    ScreeningGrid->hide();
    m_screeningRow->removeWidget(Memo8);
    // Read before Memo8 is added, since adding it makes the grid wider. In a grid of 4 columns and
    // 5 rows the memo goes to column 4 and runs down all 5 rows.
    const int column = grid->columnCount();
    grid->addWidget(Memo8, 0, column, grid->rowCount(), 1);
    grid->setColumnStretch(column, 1);
    m_screeningRow->insertWidget(0, grid->parentWidget(), 1);
    m_screeningBoxes = boxes;
    for (QLineEdit *e : boxes)
        e->installEventFilter(this);
    setScreeningBoxesReadOnly(true); // browsing until an add or an edit
}

// Inserts right after the queue strip and above the body. This holds where the strip is hidden, as
// a hidden widget keeps its index in the layout. Of two bars, the one added later stands higher.
void StationFrame::placeVisitPageBar(QWidget *bar)
{
    m_visitPageLayout->insertWidget(m_visitPageLayout->indexOf(Panel3) + 1, bar);
}

// The overlay becomes a child of the picture and is shown, hidden and deleted with it. It works
// for one overlay only, as Qt refuses a second layout on the same widget.
void StationFrame::placeOverPicture(QWidget *overlay)
{
    (new QVBoxLayout(ClinicPicture))->addWidget(overlay);
}

void StationFrame::fitIntoClientArea()
{
    // The window takes the main window's whole client area, at a fixed size: the lines grid
    // gets every row the screen has room for. On a smaller screen the page scrolls.
    auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget());
    // Outside an MDI area, or with no parent at all, the cast gives null and the window keeps its
    // own size.
    if (!sub || !sub->mdiArea())
        return;
    const QSize area = sub->mdiArea()->viewport()->size();
    // Counts from the window's own corner: in an area of 1280 by 720, a window at 10, 20 gets 1270
    // by 700.
    const QSize room(area.width() - sub->x(), area.height() - sub->y());
    // An area not laid out yet, or a window placed beyond its edge, leaves no room; a fixed size
    // of zero or less would make the window unusable.
    if (room.width() <= 0 || room.height() <= 0)
        return;
    sub->setFixedSize(room);
}

// Returns the box that follows from, or null when the order ends there or from is not part of it.
// From Edit30 it goes to Button29, but only outside Normal mode; in Normal mode Edit30 is the end.
QWidget *StationFrame::nextInEnterOrder(QWidget *from) const
{
    const QString name = from->objectName();
    const bool normal = m_mode == EditMode::Normal;
    QString next;
    // An empty customer code outside Normal mode skips the card box and goes straight to the name.
    // With a code, or in Normal mode, the next box is Edit132.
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
        // ComboBox2 closes the chain only as a target and has its own branch above, so i is at
        // most 10 here, for Edit124, and i + 1 stays inside the list of 12.
        const int i = chain.indexOf(name);
        if (i >= 0)
            next = chain.at(i + 1);
        else if (name == QLatin1String("Edit33"))
            next = QStringLiteral("Edit126");
        else if (name == QLatin1String("Edit126"))
            next = QStringLiteral("Edit30");
        else if (name == QLatin1String("Edit30") && !normal)
            return Button29;
    }
    // The empty name is caught first because findChild takes a null name as a match for any child.
    QWidget *w = next.isEmpty() ? nullptr : findChild<QWidget *>(next);
    // Hidden and disabled boxes are passed over.
    while (w && (!w->isVisibleTo(this) || !w->isEnabled()))
        w = nextInEnterOrder(w);
    return w;
}

} // namespace stations
