/*
 * Runs the panel in which the lines of a visit are added and edited, and deletes lines from the
 * visit. Add and edit both open the panel through OpenLineEntry; a pick from the product list then
 * fills the boxes and the m_ fields, and the save reads the product again before it hands one
 * VisitLine to saveVisitLine. The m_ fields hold what no box shows (code, name, group, lot, stock
 * flag), while m_lineMode, m_lineKey, m_oldCode and m_oldLot remember which stored line is under
 * edit. Closing the panel or deleting a line reloads the visit's lines and computes the totals
 * again.
 */
#include "stations/frame/VisitLines.h"
#include "core/FormChrome.h"
#include "db/Query.h"
#include "db/QueryModel.h"
#include "platform/text/FormatFloat.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "stations/frame/StationFrame.h"
#include "stations/frame/StationLog.h"
#include "stations/frame/StockTest.h"
#include "stations/frame/VisitLinesStore.h"
#include "stations/frame/VisitTotals.h"
#include "stations/pickers/PickerParts.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlRecord>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>

namespace stations
{

using chrome::named;

namespace
{

const QString lockedMessage =
    QStringLiteral("ยังไม่สามารถบันทึกได้ตอนนี้ USER อื่น กำลัง  LOCK  ข้อมูลอยู่ รอสักครู่.  แล้วลองใหม่อีกครั้ง ... ");
const QString noProductMessage = QStringLiteral("ใส่รหัสสินค้าก่อน...");

// Fifteen significant digits hide the noise of binary fractions and leave no trailing zeros: 0.1 +
// 0.2 gives "0.3" and 12.50 gives "12.5".
QString general(double value)
{
    return QString::number(value, 'g', 15);
}

} // namespace

VisitLines::VisitLines(StationFrame *frame, const LineParts &parts)
    : QObject(frame), m_frame(frame), m_parts(parts)
{
    setObjectName(QStringLiteral("VisitLines"));
    List_Part = named(new db::Query(&frame->connection(), this), "List_Part");
    Query_Accessory = named(new db::Query(&frame->connection(), this), "Query_Accessory");
    // Both queries must exist by now: buildPanel puts the model of the product grid on List_Part.
    buildPanel();
    connect(parts.add, &QAbstractButton::clicked, this, &VisitLines::SpeedButton3Click);
    connect(parts.edit, &QAbstractButton::clicked, this, &VisitLines::SpeedButton10Click);
    connect(parts.remove, &QAbstractButton::clicked, this, &VisitLines::SpeedButton11Click);
}

// Builds the entry boxes into the panel the frame supplies, wires them and leaves the panel
// hidden. It runs once, from the constructor.
void VisitLines::buildPanel()
{
    const StationTraits &t = m_frame->traits();
    QWidget *panel = m_parts.entryPanel;
    // Over the visit page, as the label panel: the lines tab is too low to hold it.
    panel->setParent(m_frame->visitPage());
    panel->hide();
    panel->setAttribute(Qt::WA_StyledBackground);
    // The rule matches by object name, so the border appears only while the panel is called
    // Panel7; the widgets inside it do not inherit the border.
    panel->setStyleSheet(
        QStringLiteral("#Panel7 { border: 2px solid #5a7fa8; background: palette(window); }"));
    auto *grid = new QGridLayout(panel);
    Edit20 = named(new QLineEdit, "Edit20");
    Edit20->setMaxLength(15);
    grid->addWidget(new QLabel(QStringLiteral("ข้อมูลที่ต้องการค้นหา")), 0, 0);
    grid->addWidget(Edit20, 0, 1);
    RadioGroup4 = named(new QGroupBox(QStringLiteral("  ค้นหาโดย  ")), "RadioGroup4");
    auto *modes = new QHBoxLayout(RadioGroup4);
    searchMode = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
        auto *b = new QRadioButton(i ? QStringLiteral("ชื่อ") : QStringLiteral("รหัส"));
        // The button id is the search mode: 0 searches by code, 1 by name. byName() relies on
        // these numbers.
        searchMode->addButton(b, i);
        modes->addWidget(b);
    }
    searchMode->button(0)->setChecked(true);
    grid->addWidget(RadioGroup4, 0, 2);
    DBGrid5 = pickGrid("DBGrid5");
    grid->addWidget(DBGrid5, 1, 0, 1, 3);
    m_productModel = new db::QueryModel(List_Part, this);
    m_productModel->setColumns({{QStringLiteral("pro_no"), QStringLiteral("รหัส")},
                                {QStringLiteral("pro_name"), QStringLiteral("ชื่อ")}});
    m_productModel->attachView(DBGrid5);
    // A drug's whole name: the code takes what it needs, the name the rest of the list.
    DBGrid5->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    DBGrid5->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);

    // Puts a caption and its box side by side; col counts pairs, not grid columns. Pair 0 takes
    // grid columns 0 and 1, pair 1 takes columns 2 and 3.
    auto box = [&](const char *name, const QString &caption, int row, int col) {
        auto *e = named(new QLineEdit, name);
        grid->addWidget(new QLabel(caption), row, col * 2 == 0 ? 0 : 2);
        grid->addWidget(e, row, col * 2 == 0 ? 1 : 3);
        return e;
    };
    Edit22 = box("Edit22", QStringLiteral("จำนวนที่ใช้"), 2, 0);
    Edit23 = box("Edit23", QStringLiteral("ราคา/หน่วย"), 2, 1);
    Edit25 = box("Edit25", QStringLiteral("ภาษี %"), 3, 0);
    Edit24 = box("Edit24", QStringLiteral("ลด %"), 3, 1);
    Edit25->setReadOnly(t.lineTaxRateFixed);
    grid->addWidget(new QLabel(QStringLiteral("หน่วยเรียก")), 4, 0);
    Label54 = named(new QLabel, "Label54");
    grid->addWidget(Label54, 4, 1);
    grid->addWidget(new QLabel(QStringLiteral("จำนวนคงเหลือ")), 4, 2);
    Label57 = named(new QLabel(QStringLiteral("0")), "Label57");
    grid->addWidget(Label57, 4, 3);
    // Details stays null for a station whose traits name no details box, so every use of it has to
    // test the pointer first.
    if (!t.lineDetailsBox.isEmpty()) {
        Details = new QLineEdit;
        Details->setObjectName(t.lineDetailsBox);
        Details->setMaxLength(t.lineDetailsLength);
        grid->addWidget(new QLabel(QStringLiteral("รายละเอียด")), 5, 0);
        grid->addWidget(Details, 5, 1, 1, 3);
    }
    Button17 = named(new QPushButton(QStringLiteral("บัน&ทึก")), "Button17");
    Button17->setAutoDefault(true); // Enter moves the focus here, and Enter presses it
    Button16 = named(new QPushButton(QStringLiteral("จบ&ยกเลิก")), "Button16");
    Button28 = named(new QPushButton(QStringLiteral("Refresh")), "Button28");
    grid->addWidget(Button17, 6, 1);
    grid->addWidget(Button16, 6, 2);
    grid->addWidget(Button28, 6, 3);

    connect(Button17, &QPushButton::clicked, this, &VisitLines::Button17Click);
    connect(Button16, &QPushButton::clicked, this, &VisitLines::Button16Click);
    connect(Button28, &QPushButton::clicked, this, &VisitLines::Button28Click);
    connect(searchMode, &QButtonGroup::idClicked, this, &VisitLines::RadioGroup4Click);
    connect(DBGrid5, &QTableView::clicked, this, &VisitLines::DBGrid5CellClick);
    // textEdited reports typing only, not setText, so a pick that writes the box does not search
    // the list again.
    if (t.lineSearchAsTyped)
        connect(Edit20, &QLineEdit::textEdited, this, &VisitLines::Edit20Change);
    // The filter gives these boxes their Enter order. Details can be null here, hence the test in
    // the loop.
    for (QObject *o :
         std::initializer_list<QObject *>{Edit20, DBGrid5, Edit22, Edit23, Edit25, Edit24, Details})
        if (o)
            o->installEventFilter(this);
}

