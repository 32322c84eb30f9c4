#include "stock/cinstock.h"
#include "core/FormChrome.h"
#include "core/Globals.h"
#include "core/Language.h"
#include "db/Query.h"
#include "db/QueryModel.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/TypedCombo.h"
#include "stock/InstockStore.h"
#include "stock/TradeFormParts.h"
#include "stock/TradeKinds.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using chrome::named;
using tradeform::button;
using tradeform::caption;
using tradeform::edit;
using tradeform::grid;
using tradeform::radios;

namespace
{

QToolButton *toolButton(const char *name, const QString &text)
{
    QToolButton *b = chrome::toolButton(name, text);
    b->setMinimumWidth(78);
    return b;
}

} // namespace

Tinstock::Tinstock(QWidget *parent)
    : QWidget(parent), m_conn(my_conn_string, QStringLiteral("instock"))
{
    setObjectName(QStringLiteral("Tinstock"));
    buildControls();
    connectHandlers();
    // Set-up happens at the first activation; until then the toolbar and pages stay hidden.
    PanelTool->hide();
    PageControl1->hide();
}

Tinstock::~Tinstock() = default;

bool Tinstock::english() const
{
    return languageIsEnglish();
}

void Tinstock::say(const QString &thai, const QString &englishText) const
{
    if (languageIsThai())
        ui::message(thai);
    else if (languageIsEnglish())
        ui::message(englishText.isEmpty() ? thai : englishText);
}

bool Tinstock::ask(const QString &thai, const QString &englishText) const
{
    return ui::yesNo(english() && !englishText.isEmpty() ? englishText : thai);
}

QString Tinstock::currentNumber() const
{
    return DBEdit2->text();
}

// ---- building ----

void Tinstock::buildControls()
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 4, 4, 4);
    outer->setSpacing(3);
    PanelLoad = named(new QLabel(QStringLiteral("กำลัง Load ข้อมูล ...")), "PanelLoad");
    outer->addWidget(PanelLoad);
    outer->addWidget(buildToolbar());

    PageControl1 = named(new QStackedWidget, "PageControl1");
    MainPage = named(new QWidget, "MainPage");
    auto *main = new QVBoxLayout(MainPage);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(3);
    main->addWidget(buildHeader());
    main->addWidget(buildLineButtons());
    main->addWidget(buildLinePanel());
    DBGrid2 = grid("DBGrid2");
    QueryLines = new db::Query(&m_conn, this);
    QueryLines->setObjectName(QStringLiteral("QueryLines"));
    LinesModel = new db::QueryModel(QueryLines, this);
    LinesModel->attachView(DBGrid2);
    main->addWidget(DBGrid2, 1);
    main->addWidget(buildTotals());
    PageControl1->addWidget(MainPage);
    PageControl1->addWidget(buildSeekPage());
    PageControl1->addWidget(buildPartyPage());
    outer->addWidget(PageControl1, 1);
    buildFloatingPanels();
    resize(designedSize);
}

