// The stock-receipt form: the series list, loading a document, the header fields, add, edit,
// cancel, the header save and the two search pages.
#include "core/ClinicSettings.h"
#include "core/Globals.h"
#include "core/text/DateText.h"
#include "db/Dialect.h"
#include "db/Query.h"
#include "db/QueryModel.h"
#include "platform/text/FormatFloat.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "stock/InstockStore.h"
#include "stock/TradeFormParts.h"
#include "stock/TradeKinds.h"
#include "stock/cinstock.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateTime>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>

namespace
{

// The labels use this mask with grouping, while DBEdit6 uses the one below without it, because its
// text is parsed back into a number. 1250.5 reads 1,250.50 in a label and 1250.50 in the field.
const QString totalMask = QStringLiteral("##,###,##0.00");
const QString editMask = QStringLiteral("#######0.00");

} // namespace

// ---- list and load ----

void Tinstock::loadList(int position)
{
    m_position = position;
    Data_MasterDataChange(m_store->numberAt(position));
}

// The mode is checked before anything is touched. Add renews the temporary number, Edit returns at
// once so that typed values survive, and Normal alone replaces m_doc. Save and cancel therefore
// set the mode to Normal before they call loadList.
void Tinstock::Data_MasterDataChange(const QString &invNo)
{
    if (m_headerMode == EditMode::Add) {
        DBEdit2->setText(newTempNumber());
        return;
    }
    if (m_headerMode == EditMode::Edit)
        return;
    // An empty number gives an empty map. The rest of the form tests m_doc.isEmpty() to know that
    // no document is loaded, and the screen is then cleared instead of keeping the previous
    // document.
    m_doc = invNo.isEmpty() ? QVariantMap() : m_store->header(invNo);
    instock_party_no = m_doc.value(QStringLiteral("cust_no")).toString();
    instock_party_name = m_doc.value(QStringLiteral("cust_name")).toString();
    // These two do not come from the header. They are emptied here and filled by showDocument if
    // the party record is found, so the previous party's values do not linger.
    instock_party_card.clear();
    instock_party_birth.clear();
    instock_sale_no = m_doc.value(QStringLiteral("sale_no")).toString();
    instock_sale_name = m_doc.value(QStringLiteral("sale_name")).toString();
    showDocument();
    my_print_doc_no = m_doc.value(QStringLiteral("inv_no")).toString();
}

// The fields are cleared first, so the address lines stay blank when the party record is missing.
// The number and the discount must be in DBEdit2 and DBEdit6 before openLines and retotal, because
// both steps read them from the screen.
void Tinstock::showDocument()
{
    clearHeaderFields();
    const auto text = [this](const char *c) { return m_doc.value(QLatin1String(c)).toString(); };
    DBEdit2->setText(text("inv_no"));
    DBEdit1->setText(text("inv_date"));
    DBEdit4->setText(text("due_date"));
    ComboBox3->setText(text("sale_name"));
    DBEdit3->setText(text("ref_order"));
    DBEdit6->setText(
        text::formatFloat(editMask, m_doc.value(QStringLiteral("discount")).toDouble()));
    // Four blanks stand for no payment term. Button88Click trims the text, so a term left like
    // this is refused on saving.
    ComboBox1->setEditText(m_doc.isEmpty() ? QStringLiteral("    ") : text("cust_cre"));
    Edit2->setText(text("cust_no"));
    Edit3->setText(text("cust_name"));
    if (!m_doc.isEmpty()) {
        // Code and name come from the header as it was saved, but the address, telephone and fax
        // come from the party's present record. An old document can thus show an address changed
        // after it was written.
        const QSqlRecord party = m_store->party(text("cust_no"));
        if (!party.isEmpty()) {
            Edit4->setText(party.value(QStringLiteral("CUST_ADD1")).toString());
            Edit9->setText(party.value(QStringLiteral("CUST_ADD2")).toString());
            Edit11->setText(party.value(QStringLiteral("CUST_ADD4")).toString());
            Edit12->setText(party.value(QStringLiteral("CUST_ZIP")).toString());
            Edit13->setText(party.value(QStringLiteral("CUST_TEL")).toString());
            Edit14->setText(party.value(QStringLiteral("CUST_FAX")).toString());
            instock_party_card = party.value(QStringLiteral("CUST_CARD")).toString();
            instock_party_birth = party.value(QStringLiteral("CUST_BIRTH")).toString();
        }
    }
    openLines();
    m_totals = m_store->retotal(DBEdit2->text(), overallDiscount());
    // The stored totals are what was saved; the lines' own retotal fills anything missing.
    if (!m_doc.isEmpty()) {
        // These assignments replace the retotal whenever a header is loaded, and a null column
        // gives 0. The same four figures go back into the header through headerValues, so a change
        // here also affects what a save may write.
        m_totals.netSum = m_doc.value(QStringLiteral("total")).toDouble();
        m_totals.headerDiscount = m_doc.value(QStringLiteral("discount")).toDouble();
        m_totals.tax = m_doc.value(QStringLiteral("tax")).toDouble();
        m_totals.grandTotal = m_doc.value(QStringLiteral("sum_total")).toDouble();
    }
    showTotals(m_totals);
}

