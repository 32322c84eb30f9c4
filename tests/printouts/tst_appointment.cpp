// The appointment slips and the appointment desk. Slips: what each prints of the stored
// appointment, the pre-printed form and the logo switch, the print offsets, the hand-over
// copied when the slip is created, a missing logo file, the slip chosen by the setting, every
// text inside its box. Desk: the series of the tax mode (none for a mode without a series), a
// one-day range, the room filter, the card search ordered by card, the editor's save of the four
// columns only, a refused date, a visit deleted meanwhile. CLINIC_REPORT_PNG names a folder for the
// slip pictures.

#include "core/Globals.h"
#include "core/text/DateText.h"
#include "db/Query.h"
#include "platform/report/Fonts.h"
#include "printouts/slips/AppointmentStore.h"
#include "printouts/slips/cfprn_appoint3.h"
#include "printouts/slips/cfprn_appoint4s.h"
#include "printouts/slips/cprint_appointment.h"
#include "tests/fixtures/FormDriver.h"
#include "tests/fixtures/QueryColumn.h"
#include "tests/fixtures/WindowPicture.h"
#include "tests/printouts/ReceiptFixture.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using printouts::AppointmentSlip;
using testing::ReceiptFixture;
// Lets the enum travel in a QVariant, which addColumn and QFETCH need for the slip column.
Q_DECLARE_METATYPE(AppointmentSlip)

class AppointmentTest : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls this before each test function and again before each of its data rows, so no
    // row sees what another one stored.
    void init();
    void slipPrintsTheStoredAppointment_data();
    void slipPrintsTheStoredAppointment();
    void preprintedFormWithoutLogo_data();
    void preprintedFormWithoutLogo();
    void logoMovesTheFullHeader();
    void offsetsPlaceThePage();
    void handOverCopiedAtCreation();
    void slipChosenBySetting_data();
    void slipChosenBySetting();

    void deskListsTheSeriesOfTheTaxMode_data();
    void deskListsTheSeriesOfTheTaxMode();
    void deskOneDayRangeAndRoom();
    void deskCardSearchOrderedByCard();
    void deskEditorSavesTheFourColumns();
    void deskRefusesAnInvalidDate();
    void deskSaveForADeletedVisitSaysSo();

private:
    report::Document printSlip(AppointmentSlip slip);
    void addDeskVisits();
    // Held by pointer so that init() can destroy it and build a fresh database for the next test.
    std::unique_ptr<ReceiptFixture> f;
};

namespace
{
// What the short slip leaves out when LINE1 is '0', because the paper already carries it. The
// doctor is in the list since its text joins the word แพทย์ and the name in one element.
const QStringList shortSlipCaptions{"rule1",  "capPatient", "rule2",        "capAppointment",
                                    "doctor", "capAppFor",  "capAppPrepare"};
// The same for the full slip. capCustSign is not in this list: it is printed on the pre-printed
// form too.
const QStringList fullSlipCaptions{"capNumber",    "capDate",      "rule1",         "capPatient",
                                   "capAddress",   "rule2",        "capAppDate",    "doctor",
                                   "capAppTime",   "capAppFor",    "capAppPrepare", "footLine",
                                   "custSignLine", "staffSignLine"};

// Returns the visit numbers in the order of the list, so a comparison checks the sorting as well
// as the selection.
QStringList visitsListed(const Tprint_appointment &desk)
{
    return testing::column(desk.Query1, "serv_no");
}
} // namespace

void AppointmentTest::init()
{
    f.reset(); // the old fixture gives the ui seam back before the new one takes it
    // make_unique builds the new fixture before the assignment would destroy the old one, so
    // without the reset above two fixtures would exist at once.
    f = std::make_unique<ReceiptFixture>();
    // There is no where clause because the fixture holds a single visit at this point.
    f->folder.exec("update service set app_prepare = 'งดน้ำงดอาหาร', cust_card = '3100100123456'");
    // These are globals that outlive a fixture, and some tests change them, so both are set again
    // for each test.
    my_appoint_serv_no = "ABCD1000123";
    my_app_appointment = "0";
}