QWidget *Tinstock::buildToolbar()
{
    PanelTool = named(new QFrame, "PanelTool");
    PanelTool->setFrameShape(QFrame::StyledPanel);
    PanelTool->setAutoFillBackground(true);
    auto *row = new QHBoxLayout(PanelTool);
    row->setContentsMargins(4, 2, 4, 2);
    SpeedButton1 = toolButton("SpeedButton1", QStringLiteral("เพิ่ม"));
    SpeedButton4 = toolButton("SpeedButton4", QStringLiteral("แก้ไข"));
    SpeedButton3 = toolButton("SpeedButton3", QStringLiteral("ลบ"));
    SpeedButton6 = toolButton("SpeedButton6", QStringLiteral("ไม่บันทึก"));
    Button88 = toolButton("Button88", QStringLiteral("บันทึก"));
    SpeedButton5 = toolButton("SpeedButton5", QStringLiteral("ค้นหา"));
    SpeedButton9 = toolButton("SpeedButton9", QStringLiteral("ใบนำเข้า"));
    SpeedButton10 = toolButton("SpeedButton10", QStringLiteral("ใบเสร็จ/ใบกำกับ"));
    SpeedButton7 = toolButton("SpeedButton7", QStringLiteral("เอกสาร&&ชุด"));
    SpeedButton2 = toolButton("SpeedButton2", QStringLiteral("ออก"));
    for (QWidget *w : {static_cast<QWidget *>(SpeedButton1), static_cast<QWidget *>(SpeedButton4),
                       static_cast<QWidget *>(SpeedButton3), static_cast<QWidget *>(SpeedButton6),
                       static_cast<QWidget *>(Button88), static_cast<QWidget *>(SpeedButton5),
                       static_cast<QWidget *>(SpeedButton9), static_cast<QWidget *>(SpeedButton10),
                       static_cast<QWidget *>(SpeedButton7), static_cast<QWidget *>(SpeedButton2)})
        row->addWidget(w);
    row->addSpacing(16);
    Button20 = button("Button20", QStringLiteral("[<"));
    Button18 = button("Button18", QStringLiteral("<"));
    Button19 = button("Button19", QStringLiteral(">"));
    Button21 = button("Button21", QStringLiteral(">]"));
    Button22 = button("Button22", QStringLiteral("Refresh"));
    for (QPushButton *b : {Button20, Button18, Button19, Button21}) {
        b->setFixedWidth(36);
        row->addWidget(b);
    }
    row->addWidget(Button22);
    row->addStretch(1);
    Image2 = named(new QLabel(QStringLiteral("<u>?</u> วิดีโอช่วยเหลือ")), "Image2");
    Image2->setCursor(Qt::PointingHandCursor);
    Image2->installEventFilter(this);
    row->addWidget(Image2);
    return PanelTool;
}

QWidget *Tinstock::buildHeader()
{
    auto *box = named(new QFrame, "PanelHeader");
    box->setFrameShape(QFrame::StyledPanel);
    auto *g = new QGridLayout(box);
    g->setContentsMargins(6, 4, 6, 4);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(3);
    auto label = [this](const QString &text) {
        QLabel *l = caption(text);
        m_headerLabels << l;
        return l;
    };
    LabelParty = caption(QStringLiteral("รหัสผู้ขาย"));
    LabelName = caption(QStringLiteral("ชื่อผู้ขาย"));
    LabelRef = caption(QStringLiteral("อ้างถึงใบสั่งซื้อเลขที่"));
    LabelDisc = caption(QStringLiteral("ส่วนลดรวม (บาท)"));
    Edit2 = edit("Edit2", 13, 120);
    Button10 = button("Button10", QStringLiteral("ค้น/เพิ่ม"));
    Edit3 = edit("Edit3");
    Edit4 = edit("Edit4");
    Edit9 = edit("Edit9");
    Edit11 = edit("Edit11");
    Edit12 = edit("Edit12", 0, 90);
    Edit13 = edit("Edit13");
    Edit14 = edit("Edit14");
    DBEdit2 = edit("DBEdit2", 11, 130);
    DBEdit1 = edit("DBEdit1", 10, 130);
    ComboBox1 = named(new QComboBox, "ComboBox1");
    ui::makeTypedEditable(ComboBox1);
    ComboBox1->setFixedWidth(130);
    DBEdit4 = edit("DBEdit4", 10, 130);
    ComboBox3 = edit("ComboBox3", 0, 200);
    Button26 = button("Button26", QStringLiteral("ค้น"));
    DBEdit3 = edit("DBEdit3", 20, 200);
    DBEdit6 = edit("DBEdit6", 0, 130);
    Image1 = named(new QLabel, "Image1");
    Image1->setFixedSize(150, 110);
    Image1->setScaledContents(true);

    auto *partyRow = new QHBoxLayout;
    partyRow->addWidget(Edit2);
    partyRow->addWidget(Button10);
    partyRow->addStretch(1);
    g->addWidget(LabelParty, 0, 0);
    g->addLayout(partyRow, 0, 1, 1, 3);
    g->addWidget(LabelName, 1, 0);
    g->addWidget(Edit3, 1, 1, 1, 3);
    g->addWidget(label(QStringLiteral("ที่อยู่")), 2, 0);
    g->addWidget(Edit4, 2, 1, 1, 3);
    g->addWidget(Edit9, 3, 1);
    g->addWidget(label(QStringLiteral("   จังหวัด")), 3, 2);
    g->addWidget(Edit11, 3, 3);
    g->addWidget(label(QStringLiteral("รหัสไปรษณีย์")), 4, 0);
    auto *zipRow = new QHBoxLayout;
    zipRow->addWidget(Edit12);
    zipRow->addStretch(1);
    g->addLayout(zipRow, 4, 1);
    g->addWidget(label(QStringLiteral("       โทร.")), 4, 2);
    g->addWidget(Edit13, 4, 3);
    g->addWidget(label(QStringLiteral("โทร. / Fax")), 4, 4);
    g->addWidget(Edit14, 4, 5);

    g->addWidget(label(QStringLiteral("ใบสำคัญเลขที่")), 0, 4);
    g->addWidget(DBEdit2, 0, 5);
    g->addWidget(label(QStringLiteral("วันที่")), 1, 4);
    g->addWidget(DBEdit1, 1, 5);
    g->addWidget(label(QStringLiteral("การชำระเงิน")), 2, 4);
    g->addWidget(ComboBox1, 2, 5);
    g->addWidget(label(QStringLiteral("วันครบชำระ")), 3, 4);
    g->addWidget(DBEdit4, 3, 5);
    auto *staffRow = new QHBoxLayout;
    staffRow->addWidget(ComboBox3);
    staffRow->addWidget(Button26);
    staffRow->addStretch(1);
    g->addWidget(label(QStringLiteral("พนักงานขาย")), 0, 6);
    g->addLayout(staffRow, 0, 7);
    g->addWidget(LabelRef, 1, 6);
    g->addWidget(DBEdit3, 1, 7);
    g->addWidget(LabelDisc, 2, 6);
    g->addWidget(DBEdit6, 2, 7);
    g->addWidget(Image1, 0, 8, 5, 1);
    g->setColumnStretch(1, 2);
    g->setColumnStretch(3, 2);
    return box;
}