void Tinstock::showTotals(const trade::DocumentTotals &t)
{
    Label55->setText(text::formatFloat(totalMask, t.netSum));
    Label19->setText(text::formatFloat(totalMask, t.headerDiscount));
    Label16->setText(text::formatFloat(totalMask, t.tax));
    Panel3->setText(text::formatFloat(totalMask, t.grandTotal));
}

void Tinstock::openLines()
{
    // The table name depends on the document kind and cannot be a bound parameter, so it is put
    // into the text, while the number is bound. Ordering by auto gives the lines a fixed sequence
    // on every opening.
    QueryLines->setSql(QStringLiteral("select * from %1 where inv_no = :pinv_no order by auto")
                           .arg(QLatin1String(trade::kindInfo(m_kind).lineTable)));
    // The number is taken from the screen and not from m_doc, so callers must set DBEdit2 first.
    // During an add it holds the temporary number, and the query then looks for lines under that.
    QueryLines->setParam(QStringLiteral("pinv_no"), DBEdit2->text());
    QueryLines->open();
    const QString money = QStringLiteral("###,###,##0.00");
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const bool en = english();
    LinesModel->setColumns(
        {{"PRO_NO", en ? "Product No" : QStringLiteral("รหัสสินค้า"), {}, 110},
         {"PRO_NAME", en ? "Product Name" : QStringLiteral("ชื่อสินค้า"), {}, 280},
         {"ATTRIB", en ? "Lot No - S/N" : QStringLiteral("รายละเอียด / SN"), {}, 140},
         {"EXP_DATE", en ? "Expire" : QStringLiteral("วันหมดอายุ"), {}, 100},
         {"PRO_QTY", en ? "Qty" : QStringLiteral("จำนวน"), money, 90, right},
         {"PRO_UNIT", en ? "Unit" : QStringLiteral("หน่วยนับ"), {}, 80},
         {"UNIT_PRICE", en ? "Unit Price" : QStringLiteral("ราคา/หน่วย"), money, 100, right},
         {"DISCOUNT", en ? "Disc %" : QStringLiteral("ลด%"), money, 70, right},
         {"PRICE", en ? "Price" : QStringLiteral("เป็นเงิน"), money, 120, right}});
    // The widths are applied after setColumns, from the model's own list, so a column added above
    // needs no second change here.
    for (int c = 0; c < LinesModel->columns().size(); ++c)
        DBGrid2->setColumnWidth(c, LinesModel->columns().at(c).width);
    loadCurrentLine();
}

// bounded(999999) yields 0 to 999998 and nothing pads the result, so both TEMP7 and TEMP123456 are
// possible. It is a display value for an unsaved entry; the real number is taken during addHeader.
QString Tinstock::newTempNumber() const
{
    return QStringLiteral("TEMP") + QString::number(QRandomGenerator::global()->bounded(999999));
}

