/*
 * Sets up the staff register on the shared frame and adds what the frame cannot know: texts in two
 * languages, limits for pickers, and a delete that also covers the logins in market. The
 * constructor picks the language once, fills the options, calls setupFrame, then builds the card
 * and ties each field to a column. Afterwards the frame drives everything through the overrides,
 * which mostly test a right or open a transaction and then pass on to the base class. The current
 * row of mainList() is the shared state: the card is refreshed from it and the picker result is
 * read from it.
 */
#include "registers/cRef_Sale_Sql.h"

#include "core/AccessLevels.h"
#include "core/Globals.h"
#include "core/Language.h"
#include "db/Transaction.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "registers/Logging.h"
#include "registers/PickTarget.h"
#include "registers/PlainNumber.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

using registers::FieldKind;

namespace
{

// A text of the register in both languages.
struct Text {
    // Both members point at UTF-8 string literals, so a Text can be copied freely and owns
    // nothing. In in() the parameter hides the member of the same name, which is why the member is
    // reached through this->.
    const char *thai;
    const char *english;
    QString in(bool english) const { return QString::fromUtf8(english ? this->english : thai); }
};

const Text title{" ทะเบียนพนักงาน", " Reference Sales"};
const Text add{"เ&พิ่ม", "Add"}, edit{"แ&ก้ไข", "Edit"}, del{"ล&บ", "Delete"};
const Text cancel{"&ยกเลิก", "Cancel"}, save{"บันทึก", "Save"}, letter{"ซอง จม.", "Letter"};
const Text quitNormal{"เลิก", "Quit"}, quitPicker{"กลับใช้ข้อมูลนี้", "Quit"};
const Text code{"รหัสพนักงาน ( ไม่เกิน 8 หลัก )", "Sales No. (Max 8 Digit)"};
const Text name{"ชื่อพนักงาน", "Name"}, address{"ที่อยู่", "Address"};
const Text province{"จังหวัด", "Province"}, zip{"รหัสไปรษณีย์", "Zip"}, tel{"โทร.", "Tel"};
const Text division{"รหัสแผนก ( ไม่เกิน 3 หลัก )", "Division (Max 3 Degit)"};
const Text salary{"เงินเดือน", "Salary"}, commission{"อัตราคอมมิสชั่น %", "Commission %"};
const Text searchBy{"  ค้นหาโดย  ", "Search Order By"};
const Text byCode{"รหัส", "Sale No"}, byName{"ชื่อ", "Sale Name"};
const Text codeTitle{"รหัสพนักงาน", "Sale No"}, nameTitle{"ชื่อพนักงาน", "Sale Name"};
const Text codeLabel{"รหัสที่ต้องการค้นหา", "Search No ..."};
const Text nameLabel{"ชื่อที่ต้องการค้นหา", "Search Name ..."};
const Text back{"กลับ", "Back"}, greeting{"กรุณาส่ง", "TO"};
const Text emptyCode{"ไม่มีข้อมูลรหัสลูกค้า ... ", "Data incomplete ... "};
const Text duplicate{"รหัสข้อมูลซ้ำ ...", "Duplicate data ..."};
const Text saveFailed{"ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ ", "Cannot save data... "};
const Text cancelled{"ข้อมูล ถูกยกเลิก... ", "Cancle Data... "};
const Text deleteQuestion{"ต้องการลบข้อมูลนี้ ?", "Delete ?"};
const Text deleteFailed{"ไม่สามารถดำเนินการได้...", "Cannot process..."};
const Text loginsNeedLevel1{
    "พนักงานนี้มีชื่อผู้ใช้งานในระบบ ผู้ใช้ระดับ 1 เท่านั้นที่ลบได้",
    "This staff member has user logins: only a level 1 user may delete them."};

// Only the user who maintains the logins may delete them with the staff member.
bool mayDeleteLogins()
{
    return rights::entry(rights::maintenancePanel, main_user_level) == rights::Switch::On;
}

// Thrown inside the delete transaction to leave it early. It has its own type so that the handler
// can tell a refusal from a database failure; its text "logins" is not what the user sees.
class LoginsNeedLevel1 : public std::runtime_error
{
public:
    LoginsNeedLevel1() : std::runtime_error("logins") {}
};

} // namespace

