/*
 * Edits settings that live in three places: the servsys row, the norvasys row, and small text
 * files in my_app_path whose values the program keeps in globals. loadFields fills the controls
 * from both rows and the globals. save checks the input, updates both tables and writes the files
 * inside one transaction, then reloads the globals from the files and fills the controls again.
 * The hidden controls take part in this round trip like the visible ones. The mode decides which
 * toolbar buttons are enabled.
 */
#include "core/forms/cRef_Sys_Sql.h"
#include "core/FormChrome.h"
#include "core/Globals.h"
#include "core/Logging.h"
#include "core/Shell.h"
#include "core/TextFiles.h"
#include "db/Query.h"
#include "db/Transaction.h"
#include "platform/text/TypedNumber.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using chrome::named;

namespace
{

// Finds the button group among the box's children, so the group has to sit under the box even
// though buildControls creates it with the form as parent. choice() uses the result without a null
// test.
QButtonGroup *buttonsOf(QGroupBox *box)
{
    return box->findChild<QButtonGroup *>();
}

// Turns stored text into a button id: "2" gives 2, while empty or non-numeric text gives -1, the
// id QButtonGroup uses for no checked button.
int asChoice(const QString &stored)
{
    bool ok = false;
    const int n = stored.trimmed().toInt(&ok);
    return ok ? n : -1;
}

// A typed offset as a number; anything else is refused before anything is stored.
double offsetValue(const QLineEdit *edit)
{
    return text::typedNumberOrFail(edit->text());
}

// Fifteen significant digits let a typed offset come back as it was entered: 12.34567 stays
// 12.34567, where the default of six would show 12.3457 and the next save would store that. The
// decimal mark is a dot whatever the locale.
QString numberText(double v)
{
    return QString::number(v, 'g', 15);
}

} // namespace

TRef_Sys_Sql::TRef_Sys_Sql(QWidget *parent)
    : QWidget(parent), m_conn(my_conn_string, QStringLiteral("ref_sys"))
{
    setObjectName(QStringLiteral("Ref_Sys_Sql"));
    setWindowTitle(QStringLiteral(" ระบบการทำงาน"));
    Query1 = new db::Query(&m_conn, this);
    Query1->setObjectName(QStringLiteral("Query1"));
    Query1->setSql(QStringLiteral(" select * from servsys "));
    Query2 = new db::Query(&m_conn, this);
    Query2->setObjectName(QStringLiteral("Query2"));
    Query2->setSql(QStringLiteral(" select * from norvasys "));
    buildControls();
}

TRef_Sys_Sql::~TRef_Sys_Sql() = default;