double Tinstock::overallDiscount() const
{
    // The result of parseFloat is not looked at, so the value starts at 0 to be defined even for
    // text that cannot be read. Button88Click checks the text with IsNumberText before it relies
    // on this for a save.
    double value = 0;
    text::parseFloat(DBEdit6->text(), value);
    return value;
}

// ---- toolbar states ----

void Tinstock::setBrowsing()
{
    // Levels 1 to 3 see the edit and delete buttons; for other levels they are hidden, not just
    // disabled.
    const bool mayChange = main_user_level >= 1 && main_user_level <= 3;
    const bool loaded = !m_doc.isEmpty();
    for (QToolButton *b : {SpeedButton1, SpeedButton2, SpeedButton5, SpeedButton9})
        b->setEnabled(true);
    SpeedButton4->setVisible(mayChange);
    SpeedButton3->setVisible(mayChange);
    SpeedButton4->setEnabled(loaded);
    SpeedButton3->setEnabled(m_count > 0);
    Button88->setEnabled(false);
    SpeedButton6->setEnabled(false);
    Button10->setEnabled(false);
    Button26->setEnabled(false);
    LineButtons->show();
    const bool any = m_count > 0;
    for (QPushButton *b : {Button20, Button18, Button19, Button21})
        b->setEnabled(any);
    // The loop above enables all four buttons together, so these narrower tests must follow it.
    // With 5 documents, position 0 turns Button18 off and position 4 turns Button19 off, since 4 <
    // 4 is false.
    Button18->setEnabled(any && m_position > 0);
    Button19->setEnabled(any && m_position < m_count - 1);
    // Needs both a loaded document and kind 2; for other kinds the button stays disabled while
    // browsing.
    SpeedButton10->setEnabled(m_kind == 2 && loaded);
}

// Saving, cancelling and the two pickers are all that stay enabled here. With navigation, search
// and delete off, the user has to save or cancel before moving to another document.
void Tinstock::setHeaderEntry()
{
    for (QToolButton *b : {SpeedButton1, SpeedButton4, SpeedButton3, SpeedButton2, SpeedButton5,
                           SpeedButton9, SpeedButton10, SpeedButton7})
        b->setEnabled(false);
    Button88->setEnabled(true);
    SpeedButton6->setEnabled(true);
    Button10->setEnabled(true);
    Button26->setEnabled(true);
    LineButtons->hide();
    for (QPushButton *b : {Button20, Button18, Button19, Button21, Button22})
        b->setEnabled(false);
}

void Tinstock::setHeaderReadOnly(bool readOnly)
{
    // Four fields follow the flag and the ones below are read-only in both states, because their
    // content is filled by a lookup, a picker or a calculation. A new typed field belongs in this
    // first list.
    for (QLineEdit *e : {Edit2, DBEdit1, DBEdit3, DBEdit6})
        e->setReadOnly(readOnly);
    for (QLineEdit *e :
         {Edit3, Edit4, Edit9, Edit11, Edit12, Edit13, Edit14, DBEdit2, DBEdit4, ComboBox3})
        e->setReadOnly(true);
    // setBrowsing does not touch Button22, so this is where it comes back after an entry. Save and
    // cancel both pass true here for that reason.
    Button22->setEnabled(readOnly);
}

void Tinstock::clearHeaderFields()
{
    for (QLineEdit *e : {Edit2, Edit3, Edit4, Edit9, Edit11, Edit12, Edit13, Edit14, DBEdit2,
                         DBEdit1, DBEdit4, ComboBox3, DBEdit3, DBEdit6})
        e->clear();
}

// ---- navigation ----

void Tinstock::Button20Click()
{
    ui::guard([this] {
        loadList(0);
        setBrowsing();
    });
}

void Tinstock::Button18Click()
{
    ui::guard([this] {
        // At the first document nothing is loaded again, but the button states are still
        // refreshed.
        if (m_position > 0)
            loadList(m_position - 1);
        setBrowsing();
    });
}