// Goes through printed(), so a slip that previews nothing gives an empty document instead of the
// previous slip.
report::Document AppointmentTest::printSlip(AppointmentSlip slip)
{
    return f->printed([slip] { printouts::printAppointmentSlip(slip); });
}

void AppointmentTest::slipPrintsTheStoredAppointment_data()
{
    QTest::addColumn<AppointmentSlip>("slip");
    QTest::newRow("short") << AppointmentSlip::Short;
    QTest::newRow("full") << AppointmentSlip::Full;
}

// With captions and logo both switched on, checks the texts the two slips share, then those of
// each layout. The patient's address comes from the customer row, as the visit stores none.
void AppointmentTest::slipPrintsTheStoredAppointment()
{
    QFETCH(AppointmentSlip, slip);
    // LINE1 switches the captions and rules, LINE4 the logo.
    f->folder.exec("update norvasys set LINE1 = '1', LINE4 = '1'");
    // The switch alone is not enough: the picture has to be in the data folder for the logo to be
    // drawn.
    f->writeLogo(f->folder.dataPath());
    const report::Document d = printSlip(slip);
    QCOMPARE(d.pageCount(), 1);
    f->capture.savePngs(slip == AppointmentSlip::Short ? "appoint3" : "appoint4s");
    QCOMPARE(d.textOf("title"), QString("ใบนัดตรวจ"));
    // The stored ABCD1000123 is printed in groups of four, one and six characters.
    QCOMPARE(d.textOf("number"), QString("ABCD-1-000123"));
    QCOMPARE(d.textOf("custName"), QString("นางสาวสมหญิง ใจงาม"));
    QCOMPARE(d.textOf("appDate"), QString("22/01/2568"));
    QCOMPARE(d.textOf("appTime"), QString("10:30"));
    QCOMPARE(d.textOf("appFor"), QString("ตรวจติดตามอาการ"));
    QCOMPARE(d.textOf("appPrepare"), QString("งดน้ำงดอาหาร"));
    QCOMPARE(d.textOf("doctor"), QString("แพทย์ นพ.สมชาย รักษาดี"));
    QVERIFY(d.drew("logo"));
    if (slip == AppointmentSlip::Short) {
        // The blank at the end is part of the expected text: each of the two address parts is
        // followed by one.
        QCOMPARE(d.textOf("clinicAddress1"), QString("123/4 ถนนสุขุมวิท แขวงคลองตัน เขตคลองเตย "));
        QCOMPARE(d.textOf("clinicAddress2"), QString("กรุงเทพมหานคร 10110 Tel. 02-123-4567"));
    } else {
        QCOMPARE(d.textOf("clinicContact"),
                 QString("Tel. 02-123-4567 Fax. 02-765-4321 Email : info@jaidee.example"));
        QCOMPARE(d.textOf("taxId"), QString("เลขประจำตัวผู้เสียภาษี  0105551234567"));
        QCOMPARE(d.textOf("servDate"), QString("15/01/2568"));
        QCOMPARE(d.textOf("custAddress"), QString("99 หมู่ 2 ตำบลบางพูด อำเภอปากเกร็ด นนทบุรี 11120"));
        QCOMPARE(d.textOf("capStaffSign"), QString("เจ้าหน้าที่"));
    }
    // Names the texts that are larger than their box, so a failure message tells which elements to
    // widen.
    const QStringList over = report::overflowingTexts(d);
    QVERIFY2(over.isEmpty(), qPrintable(over.join('\n')));
}

// Borrows the rows of the other test, so a slip added there is checked here too.
void AppointmentTest::preprintedFormWithoutLogo_data()
{
    slipPrintsTheStoredAppointment_data();
}

