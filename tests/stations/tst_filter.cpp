// The screening desk: a new visit with its screening record and queue number, edits that keep
// both numbers and put the visit back to state 0, refused entries that write nothing, deletes,
// access levels, the photo path, and two desks saving at once on one database.

#include "core/FormRegistry.h"
#include "core/text/DateText.h"
#include "db/Connection.h"
#include "db/Query.h"
#include "db/Transaction.h"
#include "stations/StationsForms.h"
#include "tests/fixtures/ScriptedUi.h"
#include "tests/fixtures/ShortBusyWait.h"
#include "tests/stations/ScreeningDesk.h"

#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>
#include <memory>

using namespace screeningtest;
using testing::DataFolderFixture;
using testing::ScriptedUi;

namespace
{
// The caption of the question asked when a number series has no visit yet. Tests compare captions
// and message texts letter for letter, so the odd spaces and dots in these strings must stay as
// they are.
const QString firstNumberCaption = QStringLiteral("กำหนดเลขที่ใบสำคัญครั้งแรก");
const QString saved = QStringLiteral("Data Save ...");
const QString cannotSave = QStringLiteral("ไม่สามารถ บันทึกได้ตอนนี้...");

// One test's clinic. The order in the constructor matters: the database is seeded before the
// globals are loaded from it, and the access level is set last so that loading cannot overwrite
// it. Tests create a Desk before the TFilter, so the window is built with the level already set
// and is destroyed while the database still exists.
struct Desk {
    DataFolderFixture f;
    explicit Desk(int level = 1)
    {
        seedClinic(f.db());
        f.loadGlobals();
        main_user_level = level;
    }
    QVariant value(const QString &sql, const QVariantMap &p = {}) { return f.scalar(sql, p); }
    // The table name is joined into the SQL because a name cannot be bound as a parameter. Pass
    // literal table names here, not values.
    int count(const QString &table) { return value("select count(*) from " + table).toInt(); }
    // Writes a visit straight into service, past the window. It makes no filter row and moves
    // neither meter_filter nor que, so tests that start from it can expect those counters at 0 or
    // empty unless they set them themselves.
    void visit(const QString &no, const QString &custNo, int process)
    {
        // The diagnosis, sickness and the 350 totals are what the stations would have written.
        // editPutsVisitBackToStateZero checks that they survive an edit at this desk.
        f.exec("insert into service (serv_no, serv_date, cust_no, cust_name, room_no, maker_name,"
               " process, rem, sum, total, sickness) values (:n, :d, :c, 'x', 'R2', 'พญ.สมหญิง',"
               " :p, 'วินิจฉัย', 350, 350, 'หวัด')",
               {{"n", no}, {"d", today()}, {"c", custNo}, {"p", process}});
    }
};
} // namespace

// Qt Test runs these slots in the order they are declared, and a slot ending in _data supplies the
// rows for the slot it is named after. Apart from desk(), which works on its parent's database,
// each test builds its own Desk, so no test relies on rows left by an earlier one.
class FilterTest : public QObject
{
    Q_OBJECT
private slots:
    void opensFromTheFormTableAndClosesItself();
    void addStoresVisitRecordAndCounters();
    void vatModeSavesInTheVatSeries();
    void ageIsTakenAtTheVisitDate();
    void numbersOfAddEditAndQueueReset();
    void editPutsVisitBackToStateZero_data();
    void editPutsVisitBackToStateZero();
    void editOfAVisitDeletedMeanwhileIsNotSaved();
    void savedVisitLeavesAddWhenTheListCannotBeReread();
    void doctorListAndDepartment();
    void refusedEntryWritesNothing_data();
    void refusedEntryWritesNothing();
    void refusedFirstNumberKeepsTheEntry();
    void deleteVisit_data();
    void deleteVisit();
    void deleteRefusedForALineSavedDuringTheQuestion();
    void lockedDatabaseReportsFailure();
    void boxesTakeAtMostTheirColumnsWidth();
    void accessByLevel_data();
    void accessByLevel();
    void photoOfPatient_data();
    void photoOfPatient();
    void patientSearch_data();
    void patientSearch();
    void twoDesksAddAtOnce();
    // Has to be a private slot so that the child processes can pick it by name on the command
    // line. In an ordinary run it is called too, and skips itself.
    void desk();
};

void FilterTest::opensFromTheFormTableAndClosesItself()
{
    Desk d;
    ScriptedUi ui;
    // The form is opened by its name, so the stations' forms must be registered before forms::open
    // is called.
    registerStationsForms();
    // A QPointer turns null when its widget is destroyed, which is how the test sees that the
    // window deleted itself rather than just hiding.
    QPointer<QWidget> w = forms::open("TFilter");
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QString("  คัดกรอง  "));
    QCOMPARE(part<QLineEdit>(*w, "MaskEdit2")->displayText(), EmptyThaiDate);
    click(*w, "SpeedButton2");
    // A deferred delete waits for the event loop, which does not run inside a test slot. Sending
    // those events by hand makes the delete happen now; without it the pointer would still be set
    // on the next line.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(w.isNull());
    QCOMPARE(ui.prompts().size(), 0);
}