QWidget *Tinstock::buildLineButtons()
{
    LineButtons = named(new QWidget, "LineButtons");
    auto *row = new QHBoxLayout(LineButtons);
    row->setContentsMargins(0, 0, 0, 0);
    Shape1 = named(new QFrame, "Shape1");
    Shape1->setFrameShape(QFrame::StyledPanel);
    auto *inner = new QHBoxLayout(Shape1);
    inner->setContentsMargins(3, 2, 3, 2);
    BitBtn1 = button("BitBtn1", QStringLiteral("&1.เพิ่มรายการ"));
    BitBtn3 = button("BitBtn3", QStringLiteral("&2.แก้ไขรายการ"));
    BitBtn2 = button("BitBtn2", QStringLiteral("&3.ลบรายการ"));
    inner->addWidget(BitBtn1);
    inner->addWidget(BitBtn3);
    inner->addWidget(BitBtn2);
    row->addWidget(Shape1);
    row->addStretch(1);
    return LineButtons;
}

QWidget *Tinstock::buildLinePanel()
{
    Panel8 = named(new QFrame, "Panel8");
    Panel8->setFrameShape(QFrame::Panel);
    Panel8->setFrameShadow(QFrame::Raised);
    auto *g = new QGridLayout(Panel8);
    g->setContentsMargins(6, 4, 6, 4);
    g->setVerticalSpacing(3);

    RadioGroup1 =
        radios("RadioGroup1", QStringLiteral("ค้นหาโดย"),
               {QStringLiteral("รหัสสินค้า"), QStringLiteral("ชื่อสินค้า"), QStringLiteral("กลุ่มสินค้า")},
               RadioGroup1Buttons, this);
    LabelSearch = caption(QStringLiteral("รหัสสินค้า "));
    MaskEdit1 = edit("MaskEdit1", 50);
    DBGrid3 = grid("DBGrid3");
    DBGrid3->setMinimumWidth(420);
    QueryProduct = new db::Query(&m_conn, this);
    QueryProduct->setObjectName(QStringLiteral("QueryProduct"));
    ProductModel = new db::QueryModel(QueryProduct, this);
    ProductModel->setColumns({{"pro_no", QStringLiteral("รหัสสินค้า"), {}, 110},
                              {"pro_name", QStringLiteral("ชื่อสินค้า"), {}, 220},
                              {"pro_group", QStringLiteral("กลุ่ม"), {}, 60}});
    ProductModel->attachView(DBGrid3);

    auto *left = new QVBoxLayout;
    left->addWidget(RadioGroup1);
    auto *searchRow = new QHBoxLayout;
    searchRow->addWidget(LabelSearch);
    searchRow->addWidget(MaskEdit1, 1);
    left->addLayout(searchRow);
    left->addWidget(DBGrid3, 1);
    g->addLayout(left, 0, 0, 7, 1);

    LabelLot = caption(QStringLiteral("Lot No. / SN : "));
    DBEdit17 = edit("DBEdit17", 40);
    Button23 = button("Button23", QStringLiteral("เปิด Lot-S/N"));
    LabelDesc2 = caption(QStringLiteral("รายละเอียด 2"));
    DBEdit18 = edit("DBEdit18", 40);
    LabelExp = caption(QStringLiteral("วันหมดอายุ"));
    Edit8 = edit("Edit8", 10, 110);
    LabelWarn = caption(QStringLiteral("รับประกัน"));
    DBEdit19 = edit("DBEdit19", 10, 110);
    DBEdit19->setReadOnly(true);
    LabelSPrice = caption(QStringLiteral("ราคาเดิม Lot นี้"));
    EditSPrice = edit("EditSPrice", 0, 110);
    EditSPrice->setReadOnly(true);
    LabelBalance = caption(QStringLiteral("คงเหลือ"));
    Edit1 = edit("Edit1", 0, 110);
    Edit1->setReadOnly(true);
    Label15 = named(new QLabel, "Label15");
    Label15->hide();
    LabelQty = caption(QStringLiteral("จำนวน"));
    Edit5 = edit("Edit5", 0, 110);
    LabelUnit = caption(QStringLiteral("หน่วยนับ"));
    Edit7 = edit("Edit7", 10, 110);
    LabelPrice = caption(QStringLiteral("ราคา/หน่วย"));
    Edit10 = edit("Edit10", 0, 110);
    Button12 = button("Button12", QStringLiteral("ราคาเดิม"));
    Button12->setFixedWidth(100);
    LabelLineDisc = caption(QStringLiteral("ลด%"));
    Edit6 = edit("Edit6", 0, 110);
    Shape4 = named(new QFrame, "Shape4");
    Shape4->setAutoFillBackground(true);
    Label25 = named(new QLabel(QStringLiteral("<Update Stock>")), "Label25");
    auto *flag = new QHBoxLayout(Shape4);
    flag->setContentsMargins(6, 2, 6, 2);
    flag->addWidget(Label25);
    Button2 = button("Button2", QStringLiteral("ตกลง"));
    Button1 = button("Button1", QStringLiteral("จบ/ยกเลิก"));
    Button11 = button("Button11", QStringLiteral("Refresh"));

    auto *lotRow = new QHBoxLayout;
    lotRow->addWidget(DBEdit17, 1);
    lotRow->addWidget(Button23);
    g->addWidget(LabelLot, 0, 1);
    g->addLayout(lotRow, 0, 2, 1, 3);
    g->addWidget(LabelDesc2, 1, 1);
    g->addWidget(DBEdit18, 1, 2, 1, 3);
    g->addWidget(LabelExp, 2, 1);
    g->addWidget(Edit8, 2, 2);
    g->addWidget(LabelWarn, 2, 3);
    g->addWidget(DBEdit19, 2, 4);
    g->addWidget(LabelBalance, 3, 1);
    g->addWidget(Edit1, 3, 2);
    g->addWidget(LabelSPrice, 3, 3);
    g->addWidget(EditSPrice, 3, 4);
    g->addWidget(LabelQty, 4, 1);
    g->addWidget(Edit5, 4, 2);
    g->addWidget(LabelUnit, 4, 3);
    g->addWidget(Edit7, 4, 4);
    g->addWidget(LabelPrice, 5, 1);
    auto *priceRow = new QHBoxLayout;
    priceRow->addWidget(Edit10);
    priceRow->addWidget(Button12);
    priceRow->addStretch(1);
    g->addLayout(priceRow, 5, 2);
    g->addWidget(LabelLineDisc, 5, 3);
    g->addWidget(Edit6, 5, 4);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Shape4);
    buttons->addStretch(1);
    buttons->addWidget(Button2);
    buttons->addWidget(Button1);
    buttons->addWidget(Button11);
    g->addLayout(buttons, 6, 1, 1, 4);
    g->addWidget(Label15, 7, 1);

    DBGrid6 = named(new QTableWidget(0, 1), "DBGrid6");
    DBGrid6->setHorizontalHeaderLabels({QStringLiteral("Serial Number (S/N)")});
    DBGrid6->horizontalHeader()->setStretchLastSection(true);
    DBGrid6->verticalHeader()->hide();
    DBGrid6->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid6->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid6->setFixedWidth(220);
    g->addWidget(DBGrid6, 0, 5, 7, 1);
    DBGrid6->hide();
    DBEdit17->setMaximumWidth(300);
    DBEdit18->setMaximumWidth(400);
    g->setColumnStretch(6, 1);
    Panel8->hide();
    return Panel8;
}

