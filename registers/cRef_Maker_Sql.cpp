/*
 * Sets up the register form for table maker and leaves loading, saving and searching to
 * RegisterFrame. The constructor passes the options, builds the card and ties its fields to
 * columns. The one overridden hook chooses which row is current after a save.
 */
#include "registers/cRef_Maker_Sql.h"

#include <QFormLayout>
#include <QLineEdit>

using registers::FieldKind;

TRef_Maker_Sql::TRef_Maker_Sql(QWidget *parent) : RegisterFrame(parent)
{
    registers::RegisterOptions o;
    o.title = QStringLiteral(" ทะเบียนแพทย์ - พนักงาน");
    o.table = QStringLiteral("maker");
    o.keyColumn = QStringLiteral("mak_no");
    o.helpVideo = QStringLiteral("help_clinic/hv_ref_doctor.mp4");
    o.saveCaption = QStringLiteral("บัน&ทึก");
    o.startRow = registers::StartRow::First;
    o.centred = true;
    o.hasEnvelope = true;
    o.hasSearch = true;
    o.envelope = {QStringLiteral("mak_name"), QStringLiteral("mak_add1"),
                  QStringLiteral("mak_add2"), QStringLiteral("mak_add4"),
                  QStringLiteral("mak_zip")};
    // Both search choices below refer to columns selected here, so a further choice needs its
    // column in this select too.
    o.search.sql = QStringLiteral(" Select mak_no, mak_name from maker ");
    o.search.columns = {{QStringLiteral("รหัส"), QStringLiteral("mak_no"),
                         QStringLiteral("รหัสที่ต้องการค้นหา"), QStringLiteral("รหัส")},
                        {QStringLiteral("ชื่อ"), QStringLiteral("mak_name"),
                         QStringLiteral("ชื่อที่ต้องการค้นหา"), QStringLiteral("ชื่อแพทย์")}};
    o.search.initialChoice = 1;
    o.search.resetChoiceOnOpen = true;
    o.search.reloadOnlyOnChange = true;
    o.search.clearFieldOnChoice = true;
    o.search.enterInField = registers::SearchEnter::ToBack;
    o.search.enterInGrid = registers::SearchEnter::ToField;
    setupFrame(o);

    auto *card = new QFormLayout(cardPage());
    // These calls fill the member pointers, which are null before, so they have to precede
    // setCodeField, addCardField and setEnterOrder.
    Edit1 = addLine(card, QStringLiteral("Edit1"), QStringLiteral("รหัสแพทย์ ( ไม่เกิน 5 หลัก )"), 5);
    Edit2 = addLine(card, QStringLiteral("Edit2"), QStringLiteral("ชื่อแพทย์"), 80);
    Edit3 = addLine(card, QStringLiteral("Edit3"), QStringLiteral("เลขใบประกอบวิชาชีพ"), 20);
    Edit4 = addLine(card, QStringLiteral("Edit4"), QStringLiteral("ที่อยู่"), 80);
    Edit5 = addLine(card, QStringLiteral("Edit5"), QString(), 80);
    Edit6 = addLine(card, QStringLiteral("Edit6"), QStringLiteral("จังหวัด"), 80);
    Edit7 = addLine(card, QStringLiteral("Edit7"), QStringLiteral("รหัสไปรษณีย์"), 5);
    Edit8 = addLine(card, QStringLiteral("Edit8"), QStringLiteral("โทร."), 25);
    Edit9 = addLine(card, QStringLiteral("Edit9"), QStringLiteral("เงินเดือน"), 15);
    Edit10 = addLine(card, QStringLiteral("Edit10"), QStringLiteral("อัตราคอมมิสชั่น %"), 5);

    setCodeField(Edit1);
    // A widget is tied to its column here alone; the captions above play no part. A new field
    // needs a line that makes it, a line here and a place in the Enter order.
    addCardField(QStringLiteral("mak_no"), Edit1);
    addCardField(QStringLiteral("mak_name"), Edit2);
    addCardField(QStringLiteral("mak_id"), Edit3);
    addCardField(QStringLiteral("mak_add1"), Edit4);
    addCardField(QStringLiteral("mak_add2"), Edit5);
    addCardField(QStringLiteral("mak_add4"), Edit6);
    addCardField(QStringLiteral("mak_zip"), Edit7);
    addCardField(QStringLiteral("mak_tel"), Edit8);
    // Salary and commission are registered as numbers with "0" as default, so a new record does
    // not start with an empty text in them.
    addCardField(QStringLiteral("salary"), Edit9, FieldKind::Number, QStringLiteral("0"));
    addCardField(QStringLiteral("mak_com"), Edit10, FieldKind::Number, QStringLiteral("0"));
    setEnterOrder({Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10});
}

// Departs from the frame's choice of row for inserts alone. The edit branch passes both arguments
// on unchanged, so a record whose code was changed is looked up under its new key.
void TRef_Maker_Sql::placeAfterSave(bool inserted, const QString &newKey)
{
    // A new doctor leaves the last row current; an edited one stays shown by its key.
    if (inserted)
        mainList()->last();
    else
        RegisterFrame::placeAfterSave(inserted, newKey);
}