void FilterTest::addStoresVisitRecordAndCounters()
{
    Desk d;
    ScriptedUi ui;
    // The service table is still empty, so the first save asks for the number the series starts
    // with. The answer must be six digits, and it becomes the tail of ABCD1000001.
    ui.answerText("000001");
    TFilter w;
    w.show();
    addVisit(w);

    // Two prompts in order: the first-number question, then the saved message. A further warning
    // or question would fail the count.
    QCOMPARE(ui.prompts().size(), 2);
    QCOMPARE(ui.prompts().at(0).caption, firstNumberCaption);
    QCOMPARE(ui.prompts().at(0).value, QString("000001"));
    QCOMPARE(ui.lastText(), saved);
    QCOMPARE(w.mode(), QString("normal"));

    db::Query v(d.f.db());
    v.setSql("select * from service");
    v.open();
    QCOMPARE(v.recordCount(), 1);
    const QString date = today();
    // The bill number is built from the date and the patient. For a date of 05/02/2567, mid(8, 2)
    // gives 67 and mid(3, 2) gives 02; the series digit 1 and the code C0001 follow, so pbill is
    // 67021C0001.
    const QVariantMap expected = {
        {"serv_no", "ABCD1000001"},
        {"pbill", date.mid(8, 2) + date.mid(3, 2) + "1C0001"},
        {"of_no", "000"},
        {"serv_date", date},
        {"cust_no", "C0001"},
        {"cust_name", "กมล ใจดี"},
        {"cust_card", "1100100100011"},
        {"cust_cre", "30 ว."},
        {"damage", "ไข้ ไอ"},
        {"room_no", "R1"},
        {"maker_no", "D01"},
        {"maker_name", "นพ.สมชาย"},
        {"sickness", ""},
        {"rem", ""},
        {"spr_no", ""},
        {"type_business", ""},
    };
    // The column name is the failure message, so a mismatch says which field is wrong. A null
    // QString equals an empty one, so this loop cannot tell NULL from empty text; the count
    // queries further down do that.
    for (auto it = expected.begin(); it != expected.end(); ++it)
        QVERIFY2(v.text(it.key()) == it.value().toString(), qPrintable(it.key()));
    QCOMPARE(v.number("maker_perc"), 10.0);
    QCOMPARE(v.integer("process"), 0);
    QCOMPARE(v.integer("fg_ok"), 0); // credit, not cash
    QCOMPARE(v.integer("tax"), 0);
    QCOMPARE(v.number("sum"), 0.0);
    QCOMPARE(v.number("total"), 0.0);
    // A new visit has no service time, end or appointment yet, and these columns must be NULL,
    // unlike the text columns, which hold empty strings.
    QVERIFY(v.isNull("serv_time"));
    QVERIFY(v.isNull("end_service"));
    QVERIFY(v.isNull("app_date"));
    // The due date comes from the visit date and the patient's credit term. The expected value
    // uses the same helper, so this checks which two inputs reach it.
    QCOMPARE(v.text("due_date"), DueDateText(date, "30 ว."));
    // empty texts are stored as text, not NULL
    QCOMPARE(d.value("select count(*) from service where sickness is null or sick_group is null"
                     " or rem is null or spr_no is null or type_business is null")
                 .toInt(),
             0);
    QCOMPARE(d.value("select count(*) from filter where etc1 is null or etc4 is null").toInt(), 0);

    db::Query s(d.f.db());
    s.setSql("select * from filter");
    s.open();
    QCOMPARE(s.recordCount(), 1);
    QCOMPARE(s.text("inv_no"), QString("ABCD1000001"));
    QCOMPARE(s.text("inv_date"), date);
    QCOMPARE(s.integer("filter_que"), 1);
    QCOMPARE(s.text("cust_no"), QString("C0001"));
    QCOMPARE(s.text("sys") + ":" + s.text("dia") + ":" + s.text("pulse"), QString("120:80:72"));
    QCOMPARE(s.text("weight"), QString("60"));
    QCOMPARE(s.text("etc4"), QString(""));
    QCOMPARE(s.text("remark"), QString("แพ้ฝุ่น")); // the register's remark, taken at the pick
    // meter_filter holds the last queue number issued and que holds the last visit number. Both
    // must agree with the rows just saved, or the next add would repeat a number.
    QCOMPARE(d.value("select filter_que from meter_filter").toInt(), 1);
    QCOMPARE(d.value("select que_srv_n from que where que_no = '0'").toString(),
             QString("ABCD1000001"));
    QCOMPARE(part<QLabel>(w, "Label50")->text(), QString("1"));
    QCOMPARE(part<QLineEdit>(w, "Edit18")->text(), QString("ABCD1000001"));
}

// Under VAT the visit is numbered in the second series, carries the 7 % rate and moves the
// VAT counter; the lump-sum series stays untouched, and the desk lists the VAT series.
void FilterTest::vatModeSavesInTheVatSeries()
{
    Desk d;
    // The switch is changed after Desk has loaded the globals but before the window is built, so
    // the test expects the window to pick the setting up from servsys itself.
    d.f.exec("update servsys set F_PER1 = '1'");
    d.visit("ABCD1000007", "C0002", 0); // a lump-sum visit of today: not listed under VAT
    ScriptedUi ui;
    ui.answerText("000001");
    TFilter w;
    w.show();
    addVisit(w);

    QCOMPARE(ui.lastText(), saved);
    QCOMPARE(d.value("select tax from service where serv_no = 'WXYZ2000001'").toInt(), 7);
    const QString date = today();
    QCOMPARE(d.value("select pbill from service where serv_no = 'WXYZ2000001'").toString(),
             date.mid(8, 2) + date.mid(3, 2) + "2C0001");
    // The VAT series keeps its last number in que_srv_v, a separate column from the que_srv_n used
    // by the lump-sum series.
    QCOMPARE(d.value("select que_srv_v from que where que_no = '0'").toString(),
             QString("WXYZ2000001"));
    QCOMPARE(d.value("select count(*) from filter where inv_no = 'WXYZ2000001'").toInt(), 1);
    QCOMPARE(part<QLineEdit>(w, "Edit18")->text(), QString("WXYZ2000001"));
    // ABCD1000007 sorts before WXYZ2000001, so if the lump-sum visit were in the list, moving to
    // the first row would land on it.
    click(w, "nbFirst");
    QCOMPARE(part<QLineEdit>(w, "Edit18")->text(), QString("WXYZ2000001"));
}