// Creates the controls and connects the toolbar; values come later from loadFields, so nothing
// here needs the database. Widgets made without a parent get one when their layout is installed.
void TRef_Sys_Sql::buildControls()
{
    // Short choices side by side: the form keeps to the height of a 1366 x 768 screen.
    const auto group = [this](QGroupBox *&box, const char *name, const QString &caption,
                              const QStringList &items) {
        // box is a reference to the member, so this assignment sets RadioGroup1 and the others.
        // The last argument is 1 for three items, as in RadioGroup3, and 2 for the two, four and
        // six item groups.
        box = chrome::radioGroup(name, caption, items, new QButtonGroup(this), 0,
                                 items.size() == 3 ? 1 : 2);
    };
    group(RadioGroup1, "RadioGroup1", QStringLiteral("  รูปแบบใบ ตรวจ-รักษา   "),
          {QStringLiteral("แบบที่ 1 ท/อ (มีฟอร์มจำหน่าย)"), QStringLiteral("แบบที่ 2 8.5*11 (ลำดับ)"),
           QStringLiteral("แบบที่ 3 ท/อ 8.5*5.5 (รหัส)"), QStringLiteral("แบบที่ 4 8.5*5.5 (ลำดับ)"),
           QStringLiteral("แบบที่ 5 กระดาษม้วน 3"), QStringLiteral("แบบที่ 6 กระดาษม้วน 2.5")});
    group(RadioGroup2, "RadioGroup2", QStringLiteral(" รูปแบบใบคัดกรอง "),
          {QStringLiteral("แบบที่ 1  3 นิ้ว"), QStringLiteral("แบบที่ 2  3 นิ้ว"),
           QStringLiteral("แบบที่ 3  8.5*5.5 นิ้ว"), QStringLiteral("ลูกค้าสั่งทำ")});
    group(RadioGroup3, "RadioGroup3", QStringLiteral(" รูปแบบใบนัด  "),
          {QStringLiteral("แบบที่ 1 สลิป 3 นิ้ว"), QStringLiteral("แบบที่ 2 8.5*5.5 นิ้ว"),
           QStringLiteral("ลูกค้าสั่งทำ")});
    // Button ids follow the order of the captions from 0, and those ids are what gets stored. Here
    // blank paper is 0 and the printed form is 1, so reordering captions would change the meaning
    // of saved settings.
    group(RadioGroup4, "RadioGroup4", QStringLiteral("การพิมพ์ใบสำคัญ"),
          {QStringLiteral("บนกระดาษเปล่า"), QStringLiteral("บนแบบฟอร์ม")});
    group(RadioGroup5, "RadioGroup5", QStringLiteral("  ระบบภาษี  "),
          {QStringLiteral("เหมาจ่าย"), QStringLiteral("มูลค่าเพิ่ม")});
    group(RadioGroup6, "RadioGroup6", QStringLiteral("การพิมพ์โลโก้"),
          {QStringLiteral("ไม่พิมพ์"), QStringLiteral("พิมพ์")});
    group(RadioGroup7, "RadioGroup7", QStringLiteral("  รูปแบบบัตร  "),
          {QStringLiteral("แบบที่ 1"), QStringLiteral("แบบที่ 2"), QStringLiteral("แบบที่ 3"),
           QStringLiteral("แบบที่ 4")});
    group(RadioGroup8, "RadioGroup8", QStringLiteral("  รหัสลูกค้า / คนไข้  "),
          {QStringLiteral("กำหนดเอง"), QStringLiteral("Auto Run")});
    group(RadioGroup9, "RadioGroup9", QStringLiteral("  ภาษา  "),
          {QStringLiteral("ไทย"), QStringLiteral("อังกฤษ")});
    group(RadioGroup10, "RadioGroup10", QStringLiteral("  รูปแบบ SKIN    "),
          {QStringLiteral("แบบที่ 1"), QStringLiteral("แบบที่ 2"), QStringLiteral("แบบที่ 3"),
           QStringLiteral("แบบที่ 4")});
    group(RadioGroup11, "RadioGroup11", QStringLiteral("  รูปแบบการรักษา   "),
          {QStringLiteral("เข้าห้องตรวจเลย"), QStringLiteral("คัดกรอง เข้าคิว ส่งเข้าห้อง")});
    // These two groups are out of sight but still loaded and saved, as SKIN_SERVICE and TYPE_SERV.
    // They must exist and hold the stored choice, or a save would change those columns.
    RadioGroup10->setVisible(false);
    RadioGroup11->setVisible(false);
    RadioGroup11->setEnabled(false);

    QLineEdit **edits[] = {&Edit1, &Edit2, &Edit3, &Edit4,  &Edit5, &Edit6,
                           &Edit7, &Edit8, &Edit9, &Edit10, &Edit11};
    for (int i = 0; i < 11; ++i) {
        *edits[i] = new QLineEdit;
        (*edits[i])->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
    }
    // Together with the check in save() this makes a prefix exactly four characters: the cap stops
    // a fifth, the check refuses fewer.
    for (QLineEdit *e : {Edit1, Edit2, Edit3, Edit4})
        e->setMaxLength(4);
    // One character is enough for the port, as the caption offers 0 to 8.
    Edit9->setMaxLength(1);
    Edit10->setMaxLength(50);
    // Carries REMARK2 unseen from loadFields to save, so that the update writes back what was
    // there.
    Edit11->setVisible(false);

    const QList<QPushButton *> tools = chrome::buttons(
        "SpeedButton", {QStringLiteral("แ&ก้ไข"), QStringLiteral("Refresh"),
                        QStringLiteral("&ยกเลิก"), QStringLiteral("บัน&ทึก"), QStringLiteral("เ&ลิก")});
    // The indexes follow the caption order above: edit, refresh, cancel, save, close.
    SpeedButton1 = tools[0], SpeedButton2 = tools[1], SpeedButton3 = tools[2];
    SpeedButton4 = tools[3], SpeedButton5 = tools[4];
    Image1 = named(new QToolButton, "Image1");
    Image1->setText(QStringLiteral("?"));
    QHBoxLayout *toolbar =
        chrome::row({SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5, Image1});

    auto *prefixes = new QGroupBox(QStringLiteral("รหัสนำหน้า ( จำนวน 4 หลัก )"));
    auto *prefixLayout = new QFormLayout(prefixes);
    const QString prefixCaptions[] = {
        QStringLiteral("ใบตรวจรักษา No VAT "), QStringLiteral("ใบตรวจรักษา VAT "),
        QStringLiteral("ใบนำเข้าสต๊อค No VAT "), QStringLiteral("ใบนำเข้าสต๊อค  VAT")};
    QLineEdit *prefixEdits[] = {Edit1, Edit2, Edit3, Edit4};
    for (int i = 0; i < 4; ++i) {
        auto *row = new QHBoxLayout;
        row->addWidget(prefixEdits[i]);
        row->addWidget(new QLabel(QStringLiteral("x000001")));
        prefixLayout->addRow(prefixCaptions[i], row);
    }

    auto *offsets = new QGroupBox(QStringLiteral("  ตั้งระยะการพิมพ์ / ลิ้นชักเก็บเงิน   "));
    auto *offsetLayout = new QFormLayout(offsets);
    offsetLayout->addRow(QStringLiteral("ใบสำคัญ ด้านบน ( 0 - 20 )"), Edit5);
    offsetLayout->addRow(QStringLiteral("ใบสำคัญ ด้านซ้าย ( 0 - 20)"), Edit6);
    offsetLayout->addRow(QStringLiteral("ฉลากยา ด้านบน ( 0 - 20 )"), Edit7);
    offsetLayout->addRow(QStringLiteral("ฉลากยา ด้านซ้าย ( 0 - 20)"), Edit8);
    auto *port = new QHBoxLayout;
    port->addWidget(Edit9);
    port->addWidget(new QLabel(QStringLiteral("0 ไม่ต่อลิ้นชักเก็บเงิน")));
    offsetLayout->addRow(QStringLiteral("ลิ้นชักเก็บเงิน Com Port 0 - 1 - 8"), port);

    auto *heading = new QGroupBox(QStringLiteral("   คำที่ใช้ในการพิมพ์หัวเรื่องใบสำคัญตรวจ-รักษา    "));
    auto *headingLayout = new QFormLayout(heading);
    headingLayout->addRow(QStringLiteral("หัวใบสำคัญ"), Edit10);

    auto *grid = new QGridLayout;
    grid->addWidget(RadioGroup1, 0, 0);
    grid->addWidget(RadioGroup2, 0, 1);
    grid->addWidget(RadioGroup3, 0, 2);
    grid->addWidget(RadioGroup4, 1, 0);
    grid->addWidget(RadioGroup5, 1, 1);
    grid->addWidget(RadioGroup6, 1, 2);
    grid->addWidget(RadioGroup7, 2, 0);
    grid->addWidget(RadioGroup8, 2, 1);
    grid->addWidget(RadioGroup9, 2, 2);
    grid->addWidget(prefixes, 3, 0);
    grid->addWidget(offsets, 3, 1);
    grid->addWidget(heading, 3, 2);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(toolbar);
    layout->addLayout(grid);
    // Hidden widgets take no room in the layout, but adding them makes the form their parent, so
    // they are deleted with it.
    layout->addWidget(RadioGroup10);
    layout->addWidget(RadioGroup11);
    layout->addWidget(Edit11);

    connect(SpeedButton1, &QPushButton::clicked, this, &TRef_Sys_Sql::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &TRef_Sys_Sql::SpeedButton2Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &TRef_Sys_Sql::SpeedButton3Click);
    connect(SpeedButton4, &QPushButton::clicked, this, &TRef_Sys_Sql::SpeedButton4Click);
    connect(SpeedButton5, &QPushButton::clicked, this, &TRef_Sys_Sql::SpeedButton5Click);
    connect(Image1, &QToolButton::clicked, this, &TRef_Sys_Sql::Image1Click);
}