void Tinstock::Button19Click()
{
    ui::guard([this] {
        if (m_position < m_count - 1)
            loadList(m_position + 1);
        setBrowsing();
    });
}

void Tinstock::Button21Click()
{
    ui::guard([this] {
        loadList(qMax(0, m_count - 1));
        setBrowsing();
    });
}

void Tinstock::Button22Click()
{
    ui::guard([this] {
        // The other navigation buttons trust m_count; this one asks the store again and then goes
        // to the last document. For an empty series, qMax turns -1 into position 0.
        m_count = m_store->countSeries();
        loadList(qMax(0, m_count - 1));
        setBrowsing();
    });
}

// ---- party and dates ----

void Tinstock::fillParty(const QSqlRecord &party, bool keepReference)
{
    const auto v = [&](const char *c) { return party.value(QLatin1String(c)).toString(); };
    // The globals matter more than the fields: headerValues saves the party from instock_party_no
    // and instock_party_name, not from Edit2 and Edit3. Both sets must be changed together, or the
    // saved party differs from the one shown.
    instock_party_no = v("CUST_NO");
    instock_party_name = v("CUST_NAME");
    instock_party_card = v("CUST_CARD");
    instock_party_birth = v("CUST_BIRTH");
    Edit2->setText(instock_party_no);
    Edit3->setText(instock_party_name);
    Edit4->setText(v("CUST_ADD1"));
    Edit9->setText(v("CUST_ADD2"));
    Edit11->setText(v("CUST_ADD4"));
    Edit12->setText(v("CUST_ZIP"));
    Edit13->setText(v("CUST_TEL"));
    Edit14->setText(v("CUST_FAX"));
    ComboBox1->setEditText(v("CUST_CRE"));
    // For kinds with VAT the party's own discount is not taken over and the field starts at 0. For
    // the others CUST_DISC is proposed, and the user can still change it.
    const double discount =
        trade::withVat(m_kind) ? 0 : party.value(QStringLiteral("CUST_DISC")).toDouble();
    DBEdit6->setText(text::formatFloat(editMask, discount));
    // A party typed again while editing keeps the document's own reference.
    if (!keepReference)
        DBEdit3->clear();
    // This comes last because it reads the term that was just put into ComboBox1. In Normal mode
    // it returns without changing the date.
    UpdateDueDate();
}

// An unknown code returns false before anything is written, so the previous party stays in the
// globals and on screen. Telling the user is left to the caller.
bool Tinstock::lookUpParty(const QString &code)
{
    const QSqlRecord party = m_store->party(code);
    if (party.isEmpty())
        return false;
    fillParty(party, m_headerMode == EditMode::Edit);
    return true;
}

void Tinstock::Edit2KeyPress()
{
    if (m_headerMode == EditMode::Normal)
        return;
    const QString code = Edit2->text();
    if (code.isEmpty()) {
        PageControl1->setCurrentWidget(PartyPage);
        // Id 1 selects the search by name, as id 0 is the search by code. setChecked does not emit
        // clicked, so the handler is called directly to empty and focus the search box.
        RadioGroup2Buttons->button(1)->setChecked(true);
        RadioGroup2Click();
        return;
    }
    if (code == QLatin1String("+"))
        return;
    if (!lookUpParty(code)) {
        say(QStringLiteral("ไม่พบ รหัสลูกค้านี้.."), QStringLiteral("Cannot find Data.."));
        // The field is emptied but the globals still hold the last party that was found, as
        // lookUpParty changed nothing.
        Edit2->clear();
        Edit2->setFocus();
        return;
    }
    ComboBox3->setFocus();
}

void Tinstock::UpdateDueDate()
{
    // A browsed document keeps the due date it was saved with.
    if (m_headerMode == EditMode::Normal)
        return;
    try {
        // The date and the term are both read from the screen, so whoever changes either has to
        // call this afterwards. DBEdit1Exit, ComboBox1Click and fillParty do so.
        DBEdit4->setText(DueDateText(DBEdit1->text(), ComboBox1->currentText()));
    } catch (const ui::Failure &) {
        DBEdit4->clear(); // a date still being typed has no due date yet
    }
}