bool VisitLines::byName() const
{
    return searchMode->checkedId() == 1;
}

// Reads the whole product table, sorted by the column being searched. Run it after any change of
// the search mode, or the order of the list no longer fits the column that locate() searches.
void VisitLines::openProductList()
{
    List_Part->setSql(
        QStringLiteral(" select pro_no, pro_name from product ") +
        (byName() ? QStringLiteral(" order by pro_name ") : QStringLiteral(" order by pro_no ")));
    List_Part->open();
}

// Covers edit, delete and the line grid together. The add button is not included; closePanel
// enables that one itself.
void VisitLines::setLineCommandsEnabled(bool enabled)
{
    m_parts.edit->setEnabled(enabled);
    m_parts.remove->setEnabled(enabled);
    m_parts.grid->setEnabled(enabled);
}

void VisitLines::SpeedButton3Click()
{
    ui::guard([&] {
        // The visit must belong to the series the station works in: series 2 under the VAT tag,
        // otherwise series 1. With the prefix "AB12", visit "AB120007" passes and "AC120007" is
        // refused. An empty prefix is refused separately, because it would equal the start of an
        // empty visit number.
        const QString prefix = m_frame->prefix(m_frame->tag() == vatTag ? 2 : 1);
        if (m_frame->visitNumber().left(4) != prefix || prefix.isEmpty()) {
            ui::message(m_frame->traits().lineAddRefusal);
            return;
        }
        OpenLineEntry();
        clearEntry();
        // Comes after OpenLineEntry, which sets the search back to code; the list is sorted by
        // that choice.
        openProductList();
        Edit20->setFocus();
    });
}

