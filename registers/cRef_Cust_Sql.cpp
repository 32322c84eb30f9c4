/*
 * Runs the register form for the customer table on top of RegisterFrame. The constructor hands the
 * frame its options, builds the card and ties its fields to columns; after that the form works
 * through the overridden hooks. The setting my_auto_cust decides whether a code is typed or comes
 * from NextPatientCode, and the card type read at the first activation picks the layout the card
 * button prints. Showing a record derives the age and photo from the filled fields, adding one
 * resets them, and saving first checks the credit term and the birth date.
 */
#include "registers/cRef_Cust_Sql.h"

#include "core/FormChrome.h"
#include "core/Globals.h"
#include "core/text/DateText.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/TypedCombo.h"
#include "registers/MemberCard.h"
#include "registers/PatientPhoto.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlRecord>
#include <QToolButton>
#include <QVBoxLayout>

using registers::FieldKind;

namespace
{

const QString noPhoto = QStringLiteral("ไม่พบรูป ...");

// True for an empty or blank text and for the empty-date placeholder. Callers take that as "no
// date given": no age is worked out, and the save check lets it pass.
bool isBlankDate(const QString &text)
{
    return text.trimmed().isEmpty() || text == EmptyThaiDate;
}

// A card row of two fields: the first takes the room, the second stands after its caption.
QHBoxLayout *sideBySide(QWidget *first, const QString &caption, QWidget *second)
{
    auto *row = new QHBoxLayout;
    row->addWidget(first, 1);
    row->addWidget(new QLabel(caption));
    row->addWidget(second);
    return row;
}

} // namespace

const QStringList &TRef_Cust_Sql::creditTerms()
{
    return CreditTermLabels();
}

// Compares the whole text, case included, with the list, because the box can be typed in. A text
// that merely begins like a term is refused.
bool TRef_Cust_Sql::creditTermAccepted(QComboBox *box)
{
    if (creditTerms().contains(box->currentText()))
        return true;
    ui::message(QStringLiteral("ข้อมูลเครดิตไม่ถูกต้อง"));
    box->setFocus();
    return false;
}