void Tinstock::DBEdit1Exit()
{
    if (m_headerMode != EditMode::Normal)
        UpdateDueDate();
}

void Tinstock::ComboBox1Click()
{
    ui::guard([this] {
        if (m_headerMode != EditMode::Normal)
            UpdateDueDate();
        DBEdit4->setFocus();
    });
}

// ---- add, edit, cancel ----

void Tinstock::SpeedButton1Click()
{
    ui::guard([this] {
        m_headerMode = EditMode::Add;
        // The unsaved entry stands behind the last document: with 5 documents the position becomes
        // 5 and the count 6. Cancel restores the saved position and takes the extra one off the
        // count.
        m_savedPosition = m_position;
        m_position = m_count;
        ++m_count;
        setHeaderEntry();
        clearHeaderFields();
        setHeaderReadOnly(false);
        // The blank header makes m_doc non-empty for the length of the entry, and headerValues
        // starts from it.
        m_doc = instock::Store::blankHeader();
        // The party and staff globals have to be emptied along with the fields. Otherwise the new
        // document could be saved with the party of the one browsed before, since the save reads
        // these and not the screen.
        instock_party_no.clear();
        instock_party_name.clear();
        instock_party_card.clear();
        instock_party_birth.clear();
        instock_sale_no.clear();
        instock_sale_name.clear();
        DBEdit6->setText(QStringLiteral("0"));
        DBEdit1->setText(DateToThaiStr(QDate::currentDate()));
        DBEdit2->setText(newTempNumber());
        ComboBox1->setEditText(QStringLiteral("    "));
        // Opened after DBEdit2 received its temporary number, so the grid no longer shows the
        // lines of the document browsed before.
        openLines();
        m_totals = {};
        showTotals(m_totals);
        SpeedButton10->setEnabled(false);
        Edit2->setFocus();
    });
}

void Tinstock::SpeedButton4Click()
{
    ui::guard([this] {
        if (m_doc.isEmpty())
            return;
        m_headerMode = EditMode::Edit;
        setHeaderEntry();
        setHeaderReadOnly(false);
        ComboBox3->setFocus();
    });
}

void Tinstock::SpeedButton6Click()
{
    ui::guard([this] {
        // Edit changed neither the position nor the count, so it needs no undoing.
        if (m_headerMode == EditMode::Add) {
            m_position = m_savedPosition;
            --m_count;
        }
        // Normal mode must be set before loadList, which otherwise returns early and leaves the
        // abandoned entry on screen.
        m_headerMode = EditMode::Normal;
        setHeaderReadOnly(true);
        loadList(m_position);
        PageControl1->setCurrentWidget(MainPage);
        setBrowsing();
        Edit2->setFocus();
    });
}

void Tinstock::SpeedButton2Click()
{
    close();
}

// ---- header save ----

