/*
 * Moves the header of a document between the model and its entry boxes: showDocument, startNew and
 * fillParty fill the boxes, and input and addPartyValues gather them for the save. The party's
 * register row is kept in m_party between these steps, so what is saved from it belongs to the
 * party last shown or taken. setUp has to open the staff query first, because the code of the
 * chosen staff name is looked up in its rows. A typed party code and a choice in the term or staff
 * box have no effect while the document is only browsed.
 */
#include "stock/older/MobileHeaderPanel.h"
#include "core/FormChrome.h"
#include "core/text/DateText.h"
#include "db/Query.h"
#include "platform/text/FormatFloat.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "stock/ControlEvents.h"
#include "stock/TradeFormParts.h"
#include "stock/TradeKinds.h"
#include "stock/older/MobileDocument.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace older
{

namespace
{

// The box being typed into stands out; the others keep the plain look of the style.
const QString focusColour = QStringLiteral("QComboBox { background: #ffff99; }");

} // namespace

using tradeform::caption;
using tradeform::edit;

// Builds the boxes and their connections only; the staff list waits for setUp and the captions by
// kind for applyKind. The document is kept by reference and has to outlive the panel.
MobileHeaderPanel::MobileHeaderPanel(MobileDocument &document, db::Connection *connection,
                                     QWidget *parent)
    : QFrame(parent), m_document(document)
{
    setObjectName(QStringLiteral("PanelHeader"));
    setFrameShape(QFrame::StyledPanel);
    auto *g = new QGridLayout(this);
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
    ComboBox1 = chrome::named(new QComboBox, "ComboBox1");
    // The same list that checkForSave tests the term against, so a term chosen here passes that
    // test.
    ComboBox1->addItems(CreditTermLabels());
    ComboBox1->setFixedWidth(100);
    DBEdit4 = edit("DBEdit4", 10, 100);
    ComboBox3 = chrome::named(new QComboBox, "ComboBox3");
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
    // Columns 3 and 5 share the spare width, so the party name and address grow with the form
    // while the other columns keep to their contents.
    g->setColumnStretch(3, 1);
    g->setColumnStretch(5, 1);
    QuerySale = chrome::named(new db::Query(connection, this), "QuerySale");
    connectEvents();
}

void MobileHeaderPanel::connectEvents()
{
    // The activated signal comes from a choice by the user and not from setCurrentIndex. Showing a
    // document therefore does not run the handler and does not write into the model.
    for (QComboBox *c : {ComboBox1, ComboBox3})
        tradeform::onSignal(this, c, &QComboBox::activated, &MobileHeaderPanel::ComboBox1Click);
    auto *events = new tradeform::ControlEvents(this);
    events->onFocusIn(ComboBox1, [this] { ComboBox1Enter(); });
    events->onFocusIn(ComboBox3, [this] { ComboBox3Enter(); });
    events->onFocusOut(ComboBox3, [this] { ComboBox3Exit(); });
    // The term box keeps no colour once the focus has gone on, like the staff box.
    events->onFocusOut(ComboBox1, [this] { ComboBox1->setStyleSheet(QString()); });
    events->onEnter(Edit2, [this] { Edit2KeyPress(); });
    // These three skip what is normally filled in by choice or calculation: date to term, due date
    // to staff, reference to discount.
    events->onEnter(DBEdit1, [this] { ComboBox1->setFocus(); });
    events->onEnter(DBEdit4, [this] { ComboBox3->setFocus(); });
    events->onEnter(DBEdit3, [this] { DBEdit6->setFocus(); });
    // Enter walks down the read-only party fields.
    const QList<QLineEdit *> partyFields{Edit3, Edit4, Edit9, Edit11, Edit12, Edit13};
    // The list above moved on by one, paired by position: Edit3 leads to Edit4 and so on, until
    // Edit13 leads to Edit14. Both lists need the same length.
    const QList<QLineEdit *> nextFields{Edit4, Edit9, Edit11, Edit12, Edit13, Edit14};
    for (int i = 0; i < partyFields.size(); ++i) {
        // Copied into a local so that the handler holds the pointer itself; it runs long after the
        // loop and its index are gone.
        QLineEdit *next = nextFields[i];
        events->onEnter(partyFields[i], [next] { next->setFocus(); });
    }
}

// ---- set-up ----

void MobileHeaderPanel::setUp()
{
    // Column 0 is the code and column 1 the name. The loop below and staffCodeOf both read by
    // these positions.
    QuerySale->setSql(QStringLiteral("select sale_no, sale_name from sale order by sale_name"));
    QuerySale->open();
    ComboBox3->clear();
    for (int r = 0; r < QuerySale->recordCount(); ++r)
        ComboBox3->addItem(QuerySale->value(r, 1).toString());
    // With no staff on file the index is -1 and the box stays blank, which checkTyped then refuses
    // at the save.
    ComboBox3->setCurrentIndex(ComboBox3->count() > 0 ? 0 : -1);
}

// The captions arrive as UTF-8 bytes and have to be decoded as such, or the Thai text would be
// garbled.
void MobileHeaderPanel::applyKind(int kind, const char *code, const char *name,
                                  const char *reference, bool discountShown)
{
    Label17->setText(QString::fromUtf8(code));
    LabelName->setText(QString::fromUtf8(name));
    Label8->setText(QString::fromUtf8(reference));
    DBEdit6->setVisible(discountShown);
    LabelDisc->setVisible(discountShown);
    // Kinds 1 and 2 name the staff as sales staff, the higher kinds simply as staff.
    Label6->setText(kind <= 2 ? QStringLiteral("พนักงานขาย") : QStringLiteral("พนักงาน"));
}

// ---- the document shown ----

QString MobileHeaderPanel::number() const
{
    return DBEdit2->text();
}

// The staff box is not touched, so a new document starts with the staff member chosen before. The
// party row is dropped with the boxes; otherwise addPartyValues would hand the old party's card
// and birth date to the next save.
void MobileHeaderPanel::clear()
{
    for (QLineEdit *e : {DBEdit2, DBEdit1, Edit2, Edit3, Edit4, Edit9, Edit11, Edit12, Edit13,
                         Edit14, DBEdit4, DBEdit3, DBEdit6})
        e->clear();
    ComboBox1->setCurrentIndex(-1);
    m_party = QSqlRecord();
}

void MobileHeaderPanel::showDocument()
{
    const trade::DocumentModel &m = m_document.model;
    // Read afresh from the register by the document's code. The name and address boxes show this
    // row, not values held in the header.
    m_party = m.store().party(m.text("cust_no"));
    DBEdit2->setText(m.text("inv_no"));
    DBEdit1->setText(m.text("inv_date"));
    Edit2->setText(m.text("cust_no"));
    Edit3->setText(m_party.value(QStringLiteral("CUST_NAME")).toString());
    tradeform::showPartyAddress(m_party, {Edit4, Edit9, Edit11, Edit12, Edit13, Edit14});
    // findText gives -1 for a term that is not in the list, which leaves the box blank instead of
    // showing a wrong term. The staff box below works the same way.
    ComboBox1->setCurrentIndex(ComboBox1->findText(m.text("cust_cre")));
    DBEdit4->setText(m.text("due_date"));
    ComboBox3->setCurrentIndex(ComboBox3->findText(m.text("sale_name")));
    DBEdit3->setText(m.text("ref_order"));
    // Two decimals and no thousands separator: 1234.5 shows as 1234.50, and a missing discount as
    // 0.00.
    DBEdit6->setText(
        QString::number(m.header().value(QStringLiteral("discount")).toDouble(), 'f', 2));
}

// clear has to come before the values are set, since it wipes number, date and discount too. Term
// and due date stay empty until a party or a term is chosen.
void MobileHeaderPanel::startNew()
{
    setEditable(true);
    clear();
    DBEdit2->setText(tradeform::temporaryNumber());
    DBEdit1->setText(DateToThaiStr(QDate::currentDate()));
    DBEdit6->setText(QStringLiteral("0"));
}

// The number, the party name and the address fields are not in the list: they are filled by the
// program, so the user changes them only through the party code.
void MobileHeaderPanel::setEditable(bool editable)
{
    for (QLineEdit *e : {Edit2, DBEdit1, DBEdit3, DBEdit4, DBEdit6})
        e->setReadOnly(!editable);
    ComboBox1->setEnabled(editable);
    ComboBox3->setEnabled(editable);
}

void MobileHeaderPanel::focusParty()
{
    Edit2->setFocus();
}

void MobileHeaderPanel::focusStaff()
{
    ComboBox3->setFocus();
}

double MobileHeaderPanel::overallDiscount() const
{
    return tradeform::typedNumber(DBEdit6);
}

bool MobileHeaderPanel::readOverallDiscount(double &value) const
{
    // A field left empty (no document shown, or the discount wiped) is no discount.
    value = 0;
    if (DBEdit6->text().trimmed().isEmpty() || text::parseFloat(DBEdit6->text(), value))
        return true;
    ui::message(QStringLiteral("กำลัง Initial ระบบ สำหรับข้อมูลเริ่มต้นเท่านั้น ..."));
    return false;
}

// ---- the header save ----

bool MobileHeaderPanel::checkTyped() const
{
    // Stops at the first thing wrong, so the user sees one message at a time. The term and the
    // staff need only be non-empty here.
    if (!IsThaiDate(DBEdit1->text())) {
        ui::message(QStringLiteral("ข้อมูล วันที่ ไม่ถูกต้อง ..."));
        return false;
    }
    if (ComboBox1->currentText().isEmpty()) {
        ui::message(QStringLiteral("ข้อมูล กำหนดชำระเงิน ไม่ถูกต้อง ..."));
        return false;
    }
    if (ComboBox3->currentText().isEmpty()) {
        ui::message(QStringLiteral("ข้อมูล พนักงาน ไม่ถูกต้อง ..."));
        return false;
    }
    return true;
}

bool MobileHeaderPanel::checkForSave()
{
    // Collected instead of returned at once, so a save that lacks both a listed term and a party
    // shows both messages in one go.
    bool ok = true;
    // Stricter than checkTyped: the text has to equal an entry of the list exactly.
    if (!CreditTermLabels().contains(ComboBox1->currentText())) {
        ui::message(QStringLiteral("กำหนดชำระ ไม่ถูกต้อง ไม่สามารถบันทึกได้"));
        ComboBox1->setFocus();
        ok = false;
    }
    if (Edit2->text().trimmed().isEmpty()) {
        ui::message(QStringLiteral("ขาดรายละเอียดลูกค้า ไม่สามรถบันทึกได้ "));
        ok = false;
    }
    return ok;
}

trade::HeaderInput MobileHeaderPanel::input() const
{
    const QString staff = ComboBox3->currentText();
    // Filled by position, so the order has to follow the fields of HeaderInput: date, term, party
    // code, party name, staff code, staff name, reference, discount.
    return {DBEdit1->text(), ComboBox1->currentText(), Edit2->text().trimmed(),
            Edit3->text(),   staffCodeOf(staff),       staff,
            DBEdit3->text(), overallDiscount()};
}

void MobileHeaderPanel::addPartyValues(QVariantMap &values) const
{
    // A party missing from the register keeps what the document holds.
    if (m_party.isEmpty())
        return;
    // insert replaces a value already held under the same key, so the register wins over what the
    // map brought along.
    values.insert(QStringLiteral("cust_card"),
                  m_party.value(QStringLiteral("CUST_CARD")).toString());
    values.insert(QStringLiteral("cust_birth"),
                  m_party.value(QStringLiteral("CUST_BIRTH")).toString());
}

// ---- the party ----

void MobileHeaderPanel::fillParty(const QSqlRecord &party, bool picked)
{
    m_party = party;
    Edit2->setText(party.value(QStringLiteral("CUST_NO")).toString());
    Edit3->setText(party.value(QStringLiteral("CUST_NAME")).toString());
    tradeform::showPartyAddress(party, {Edit4, Edit9, Edit11, Edit12, Edit13, Edit14});
    // The term is set before the due date because the due date is worked out from the date and the
    // term shown in the box. A term not in the list leaves the box blank.
    ComboBox1->setCurrentIndex(
        ComboBox1->findText(party.value(QStringLiteral("CUST_CRE")).toString()));
    DBEdit4->setText(DueDateText(DBEdit1->text(), ComboBox1->currentText()));
    const int kind = m_document.kind();
    // Decides whether the party's own discount is taken. A picked party goes by withVat, a typed
    // code by kinds 2 and 4 alone. A code typed on kind 1 for a party with a discount of 5 gives
    // 5.00; on kind 2 it gives 0.
    const bool noDiscount = picked ? trade::withVat(kind) : (kind == 2 || kind == 4);
    DBEdit6->setText(
        noDiscount ? QStringLiteral("0")
                   : QString::number(party.value(QStringLiteral("CUST_DISC")).toDouble(), 'f', 2));
    // A code typed again while editing keeps the document's own reference.
    if (m_document.model.headerMode() == EditMode::Edit && !picked)
        DBEdit3->setText(m_document.model.text("ref_order"));
    else
        DBEdit3->clear();
}

void MobileHeaderPanel::takePickedParty(const QSqlRecord &party)
{
    // An empty row stands for no party found. The code is wiped and keeps the focus, while the
    // other party boxes and m_party remain as they were.
    if (party.isEmpty()) {
        ui::message(QStringLiteral("ไม่พบ รหัสลูกค้านี้.."));
        Edit2->clear();
        Edit2->setFocus();
        return;
    }
    fillParty(party, true);
    ComboBox3->setFocus();
}

void MobileHeaderPanel::Edit2KeyPress()
{
    if (m_document.browsing())
        return;
    const QString code = Edit2->text().trimmed();
    // Enter in the empty box asks for the party page through the signal; the panel does not open
    // it itself. The choice comes back through takePickedParty.
    if (code.isEmpty()) {
        emit partySearchWanted();
        return;
    }
    // A lone plus sign is not looked up as a code, so it brings neither a message nor a change.
    if (code == QLatin1String("+"))
        return;
    const QSqlRecord party = m_document.store().party(code);
    if (party.isEmpty()) {
        ui::message(QStringLiteral("ไม่พบ รหัสลูกค้านี้.."));
        Edit2->clear();
        Edit2->setFocus();
        return;
    }
    fillParty(party, false);
}

// ---- staff and due date ----

QString MobileHeaderPanel::staffCodeOf(const QString &name) const
{
    // Compares without regard to case and takes the first match, so of two staff with the same
    // name the first row gives the code. A name not on file gives an empty code.
    for (int r = 0; r < QuerySale->recordCount(); ++r)
        if (QuerySale->value(r, 1).toString().compare(name, Qt::CaseInsensitive) == 0)
            return QuerySale->value(r, 0).toString();
    return QString();
}

// Serves a choice in either box. The staff goes into the model at once, while the due date is only
// shown in its box and is worked out again each time.
void MobileHeaderPanel::takeStaffAndDueDate()
{
    const QString name = ComboBox3->currentText();
    m_document.model.setHeaderValue(QStringLiteral("sale_no"), staffCodeOf(name));
    m_document.model.setHeaderValue(QStringLiteral("sale_name"), name);
    DBEdit4->setText(DueDateText(DBEdit1->text(), ComboBox1->currentText()));
}

void MobileHeaderPanel::ComboBox1Click()
{
    if (m_document.browsing())
        return;
    takeStaffAndDueDate();
}

void MobileHeaderPanel::ComboBox1Enter()
{
    ComboBox1->setStyleSheet(focusColour);
}

void MobileHeaderPanel::ComboBox3Enter()
{
    ComboBox3->setStyleSheet(focusColour);
}

void MobileHeaderPanel::ComboBox3Exit()
{
    // An empty style sheet removes the colour rule, and the box falls back to the look it
    // inherits.
    ComboBox3->setStyleSheet(QString());
}

} // namespace older