// The order of the steps matters: the options are filled before setupFrame gets them, and each
// widget is made before addCardField or setEnterOrder is given its pointer, since those members
// are null until then.
TRef_Cust_Sql::TRef_Cust_Sql(QWidget *parent) : RegisterFrame(parent)
{
    setCallerFlag(my_cust_caller);
    registers::RegisterOptions o;
    o.title = QStringLiteral(" ทะเบียนผู้ป่วย / ลูกค้า");
    o.table = QStringLiteral("customer");
    o.keyColumn = QStringLiteral("cust_no");
    o.helpVideo = QStringLiteral("help_clinic/hv_ref_cust.mp4");
    o.saveCaption = QStringLiteral("บันทึก");
    o.startRow = registers::StartRow::Last;
    o.codeEditableInEdit = false;
    o.relabelQuit = true;
    o.hasEnvelope = true;
    o.hasSearch = true;
    o.envelope = {QStringLiteral("cust_name"), QStringLiteral("cust_add1"),
                  QStringLiteral("cust_add2"), QStringLiteral("cust_add4"),
                  QStringLiteral("cust_zip")};
    // The select names the columns that the search choices below refer to, so a further choice
    // needs its column added here as well.
    o.search.sql = QStringLiteral(" select cust_no, cust_name, cust_card, cust_tel from customer ");
    o.search.columns = {{QStringLiteral("รหัส"), QStringLiteral("cust_no"),
                         QStringLiteral("รหัสที่ต้องการค้นหา"), QStringLiteral("รหัสลูกค้า")},
                        {QStringLiteral("ชื่อ"), QStringLiteral("cust_name"),
                         QStringLiteral("ชื่อที่ต้องการค้นหา"), QStringLiteral("ชื่อลูกค้า")},
                        {QStringLiteral("เลขบัตร"), QStringLiteral("cust_card"),
                         QStringLiteral("เลขบัตรที่ต้องการค้นหา"), QStringLiteral("เลขบัตรประชาชน")},
                        {QStringLiteral("เบอร์โทร."), QStringLiteral("cust_tel"),
                         QStringLiteral("เบอร์โทร. ที่ต้องการค้นหา"), QStringLiteral("เบอร์โทร.")}};
    o.search.initialChoice = 1;
    setupFrame(o);

    SpeedButton5 = addToolButton(QStringLiteral("SpeedButton5"), QStringLiteral("บัตร"),
                                 QStringLiteral("พิมพ์บัตร"));
    connect(SpeedButton5, &QToolButton::clicked, this, &TRef_Cust_Sql::SpeedButton5Click);

    // Short fields share a row, so that the card with its remark keeps to the height of a
    // 1366 x 768 screen.
    auto *row = new QHBoxLayout(cardPage());
    auto *card = new QFormLayout;
    row->addLayout(card, 1);
    Edit1 = newLine(QStringLiteral("Edit1"), 8);
    Edit1->setToolTip(QStringLiteral("กำหนดรหัสเอง หรือ Auto Run ได้ที่ตั้งค่าระบบการทำงาน"));
    Label_AutoRun = new QLabel(cardPage());
    Label_AutoRun->setObjectName(QStringLiteral("Label_AutoRun"));
    card->addRow(QStringLiteral("รหัสลูกค้า/คนไข้"), chrome::row({Edit1, Label_AutoRun}));
    Edit2 = addLine(card, QStringLiteral("Edit2"), QStringLiteral("ชื่อลูกค้า/คนไข้"), 80);
    Edit3 = addLine(card, QStringLiteral("Edit3"), QStringLiteral("เลขบัตรประชาชน"), 13);
    Edit4 = addLine(card, QStringLiteral("Edit4"), QStringLiteral("เพศ"), 10);
    Edit5 = newLine(QStringLiteral("Edit5"), 10);
    Edit5->setToolTip(QStringLiteral("รูปแบบ พ.ศ. เช่น 31/01/2545"));
    Label_Age = new QLabel(cardPage());
    Label_Age->setObjectName(QStringLiteral("Label_Age"));
    card->addRow(QStringLiteral("ว.ด.ป.เกิด"), chrome::row({Edit5, Label_Age}));
    Edit6 = addLine(card, QStringLiteral("Edit6"), QStringLiteral("ที่อยู่"), 80);
    Edit7 = addLine(card, QStringLiteral("Edit7"), QString(), 80);
    Edit8 = newLine(QStringLiteral("Edit8"), 80);
    Edit9 = newLine(QStringLiteral("Edit9"), 5);
    card->addRow(QStringLiteral("จังหวัด"), sideBySide(Edit8, QStringLiteral("รหัสไปรษณีย์"), Edit9));
    Edit10 = newLine(QStringLiteral("Edit10"), 25);
    Edit11 = newLine(QStringLiteral("Edit11"), 25);
    card->addRow(QStringLiteral("โทร."), sideBySide(Edit10, QStringLiteral("FAX"), Edit11));
    Edit12 = addLine(card, QStringLiteral("Edit12"), QStringLiteral("Email"), 25);
    Edit13 = addLine(card, QStringLiteral("Edit13"), QStringLiteral("หมู่โลหิต"), 80);
    Edit14 = addLine(card, QStringLiteral("Edit14"), QStringLiteral("การแพ้ยา"), 100);
    ComboBox1 = new QComboBox(cardPage());
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // The box takes typed text, which is why creditTermAccepted has to run at save. NoInsert keeps
    // such text from joining the offered terms.
    ui::makeTypedEditable(ComboBox1);
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->addItems(creditTerms());
    Edit15 = newLine(QStringLiteral("Edit15"), 1);
    card->addRow(QStringLiteral("เครดิต"),
                 sideBySide(ComboBox1, QStringLiteral("เกรด ( 1 หลัก )"), Edit15));
    Memo1 = new QPlainTextEdit(cardPage());
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setTabChangesFocus(true);
    chrome::setVisibleLines(Memo1, 5);
    card->addRow(QStringLiteral("หมายเหตุ"), Memo1);
    // Edit16 has no place in the layout or in the Enter order, but it is registered for cust_disc
    // below, so the column still has a field behind it.
    Edit16 = new QLineEdit(cardPage());
    Edit16->setObjectName(QStringLiteral("Edit16"));
    Edit16->setMaxLength(5);
    Edit16->hide();

    auto *side = new QVBoxLayout;
    row->addLayout(side);
    Image1 = new QLabel(cardPage());
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedSize(120, 150);
    Image1->setScaledContents(true);
    Image1->setToolTip(QStringLiteral("เก็บรูปชื่อตามรหัสลูกค้า นามสกุล .jpg ไว้ในโฟลเดอร์ pict_member"));
    side->addWidget(Image1);
    side->addWidget(new QLabel(QStringLiteral("( ชื่อแฟ้มรูป )"), cardPage()));
    Label_Photo = new QLabel(cardPage());
    Label_Photo->setObjectName(QStringLiteral("Label_Photo"));
    side->addWidget(Label_Photo);
    side->addStretch(1);

    setCodeField(Edit1);
    addCardField(QStringLiteral("cust_no"), Edit1);
    addCardField(QStringLiteral("cust_name"), Edit2);
    addCardField(QStringLiteral("cust_birth"), Edit5);
    addCardField(QStringLiteral("cust_card"), Edit3);
    addCardField(QStringLiteral("cust_sex"), Edit4);
    addCardField(QStringLiteral("cust_blood"), Edit13);
    addCardField(QStringLiteral("cust_alg"), Edit14);
    addCardField(QStringLiteral("cust_add1"), Edit6);
    addCardField(QStringLiteral("cust_add2"), Edit7);
    addCardField(QStringLiteral("cust_add4"), Edit8);
    addCardField(QStringLiteral("cust_zip"), Edit9);
    addCardField(QStringLiteral("cust_tel"), Edit10);
    addCardField(QStringLiteral("cust_fax"), Edit11);
    addCardField(QStringLiteral("cust_email"), Edit12, FieldKind::Text, QStringLiteral("0"));
    // The default is the first entry of the list itself, so a new record passes creditTermAccepted
    // without the user choosing a term.
    addCardField(QStringLiteral("cust_cre"), ComboBox1, FieldKind::Text, creditTerms().first());
    addCardField(QStringLiteral("cust_disc"), Edit16, FieldKind::Number, QStringLiteral("0"));
    addCardField(QStringLiteral("cust_group"), Edit15);
    addCardField(QStringLiteral("cust_rem"), Memo1);
    setEnterOrder({Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10, Edit11,
                   Edit12, Edit13, Edit14, ComboBox1, Edit15, Memo1});
    setEnterAfterLastInNormal(Edit1);
    // activated fires when the user picks an entry, not when code sets the box, so showing a
    // record does not pull the focus to Edit15.
    connect(ComboBox1, &QComboBox::activated, Edit15, [this] { Edit15->setFocus(); });
}