// The age beside a listed visit is the patient's age at its date, as at the stations.
void FilterTest::ageIsTakenAtTheVisitDate()
{
    Desk d;
    // The stored date is in the Buddhist era: 20/01/2553 is 20 January 2010. The patient was born
    // on 15/01/2543, so the age at the visit is 10 years and 5 days, shown as 10 years and 0
    // months.
    d.f.exec("insert into service (serv_no, serv_date, cust_no, cust_name, room_no, maker_name,"
             " process) values ('ABCD1000001', '20/01/2553', 'C0001', 'x', 'R1', 'นพ.สมชาย', 0)");
    ScriptedUi ui;
    TFilter w;
    w.show();
    // The picker takes a Gregorian date, 543 years below the stored one. It is moved back to reach
    // the 2010 visit, and Button16 then reads the list again.
    part<QDateEdit>(w, "DateTimePicker1")->setDate(QDate(2010, 1, 1));
    click(w, "Button16");
    QCOMPARE(part<QLineEdit>(w, "Edit18")->text(), QString("ABCD1000001"));
    QCOMPARE(part<QLineEdit>(w, "Edit3")->text(), QString("10 ป-0 ด")); // born 15/01/2543
}

void FilterTest::numbersOfAddEditAndQueueReset()
{
    Desk d;
    ScriptedUi ui;
    // No answer is scripted for the first-number question. The test relies on the reply ScriptedUi
    // gives by itself leading to 000001, since the numbers below count up from there.
    TFilter w;
    w.show();
    addVisit(w);
    Entry second;
    second.patientName = "ขจร สายลม";
    second.doctor = "นพ.สมชา"; // no exact match in the doctor register
    addVisit(w, second);
    // A doctor who is not in the register is saved by the typed name, with an empty number and a
    // percentage of 0. In SQL, joining NULL with || gives NULL, so the expected text also proves
    // that none of the three columns is NULL.
    QCOMPARE(d.value("select maker_no || '|' || maker_name || '|' || cast(maker_perc as integer)"
                     " from service where serv_no = 'ABCD1000002'")
                 .toString(),
             QString("|นพ.สมชา|0"));
    QCOMPARE(d.value("select filter_que from filter where inv_no = 'ABCD1000002'").toInt(), 2);
    // The second patient pays cash, so the flag is 1, against 0 for the credit patient in
    // addStoresVisitRecordAndCounters.
    QCOMPARE(d.value("select fg_ok from service where serv_no = 'ABCD1000002'").toInt(), 1);
    QCOMPARE(d.value("select que_srv_n from que where que_no = '0'").toString(),
             QString("ABCD1000002"));

    // an edit of the first visit changes neither its numbers nor the counters
    click(w, "nbFirst");
    // SpeedButton27 opens the listed visit for editing and Button29 saves it. The save must update
    // the existing rows: two visits remain, and the queue counter stays at 2.
    click(w, "SpeedButton27");
    type(w, "Edit33", "61");
    click(w, "Button29");
    QCOMPARE(ui.lastText(), saved);
    QCOMPARE(d.count("service"), 2);
    QCOMPARE(d.value("select filter_que from filter where inv_no = 'ABCD1000001'").toInt(), 1);
    QCOMPARE(d.value("select weight from filter where inv_no = 'ABCD1000001'").toString(),
             QString("61"));
    QCOMPARE(d.value("select filter_que from meter_filter").toInt(), 2);
    QCOMPARE(part<QLineEdit>(w, "Edit18")->text(), QString("ABCD1000001"));

    // the maintenance reset sets the counter back; the next add is queue 1 again
    d.f.exec("update meter_filter set filter_que = 0");
    // The two counters are independent: after the reset the queue number starts again at 1, while
    // the visit number goes on to ABCD1000003.
    addVisit(w);
    QCOMPARE(d.value("select filter_que from filter where inv_no = 'ABCD1000003'").toInt(), 1);
    QCOMPARE(d.value("select filter_que from meter_filter").toInt(), 1);
    QCOMPARE(ui.texts(ui::PromptKind::Input).size(), 1); // only the empty series asked
}

void FilterTest::editPutsVisitBackToStateZero_data()
{
    QTest::addColumn<bool>("hasRecord");
    QTest::newRow("with its screening record") << true;
    QTest::newRow("without one (none is made)") << false;
}

// Saving a visit again at screening sends it back to the doctor's queue, whatever state it
// had reached; what the stations wrote stays.
void FilterTest::editPutsVisitBackToStateZero()
{
    QFETCH(bool, hasRecord);
    Desk d;
    d.visit("ABCD1000007", "C0002", 3);
    // Queue number 9 is far from what a fresh issue would give, because meter_filter still stands
    // at 0. If the edit took a new number, the record would show 1 instead of 9.
    if (hasRecord)
        d.f.exec("insert into filter (inv_no, inv_date, filter_que, cust_no, glucose) values"
                 " ('ABCD1000007', :d, 9, 'C0002', '95')",
                 {{"d", today()}});
    ScriptedUi ui;
    TFilter w;
    w.show();
    // Without a screening record the queue label shows 0 rather than staying blank or keeping an
    // older number.
    QCOMPARE(part<QLabel>(w, "Label50")->text(), QString(hasRecord ? "9" : "0"));
    click(w, "SpeedButton27");
    // The pressure typed here goes to the screening record. Where there is none, the save still
    // succeeds and the symptoms reach service, but no filter row is created to hold the 130.
    type(w, "Edit34", "130");
    type(w, "Edit126", "ปวดหัว");
    click(w, "Button29");
    QCOMPARE(ui.texts(), QStringList{saved});
    QCOMPARE(d.value("select process from service").toInt(), 0);
    QCOMPARE(d.value("select damage from service").toString(), QString("ปวดหัว"));
    QCOMPARE(d.value("select rem from service").toString(), QString("วินิจฉัย"));
    QCOMPARE(d.value("select sickness from service").toString(), QString("หวัด"));
    QCOMPARE(d.value("select total from service").toDouble(), 350.0);
    QCOMPARE(d.value("select serv_no from service").toString(), QString("ABCD1000007"));
    QCOMPARE(d.count("filter"), hasRecord ? 1 : 0);
    if (hasRecord) {
        QCOMPARE(d.value("select filter_que from filter").toInt(), 9);
        QCOMPARE(d.value("select sys from filter").toString(), QString("130"));
        QCOMPARE(d.value("select glucose from filter").toString(), QString("95"));
    }
    // The counter was 0 before the edit and must still be 0, with or without a record.
    QCOMPARE(d.value("select filter_que from meter_filter").toInt(), 0);
}

