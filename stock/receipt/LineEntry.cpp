/*
 * Runs the panel that adds or edits one line of a stock document: a product is found in the grid,
 * its figures fill the boxes, and the finished line goes to the store. The model in m_receipt
 * holds the chosen product, the current line and the line mode; takeProduct carries them into the
 * boxes and lineValues carries the boxes back out. The line mode must be set before the panel
 * opens, since it decides between the line's own figures and the product's defaults. Focus
 * entering the search box sets m_stockFlag, which later steers the tax rate and stock posting. A
 * save leaves the panel open.
 */
#include "stock/receipt/LineEntry.h"
#include "core/ClinicSettings.h"
#include "core/FormChrome.h"
#include "core/Globals.h"
#include "core/text/DateText.h"
#include "db/Query.h"
#include "db/QueryModel.h"
#include "platform/text/FormatFloat.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "registers/StockOnHand.h"
#include "stock/ControlEvents.h"
#include "stock/TradeFormParts.h"
#include "stock/TradeKinds.h"
#include "stock/receipt/PricePanel.h"
#include "stock/receipt/Receipt.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace instock
{

namespace
{

// Money and stock figures always show two decimals, so 2.5 reads 2.50.
const QString editMask = QStringLiteral("#######0.00");
// Quantities and discounts drop trailing zeros, so 2.50 reads 2.5 and 3.00 reads 3.
const QString quantityMask = QStringLiteral("#######0.##");

// The caption names what the next click on Button23 does: with the list open it offers to close
// it, and the other way round.
QString lotListCaption(bool open)
{
    if (english())
        return open ? QStringLiteral("Close Lot-S/N") : QStringLiteral("Open Lot-S/N");
    return open ? QStringLiteral("ปิด Lot-S/N") : QStringLiteral("เปิด Lot-S/N");
}

} // namespace

using chrome::named;
using tradeform::button;
using tradeform::caption;
using tradeform::edit;

// Both references are kept for the panel's whole life, so the receipt and the price panel must
// outlive it. The price panel must not be null, as it is used without a check.
LineEntry::LineEntry(Receipt &receipt, db::Connection *connection, PricePanel *prices)
    : m_receipt(receipt), m_prices(prices)
{
    setObjectName(QStringLiteral("Panel8"));
    // Created before build(), which wraps this query in ProductModel.
    QueryProduct = new db::Query(connection, this);
    QueryProduct->setObjectName(QStringLiteral("QueryProduct"));
    build();
    buildBanner();
    // Comes after build() and buildBanner(), because it connects the widgets and the timer they
    // create.
    connectEvents();
    hide();
}

// The widgets are made without a parent; adding them to the layouts gives them to this panel,
// which then deletes them. A widget added here but left out of the layouts would need an owner of
// its own.
void LineEntry::build()
{
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    auto *g = new QGridLayout(this);
    g->setContentsMargins(6, 4, 6, 4);
    g->setVerticalSpacing(3);

    // The button ids 0, 1 and 2 are what searchColumn() maps to columns, so the order of these
    // captions and that switch must change together.
    RadioGroup1 = tradeform::radios(
        "RadioGroup1", QStringLiteral("ค้นหาโดย"),
        {QStringLiteral("รหัสสินค้า"), QStringLiteral("ชื่อสินค้า"), QStringLiteral("กลุ่มสินค้า")},
        RadioGroup1Buttons, this);
    LabelSearch = caption(QStringLiteral("รหัสสินค้า "));
    MaskEdit1 = edit("MaskEdit1", 50);
    DBGrid3 = tradeform::grid("DBGrid3");
    DBGrid3->setMinimumWidth(420);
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
    // Read-only matters here: Button2Click reads this box back as the stock limit of a sale, so it
    // must hold the figure the program put there.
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
    // The object name is also the style sheet selector "#Shape4" used for the flag's colours, so
    // renaming the frame would lose them.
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
    // An explicit hide, because children that were never hidden would appear together with the
    // panel. Button23Click shows the list on demand.
    DBGrid6->hide();
    DBEdit17->setMaximumWidth(300);
    DBEdit18->setMaximumWidth(400);
    g->setColumnStretch(6, 1);
}

QWidget *LineEntry::banner() const
{
    return Panel19;
}

// Panel19 gets no parent and is not in this panel's layout, so that it can lie over the form;
// whoever takes it through banner() has to place it in a parent. Its geometry is then counted in
// that parent's coordinates.
void LineEntry::buildBanner()
{
    Panel19 = named(new QLabel(QStringLiteral("บันทึกข้อมูลเสร็จแล้ว...")), "Panel19");
    Panel19->setAlignment(Qt::AlignCenter);
    Panel19->setAutoFillBackground(true);
    Panel19->setStyleSheet(QStringLiteral("background: #ffff99; border: 2px solid #808000;"));
    Panel19->setGeometry(520, 300, 300, 50);
    Panel19->hide();
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // The timer repeats by default; Timer1Timer stops it after the first tick, which makes the
    // banner last about half a second.
    Timer1->setInterval(500);
}

void LineEntry::connectEvents()
{
    // The inner lambda captures the handler by value, since it is called long after this helper is
    // gone.
    const auto on = [this](QAbstractButton *b, void (LineEntry::*handler)()) {
        connect(b, &QAbstractButton::clicked, this, [this, handler] { (this->*handler)(); });
    };
    on(Button11, &LineEntry::Button11Click);
    on(Button2, &LineEntry::Button2Click);
    on(Button1, &LineEntry::Button1Click);
    on(Button12, &LineEntry::Button12Click);
    on(Button23, &LineEntry::Button23Click);
    // idClicked comes only from a user's click, so setChecked() in OpenLineEntry does not run the
    // handler and has to be followed by setUp().
    connect(RadioGroup1Buttons, &QButtonGroup::idClicked, this, [this] { RadioGroup1Click(); });
    connect(DBGrid3, &QTableView::clicked, this, [this] { DBGrid3CellClick(); });
    connect(DBGrid6, &QTableWidget::cellClicked, this, [this] { DBGrid6CellClick(); });
    connect(Timer1, &QTimer::timeout, this, &LineEntry::Timer1Timer);
    // A chosen earlier price replaces only the unit price box; the quantity, the discount and the
    // lot's price in m_sPrice stay.
    connect(m_prices, &PricePanel::priceChosen, this,
            [this](double price) { Edit10->setText(text::formatFloat(editMask, price)); });
    // Undoes the hiding in Button12Click, so the line can be saved or left again.
    connect(m_prices, &PricePanel::closed, this, [this] {
        Button2->show();
        Button1->show();
    });

    // Enter walks through the entry: lot, second description, quantity, unit or price, discount,
    // then the save button, where one more Enter saves.
    auto *events = new tradeform::ControlEvents(this);
    events->onFocusIn(MaskEdit1, [this] { MaskEdit1Enter(); });
    events->onTextKey(DBGrid6, [this] { DBGrid6KeyPress(); });
    events->onEnter(MaskEdit1, [this] { MaskEdit1KeyPress(); });
    events->onEnter(DBGrid3, [this] {
        DBGrid3CellClick();
        Edit5->setFocus();
    });
    events->onEnter(DBEdit17, [this] { DBEdit18->setFocus(); });
    events->onEnter(DBEdit18, [this] { Edit5->setFocus(); });
    events->onEnter(Edit8, [this] { Edit5->setFocus(); });
    events->onEnter(Edit5, [this] { Edit5KeyPress(); });
    events->onEnter(Edit7, [this] { Edit10->setFocus(); });
    events->onEnter(Edit10, [this] { Edit6->setFocus(); });
    events->onEnter(Edit6, [this] { Button2->setFocus(); });
    events->onEnter(Button2, [this] { Button2Click(); });
}

// Only sets the statement; OpenLineEntry opens it. The order by product number matches the first
// search choice, which is selected at each opening.
void LineEntry::setUp()
{
    QueryProduct->setSql(
        QStringLiteral("select pro_no, pro_name, pro_group from product order by pro_no"));
}

// Button23 gets the caption of a closed list, so this belongs before the list is opened;
// Button23Click picks its later captions by language itself.
void LineEntry::applyEnglish()
{
    RadioGroup1->setTitle(QStringLiteral("Search"));
    RadioGroup1Buttons->button(0)->setText(QStringLiteral("Product No."));
    RadioGroup1Buttons->button(1)->setText(QStringLiteral("Product Name"));
    RadioGroup1Buttons->button(2)->setText(QStringLiteral("Group"));
    LabelSearch->setText(QStringLiteral("Search"));
    LabelLot->setText(QStringLiteral("Lot No./SN"));
    Button23->setText(QStringLiteral("Open Lot-S/N"));
    LabelDesc2->setText(QStringLiteral("Descript"));
    LabelExp->setText(QStringLiteral("Expire Date"));
    LabelWarn->setText(QStringLiteral("Buy P."));
    LabelSPrice->setText(QStringLiteral("Last Price"));
    LabelBalance->setText(QStringLiteral("Balance"));
    LabelQty->setText(QStringLiteral("Qty"));
    LabelUnit->setText(QStringLiteral("Unit"));
    LabelPrice->setText(QStringLiteral("Unit Price"));
    Button12->setText(QStringLiteral("Old Price"));
    LabelLineDisc->setText(QStringLiteral("Disc %"));
    Button2->setText(QStringLiteral("Post"));
    Button1->setText(QStringLiteral("Cancel"));
}

QString LineEntry::searchColumn() const
{
    switch (RadioGroup1Buttons->checkedId()) {
    case 1:
        return QStringLiteral("pro_name");
    case 2:
        return QStringLiteral("pro_group");
    // Also taken when no button is checked and checkedId() is -1, so there is always a column to
    // search and sort by.
    default:
        return QStringLiteral("pro_no");
    }
}

// The model's product is emptied first, so a lookup that sets nothing leaves no earlier product
// behind. The callers in this class ignore the result and rely on takeProduct() finding the record
// empty.
bool LineEntry::readProduct(const QString &productNo)
{
    m_receipt.model.setProduct(QSqlRecord());
    return m_receipt.model.takeProduct(productNo);
}

// Changes only the look of the flag. The value that steers the save is m_stockFlag, and a
// product's CUT_STOCK does not alter it.
void LineEntry::showStockFlag(bool counted)
{
    Label25->setText(counted ? QStringLiteral("<Update Stock>")
                             : QStringLiteral("<Not Update Stock>"));
    // The white text belongs to the blue state alone; on the white background it could not be
    // read.
    Shape4->setStyleSheet(
        counted ? QStringLiteral("#Shape4 { background: #3060ff; } QLabel { color: white; }")
                : QStringLiteral("#Shape4 { background: white; }"));
}

void LineEntry::showOnHand(double onHand)
{
    Label15->setText(QStringLiteral("คงเหลือ : ") + text::formatFloat(editMask, onHand));
    Edit1->setText(text::formatFloat(editMask, onHand));
}

// ---- opening the panel ----

void LineEntry::openForAdd()
{
    m_sPrice = 0;
    show();
    OpenLineEntry();
}

void LineEntry::openForEdit()
{
    show();
    OpenLineEntry();
}

void LineEntry::OpenLineEntry()
{
    trade::DocumentModel &m = m_receipt.model;
    DBGrid6->hide();
    m_prices->hide();
    RadioGroup1Buttons->button(0)->setChecked(true);
    MaskEdit1->setEnabled(true);
    // Brings the grid back to product number order, since RadioGroup1Click may have left it sorted
    // by name or group.
    setUp();
    QueryProduct->open();
    const QString lineProduct = m.line().value(QStringLiteral("pro_no")).toString();
    // An exact match is asked for, so the grid cannot settle on a product whose number merely
    // resembles the line's.
    if (!lineProduct.isEmpty())
        QueryProduct->locate(QStringLiteral("pro_no"), lineProduct, db::Query::Exact);
    const int kind = m_receipt.kind();
    // Kinds 5 and 6 work without lots, so their lot and second description boxes are hidden.
    const bool lots = kind <= 4 || kind >= 7;
    for (QWidget *w : {static_cast<QWidget *>(LabelLot), static_cast<QWidget *>(DBEdit17),
                       static_cast<QWidget *>(LabelDesc2), static_cast<QWidget *>(DBEdit18)})
        w->setVisible(lots);
    // An edited line is loaded through the same takeProduct() that a click in the grid uses; the
    // line mode makes it take the line's figures instead of the product's.
    if (m.lineMode() == EditMode::Edit) {
        readProduct(lineProduct);
        takeProduct();
    } else {
        m.setProduct(QSqlRecord()); // nothing is chosen until the user picks a product
        // Numbers rather than blanks, since Button2Click refuses boxes that hold no number. Edit1
        // stays blank until a product is taken.
        Edit5->setText(QStringLiteral("1"));
        Edit7->clear();
        Edit10->setText(QStringLiteral("0"));
        Edit6->setText(QStringLiteral("0"));
        DBEdit19->clear();
        EditSPrice->setText(text::formatFloat(editMask, 0));
        Edit1->clear();
        Edit8->clear();
        MaskEdit1->clear();
        DBEdit17->clear();
        DBEdit18->clear();
    }
    // Besides placing the cursor this fires MaskEdit1Enter, which sets m_stockFlag for the
    // document's kind before anything can be saved.
    MaskEdit1->setFocus();
}

// Runs whenever focus enters the search box and sets m_stockFlag by kind: "1" up to kind 4, "0"
// for 5 and 6, unchanged from 7 on. Edit5KeyPress and lineValues() depend on it. For kinds up to 4
// the label returns to "<Update Stock>" here, until the next product taken shows its own
// CUT_STOCK.
void LineEntry::MaskEdit1Enter()
{
    Edit1->show();
    DBEdit19->show();
    LabelWarn->show();
    const int kind = m_receipt.kind();
    if (kind <= 4) {
        m_stockFlag = QStringLiteral("1");
        showStockFlag(true);
    } else if (kind <= 6) {
        m_stockFlag = QStringLiteral("0");
        Label25->setText(QStringLiteral("<Not Update Stock>"));
        Shape4->setStyleSheet(QStringLiteral("#Shape4 { background: #60c060; }"));
    }
}

// ---- finding the product ----

void LineEntry::MaskEdit1KeyPress()
{
    const QString column = searchColumn();
    if (!MaskEdit1->text().isEmpty() && QueryProduct->locate(column, MaskEdit1->text())) {
        MaskEdit1->setText(QueryProduct->text(column));
        DBGrid3CellClick();
    }
    DBGrid3->setFocus();
}

void LineEntry::DBGrid3CellClick()
{
    ui::guard([this] {
        // An empty grid has no row to read, so the product already in the model stays.
        if (QueryProduct->isEmpty())
            return;
        readProduct(QueryProduct->text(QStringLiteral("pro_no")));
        takeProduct();
    });
}

void LineEntry::RadioGroup1Click()
{
    ui::guard([this] {
        // The grid is sorted by the column being searched. Only one of the three fixed names from
        // searchColumn() enters the statement, not what the user typed.
        QueryProduct->setSql(QStringLiteral("select pro_no, pro_name, pro_group from product"
                                            " order by %1")
                                 .arg(searchColumn()));
        QueryProduct->open();
        MaskEdit1->setFocus();
    });
}

void LineEntry::Button11Click()
{
    ui::guard([this] { QueryProduct->refresh(); });
}

// Fills all the boxes from the model's product and, when editing, from its line; typed figures are
// overwritten. Without a product it changes nothing. Field names may be in either case, since
// QSqlRecord ignores case when it looks them up.
void LineEntry::takeProduct()
{
    const trade::DocumentModel &m = m_receipt.model;
    const QSqlRecord &product = m.product();
    if (product.isEmpty())
        return;
    const auto p = [&](const char *c) { return product.value(QLatin1String(c)); };
    const auto l = [&](const char *c) { return m.line().value(QLatin1String(c)); };
    const bool editing = m.lineMode() == EditMode::Edit;
    const int kind = m_receipt.kind();
    // Kinds 3 to 6 start from PRO_BPRICE, the others from PRO_SPRICE. takeLotFromList() makes the
    // same choice, so the two must stay in step.
    const double buyOrSell =
        (kind >= 3 && kind <= 6) ? p("PRO_BPRICE").toDouble() : p("PRO_SPRICE").toDouble();
    m_productLotDefault = p("LOT_DEFAULT").toString();
    QString lot, unit = p("PRO_UNIT").toString();
    double qty = 1, price = buyOrSell, discount = 0;
    QString expiry;
    if (editing) {
        // The line's own figures, whichever product it is being moved to.
        lot = l("attrib").toString();
        unit = l("pro_unit").toString();
        qty = l("pro_qty").toDouble();
        price = l("unit_price").toDouble();
        discount = l("discount").toDouble();
        expiry = l("exp_date").toString();
        m_sPrice = l("s_price").toDouble();
        // The quantity this line already has; Button2Click gives it back to the stock limit when a
        // sale line is edited.
        m_prevQty = l("pro_qty").toDouble();
    } else {
        m_sPrice = 0;
        m_prevQty = qty;
    }
    showStockFlag(p("CUT_STOCK").toString() != QLatin1String("0"));
    // The stock is PRO_TOTAL plus the store's figure for the lot: 10 and -4 show as 6.00. While
    // adding, the lot is still empty here.
    showOnHand(p("PRO_TOTAL").toDouble() + m_receipt.store().onHand(p("PRO_NO").toString(), lot));
    Edit5->setText(text::formatFloat(quantityMask, qty));
    Edit7->setText(unit);
    Edit10->setText(text::formatFloat(editMask, price));
    Edit6->setText(text::formatFloat(quantityMask, discount));
    Edit8->setText(expiry);
    // The box must name the product the way Button2Click will read it: by name in a name search,
    // otherwise by number. After a group search it therefore changes from the group to the
    // product's number.
    MaskEdit1->setText(searchColumn() == QLatin1String("pro_name") ? p("PRO_NAME").toString()
                                                                   : p("PRO_NO").toString());
    DBEdit17->setText(lot);
    DBEdit18->setText(editing ? l("attrib2").toString() : QString());
    DBEdit19->setText(p("WARN_TERM").toString());
    EditSPrice->setText(text::formatFloat(editMask, m_sPrice));
}

void LineEntry::takeTypedProduct(const QSqlRecord &product)
{
    // Only what belongs to the product changes; the lot and the figures stay as typed.
    m_receipt.model.setProduct(product);
    m_productLotDefault = product.value(QStringLiteral("LOT_DEFAULT")).toString();
    showStockFlag(product.value(QStringLiteral("CUT_STOCK")).toString() != QLatin1String("0"));
    // Read again for the new product and the lot as typed, because Button2Click checks a sale's
    // quantity against the box this fills.
    showOnHand(product.value(QStringLiteral("PRO_TOTAL")).toDouble() +
               m_receipt.store().onHand(product.value(QStringLiteral("PRO_NO")).toString(),
                                        DBEdit17->text()));
    DBEdit19->setText(product.value(QStringLiteral("WARN_TERM")).toString());
    // A unit the user typed is kept; the product's own unit only fills a blank.
    if (Edit7->text().isEmpty())
        Edit7->setText(product.value(QStringLiteral("PRO_UNIT")).toString());
}

// Runs on Enter in the quantity box, so a quantity changed and left with the mouse keeps its
// price.
void LineEntry::Edit5KeyPress()
{
    ui::guard([this] {
        const QSqlRecord &product = m_receipt.model.product();
        const int kind = m_receipt.kind();
        if ((kind == 1 || kind == 2) && !product.isEmpty()) {
            // The sale price by quantity breaks.
            const double qty = tradeform::typedNumber(Edit5);
            static const char *prices[] = {"PRO_SPRICE", "PRO_SP2", "PRO_SP3", "PRO_SP4",
                                           "PRO_SP5"};
            QString price;
            // Searches from the highest break down, and the first one reached wins. With breaks of
            // 1, 10, 50, 100 and 500, a quantity of 60 fails 500 and 100, reaches 50 at index 2
            // and takes PRO_SP3. Going upwards would stop at the first break every time.
            for (int i = 4; i >= 0; --i)
                if (qty >= m_receipt.scale[i]) {
                    price = text::formatFloat(editMask,
                                              product.value(QLatin1String(prices[i])).toDouble());
                    break;
                }
            Edit10->setText(price);
        }
        // With the flag at "1" the unit box is skipped, as the unit came with the product;
        // otherwise the unit is offered first.
        if (m_stockFlag == QLatin1String("1"))
            Edit10->setFocus();
        else
            Edit7->setFocus();
    });
}

// ---- the lot list and the earlier prices ----

void LineEntry::takeLotFromList(const QString &lot)
{
    DBEdit17->setText(lot);
    const trade::DocumentModel &m = m_receipt.model;
    const QSqlRecord &product = m.product();
    if (product.isEmpty())
        return;
    const QString productNo = product.value(QStringLiteral("PRO_NO")).toString();
    const bool editing = m.lineMode() == EditMode::Edit;
    const bool sameProduct = productNo == m.line().value(QStringLiteral("pro_no")).toString();
    m_prices->hide();
    double qty = 1;
    if (editing)
        qty = sameProduct ? m.line().value(QStringLiteral("pro_qty")).toDouble() : 0;
    Edit5->setText(text::formatFloat(quantityMask, qty));
    Edit7->setText(product.value(QStringLiteral("PRO_UNIT")).toString());
    DBEdit19->setText(product.value(QStringLiteral("WARN_TERM")).toString());
    // The exact price is kept in m_sPrice, which lineValues() saves; the box beside it shows it
    // with two decimals only.
    m_sPrice = m_receipt.store().lotUnitPrice(productNo, lot);
    EditSPrice->setText(text::formatFloat(editMask, m_sPrice));
    const int kind = m_receipt.kind();
    const double price = (kind >= 3 && kind <= 6)
                             ? product.value(QStringLiteral("PRO_BPRICE")).toDouble()
                             : product.value(QStringLiteral("PRO_SPRICE")).toDouble();
    Edit10->setText(text::formatFloat(editMask, price));
    Edit6->setText(QStringLiteral("0"));
    Edit1->setText(text::formatFloat(editMask, m_receipt.store().onHand(productNo, lot)));
}

void LineEntry::Button12Click()
{
    ui::guard([this] {
        // Saving and cancelling are out of reach while the earlier prices are open. The price
        // panel's closed signal or Button23Click brings both buttons back.
        Button2->hide();
        Button1->hide();
        DBGrid6->hide();
        m_prices->open(QLatin1String(m_receipt.store().lineTable()),
                       QueryProduct->text(QStringLiteral("pro_no")), DBEdit17->text(),
                       m_receipt.model.text("cust_no"));
    });
}

void LineEntry::Button23Click()
{
    ui::guard([this] {
        // The price list gives way to the lot list, and the two buttons it had hidden are shown
        // here directly.
        m_prices->hide();
        Button2->show();
        Button1->show();
        if (DBGrid6->isVisible()) {
            DBGrid6->hide();
            Button23->setText(lotListCaption(false));
            return;
        }
        // The lots belong to the product on the grid's current row, which is also the row
        // takeListedLot() reads when no product has been taken yet.
        const QStringList lots =
            stockonhand::lots(m_receipt.store().db(), QueryProduct->text(QStringLiteral("pro_no")));
        DBGrid6->setRowCount(int(lots.size()));
        for (int r = 0; r < lots.size(); ++r)
            DBGrid6->setItem(r, 0, new QTableWidgetItem(lots[r]));
        if (m_receipt.model.lineMode() != EditMode::Add) {
            const int at = int(
                lots.indexOf(m_receipt.model.line().value(QStringLiteral("attrib")).toString()));
            // The line's own lot may no longer be listed; indexOf() then gives -1 and no row is
            // selected.
            if (at >= 0)
                DBGrid6->selectRow(at);
        } else if (!lots.isEmpty()) {
            DBGrid6->selectRow(0);
        }
        DBGrid6->show();
        Button23->setText(lotListCaption(true));
        DBGrid6->setFocus();
    });
}

bool LineEntry::takeListedLot()
{
    // With no current row there is no item; the callers then stop and leave the list open.
    const QTableWidgetItem *item = DBGrid6->item(DBGrid6->currentRow(), 0);
    if (!item)
        return false;
    // A lot can be picked before any product; the grid's product is then taken first. The order
    // counts, since takeProduct() writes the lot box and would wipe the chosen lot if it ran
    // second.
    if (m_receipt.model.product().isEmpty() && !QueryProduct->isEmpty()) {
        readProduct(QueryProduct->text(QStringLiteral("pro_no")));
        takeProduct();
    }
    takeLotFromList(item->text());
    DBGrid6->hide();
    return true;
}

void LineEntry::DBGrid6CellClick()
{
    ui::guard([this] {
        if (!takeListedLot())
            return;
        Button23->setText(lotListCaption(false));
        Edit5->setFocus();
    });
}

// A key in the list leads to the lot box, where the text can still be changed, while a click goes
// straight on to the quantity.
void LineEntry::DBGrid6KeyPress()
{
    ui::guard([this] {
        if (!takeListedLot())
            return;
        Button23->setText(QStringLiteral("เปิด Lot-S/N"));
        DBEdit17->setFocus();
    });
}

// ---- the line save ----

QVariantMap LineEntry::lineValues() const
{
    const trade::DocumentModel &m = m_receipt.model;
    const bool adding = m.lineMode() == EditMode::Add;
    const auto p = [&](const char *c) { return m.product().value(QLatin1String(c)); };
    const auto l = [&](const char *c) { return m.line().value(QLatin1String(c)); };
    const int kind = m_receipt.kind();
    const trade::LineInput input{tradeform::typedNumber(Edit5), tradeform::typedNumber(Edit10),
                                 tradeform::typedNumber(Edit6),
                                 m_stockFlag == QLatin1String("0") ? clinic::vatPercent
                                                                   : p("TAX_RATE").toDouble()};
    // The warranty ends by the product's own term.
    QVariantMap v = m.lineValues({input, p("WARN_TERM").toString()});
    v[QStringLiteral("inv_no")] = m.number();
    // A new line gets the current office; an edited one follows the office of its document.
    v[QStringLiteral("of_no")] = adding ? my_office_no : m.text("of_no");
    v[QStringLiteral("inv_date")] = m.text("inv_date");
    v[QStringLiteral("inv_time")] = m.text("inv_time");
    v[QStringLiteral("cust_no")] = m.text("cust_no");
    v[QStringLiteral("pro_no")] = p("PRO_NO").toString();
    v[QStringLiteral("pro_name")] = p("PRO_NAME").toString();
    v[QStringLiteral("attrib")] = DBEdit17->text();
    v[QStringLiteral("attrib2")] = DBEdit18->text();
    v[QStringLiteral("pro_unit")] = Edit7->text();
    v[QStringLiteral("earn")] = adding ? 1.0 : l("earn").toDouble();
    v[QStringLiteral("exp_date")] = trade::isReceipt(kind) ? Edit8->text() : QString();
    // Kinds 1 and 2 take the store's VAT type on every save. For the others a new line gets "0",
    // and an edited line has no status set here.
    if (kind == 1 || kind == 2)
        v[QStringLiteral("v_status")] = m.store().typeVat();
    else if (adding)
        v[QStringLiteral("v_status")] = QStringLiteral("0");
    v[QStringLiteral("s_price")] = m_sPrice;
    // Set for new lines only, so editing a line does not reset these two from here.
    if (adding) {
        v[QStringLiteral("fg_bill")] = 0;
        v[QStringLiteral("p_bill")] = QString();
    }
    v[QStringLiteral("cut_stock")] = p("CUT_STOCK").toString();
    // With the flag at "0" the line's posting value passes through unchanged; otherwise
    // linePosting() derives it from the kind and the old value.
    v[QStringLiteral("stk_post")] = m_stockFlag == QLatin1String("0")
                                        ? l("stk_post").toDouble()
                                        : trade::linePosting(kind, l("stk_post").toDouble());
    return v;
}

// Checks, builds and saves the line. Each failed check returns before the store is asked to write,
// leaving the boxes for correction. After a save the panel and the line mode stay as they are, so
// the next line can follow.
void LineEntry::Button2Click()
{
    ui::guard([this] {
        trade::DocumentModel &m = m_receipt.model;
        // The text in the box decides which product is saved, not the last row clicked. If it
        // names another product than the model holds, that one is taken over before any figure is
        // checked.
        const QSqlRecord named =
            m.productNamedByBox(MaskEdit1->text(), searchColumn() == QLatin1String("pro_name"));
        if (named.isEmpty()) {
            say(QStringLiteral("ยังไม่ได้ใส่รายการสิยค้า...."), QStringLiteral("No product data...."));
            MaskEdit1->setFocus();
            return;
        }
        if (named.value(QStringLiteral("PRO_NO")) != m.product().value(QStringLiteral("PRO_NO")))
            takeTypedProduct(named);
        // Every number first: nothing is decided on a figure that is not one.
        for (QLineEdit *e : {Edit5, Edit1, Edit6, Edit10})
            if (!IsNumberText(e->text()))
                return;
        for (QLineEdit *e : {Edit10, Edit6})
            tradeform::notNegative(e);
        const int kind = m_receipt.kind();
        if (trade::isReceipt(kind) && !EmptyOrThaiDateAccepted(Edit8->text())) {
            Edit8->setFocus();
            return;
        }
        const bool adding = m.lineMode() == EditMode::Add;
        const QString productNo = m.product().value(QStringLiteral("PRO_NO")).toString();
        const QString lot = DBEdit17->text();
        const double qty = tradeform::typedNumber(Edit5);
        const QString duplicate =
            english() ? QStringLiteral("Duplicate Lot-NO. or SN : ") + productNo +
                            QStringLiteral("  ") + lot + QStringLiteral(" Cannot save... ")
                      : QStringLiteral("รหัสสินค้า และ Lot-NO. หรือ SN ซ้ำ (Lot No. "
                                       "จะต้องไม่ซ้ำกันภายในบิลเดียวกัน...)") +
                            productNo + QStringLiteral("  ") + lot +
                            QStringLiteral(" ไม่สามารถบันทึกได้ ตรวจสอบด้วย... ");
        const auto notEnough = [] {
            say(QStringLiteral("จำนวนไม่พอ..."), QStringLiteral("Quantity not enauge..."));
        };
        if (trade::isReceipt(kind)) {
            if (qty <= 0) {
                say(QStringLiteral("จำนวนไม่ถูกต้อง..."), QStringLiteral("Quantity incorrect..."));
                return;
            }
            // Asked only for a new line, since an edited one could meet its own lot in the
            // document. For edits the DuplicateLot outcome of saveLine() gives the same message.
            if (adding && m_receipt.store().lotReceived(m.number(), productNo, lot)) {
                say(duplicate);
                return;
            }
        } else if (kind >= 5) {
            // Must happen before lineValues(), which reads the lot from this box, so that these
            // kinds save no lot.
            DBEdit17->clear();
        }
        if (kind == 1 || kind == 2) {
            // The stock shown already lacks what this line took earlier, so that quantity is added
            // back. With 3 on hand and 5 on the line, an edit may go up to 8, while a new line may
            // take 3.
            const double limit = tradeform::typedNumber(Edit1) + (adding ? 0 : m_prevQty);
            if (qty > limit) {
                notEnough();
                return;
            }
        }
        trade::LineWrite write;
        // The key -1 marks a new line; lineSaved passes the same value on, so its receivers can
        // tell an added line from an edited one.
        write.autoKey = adding ? -1 : m.line().value(QStringLiteral("auto")).toInt();
        write.values = lineValues();
        write.overallDiscount = m_receipt.overallDiscount();
        // The answer only travels with the write, so a save that is refused changes no default
        // through it. After a no the message names the default read from the product.
        if (trade::isReceipt(kind) && adding) {
            if (ask(QStringLiteral("ต้องการให้ Lot No. หรือ S/N นี้ เป็น ค่าปริยาย ที่จะขายหรือไม่... "),
                    QStringLiteral("Use Lot No. or S/N as lot default ?... "))) {
                write.setLotDefault = true;
                write.lotDefault = lot;
            } else {
                say(QStringLiteral("ใช้  ") + m_productLotDefault +
                        QStringLiteral("  เป็น Lot Default..."),
                    QStringLiteral("Use  ") + m_productLotDefault +
                        QStringLiteral("  as Lot Default..."));
            }
        }
        QString error;
        // The store can still refuse for a duplicate lot or too little stock although the checks
        // above passed, so both outcomes repeat their messages here.
        switch (m_receipt.store().saveLine(write, &error)) {
        case trade::LineOutcome::Saved:
            break;
        case trade::LineOutcome::DuplicateLot:
            say(duplicate);
            return;
        case trade::LineOutcome::NotEnough:
            notEnough();
            return;
        default:
            ui::message(tradeform::lockMessage());
            return;
        }
        showBanner();
        emit lineSaved(write.autoKey);
        // The lot is emptied only after a successful save, so the next line does not repeat it;
        // the search box follows in Timer1Timer.
        DBEdit17->clear();
    });
}

// Ends the entry without touching lines already saved. The signal comes last, so its receivers
// find the mode back at Normal and both panels hidden.
void LineEntry::Button1Click()
{
    m_receipt.model.setLineMode(EditMode::Normal);
    hide();
    m_prices->hide();
    emit closed();
}

// ---- saved banner ----

void LineEntry::showBanner()
{
    Panel19->show();
    Panel19->raise();
    // A second save while the banner is up does not restart the timer, so the banner goes at the
    // time set by the first.
    if (!Timer1->isActive())
        Timer1->start();
}

void LineEntry::Timer1Timer()
{
    Panel19->hide();
    // The search box is emptied here rather than at the save, so the saved product stays readable
    // while the banner is shown.
    MaskEdit1->clear();
    Timer1->stop();
}

} // namespace instock