void VisitLines::clearEntry()
{
    // A new line starts from nothing: a code typed now is not added to the last one, and
    // Enter cannot save the previous product again.
    for (QLineEdit *box : {Edit20, Edit22, Edit23, Edit25, Edit24})
        box->clear();
    if (Details)
        Details->clear();
    Label54->clear();
    Label57->clear();
    // With no code remembered, the next product counts as another one, so takeSearchedProduct
    // gives the line that product's unit and default lot.
    m_code.clear();
    m_name.clear();
    m_group.clear();
    m_lot.clear();
    m_stockFlag.clear();
}

void VisitLines::placePanel()
{
    // At its place on the page, at its full size, moved up and left only as far as a small
    // page needs.
    QWidget *panel = m_parts.entryPanel;
    const QSize page = panel->parentWidget()->size();
    const QSize size = panel->sizeHint().boundedTo(page);
    // Example: on a page 800 wide, a panel 500 wide starts at x = 300 instead of 362. If the panel
    // wants more than the page has, it is cut to the page size and starts at 0.
    panel->setGeometry(qMax(0, qMin(362, page.width() - size.width())),
                       qMax(0, qMin(96, page.height() - size.height())), size.width(),
                       size.height());
}

// Shared opening of add and edit. It leaves the entry in add mode with no old line, so an edit
// must set its own mode, key and old values after this call.
void VisitLines::OpenLineEntry()
{
    if (m_frame->traits().lineEntryEditsVisit) {
        m_frame->editState();
        m_parts.commands->hide();
    } else {
        m_frame->setToolbarShown(false);
    }
    m_lineMode = EditMode::Add;
    m_lineKey = 0;
    m_oldCode.clear();
    m_oldLot.clear();
    m_oldQty = 0;
    // An edit that keeps its product locks the search box and the mode group; a new entry starts
    // with both usable.
    Edit20->setEnabled(true);
    RadioGroup4->setEnabled(true);
    placePanel();
    m_parts.entryPanel->show();
    m_parts.entryPanel->raise();
    // The grid is locked as well, so the current line cannot change under an open entry.
    setLineCommandsEnabled(false);
    // setChecked does not emit idClicked, so RadioGroup4Click does not run and the caller has to
    // open the product list itself.
    searchMode->button(0)->setChecked(true);
}