// Another desk deletes the visit while it is edited here: the save says it could not save and
// keeps the entry, instead of "Data Save ..." over a visit that is no longer there.
void FilterTest::editOfAVisitDeletedMeanwhileIsNotSaved()
{
    Desk d;
    d.visit("ABCD1000007", "C0002", 0);
    d.f.exec("insert into filter (inv_no, inv_date, filter_que, cust_no) values"
             " ('ABCD1000007', :d, 9, 'C0002')",
             {{"d", today()}});
    ScriptedUi ui;
    TFilter w;
    w.show();
    click(w, "SpeedButton27");
    type(w, "Edit126", "ปวดหัว");
    // The rows go after the window has entered edit mode, so it still shows a visit that is no
    // longer stored. The save then has no row to update, and must notice that instead of reporting
    // success.
    d.f.exec("delete from filter");
    d.f.exec("delete from service");
    click(w, "Button29");
    QCOMPARE(ui.texts(), QStringList{cannotSave});
    // Staying in edit mode keeps the typed text on screen. The counts below check that the save
    // did not bring the deleted rows back.
    QCOMPARE(w.mode(), QString("edit"));
    QCOMPARE(d.count("service"), 0);
    QCOMPARE(d.count("filter"), 0);
}

// The new visit is committed, but the list cannot be read again just then: the desk still
// leaves "add", so pressing Save once more makes no second visit.
void FilterTest::savedVisitLeavesAddWhenTheListCannotBeReread()
{
    Desk d;
    ScriptedUi ui;
    TFilter w;
    w.show();
    enterNewVisit(w, Entry());
    bool broken = false;
    // The change of the number box serves as the hook for the fault. When the new ABCD number
    // appears there, the service table is renamed away, so reading the list fails. The flag is set
    // before the rename, so the fault is caused once even if the box changes again. The hook is
    // connected after the entry is filled in, so earlier changes do not trigger it.
    QObject::connect(part<QLineEdit>(w, "Edit18"), &QLineEdit::textChanged, &w,
                     [&](const QString &number) {
                         if (broken || !number.startsWith("ABCD"))
                             return;
                         broken = true;
                         d.f.exec("alter table service rename to service_away");
                     });
    click(w, "Button29");
    // Guards the test itself: if the number never reached the box, no fault was caused and the
    // checks below would prove nothing.
    QVERIFY(broken);
    // The table must get its name back before the visits can be counted.
    d.f.exec("alter table service_away rename to service");
    QCOMPARE(d.count("service"), 1);
    QVERIFY(w.mode() != QString("add"));
    // QPushButton::click() does nothing on a disabled button, so the test accepts either a
    // disabled Save or one that does nothing harmful. What counts is that there is still one visit
    // afterwards.
    part<QPushButton>(w, "Button29")->click();
    QCOMPARE(d.count("service"), 1);
}

// The doctor list fills the doctor box; the room shows its department.
void FilterTest::doctorListAndDepartment()
{
    Desk d;
    ScriptedUi ui;
    TFilter w;
    w.show();
    click(w, "SpeedButton26");
    click(w, "Button4");
    QCOMPARE(part<QLabel>(w, "Label53")->text(), QString("MED")); // first room chosen
    click(w, "Button1");
    QVERIFY(part<QWidget>(w, "Panel15")->isVisible());
    // The typed text is the start of a doctor's name. Button32 then takes the match, closes the
    // panel and puts the full name in the box.
    typeInto(part<QLineEdit>(w, "Edit42"), "พญ");
    click(w, "Button32");
    QVERIFY(!part<QWidget>(w, "Panel15")->isVisible());
    QCOMPARE(part<QComboBox>(w, "ComboBox2")->currentText(), QString("พญ.สมหญิง"));
    QComboBox *room = part<QComboBox>(w, "Edit25");
    room->setCurrentIndex(1);
    // Qt emits activated when a user picks an item, not when code calls setCurrentIndex, so the
    // signal is sent by hand to act as the user's choice.
    emit room->activated(1);
    QCOMPARE(part<QLabel>(w, "Label53")->text(), QString("DEN"));
    QCOMPARE(ui.prompts().size(), 0);
}

void FilterTest::refusedEntryWritesNothing_data()
{
    QTest::addColumn<QString>("doctor");
    QTest::addColumn<QString>("room");
    QTest::addColumn<QString>("date");
    QTest::addColumn<bool>("pickPatient");
    QTest::addColumn<QStringList>("messages");
    // One message covers both a missing doctor and a missing room, so those two rows expect the
    // same text.
    const QString missing = " ขาดข้อมูลแพทย์ หรือ ข้อมูลห้องตรวจ...";
    QTest::newRow("no doctor") << ""
                               << "R1" << today() << true << QStringList{missing};
    QTest::newRow("no room") << "นพ.สมชาย"
                             << "" << today() << true << QStringList{missing};
    // April has 30 days, so this date is complete but does not exist. The next row is the other
    // way to fail: a gap in the day.
    QTest::newRow("impossible date") << "นพ.สมชาย"
                                     << "R1"
                                     << "31/04/2567" << true << QStringList{"ข้อมูลวันที่ผิด..."};
    QTest::newRow("incomplete date") << "นพ.สมชาย"
                                     << "R1"
                                     << "1 /02/2567" << true << QStringList{"ข้อมูลวันที่ผิด..."};
    // A date left blank is refused without any message, hence the empty list. The mode and the
    // counts are what show that nothing was saved.
    QTest::newRow("empty date mask") << "นพ.สมชาย"
                                     << "R1"
                                     << "" << true << QStringList{};
    // Add clears the patient of the listed visit; leaving the pick page without one is refused
    QTest::newRow("no patient") << "นพ.สมชาย"
                                << "R1" << today() << false << QStringList{"ขาดข้อมูลลูกค้า - คนไข้..."};
}