QWidget *Tinstock::buildTotals()
{
    auto *bar = named(new QFrame, "PanelTotals");
    bar->setFrameShape(QFrame::StyledPanel);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(6, 2, 6, 2);
    auto amount = [](const char *name) {
        auto *l = named(new QLabel(QStringLiteral("0.00")), name);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setMinimumWidth(110);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        return l;
    };
    Label54 = named(new QLabel(QStringLiteral("รวมเงิน")), "Label54");
    Label55 = amount("Label55");
    Label18 = named(new QLabel(QStringLiteral("ส่วนลด")), "Label18");
    Label19 = amount("Label19");
    Label60 = named(new QLabel(QStringLiteral("ภาษี")), "Label60");
    Label16 = amount("Label16");
    Label62 = named(new QLabel(QStringLiteral("บาท")), "Label62");
    Label61 = named(new QLabel(QStringLiteral("รวมทั้งสิ้น")), "Label61");
    Panel3 = amount("Panel3");
    QFont big = Panel3->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 3);
    Panel3->setFont(big);
    Panel3->setMinimumWidth(160);
    row->addStretch(1);
    for (QWidget *w : {static_cast<QWidget *>(Label54), static_cast<QWidget *>(Label55),
                       static_cast<QWidget *>(Label18), static_cast<QWidget *>(Label19),
                       static_cast<QWidget *>(Label60), static_cast<QWidget *>(Label16),
                       static_cast<QWidget *>(Label62), static_cast<QWidget *>(Label61),
                       static_cast<QWidget *>(Panel3)})
        row->addWidget(w);
    return bar;
}