// Copies the current line into the panel. Price, discount, tax rate and unit come from the stored
// line, not from the product as it is today.
void VisitLines::SpeedButton10Click()
{
    ui::guard([&] {
        db::Query *lines = m_frame->lineList();
        if (lines->isEmpty()) {
            ui::message(QStringLiteral("ไม่มีรายการให้แก้ไข..."));
            return;
        }
        OpenLineEntry();
        // Must follow OpenLineEntry, which has just set add mode and cleared the key and the old
        // values.
        m_lineMode = EditMode::Edit;
        m_oldQty = lines->number(QStringLiteral("qty"));
        m_oldCode = lines->text(QStringLiteral("spr_no"));
        m_lineKey = lines->field(QStringLiteral("auto")).toLongLong();
        m_code = m_oldCode;
        m_name = lines->text(QStringLiteral("descrip"));
        m_lot = lines->text(QStringLiteral("attrib"));
        m_oldLot = m_lot;
        m_group = lines->text(QStringLiteral("spr_group"));
        openProductList();
        Edit20->setText(byName() ? m_name : m_code);
        // Moves the list to the line's own product, so that a pick made without moving takes the
        // same product again.
        List_Part->locate(byName() ? QStringLiteral("pro_name") : QStringLiteral("pro_no"),
                          Edit20->text());
        if (m_frame->traits().lineEditKeepsProduct) {
            Edit20->setText(m_code);
            Edit20->setEnabled(false);
            RadioGroup4->setEnabled(false);
        }
        // The product is read here for its stock flag, which showAvailable needs.
        Query_Accessory->setSql(QStringLiteral(" select * from product  where pro_no =:ppro_no "));
        Query_Accessory->setParam(QStringLiteral("ppro_no"), m_code);
        Query_Accessory->open();
        m_stockFlag = Query_Accessory->text(QStringLiteral("cut_stock"));
        showAvailable();
        Edit24->setText(general(lines->number(QStringLiteral("disc"))));
        // Prices are shown with at most four decimals: 12.34567 becomes 12.3457. A save takes the
        // price from this box, so the rounded value is what gets stored.
        Edit23->setText(general(text::roundTo(lines->number(QStringLiteral("p_peru")), 4)));
        Edit25->setText(general(lines->number(QStringLiteral("tax_rate"))));
        Edit22->setText(general(m_oldQty));
        if (Details)
            Details->setText(lines->text(QStringLiteral("attrib2")));
        Label54->setText(lines->text(QStringLiteral("u_name")));
        Edit22->setFocus();
    });
}

// Needs the code, lot, stock flag and entry mode to be set already. A product that keeps no stock
// shows 0, which does not mean that it has run out.
void VisitLines::showAvailable()
{
    if (!keepsStock(m_stockFlag)) {
        Label57->setText(QStringLiteral("0"));
        return;
    }
    // The line's own quantity counts as available only while the entry still names the product it
    // was stored with. If 2 are left in the lot and the line already takes 3, the label shows 5;
    // for a different product, key 0 adds nothing.
    const bool ownLine = m_lineMode == EditMode::Edit && m_code == m_oldCode;
    Label57->setText(general(
        availableQuantity(m_frame->connection().db(), m_code, m_lot, ownLine ? m_lineKey : 0)));
}

// Takes the product on the current row of List_Part, so whoever calls this must first have moved
// the list to the wanted row. An empty list leaves the entry as it was.
void VisitLines::pickProduct(PickFrom from)
{
    const QString column = byName() ? QStringLiteral("pro_name") : QStringLiteral("pro_no");
    if (from == PickFrom::SearchBox && byName())
        List_Part->locate(column, Edit20->text());
    if (List_Part->isEmpty())
        return;
    Edit20->setText(List_Part->text(column));
    Query_Accessory->setSql(QStringLiteral(" select * from product ") +
                            (byName() ? QStringLiteral(" where pro_name =:ppro_no ")
                                      : QStringLiteral(" where pro_no =:ppro_no ")));
    Query_Accessory->setParam(QStringLiteral("ppro_no"), List_Part->text(column));
    Query_Accessory->open();
    const db::Query &p = *Query_Accessory;
    // Details typed for one product do not belong to another; picking the same product again
    // (Enter in the details box) keeps them.
    if (Details && p.text(QStringLiteral("pro_no")) != m_code)
        Details->clear();
    // Set only after the details test above, which compares the new product with the previous
    // code.
    m_code = p.text(QStringLiteral("pro_no"));
    m_name = p.text(QStringLiteral("pro_name"));
    m_group = p.text(QStringLiteral("pro_group"));
    m_stockFlag = p.text(QStringLiteral("cut_stock"));
    // Every pick, even of the same product, sets discount, price, tax rate and quantity back to
    // the product's defaults; figures typed before it are replaced.
    Edit24->setText(QStringLiteral("0"));
    Edit23->setText(general(text::roundTo(p.number(QStringLiteral("pro_sprice")), 4)));
    // Only the VAT series takes the product's tax rate; elsewhere the line starts at 0.
    Edit25->setText(m_frame->tag() == vatTag ? general(p.number(QStringLiteral("tax_rate")))
                                             : QStringLiteral("0"));
    Edit22->setText(QStringLiteral("1"));
    Label54->setText(p.text(QStringLiteral("pro_unit")));
    // takeLot decides by the code and stock flag set above, and showAvailable then counts the lot
    // it chose. Keep this order.
    takeLot(p.text(QStringLiteral("lot_default")));
    showAvailable();
}