QVariantMap Tinstock::headerValues() const
{
    // Starting from the loaded header carries over the columns not assigned below, such as inv_no.
    // A new column that the user can edit must be assigned here, or the old value is written back.
    QVariantMap v = m_doc.isEmpty() ? instock::Store::blankHeader() : m_doc;
    const QString term = ComboBox1->currentText();
    // The due date is worked out again and not read from DBEdit4. Unlike UpdateDueDate, nothing
    // here catches a ui::Failure, so a bad date or term leaves the method before any write has
    // begun.
    const QString due = DueDateText(DBEdit1->text(), term);
    v[QStringLiteral("of_no")] = m_headerMode == EditMode::Add
                                     ? my_office_no
                                     : m_doc.value(QStringLiteral("of_no")).toString();
    v[QStringLiteral("inv_type")] = QString::number(m_kind);
    v[QStringLiteral("inv_date")] = DBEdit1->text();
    v[QStringLiteral("cust_no")] = instock_party_no;
    v[QStringLiteral("cust_name")] = instock_party_name;
    // The staff code is the one the staff picker handed over (or the document's own).
    v[QStringLiteral("sale_no")] = instock_sale_no;
    v[QStringLiteral("sale_name")] = ComboBox3->text();
    v[QStringLiteral("ref_order")] = DBEdit3->text();
    v[QStringLiteral("tax_rate")] = trade::withVat(m_kind) ? clinic::vatPercent : 0.0;
    v[QStringLiteral("total")] = m_totals.netSum;
    v[QStringLiteral("tax")] = m_totals.tax;
    v[QStringLiteral("sum_total")] = m_totals.grandTotal;
    v[QStringLiteral("due_date")] = due;
    v[QStringLiteral("fg_bill")] = 0;
    // A cash term marks the document 1 at once; any other term gives 0.
    v[QStringLiteral("fg_ok")] = trade::isCashTerm(term) ? 1 : 0;
    v[QStringLiteral("cust_cre")] = term;
    v[QStringLiteral("cust_disc")] = overallDiscount();
    v[QStringLiteral("discount")] = overallDiscount();
    // The key is built from the due date, the kind and the party, so it has to be derived again on
    // each save in case one of them changed.
    v[QStringLiteral("p_bill")] = trade::billKey(due, m_kind, instock_party_no);
    return v;
}

void Tinstock::Button88Click()
{
    ui::guard([this] {
        const QString term = ComboBox1->currentText();
        if (!IsThaiDate(DBEdit1->text())) {
            say(QStringLiteral("ข้อมูล วันที่ ไม่ถูกต้อง ..."), QStringLiteral("Data Date Error ..."));
            return;
        }
        if (term.trimmed().isEmpty()) {
            say(QStringLiteral("ข้อมูล กำหนดชำระเงิน ไม่ถูกต้อง ..."),
                QStringLiteral("Data Credit Error ..."));
            return;
        }
        if (ComboBox3->text().trimmed().isEmpty()) {
            say(QStringLiteral("ข้อมูล พนักงาน ไม่ถูกต้อง ..."), QStringLiteral("Data Sales Error ..."));
            return;
        }
        PageControl1->setCurrentWidget(MainPage);
        // A code typed without Enter is looked up now, so the party saved is the one shown.
        if (Edit2->text().trimmed() != instock_party_no && !Edit2->text().trimmed().isEmpty() &&
            !lookUpParty(Edit2->text().trimmed())) {
            say(QStringLiteral("ไม่พบ รหัสลูกค้านี้.."), QStringLiteral("Cannot find Data.."));
            return;
        }
        // From here the checks gather instead of returning at once, so the user sees each problem
        // in one attempt before the save is given up.
        bool refused = false;
        if (!trade::isCreditTerm(term)) {
            say(QStringLiteral("กำหนดชำระ ไม่ถูกต้อง ไม่สามารถบันทึกได้"),
                QStringLiteral("Credit incorrect..."));
            ComboBox1->setFocus();
            refused = true;
        }
        if (instock_party_no.trimmed().isEmpty()) {
            say(QStringLiteral("ขาดรายละเอียดผู้ขาย ไม่สามรถบันทึกได้ "),
                QStringLiteral("Sales incorrect..."));
            refused = true;
        }
        if (!IsThaiDate(DBEdit1->text())) {
            say(QStringLiteral("รายละเอียดข้อมูลวันที่ ไม่สามรถบันทึกได้ "),
                QStringLiteral("Date incorrect..."));
            refused = true;
        }
        if (refused)
            return;
        if (!IsNumberText(DBEdit6->text()))
            return;
        // The discount is settled before retotal and headerValues, which both read DBEdit6 through
        // overallDiscount.
        tradeform::notNegative(DBEdit6);
        const bool adding = m_headerMode == EditMode::Add;
        if (!adding)
            m_totals = m_store->retotal(DBEdit2->text(), overallDiscount());

        // This must follow the retotal, because it copies m_totals into the values. For a new
        // document those are still the empty totals from SpeedButton1Click.
        QVariantMap values = headerValues();
        QString error;
        instock::Store::HeaderOutcome outcome;
        if (adding) {
            // The first number of a new series is asked before the write begins, so no lock
            // is held while the user types; the number itself is taken inside the write.
            std::optional<QString> firstSix;
            QString last;
            try {
                last = trade::lastIssued(m_conn.db(), m_kind);
            } catch (const ui::Failure &) {
                ui::message(trade::numberFailureMessage());
                return;
            }
            // firstSix stays empty when the series goes on. It gets a value only if the last
            // issued number does not belong to the present head's series, and then a cancelled
            // question ends the save with nothing written.
            if (trade::isNewSeries(last, m_store->head())) {
                firstSix = trade::askFirstNumber();
                if (!firstSix) {
                    ui::message(QStringLiteral("ไม่สามารถบันทึกข้อมูลได้..."));
                    return;
                }
            }
            values[QStringLiteral("inv_time")] =
                PadTimeStr(QTime::currentTime().toString(QStringLiteral("H:mm:ss")));
            outcome = m_store->addHeader(values, firstSix, &error);
        } else {
            outcome = m_store->updateHeader(values, &error);
        }
        if (outcome == instock::Store::HeaderOutcome::NumberUnusable) {
            // Both failure exits leave m_headerMode and the fields as they are, so the user can
            // correct the entry and save again, or cancel it.
            ui::message(QStringLiteral("ไม่สามารถบันทึกข้อมูลได้..."));
            return;
        }
        if (outcome == instock::Store::HeaderOutcome::Failed) {
            ui::message(tradeform::lockMessage());
            return;
        }
        // Taken from the values and not from DBEdit2, which still shows the temporary number after
        // an add.
        const QString number = values.value(QStringLiteral("inv_no")).toString();
        // Without this the loadList below would stop at the mode check and the saved document
        // would not be read back. The fresh count also replaces the provisional one made by the
        // add.
        m_headerMode = EditMode::Normal;
        setHeaderReadOnly(true);
        my_print_doc_no = number;
        m_count = m_store->countSeries();
        loadList(qMax(0, m_store->indexOf(number)));
        setBrowsing();
    });
}