// Gives the id of the checked button, or -1 when none is checked.
int TRef_Sys_Sql::choice(QGroupBox *radioGroup) const
{
    return buttonsOf(radioGroup)->checkedId();
}

void TRef_Sys_Sql::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_firstActivation)
        return;
    m_firstActivation = false;
    // Loading is guarded separately, so that after a failure the form still gets its mode and its
    // place on the screen.
    ui::guard([this] { loadFields(); });
    setMode(EditMode::Normal);
    chrome::placeFixed(this, QPoint(35, 2));
}

// Opens both queries on each call, so the rows are read afresh. The station values come from the
// globals and not from the files, so a change to a file shows up only after reloadStationValues.
// Throws to its callers, which run it under a guard.
void TRef_Sys_Sql::loadFields()
{
    Query2->open();
    Query1->open();
    // Kept for the where clause in save(), so the update goes to the row that was shown.
    m_servNo = Query1->text(QStringLiteral("SERV_NO"));
    const auto set = [](QGroupBox *box, const QString &stored) {
        chrome::setChoice(buttonsOf(box), asChoice(stored));
    };
    set(RadioGroup8, Query2->text(QStringLiteral("AUTO_CUST")));
    set(RadioGroup11, Query1->text(QStringLiteral("TYPE_SERV")));
    set(RadioGroup5, Query1->text(QStringLiteral("F_PER1")));
    set(RadioGroup7, Query1->text(QStringLiteral("CARD_TYPE")));
    // REMARK2 has no visible control; see save(), which writes this text back.
    Edit11->setText(Query1->text(QStringLiteral("REMARK2")));
    Edit1->setText(Query1->text(QStringLiteral("PREFIX1")));
    Edit2->setText(Query1->text(QStringLiteral("PREFIX2")));
    Edit3->setText(Query1->text(QStringLiteral("PREFIX3")));
    Edit4->setText(Query1->text(QStringLiteral("PREFIX4")));
    // Read as a number and formatted by numberText, so the edit holds text that offsetValue can
    // parse again on saving.
    Edit7->setText(numberText(Query1->number(QStringLiteral("LABEL_TOP"))));
    Edit8->setText(numberText(Query1->number(QStringLiteral("LABEL_LEFT"))));
    set(RadioGroup6, Query1->text(QStringLiteral("LOGO")));
    Edit10->setText(Query1->text(QStringLiteral("LINE2")));
    Edit5->setText(numberText(Query1->number(QStringLiteral("PRN_TOP"))));
    Edit6->setText(numberText(Query1->number(QStringLiteral("PRN_LEFT"))));
    set(RadioGroup10, Query1->text(QStringLiteral("SKIN_SERVICE")));
    // This PC's own values.
    set(RadioGroup4, my_app_blank);
    // Trimmed before it reaches the edit, which keeps one character: " 3" would otherwise be cut
    // to a blank. The port shown is this station's own, although save() also writes it to COM_PORT
    // in both tables, and the drawer form reads the servsys one.
    Edit9->setText(my_app_cash.trimmed());
    set(RadioGroup2, my_app_filter);
    set(RadioGroup3, my_app_appointment);
    set(RadioGroup1, my_app_out);
    set(RadioGroup9, my_lang);
}

