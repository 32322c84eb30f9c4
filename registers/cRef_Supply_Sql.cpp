/*
 * Sets up the supplier register on the shared frame, with a card, a search panel and a picker mode
 * that hands a whole supplier back to the opener. The constructor fills the options, calls
 * setupFrame and then registers the card fields; the overrides adjust what the frame does at show,
 * add, edit, delete, save and search. Credit terms come from the customer register, both the list
 * and the test at save, so a change there reaches suppliers too.
 */
#include "registers/cRef_Supply_Sql.h"

#include "core/Globals.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/TypedCombo.h"
#include "registers/PickTarget.h"
#include "registers/PlainNumber.h"
#include "registers/cRef_Cust_Sql.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

using registers::FieldKind;

TRef_Supply_Sql::TRef_Supply_Sql(QWidget *parent) : RegisterFrame(parent)
{
    setCallerFlag(my_supply_caller);
    registers::RegisterOptions o;
    o.title = QStringLiteral(" ทะเบียนผู้ขาย");
    o.table = QStringLiteral("supply");
    o.keyColumn = QStringLiteral("cust_no");
    o.helpVideo = QStringLiteral("help_clinic/hv_ref_supply.mp4");
    o.saveCaption = QStringLiteral("บัน&ทึก");
    o.startRow = registers::StartRow::First;
    o.relabelQuit = true;
    o.centred = true;
    o.hasEnvelope = true;
    o.hasSearch = true;
    o.envelope = {QStringLiteral("cust_name"), QStringLiteral("cust_add1"),
                  QStringLiteral("cust_add2"), QStringLiteral("cust_add4"),
                  QStringLiteral("cust_zip")};
    o.search.sql = QStringLiteral(" Select cust_no, cust_name from supply ");
    o.search.columns = {{QStringLiteral("รหัส"), QStringLiteral("cust_no"),
                         QStringLiteral("รหัสที่ต้องการค้นหา"), QStringLiteral("รหัสผู้ขาย")},
                        {QStringLiteral("ชื่อ"), QStringLiteral("cust_name"),
                         QStringLiteral("ชื่อที่ต้องการค้นหา"), QStringLiteral("ชื่อผู้ขาย")}};
    // Counts from 0: the search starts on the first column, the supplier code.
    o.search.initialChoice = 0;
    o.search.enterInField = registers::SearchEnter::ToBack;
    o.search.enterInGrid = registers::SearchEnter::ToBack;
    setupFrame(o);

    auto *card = new QFormLayout(cardPage());
    Edit1 = addLine(card, QStringLiteral("Edit1"), QStringLiteral("รหัสผู้ขาย ( ไม่เกิน 5 หลัก )"), 5);
    Edit2 = addLine(card, QStringLiteral("Edit2"), QStringLiteral("ชื่อผู้ขาย"), 80);
    Edit3 = addLine(card, QStringLiteral("Edit3"), QStringLiteral("ที่อยู่"), 80);
    Edit4 = addLine(card, QStringLiteral("Edit4"), QString(), 80);
    Edit5 = addLine(card, QStringLiteral("Edit5"), QStringLiteral("จังหวัด"), 80);
    Edit6 = addLine(card, QStringLiteral("Edit6"), QStringLiteral("รหัสไปรษณีย์"), 5);
    Edit7 = addLine(card, QStringLiteral("Edit7"), QStringLiteral("โทร."), 25);
    Edit8 = addLine(card, QStringLiteral("Edit8"), QStringLiteral("FAX"), 25);
    ComboBox1 = new QComboBox(cardPage());
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ui::makeTypedEditable(ComboBox1);
    ComboBox1->addItems(TRef_Cust_Sql::creditTerms());
    card->addRow(QStringLiteral("เครดิต"), ComboBox1);
    Edit9 = addLine(card, QStringLiteral("Edit9"), QStringLiteral("เกรด ( 1 หลัก )"), 1);
    // The discount has no visible place on the card and is left out of the Enter order, but it is
    // registered as a card field below, so it travels with the record. The card page owns the
    // widget.
    Edit10 = new QLineEdit(cardPage());
    Edit10->setObjectName(QStringLiteral("Edit10"));
    Edit10->setMaxLength(5);
    Edit10->hide();

    setCodeField(Edit1);
    addCardField(QStringLiteral("cust_no"), Edit1);
    addCardField(QStringLiteral("cust_name"), Edit2);
    addCardField(QStringLiteral("cust_add1"), Edit3);
    addCardField(QStringLiteral("cust_add2"), Edit4);
    addCardField(QStringLiteral("cust_add4"), Edit5);
    addCardField(QStringLiteral("cust_zip"), Edit6);
    addCardField(QStringLiteral("cust_tel"), Edit7);
    addCardField(QStringLiteral("cust_fax"), Edit8);
    addCardField(QStringLiteral("cust_cre"), ComboBox1, FieldKind::Text,
                 TRef_Cust_Sql::creditTerms().first());
    addCardField(QStringLiteral("cust_disc"), Edit10, FieldKind::Number, QStringLiteral("0"));
    addCardField(QStringLiteral("cust_group"), Edit9);
    setEnterOrder({Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, ComboBox1, Edit9});
    // activated fires when the user picks an entry, not when code sets the text, so showing a
    // record does not pull the focus to Edit9.
    connect(ComboBox1, &QComboBox::activated, Edit9, [this] { Edit9->setFocus(); });
}