void FilterTest::refusedEntryWritesNothing()
{
    QFETCH(QString, doctor);
    QFETCH(QString, room);
    QFETCH(QString, date);
    QFETCH(bool, pickPatient);
    QFETCH(QStringList, messages);
    Desk d;
    // This visit is listed when the window opens, so its patient C0001 is in the boxes before Add.
    // It is also the one row that must remain in service.
    d.visit("ABCD1000001", "C0001", 0);
    ScriptedUi ui;
    TFilter w;
    w.show();
    QCOMPARE(part<QLineEdit>(w, "Edit119")->text(), QString("C0001"));
    Entry e;
    e.doctor = doctor;
    if (pickPatient) {
        enterNewVisit(w, e);
    } else {
        // Button4 leaves the pick page without taking a patient, whereas Button5 takes the
        // selected one. The patient boxes must be empty here, or the new visit could be saved
        // under the patient of the listed one.
        click(w, "SpeedButton26");
        click(w, "Button4");
        part<QComboBox>(w, "ComboBox2")->setEditText(doctor);
        type(w, "Edit126", e.symptoms);
        QCOMPARE(part<QLineEdit>(w, "Edit119")->text(), QString());
        QCOMPARE(part<QLineEdit>(w, "Edit120")->text(), QString());
    }
    // Room and date are set after both branches, so each row's values are the ones in the boxes
    // when Save is pressed.
    part<QComboBox>(w, "Edit25")->setEditText(room);
    part<QLineEdit>(w, "MaskEdit2")->setText(date);
    click(w, "Button29");

    QCOMPARE(ui.texts(), messages);
    QCOMPARE(w.mode(), QString("add"));
    QCOMPARE(d.count("service"), 1);
    QCOMPARE(d.count("filter"), 0);
    QCOMPARE(d.value("select filter_que from meter_filter").toInt(), 0);
    // A counter that is NULL and one that is empty both mean that no number was issued; coalesce
    // lets the check accept either.
    QCOMPARE(d.value("select coalesce(que_srv_n, '') from que").toString(), QString());
    QCOMPARE(part<QLineEdit>(w, "Edit126")->text(), QString("ไข้ ไอ")); // typed text kept
}

// A first number that is not six digits stores nothing; the next try asks again.
void FilterTest::refusedFirstNumberKeepsTheEntry()
{
    Desk d;
    ScriptedUi ui;
    // The answers are used in order: the four-digit 1007 for the first save, and 001007 for the
    // second.
    ui.answerText("1007");
    ui.answerText("001007");
    TFilter w;
    w.show();
    enterNewVisit(w, Entry());
    click(w, "Button29");
    // The first text is the question itself, so mid(1) leaves just the messages that followed it.
    QCOMPARE(ui.texts().mid(1), QStringList{"ไม่ครบ 6 หลัก ยกเลิกแล้วเริ่มต้นใหม่ นะ."});
    QCOMPARE(w.mode(), QString("add"));
    QCOMPARE(d.count("service") + d.count("filter"), 0);
    QCOMPARE(d.value("select filter_que from meter_filter").toInt(), 0);
    // Clears the recorded prompts so that the next counts start from zero. The second scripted
    // answer must survive this, because the save below uses it.
    ui.clear();
    click(w, "Button29");
    QCOMPARE(ui.count(ui::PromptKind::Input), 1);
    QCOMPARE(ui.lastText(), saved);
    // The series prefix ABCD1 and the answer 001007 make ABCD1001007. Queue number 1 shows that
    // the refused first try used up no number.
    QCOMPARE(d.value("select inv_no || ':' || filter_que from filter").toString(),
             QString("ABCD1001007:1"));
}

void FilterTest::deleteVisit_data()
{
    QTest::addColumn<bool>("hasLine");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("visitsLeft");
    QTest::newRow("confirmed") << false << true
                               << QStringList{"ต้องการลบข้อมูลนี้ ?", "ข้อมูลถูกลบแล้ว  ..."} << 1;
    QTest::newRow("declined") << false << false
                              << QStringList{"ต้องการลบข้อมูลนี้ ?", "ไม่ดำเนินการลบข้อมูล ..."} << 2;
    // Lines are looked for before the question is asked, so the refusal is the sole message even
    // though a yes is scripted.
    QTest::newRow("visit with lines")
        << true << true
        << QStringList{"ไม่สามารถลบได้ มีข้อมูลการตรวจ-รักษา การใช้ยา / เวชภัณฑ์อยู่ก่อนแล้ว  "
                       "ต้องลบข้อมูลออกก่อน..."}
        << 2;
}

