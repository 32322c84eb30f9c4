/*
 * Runs the register form for table product on top of RegisterFrame and adds a copy command, a lot
 * panel and an Enter order of its own. Showing a row completes the card and reads the stock
 * figures through stockonhand; the panel's second page sets which lot becomes lot_default. Add,
 * copy and edit first note the current key in m_savedKey, so that a cancel can return to that row.
 * During an edit the copy button and the lot panel are locked, as both work on the saved row. A
 * save passes the tax test here before the frame takes over.
 */
#include "registers/cRef_Part_Sql.h"

#include "core/FormChrome.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/TextLimit.h"
#include "platform/ui/TypedCombo.h"
#include "registers/PlainNumber.h"
#include "registers/StockOnHand.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using registers::FieldKind;

namespace
{

// Accepts Return and keypad Enter without Shift or Ctrl. The type is tested before the cast, which
// is valid for key events alone. The keypad's own modifier is not in the mask, so keypad Enter
// still counts, while Shift+Enter and Ctrl+Enter do not and keep their usual handling.
bool isPlainEnter(QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
           !(key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier));
}

// Columns shown as plain numbers on the card.
const QStringList numberColumns{QStringLiteral("tax_rate"),   QStringLiteral("pro_bprice"),
                                QStringLiteral("pro_sprice"), QStringLiteral("pro_sp2"),
                                QStringLiteral("pro_sp3"),    QStringLiteral("pro_sp4"),
                                QStringLiteral("pro_sp5"),    QStringLiteral("pro_rorder")};

// The text limit for Memo1, the field of column rem.
const int remLimit = 200;

} // namespace

TRef_Part_Sql::TRef_Part_Sql(QWidget *parent) : RegisterFrame(parent)
{
    registers::RegisterOptions o;
    o.title = QStringLiteral("ยา - เวชภัณฑ์ - ค่าตรวจ - รักษา ");
    o.table = QStringLiteral("product");
    o.keyColumn = QStringLiteral("pro_no");
    o.helpVideo = QStringLiteral("help_clinic/hv_ref_part.mp4");
    o.saveCaption = QStringLiteral("บัน&ทึก");
    o.saveName = QStringLiteral("SpeedButton8");
    o.saveTakesFocus = false;
    o.startRow = registers::StartRow::First;
    o.hasSearch = true;
    o.search.sql = QStringLiteral(" select pro_no, pro_name from product ");
    o.search.columns = {{QStringLiteral("รหัส"), QStringLiteral("pro_no"),
                         QStringLiteral("พิมพ์รายการที่ค้นหา"), QStringLiteral("รหัส")},
                        {QStringLiteral("ชื่อ"), QStringLiteral("pro_name"),
                         QStringLiteral("พิมพ์รายการที่ค้นหา"),
                         QStringLiteral("ค่าตรวจ-รักษา-ยา-เวชภัณฑ์")}};
    o.search.initialChoice = 1;
    o.search.clearFieldOnChoice = true;
    o.search.enterInField = registers::SearchEnter::ToBack;
    o.search.enterInGrid = registers::SearchEnter::ToBack;
    setupFrame(o);
    Edit_Search->setMaxLength(40);

    // The product register saves and cancels without a message.
    registers::RegisterTexts &t = texts();
    t.saveFailed.clear();
    t.cancelled.clear();
    t.emptyCode = QStringLiteral("ข้อมูลไม่ครบ ....");

    SpeedButton7 = new QToolButton(this);
    SpeedButton7->setObjectName(QStringLiteral("SpeedButton7"));
    SpeedButton7->setText(QStringLiteral("เพิ่ม Copy ข้อมูล"));
    // Without a focus policy the button does not take the focus from the current field when
    // clicked.
    SpeedButton7->setFocusPolicy(Qt::NoFocus);
    toolbarLayout()->insertWidget(1, SpeedButton7);
    connect(SpeedButton7, &QToolButton::clicked, this, &TRef_Part_Sql::SpeedButton7Click);

    buildCard();
}