bool VisitLines::takeSearchedProduct()
{
    // The line is saved under the product the box shows now, read again: a code typed over
    // the pick without Enter names another product, or none. The counter's edit keeps the
    // line's product and shows its code in both search modes.
    const bool byCode = !byName() || !Edit20->isEnabled();
    const QSqlRecord p =
        db::Query::selectOne(m_frame->connection().db(),
                             QStringLiteral(" select * from product ") +
                                 (byCode ? QStringLiteral(" where pro_no =:ppro_no ")
                                         : QStringLiteral(" where pro_name =:ppro_no ")),
                             {{QStringLiteral("ppro_no"), Edit20->text()}});
    // No product matches the text. The fields are still untouched here, so the user can correct
    // the box and save again.
    if (p.isEmpty())
        return false;
    const QString code = p.value(QStringLiteral("pro_no")).toString();
    const QString stockFlag = p.value(QStringLiteral("cut_stock")).toString();
    const bool another = code != m_code;
    // Both comparisons need the old values, so they stand before the assignments. The lot is also
    // chosen anew when the same product has begun or ceased to keep stock since it was picked: a
    // line with lot "A1" loses the lot if the flag is no longer "1".
    const bool lotChanges = another || keepsStock(stockFlag) != keepsStock(m_stockFlag);
    m_code = code;
    m_name = p.value(QStringLiteral("pro_name")).toString();
    m_group = p.value(QStringLiteral("pro_group")).toString();
    m_stockFlag = stockFlag;
    // The same product keeps the unit already shown, which in an edit is the one stored with the
    // line.
    if (another)
        Label54->setText(p.value(QStringLiteral("pro_unit")).toString());
    if (lotChanges)
        takeLot(p.value(QStringLiteral("lot_default")).toString());
    return true;
}

// Chooses the lot from m_code and m_stockFlag, which must be set first. When a line of product P1
// with lot "A1" is edited, picking P2 gives P2's default lot, and picking P1 again brings "A1"
// back.
void VisitLines::takeLot(const QString &lotDefault)
{
    if (!keepsStock(m_stockFlag))
        m_lot.clear(); // a line that keeps no stock never counts, so it carries no lot
    else if (m_lineMode == EditMode::Edit && m_code == m_oldCode)
        m_lot = m_oldLot; // the edited line keeps its own lot
    else
        m_lot = lotDefault;
}

// Moves only the list while the user types. The code, price and lot change later, when Enter or a
// click picks the row.
void VisitLines::Edit20Change()
{
    List_Part->locate(byName() ? QStringLiteral("pro_name") : QStringLiteral("pro_no"),
                      Edit20->text(), db::Query::PartialKey);
}

void VisitLines::DBGrid5CellClick()
{
    ui::guard([&] {
        pickProduct(PickFrom::List);
        if (m_frame->traits().listClickToQuantity)
            Edit22->setFocus();
    });
}

void VisitLines::RadioGroup4Click()
{
    ui::guard([&] {
        openProductList();
        // The typed text belonged to the other column, so a list that follows the typing starts
        // again with an empty box.
        if (m_frame->traits().lineSearchAsTyped)
            Edit20->clear();
        Edit20->setFocus();
    });
}

// Reads the product table again, so products added meanwhile appear. What has been picked or typed
// for the line stays.
void VisitLines::Button28Click()
{
    ui::guard([&] { openProductList(); });
}