void AppointmentTest::preprintedFormWithoutLogo()
{
    QFETCH(AppointmentSlip, slip);
    f->folder.exec("update norvasys set LINE1 = '0', LINE4 = '0'");
    // The picture is present on purpose: the logo has to be missing because of LINE4, not because
    // its file is.
    f->writeLogo(f->folder.dataPath());
    const report::Document d = printSlip(slip);
    const QStringList hidden =
        slip == AppointmentSlip::Short ? shortSlipCaptions : fullSlipCaptions;
    // Checked one by one so that the failure message names the caption that was still drawn.
    for (const QString &name : hidden)
        QVERIFY2(!d.drew(name), qPrintable(name));
    QVERIFY(!d.drew("logo"));
    // The visit's own data and the clinic name still have to be printed on the pre-printed paper.
    for (const char *shown : {"title", "number", "clinicName", "custName", "appDate", "appFor"})
        QVERIFY2(d.drew(shown), shown);
    if (slip == AppointmentSlip::Full) {
        QVERIFY(d.drew("taxId"));
        QVERIFY(d.drew("capCustSign"));
    }
}

// Prints the full slip twice in one test, with only the logo switch changed in between. No picture
// is written, so the first print also covers the missing file.
void AppointmentTest::logoMovesTheFullHeader()
{
    // A logo switched on but missing from the data folder never stops the print.
    f->folder.exec("update norvasys set LINE4 = '1'");
    report::Document d = printSlip(AppointmentSlip::Full);
    QCOMPARE(d.pageCount(), 1);
    QCOMPARE(f->ui.count(ui::PromptKind::Error), 0);
    // The clinic name keeps its place to the right of the logo's space even though no picture
    // could be drawn there.
    QVERIFY(d.opsOf("clinicName").first().rect.left() > 20);
    f->folder.exec("update norvasys set LINE4 = '0'");
    d = printSlip(AppointmentSlip::Full);
    // With the logo off the name starts at the left edge, which rule1 marks. LINE1 is not set in
    // this test, so when the rule is not drawn the edge is taken as 0, the position without a left
    // offset.
    QCOMPARE(d.opsOf("clinicName").first().rect.left(),
             d.opsOf("rule1").isEmpty() ? 0.0 : d.opsOf("rule1").first().rect.left());
}

// The slips take their offsets from norvasys, not from servsys, where ReceiptFixture::settings()
// writes its own. For the footer the sum is 5.5 x 25.4 = 139.7 mm of paper, less 17 and 20, plus
// 1: footLine is expected at 103.7 mm.
void AppointmentTest::offsetsPlaceThePage()
{
    // LINE1 has to be '1' because rule1 and footLine, both measured below, are not drawn on the
    // pre-printed form.
    f->folder.exec("update norvasys set PRN_TOP = 5, PRN_LEFT = 7, LINE1 = '1'");
    const report::Document d = printSlip(AppointmentSlip::Full);
    QCOMPARE(d.opsOf("title").first().rect.top(), 5.0);
    QCOMPARE(d.opsOf("rule1").first().rect.left(), 7.0);
    // Bottom margin 22 - 5 = 17 mm: the 20 mm footer ends 17 mm above the paper's edge.
    QCOMPARE(d.opsOf("footLine").first().rect.top(), 5.5 * 25.4 - 17 - 20 + 1);
}

void AppointmentTest::handOverCopiedAtCreation()
{
    // The second visit has to exist: a slip that followed the later value would then print this
    // other name, which is a clear failure, and not just an empty text.
    f->folder.exec("insert into service (serv_no, cust_name) values ('ABCD1000124', 'อีกคน')");
    // The constructor takes over the visit number, so changing the global on the next line must
    // not reach this slip. It is rendered directly, without a preview.
    Tfprn_appoint4s slip;
    my_appoint_serv_no = "ABCD1000124";
    QCOMPARE(slip.render().textOf("custName"), QString("นางสาวสมหญิง ใจงาม"));
}