// Edit and normal mode enable opposite sets of buttons: cancel and save in one, edit, refresh and
// close in the other.
void TRef_Sys_Sql::setMode(EditMode mode)
{
    m_mode = mode;
    const bool editing = mode == EditMode::Edit;
    for (QLineEdit *e : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit9, Edit10})
        e->setReadOnly(!editing);
    SpeedButton1->setEnabled(!editing);
    SpeedButton2->setEnabled(!editing);
    SpeedButton5->setEnabled(!editing);
    SpeedButton3->setEnabled(editing);
    SpeedButton4->setEnabled(editing);
}

void TRef_Sys_Sql::SpeedButton1Click()
{
    setMode(EditMode::Edit);
    // Reads the rows again, so editing starts from what the tables hold now and not from what was
    // shown earlier.
    ui::guard([this] { loadFields(); });
}

// Discards nothing typed, since refresh is disabled in edit mode.
void TRef_Sys_Sql::SpeedButton2Click()
{
    ui::guard([this] { loadFields(); });
}

void TRef_Sys_Sql::SpeedButton3Click()
{
    setMode(EditMode::Normal);
}

void TRef_Sys_Sql::SpeedButton4Click()
{
    // save() reports a refused number, a missing row or an unwritable file by throwing. The switch
    // to normal mode is its last step, so after such a failure the form is still in edit mode.
    ui::guard([this] { save(); });
}

