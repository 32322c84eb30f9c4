#include "stock/older/cmobile_service.h"
#include "core/FormChrome.h"
#include "core/Globals.h"
#include "core/OlderFile.h"
#include "core/text/DateText.h"
#include "db/Query.h"
#include "db/QueryModel.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "stock/TradeFormParts.h"
#include "stock/TradeKinds.h"
#include "stock/older/MobileStore.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableView>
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
    b->setMinimumWidth(84);
    b->setMinimumHeight(30);
    return b;
}

// The box being typed into stands out; the others keep the plain look of the style.
const QString focusColour = QStringLiteral("QComboBox { background: #ffff99; }");

QFrame *shape(const char *name, int w, int h)
{
    auto *s = named(new QFrame, name);
    s->setFixedSize(w, h);
    s->setFrameShape(QFrame::Box);
    s->setAutoFillBackground(true);
    return s;
}

} // namespace

Tmobile_service::Tmobile_service(QWidget *parent)
    : QWidget(parent), Database1(my_abs_file, QStringLiteral("d_m_service"))
{
    setObjectName(QStringLiteral("Tmobile_service"));
    // Room for the line panel, which floats over the header and the grid.
    setMinimumSize(1080, 620);
    buildControls();
    connectHandlers();
    Panel8->hide();
    // The set-up of the first activation decides the kind; until then nothing is offered.
    Panel2->setEnabled(false);
}

Tmobile_service::~Tmobile_service()
{
    m_store.reset();
    Database1.close();
}

QString Tmobile_service::currentNumber() const
{
    return DBEdit2->text();
}

QString Tmobile_service::missingFileMessage()
{
    return olderfile::missingMessage(QStringLiteral("จึงเปิดหน้าจอนี้ไม่ได้"));
}

// ---- building ----

void Tmobile_service::buildControls()
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 4, 4, 4);
    outer->addWidget(buildToolbar());
    PageControl1 = named(new QStackedWidget, "PageControl1");
    TabSheet1 = named(new QWidget, "TabSheet1");
    auto *main = new QVBoxLayout(TabSheet1);
    main->setContentsMargins(0, 0, 0, 0);
    main->addWidget(buildHeader());
    main->addWidget(buildLineArea(), 1);
    main->addWidget(buildTotals());
    PageControl1->addWidget(TabSheet1);
    PageControl1->addWidget(buildSeekPage());
    PageControl1->addWidget(buildPartyPage());
    outer->addWidget(PageControl1, 1);
    buildLinePanel();
}