QWidget *Tinstock::buildSeekPage()
{
    Inv_Seek = named(new QWidget, "Inv_Seek");
    RadioGroup3 =
        radios("RadioGroup3", QStringLiteral("ค้นหาโดย"),
               {QStringLiteral("เลขที่ใบสำคัญ"), QStringLiteral("วันที่"), QStringLiteral("ชื่อผู้ขาย")},
               RadioGroup3Buttons, this);
    chrome::setChoice(RadioGroup3Buttons, 0);
    LabelSeek = named(caption(QStringLiteral("ค้นหา ...")), "LabelSeek");
    Edit15 = edit("Edit15", 100, 260);
    Button25 = button("Button25", QStringLiteral("ดูรายการ"));
    Button24 = button("Button24", QStringLiteral("ดูทั้งหมด"));
    Button6 = button("Button6", QStringLiteral("กลับ"));
    DBGrid4 = grid("DBGrid4");
    QuerySeek = new db::Query(&m_conn, this);
    QuerySeek->setObjectName(QStringLiteral("QuerySeek"));
    SeekModel = tradeform::searchPage(
        Inv_Seek, {RadioGroup3, LabelSeek, Edit15, Button25, Button24, Button6}, DBGrid4, QuerySeek,
        {{"inv_no", QStringLiteral("เลขที่ใบสำคัญ"), {}, 140},
         {"inv_date", QStringLiteral("วันที่"), {}, 110},
         {"cust_name", QStringLiteral("ชื่อผู้ขาย"), {}, 380}},
        this);
    return Inv_Seek;
}