// An empty class name stands for no slip, expected both for an unknown setting and for an empty
// one.
void AppointmentTest::slipChosenBySetting_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("slipClass");
    QTest::newRow("0") << "0"
                       << "Tfprn_appoint3";
    QTest::newRow("1") << "1"
                       << "Tfprn_appoint4s";
    QTest::newRow("2") << "2"
                       << "";
    QTest::newRow("empty") << ""
                           << "";
}

// Checks the choice twice: first the mapping from setting to class, then what the desk prints with
// that setting.
void AppointmentTest::slipChosenBySetting()
{
    QFETCH(QString, setting);
    QFETCH(QString, slipClass);
    QCOMPARE(printouts::appointmentSlipClass(printouts::appointmentSlipFor(setting)), slipClass);
    // The desk's "ใบนัด" prints that slip, or nothing.
    addDeskVisits();
    my_app_appointment = setting;
    Tprint_appointment desk;
    desk.Button33->click();
    // Taken after the list was filled and just before the print button, so the difference counts
    // this click only.
    const int before = f->capture.count();
    desk.Button2->click();
    QCOMPARE(f->capture.count(), before + (slipClass.isEmpty() ? 0 : 1));
    // capAppointment is a caption of the short slip and not of the full one, so it tells which of
    // the two was printed.
    if (!slipClass.isEmpty())
        QCOMPARE(f->capture.last().drew("capAppointment"), setting == "0");
    // The desk hands over the visit under the cursor even when the setting prints nothing.
    QCOMPARE(my_appoint_serv_no, desk.Query1->text("serv_no"));
}

// Adds five visits: three of today in the first series, one of today in the second, and one of
// yesterday. The fixture's own visit is dated 15/01/2568 and so stays outside the ranges the tests
// use.
void AppointmentTest::addDeskVisits()
{
    f->folder.exec("update servsys set PREFIX1 = 'ABCD', PREFIX2 = 'WXYZ', F_PER1 = '0'");
    f->folder.exec("insert into room (room_no) values ('R01'), ('R02')");
    // Dates are relative to the current day because several tests search with the range the desk
    // opens with, which is today.
    const QString today = DateToThaiStr(QDate::currentDate());
    const QString yesterday = DateToThaiStr(QDate::currentDate().addDays(-1));
    f->folder.exec(
        "insert into service (serv_no, serv_date, cust_no, cust_name, cust_card, maker_name, "
        "room_no, process, total) values "
        "('ABCD1000001', :t, 'C1', 'ค ผู้ป่วย', '3080012345678', 'นพ.หนึ่ง', 'R01', 1, 250), "
        "('ABCD1000002', :t, 'C2', 'ก ผู้ป่วย', '1100800000001', 'พญ.สอง', 'R02', 2, 100), "
        "('ABCD1000003', :t, 'C3', 'ข ผู้ป่วย', '5555555555555', 'นพ.หนึ่ง', 'R01', 0, 0), "
        "('WXYZ2000001', :t, 'C4', 'ง ผู้ป่วย', '0812345678901', 'นพ.หนึ่ง', 'R01', 1, 0), "
        "('ABCD1000004', :y, 'C5', 'จ ผู้ป่วย', '0800000000000', 'นพ.หนึ่ง', 'R01', 1, 0)",
        {{"t", today}, {"y", yesterday}});
}

// Mode 0 lists the PREFIX1 series and mode 1 the PREFIX2 series. The names of the first series
// begin with ค, ก and ข for visits 1, 2 and 3, so sorted by name they come as 2, 3, 1.
void AppointmentTest::deskListsTheSeriesOfTheTaxMode_data()
{
    QTest::addColumn<QString>("taxMode");
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("lump sum") << "0" << QStringList{"ABCD1000002", "ABCD1000003", "ABCD1000001"};
    QTest::newRow("VAT") << "1" << QStringList{"WXYZ2000001"};
    QTest::newRow("no series") << "2" << QStringList{};
}