void FilterTest::deleteVisit()
{
    QFETCH(bool, hasLine);
    QFETCH(bool, confirm);
    QFETCH(QStringList, messages);
    QFETCH(int, visitsLeft);
    Desk d;
    d.visit("ABCD1000001", "C0001", 0);
    d.visit("ABCD1000002", "C0002", 0);
    // Only the second visit gets a filter row and a lap row, which is why both tables are expected
    // to hold visitsLeft - 1 rows: 0 after the delete, 1 when the visit stays.
    d.f.exec("insert into filter (inv_no, filter_que) values ('ABCD1000002', 2)");
    // The lab room's result of the visit goes with it, as at the stations: a reused number
    // must not show it under another patient.
    d.f.exec("insert into lap (serv_no, lap_no, lap_result) values ('ABCD1000002', 'CBC', 'x')");
    d.f.exec("update que set que_srv_n = 'ABCD1000002'");
    if (hasLine)
        d.f.exec("insert into service1 (serv_no, spr_no, qty) values ('ABCD1000002', 'P1', 1)");
    ScriptedUi ui;
    confirm ? ui.answerYes() : ui.answerNo();
    TFilter w;
    w.show();
    // The list opens on its last visit, so ABCD1000002 is the one that Delete acts on.
    QCOMPARE(part<QLineEdit>(w, "Edit18")->text(), QString("ABCD1000002"));
    click(w, "SpeedButton28");

    QCOMPARE(ui.texts(), messages);
    QCOMPARE(w.mode(), QString("normal"));
    QCOMPARE(d.count("service"), visitsLeft);
    QCOMPARE(d.count("filter"), visitsLeft - 1);
    QCOMPARE(d.count("lap"), visitsLeft - 1);
    // Deleting the newest visit moves the counter back to the number before it, so ABCD1000002
    // will be issued again. When the visit stays, so does the counter.
    QCOMPARE(d.value("select que_srv_n from que").toString(),
             QString(visitsLeft == 1 ? "ABCD1000001" : "ABCD1000002"));
    QCOMPARE(part<QLineEdit>(w, "Edit18")->text(),
             QString(visitsLeft == 1 ? "ABCD1000001" : "ABCD1000002"));
}

// A station saves a line of the visit while the delete question is open: the visit stays.
void FilterTest::deleteRefusedForALineSavedDuringTheQuestion()
{
    Desk d;
    d.visit("ABCD1000001", "C0001", 0);
    d.f.exec("insert into filter (inv_no, filter_que) values ('ABCD1000001', 1)");
    ScriptedUi ui;
    bool lineSaved = false;
    // Runs while the delete question is open. Returning false leaves other prompts to the usual
    // handling; returning true means that the answer set here is used.
    ui.decide = [&](const ui::Prompt &p, ui::Answer &a) {
        if (p.kind != ui::PromptKind::YesNo)
            return false;
        // A second connection plays the other station. Its insert can succeed only if the window
        // holds no write lock while it waits for the user, so lineSaved checks that as well.
        db::Connection other(d.f.connString(), "other_station");
        lineSaved =
            db::Query::execute(other.db(), "insert into service1 (serv_no, spr_no, qty) values "
                                           "('ABCD1000001', 'P1', 1)") == 1;
        a.accepted = true;
        return true;
    };
    TFilter w;
    w.show();
    click(w, "SpeedButton28");
    QVERIFY(lineSaved);
    // The question was asked, so the first look found no lines. The refusal after the yes shows
    // that lines are looked for again once the user has answered.
    QCOMPARE(ui.texts(), (QStringList{"ต้องการลบข้อมูลนี้ ?",
                                      "ไม่สามารถลบได้ มีข้อมูลการตรวจ-รักษา การใช้ยา / เวชภัณฑ์อยู่ก่อนแล้ว  "
                                      "ต้องลบข้อมูลออกก่อน..."}));
    QCOMPARE(w.mode(), QString("normal"));
    QCOMPARE(d.count("service"), 1);
    QCOMPARE(d.count("filter"), 1);
    QCOMPARE(d.count("service1"), 1);
}

// Vital signs, room and symptoms longer than their columns are cut where they are typed.
void FilterTest::boxesTakeAtMostTheirColumnsWidth()
{
    Desk d;
    ScriptedUi ui;
    ui.answerText("000001");
    TFilter w;
    w.show();
    Entry e;
    e.weight = QString(25, '6');
    e.pulse = "72 ครั้งต่อนาทีขณะพัก";
    // The limits count characters, not bytes. This Thai letter takes three bytes in UTF-8, yet 100
    // of the 130 letters are kept. The pulse text above is likewise cut to its first 10
    // characters.
    e.symptoms = QString(130, QChar(0x0E01));
    enterNewVisit(w, e);
    part<QComboBox>(w, "Edit25")->setEditText(QString(15, 'R'));
    QCOMPARE(part<QComboBox>(w, "Edit25")->currentText(), QString(10, 'R'));
    // The cut room name was there to test the box; a normal room goes back in before the save.
    part<QComboBox>(w, "Edit25")->setEditText("R1");
    click(w, "Button29");
    QCOMPARE(ui.lastText(), saved);
    QCOMPARE(d.value("select weight from filter").toString(), QString(10, '6'));
    QCOMPARE(d.value("select pulse from filter").toString(), e.pulse.left(10));
    QCOMPARE(d.value("select damage from service").toString(), e.symptoms.left(100));
}