// The order matters: check the input, change the tables and files together, reload the globals,
// refill the controls, leave edit mode.
void TRef_Sys_Sql::save()
{
    for (QLineEdit *e : {Edit1, Edit2, Edit3, Edit4}) {
        // Counted without surrounding blanks: "AB01" passes, while " AB1" fills the edit but has
        // only three characters and stops the save.
        if (e->text().trimmed().size() != 4) {
            ui::message(QStringLiteral("รหัสนำหน้าใบรับ / ใบคืน ไม่ครบ 4 หลัก..."));
            return;
        }
    }
    // Parsed before the transaction starts, so text that is not a number ends the save with no
    // table or file touched.
    const double prnTop = offsetValue(Edit5), prnLeft = offsetValue(Edit6);
    const double labelTop = offsetValue(Edit7), labelLeft = offsetValue(Edit8);
    // These four go to both tables under different column names: screening to PAPER and LINE5,
    // paper to BLANK and LINE1, tax to F_PER1 and HAVE_VAT, logo to LOGO and LINE4. Paper is
    // turned round on the way: choice 0 is stored as 0 in BLANK but as "1" in LINE1.
    const int screening = choice(RadioGroup2), paper = choice(RadioGroup4);
    const int tax = choice(RadioGroup5), logo = choice(RadioGroup6);
    // Some columns are given the choice as text and others as a number, so keep the form each one
    // has when changing the lists below.
    const auto text = [](int n) { return QString::number(n); };
    const QString emptied = QStringLiteral(""); // empty text, not NULL

    // Both tables and this PC's station files change together or not at all.
    QSqlDatabase d = m_conn.db();
    // An update that finds no settings row stores nothing; saying so beats a silent loss.
    const auto mustWrite = [](int rows, const QString &table) {
        if (rows == 0)
            ui::fail(QStringLiteral("The settings row of %1 was not found; nothing was saved.")
                         .arg(table));
    };
    // An exception leaving this lambda ends the transaction without a commit, which is why the row
    // checks and the file writing are inside it.
    db::inTransaction(d, [&] {
        const int servsysRows = db::Query::execute(
            d,
            QStringLiteral(
                " update servsys set TYPE_SERV=:ptype_serv, SKIN_SERVICE=:pskin_service, "
                " PAPER=:ppaper, PAPER1=:ppaper1, F_PER1=:pf_per1, REMARK1=:premark1, "
                " REMARK2=:premark2, REMARK3=:premark3, PREFIX1=:pprefix1, PREFIX2=:pprefix2, "
                " PREFIX3=:pprefix3, PREFIX4=:pprefix4, BLANK=:pblank, LOGO=:plogo, "
                " LINE1=:pline1, LINE2=:pline2, LINE3=:pline3, PRN_TOP=:pprn_top, "
                " PRN_LEFT=:pprn_left, COM_PORT=:pcom_port, LABEL_TOP=:plabel_top, "
                " LABEL_LEFT=:plabel_left, CARD_TYPE=:pcard_type "
                " where SERV_NO=:pserv_no "),
            {{QStringLiteral("ptype_serv"), choice(RadioGroup11)},
             {QStringLiteral("pskin_service"), text(choice(RadioGroup10))},
             {QStringLiteral("ppaper"), screening},
             {QStringLiteral("ppaper1"), choice(RadioGroup1)},
             {QStringLiteral("pf_per1"), text(tax)},
             {QStringLiteral("premark1"), emptied},
             {QStringLiteral("premark2"), chrome::textOf(Edit11)},
             {QStringLiteral("premark3"), emptied},
             {QStringLiteral("pprefix1"), chrome::textOf(Edit1)},
             {QStringLiteral("pprefix2"), chrome::textOf(Edit2)},
             {QStringLiteral("pprefix3"), chrome::textOf(Edit3)},
             {QStringLiteral("pprefix4"), chrome::textOf(Edit4)},
             {QStringLiteral("pblank"), paper},
             {QStringLiteral("plogo"), logo},
             {QStringLiteral("pline1"), emptied},
             {QStringLiteral("pline2"), chrome::textOf(Edit10)},
             {QStringLiteral("pline3"), emptied},
             {QStringLiteral("pprn_top"), prnTop},
             {QStringLiteral("pprn_left"), prnLeft},
             {QStringLiteral("pcom_port"), chrome::textOf(Edit9)},
             {QStringLiteral("plabel_top"), labelTop},
             {QStringLiteral("plabel_left"), labelLeft},
             {QStringLiteral("pcard_type"), text(choice(RadioGroup7))},
             {QStringLiteral("pserv_no"), m_servNo}});
        // Checked before going on: if the row numbered m_servNo has gone, 0 rows are updated and
        // the save stops ahead of norvasys and the files.
        mustWrite(servsysRows, QStringLiteral("servsys"));
        // norvasys gets its own copy of the prefixes and the port, so both updates must use the
        // same edits. AUTO_CUST is stored only here, which is why loadFields takes it from Query2.
        // The row is fixed as "000".
        const int norvasysRows = db::Query::execute(
            d,
            QStringLiteral(" update norvasys set PREFIX1=:pprefix1, PREFIX2=:pprefix2, "
                           " PREFIX3=:pprefix3, PREFIX4=:pprefix4, HAVE_VAT=:phave_vat, "
                           " LINE1=:pline1, LINE5=:pline5, LINE4=:pline4, COM_PORT=:pcom_port, "
                           " AUTO_CUST=:pauto_cust "
                           " where OF_NO=:pof_no "),
            {{QStringLiteral("pprefix1"), chrome::textOf(Edit1)},
             {QStringLiteral("pprefix2"), chrome::textOf(Edit2)},
             {QStringLiteral("pprefix3"), chrome::textOf(Edit3)},
             {QStringLiteral("pprefix4"), chrome::textOf(Edit4)},
             {QStringLiteral("phave_vat"), text(tax)},
             // Blank paper is the first button, stored "1" here.
             {QStringLiteral("pline1"), paper == 0 ? QStringLiteral("1") : QStringLiteral("0")},
             {QStringLiteral("pline5"), text(screening)},
             {QStringLiteral("pline4"), text(logo)},
             {QStringLiteral("pcom_port"), chrome::textOf(Edit9)},
             {QStringLiteral("pauto_cust"), text(choice(RadioGroup8))},
             {QStringLiteral("pof_no"), QStringLiteral("000")}});
        // A failure here also undoes the servsys update made just before.
        mustWrite(norvasysRows, QStringLiteral("norvasys"));
        // Comes last so that a missing row is found before a file is overwritten, and stays inside
        // the transaction so that a failed write undoes both updates.
        writeStationFiles();
    });
    // Must come before loadFields, which reads the globals. After a change of paper from 0 to 1
    // the file holds "1" but my_app_blank still holds "0", and without this call the old button
    // would be checked again.
    reloadStationValues();
    loadFields();
    setMode(EditMode::Normal);
}