QWidget *Tmobile_service::buildToolbar()
{
    Panel2 = named(new QFrame, "Panel2");
    Panel2->setAutoFillBackground(true);
    Panel2->setStyleSheet(QStringLiteral("QFrame#Panel2 { background: silver; }"));
    auto *row = new QHBoxLayout(Panel2);
    row->setContentsMargins(4, 4, 4, 4);
    SpeedButton1 = toolButton("SpeedButton1", QStringLiteral("เพิ่ม"));
    SpeedButton4 = toolButton("SpeedButton4", QStringLiteral("แก้ไข"));
    SpeedButton3 = toolButton("SpeedButton3", QStringLiteral("ลบ"));
    SpeedButton5 = toolButton("SpeedButton5", QStringLiteral("ค้นหา"));
    SpeedButton8 = toolButton("SpeedButton8", QStringLiteral("บันทึก"));
    SpeedButton6 = toolButton("SpeedButton6", QStringLiteral("ยกเลิก"));
    SpeedButton9 = toolButton("SpeedButton9", QString());
    SpeedButton10 = toolButton("SpeedButton10", QString());
    SpeedButton7 = toolButton("SpeedButton7", QString());
    SpeedButton2 = toolButton("SpeedButton2", QStringLiteral("ปิด"));
    ShapeMode = shape("ShapeMode", 18, 18);
    for (QWidget *w : {static_cast<QWidget *>(ShapeMode), static_cast<QWidget *>(SpeedButton1),
                       static_cast<QWidget *>(SpeedButton4), static_cast<QWidget *>(SpeedButton3),
                       static_cast<QWidget *>(SpeedButton5), static_cast<QWidget *>(SpeedButton8),
                       static_cast<QWidget *>(SpeedButton6), static_cast<QWidget *>(SpeedButton9),
                       static_cast<QWidget *>(SpeedButton10), static_cast<QWidget *>(SpeedButton7)})
        row->addWidget(w);
    DBNavigator1 = named(new QWidget, "DBNavigator1");
    auto *nav = new QHBoxLayout(DBNavigator1);
    nav->setContentsMargins(8, 0, 8, 0);
    const QStringList navCaptions{QStringLiteral("|<"), QStringLiteral("<"), QStringLiteral(">"),
                                  QStringLiteral(">|"), QStringLiteral("Refresh")};
    const QStringList navNames{QStringLiteral("nbFirst"), QStringLiteral("nbPrior"),
                               QStringLiteral("nbNext"), QStringLiteral("nbLast"),
                               QStringLiteral("nbRefresh")};
    for (int i = 0; i < navCaptions.size(); ++i) {
        auto *b = new QPushButton(navCaptions[i]);
        b->setObjectName(navNames[i]);
        b->setAutoDefault(false);
        b->setFixedWidth(i == 4 ? 64 : 32);
        nav->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, i] {
            ui::guard([this, i] {
                switch (i) {
                case 0:
                    q_master->first();
                    break;
                case 1:
                    q_master->prior();
                    break;
                case 2:
                    q_master->next();
                    break;
                case 3:
                    q_master->last();
                    break;
                default:
                    reloadList(currentNumber());
                }
            });
        });
    }
    row->addWidget(DBNavigator1);
    row->addStretch(1);
    Image1 = named(new QLabel, "Image1");
    Image1->setFixedSize(60, 34);
    Image1->setScaledContents(true);
    row->addWidget(Image1);
    row->addWidget(SpeedButton2);
    return Panel2;
}

QWidget *Tmobile_service::buildHeader()
{
    auto *box = named(new QFrame, "PanelHeader");
    box->setFrameShape(QFrame::StyledPanel);
    auto *g = new QGridLayout(box);
    g->setContentsMargins(6, 4, 6, 4);
    g->setVerticalSpacing(3);
    DBEdit2 = edit("DBEdit2", 11, 130, true);
    DBEdit1 = edit("DBEdit1", 10, 100);
    Edit2 = edit("Edit2", 5, 80);
    Edit3 = edit("Edit3", 100, 0, true);
    Edit4 = edit("Edit4", 80, 0, true);
    Edit9 = edit("Edit9", 80, 0, true);
    Edit11 = edit("Edit11", 80, 0, true);
    Edit12 = edit("Edit12", 5, 80, true);
    Edit13 = edit("Edit13", 25, 0, true);
    Edit14 = edit("Edit14", 25, 0, true);
    ComboBox1 = named(new QComboBox, "ComboBox1");
    ComboBox1->addItems(CreditTermLabels());
    ComboBox1->setFixedWidth(100);
    DBEdit4 = edit("DBEdit4", 10, 100);
    ComboBox3 = named(new QComboBox, "ComboBox3");
    ComboBox3->setMinimumWidth(200);
    DBEdit3 = edit("DBEdit3", 20, 160);
    DBEdit6 = edit("DBEdit6", 12, 100);
    Label17 = caption(QStringLiteral("รหัสลูกค้า"));
    LabelName = caption(QStringLiteral("ชื่อลูกค้า"));
    Label6 = caption(QStringLiteral("พนักงาน"));
    Label8 = caption(QStringLiteral("อ้างถึง"));
    LabelDisc = caption(QStringLiteral("ส่วนลดรวม/บาท"));
    int r = 0;
    g->addWidget(caption(QStringLiteral("ใบสำคัญเลขที่")), r, 0);
    g->addWidget(DBEdit2, r, 1);
    g->addWidget(caption(QStringLiteral("วันที่")), r, 2);
    g->addWidget(DBEdit1, r, 3);
    g->addWidget(caption(QStringLiteral("การชำระเงิน")), r, 4);
    g->addWidget(ComboBox1, r, 5);
    g->addWidget(caption(QStringLiteral("วันครบชำระ")), r, 6);
    g->addWidget(DBEdit4, r, 7);
    ++r;
    g->addWidget(Label17, r, 0);
    g->addWidget(Edit2, r, 1);
    g->addWidget(LabelName, r, 2);
    g->addWidget(Edit3, r, 3, 1, 3);
    g->addWidget(Label6, r, 6);
    g->addWidget(ComboBox3, r, 7);
    ++r;
    g->addWidget(caption(QStringLiteral("ที่อยู่")), r, 0);
    g->addWidget(Edit4, r, 1, 1, 3);
    g->addWidget(Edit9, r, 4, 1, 2);
    g->addWidget(Label8, r, 6);
    g->addWidget(DBEdit3, r, 7);
    ++r;
    g->addWidget(caption(QStringLiteral("จังหวัด")), r, 0);
    g->addWidget(Edit11, r, 1, 1, 2);
    g->addWidget(Edit12, r, 3);
    g->addWidget(caption(QStringLiteral("โทร / แฟกซ์")), r, 4);
    auto *phones = new QHBoxLayout;
    phones->addWidget(Edit13);
    phones->addWidget(Edit14);
    g->addLayout(phones, r, 5);
    g->addWidget(LabelDisc, r, 6);
    g->addWidget(DBEdit6, r, 7);
    g->setColumnStretch(3, 1);
    g->setColumnStretch(5, 1);
    q_master = named(new db::Query(&Database1, this), "q_master");
    QuerySale = named(new db::Query(&Database1, this), "QuerySale");
    return box;
}