// The order matters: the language must be known before the options are filled, and the card is
// built on cardPage() after setupFrame. Title, save caption and search texts travel in the
// options; the remaining messages are set through texts() afterwards.
TRef_Sale_Sql::TRef_Sale_Sql(QWidget *parent) : RegisterFrame(parent)
{
    // Any value but "1" keeps the register Thai, messages included.
    m_english = languageIsEnglish();
    const bool en = m_english;
    setCallerFlag(my_sale_caller);

    registers::RegisterOptions o;
    o.title = title.in(en);
    o.table = QStringLiteral("sale");
    o.keyColumn = QStringLiteral("sale_no");
    o.helpVideo = QStringLiteral("help_clinic/hv_ref_sale.mp4");
    o.saveCaption = save.in(en);
    o.startRow = registers::StartRow::First;
    o.relabelQuit = true;
    o.hasEnvelope = true;
    o.hasSearch = true;
    o.envelope = {QStringLiteral("sale_name"), QStringLiteral("sale_add1"),
                  QStringLiteral("sale_add2"), QStringLiteral("sale_add4"),
                  QStringLiteral("sale_zip")};
    o.search.sql = QStringLiteral(" select sale_no, sale_name from sale ");
    o.search.columns = {
        {byCode.in(en), QStringLiteral("sale_no"), codeLabel.in(en), codeTitle.in(en)},
        {byName.in(en), QStringLiteral("sale_name"), nameLabel.in(en), nameTitle.in(en)}};
    // Counts from 0, so 1 starts the search on the second column, the staff name.
    o.search.initialChoice = 1;
    o.search.resetChoiceOnOpen = true;
    o.search.clearFieldOnChoice = true;
    o.search.enterInField = registers::SearchEnter::ToGrid;
    o.search.enterInGrid = registers::SearchEnter::ToBack;
    setupFrame(o);

    registers::RegisterTexts &t = texts();
    t.emptyCode = emptyCode.in(en);
    t.duplicate = duplicate.in(en);
    t.saveFailed = saveFailed.in(en);
    t.cancelled = cancelled.in(en);
    t.deleteQuestion = deleteQuestion.in(en);
    t.greeting = greeting.in(en);
    t.quitNormal = quitNormal.in(en);
    t.quitPicker = quitPicker.in(en);
    // Only English replaces these captions; in Thai the buttons keep the ones they already have.
    if (en) {
        SpeedButton1->setText(add.in(en));
        SpeedButton3->setText(edit.in(en));
        SpeedButton4->setText(del.in(en));
        SpeedButton6->setText(cancel.in(en));
        SpeedButton9->setText(letter.in(en));
        SpeedButton2->setText(quitNormal.in(en));
        RadioGroup1->setTitle(searchBy.in(en));
        BitBtn2->setText(back.in(en));
    }

    auto *card = new QFormLayout(cardPage());
    Edit1 = addLine(card, QStringLiteral("Edit1"), code.in(en), 8);
    Edit2 = addLine(card, QStringLiteral("Edit2"), name.in(en), 80);
    Edit3 = addLine(card, QStringLiteral("Edit3"), address.in(en), 80);
    Edit4 = addLine(card, QStringLiteral("Edit4"), QString(), 80);
    Edit5 = addLine(card, QStringLiteral("Edit5"), province.in(en), 80);
    Edit6 = addLine(card, QStringLiteral("Edit6"), zip.in(en), 5);
    Edit7 = addLine(card, QStringLiteral("Edit7"), tel.in(en), 25);
    Edit8 = addLine(card, QStringLiteral("Edit8"), division.in(en), 3);
    Edit9 = addLine(card, QStringLiteral("Edit9"), salary.in(en), 15);
    Edit10 = addLine(card, QStringLiteral("Edit10"), commission.in(en), 5);

    setCodeField(Edit1);
    addCardField(QStringLiteral("sale_no"), Edit1);
    addCardField(QStringLiteral("sale_name"), Edit2);
    addCardField(QStringLiteral("sale_add1"), Edit3);
    addCardField(QStringLiteral("sale_add2"), Edit4);
    addCardField(QStringLiteral("sale_add4"), Edit5);
    addCardField(QStringLiteral("sale_zip"), Edit6);
    addCardField(QStringLiteral("sale_tel"), Edit7);
    // Salary and commission are numbers: a text that is not one is refused at Save.
    addCardField(QStringLiteral("salary"), Edit9, FieldKind::Number, QStringLiteral("0"));
    addCardField(QStringLiteral("sale_com"), Edit10, FieldKind::Number, QStringLiteral("0"));
    addCardField(QStringLiteral("div_no"), Edit8);
    // Enter follows the card as the user sees it, division (Edit8) before salary (Edit9), although
    // div_no was registered last above. A new field needs a place in both lists.
    setEnterOrder({Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10});
}