void TRef_Sys_Sql::writeStationFiles()
{
    // A file that cannot be written puts back the ones already written, and the failure
    // rolls the tables back, so the settings never end up half saved.
    QList<QPair<QString, QString>> previous;
    // Saves one file and remembers its former text; previous is shared by the calls below and
    // grows by one entry with each success.
    const auto write = [&previous](const char *name, const QString &value) {
        const QString path = my_app_path + QLatin1String(name);
        QString old;
        try {
            // The old text has to be read before the write replaces it. A read failure does not
            // stop the save, since the file may not exist yet.
            old = textfiles::readWhole(path);
        } catch (const ui::Failure &e) {
            qCDebug(lcSettings).noquote() << "no station file yet:" << e.message();
        }
        try {
            textfiles::writeWhole(path, value);
        } catch (...) {
            // If the third write fails, previous holds app_blank.txt and app_cash.txt, and both
            // get their former text back.
            for (const auto &[p, v] : std::as_const(previous))
                try {
                    // A file that cannot be restored is logged and the loop goes on to the next,
                    // so one failure does not keep the others from being put back.
                    textfiles::writeWhole(p, v);
                } catch (const ui::Failure &e) {
                    qCWarning(lcSettings).noquote() << "station file not put back:" << e.message();
                }
            // Passes on the original write failure, not one from the restoring, so that the
            // transaction in save() sees it.
            throw;
        }
        // Added only after a successful write, so the list holds just the files that need
        // restoring.
        previous.append({path, old});
    };
    // Choices are written as plain decimal ids, the form asChoice reads back. The file names must
    // match those in reloadStationValues.
    write("app_blank.txt", QString::number(choice(RadioGroup4)));
    write("app_cash.txt", Edit9->text());
    write("app_filter.txt", QString::number(choice(RadioGroup2)));
    // The appointment form and the language are kept only in these files; neither update in save()
    // stores them.
    write("app_appointment.txt", QString::number(choice(RadioGroup3)));
    write("app_out.txt", QString::number(choice(RadioGroup1)));
    write("app_lang.txt", QString::number(choice(RadioGroup9)));
}