QWidget *Tinstock::buildPartyPage()
{
    PartyPage = named(new QWidget, "PartyPage");
    RadioGroup2 =
        radios("RadioGroup2", QStringLiteral("ค้นหาโดย"),
               {QStringLiteral("รหัสผู้ขาย"), QStringLiteral("ชื่อผู้ขาย")}, RadioGroup2Buttons, this);
    Edit26 = edit("Edit26", 100, 260);
    Button7 = button("Button7", QStringLiteral("ใช้ข้อมูลนี้"));
    Button3 = button("Button3", QStringLiteral("ยกเลิก"));
    DBGrid1 = grid("DBGrid1");
    QueryParty = new db::Query(&m_conn, this);
    QueryParty->setObjectName(QStringLiteral("QueryParty"));
    PartyModel = tradeform::searchPage(PartyPage, {RadioGroup2, Edit26, Button7, Button3}, DBGrid1,
                                       QueryParty,
                                       {{"cust_no", QStringLiteral("รหัสผู้ขาย"), {}, 120},
                                        {"cust_name", QStringLiteral("ชื่อผู้ขาย"), {}, 380}},
                                       this);
    return PartyPage;
}

void Tinstock::buildFloatingPanels()
{
    Panel17 = named(new QFrame(this), "Panel17");
    Panel17->setFrameShape(QFrame::Panel);
    Panel17->setFrameShadow(QFrame::Raised);
    Panel17->setAutoFillBackground(true);
    auto *g = new QGridLayout(Panel17);
    LabelUser = caption(QStringLiteral("ชื่อผู้ใช้งาน"));
    Edit18 = edit("Edit18", 20);
    LabelPass = caption(QStringLiteral("รหัสผ่าน"));
    Edit19 = edit("Edit19", 30);
    Edit19->setEchoMode(QLineEdit::Password);
    Button16 = button("Button16", QStringLiteral("เข้าใช้งาน"));
    Button17 = button("Button17", QStringLiteral("เลิก"));
    Button15 =
        button("Button15", QStringLiteral("อนุญาตให้แก้ไขข้อมูลได้       กดปุ่มนี้เพื่อยกเลิกการอนุญาต..."));
    g->addWidget(LabelUser, 0, 0);
    g->addWidget(Edit18, 0, 1);
    g->addWidget(LabelPass, 1, 0);
    g->addWidget(Edit19, 1, 1);
    auto *row = new QHBoxLayout;
    row->addWidget(Button16);
    row->addWidget(Button17);
    g->addLayout(row, 2, 0, 1, 2);
    g->addWidget(Button15, 3, 0, 1, 2);
    Panel17->setGeometry(500, 150, 420, 150);
    Panel17->hide();

    Panel18 = named(new QFrame(this), "Panel18");
    Panel18->setFrameShape(QFrame::Panel);
    Panel18->setFrameShadow(QFrame::Raised);
    Panel18->setAutoFillBackground(true);
    auto *v = new QVBoxLayout(Panel18);
    DBGrid5 = grid("DBGrid5");
    QueryPrice = new db::Query(&m_conn, this);
    QueryPrice->setObjectName(QStringLiteral("QueryPrice"));
    PriceModel = new db::QueryModel(QueryPrice, this);
    PriceModel->setColumns({{"unit_price", QStringLiteral("ราคาเดิม"), "###,###,##0.00", 150,
                             Qt::AlignRight | Qt::AlignVCenter}});
    PriceModel->attachView(DBGrid5);
    v->addWidget(DBGrid5, 1);
    Button14 = button("Button14", QStringLiteral("ใช้ราคานี้"));
    Button13 = button("Button13", QStringLiteral("ยกเลิก"));
    auto *prow = new QHBoxLayout;
    prow->addWidget(Button14);
    prow->addWidget(Button13);
    v->addLayout(prow);
    Panel18->setGeometry(380, 138, 240, 220);
    Panel18->hide();

    Panel19 = named(new QLabel(QStringLiteral("บันทึกข้อมูลเสร็จแล้ว..."), this), "Panel19");
    Panel19->setAlignment(Qt::AlignCenter);
    Panel19->setAutoFillBackground(true);
    Panel19->setStyleSheet(QStringLiteral("background: #ffff99; border: 2px solid #808000;"));
    Panel19->setGeometry(520, 300, 300, 50);
    Panel19->hide();
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(500);
}

