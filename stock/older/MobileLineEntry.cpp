/*
 * Takes one document line from the product search to the store. openForAdd or openForEdit fills
 * the boxes, a look-up puts the product into the shared document model and showProduct copies it
 * to the panel, and Button2Click checks the figures and hands a LineWrite to the store. The panel
 * reads the line mode and the line from the model, so both have to be set there before it is
 * opened. m_stockCounted is set wherever a product or line is shown and then steers the quantity
 * check, the posting and the write. The outcome goes out as signals.
 */
#include "stock/older/MobileLineEntry.h"
#include "core/FormChrome.h"
#include "core/text/DateText.h"
#include "db/Query.h"
#include "db/QueryModel.h"
#include "platform/text/FormatFloat.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "stock/ControlEvents.h"
#include "stock/TradeFormParts.h"
#include "stock/TradeKinds.h"
#include "stock/older/MobileDocument.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace older
{

namespace
{

// Used both when the panel's own check refuses the quantity and when the store does, so the user
// sees the same text.
const QString notEnough = QStringLiteral("จำนวนไม่พอ...");

// True for kinds 1, 2, 7 and 8, false for 3 to 6. showProduct uses it to choose between the
// selling and the buying price.
bool sellingKind(int kind)
{
    return kind <= 2 || kind >= 7;
}

} // namespace

using tradeform::caption;
using tradeform::edit;

// The query has to exist before build, which puts a model over it, and the boxes before
// connectEvents, which attaches to them. The panel stays hidden until it is opened for a line.
MobileLineEntry::MobileLineEntry(MobileDocument &document, db::Connection *connection)
    : m_document(document)
{
    setObjectName(QStringLiteral("Panel8"));
    QueryProduct = chrome::named(new db::Query(connection, this), "QueryProduct");
    build();
    connectEvents();
    hide();
}

void MobileLineEntry::build()
{
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    // Taller than the original 290 pixels: the Thai font needs the room.
    setGeometry(219, 129, 820, 330);
    auto *g = new QGridLayout(this);
    g->setVerticalSpacing(3);
    ShapeLine = tradeform::shape("ShapeLine", 18, 18);
    Label14 = caption(QStringLiteral("รหัสสินค้า "));
    MaskEdit1 = edit("MaskEdit1", 50, 220);
    // The position in this list becomes the meaning of the choice: 0 searches by code, 1 by name,
    // which is what byName tests.
    RadioGroup1 = tradeform::radios("RadioGroup1", QStringLiteral("ค้นหาโดย"),
                                    {QStringLiteral("รหัสสินค้า"), QStringLiteral("ชื่อสินค้า")},
                                    RadioGroup1Buttons, this);
    DBGrid3 = tradeform::grid("DBGrid3");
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
    Shape5 = tradeform::shape("Shape5", 14, 14);
    ShapeStock = tradeform::shape("ShapeStock", 14, 14);
    LabelStock = chrome::named(new QLabel, "LabelStock");
    LabelStock->setMinimumWidth(220);
    RadioGroup1->setMinimumHeight(56);
    Button2 = tradeform::button("Button2", QStringLiteral("บันทึก"));
    Button1 = tradeform::button("Button1", QStringLiteral("ยกเลิก"));
    Button10 = tradeform::button("Button10", QStringLiteral("Refresh"));
    g->addLayout(chrome::row({ShapeLine, Label14, MaskEdit1}), 0, 0, 1, 2);
    g->addWidget(RadioGroup1, 1, 0);
    g->addWidget(Button10, 1, 1, Qt::AlignLeft);
    // Rows 2 to 9 on the left. The right side also ends at row 9: eight fields in rows 0 to 7, the
    // stock mark in 8 and the buttons in 9. A further field needs a longer span here.
    g->addWidget(DBGrid3, 2, 0, 8, 2);
    int r = 0;
    // Puts one captioned box into the next row and moves the row on, so the order of the calls
    // below is the order on the screen. It captures r by reference for that reason.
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

void MobileLineEntry::connectEvents()
{
    using tradeform::onSignal;
    onSignal(this, Button2, &QPushButton::clicked, &MobileLineEntry::Button2Click);
    onSignal(this, Button1, &QPushButton::clicked, &MobileLineEntry::Button1Click);
    // textEdited comes from typing only. When the program itself sets the box, the list is not
    // searched again.
    onSignal(this, MaskEdit1, &QLineEdit::textEdited, &MobileLineEntry::MaskEdit1Change);
    onSignal(this, DBGrid3, &QTableView::clicked, &MobileLineEntry::DBGrid3CellClick);
    onSignal(this, RadioGroup1Buttons, &QButtonGroup::idClicked,
             &MobileLineEntry::RadioGroup1Click);
    onSignal(this, Button10, &QPushButton::clicked, &MobileLineEntry::Button10Click);
    auto *events = new tradeform::ControlEvents(this);
    events->onFocusIn(MaskEdit1, [this] { MaskEdit1Enter(); });
    events->onFocusOut(Edit5, [this] { Edit5Exit(); });
    events->onEnter(MaskEdit1, [this] { MaskEdit1KeyPress(); });
    events->onEnter(DBGrid3, [this] { DBGrid3KeyPress(); });
    events->onEnter(DBEdit17, [this] { DBEdit18->setFocus(); });
    events->onEnter(DBEdit18, [this] { Edit5->setFocus(); });
    events->onEnter(Edit5, [this] { Edit5KeyPress(); });
    events->onEnter(Edit7, [this] { Edit10->setFocus(); });
    events->onEnter(Edit10, [this] { Edit6->setFocus(); });
    events->onEnter(Edit6, [this] { Button2->setFocus(); });
}

void MobileLineEntry::applyKind(bool selling)
{
    LabelQty->setText(selling ? QStringLiteral("จำนวนขาย") : QStringLiteral("จำนวนซื้อ"));
    LabelPrice->setText(selling ? QStringLiteral("ราคาขาย") : QStringLiteral("ราคาซื้อ"));
    LabelSN->setVisible(selling);
    LabelDesc2->setVisible(selling);
}

bool MobileLineEntry::byName() const
{
    // With no button checked the id is -1, which counts as a search by code.
    return RadioGroup1Buttons->checkedId() == 1;
}

// ---- opening and closing ----

void MobileLineEntry::openProductList()
{
    // The list is sorted by the column that is being searched, so neighbouring rows start alike. A
    // column name cannot be bound as a parameter, hence the choice between two fixed names.
    QueryProduct->setSql(
        QStringLiteral("select pro_no, pro_name from product order by %1")
            .arg(byName() ? QStringLiteral("pro_name") : QStringLiteral("pro_no")));
    QueryProduct->open();
}

void MobileLineEntry::openForAdd()
{
    chrome::setChoice(RadioGroup1Buttons, 0);
    Label14->setText(QStringLiteral("รหัสสินค้า "));
    // The list is read once and then kept between lines. It is read again here only when it is
    // closed or empty; otherwise Button10 or a change of the search choice refreshes it.
    if (!QueryProduct->isOpen() || QueryProduct->isEmpty())
        openProductList();
    // Needed because openForEdit disables the same three. The casts give the braced list one
    // common type.
    for (QWidget *w : {static_cast<QWidget *>(MaskEdit1), static_cast<QWidget *>(RadioGroup1),
                       static_cast<QWidget *>(DBGrid3)})
        w->setEnabled(true);
    for (QLineEdit *e : {MaskEdit1, DBEdit17, DBEdit18, DBEdit19, Edit7})
        e->clear();
    // Every figure starts as a number, so boxes left untouched pass checkLineNumbers: quantity 1,
    // and 0 for balance, price and discount.
    Edit1->setText(QStringLiteral("0"));
    Edit5->setText(QStringLiteral("1"));
    Edit10->setText(QStringLiteral("0"));
    Edit6->setText(QStringLiteral("0"));
    // Blue marks a line being added, green one being edited.
    ShapeLine->setStyleSheet(QStringLiteral("background: blue;"));
    show();
    raise();
    // Gaining the focus runs MaskEdit1Enter, which sets the first state of the stock mark. It does
    // so only in Add mode, so the mode has to be set before this call.
    MaskEdit1->setFocus();
}

void MobileLineEntry::openForEdit()
{
    const QVariantMap &line = m_document.model.line();
    const auto l = [&](const char *c) { return line.value(QLatin1String(c)); };
    // The product of an existing line is fixed: the search box, the choice and the list are
    // locked, and only the other fields can be changed.
    for (QWidget *w : {static_cast<QWidget *>(MaskEdit1), static_cast<QWidget *>(RadioGroup1),
                       static_cast<QWidget *>(DBGrid3)})
        w->setEnabled(false);
    // Formatted without trailing zeros: 2 shows as 2 and 2.5 as 2.5.
    Edit5->setText(QString::number(l("pro_qty").toDouble()));
    Edit6->setText(QString::number(l("discount").toDouble()));
    MaskEdit1->setText(l("pro_no").toString());
    DBEdit17->setText(l("attrib").toString());
    DBEdit18->setText(l("attrib2").toString());
    DBEdit19->clear();
    Edit10->setText(QString::number(l("unit_price").toDouble()));
    Edit7->setText(l("pro_unit").toString());
    ShapeLine->setStyleSheet(QStringLiteral("background: green;"));
    // Emptied before the look-up, because lineValues and Edit5Exit take an empty product to mean
    // that there is no register row to go by. A product left from an earlier line would otherwise
    // be used for this one.
    m_document.model.setProduct(QSqlRecord());
    // When the product is no longer in the register, the stock mark comes from the line itself: a
    // stk_post of 3 shows as counted, 0 as not counted.
    if (readProduct(l("pro_no").toString(), false, false))
        showProduct();
    else
        showStockFlag(l("stk_post").toDouble() > 0);
    show();
    raise();
    Edit5->setFocus();
}

void MobileLineEntry::closePanel()
{
    // Set before hiding: a quantity box that loses the focus as the panel disappears runs
    // Edit5Exit, which does nothing in Normal mode. Receivers of closed also find the line already
    // finished.
    m_document.model.setLineMode(EditMode::Normal);
    hide();
    emit closed();
}

void MobileLineEntry::Button1Click()
{
    closePanel();
}

// ---- product look-up ----

bool MobileLineEntry::readProduct(const QString &value, bool byName, bool partial)
{
    // The code is used whenever byName is false, whatever partial says. By name, partial accepts
    // the start of a name and otherwise the whole name is needed. The row found is left in the
    // model, where showProduct reads it.
    const trade::ProductKey key = !byName   ? trade::ProductKey::Code
                                  : partial ? trade::ProductKey::NameStart
                                            : trade::ProductKey::Name;
    return m_document.model.takeProduct(value, key);
}

void MobileLineEntry::showStockFlag(bool counted)
{
    // More than a display: the flag decides whether the quantity is checked, is passed on to the
    // store, and chooses the next box after the quantity.
    m_stockCounted = counted;
    LabelStock->setText(counted ? QStringLiteral(" ปรับ Stock สินค้า")
                                : QStringLiteral(" ยังไม่ปรับ Stock สินค้า"));
    ShapeStock->setStyleSheet(counted ? QStringLiteral("background: blue;")
                                      : QStringLiteral("background: green;"));
}

void MobileLineEntry::showTaxMark(const QSqlRecord &product)
{
    // Red for a rate above 0, for example 7; white for 0 and for a missing rate.
    Shape5->setStyleSheet(product.value(QStringLiteral("TAX_RATE")).toDouble() > 0
                              ? QStringLiteral("background: red;")
                              : QStringLiteral("background: white;"));
}

// Expects a product in the model, so it is called only after a look-up has succeeded. It fills the
// boxes that come from the register and ends with the focus on DBEdit17; a caller wanting it
// elsewhere has to move it afterwards.
void MobileLineEntry::showProduct()
{
    const trade::DocumentModel &m = m_document.model;
    const QSqlRecord &product = m.product();
    showStockFlag(true);
    const QString code = product.value(QStringLiteral("PRO_NO")).toString();
    // An edited line passes its own key to the store, a new line passes -1 because it has none
    // yet.
    const double available =
        m_document.store().shownAvailable(code, m.lineMode() == EditMode::Edit ? m.lineKey() : -1);
    Edit1->setText(QString::number(available));
    showTaxMark(product);
    Edit7->setText(product.value(QStringLiteral("PRO_UNIT")).toString());
    // Kinds 1, 2, 7 and 8 propose PRO_SPRICE, kinds 3 to 6 PRO_BPRICE. A missing price shows as 0.
    Edit10->setText(
        QString::number(product
                            .value(sellingKind(m_document.kind()) ? QStringLiteral("PRO_SPRICE")
                                                                  : QStringLiteral("PRO_BPRICE"))
                            .toDouble()));
    DBEdit19->setText(product.value(QStringLiteral("WARN_TERM")).toString());
    DBEdit17->setFocus();
}

void MobileLineEntry::takeTypedProduct(const QSqlRecord &product)
{
    // Only what belongs to the product changes; the figures stay as typed.
    m_document.model.setProduct(product);
    showStockFlag(true);
    // The key is -1 because this is reached from Button2Click in Add mode alone, before the line
    // has a key.
    Edit1->setText(QString::number(
        m_document.store().shownAvailable(product.value(QStringLiteral("PRO_NO")).toString(), -1)));
    showTaxMark(product);
    Edit7->setText(product.value(QStringLiteral("PRO_UNIT")).toString());
}

void MobileLineEntry::MaskEdit1Enter()
{
    if (m_document.model.lineMode() != EditMode::Add)
        return;
    // Kinds 1 to 4 start as counted and the higher kinds as not counted. This holds until a
    // product is shown, which sets the mark to counted.
    showStockFlag(m_document.kind() <= 4);
}

void MobileLineEntry::MaskEdit1Change()
{
    // Only moves the highlight in the list to the first row that starts with the text. The model's
    // product changes no sooner than Enter, a click or the save.
    QueryProduct->locate(byName() ? QStringLiteral("pro_name") : QStringLiteral("pro_no"),
                         MaskEdit1->text(), db::Query::PartialKey);
}

void MobileLineEntry::MaskEdit1KeyPress()
{
    QString typed = MaskEdit1->text();
    if (typed.isEmpty())
        return;
    const bool name = byName();
    const QString column = name ? QStringLiteral("pro_name") : QStringLiteral("pro_no");
    // The highlighted product completes the text only when it matches what was typed.
    const QString highlighted = QueryProduct->text(column);
    // With AB typed and AB100 highlighted the box becomes AB100; with AX typed it stays AX. The
    // comparison respects case.
    if (highlighted.startsWith(typed))
        typed = highlighted;
    MaskEdit1->setText(typed);
    if (!readProduct(typed, name, true)) {
        ui::message(QStringLiteral("ไม่พบข้อมูลนี้..."));
        MaskEdit1->setFocus();
        return;
    }
    // Brings the highlight to the product actually found, which may be another row than the one
    // the typing had reached. The code is used since it was read from the product itself.
    QueryProduct->locate(QStringLiteral("pro_no"),
                         m_document.model.product().value(QStringLiteral("PRO_NO")),
                         db::Query::Exact);
    Edit5->setText(QStringLiteral("1"));
    showProduct();
    // showProduct has just moved the focus to DBEdit17. After a search by name it goes to the list
    // instead, where Enter takes the highlighted product.
    if (name)
        DBGrid3->setFocus();
}

void MobileLineEntry::DBGrid3CellClick()
{
    const bool name = byName();
    const QString value =
        QueryProduct->text(name ? QStringLiteral("pro_name") : QStringLiteral("pro_no"));
    // An empty list gives an empty value and nothing happens. The value comes from the list
    // itself, so the look-up asks for the whole name and not its start.
    if (value.isEmpty() || !readProduct(value, name, false))
        return;
    MaskEdit1->setText(value);
    Edit5->setText(QStringLiteral("1"));
    showProduct();
}

void MobileLineEntry::DBGrid3KeyPress()
{
    DBGrid3CellClick();
    // Repeated here because the click handler leaves the focus alone when no product was taken.
    DBEdit17->setFocus();
}

void MobileLineEntry::RadioGroup1Click()
{
    // Text typed for one column is of no use for the other, so the box is wiped before the list is
    // read again in its new order.
    MaskEdit1->clear();
    openProductList();
    Label14->setText(byName() ? QStringLiteral("ชื่อสินค้า ") : QStringLiteral("รหัสสินค้า "));
    MaskEdit1->setFocus();
}

void MobileLineEntry::Button10Click()
{
    openProductList();
}

void MobileLineEntry::Edit5KeyPress()
{
    // Moving the focus on runs Edit5Exit once more. That does no harm, as it sets the same price
    // from the same product.
    Edit5Exit();
    // A counted line goes straight to the price. Otherwise the unit box comes first, and Enter
    // there leads on to the price.
    if (m_stockCounted)
        Edit10->setFocus();
    else
        Edit7->setFocus();
}

void MobileLineEntry::Edit5Exit()
{
    const trade::DocumentModel &m = m_document.model;
    // Applies to kinds 1 and 2 with a product from the register. For them the price is set back to
    // PRO_SPRICE whenever the quantity is left, so a different price has to be typed after the
    // quantity.
    if (m.lineMode() == EditMode::Normal || m_document.kind() > 2 || m.product().isEmpty())
        return;
    Edit10->setText(QString::number(m.product().value(QStringLiteral("PRO_SPRICE")).toDouble()));
}

// ---- the line save ----

bool MobileLineEntry::checkLineNumbers()
{
    // Edit1 is read-only but is tested as well, because Button2Click calculates with the balance
    // it shows.
    for (QLineEdit *e : {Edit5, Edit1, Edit6, Edit10})
        if (!IsNumberText(e->text().trimmed()))
            return false;
    // Zero and negative quantities are refused; a fraction such as 0.5 passes.
    if (tradeform::typedNumber(Edit5) <= 0) {
        ui::message(QStringLiteral("จำนวนต้องมากกว่า 0 ..."));
        Edit5->setFocus();
        return false;
    }
    return true;
}

QVariantMap MobileLineEntry::lineValues() const
{
    const trade::DocumentModel &m = m_document.model;
    const QSqlRecord &product = m.product();
    const bool withProduct = !product.isEmpty();
    // Without a register row the rate already stored with the line is kept, so saving an old line
    // does not lose its tax.
    const double taxRate = withProduct ? product.value(QStringLiteral("TAX_RATE")).toDouble()
                                       : m.line().value(QStringLiteral("tax_rate")).toDouble();
    // The warranty ends by the term in the panel, counted from today.
    QVariantMap v = m.lineValues({{tradeform::typedNumber(Edit5), tradeform::typedNumber(Edit10),
                                   tradeform::typedNumber(Edit6), taxRate},
                                  DBEdit19->text()});
    // Without a product these four keep whatever the model's own line values hold, and the name
    // and unit of a vanished product survive an edit.
    if (withProduct) {
        v.insert(QStringLiteral("pro_no"), product.value(QStringLiteral("PRO_NO")).toString());
        v.insert(QStringLiteral("pro_name"), product.value(QStringLiteral("PRO_NAME")).toString());
        v.insert(QStringLiteral("pro_unit"), product.value(QStringLiteral("PRO_UNIT")).toString());
        v.insert(QStringLiteral("cut_stock"),
                 product.value(QStringLiteral("CUT_STOCK")).toString());
    }
    v.insert(QStringLiteral("inv_no"), m.number());
    v.insert(QStringLiteral("attrib"), DBEdit17->text());
    v.insert(QStringLiteral("attrib2"), DBEdit18->text());
    // Only keys that are missing are added, so an edited line keeps the values it has. Text
    // columns get an empty string and the number columns below get 0.
    for (const char *c : {"v_status", "p_bill"})
        if (!v.contains(QLatin1String(c)))
            v.insert(QLatin1String(c), QString());
    for (const char *c : {"s_price", "fg_bill"})
        if (!v.contains(QLatin1String(c)))
            v.insert(QLatin1String(c), 0);
    // The new posting depends on the kind, the stock mark and the posting the line had before; a
    // line that had none passes 0.
    v.insert(QStringLiteral("stk_post"),
             mobileLinePosting(m_document.kind(), m_stockCounted,
                               m.line().value(QStringLiteral("stk_post")).toDouble()));
    return v;
}

void MobileLineEntry::Button2Click()
{
    trade::DocumentModel &m = m_document.model;
    if (m.lineMode() == EditMode::Normal)
        return;
    if (m.lineMode() == EditMode::Add) {
        // The product box may have been retyped without Enter: the line is for what it shows.
        const QSqlRecord named = m.productNamedByBox(MaskEdit1->text(), byName());
        if (named.isEmpty()) {
            ui::message(QStringLiteral("ไม่พบข้อมูลนี้..."));
            MaskEdit1->setFocus();
            return;
        }
        // Compared by code, and replaced only when it differs. If the model holds A1 and the box
        // now names B2, B2 is taken, while the quantity, price and discount stay as typed.
        if (named.value(QStringLiteral("PRO_NO")) != m.product().value(QStringLiteral("PRO_NO")))
            takeTypedProduct(named);
    }
    if (!checkLineNumbers())
        return;
    // The figure shown first; the store checks it again inside the write.
    const int kind = m_document.kind();
    const double qty = tradeform::typedNumber(Edit5);
    const double shown = tradeform::typedNumber(Edit1);
    // A key below 0 means a new line, which has no earlier quantity to take back.
    const double oldQty =
        m.lineKey() >= 0 ? m.line().value(QStringLiteral("pro_qty")).toDouble() : 0;
    bool allowed = true;
    // A sale may use up the balance but not exceed it: with 5 shown, 5 leaves 0 and passes, 6 is
    // refused. Lines that are not counted, and kinds that are neither sale nor receipt, skip the
    // check.
    if (m_stockCounted && (kind == 1 || kind == 2))
        allowed = shown - qty >= 0;
    else if (m_stockCounted && trade::isReceipt(kind))
        allowed = shown - oldQty + qty >= 0;
    if (!allowed) {
        ui::message(notEnough);
        return;
    }
    trade::LineWrite write;
    // The key tells an edited line from a new one, whose key is negative.
    write.autoKey = m.lineKey();
    write.values = lineValues();
    write.counted = m_stockCounted;
    // Asked through the document's function because the discount box is outside this panel. The
    // function has to be assigned before a line is saved; calling an empty one throws.
    write.overallDiscount = m_document.overallDiscount();
    QString error;
    // On a refusal for quantity or a lock the panel stays open with everything typed, so the user
    // can correct it or try again. Outcomes without a case of their own show the lock message.
    switch (m_document.store().saveLine(write, &error)) {
    case LineOutcome::Saved:
        break;
    case LineOutcome::NotEnough:
        ui::message(notEnough);
        return;
    case LineOutcome::NoLine:
        ui::message(QStringLiteral("ไม่พบข้อมูล"));
        emit lineGone();
        return;
    default:
        ui::message(tradeform::lockMessage());
        return;
    }
    // The panel neither hides nor leaves its line mode here; what follows a save is up to the
    // receiver of the signal.
    emit saved();
}

} // namespace older