// Another desk holds the write lock past the busy timeout: the save keeps the entry and takes
// no numbers; the delete never says the visit was deleted.
void FilterTest::lockedDatabaseReportsFailure()
{
    // Created before the Desk, so the short wait is already in force when the connections are
    // opened and lasts until they are closed.
    testing::ShortBusyWait shortWait;
    Desk d;
    // Besides being the visit to delete later, this row means the number series exists. The save
    // therefore asks no first-number question, and the failure message is the only text.
    d.visit("ABCD1000001", "C0001", 0);
    ScriptedUi ui;
    ui.answerYes();
    TFilter w;
    w.show();
    enterNewVisit(w, Entry());
    // Another desk's open write transaction.
    auto other = std::make_unique<db::Connection>(d.f.connString(), "other_desk");
    // Held by pointers so that the lock can be released in the middle of the test, before the
    // final counts.
    auto otherLock = std::make_unique<db::Transaction>(other->db());
    // The desk's own words on screen, the database's in the log.
    const QRegularExpression lockError("lock", QRegularExpression::CaseInsensitiveOption);
    // ignoreMessage covers one message and fails the test if that message never comes. It is
    // therefore set again before the delete, and both calls also check that the database error is
    // logged.
    QTest::ignoreMessage(QtWarningMsg, lockError);
    click(w, "Button29");
    QCOMPARE(ui.texts(), QStringList{cannotSave});
    QCOMPARE(w.mode(), QString("add"));
    QCOMPARE(part<QLineEdit>(w, "Edit33")->text(), QString("60"));

    // Leaves add mode, so the window is back on the listed visit and Delete can be used.
    click(w, "SpeedButton30");
    ui.clear();
    QTest::ignoreMessage(QtWarningMsg, lockError);
    click(w, "SpeedButton28");
    QCOMPARE(ui.texts(),
             (QStringList{"ต้องการลบข้อมูลนี้ ?", "ไม่สามารถลบข้อมูล ขณะนี้ได้ อาจเกิดจาก User อื่นกำลัง "
                                             "Lock ข้อมูล อยู่ "}));
    QCOMPARE(w.mode(), QString("normal"));
    // The transaction must end before the connection it runs on is closed, so the two are released
    // in this order.
    otherLock.reset();
    other.reset();
    QCOMPARE(d.count("service"), 1);
    QCOMPARE(d.count("filter"), 0);
    QCOMPARE(d.value("select filter_que from meter_filter").toInt(), 0);
}

void FilterTest::accessByLevel_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("addAndPrint");
    QTest::addColumn<bool>("editAndDelete");
    // The rows sit at the edges of the rule: level 0 may do nothing, levels 1 to 3 may do
    // everything, and from level 4 on adding and printing remain but editing and deleting do not.
    QTest::newRow("nobody logged in") << 0 << false << false;
    QTest::newRow("level 1") << 1 << true << true;
    QTest::newRow("level 3") << 3 << true << true;
    QTest::newRow("level 4") << 4 << true << false;
    QTest::newRow("level 7") << 7 << true << false;
}

void FilterTest::accessByLevel()
{
    QFETCH(int, level);
    QFETCH(bool, addAndPrint);
    QFETCH(bool, editAndDelete);
    Desk d(level);
    d.visit("ABCD1000001", "C0001", 0);
    ScriptedUi ui;
    TFilter w;
    w.show();
    QCOMPARE(part<QToolButton>(w, "SpeedButton26")->isEnabled(), addAndPrint);
    QCOMPARE(part<QToolButton>(w, "SpeedButton13")->isEnabled(), addAndPrint);
    QCOMPARE(part<QToolButton>(w, "SpeedButton27")->isEnabled(), editAndDelete);
    QCOMPARE(part<QToolButton>(w, "SpeedButton28")->isEnabled(), editAndDelete);
    // Save is disabled at each level here because the desk is neither adding nor editing. The
    // close button works even when nobody is logged in.
    QVERIFY(!part<QPushButton>(w, "Button29")->isEnabled());
    QVERIFY(part<QToolButton>(w, "SpeedButton2")->isEnabled());

    // an empty list leaves nothing to edit or delete, at any level
    d.f.exec("delete from service");
    // The buttons follow the list, so it must be read again before the deleted visit disappears
    // from it.
    click(w, "Button16");
    QVERIFY(!part<QToolButton>(w, "SpeedButton27")->isEnabled());
    QVERIFY(!part<QToolButton>(w, "SpeedButton28")->isEnabled());
    QCOMPARE(part<QLineEdit>(w, "Edit18")->text(), QString());
}

void FilterTest::photoOfPatient_data()
{
    QTest::addColumn<QString>("custNo");
    QTest::addColumn<QString>("label");
    QTest::newRow("own photo") << "C0001"
                               << "C0001.jpg";
    QTest::newRow("no photo file") << "C0002"
                                   << "ไม่พบรูป ...";
    QTest::newRow("code climbing out of the folder") << "../secret"
                                                     << "ไม่พบรูป ...";
    QTest::newRow("code naming a sub-folder") << "sub/C0001"
                                              << "ไม่พบรูป ...";
}

void FilterTest::photoOfPatient()
{
    QFETCH(QString, custNo);
    QFETCH(QString, label);
    Desk d;
    QDir(d.f.dataPath()).mkpath("pict_member/sub");
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(Qt::red);
    // These files exist at the places the odd codes would lead to: ../secret from pict_member
    // reaches secret.jpg, and sub/C0001 reaches the copy in the sub-folder. The "not found" label
    // therefore shows that the code was refused, not that the file was missing.
    for (const QString &file :
         QStringList{"pict_member/C0001.jpg", "pict_member/sub/C0001.jpg", "secret.jpg"})
        QVERIFY(img.save(d.f.dataPath() + file, "JPG"));
    // Blue marks the picture shown when a patient has no photo of their own, and red marks the
    // real photos.
    img.fill(Qt::blue);
    QVERIFY(img.save(d.f.dataPath() + "pict_member/temp.jpg", "JPG"));
    d.visit("ABCD1000001", custNo, 0);
    ScriptedUi ui;
    TFilter w;
    w.show();
    click(w, "Button16"); // the clinic picture stays until the list moves
    QCOMPARE(part<QLabel>(w, "Label20")->text(), label);
    const QImage shown = part<QLabel>(w, "Image1")->pixmap().toImage();
    QVERIFY(!shown.isNull());
    // JPEG is lossy, so the colour is not exactly the one painted. Comparing red with blue is
    // enough to tell the two pictures apart.
    const QColor c = shown.pixelColor(4, 4);
    QCOMPARE(c.red() > c.blue(), label != "ไม่พบรูป ...");
}