// Puts the hidden discount into plain number form and, for a picker without the right to change
// rows, disables Edit and Delete.
void TRef_Supply_Sql::afterShowRecord()
{
    Edit10->setText(registers::plainNumber(mainList()->field(QStringLiteral("cust_disc"))));
    if (isPicker() && !registers::pickerMayChangeRows(main_user_level)) {
        SpeedButton3->setEnabled(false);
        SpeedButton4->setEnabled(false);
    }
}

// A new supplier starts with the first credit term, the same value that is registered as the
// field's default.
void TRef_Supply_Sql::afterAddDefaults()
{
    ComboBox1->setEditText(TRef_Cust_Sql::creditTerms().first());
}

void TRef_Supply_Sql::editRecord()
{
    if (isPicker() && !registers::pickerMayChangeRows(main_user_level))
        return;
    RegisterFrame::editRecord();
}

// Like editRecord, repeats the picker test before the frame's own delete, so a disabled button is
// not the only barrier.
void TRef_Supply_Sql::deleteRecord()
{
    if (isPicker() && !registers::pickerMayChangeRows(main_user_level))
        return;
    RegisterFrame::deleteRecord();
}

// Returning false stops the save. The credit term is tested first, so a refused save leaves the
// discount untouched; after that an empty discount becomes "0", because its column is registered
// as a number.
bool TRef_Supply_Sql::checkBeforeSave()
{
    if (!TRef_Cust_Sql::creditTermAccepted(ComboBox1))
        return false;
    if (Edit10->text().isEmpty())
        Edit10->setText(QStringLiteral("0"));
    return true;
}

void TRef_Supply_Sql::returnFromSearch()
{
    // The search field's text decides, not the grid row: a typed code need not be a prefix.
    const QString wanted = Edit_Search->text();
    // The button is found by its object name, so renaming it would send every search down the name
    // branch. The same happens when it is not checked: the text is then looked up in cust_name,
    // where a partial match is enough.
    const auto *byCode = RadioGroup1->findChild<QRadioButton *>(QStringLiteral("RadioButton1"));
    if (byCode && byCode->isChecked())
        locateKey(wanted);
    else
        mainList()->locate(QStringLiteral("cust_name"), wanted, db::Query::PartialKey);
}

// Copies the current row into a SupplierChoice for the opener; an opener that is null or no
// PickTarget gets nothing.
void TRef_Supply_Sql::handBack(QWidget *opener)
{
    auto *target = dynamic_cast<registers::PickTarget *>(opener);
    if (!target)
        return;
    const db::Query *row = mainList();
    registers::SupplierChoice c;
    c.partyNo = row->text(QStringLiteral("cust_no"));
    c.partyName = row->text(QStringLiteral("cust_name"));
    // Birth date and card number have no field on this card and are read straight from the list
    // row.
    c.partyBirth = row->text(QStringLiteral("cust_birth"));
    c.partyCard = row->text(QStringLiteral("cust_card"));
    // Number and name are handed over twice, as the party and as the supplier, and both pairs
    // always agree.
    c.code = c.partyNo;
    c.name = c.partyName;
    c.address1 = row->text(QStringLiteral("cust_add1"));
    c.address2 = row->text(QStringLiteral("cust_add2"));
    c.province = row->text(QStringLiteral("cust_add4"));
    c.postcode = row->text(QStringLiteral("cust_zip"));
    c.telephone = row->text(QStringLiteral("cust_tel"));
    c.fax = row->text(QStringLiteral("cust_fax"));
    c.creditTerm = row->text(QStringLiteral("cust_cre"));
    c.discount = registers::plainNumber(row->field(QStringLiteral("cust_disc")));
    target->setSupplier(c);
    // Must follow setSupplier, so that the target already holds the new credit term when it
    // updates the due date.
    target->UpdateDueDate();
}