// Rewrites the two numeric fields through plainNumber after the frame has shown the row, then
// takes Edit and Delete away from a picker whose user level may not change rows. It only switches
// buttons off, never on.
void TRef_Sale_Sql::afterShowRecord()
{
    Edit9->setText(registers::plainNumber(mainList()->field(QStringLiteral("salary"))));
    Edit10->setText(registers::plainNumber(mainList()->field(QStringLiteral("sale_com"))));
    if (isPicker() && !registers::pickerMayChangeRows(main_user_level)) {
        SpeedButton3->setEnabled(false);
        SpeedButton4->setEnabled(false);
    }
}

// Tests the right again, so that the rule does not rest on the disabled button alone.
void TRef_Sale_Sql::editRecord()
{
    if (isPicker() && !registers::pickerMayChangeRows(main_user_level))
        return;
    RegisterFrame::editRecord();
}

// Wraps whatever the base class writes in one transaction. Nothing is caught here, so a failure
// travels on to the caller.
void TRef_Sale_Sql::writeRecord(bool insert)
{
    db::inTransaction(connection().db(), [&] { RegisterFrame::writeRecord(insert); });
}

// Replaces the frame's delete, because a staff member may own logins in market. For a code with
// two logins, a user without the login right gets a message and all three rows stay; a user with
// it removes all three together. A code without logins needs no login right.
void TRef_Sale_Sql::deleteRecord()
{
    if (isPicker() && !registers::pickerMayChangeRows(main_user_level))
        return;
    if (!ui::yesNo(deleteQuestion.in(m_english)))
        return;
    // With no current row the code field is empty, and "per_no = ''" would take the logins
    // that belong to no staff member.
    if (mainList()->row() < 0 || Edit1->text().isEmpty())
        return;
    // One bound code serves all three statements, so the check and both deletes are sure to mean
    // the same staff member.
    const QVariantMap code{{QStringLiteral("psale_no"), Edit1->text()}};
    try {
        db::inTransaction(connection().db(), [&] {
            const QSqlDatabase d = connection().db();
            // An empty result means that no login carries this code. The check runs inside the
            // transaction and before the first delete, so a refusal has changed nothing.
            const bool hasLogins =
                !db::Query::selectOne(d,
                                      QStringLiteral(" select per_no from market "
                                                     " where per_no =:psale_no "),
                                      code)
                     .isEmpty();
            if (hasLogins && !mayDeleteLogins())
                throw LoginsNeedLevel1();
            // Runs even when there are no logins and then simply matches no row. Sharing the
            // transaction with the next delete keeps logins from outliving their staff member, or
            // the reverse.
            db::Query::execute(d, QStringLiteral(" delete from market  where per_no =:psale_no "),
                               code);
            db::Query::execute(d, QStringLiteral(" delete from sale  where sale_no =:psale_no "),
                               code);
        });
    } catch (const LoginsNeedLevel1 &) {
        ui::message(loginsNeedLevel1.in(m_english));
        return;
    } catch (const platform::Failure &e) {
        qCWarning(lcRegisters).noquote() << "staff delete failed:" << e.message();
        ui::message(deleteFailed.in(m_english));
        return;
    }
    // Reached only after a successful delete; both handlers return earlier and leave the list
    // where it was. The deleted row cannot be returned to, so the reopened list goes to its last
    // row.
    moveQuietly([&] {
        openMainList();
        mainList()->last();
    });
}

// Gives the opener the code and name of the current row. The cast yields null for a null opener or
// a window that is no PickTarget, and then nothing is handed over.
void TRef_Sale_Sql::handBack(QWidget *opener)
{
    if (auto *target = dynamic_cast<registers::PickTarget *>(opener))
        target->setStaff(mainList()->text(QStringLiteral("sale_no")),
                         mainList()->text(QStringLiteral("sale_name")));
}

// The flag goes back to "0" last, so the base handler still runs with the value it had while the
// register was open.
void TRef_Sale_Sql::closeEvent(QCloseEvent *event)
{
    RegisterFrame::closeEvent(event);
    my_sale_caller = QStringLiteral("0");
}