// ---- document search page ----

void Tinstock::SpeedButton5Click()
{
    // Button6Click is what shows the tool bar again, so each way off this page has to do the same.
    PanelTool->hide();
    PageControl1->setCurrentWidget(Inv_Seek);
    Edit15->clear();
    Edit15->setFocus();
}

void Tinstock::Edit15KeyPress()
{
    Button25Click();
}

void Tinstock::Button25Click()
{
    ui::guard([this] {
        if (Edit15->text().isEmpty()) {
            say(QStringLiteral("ไม่มีรายการค้นหา..."), QStringLiteral("No Data..."));
            return;
        }
        const QString column = tradeform::seekColumn(RadioGroup3Buttons->checkedId());
        // The column name goes into the text because it cannot be bound; it comes from the checked
        // radio button, not from typing. Table, substring function and column fill %1, %2 and %3,
        // and %3 serves both the filter and the order.
        QuerySeek->setSql(QStringLiteral("select inv_no, inv_date, cust_name from %1"
                                         " where %2(inv_no,1,5) = :phead and %3 like :ptext"
                                         " order by %3")
                              .arg(QLatin1String(trade::kindInfo(m_kind).headerTable),
                                   db::Dialect::of(QuerySeek->database()).substr(), column));
        QuerySeek->setParam(QStringLiteral("phead"), m_store->head());
        // The appended % makes it a search by beginning: typing 12 finds 12 and 125 but not 512.
        // The other condition keeps the result within the current series by the first five
        // characters of the number.
        QuerySeek->setParam(QStringLiteral("ptext"), Edit15->text() + QLatin1Char('%'));
        QuerySeek->open();
    });
}

