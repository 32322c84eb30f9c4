/*
 * Builds the header of a receipt and moves its data between the typed fields, the shared HandOver
 * record and the document model. showDocument fills the fields from the model, startNew resets
 * them for a new document, and input() gathers them for saving after checkForSave has passed.
 * Party and staff codes live in HandOver, while the fields mostly show what belongs to them, so
 * code that changes a party or staff member must update both. Most handlers ask
 * m_receipt.browsing() first, because a document that is only being viewed must keep its values.
 */
#include "stock/receipt/HeaderPanel.h"
#include "core/FormChrome.h"
#include "core/FormRegistry.h"
#include "core/Globals.h"
#include "core/text/DateText.h"
#include "db/Query.h"
#include "platform/text/FormatFloat.h"
#include "platform/ui/Guard.h"
#include "platform/ui/TypedCombo.h"
#include "stock/ControlEvents.h"
#include "stock/Logging.h"
#include "stock/TradeFormParts.h"
#include "stock/TradeKinds.h"
#include "stock/receipt/Receipt.h"

#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

namespace instock
{

namespace
{

// Fixes two decimals for the discount field, so 12.5 shows as 12.50 and 0 as 0.00.
const QString editMask = QStringLiteral("#######0.00");

} // namespace

using tradeform::caption;
using tradeform::edit;

// build() has to run before connectEvents(), which connects the widgets that build() creates.
HeaderPanel::HeaderPanel(Receipt &receipt, QWidget *parent) : QFrame(parent), m_receipt(receipt)
{
    setObjectName(QStringLiteral("PanelHeader"));
    build();
    connectEvents();
}

void HeaderPanel::build()
{
    setFrameShape(QFrame::StyledPanel);
    auto *g = new QGridLayout(this);
    g->setContentsMargins(6, 4, 6, 4);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(3);
    // Each caption made through this lambda is also appended to m_headerLabels. applyEnglish
    // translates that list by position, so the order of the label() calls below must match its
    // list of texts; a new caption needs an entry at the same place there. The four captions kept
    // as members are translated by name instead.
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
    Button10 = tradeform::button("Button10", QStringLiteral("ค้น/เพิ่ม"));
    Edit3 = edit("Edit3");
    Edit4 = edit("Edit4");
    Edit9 = edit("Edit9");
    Edit11 = edit("Edit11");
    Edit12 = edit("Edit12", 0, 90);
    Edit13 = edit("Edit13");
    Edit14 = edit("Edit14");
    DBEdit2 = edit("DBEdit2", 11, 130);
    DBEdit1 = edit("DBEdit1", 10, 130);
    ComboBox1 = chrome::named(new QComboBox, "ComboBox1");
    // The combo has to be editable because setEditText, used throughout to show a stored term or
    // blanks, has no effect on a plain list.
    ui::makeTypedEditable(ComboBox1);
    ComboBox1->setFixedWidth(130);
    DBEdit4 = edit("DBEdit4", 10, 130);
    ComboBox3 = edit("ComboBox3", 0, 200);
    Button26 = tradeform::button("Button26", QStringLiteral("ค้น"));
    DBEdit3 = edit("DBEdit3", 20, 200);
    DBEdit6 = edit("DBEdit6", 0, 130);
    Image1 = chrome::named(new QLabel, "Image1");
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
}

void HeaderPanel::connectEvents()
{
    connect(Button10, &QPushButton::clicked, this, &HeaderPanel::Button10Click);
    connect(Button26, &QPushButton::clicked, this, &HeaderPanel::Button26Click);
    // activated fires only when the user picks an item, so filling the list or setting its text
    // from code does not recompute the due date or move the focus.
    connect(ComboBox1, qOverload<int>(&QComboBox::activated), this, [this] { ComboBox1Click(); });
    auto *events = new tradeform::ControlEvents(this);
    // While browsing, the combo passes its focus on to the due date. The zero timer delays this
    // until the current focus event has finished, and DBEdit4 as context object cancels the call
    // if that field is destroyed first.
    events->onFocusIn(ComboBox1, [this] {
        if (m_receipt.browsing())
            QTimer::singleShot(0, DBEdit4, qOverload<>(&QWidget::setFocus));
    });
    events->onFocusOut(DBEdit1, [this] { DBEdit1Exit(); });
    events->onFocusOut(ComboBox3, [this] { ComboBox3->setStyleSheet(QString()); });
    // Enter order of the header.
    events->onEnter(Edit2, [this] { Edit2KeyPress(); });
    events->onEnter(DBEdit2, [this] { DBEdit1->setFocus(); });
    events->onEnter(DBEdit1, [this] { ComboBox1->setFocus(); });
    events->onEnter(ComboBox1, [this] { ComboBox1Click(); });
    events->onEnter(DBEdit4, [this] { ComboBox3->setFocus(); });
    events->onEnter(ComboBox3, [this] { DBEdit3->setFocus(); });
    // The step to the discount is taken only when haveVat is "0"; with another value Enter leaves
    // the focus where it is.
    events->onEnter(DBEdit3, [this] {
        if (m_receipt.haveVat == QLatin1String("0"))
            DBEdit6->setFocus();
    });
    // Enter in the discount ends the header: the signal lets the owner carry on from there. A
    // browsed document has nothing to enter, so the focus stays.
    events->onEnter(DBEdit6, [this] {
        if (!m_receipt.browsing())
            emit lastFieldEntered();
        else
            DBEdit6->setFocus();
    });
}

// ---- set-up ----

void HeaderPanel::setUp(const QString &picture)
{
    // An empty path or a file that does not exist leaves the picture label as it was.
    if (!picture.isEmpty() && QFile::exists(picture))
        Image1->setPixmap(QPixmap(picture));
    // Emptying the list first keeps a repeated call from adding the terms twice.
    ComboBox1->clear();
    ComboBox1->addItems(english() ? CreditTermLabelsEnglish() : CreditTermLabels());
    // Adding items to an empty combo makes the first one current. Overwriting the text with blanks
    // keeps that term from passing as the user's choice, since checkTyped trims the text and
    // refuses an empty one.
    ComboBox1->setEditText(QStringLiteral("    "));
}

// Kinds 7 and 8 get buyer captions in place of the seller ones set in build(). With
// englishCaptions set, the texts from applyEnglish are left alone.
void HeaderPanel::applyKind(int kind, bool englishCaptions)
{
    if ((kind == 7 || kind == 8) && !englishCaptions) {
        LabelParty->setText(QStringLiteral("รหัสผู้ซื้อ"));
        LabelName->setText(QStringLiteral("ชื่อผู้ซื้อ"));
        LabelRef->setText(QStringLiteral("อ้างถึง"));
    }
    // The overall discount is typed only on kinds without VAT.
    const bool discountInput = !trade::withVat(kind);
    // Hiding the field does not empty it, and overallDiscount() still reads it. That is why
    // fillParty and setSupplier write a zero for kinds with VAT.
    LabelDisc->setVisible(discountInput);
    DBEdit6->setVisible(discountInput);
}

void HeaderPanel::applyEnglish()
{
    Button10->setText(QStringLiteral("&Search"));
    Button26->setText(QStringLiteral("?"));
    LabelParty->setText(QStringLiteral("Supplier No."));
    LabelName->setText(QStringLiteral("Supplier Name"));
    LabelRef->setText(QStringLiteral("Referenace"));
    LabelDisc->setText(QStringLiteral("Sum Discount"));
    const QStringList others{QStringLiteral("Address"),   QStringLiteral("Province"),
                             QStringLiteral("Zip"),       QStringLiteral("Tel"),
                             QStringLiteral("Fax"),       QStringLiteral("Bill No."),
                             QStringLiteral("Bill Date"), QStringLiteral("Credit"),
                             QStringLiteral("Due Date"),  QStringLiteral("Sales")};
    // Pairs captions and texts by index and stops at the shorter list, so a mismatch in length
    // cannot read past either end.
    for (int i = 0; i < m_headerLabels.size() && i < others.size(); ++i)
        m_headerLabels[i]->setText(others[i]);
}

// ---- the document shown ----

QString HeaderPanel::number() const
{
    return DBEdit2->text();
}

void HeaderPanel::clearFields()
{
    for (QLineEdit *e : {Edit2, Edit3, Edit4, Edit9, Edit11, Edit12, Edit13, Edit14, DBEdit2,
                         DBEdit1, DBEdit4, ComboBox3, DBEdit3, DBEdit6})
        e->clear();
}

// Loads both the fields and HandOver from the model, so that checkForSave later compares the typed
// party code with this document's own and input() returns its staff code.
void HeaderPanel::showDocument()
{
    const trade::DocumentModel &m = m_receipt.model;
    HandOver &h = *m_receipt.handOver;
    h.instock_party_no = m.text("cust_no");
    h.instock_party_name = m.text("cust_name");
    // Card and birth come from the party record, not from the document. They are emptied first so
    // that the early returns below cannot leave those of the party shown before.
    h.instock_party_card.clear();
    h.instock_party_birth.clear();
    h.instock_sale_no = m.text("sale_no");
    h.instock_sale_name = m.text("sale_name");
    clearFields();
    DBEdit2->setText(m.text("inv_no"));
    DBEdit1->setText(m.text("inv_date"));
    DBEdit4->setText(m.text("due_date"));
    ComboBox3->setText(m.text("sale_name"));
    DBEdit3->setText(m.text("ref_order"));
    DBEdit6->setText(
        text::formatFloat(editMask, m.header().value(QStringLiteral("discount")).toDouble()));
    // An empty header means there is no document to show; the term then gets the same blanks as in
    // setUp.
    ComboBox1->setEditText(m.header().isEmpty() ? QStringLiteral("    ") : m.text("cust_cre"));
    Edit2->setText(m.text("cust_no"));
    Edit3->setText(m.text("cust_name"));
    if (m.header().isEmpty())
        return;
    const QSqlRecord party = m.store().party(m.text("cust_no"));
    // If the party is no longer found, the code and name saved with the document remain visible
    // and the address fields stay empty from clearFields.
    if (party.isEmpty())
        return;
    tradeform::showPartyAddress(party, {Edit4, Edit9, Edit11, Edit12, Edit13, Edit14});
    h.instock_party_card = party.value(QStringLiteral("CUST_CARD")).toString();
    h.instock_party_birth = party.value(QStringLiteral("CUST_BIRTH")).toString();
}

void HeaderPanel::showTempNumber()
{
    DBEdit2->setText(tradeform::temporaryNumber());
}

void HeaderPanel::startNew()
{
    clearFields();
    HandOver &h = *m_receipt.handOver;
    // Assigns a fresh value into the shared object instead of replacing the object, so whoever
    // else holds it sees the party and staff of the previous document gone.
    h = HandOver();
    DBEdit6->setText(QStringLiteral("0"));
    DBEdit1->setText(DateToThaiStr(QDate::currentDate()));
    DBEdit2->setText(tradeform::temporaryNumber());
    ComboBox1->setEditText(QStringLiteral("    "));
}

// Only the first group follows the argument. The second is locked in both states because its
// content comes from look-ups, the pickers, the numbering or the due date calculation. ComboBox1
// is in neither group; its focus handler keeps the user out while browsing.
void HeaderPanel::setReadOnly(bool readOnly)
{
    for (QLineEdit *e : {Edit2, DBEdit1, DBEdit3, DBEdit6})
        e->setReadOnly(readOnly);
    for (QLineEdit *e :
         {Edit3, Edit4, Edit9, Edit11, Edit12, Edit13, Edit14, DBEdit2, DBEdit4, ComboBox3})
        e->setReadOnly(true);
}

void HeaderPanel::setPickersEnabled(bool enabled)
{
    Button10->setEnabled(enabled);
    Button26->setEnabled(enabled);
}

void HeaderPanel::focusParty()
{
    Edit2->setFocus();
}

void HeaderPanel::focusStaff()
{
    ComboBox3->setFocus();
}

double HeaderPanel::overallDiscount() const
{
    return tradeform::typedNumber(DBEdit6);
}

// ---- the header save ----

bool HeaderPanel::checkTyped() const
{
    // Stops at the first problem, so at most one message appears. The term only has to be
    // non-blank here; checkForSave demands a recognised one.
    if (!IsThaiDate(DBEdit1->text())) {
        say(QStringLiteral("ข้อมูล วันที่ ไม่ถูกต้อง ..."), QStringLiteral("Data Date Error ..."));
        return false;
    }
    if (ComboBox1->currentText().trimmed().isEmpty()) {
        say(QStringLiteral("ข้อมูล กำหนดชำระเงิน ไม่ถูกต้อง ..."),
            QStringLiteral("Data Credit Error ..."));
        return false;
    }
    if (ComboBox3->text().trimmed().isEmpty()) {
        say(QStringLiteral("ข้อมูล พนักงาน ไม่ถูกต้อง ..."), QStringLiteral("Data Sales Error ..."));
        return false;
    }
    return true;
}

// Returns true only when the header can be saved. The party look-up must come first, because a
// successful one replaces the credit term, discount and due date, and the checks below have to
// judge the new values.
bool HeaderPanel::checkForSave()
{
    const HandOver &h = *m_receipt.handOver;
    // A code typed without Enter is looked up now, so the party saved is the one shown.
    const QString typed = Edit2->text().trimmed();
    // Operand order matters: the look-up runs only for a non-empty code that differs from the one
    // handed over. With A01 handed over and A02 typed, A02 is looked up and h, a reference to the
    // shared record, already holds its number in the test below. An emptied field skips the
    // look-up and keeps A01.
    if (typed != h.instock_party_no && !typed.isEmpty() && !lookUpParty(typed)) {
        say(QStringLiteral("ไม่พบ รหัสลูกค้านี้.."), QStringLiteral("Cannot find Data.."));
        return false;
    }
    // The next three checks note a refusal instead of returning, so the user hears of every
    // problem among them in one attempt.
    bool refused = false;
    if (!trade::isCreditTerm(ComboBox1->currentText())) {
        say(QStringLiteral("กำหนดชำระ ไม่ถูกต้อง ไม่สามารถบันทึกได้"),
            QStringLiteral("Credit incorrect..."));
        ComboBox1->setFocus();
        refused = true;
    }
    if (h.instock_party_no.trimmed().isEmpty()) {
        say(QStringLiteral("ขาดรายละเอียดผู้ขาย ไม่สามรถบันทึกได้ "),
            QStringLiteral("Sales incorrect..."));
        refused = true;
    }
    if (!IsThaiDate(DBEdit1->text())) {
        say(QStringLiteral("รายละเอียดข้อมูลวันที่ ไม่สามรถบันทึกได้ "), QStringLiteral("Date incorrect..."));
        refused = true;
    }
    if (refused)
        return false;
    // Tested before notNegative, so that call works on a field known to hold a number.
    if (!IsNumberText(DBEdit6->text()))
        return false;
    tradeform::notNegative(DBEdit6);
    return true;
}

trade::HeaderInput HeaderPanel::input() const
{
    // The values are matched to HeaderInput by position, so their order must follow its fields.
    // The party number comes from HandOver and not from Edit2, which may hold a code that was
    // never looked up.
    const HandOver &h = *m_receipt.handOver;
    // The staff code is the one the staff picker handed over (or the document's own).
    return {DBEdit1->text(),   ComboBox1->currentText(), h.instock_party_no, h.instock_party_name,
            h.instock_sale_no, ComboBox3->text(),        DBEdit3->text(),    overallDiscount()};
}

// ---- the party and staff ----

void HeaderPanel::fillParty(const QSqlRecord &party, bool keepReference)
{
    // Copies one party record into HandOver and the fields together, so the code that is saved and
    // the name on screen cannot drift apart.
    const auto v = [&](const char *c) { return party.value(QLatin1String(c)).toString(); };
    HandOver &h = *m_receipt.handOver;
    h.instock_party_no = v("CUST_NO");
    h.instock_party_name = v("CUST_NAME");
    h.instock_party_card = v("CUST_CARD");
    h.instock_party_birth = v("CUST_BIRTH");
    Edit2->setText(h.instock_party_no);
    Edit3->setText(h.instock_party_name);
    tradeform::showPartyAddress(party, {Edit4, Edit9, Edit11, Edit12, Edit13, Edit14});
    ComboBox1->setEditText(v("CUST_CRE"));
    // A party's standing discount counts only on kinds without VAT: a CUST_DISC of 12.5 shows as
    // 12.50 there and as 0.00 on the others.
    const double discount =
        trade::withVat(m_receipt.kind()) ? 0 : party.value(QStringLiteral("CUST_DISC")).toDouble();
    DBEdit6->setText(text::formatFloat(editMask, discount));
    // A party typed again while editing keeps the document's own reference.
    if (!keepReference)
        DBEdit3->clear();
    // Has to follow the new credit term above, since the due date is computed from the text in
    // ComboBox1.
    UpdateDueDate();
}

// Returns false for an unknown code and then leaves the fields and HandOver untouched; the message
// is left to the caller. The reference is kept only when an existing header is being edited, so a
// new document loses it.
bool HeaderPanel::lookUpParty(const QString &code)
{
    const QSqlRecord party = m_receipt.store().party(code);
    if (party.isEmpty())
        return false;
    fillParty(party, m_receipt.model.headerMode() == EditMode::Edit);
    return true;
}

// An empty record clears just the typed code and leaves HandOver as it was. Unlike lookUpParty, a
// picked party clears the reference even in edit mode.
void HeaderPanel::takePickedParty(const QSqlRecord &party)
{
    if (party.isEmpty()) {
        say(QStringLiteral("ไม่พบ รหัสลูกค้านี้.."), QStringLiteral("Cannot find Data.."));
        Edit2->clear();
        return;
    }
    fillParty(party, false);
    if (m_receipt.browsing())
        return;
    UpdateDueDate();
    ComboBox3->setFocus();
}

// Enter on the party code has four outcomes: an empty field asks the owner for a search, a lone
// "+" is ignored, an unknown code is reported and cleared with the focus kept, and a known one
// fills the header and moves on to the staff field.
void HeaderPanel::Edit2KeyPress()
{
    if (m_receipt.browsing())
        return;
    const QString code = Edit2->text();
    if (code.isEmpty()) {
        emit partySearchWanted();
        return;
    }
    if (code == QLatin1String("+"))
        return;
    if (!lookUpParty(code)) {
        say(QStringLiteral("ไม่พบ รหัสลูกค้านี้.."), QStringLiteral("Cannot find Data.."));
        Edit2->clear();
        Edit2->setFocus();
        return;
    }
    ComboBox3->setFocus();
}

// Takes the values ready-made from the register, without reading the party again. HandOver gets
// partyNo and partyName, while the fields show code and name, which the choice carries separately.
void HeaderPanel::setSupplier(const registers::SupplierChoice &c)
{
    // A register left open after the header was saved or cancelled changes nothing.
    if (m_receipt.browsing())
        return;
    HandOver &h = *m_receipt.handOver;
    h.instock_party_no = c.partyNo;
    h.instock_party_name = c.partyName;
    h.instock_party_card = c.partyCard;
    h.instock_party_birth = c.partyBirth;
    Edit2->setText(c.code);
    Edit3->setText(c.name);
    Edit4->setText(c.address1);
    Edit9->setText(c.address2);
    Edit11->setText(c.province);
    Edit12->setText(c.postcode);
    Edit13->setText(c.telephone);
    Edit14->setText(c.fax);
    ComboBox1->setEditText(c.creditTerm);
    // The discount arrives as text and is shown as it came, without passing through editMask.
    DBEdit6->setText(trade::withVat(m_receipt.kind()) ? QStringLiteral("0") : c.discount);
}

// Code and name must be set together: input() takes the code from HandOver but the name from the
// field.
void HeaderPanel::setStaff(const QString &saleNo, const QString &saleName)
{
    if (m_receipt.browsing())
        return;
    HandOver &h = *m_receipt.handOver;
    h.instock_sale_no = saleNo;
    h.instock_sale_name = saleName;
    ComboBox3->setText(saleName);
}

void HeaderPanel::UpdateDueDate()
{
    // A browsed document keeps the due date it was saved with.
    if (m_receipt.browsing())
        return;
    // DueDateText reports an unusable date or term by throwing. It is caught here because callers
    // such as DBEdit1Exit run without ui::guard, and leaving a half-typed date should not raise a
    // message.
    try {
        DBEdit4->setText(DueDateText(DBEdit1->text(), ComboBox1->currentText()));
    } catch (const ui::Failure &e) {
        DBEdit4->clear(); // a date still being typed has no due date yet
        qCDebug(lcStock).noquote() << "no due date yet:" << e.message();
    }
}

void HeaderPanel::DBEdit1Exit()
{
    if (!m_receipt.browsing())
        UpdateDueDate();
}

// Runs both for a picked item and for Enter in the combo. The focus moves on to the due date even
// while browsing; only the recalculation is skipped.
void HeaderPanel::ComboBox1Click()
{
    ui::guard([this] {
        if (!m_receipt.browsing())
            UpdateDueDate();
        DBEdit4->setFocus();
    });
}

void HeaderPanel::Button10Click()
{
    ui::guard([this] {
        // Moves the focus off the party code before the register opens, so the user continues at
        // the staff field afterwards.
        ComboBox3->setFocus();
        // The kind decides between the supplier and the customer register. Each has its own caller
        // variable, set before the form opens so that it is already in place by then.
        if (trade::hasSupplier(m_receipt.kind())) {
            my_supply_caller = QStringLiteral("1");
            forms::open(QStringLiteral("TRef_Supply_Sql"));
        } else {
            my_cust_caller = QStringLiteral("1");
            forms::open(QStringLiteral("TRef_Cust_Sql"));
        }
    });
}

void HeaderPanel::Button26Click()
{
    ui::guard([this] {
        // Set before opening, as in Button10Click; the chosen person comes back through setStaff.
        my_sale_caller = QStringLiteral("1");
        forms::open(QStringLiteral("TRef_Sale_Sql"));
    });
}

} // namespace instock