// Makes the widgets, then registers them with the frame, then builds the two focus maps. The maps
// copy the pointers, so building them any earlier would store nulls.
void TRef_Part_Sql::buildCard()
{
    auto *outer = new QHBoxLayout(cardPage());
    auto *left = new QFormLayout;
    outer->addLayout(left, 2);

    // The search button sits beside the code rather than on the toolbar; the frame still
    // switches it with the toolbar's state.
    SpeedButton5 = BitBtn1;
    // SpeedButton5 is a second pointer to the frame's BitBtn1, not a new button. The new object
    // name therefore applies to both, and findChild has to use it from here on.
    SpeedButton5->setObjectName(QStringLiteral("SpeedButton5"));
    Edit1 = new QLineEdit(cardPage());
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMaxLength(13);
    auto *codeRow = new QHBoxLayout;
    codeRow->addWidget(Edit1);
    codeRow->addWidget(SpeedButton5);
    codeRow->addWidget(new QLabel(QStringLiteral("( ไม่เกิน 13 หลัก )"), cardPage()));
    left->addRow(QStringLiteral("รหัส"), codeRow);

    Edit2 = addLine(left, QStringLiteral("Edit2"), QStringLiteral("ชื่อ"), 40);
    Edit3 = addLine(left, QStringLiteral("Edit3"), QStringLiteral("หน่วยนับ"), 10);
    Edit4 = addLine(left, QStringLiteral("Edit4"), QStringLiteral("กลุ่มสินค้า"), 5);
    auto comboRow = [&](const QString &name, const QString &caption) {
        auto *c = new QComboBox(cardPage());
        c->setObjectName(name);
        ui::makeTypedEditable(c);
        c->setInsertPolicy(QComboBox::NoInsert);
        left->addRow(caption, c);
        return c;
    };
    ComboBox1 = comboRow(QStringLiteral("ComboBox1"), QStringLiteral("ประเภทยา"));
    Memo1 = new QPlainTextEdit(cardPage());
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setTabChangesFocus(true);
    left->addRow(QStringLiteral("สรรพคุณ"), Memo1);
    ui::limitText(Memo1, remLimit);
    ComboBox2 = comboRow(QStringLiteral("ComboBox2"), QStringLiteral("เด็กเล็ก ครั้งละ"));
    ComboBox3 = comboRow(QStringLiteral("ComboBox3"), QStringLiteral("เด็กโต ครั้งละ"));
    ComboBox4 = comboRow(QStringLiteral("ComboBox4"), QStringLiteral("ผู้ใหญ่ ครั้งละ"));
    Edit5 = addLine(left, QStringLiteral("Edit5"), QStringLiteral("ข้อความในฉลากยา"), 100);
    Edit6 = addLine(left, QStringLiteral("Edit6"), QStringLiteral("ตัด STOCK 0 ไม่ตัด 1 ตัด"), 1);
    Edit7 = addLine(left, QStringLiteral("Edit7"), QStringLiteral("อัตราภาษี %"), 5);
    Edit8 = addLine(left, QStringLiteral("Edit8"), QStringLiteral("ราคาซื้อ"), 0);
    Edit9 = addLine(left, QStringLiteral("Edit9"), QStringLiteral("ราคาขาย"), 0);
    Edit10 = addLine(left, QStringLiteral("Edit10"), QStringLiteral("จำนวนต่ำสุดที่ต้องสั่งซื้อ"), 0);
    // Hidden fields are not seen but are registered below like the others. Edit11 to Edit14 stand
    // for the prices pro_sp2 to pro_sp5, which eventFilter can fill, and Edit15 for warn_term.
    auto hidden = [&](const QString &name) {
        auto *e = new QLineEdit(cardPage());
        e->setObjectName(name);
        e->hide();
        return e;
    };
    Edit11 = hidden(QStringLiteral("Edit11"));
    Edit12 = hidden(QStringLiteral("Edit12"));
    Edit13 = hidden(QStringLiteral("Edit13"));
    Edit14 = hidden(QStringLiteral("Edit14"));
    Edit15 = hidden(QStringLiteral("Edit15"));
    // The card with its memo keeps to the height of a 1366 x 768 screen.
    chrome::setVisibleLines(Memo1, 6);

    setCodeField(Edit1);
    const QString zero = QStringLiteral("0");
    addCardField(QStringLiteral("pro_no"), Edit1);
    addCardField(QStringLiteral("pro_name"), Edit2);
    addCardField(QStringLiteral("pro_unit"), Edit3);
    addCardField(QStringLiteral("pro_group"), Edit4);
    addCardField(QStringLiteral("how_type"), ComboBox1);
    // A new product starts with "1", which the field's caption gives as cutting stock.
    // checkBeforeSave refuses an empty flag.
    addCardField(QStringLiteral("cut_stock"), Edit6, FieldKind::Text, QStringLiteral("1"));
    // The default must stay one of the rates that saveRecord accepts, or a new product could not
    // be saved without retyping it.
    addCardField(QStringLiteral("tax_rate"), Edit7, FieldKind::Number, QStringLiteral("7"));
    addCardField(QStringLiteral("pro_bprice"), Edit8, FieldKind::Number, zero);
    addCardField(QStringLiteral("pro_sprice"), Edit9, FieldKind::Number, zero);
    addCardField(QStringLiteral("pro_sp2"), Edit11, FieldKind::Number, zero);
    addCardField(QStringLiteral("pro_sp3"), Edit12, FieldKind::Number, zero);
    addCardField(QStringLiteral("pro_sp4"), Edit13, FieldKind::Number, zero);
    addCardField(QStringLiteral("pro_sp5"), Edit14, FieldKind::Number, zero);
    addCardField(QStringLiteral("pro_rorder"), Edit10, FieldKind::Number, QStringLiteral("1"));
    // A new product starts without a warranty term rather than the one of the product shown.
    addCardField(QStringLiteral("warn_term"), Edit15);
    addCardField(QStringLiteral("how_to_1"), ComboBox2);
    addCardField(QStringLiteral("how_to_2"), ComboBox3);
    addCardField(QStringLiteral("how_to_3"), ComboBox4);
    addCardField(QStringLiteral("how_to_4"), Edit5);
    addCardField(QStringLiteral("rem"), Memo1);

    // The Enter order of this card is not a single chain: the stock flag leads on to the tax
    // rate and prices, and the reorder point back to the code.
    m_enterNext = {{Edit1, Edit2},     {Edit2, Edit3},  {Edit3, Edit4}, {Edit4, ComboBox1},
                   {Memo1, ComboBox2}, {Edit5, Edit6},  {Edit6, Edit7}, {Edit7, Edit8},
                   {Edit8, Edit9},     {Edit9, Edit10}, {Edit10, Edit1}};
    // Combo boxes move on when an entry is picked, not through eventFilter, so none of them is a
    // key in m_enterNext.
    m_choiceNext = {
        {ComboBox1, Memo1}, {ComboBox2, ComboBox3}, {ComboBox3, ComboBox4}, {ComboBox4, Edit5}};
    // Without the filter on each key widget, eventFilter would not be sure to see the Enter
    // pressed in it.
    for (QWidget *w : m_enterNext.keys())
        w->installEventFilter(this);
    for (auto it = m_choiceNext.cbegin(); it != m_choiceNext.cend(); ++it) {
        // The pointer is copied out of the iterator because the lambda lives on after the loop. It
        // is also the context object, so the connection ends when that widget is destroyed.
        QWidget *next = it.value();
        connect(it.key(), &QComboBox::activated, next, [next] { next->setFocus(); });
    }

    auto *right = new QVBoxLayout;
    outer->addLayout(right, 1);
    buildLotPanel(cardPage());
    right->addWidget(PageControl2);
    right->addStretch(1);
}