QWidget *Tmobile_service::buildLineArea()
{
    auto *area = new QWidget;
    auto *row = new QHBoxLayout(area);
    row->setContentsMargins(0, 0, 0, 0);
    auto *buttons = new QVBoxLayout;
    BitBtn1 = button("BitBtn1", QStringLiteral("เพิ่ม"));
    BitBtn3 = button("BitBtn3", QStringLiteral("แก้ไข"));
    BitBtn2 = button("BitBtn2", QStringLiteral("ลบ"));
    for (QPushButton *b : {BitBtn1, BitBtn3, BitBtn2}) {
        b->setFixedWidth(80);
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    row->addLayout(buttons);
    DBGrid2 = grid("DBGrid2");
    QueryLines = named(new db::Query(&Database1, this), "QueryLines");
    LinesModel = new db::QueryModel(QueryLines, this);
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    LinesModel->setColumns({{"PRO_NO", QStringLiteral("รหัสสินค้า"), {}, 110},
                            {"PRO_NAME", QStringLiteral("ชื่อสินค้า"), {}, 330},
                            {"PRO_QTY", QStringLiteral("จำนวน"), "###,##0.00", 80, right},
                            {"PRO_UNIT", QStringLiteral("หน่วยนับ"), {}, 80},
                            {"UNIT_PRICE", QStringLiteral("ราคา/หน่วย"), "###,##0.00", 100, right},
                            {"DISCOUNT", QStringLiteral("ลด%"), "##0.00", 60, right},
                            {"PRICE", QStringLiteral("เป็นเงิน"), "##,###,##0.00", 120, right},
                            {"WARN_DATE", QStringLiteral("ระยะประกัน"), {}, 90},
                            {"ATTRIB2", QStringLiteral("รายละเอียด 2"), {}, 120},
                            {"ATTRIB", QStringLiteral("รายละเอียด / SN"), {}, 120}});
    LinesModel->attachView(DBGrid2);
    for (int c = 7; c <= 9; ++c)
        DBGrid2->setColumnHidden(c, true);
    row->addWidget(DBGrid2, 1);
    return area;
}

QWidget *Tmobile_service::buildTotals()
{
    auto *bar = named(new QFrame, "PanelTotals");
    bar->setFrameShape(QFrame::StyledPanel);
    auto *row = new QHBoxLayout(bar);
    auto amount = [](const char *name) {
        auto *l = named(new QLabel(QStringLiteral("0.00")), name);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setMinimumWidth(110);
        l->setFrameShape(QFrame::Panel);
        return l;
    };
    Label13Caption = caption(QStringLiteral("มูลค่าก่อนรวมภาษี"));
    Label13 = amount("Label13");
    Label16Caption = caption(QStringLiteral("ภาษี"));
    Label16 = amount("Label16");
    Label19Caption = caption(QStringLiteral("ส่วนลด"));
    Label19 = amount("Label19");
    Panel3 = amount("Panel3");
    Panel3->setMinimumWidth(150);
    Panel3->setStyleSheet(QStringLiteral("font-size: 16pt; font-weight: bold; color: navy;"));
    row->addStretch(1);
    for (QWidget *w : {static_cast<QWidget *>(Label13Caption), static_cast<QWidget *>(Label13),
                       static_cast<QWidget *>(Label16Caption), static_cast<QWidget *>(Label16),
                       static_cast<QWidget *>(Label19Caption), static_cast<QWidget *>(Label19)})
        row->addWidget(w);
    row->addWidget(caption(QStringLiteral("รวมทั้งสิ้น")));
    row->addWidget(Panel3);
    return bar;
}

QWidget *Tmobile_service::buildSeekPage()
{
    Inv_Seek = named(new QWidget, "Inv_Seek");
    RadioGroup3 = radios("RadioGroup3", QStringLiteral("ค้นหาโดย"),
                         {QStringLiteral("เลขใบสำคัญ"), QStringLiteral("วันที่"), QStringLiteral("ชื่อ")},
                         RadioGroup3Buttons, this);
    Edit15 = edit("Edit15", 100, 300);
    Button6 = button("Button6", QStringLiteral("กลับรายการหลัก"));
    DBGrid4 = grid("DBGrid4");
    Query_Search = named(new db::Query(&Database1, this), "Query_Search");
    SeekModel =
        tradeform::searchPage(Inv_Seek, {RadioGroup3, Edit15, Button6}, DBGrid4, Query_Search,
                              {{"inv_no", QStringLiteral("เลขที่"), {}, 130},
                               {"inv_date", QStringLiteral("วันที่"), {}, 100},
                               {"cust_name", QStringLiteral("ชื่อ"), {}, 400}},
                              this);
    return Inv_Seek;
}

QWidget *Tmobile_service::buildPartyPage()
{
    fine_cust_mobile = named(new QWidget, "fine_cust_mobile");
    RadioGroup2 = radios("RadioGroup2", QStringLiteral("ค้นหาโดย"),
                         {QStringLiteral("ชื่อ"), QStringLiteral("รหัส")}, RadioGroup2Buttons, this);
    Edit26 = edit("Edit26", 100, 300);
    Button7 = button("Button7", QStringLiteral("ใช้ข้อมูลนี้"));
    Button3 = button("Button3", QStringLiteral("ยกเลิก"));
    DBGrid1 = grid("DBGrid1");
    list_cust = named(new db::Query(&Database1, this), "list_cust");
    PartyModel = tradeform::searchPage(fine_cust_mobile, {RadioGroup2, Edit26, Button7, Button3},
                                       DBGrid1, list_cust,
                                       {{"cust_no", QStringLiteral("รหัส"), {}, 80},
                                        {"cust_name", QStringLiteral("ชื่อ"), {}, 360},
                                        {"cust_add1", QStringLiteral("ที่อยู่"), {}, 360}},
                                       this);
    return fine_cust_mobile;
}

void Tmobile_service::buildLinePanel()
{
    Panel8 = named(new QFrame(this), "Panel8");
    Panel8->setFrameShape(QFrame::Panel);
    Panel8->setFrameShadow(QFrame::Raised);
    Panel8->setAutoFillBackground(true);
    // Taller than the original 290 pixels: the Thai font needs the room.
    Panel8->setGeometry(219, 129, 820, 330);
    auto *g = new QGridLayout(Panel8);
    g->setVerticalSpacing(3);
    ShapeLine = shape("ShapeLine", 18, 18);
    Label14 = caption(QStringLiteral("รหัสสินค้า "));
    MaskEdit1 = edit("MaskEdit1", 50, 220);
    RadioGroup1 =
        radios("RadioGroup1", QStringLiteral("ค้นหาโดย"),
               {QStringLiteral("รหัสสินค้า"), QStringLiteral("ชื่อสินค้า")}, RadioGroup1Buttons, this);
    DBGrid3 = grid("DBGrid3");
    QueryProduct = named(new db::Query(&Database1, this), "QueryProduct");
    ProductModel = new db::QueryModel(QueryProduct, this);
    ProductModel->setColumns({{"pro_no", QStringLiteral("รหัสสินค้า"), {}, 100},
                              {"pro_name", QStringLiteral("ชื่อสินค้า"), {}, 220}});
    ProductModel->attachView(DBGrid3);
    LabelSN = caption(QStringLiteral("หมายเลข / SN : "));
    DBEdit17 = edit("DBEdit17", 40, 180);
    LabelDesc2 = caption(QStringLiteral("รายละเอียด 2"));
    DBEdit18 = edit("DBEdit18", 40, 180);
    DBEdit19 = edit("DBEdit19", 10, 80);
    Edit1 = edit("Edit1", 0, 90, true);
    Edit5 = edit("Edit5", 12, 90);
    Edit7 = edit("Edit7", 10, 90, true);
    Edit10 = edit("Edit10", 12, 90);
    Edit6 = edit("Edit6", 6, 60);
    LabelQty = caption(QStringLiteral("จำนวนขาย"));
    LabelPrice = caption(QStringLiteral("ราคาขาย"));
    Shape5 = shape("Shape5", 14, 14);
    ShapeStock = shape("ShapeStock", 14, 14);
    LabelStock = named(new QLabel, "LabelStock");
    LabelStock->setMinimumWidth(220);
    RadioGroup1->setMinimumHeight(56);
    Button2 = button("Button2", QStringLiteral("บันทึก"));
    Button1 = button("Button1", QStringLiteral("ยกเลิก"));
    Button10 = button("Button10", QStringLiteral("Refresh"));
    g->addLayout(chrome::row({ShapeLine, Label14, MaskEdit1}), 0, 0, 1, 2);
    g->addWidget(RadioGroup1, 1, 0);
    g->addWidget(Button10, 1, 1, Qt::AlignLeft);
    g->addWidget(DBGrid3, 2, 0, 8, 2);
    int r = 0;
    auto field = [&](QWidget *label, QWidget *w, QWidget *extra = nullptr) {
        g->addWidget(label, r, 2);
        if (extra)
            g->addLayout(chrome::row({w, extra}), r, 3);
        else
            g->addWidget(w, r, 3, Qt::AlignLeft);
        ++r;
    };
    field(LabelSN, DBEdit17);
    field(LabelDesc2, DBEdit18);
    field(caption(QStringLiteral("การรับประกัน")), DBEdit19);
    field(caption(QStringLiteral("คงเหลือ")), Edit1, Shape5);
    field(LabelQty, Edit5);
    field(caption(QStringLiteral("หน่วยนับ")), Edit7);
    field(LabelPrice, Edit10);
    field(caption(QStringLiteral("ส่วนลด %")), Edit6);
    g->addLayout(chrome::row({ShapeStock, LabelStock}), r++, 2, 1, 2);
    g->addLayout(chrome::row({Button2, Button1}), r, 2, 1, 2);
    g->setColumnStretch(1, 1);
}

void Tmobile_service::onEnter(QWidget *widget, std::function<void()> action)
{
    m_enter.insert(widget, std::move(action));
    widget->installEventFilter(this);
}

void Tmobile_service::connectHandlers()
{
    auto slot = [this](auto *sender, auto signal, void (Tmobile_service::*handler)()) {
        connect(sender, signal, this, [this, handler] { ui::guard([&] { (this->*handler)(); }); });
    };
    slot(SpeedButton1, &QToolButton::clicked, &Tmobile_service::SpeedButton1Click);
    slot(SpeedButton4, &QToolButton::clicked, &Tmobile_service::SpeedButton4Click);
    slot(SpeedButton8, &QToolButton::clicked, &Tmobile_service::SpeedButton8Click);
    slot(SpeedButton6, &QToolButton::clicked, &Tmobile_service::SpeedButton6Click);
    slot(SpeedButton3, &QToolButton::clicked, &Tmobile_service::SpeedButton3Click);
    slot(SpeedButton2, &QToolButton::clicked, &Tmobile_service::SpeedButton2Click);
    slot(SpeedButton5, &QToolButton::clicked, &Tmobile_service::SpeedButton5Click);
    slot(SpeedButton9, &QToolButton::clicked, &Tmobile_service::SpeedButton9Click);
    slot(SpeedButton10, &QToolButton::clicked, &Tmobile_service::SpeedButton10Click);
    slot(SpeedButton7, &QToolButton::clicked, &Tmobile_service::SpeedButton7Click);
    slot(RadioGroup2Buttons, &QButtonGroup::idClicked, &Tmobile_service::RadioGroup2Click);
    slot(DBGrid1, &QTableView::clicked, &Tmobile_service::DBGrid1CellClick);
    slot(Button7, &QPushButton::clicked, &Tmobile_service::Button7Click);
    slot(Button3, &QPushButton::clicked, &Tmobile_service::Button3Click);
    slot(ComboBox1, &QComboBox::activated, &Tmobile_service::ComboBox1Click);
    slot(ComboBox3, &QComboBox::activated, &Tmobile_service::ComboBox1Click);
    slot(RadioGroup3Buttons, &QButtonGroup::idClicked, &Tmobile_service::RadioGroup3Click);
    slot(Edit15, &QLineEdit::textEdited, &Tmobile_service::Edit15Change);
    slot(DBGrid4, &QTableView::clicked, &Tmobile_service::DBGrid4CellClick);
    slot(Button6, &QPushButton::clicked, &Tmobile_service::Button6Click);
    slot(BitBtn1, &QPushButton::clicked, &Tmobile_service::BitBtn1Click);
    slot(BitBtn3, &QPushButton::clicked, &Tmobile_service::BitBtn3Click);
    slot(BitBtn2, &QPushButton::clicked, &Tmobile_service::BitBtn2Click);
    slot(Button2, &QPushButton::clicked, &Tmobile_service::Button2Click);
    slot(Button1, &QPushButton::clicked, &Tmobile_service::Button1Click);
    slot(MaskEdit1, &QLineEdit::textEdited, &Tmobile_service::MaskEdit1Change);
    slot(DBGrid3, &QTableView::clicked, &Tmobile_service::DBGrid3CellClick);
    slot(RadioGroup1Buttons, &QButtonGroup::idClicked, &Tmobile_service::RadioGroup1Click);
    slot(Button10, &QPushButton::clicked, &Tmobile_service::Button10Click);
    connect(q_master, &db::Query::currentChanged, this,
            [this] { ui::guard([this] { Data_MasterDataChange(); }); });

    for (QWidget *w : {static_cast<QWidget *>(ComboBox1), static_cast<QWidget *>(ComboBox3)})
        w->installEventFilter(this);
    onEnter(Edit2, [this] { Edit2KeyPress(); });
    onEnter(Edit26, [this] { Edit26KeyPress(); });
    onEnter(DBGrid1, [this] { Button7->setFocus(); });
    onEnter(Edit15, [this] { Edit15KeyPress(); });
    onEnter(DBGrid4, [this] { Edit15KeyPress(); });
    onEnter(DBEdit1, [this] { ComboBox1->setFocus(); });
    onEnter(DBEdit4, [this] { ComboBox3->setFocus(); });
    onEnter(DBEdit3, [this] { DBEdit6->setFocus(); });
    // Enter walks down the read-only party fields.
    const QList<QLineEdit *> partyFields{Edit3, Edit4, Edit9, Edit11, Edit12, Edit13};
    const QList<QLineEdit *> nextFields{Edit4, Edit9, Edit11, Edit12, Edit13, Edit14};
    for (int i = 0; i < partyFields.size(); ++i) {
        QLineEdit *next = nextFields[i];
        onEnter(partyFields[i], [next] { next->setFocus(); });
    }
    onEnter(MaskEdit1, [this] { MaskEdit1KeyPress(); });
    onEnter(DBGrid3, [this] { DBGrid3KeyPress(); });
    onEnter(DBEdit17, [this] { DBEdit18->setFocus(); });
    onEnter(DBEdit18, [this] { Edit5->setFocus(); });
    onEnter(Edit5, [this] { Edit5KeyPress(); });
    onEnter(Edit7, [this] { Edit10->setFocus(); });
    onEnter(Edit10, [this] { Edit6->setFocus(); });
    onEnter(Edit6, [this] { Button2->setFocus(); });
    onEnter(DBGrid2, [this] { DBGrid2KeyPress(); });
}

bool Tmobile_service::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn && watched == MaskEdit1)
        ui::guard([this] { MaskEdit1Enter(); });
    if (event->type() == QEvent::FocusIn && watched == ComboBox1)
        ComboBox1Enter();
    if (event->type() == QEvent::FocusIn && watched == ComboBox3)
        ComboBox3Enter();
    if (event->type() == QEvent::FocusOut && watched == ComboBox3)
        ComboBox3Exit();
    // The term box keeps no colour once the focus has gone on, like the staff box.
    if (event->type() == QEvent::FocusOut && watched == ComboBox1)
        ComboBox1->setStyleSheet(QString());
    if (event->type() == QEvent::FocusOut && watched == Edit5)
        ui::guard([this] { Edit5Exit(); });
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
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