void TRef_Sys_Sql::reloadStationValues()
{
    // Read first, because the other paths are built from my_app_path. This file is in the current
    // directory, where the data-folder form writes it, while the others are in the folder it
    // names.
    my_app_path = textfiles::readWhole(QDir::current().filePath(QStringLiteral("app_path.txt")));
    // Captures nothing: my_app_path is a global looked up at each call, so the value just read
    // above is the one used.
    const auto read = [](const char *name) {
        return textfiles::readWhole(my_app_path + QLatin1String(name));
    };
    my_app_blank = read("app_blank.txt");
    my_app_filter = read("app_filter.txt");
    my_app_out = read("app_out.txt");
    my_app_appointment = read("app_appointment.txt");
    my_app_cash = read("app_cash.txt");
    my_lang = read("app_lang.txt");
}

void TRef_Sys_Sql::SpeedButton5Click()
{
    close();
}

void TRef_Sys_Sql::Image1Click()
{
    shell::open(QStringLiteral("help_clinic\\hv_ref_sys.mp4"));
}

void TRef_Sys_Sql::closeEvent(QCloseEvent *event)
{
    // Runs for the toolbar button and the window's own close button alike, and does not depend on
    // whether a save took place.
    chrome::showRestartNotice();
    QWidget::closeEvent(event);
}