// Page 0 shows the lot in use, page 1 offers the choice of another. PageControl2Change tests for
// page 1 and other methods return to page 0, so the order of the addTab calls has to stay.
void TRef_Part_Sql::buildLotPanel(QWidget *host)
{
    PageControl2 = new QTabWidget(host);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    auto valueLabel = [&](QWidget *page, const QString &name) {
        auto *l = new QLabel(page);
        l->setObjectName(name);
        return l;
    };

    auto *inUse = new QWidget(PageControl2);
    inUse->setObjectName(QStringLiteral("TabSheet3"));
    auto *inUseLayout = new QFormLayout(inUse);
    LotDefaultText = valueLabel(inUse, QStringLiteral("LotDefaultText"));
    LotOnHandText = valueLabel(inUse, QStringLiteral("LotOnHandText"));
    LotExpiryText = valueLabel(inUse, QStringLiteral("LotExpiryText"));
    ProductOnHandText = valueLabel(inUse, QStringLiteral("ProductOnHandText"));
    inUseLayout->addRow(QStringLiteral("Lot ที่เปิดให้ใช้งาน"), LotDefaultText);
    inUseLayout->addRow(QStringLiteral("จำนวนคงเหลือ ใน Lot  นี้"), LotOnHandText);
    inUseLayout->addRow(QStringLiteral("วันที่หมดอายุ"), LotExpiryText);
    inUseLayout->addRow(QStringLiteral("จำนวนคงเหลือ รวมทุก Lot "), ProductOnHandText);
    PageControl2->addTab(inUse, QStringLiteral("Lot ที่เปิดใช้"));

    auto *choose = new QWidget(PageControl2);
    choose->setObjectName(QStringLiteral("TabSheet4"));
    auto *chooseLayout = new QFormLayout(choose);
    ComboBox5 = new QComboBox(choose);
    ComboBox5->setObjectName(QStringLiteral("ComboBox5"));
    ui::makeTypedEditable(ComboBox5);
    ComboBox5->setInsertPolicy(QComboBox::NoInsert);
    ChosenLotOnHandText = valueLabel(choose, QStringLiteral("ChosenLotOnHandText"));
    Button1 = new QPushButton(QStringLiteral("เปิดใช้ Lot ที่เลือก"), choose);
    Button1->setObjectName(QStringLiteral("Button1"));
    chooseLayout->addRow(QStringLiteral("จำนวนคงเหลือใน Lot อื่น ๆ"), ComboBox5);
    chooseLayout->addRow(QStringLiteral("จำนวนคงเหลือ ใน Lot  นี้"), ChosenLotOnHandText);
    chooseLayout->addRow(Button1);
    PageControl2->addTab(choose, QStringLiteral("กำหนด Lot ที่เปิดใช้"));

    // Connected after the pages are added, because adding the first tab already changes the
    // current index and would run the slot, with its stock query, during construction.
    connect(PageControl2, &QTabWidget::currentChanged, this, &TRef_Part_Sql::PageControl2Change);
    connect(ComboBox5, &QComboBox::currentTextChanged, this, &TRef_Part_Sql::ComboBox5Change);
    connect(Button1, &QPushButton::clicked, this, &TRef_Part_Sql::Button1Click);
}