bool TRef_Cust_Sql::autoCodes() const
{
    return my_auto_cust == QLatin1String("1");
}

// The code can be typed only while adding, and then only when NextPatientCode does not supply it.
// An existing record keeps its code.
bool TRef_Cust_Sql::codeEditable() const
{
    return editMode() == EditMode::Add && !autoCodes();
}

// Testing for a duplicate on leaving the field concerns typed codes, so it is skipped when editing
// and when the setting is "1".
bool TRef_Cust_Sql::duplicateTestOnLeave() const
{
    return editMode() == EditMode::Add && my_auto_cust == QLatin1String("0");
}

// With automatic codes the code field is locked, so typing starts at the name; otherwise it starts
// at the code.
QWidget *TRef_Cust_Sql::addFocus() const
{
    return autoCodes() ? static_cast<QWidget *>(Edit2) : static_cast<QWidget *>(Edit1);
}

void TRef_Cust_Sql::afterFirstActivation()
{
    // Near the top left, but never with its bottom edge below the work area: the card is as
    // tall as a 768-line screen leaves room for.
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget())) {
        // room is the height left over below the window, and qBound holds the top edge to 0 or 1.
        // With 40 lines to spare y is 1; with a window 20 lines taller than the area y is 0.
        // Without an MDI area room is taken as 1.
        const int room = sub->mdiArea() ? sub->mdiArea()->viewport()->height() - sub->height() : 1;
        sub->move(8, qBound(0, room, 1));
    }
    Label_AutoRun->setText(my_auto_cust != QLatin1String("0") ? QStringLiteral("( Auto Run )")
                                                              : QStringLiteral("( ไม่เกิน 8 หลัก )"));
    // A missing settings row (or column) leaves the card button without a layout.
    ui::guard([&] {
        // When servsys holds no row the record is empty and m_cardType becomes empty too. It then
        // matches no layout, and SpeedButton5Click returns without printing.
        const QSqlRecord r = db::Query::selectOne(
            connection().db(), QStringLiteral(" select card_type from servsys "));
        m_cardType = r.isEmpty() ? QString() : r.value(0).toString();
    });
}

// Takes the last code in sort order, adds one and pads to 8 digits: "00000041" gives "00000042",
// and an empty table gives "00000001". The padding also serves the sort: as text, "00000099" comes
// before "00000100", whereas an unpadded "99" would come after it.
QString TRef_Cust_Sql::NextPatientCode()
{
    // The highest code alone: a server would otherwise hand over every patient.
    const QSqlRecord r = db::Query::selectOne(
        connection().db(),
        QStringLiteral(" select cust_no from customer order by cust_no desc limit 1 "));
    const QString highest = r.isEmpty() ? QString() : r.value(0).toString().trimmed();
    if (highest.isEmpty())
        return ZeroPad(QStringLiteral("1"), 8);
    // ok turns false unless the whole code is a number. A code such as "HN0012" has no next
    // number, so the user gets a message naming it instead of a made-up code.
    bool ok = false;
    const qulonglong number = highest.toULongLong(&ok);
    if (!ok)
        ui::fail(
            QStringLiteral("รหัสลูกค้า \"%1\" ไม่ใช่ตัวเลข ไม่สามารถกำหนดรหัส Auto Run ได้").arg(highest));
    return ZeroPad(QString::number(number + 1), 8);
}