void AppointmentTest::deskListsTheSeriesOfTheTaxMode()
{
    QFETCH(QString, taxMode);
    QFETCH(QStringList, listed);
    addDeskVisits();
    // Has to follow addDeskVisits(), which sets the mode to '0'.
    f->folder.exec("update servsys set F_PER1 = :m", {{"m", taxMode}});
    Tprint_appointment desk;
    // Nothing has been searched yet, so there is no visit to print.
    QVERIFY(!desk.Button2->isEnabled());
    desk.Button33->click();
    QCOMPARE(visitsListed(desk), listed); // ordered by patient name
    QCOMPARE(desk.Button2->isEnabled(), !listed.isEmpty());
    QCOMPARE(desk.Button4->isEnabled(), !listed.isEmpty());
    QCOMPARE(f->ui.count(ui::PromptKind::Error), 0);
}

// Yesterday to yesterday finds the visit of that day, so both ends of the range count. Widening it
// to today and choosing R02 leaves one visit, as the others are in R01.
void AppointmentTest::deskOneDayRangeAndRoom()
{
    addDeskVisits();
    Tprint_appointment desk;
    desk.DateTimePicker1->setDate(QDate::currentDate().addDays(-1));
    desk.DateTimePicker2->setDate(QDate::currentDate().addDays(-1));
    desk.Button33->click();
    QCOMPARE(visitsListed(desk), QStringList{"ABCD1000004"});
    desk.DateTimePicker2->setDate(QDate::currentDate());
    desk.ComboBox1->setCurrentText("R02");
    desk.Button33->click();
    QCOMPARE(visitsListed(desk), QStringList{"ABCD1000002"});
}

// "08" is found anywhere in the card number: at the start of visit 4's, inside 11008... of visit 2
// and 3080... of visit 1. Ordered by card that gives 4, 2, 1. The WXYZ visit's card also contains
// 08 but belongs to the other series.
void AppointmentTest::deskCardSearchOrderedByCard()
{
    addDeskVisits();
    Tprint_appointment desk;
    // Reaches back one day so that yesterday's visit is part of the search.
    desk.DateTimePicker1->setDate(QDate::currentDate().addDays(-1));
    testing::component<QAbstractButton>(desk, "RadioGroup1_1")->click();
    desk.Edit1->setText("08");
    desk.Button1->click();
    QCOMPARE(desk.searchMode(), Tprint_appointment::SearchMode::Individual);
    QCOMPARE(visitsListed(desk), (QStringList{"ABCD1000004", "ABCD1000002", "ABCD1000001"}));
    // The doctor's name instead of the patient's.
    testing::component<QAbstractButton>(desk, "RadioGroup2_1")->click();
    QCOMPARE(desk.RadioGroup1->title(), QString("  ค้นหา จากแพทย์  "));
    // Back from card to name; together with the doctor choice above, the text is now looked up in
    // maker_name.
    testing::component<QAbstractButton>(desk, "RadioGroup1_0")->click();
    desk.Edit1->setText("สอง");
    desk.Button1->click();
    QCOMPARE(visitsListed(desk), QStringList{"ABCD1000002"});
}