// Replaces the entries of an editable box with the first column of the query. The text on show is
// read before clear and put back afterwards, so a value that is not in the code list survives the
// refill. The query is opened before the list is touched, and signals are blocked while the
// entries change.
void TRef_Part_Sql::fillList(QComboBox *list, const QString &sql)
{
    db::Query q(&connection());
    q.setSql(sql);
    q.open();
    list->blockSignals(true);
    const QString shown = list->currentText();
    list->clear();
    for (int r = 0; r < q.recordCount(); ++r)
        list->addItem(q.value(r, 0).toString());
    list->setEditText(shown);
    list->blockSignals(false);
}

void TRef_Part_Sql::afterFirstActivation()
{
    // Read once: later changes to the code lists show in the next window.
    fillList(ComboBox1, QStringLiteral(" select type from type order by type "));
    const QString doses = QStringLiteral(" select how_to from how order by how_to ");
    for (QComboBox *list : {ComboBox2, ComboBox3, ComboBox4})
        fillList(list, doses);
}

// Locks or frees the commands that this form adds to the frame's own. When an edit starts, the
// panel returns to its first page before it is disabled, so that it is not left locked on the lot
// choice.
void TRef_Part_Sql::setOwnCommandsEditing(bool editing)
{
    SpeedButton7->setEnabled(!editing);
    if (editing)
        PageControl2->setCurrentIndex(0);
    PageControl2->setEnabled(!editing);
}