void Tmobile_service::ComboBox1Enter()
{
    ComboBox1->setStyleSheet(focusColour);
}

void Tmobile_service::ComboBox3Enter()
{
    ComboBox3->setStyleSheet(focusColour);
}

void Tmobile_service::ComboBox3Exit()
{
    ComboBox3->setStyleSheet(QString());
}

// ---- set-up ----

void Tmobile_service::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_firstActivation)
        return;
    m_firstActivation = false;
    if (!ui::guard([this] { FormActivate(); }) || !m_store)
        QTimer::singleShot(0, this, &QWidget::close);
}

bool Tmobile_service::openOlderFile()
{
    if (!olderfile::present()) {
        ui::message(missingFileMessage());
        return false;
    }
    Database1.setConnString(my_abs_file.trimmed());
    Database1.db();
    return true;
}

void Tmobile_service::FormActivate()
{
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
        sub->move(2, 1);
    setHeaderEditable(false);
    m_headerMode = EditMode::Normal;
    if (!openOlderFile())
        return;
    const QSqlDatabase d = Database1.db();
    const QString fPer1 = db::Query::selectOne(d, QStringLiteral("select f_per1 from sevrsys"))
                              .value(0)
                              .toString()
                              .trimmed();
    const int kind = older::kindOfMobileMode(my_mobile_mode, fPer1);
    if (kind == 0) {
        ui::message(QStringLiteral("ยังไม่ได้กำหนดประเภทเอกสาร (โหมด %1, ระบบภาษี \"%2\")"
                                   " จึงเปิดหน้าจอนี้ไม่ได้")
                        .arg(my_mobile_mode)
                        .arg(fPer1));
        return;
    }
    m_kind = kind;
    const QSqlRecord nor = db::Query::selectOne(d, QStringLiteral("select * from norvasys"));
    m_line5 = nor.value(QStringLiteral("LINE5")).toString();
    const QString prefix = nor.value(QStringLiteral("PREFIX%1").arg(kind)).toString();
    m_store = std::make_unique<older::MobileStore>(d, kind, prefix);
    applyKindCaptions();
    QuerySale->setSql(QStringLiteral("select sale_no, sale_name from sale order by sale_name"));
    QuerySale->open();
    ComboBox3->clear();
    for (int r = 0; r < QuerySale->recordCount(); ++r)
        ComboBox3->addItem(QuerySale->value(r, 1).toString());
    ComboBox3->setCurrentIndex(ComboBox3->count() > 0 ? 0 : -1);
    openPartyList(true);
    const QString image = my_app_path + QStringLiteral("image_service2.jpg");
    if (QFileInfo::exists(image))
        Image1->setPixmap(QPixmap(image));
    Panel2->setEnabled(true);
    reloadList();
    setToolbar(true);
}