void Tinstock::onEnter(QWidget *widget, std::function<void()> action)
{
    m_enter.insert(widget, std::move(action));
    widget->installEventFilter(this);
}

bool Tinstock::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Image2 && event->type() == QEvent::MouseButtonRelease) {
        Image2Click();
        return true;
    }
    if (event->type() == QEvent::FocusIn) {
        if (watched == MaskEdit1)
            ui::guard([this] { MaskEdit1Enter(); });
        if (watched == ComboBox1 && m_headerMode == EditMode::Normal)
            QTimer::singleShot(0, DBEdit4, qOverload<>(&QWidget::setFocus));
    }
    if (event->type() == QEvent::FocusOut && watched == DBEdit1)
        ui::guard([this] { DBEdit1Exit(); });
    if (event->type() == QEvent::FocusOut && watched == ComboBox3)
        ComboBox3->setStyleSheet(QString());
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (watched == DBGrid6 && !key->text().isEmpty()) {
            DBGrid6KeyPress();
            return true;
        }
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        const auto it = m_enter.constFind(watched);
        if (enter && it != m_enter.constEnd()) {
            const auto action = it.value();
            ui::guard(action);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Tinstock::connectHandlers()
{
    const auto on = [this](QAbstractButton *b, void (Tinstock::*slot)()) {
        connect(b, &QAbstractButton::clicked, this, [this, slot] { (this->*slot)(); });
    };
    on(SpeedButton1, &Tinstock::SpeedButton1Click);
    on(SpeedButton4, &Tinstock::SpeedButton4Click);
    on(Button88, &Tinstock::Button88Click);
    on(SpeedButton6, &Tinstock::SpeedButton6Click);
    on(SpeedButton2, &Tinstock::SpeedButton2Click);
    on(SpeedButton5, &Tinstock::SpeedButton5Click);
    on(SpeedButton3, &Tinstock::SpeedButton3Click);
    on(SpeedButton9, &Tinstock::SpeedButton9Click);
    on(SpeedButton10, &Tinstock::SpeedButton10Click);
    on(SpeedButton7, &Tinstock::SpeedButton7Click);
    on(Button20, &Tinstock::Button20Click);
    on(Button18, &Tinstock::Button18Click);
    on(Button19, &Tinstock::Button19Click);
    on(Button21, &Tinstock::Button21Click);
    on(Button22, &Tinstock::Button22Click);
    on(Button10, &Tinstock::Button10Click);
    on(Button26, &Tinstock::Button26Click);
    on(Button25, &Tinstock::Button25Click);
    on(Button24, &Tinstock::Button24Click);
    on(Button6, &Tinstock::Button6Click);
    on(Button7, &Tinstock::Button7Click);
    on(Button3, &Tinstock::Button3Click);
    on(BitBtn1, &Tinstock::BitBtn1Click);
    on(BitBtn3, &Tinstock::BitBtn3Click);
    on(BitBtn2, &Tinstock::BitBtn2Click);
    on(Button11, &Tinstock::Button11Click);
    on(Button2, &Tinstock::Button2Click);
    on(Button1, &Tinstock::Button1Click);
    on(Button16, &Tinstock::Button16Click);
    on(Button17, &Tinstock::Button17Click);
    on(Button15, &Tinstock::Button15Click);
    on(Button12, &Tinstock::Button12Click);
    on(Button14, &Tinstock::Button14Click);
    on(Button13, &Tinstock::Button13Click);
    on(Button23, &Tinstock::Button23Click);
    connect(ComboBox1, qOverload<int>(&QComboBox::activated), this, [this] { ComboBox1Click(); });
    connect(RadioGroup1Buttons, &QButtonGroup::idClicked, this, [this] { RadioGroup1Click(); });
    connect(RadioGroup2Buttons, &QButtonGroup::idClicked, this, [this] { RadioGroup2Click(); });
    connect(DBGrid3, &QTableView::clicked, this, [this] { DBGrid3CellClick(); });
    connect(DBGrid4, &QTableView::clicked, this, [this] { DBGrid4CellClick(); });
    connect(DBGrid1, &QTableView::clicked, this, [this] { DBGrid1CellClick(); });
    connect(DBGrid6, &QTableWidget::cellClicked, this, [this] { DBGrid6CellClick(); });
    connect(Timer1, &QTimer::timeout, this, &Tinstock::Timer1Timer);
    connect(QueryLines, &db::Query::currentChanged, this, [this] { loadCurrentLine(); });
    for (QWidget *w : {static_cast<QWidget *>(MaskEdit1), static_cast<QWidget *>(DBEdit1),
                       static_cast<QWidget *>(ComboBox1), static_cast<QWidget *>(ComboBox3),
                       static_cast<QWidget *>(DBGrid6)})
        w->installEventFilter(this);

    // Enter order of the header.
    onEnter(Edit2, [this] { Edit2KeyPress(); });
    onEnter(DBEdit2, [this] { DBEdit1->setFocus(); });
    onEnter(DBEdit1, [this] { ComboBox1->setFocus(); });
    onEnter(ComboBox1, [this] { ComboBox1Click(); });
    onEnter(DBEdit4, [this] { ComboBox3->setFocus(); });
    onEnter(ComboBox3, [this] { DBEdit3->setFocus(); });
    onEnter(DBEdit3, [this] {
        if (m_haveVat == QLatin1String("0"))
            DBEdit6->setFocus();
    });
    onEnter(DBEdit6, [this] {
        if (m_headerMode != EditMode::Normal)
            Button88->setFocus();
        else
            DBEdit6->setFocus();
    });
    // Enter in the line grid steps through its first six columns.
    onEnter(DBGrid2, [this] {
        const QModelIndex at = DBGrid2->currentIndex();
        if (at.isValid())
            DBGrid2->setCurrentIndex(at.siblingAtColumn((at.column() + 1) % 6));
    });
    // Search pages.
    onEnter(Edit15, [this] { Edit15KeyPress(); });
    onEnter(DBGrid4, [this] {
        DBGrid4CellClick();
        Button6->setFocus();
    });
    onEnter(Edit26, [this] { Edit26KeyPress(); });
    onEnter(DBGrid1, [this] { Button7->setFocus(); });
    // Line panel.
    onEnter(MaskEdit1, [this] { MaskEdit1KeyPress(); });
    onEnter(DBGrid3, [this] {
        DBGrid3CellClick();
        Edit5->setFocus();
    });
    onEnter(DBEdit17, [this] { DBEdit18->setFocus(); });
    onEnter(DBEdit18, [this] { Edit5->setFocus(); });
    onEnter(Edit8, [this] { Edit5->setFocus(); });
    onEnter(Edit5, [this] { Edit5KeyPress(); });
    onEnter(Edit7, [this] { Edit10->setFocus(); });
    onEnter(Edit10, [this] { Edit6->setFocus(); });
    onEnter(Edit6, [this] { Button2->setFocus(); });
    onEnter(Button2, [this] { Button2Click(); });
    // Authorisation panel.
    onEnter(Edit18, [this] { Edit19->setFocus(); });
    onEnter(Edit19, [this] { Button16->setFocus(); });
    onEnter(Button16, [this] { Button16Click(); });
    onEnter(Button88, [this] { Button88Click(); });
}