// Completes the card once the frame has filled it, then reads the figures for the lot panel. With
// no product in the list Button1 is disabled, as there is no row to give a lot to.
void TRef_Part_Sql::afterShowRecord()
{
    const db::Query *row = mainList();
    // Writes the numeric columns again in plain form, matching their names without regard to case.
    // This matters most for tax_rate, whose text saveRecord compares with "0" and "7".
    for (const CardField &f : cardFields())
        if (numberColumns.contains(f.column, Qt::CaseInsensitive))
            setFieldText(f.widget, registers::plainNumber(row->field(f.column)));
    setOwnCommandsEditing(editing());
    Button1->setEnabled(!row->isEmpty());
    PageControl2->setCurrentIndex(0);

    const QString code = row->text(QStringLiteral("pro_no"));
    const QString lot = row->text(QStringLiteral("lot_default"));
    const QSqlDatabase d = connection().db();
    LotDefaultText->setText(lot);
    LotOnHandText->setText(registers::plainNumber(stockonhand::onHand(d, code, lot)));
    LotExpiryText->setText(stockonhand::lotExpiryText(d, code, lot));
    // Called without a lot, onHand gives the figure for the whole product; the call above, with
    // one, gives that of the default lot.
    ProductOnHandText->setText(registers::plainNumber(stockonhand::onHand(d, code)));
}

// Describes a product that is not saved yet and so has no lots: zero amounts, no lot and no expiry
// date. Otherwise the figures of the product shown before would stand beside the new one.
void TRef_Part_Sql::showEmptyLotPanel()
{
    LotDefaultText->clear();
    LotExpiryText->clear();
    LotOnHandText->setText(QStringLiteral("0"));
    ProductOnHandText->setText(QStringLiteral("0"));
}

// The key is noted first, while the current row is still the one that placeAfterCancel should
// return to.
void TRef_Part_Sql::addRecord()
{
    m_savedKey = currentKey();
    RegisterFrame::addRecord();
    setOwnCommandsEditing(true);
}

void TRef_Part_Sql::afterAddDefaults()
{
    showEmptyLotPanel();
}

// Starts an add with the shown product as its pattern. RegisterFrame::addRecord is not used, since
// its defaults would replace the values to be copied, so mode, toolbar, read-only state and focus
// are set here one by one. A click during an edit is ignored, which keeps typed text and
// m_savedKey as they are.
void TRef_Part_Sql::SpeedButton7Click()
{
    ui::guard([&] {
        if (editing())
            return;
        m_savedKey = currentKey();
        // The card keeps the product shown, refreshed from its row; only the code must change,
        // which the duplicate test insists on.
        showRecord();
        // These steps have to follow showRecord. afterShowRecord sets the copy button and panel by
        // the mode at that time and fills in the shown product's lot figures, both of which are
        // replaced below.
        setMode(EditMode::Add);
        setToolbarEditing(true);
        setCardReadOnly(false);
        setOwnCommandsEditing(true);
        showEmptyLotPanel();
        Edit1->setFocus();
    });
}

void TRef_Part_Sql::editRecord()
{
    m_savedKey = currentKey();
    RegisterFrame::editRecord();
    setOwnCommandsEditing(true);
}