void Tinstock::Button24Click()
{
    ui::guard([this] {
        const QString column = tradeform::seekColumn(RadioGroup3Buttons->checkedId());
        // The same list without the text condition, so it shows the whole current series. The
        // selected columns must stay equal to those in Button25Click, as both feed the same grid.
        QuerySeek->setSql(QStringLiteral("select inv_no, inv_date, cust_name from %1"
                                         " where %2(inv_no,1,5) = :phead order by %3")
                              .arg(QLatin1String(trade::kindInfo(m_kind).headerTable),
                                   db::Dialect::of(QuerySeek->database()).substr(), column));
        QuerySeek->setParam(QStringLiteral("phead"), m_store->head());
        QuerySeek->open();
    });
}

void Tinstock::DBGrid4CellClick()
{
    if (QuerySeek->isEmpty())
        return;
    Edit15->setText(QuerySeek->text(tradeform::seekColumn(RadioGroup3Buttons->checkedId())));
}

void Tinstock::Button6Click()
{
    ui::guard([this] {
        // The query may not have been opened yet, so isOpen is tested first. The document taken is
        // the query's current row; the text in Edit15 plays no part.
        if (QuerySeek->isOpen() && !QuerySeek->isEmpty()) {
            const QString number = QuerySeek->text(QStringLiteral("inv_no"));
            m_position = qMax(0, m_store->indexOf(number));
            // Loaded by number, so the right document appears even when indexOf is negative and
            // the position falls back to 0. The search button is disabled during an entry, so the
            // mode is Normal here.
            Data_MasterDataChange(number);
        } else {
            say(QStringLiteral("ไม่พบรายการที่ค้นหา...."), QStringLiteral("Not Found..."));
        }
        PageControl1->setCurrentWidget(MainPage);
        PanelTool->show();
        setBrowsing();
    });
}

// ---- party search page ----

void Tinstock::RadioGroup2Click()
{
    Edit26->clear();
    Edit26->setFocus();
}

void Tinstock::Edit26KeyPress()
{
    const bool byCode = RadioGroup2Buttons->checkedId() == 0;
    const QString text = Edit26->text();
    // A code must match in full, ignoring case, while a name is located with the default options.
    // A hit moves the current row, and DBGrid1CellClick then copies that row's full text into
    // Edit26 for Button7Click.
    const bool found = byCode ? QueryParty->locate(QStringLiteral("cust_no"), text,
                                                   db::Query::Exact | db::Query::CaseInsensitive)
                              : QueryParty->locate(QStringLiteral("cust_name"), text);
    if (found)
        DBGrid1CellClick();
}

void Tinstock::DBGrid1CellClick()
{
    if (QueryParty->isEmpty())
        return;
    const bool byCode = RadioGroup2Buttons->checkedId() == 0;
    Edit26->setText(
        QueryParty->text(byCode ? QStringLiteral("cust_no") : QStringLiteral("cust_name")));
}

void Tinstock::Button7Click()
{
    ui::guard([this] {
        // The page is changed first, so a message about an unknown party appears over the main
        // page with Edit2 in view.
        PageControl1->setCurrentWidget(MainPage);
        const bool byCode = RadioGroup2Buttons->checkedId() == 0;
        const QString table = QLatin1String(trade::kindInfo(m_kind).partyTable);
        // The party is read again from the text in Edit26 and not from the grid's row. No % is
        // added to the name, so a part of a name finds nothing unless a located row or a click has
        // completed it first.
        const QSqlRecord party =
            byCode ? m_store->party(Edit26->text())
                   : db::Query::selectOne(m_conn.db(),
                                          QStringLiteral("select * from %1 where cust_name like"
                                                         " :pname order by cust_name")
                                              .arg(table),
                                          {{QStringLiteral("pname"), Edit26->text()}});
        if (party.isEmpty()) {
            say(QStringLiteral("ไม่พบ รหัสลูกค้านี้.."), QStringLiteral("Cannot find Data.."));
            Edit2->clear();
            return;
        }
        fillParty(party, false);
        if (m_headerMode == EditMode::Normal)
            return;
        UpdateDueDate();
        ComboBox3->setFocus();
    });
}

void Tinstock::Button3Click()
{
    // Leaves the party search without reading Edit26, so the party in the globals and on screen
    // stays as it was.
    PageControl1->setCurrentWidget(MainPage);
}