void FilterTest::patientSearch_data()
{
    // The number is the suffix of the radio button to press: 0 for the code, 1 for the start of
    // the name, 2 for any part of the name and 3 for the ID card.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("boxAfter");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("code prefix") << 0 << "C0003"
                                 << "C0003"
                                 << "C0003";
    QTest::newRow("name prefix") << 1 << "ขจร"
                                 << "ขจร สายลม"
                                 << "C0002";
    QTest::newRow("part of the name") << 2 << "ทอง"
                                      << "คมสัน ทองดี"
                                      << "C0003";
    // Without a match the box is emptied and the selection stays on the second row, so C0002 is
    // the patient taken. The quote row below ends the same way.
    QTest::newRow("part of the name, no match") << 2 << "ไม่มี"
                                                << ""
                                                << "C0002";
    QTest::newRow("ID card prefix") << 3 << "11001001000"
                                    << "กมล ใจดี"
                                    << "C0001";
    // Taken as plain text, this matches no name. If the quotes ended the SQL string, the condition
    // would hold for every patient and the box would be filled with a name.
    QTest::newRow("quote in the text stays text") << 2 << "x' or '1'='1"
                                                  << ""
                                                  << "C0002";
}

void FilterTest::patientSearch()
{
    QFETCH(int, mode);
    QFETCH(QString, typed);
    QFETCH(QString, boxAfter);
    QFETCH(QString, chosen);
    Desk d;
    ScriptedUi ui;
    TFilter w;
    w.show();
    click(w, "SpeedButton26");
    QCOMPARE(part<QLineEdit>(w, "Edit6")->text(), QString("กมล ใจดี")); // name mode, first name
    part<QRadioButton>(w, QString("RadioGroup3_%1").arg(mode).toLatin1())->click();
    // the list is ordered by the mode's column; move off the first row before the lookup
    part<QTableView>(w, "DBGrid4")->selectRow(1);
    QLineEdit *box = part<QLineEdit>(w, "Edit6");
    typeInto(box, typed);
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(box->text(), boxAfter);
    // Enter in the box moves to "ตกลง", and Enter there takes the patient.
    QTest::keyClick(part<QPushButton>(w, "Button5"), Qt::Key_Return);
    QCOMPARE(part<QLineEdit>(w, "Edit119")->text(), chosen);
    QCOMPARE(ui.prompts().size(), 0);
}

// Two desks, each its own process with its own connection, add visits on one database at the
// same time: every visit and every queue number is issued once, and none is lost.
void FilterTest::twoDesksAddAtOnce()
{
    Desk d;
    d.visit("ABCD1000000", "C0001", 0); // the series exists: no first-number question
    const int perDesk = 12;
    QList<QProcess *> desks;
    for (int i = 0; i < 2; ++i) {
        auto *p = new QProcess(this);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("SCREENING_DESK_DB", d.f.clinicFile());
        env.insert("SCREENING_DESK_PATH", d.f.dataPath());
        env.insert("SCREENING_DESK_COUNT", QString::number(perDesk));
        p->setProcessEnvironment(env);
        // Sends the children's test output to this process's own, so a failure inside a desk can
        // be read in the same log.
        p->setProcessChannelMode(QProcess::ForwardedChannels);
        desks << p;
    }
    // Both processes are set up first and then started in a loop of their own, so that their saves
    // overlap as much as possible. The argument "desk" makes the same program run that one slot.
    for (QProcess *p : desks)
        p->start(QCoreApplication::applicationFilePath(), {"desk"});
    for (QProcess *p : desks) {
        QVERIFY(p->waitForFinished(50000));
        // A Qt Test program returns its number of failed tests, so 0 means that each save in that
        // desk passed. A skipped desk would return 0 too; the row counts below would catch it.
        QCOMPARE(p->exitCode(), 0);
    }
    // Two desks with 12 visits each, plus the one seeded above, make 25 visits. The seeded visit
    // has no screening record, so filter holds 24.
    QCOMPARE(d.count("service"), 2 * perDesk + 1);
    QCOMPARE(d.count("filter"), 2 * perDesk);
    // 24 different queue numbers with a highest of 24 mean that 1 to 24 were issued with no gap
    // and no repeat.
    QCOMPARE(d.value("select count(distinct filter_que) from filter").toInt(), 2 * perDesk);
    QCOMPARE(d.value("select max(filter_que) from filter").toInt(), 2 * perDesk);
    QCOMPARE(
        d.value("select count(*) from filter f join service s on s.serv_no = f.inv_no").toInt(),
        2 * perDesk);
    QCOMPARE(d.value("select filter_que from meter_filter").toInt(), 2 * perDesk);
    // The seeded visit ends in 000000, so 24 adds bring the counter to ABCD1000024. The arguments
    // of arg pad the number to six digits with zeros.
    QCOMPARE(d.value("select que_srv_n from que").toString(),
             QString("ABCD1%1").arg(2 * perDesk, 6, 10, QChar('0')));
}

// Runs only as a child of twoDesksAddAtOnce.
void FilterTest::desk()
{
    const QString file = qEnvironmentVariable("SCREENING_DESK_DB");
    if (file.isEmpty())
        QSKIP("runs as a child process of twoDesksAddAtOnce");
    // Takes the place of the Desk fixture: the child must join the parent's database, not seed one
    // of its own.
    deskGlobals(file, qEnvironmentVariable("SCREENING_DESK_PATH"), 1);
    ScriptedUi ui;
    TFilter w;
    w.show();
    const int count = qEnvironmentVariableIntValue("SCREENING_DESK_COUNT");
    for (int i = 0; i < count; ++i) {
        addVisit(w);
        QCOMPARE(ui.lastText(), saved);
    }
    // One text for each visit: the saved message and nothing else. A first-number question or a
    // failed save in between would raise the count.
    QCOMPARE(ui.texts().size(), count);
}

// The class is declared in a .cpp file, so the code that moc generates for Q_OBJECT has to be
// included here, after the class.
QTEST_MAIN(FilterTest)
#include "tst_filter.moc"