// Checks the tax rate and words the duplicate message before the frame saves. The rate is compared
// as text, so an empty field or "7.0" is refused just as "5" is.
void TRef_Part_Sql::saveRecord()
{
    if (!editing())
        return;
    const QString tax = Edit7->text();
    if (tax != QLatin1String("0") && tax != QLatin1String("7")) {
        ui::message(QStringLiteral("ภาษีไม่ถูกต้อง..."));
        Edit7->setFocus();
        return;
    }
    // Set on every save because the wording depends on the mode. codeLeft shows the same two
    // texts, so a change here belongs there too.
    texts().duplicate = editMode() == EditMode::Add ? QStringLiteral("รหัสข้อมูลซ้ำ ...")
                                                    : QStringLiteral("รหัสข้อมูลซ้ำ กับข้อมูลที่มีอยู่แล้ว...");
    RegisterFrame::saveRecord();
}

// A new product already has "1" in the stock flag, so this refusal comes up when the flag was
// cleared or a stored row has none.
bool TRef_Part_Sql::checkBeforeSave()
{
    if (Edit6->text().isEmpty()) {
        ui::message(QStringLiteral("ข้อมูลไม่ครบ ...."));
        Edit1->setFocus();
        return false;
    }
    return true;
}

// The frame's binding runs first, so that the trimmed memo text is the last value given to prem.
void TRef_Part_Sql::bindSaveParams(db::Query &statement)
{
    RegisterFrame::bindSaveParams(statement);
    statement.setParam(QStringLiteral("prem"), Memo1->toPlainText().trimmed());
}

// Goes back to the row that was current when the add, copy or edit began. If that key can no
// longer be found, for instance because the product was deleted elsewhere, the first row is shown.
void TRef_Part_Sql::placeAfterCancel()
{
    if (!locateKey(m_savedKey))
        mainList()->first();
}

void TRef_Part_Sql::refreshList()
{
    moveQuietly([&] { openMainList(); });
}

// Tests the code when its field is left, if it is new or was changed: with "A10" stored, leaving
// "A10" in place needs no test, while "A11" is looked up. The result switches the save button, so
// a duplicate cannot be saved by a click.
void TRef_Part_Sql::codeLeft()
{
    const bool adding = editMode() == EditMode::Add;
    const bool renaming = editMode() == EditMode::Edit && Edit1->text() != oldKey();
    if ((!adding && !renaming) || m_inCodeLeft)
        return;
    // The message box and the setFocus calls below move the focus and can bring this method up
    // again. The flag makes such a nested call return at once, and it is cleared after the guarded
    // block.
    m_inCodeLeft = true;
    ui::guard([&] {
        const QString code = Edit1->text();
        // When renaming, the record's stored key goes along so that the product is not reported as
        // a duplicate of itself. A new product has no stored key, hence the empty text.
        if (isDuplicateCode(code, adding ? QString() : oldKey())) {
            saveButton()->setEnabled(false);
            ui::message(adding ? QStringLiteral("รหัสข้อมูลซ้ำ ...")
                               : QStringLiteral("รหัสข้อมูลซ้ำ กับข้อมูลที่มีอยู่แล้ว..."));
            Edit1->setFocus();
        } else {
            saveButton()->setEnabled(true);
            // When adding, the cursor goes on to the name. When renaming, the focus stays wherever
            // the user moved it.
            if (adding)
                Edit2->setFocus();
        }
    });
    m_inCodeLeft = false;
}

void TRef_Part_Sql::returnFromSearch()
{
    // The first product in code order whose code (or name) begins with the typed text.
    const auto *byCode = RadioGroup1->findChild<QRadioButton *>(QStringLiteral("RadioButton1"));
    // If the code button is missing or not checked, the search goes by name.
    const bool codeChosen = byCode && byCode->isChecked();
    mainList()->locate(codeChosen ? QStringLiteral("pro_no") : QStringLiteral("pro_name"),
                       Edit_Search->text(), db::Query::PartialKey);
}