void TRef_Cust_Sql::afterAddDefaults()
{
    Label_Age->clear();
    Label_Photo->clear();
    const QImage standIn = registers::standInPhoto();
    Image1->setPixmap(QPixmap::fromImage(standIn));
    if (standIn.isNull())
        Label_Photo->setText(noPhoto);
}

void TRef_Cust_Sql::addRecord()
{
    // The code is taken when Add is pressed; when it cannot be, the form stays as it was.
    const QString code = autoCodes() ? NextPatientCode() : QString();
    // The code is written after the frame's own step, so that a reset of the card there cannot
    // wipe it.
    RegisterFrame::addRecord();
    if (autoCodes())
        setFieldText(Edit1, code);
}

// Works from the text in the fields, not from the row, so the card must be filled before this
// runs. The photo's name is built from the code in Edit1.
void TRef_Cust_Sql::afterShowRecord()
{
    const QString birth = Edit5->text();
    if (isBlankDate(birth))
        Label_Age->clear();
    else
        Label_Age->setText(QStringLiteral("อายุ ") +
                           AgeText(ThaiStrToDate(birth), QDate::currentDate()));
    showPhoto(registers::patientPhotoName(Edit1->text()));
}

void TRef_Cust_Sql::showPhoto(const QString &fileName)
{
    Label_Photo->setText(fileName);
    QImage image;
    if (!registers::loadMemberPicture(fileName, image)) {
        Label_Photo->setText(noPhoto);
        image = registers::standInPhoto();
    }
    Image1->setPixmap(QPixmap::fromImage(image));
}

// Returning false refuses the save, with the focus on the field to correct. The credit term is
// tested first, so when both entries are wrong only its message appears.
bool TRef_Cust_Sql::checkBeforeSave()
{
    if (!creditTermAccepted(ComboBox1))
        return false;
    // A birth date that does not convert would break every age shown from it.
    const QString birth = Edit5->text();
    QDate date;
    if (!isBlankDate(birth) && TryThaiStrToDate(birth, date) != ThaiDateParse::Converted) {
        ThaiStrToDate(birth); // shows why
        Edit5->setFocus();
        return false;
    }
    return true;
}

// Reopens the list and moves to its last row, which is also the row the form starts on. Both steps
// run inside one moveQuietly call.
void TRef_Cust_Sql::refreshList()
{
    moveQuietly([&] {
        openMainList();
        mainList()->last();
    });
}

// Fills the card from the current row of the list rather than from the edit fields, so text typed
// but not yet saved is not printed. The clinic's own lines come from the global settings.
void TRef_Cust_Sql::SpeedButton5Click()
{
    ui::guard([&] {
        // The stored type is a digit as text, while the layouts count from 1: "0" gives 1 and "3"
        // gives 4. An unlisted or empty type makes indexOf return -1, which becomes 0 and ends the
        // command.
        static const QStringList layouts{QStringLiteral("0"), QStringLiteral("1"),
                                         QStringLiteral("2"), QStringLiteral("3")};
        const int layout = layouts.indexOf(m_cardType) + 1;
        if (layout == 0)
            return;
        registers::MemberCardData d;
        d.layout = layout;
        d.clinicName = my_of_name.trimmed();
        d.clinicAdd1 = my_of_add1.trimmed();
        d.clinicAdd2 = my_of_add2.trimmed();
        d.clinicAdd4 = my_of_add4.trimmed();
        d.clinicZip = my_of_zip.trimmed();
        d.clinicTel = my_of_tel.trimmed();
        d.clinicFax = my_of_fax.trimmed();
        d.clinicEmail = my_of_email.trimmed();
        const db::Query *row = mainList();
        d.code = row->text(QStringLiteral("cust_no"));
        d.card = row->text(QStringLiteral("cust_card"));
        d.name = row->text(QStringLiteral("cust_name"));
        d.birth = row->text(QStringLiteral("cust_birth"));
        d.blood = row->text(QStringLiteral("cust_blood"));
        // Layouts 3 and 4 need the photo; for 1 and 2 the first test already fails and no picture
        // is loaded.
        if (layout >= 3 && !registers::loadMemberPicture(Label_Photo->text(), d.photo)) {
            Label_Photo->setText(noPhoto);
            d.photo = registers::standInPhoto();
        }
        ui::preview(registers::renderMemberCard(d), QStringLiteral("บัตร"));
    });
}