void VisitLines::Button17Click()
{
    ui::guard([&] {
        if (Edit20->text().isEmpty()) {
            ui::message(noProductMessage);
            return;
        }
        // Sets the code, name, group, lot and stock flag that SaveVisitLine copies, so it has to
        // succeed before the save.
        if (!takeSearchedProduct()) {
            ui::message(noProductMessage);
            Edit20->setFocus();
            return;
        }
        SaveVisitLine();
    });
    if (!m_frame->traits().lineEntryEditsVisit)
        m_frame->setToolbarShown(true);
}

// Reads a box through the given parser and throws the parser's failure on, so the save stops
// before anything is written.
double VisitLines::numberOf(QLineEdit *box, double (*read)(const QString &))
{
    try {
        return read(box->text());
    } catch (const ui::Failure &) {
        box->setFocus(); // the refusal's box is where the user corrects it
        throw;
    }
}

// Collects the line from the boxes and the m_ fields and stores it. The panel closes only after a
// successful save; a bad figure, a database failure or too little stock leaves it open with the
// entry kept.
void VisitLines::SaveVisitLine()
{
    VisitLine line;
    line.servNo = m_frame->visitNumber();
    // A quantity of zero or less would raise the stock on hand; no figure may be negative.
    line.qty = numberOf(Edit22, quantityOf);
    line.unitPrice = numberOf(Edit23, amountOf);
    line.unitName = Label54->text();
    // Tells the store whether this station has a details box at all, which empty details alone
    // could not show.
    line.writesDetails = Details != nullptr;
    if (Details)
        line.details = Details->text();
    line.discPercent = numberOf(Edit24, amountOf);
    line.taxRate = numberOf(Edit25, amountOf);
    line.productNo = m_code;
    line.name = m_name;
    line.group = m_group;
    line.lot = m_lot;
    line.keepsStock = keepsStock(m_stockFlag);
    LineSaveResult result;
    const bool ran = ui::attempt(lcStations(), lockedMessage, [&] {
        // A key of 0 stands for a new line; an edit passes the key of the line it replaces. The
        // tag and VAT rate go along for the visit's totals.
        result = saveVisitLine(m_frame->connection().db(), line,
                               m_lineMode == EditMode::Edit ? m_lineKey : 0,
                               {m_frame->tag(), m_frame->vatRate()});
    });
    if (!ran)
        return;
    // The statement ran but the lot holds too little. The label now shows the quantity found
    // during the save, which can differ from the one shown at the pick if another user took stock
    // meanwhile.
    if (!result.saved) {
        Label57->setText(general(result.available));
        ui::message(QStringLiteral("จำนวนไม่พอ..."));
        Edit22->setFocus();
        return;
    }
    m_lineMode = EditMode::Normal;
    closePanel();
    if (m_frame->traits().lineEntryEditsVisit)
        m_frame->browseState();
}

// Common end of a save and a cancel; it undoes what OpenLineEntry hid or locked.
void VisitLines::closePanel()
{
    // Comes before the setFocus below, since a disabled button takes no focus.
    m_parts.add->setEnabled(true);
    if (m_frame->traits().lineEntryEditsVisit)
        m_parts.commands->show();
    else
        m_frame->setToolbarShown(true);
    backToLines();
    // The next line begins at "เพิ่ม"; the hidden panel's boxes must not keep the focus.
    m_parts.add->setFocus();
}

void VisitLines::backToLines()
{
    Edit20->setEnabled(true);
    DBGrid5->setEnabled(true);
    RadioGroup4->setEnabled(true);
    m_parts.entryPanel->hide();
    setLineCommandsEnabled(true);
    reloadLines();
}

// Reads the lines again in the order of their key and stands on the last one, after an edit as
// well as after an add. The totals follow from here, so a caller need not compute them.
void VisitLines::reloadLines()
{
    db::Query *lines = m_frame->lineList();
    lines->setSql(
        QStringLiteral(" select * from service1 where serv_no =:p_serv_no order by auto "));
    lines->setParam(QStringLiteral("p_serv_no"), m_frame->visitNumber());
    lines->open();
    lines->last();
    SumLineTotals();
}