// Opens the editor on one visit, changes the appointment and checks that the rest of the row and
// the other visits stay as they were.
void AppointmentTest::deskEditorSavesTheFourColumns()
{
    addDeskVisits();
    Tprint_appointment desk;
    desk.show();
    desk.Button33->click();
    // This visit is last in the list sorted by name, so the later move to the first row really
    // changes the cursor.
    desk.Query1->locate("serv_no", "ABCD1000001");
    desk.Button4->click();
    QVERIFY(desk.Panel1->isVisible());
    QCOMPARE(desk.Edit3->text(), QString("ค ผู้ป่วย"));
    QVERIFY(desk.Edit3->isReadOnly());
    testing::saveWindowPicture(desk, "appointment-desk");
    // Joins columns the editor must not touch. In SQL one null would make the whole text null and
    // the comparison below meaningless; addDeskVisits() fills all five.
    const QString before =
        f->folder
            .scalar("select serv_date || process || total || cust_name || maker_name from "
                    "service where serv_no = 'ABCD1000001'")
            .toString();
    desk.MaskEdit1->setText("05/02/2569");
    desk.Edit6->setText("09:00");
    desk.Memo1->setPlainText("ฉีดยา");
    desk.MaskEdit2->setText("นำบัตรมาด้วย");
    desk.Query1->first(); // a move in the list does not change which visit the editor saves
    desk.Button6->click();
    QVERIFY(!desk.Panel1->isVisible());
    // After the save the list stands on the saved visit again, not on the first row it had been
    // moved to.
    QCOMPARE(desk.Query1->text("serv_no"), QString("ABCD1000001"));
    QCOMPARE(f->folder
                 .scalar("select app_date || '|' || app_time || '|' || app_for || '|' || "
                         "app_prepare from service where serv_no = 'ABCD1000001'")
                 .toString(),
             QString("05/02/2569|09:00|ฉีดยา|นำบัตรมาด้วย"));
    QCOMPARE(f->folder
                 .scalar("select serv_date || process || total || cust_name || maker_name from "
                         "service where serv_no = 'ABCD1000001'")
                 .toString(),
             before);
    // Exactly one row has the new date, so the update was limited to the edited visit.
    QCOMPARE(f->folder.scalar("select count(*) from service where app_date = '05/02/2569'").toInt(),
             1);
    QCOMPARE(desk.Edit6->maxLength(), 5);
    QCOMPARE(desk.MaskEdit2->maxLength(), 40);
}

void AppointmentTest::deskRefusesAnInvalidDate()
{
    addDeskVisits();
    Tprint_appointment desk;
    desk.show();
    desk.Button33->click();
    desk.Button4->click();
    // Complete in form, but February has no 31st day.
    desk.MaskEdit1->setText("31/02/2569");
    desk.Button6->click();
    QVERIFY(desk.Panel1->isVisible());
    QCOMPARE(f->ui.lastText(), QString("ข้ อ ม ู ล วัน เดือน ปี ผิด ต้องตรวจสอบทันที"));
    QCOMPARE(f->folder.scalar("select count(*) from service where app_date = '31/02/2569'").toInt(),
             0);
    // A real day, but written without leading zeros: it is refused as incomplete, with a different
    // message from the one above.
    desk.MaskEdit1->setText("1/2/2569");
    desk.Button6->click();
    QCOMPARE(f->ui.lastText(), QString("ข้อมูล วัน เดือน ปี  ไม่ครบ"));
    QCOMPARE(f->folder.scalar("select count(*) from service where app_date = '1/2/2569'").toInt(),
             0);
}

// The visit was deleted at another desk while the editor was open: the save says so, and the
// editor stays open with what was typed.
void AppointmentTest::deskSaveForADeletedVisitSaysSo()
{
    addDeskVisits();
    Tprint_appointment desk;
    desk.show();
    desk.Button33->click();
    desk.Query1->locate("serv_no", "ABCD1000001");
    desk.Button4->click();
    desk.MaskEdit1->setText("05/02/2569");
    desk.Memo1->setPlainText("ฉีดยา");
    // Goes straight to the database, so the desk's list and open editor still hold the visit.
    f->folder.exec("delete from service where serv_no = 'ABCD1000001'");
    // Drops earlier prompts, so the comparison below sees only what the save says.
    f->ui.clear();
    desk.Button6->click();
    QCOMPARE(f->ui.texts(), QStringList{"ไม่พบใบสำคัญนี้ อาจถูกลบจากเครื่องอื่นแล้ว ยังไม่ได้บันทึกการนัด..."});
    QVERIFY(desk.Panel1->isVisible());
    QCOMPARE(desk.Memo1->toPlainText(), QString("ฉีดยา"));
    QCOMPARE(desk.MaskEdit1->text(), QString("05/02/2569"));
}

QTEST_MAIN(AppointmentTest)
#include "tst_appointment.moc"