void Tmobile_service::applyKindCaptions()
{
    struct Captions {
        const char *title, *code, *name, *print9, *print10, *print7, *reference;
        bool discountShown, extraPrintsShown;
    };
    static const Captions sale{"ขายสินค้าโดย ใบส่งของ ชั่วคราว  DELIVERY  ORDER",
                               "รหัสลูกค้า",
                               "ชื่อลูกค้า",
                               "ใบส่งของ",
                               "ใบเสร็จ",
                               "------",
                               "อ้างถึงใบสั่งซื้อ",
                               true,
                               true};
    static const Captions saleVat{"ขายสินค้าโดย ใบกำกับภาษี  TAX INVOICE ",
                                  "รหัสลูกค้า",
                                  "ชื่อลูกค้า",
                                  "ใบส่งสินค้า/กำกับ",
                                  "ใบเสร็จ/กำกับ",
                                  "เอกสารชุด",
                                  "อ้างถึงใบสั่งซื้อ",
                                  false,
                                  true};
    static const Captions buy{"ซื้อสินค้า/วัตถุดิบ โดยภาษีเหมาจ่าย  ",
                              "รหัสผู้ขาย",
                              "ชื่อผู้ขาย",
                              "ใบสั่งซื้อ",
                              "------",
                              "------",
                              "อ้างถึง",
                              true,
                              true};
    static const Captions buyVat{"ซื้อสินค้า/วัตถุดิบ โดยภาษีมูลค่าเพิ่ม",
                                 "รหัสผู้ขาย",
                                 "ชื่อผู้ขาย",
                                 "ใบสั่งซื้อ",
                                 "------",
                                 "------",
                                 "อ้างถึง",
                                 false,
                                 true};
    static const Captions order{"ใบสั่งซื้อสินค้า", "รหัสผู้ขาย", "ชื่อผู้ขาย", "ใบสั่งซื้อ", "------",
                                "------",     "อ้างถึง",   true,     false};
    static const Captions quote{"ใบเสนอราคา", "รหัสผู้ซื้อ", "ชื่อผู้ซื้อ", "ใบเสนอราคา", "------",
                                "------",     "อ้างถึง",  true,    false};
    const Captions *c = &quote;
    switch (m_kind) {
    case 1:
        c = &sale;
        break;
    case 2:
        c = &saleVat;
        break;
    case 3:
        c = &buy;
        break;
    case 4:
        c = &buyVat;
        break;
    case 5:
    case 6:
        c = &order;
        break;
    default:
        break;
    }
    setWindowTitle(QString::fromUtf8(c->title));
    Label17->setText(QString::fromUtf8(c->code));
    LabelName->setText(QString::fromUtf8(c->name));
    SpeedButton9->setText(QString::fromUtf8(c->print9));
    SpeedButton10->setText(QString::fromUtf8(c->print10));
    SpeedButton7->setText(QString::fromUtf8(c->print7));
    SpeedButton10->setVisible(c->extraPrintsShown);
    SpeedButton7->setVisible(c->extraPrintsShown);
    Label8->setText(QString::fromUtf8(c->reference));
    DBEdit6->setVisible(c->discountShown);
    LabelDisc->setVisible(c->discountShown);
    Label19->setVisible(c->discountShown);
    Label19Caption->setVisible(c->discountShown);
    Label6->setText(m_kind <= 2 ? QStringLiteral("พนักงานขาย") : QStringLiteral("พนักงาน"));
    const bool managers = main_user_level <= 3;
    SpeedButton3->setVisible(managers);
    SpeedButton4->setVisible(managers);
    const bool selling = m_kind <= 2 || m_kind >= 7;
    LabelQty->setText(selling ? QStringLiteral("จำนวนขาย") : QStringLiteral("จำนวนซื้อ"));
    LabelPrice->setText(selling ? QStringLiteral("ราคาขาย") : QStringLiteral("ราคาซื้อ"));
    LabelSN->setVisible(selling);
    LabelDesc2->setVisible(selling);
    const bool vat = trade::withVat(m_kind);
    for (QWidget *w : {static_cast<QWidget *>(Label13), static_cast<QWidget *>(Label13Caption),
                       static_cast<QWidget *>(Label16), static_cast<QWidget *>(Label16Caption)})
        w->setVisible(vat);
}