// Leaves the entry without saving; the stored lines are only read again.
void VisitLines::Button16Click()
{
    ui::guard([&] {
        closePanel();
        if (m_frame->traits().lineEntryEditsVisit) {
            m_frame->browseState();
            // closePanel has just left the list on its last line, so the move to the first has to
            // come after it.
            m_frame->lineList()->first();
        }
        m_frame->showPage(m_frame->visitPage());
    });
}

void VisitLines::SpeedButton11Click()
{
    bool allowed = false;
    // The question has its own guard: if it fails, allowed stays false and the delete does not go
    // on.
    ui::guard([&] { allowed = m_frame->allowsLineDelete(); });
    if (!allowed)
        return; // the station's rule refused: nothing is touched
    ui::guard([&] {
        db::Query *lines = m_frame->lineList();
        if (lines->isEmpty()) {
            ui::message(QStringLiteral("ไม่มีรายการให้ลบ..."));
            return;
        }
        if (ui::yesNo(QStringLiteral("ต้องการลบข้อมูลนี้ ?"))) {
            // Keeps edit, delete and the grid locked while the delete and the reload run.
            setLineCommandsEnabled(false);
            // The delete and the re-total are one transaction: the stored totals never
            // disagree with the lines.
            deleteVisitLine(m_frame->connection().db(),
                            lines->field(QStringLiteral("auto")).toLongLong(),
                            m_frame->visitNumber(), {m_frame->tag(), m_frame->vatRate()});
            reloadLines();
        }
    });
    // Stands outside the guard, so the commands come back after a delete, a "no", an empty list or
    // a failure.
    setLineCommandsEnabled(true);
}

// Adds up the lines as stored in the database, not as shown in the grid. The discount is the one
// of the visit list's current row, or 0 when that list is empty, so the row must be the visit
// whose lines are shown.
void VisitLines::SumLineTotals()
{
    const QString servNo = m_frame->visitNumber();
    const db::Query *visits = m_frame->visitList();
    const double storedDiscount =
        visits->isEmpty() ? 0 : visits->number(QStringLiteral("discount"));
    m_lineTotals = sumLineTotals(lineInputs(m_frame->connection().db(), servNo), m_frame->tag(),
                                 storedDiscount);
    m_frame->showLineTotals(m_lineTotals.sum, m_lineTotals.vat, m_lineTotals.total);
}

bool VisitLines::eventFilter(QObject *watched, QEvent *event)
{
    // Leaving the search box leads to the details box, but only while that box is visible, so
    // closing the panel does not pull the focus into it. The event is not consumed and still
    // reaches the search box.
    if (watched == Edit20 && event->type() == QEvent::FocusOut && Details &&
        m_frame->traits().detailsAfterSearch && Details->isVisible())
        Details->setFocus();
    if (!isEnterKey(event)) {
        // A typed key in the product list moves on to the quantity. It is consumed, so the grid
        // does not start its own keyboard search.
        if (watched == DBGrid5 && isTypedKey(event)) {
            Edit22->setFocus();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
    ui::guard([&] {
        if (watched == Edit20 || watched == Details) {
            // pickProduct takes the current row, so the list must be moved to the typed text
            // first.
            if (!m_frame->traits().lineSearchAsTyped) // the list has not followed the typing
                List_Part->locate(byName() ? QStringLiteral("pro_name") : QStringLiteral("pro_no"),
                                  Edit20->text());
            pickProduct(PickFrom::SearchBox);
            // By name the focus goes to the list, where a second Enter confirms the row and moves
            // to the quantity; by code it goes straight there.
            if (byName())
                DBGrid5->setFocus();
            else
                Edit22->setFocus();
        } else if (watched == DBGrid5) {
            pickProduct(PickFrom::List);
            Edit22->setFocus();
        } else if (watched == Edit22) {
            // From here Enter runs through quantity, price, tax, discount and the save button. The
            // box numbers do not follow this order: 22, 23, 25, 24.
            Edit23->setFocus();
        } else if (watched == Edit23) {
            Edit25->setFocus();
        } else if (watched == Edit25) {
            Edit24->setFocus();
        } else if (watched == Edit24) {
            Button17->setFocus();
        }
    });
    // Enter is consumed even when the guarded step failed, so the box or grid does not handle it a
    // second time.
    return true;
}

} // namespace stations