// Reads the lots anew each time the second page opens, so the list belongs to the product now
// current.
void TRef_Part_Sql::PageControl2Change(int page)
{
    ui::guard([&] {
        if (page == 1) {
            const QString code = currentKey();
            // Clearing and filling would otherwise set off ComboBox5Change, with a stock query
            // each time. With signals blocked, the closing call to showChosenLotOnHand reads the
            // figure once.
            ComboBox5->blockSignals(true);
            ComboBox5->clear();
            ComboBox5->addItems(stockonhand::lots(connection().db(), code));
            // The first lot is preselected. A product without lots gets index -1 and an empty
            // text, so no lot of the previous product stays visible.
            ComboBox5->setCurrentIndex(ComboBox5->count() > 0 ? 0 : -1);
            if (ComboBox5->count() == 0)
                ComboBox5->setEditText(QString());
            ComboBox5->blockSignals(false);
        }
        showChosenLotOnHand();
    });
}

// The box is editable, so this also runs as a lot is typed, and the figure follows the text.
void TRef_Part_Sql::ComboBox5Change(const QString &)
{
    ui::guard([&] { showChosenLotOnHand(); });
}

void TRef_Part_Sql::showChosenLotOnHand()
{
    ChosenLotOnHandText->setText(registers::plainNumber(
        stockonhand::onHand(connection().db(), currentKey(), ComboBox5->currentText())));
}

// Writes the chosen lot to the product, then reloads the list, because the rows already read still
// hold the old lot_default. The panel is locked during an edit, so Edit1 holds the code of the row
// on show.
void TRef_Part_Sql::Button1Click()
{
    ui::guard([&] {
        // The key is kept before the reload, which loses the place in the list; locateKey then
        // uses it to find the same product again.
        m_savedKey = currentKey();
        const QString lot = ComboBox5->currentText();
        const int rows = db::Query::execute(
            connection().db(),
            QStringLiteral(" update product  set lot_default =:plot_default "
                           " where pro_no =:ppro_no "),
            {{QStringLiteral("plot_default"), lot}, {QStringLiteral("ppro_no"), Edit1->text()}});
        // Another desk may have deleted or renamed the product: then no lot was set.
        if (rows == 0)
            ui::fail(QStringLiteral("ไม่พบรหัสสินค้า \"%1\" ไม่สามารถกำหนด Lot ได้").arg(Edit1->text()));
        ui::message(QStringLiteral("ใช้ Lot : ") + lot +
                    QStringLiteral(" เป็น Lot ที่ใช้ในการใช้งานแล้ว..."));
        PageControl2->setCurrentIndex(0);
        // This one reload keeps the database's own order, until the next Refresh, save or
        // delete orders the list by code again.
        moveQuietly([&] {
            mainList()->setSql(QStringLiteral(" select * from product "));
            // Read whole: a windowed list finds a code by its place in code order, which is
            // not this list's order, and would show (and let the next choice change) another
            // product.
            mainList()->setWindow(QString());
            mainList()->open();
            locateKey(m_savedKey);
        });
    });
}

// On a plain Enter, moves the focus along m_enterNext and swallows the key by returning true, so
// the memo gets no line break and no other handler acts on it. Every other event goes on to the
// frame's filter.
bool TRef_Part_Sql::eventFilter(QObject *watched, QEvent *event)
{
    auto *w = qobject_cast<QWidget *>(watched);
    // With 250 in Edit9, Enter puts 250 into Edit11 to Edit14 as well, the fields of pro_sp2 to
    // pro_sp5. An empty price leaves them alone, and so does edit mode, which keeps the stored
    // values. A copied product is in add mode too, so its prices are replaced in the same way.
    if (w && isPlainEnter(event) && m_enterNext.contains(w)) {
        // In add mode a typed selling price becomes the price of every quantity break.
        if (w == Edit9 && editMode() == EditMode::Add && !Edit9->text().isEmpty())
            for (QLineEdit *e : {Edit11, Edit12, Edit13, Edit14})
                e->setText(Edit9->text());
        m_enterNext.value(w)->setFocus();
        return true;
    }
    return RegisterFrame::eventFilter(watched, event);
}
