// The combined examination form: a new visit written in state 1 with its screening row and
// the counter row in one transaction, edits that keep what the screening desk stored, refused
// saves that write nothing, the screening boxes per state, the level rule of the edit, the
// doctor look-up, and the form and the screening desk saving visits at once from two processes.

#include "core/FormRegistry.h"
#include "core/Globals.h"
#include "core/text/DateText.h"
#include "db/Connection.h"
#include "db/Query.h"
#include "stations/StationsForms.h"
#include "stations/desks/cRecieve_Serv.h"
#include "stations/frame/VisitLinesStore.h"
#include "stations/pickers/cPickPatient.h"
#include "stations/pickers/cPickVisit.h"
#include "stations/screening/cFilter.h"
#include "tests/fixtures/FormDriver.h"
#include "tests/fixtures/ScriptedUi.h"
#include "tests/stations/OtherDesk.h"
#include "tests/stations/ScreeningDesk.h"
#include "tests/stations/StationData.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>
#include <memory>

using testing::ScriptedUi;
using testing::StationData;

namespace
{
// Compared with the whole list of messages in refusedInsertWritesNothing, so the wording, dots
// included, has to match the form's message exactly.
const QString cannotSave = "ไม่สามารถ บันทึกได้ตอนนี้...";
const QString patientName = "นายทดสอบ ระบบ";
const QString doctor = "นพ.สมชาย ใจดี";
// The eight single-line screening boxes, in the order enterNewVisit fills them. The note, Memo8,
// is a QPlainTextEdit and so is checked apart from this list.
const char *const screeningBoxes[] = {"Edit17", "Edit19", "Edit35", "Edit36",
                                      "Edit37", "Edit38", "Edit39", "Edit40"};

// Finds a component by name and type. The names are plain ASCII, so the Latin-1 conversion loses
// nothing.
template <typename T> T *part(QWidget &w, const char *name)
{
    return testing::component<T>(w, QString::fromLatin1(name));
}

void click(QWidget &w, const char *name)
{
    testing::clickComponent(w, QString::fromLatin1(name));
}

QString text(QWidget &w, const char *name)
{
    return part<QLineEdit>(w, name)->text();
}

// The caller owns the form. Tests declare Clinic and ScriptedUi before it, so on leaving the test
// the form is destroyed first, while the database and the scripted prompts still exist.
std::unique_ptr<TRecieve_Serv> openForm()
{
    auto w = std::make_unique<TRecieve_Serv>();
    w->resize(1366, 768);
    w->show();
    return w;
}

// What enterNewVisit types. It stays an aggregate so that a test can replace all the fields by
// position, as the empty-screening case does; moving a field would silently shift those values.
struct Typed {
    QString weight = "61", height = "172", sys = "118", dia = "79", pulse = "70";
    QString etc1 = "36.8", etc2 = "18", etc3 = "ok", note = "นอนน้อย";
    // The leading :: is needed: inside the struct the plain name means this member, which would
    // then be initialised from itself.
    QString doctor = ::doctor;
};

// Add: the patient picked by name on the pick page, then the screening boxes, the doctor and
// the symptoms; the caller saves.
void enterNewVisit(TRecieve_Serv &w, const Typed &t = Typed())
{
    // A failed QCOMPARE or QVERIFY returns from this helper alone. The calling test is marked as
    // failed but goes on with a half-filled form, so the first failure reported is the one to
    // read.
    click(w, "SpeedButton26");
    auto *picker = testing::componentOfType<stations::PatientPicker>(w);
    QCOMPARE(testing::component<QStackedWidget>(w, QStringLiteral("PageControl1"))->currentWidget(),
             picker->find_rent_cust);
    QVERIFY(
        testing::component<QWidget>(w, QStringLiteral("Panel2"))->isVisible()); // the toolbar stays
    // The picker is driven in three steps: the name is typed, the look-up is called directly, and
    // the button takes the patient found. The tests expect this patient to be C0001.
    picker->Edit6->setText(patientName);
    picker->Edit6Lookup();
    picker->Button5->click();
    const QPair<const char *, QString> boxes[] = {
        {"Edit17", t.weight}, {"Edit19", t.height}, {"Edit35", t.sys},  {"Edit36", t.dia},
        {"Edit37", t.pulse},  {"Edit38", t.etc1},   {"Edit39", t.etc2}, {"Edit40", t.etc3}};
    for (const auto &[name, value] : boxes)
        part<QLineEdit>(w, name)->setText(value);
    part<QPlainTextEdit>(w, "Memo8")->setPlainText(t.note);
    // The doctor goes in as free text, not as a choice from the list, so a test can also leave the
    // name empty.
    part<QComboBox>(w, "ComboBox2")->setEditText(t.doctor);
    // The symptoms box; editOfAVisitWithoutScreeningRow shows that its text ends up in
    // service.damage.
    part<QLineEdit>(w, "Edit126")->setText("ไข้");
}

// The starting point of the tests: one visit, ABCD1000001, in state 3 with no screening row, and
// both counters set. Counts in the tests include this visit, so one saved visit makes two rows in
// service.
struct Clinic {
    StationData f;
    Clinic()
    {
        f.addVisit("ABCD1000001", 3, "R01", 3); // the series exists: no first-number question
        // A start other than zero lets the tests tell an untouched counter (still 7) from one that
        // was reset or moved on.
        f.exec("update meter_filter set filter_que = 7");
        // The last number issued. The next visit saved is therefore expected to be ABCD1000002.
        f.exec("update que set que_srv_n = 'ABCD1000001'");
    }
    QVariant value(const QString &sql) { return f.scalar(sql); }
    // A column name cannot be a bound parameter, so it is joined into the SQL text; the visit
    // number is bound.
    QVariant filter(const QString &column, const QString &servNo)
    {
        return f.scalar("select " + column + " from filter where inv_no = :n", {{"n", servNo}});
    }
    int count(const QString &table) { return value("select count(*) from " + table).toInt(); }
};
} // namespace

// Qt Test runs the private slots in the order declared, and a slot ending in _data supplies the
// rows for the slot of the same name. Each test builds its own Clinic, so none relies on what
// another wrote; desk is the exception and works on its parent's database.
class CombinedTest : public QObject
{
    Q_OBJECT
private slots:
    void opensFromTheMenuTable();
    void addWritesVisitScreeningAndCounter_data();
    void addWritesVisitScreeningAndCounter();
    void editKeepsWhatTheScreeningDeskStored();
    void editOfAVisitWithoutScreeningRow();
    void editCountsALineSavedMeanwhile();
    void refusedInsertWritesNothing_data();
    void refusedInsertWritesNothing();
    void eachVisitShowsItsOwnScreening();
    void screeningBoxesLockedInBrowseOnly();
    void emptyDoctorIsRefused();
    void unknownDoctorLeavesNoCodeAndNoShare();
    void editFollowsTheExaminationLevelRule_data();
    void editFollowsTheExaminationLevelRule();
    void longSeriesIsListedAWindowAtATime();
    void formAndScreeningDeskAtOnce();
    // Must remain a slot under this name: formAndScreeningDeskAtOnce starts this program again
    // with "desk" as its argument, which makes Qt Test run this function.
    void desk();
    void renderForALook();
};

// Opens the form by its registered name instead of constructing it, so the forms have to be
// registered first. The QPointer turns null when the form is deleted, which is how the test sees
// that closing also destroys it.
void CombinedTest::opensFromTheMenuTable()
{
    Clinic c;
    ScriptedUi ui;
    registerStationsForms();
    QPointer<QWidget> w = forms::open("TRecieve_Serv");
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QString("  ตรวจ - รักษา"));
    QCOMPARE(part<QTabWidget>(*w, "PageControl2")->tabText(0), QString("การคัดกรอง"));
    QVERIFY(part<QWidget>(*w, "SpeedButton26")->isEnabled());
    click(*w, "SpeedButton2");
    // deleteLater takes effect when its event is delivered, and no event loop runs here, so the
    // deferred deletions are delivered by hand before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(w.isNull());
    QCOMPARE(ui.prompts().size(), 0);
}

void CombinedTest::addWritesVisitScreeningAndCounter_data()
{
    QTest::addColumn<bool>("emptyScreening");
    QTest::newRow("screening typed") << false;
    QTest::newRow("screening left empty") << true;
}

// Runs once with typed screening values and once with empty ones. Both must give a visit and a
// screening row, and neither may raise a prompt.
void CombinedTest::addWritesVisitScreeningAndCounter()
{
    QFETCH(bool, emptyScreening);
    Clinic c;
    ScriptedUi ui;
    auto w = openForm();
    Typed t;
    // Filled by position: the eight boxes and the note are empty and the doctor stays, since a
    // save without a doctor is refused.
    if (emptyScreening)
        t = {"", "", "", "", "", "", "", "", "", doctor};
    // Taken before anything is entered, as a lower bound for serv_time. In this fixed-width,
    // year-first form text order equals time order, so comparing strings is enough.
    const QString before = QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm:ss");
    enterNewVisit(*w, t);
    // While adding, the form shows a placeholder; the real number appears after the save.
    QCOMPARE(text(*w, "Edit18"), QString("TempX000000"));
    QVERIFY(part<QWidget>(*w, "Panel5")->isHidden());
    click(*w, "Button29");
    QCOMPARE(ui.prompts().size(), 0);

    const QString no = "ABCD1000002";
    QCOMPARE(c.value("select process from service where serv_no = 'ABCD1000002'").toInt(), 1);
    QCOMPARE(c.value("select cust_no from service where serv_no = 'ABCD1000002'").toString(),
             QString("C0001"));
    // The form was given the doctor's name; the code D01 has to come from the look-up.
    QCOMPARE(c.value("select maker_no from service where serv_no = 'ABCD1000002'").toString(),
             QString("D01"));
    QCOMPARE(c.value("select serv_date from service where serv_no = 'ABCD1000002'").toString(),
             StationData::thaiDate(0));
    const QString end =
        c.value("select end_service from service where serv_no = 'ABCD1000002'").toString();
    // QTime::fromString gives an invalid time for text of another shape, so this checks the format
    // as well as the presence of a value.
    QVERIFY(QTime::fromString(end, "HH:mm:ss").isValid());
    QVERIFY(c.value("select serv_time from service where serv_no = 'ABCD1000002'").toString() >=
            before);
    QCOMPARE(c.value("select que_srv_n from que").toString(), no);
    QCOMPARE(c.value("select filter_que from meter_filter").toInt(), 7); // the desk's counter
    QCOMPARE(c.filter("filter_que", no).toInt(), 0);
    QCOMPARE(c.filter("inv_date", no).toString(), StationData::thaiDate(0));
    QCOMPARE(c.filter("cust_no", no).toString(), QString("C0001"));
    // With empty boxes this compares against empty text, which a NULL column would satisfy too.
    // The isNull check further down tells the two apart.
    QCOMPARE(c.filter("weight", no).toString(), t.weight);
    QCOMPARE(c.filter("etc3", no).toString(), t.etc3);
    QCOMPARE(c.filter("remark", no).toString(), t.note);
    QVERIFY(!c.filter("weight", no).isNull()); // empty boxes are stored as empty text
    QCOMPARE(c.filter("etc4", no).toString(), QString(""));

    // Browse on the new visit, its screening shown and locked, lines open now.
    QCOMPARE(w->mode(), QString("normal"));
    QCOMPARE(text(*w, "Edit18"), no);
    QCOMPARE(text(*w, "Edit17"), t.weight);
    QVERIFY(part<QLineEdit>(*w, "Edit17")->isReadOnly());
    QVERIFY(!part<QWidget>(*w, "Panel5")->isHidden());
    QVERIFY(part<QWidget>(*w, "SpeedButton26")->isEnabled());
}

// An edit must update the columns this form shows and leave the others of the same screening row
// alone. The seeded row therefore also holds values that the form's boxes do not cover.
void CombinedTest::editKeepsWhatTheScreeningDeskStored()
{
    Clinic c;
    c.f.addVisit("ABCD1000002", 0, "R01", 2);
    // The date differs from the visit's new one and the weight from the one typed later, so both
    // checks after the save prove a write and not a leftover value.
    c.f.exec("insert into filter (inv_no, inv_date, filter_que, cust_no, weight, etc4, glucose,"
             " tg, chol_hdl, chol_ldl) values ('ABCD1000002', '01/01/2560', 5, 'C0001', '50',"
             " 'e4', '90', '150', '40', '100')");
    ScriptedUi ui;
    auto w = openForm();
    QCOMPARE(text(*w, "Edit18"), QString("ABCD1000002"));
    QCOMPARE(text(*w, "Edit17"), QString("50"));
    click(*w, "SpeedButton27");
    part<QLineEdit>(*w, "Edit17")->setText("52");
    // The visit date is changed on the visit itself, and the screening row's inv_date has to
    // follow it.
    part<QLineEdit>(*w, "MaskEdit2")->setText(StationData::thaiDate(1));
    click(*w, "Button29");
    QCOMPARE(ui.prompts().size(), 0);
    QCOMPARE(c.filter("weight", "ABCD1000002").toString(), QString("52"));
    QCOMPARE(c.filter("inv_date", "ABCD1000002").toString(), StationData::thaiDate(1));
    QCOMPARE(c.filter("filter_que", "ABCD1000002").toInt(), 5);
    // The column name is passed as the message, so a failure says which value was lost.
    for (const char *kept : {"etc4", "glucose", "tg", "chol_hdl", "chol_ldl"})
        QVERIFY2(!c.filter(kept, "ABCD1000002").toString().isEmpty(), kept);
    QCOMPARE(c.filter("glucose", "ABCD1000002").toString(), QString("90"));
    // The state stays as it stands.
    QCOMPARE(c.value("select process from service where serv_no = 'ABCD1000002'").toInt(), 2);
    // Still one row: the save updated the existing screening row and did not insert a second.
    QCOMPARE(c.count("filter"), 1);
    QCOMPARE(text(*w, "Edit18"), QString("ABCD1000002")); // back on the edited visit
}

// The visit from Clinic has no screening row. Saving an edit must store the header without a
// prompt and must not create a row, even though a weight was typed.
void CombinedTest::editOfAVisitWithoutScreeningRow()
{
    Clinic c;
    ScriptedUi ui;
    auto w = openForm();
    click(*w, "SpeedButton27");
    part<QLineEdit>(*w, "Edit17")->setText("70");
    part<QLineEdit>(*w, "Edit126")->setText("ปวดหัว");
    click(*w, "Button29");
    QCOMPARE(ui.prompts().size(), 0);
    QCOMPARE(c.value("select damage from service where serv_no = 'ABCD1000001'").toString(),
             QString("ปวดหัว"));
    QCOMPARE(c.count("filter"), 0);
}

// Another station saves a line while this form saves the header: the stored totals are those
// of every line, whichever desk writes last.
void CombinedTest::editCountsALineSavedMeanwhile()
{
    Clinic c;
    c.f.addLine("ABCD1000001", 100);
    c.f.exec("insert into product (pro_no, pro_name, cut_stock) values ('F1', 'ค่าแพทย์', '0')");
    ScriptedUi ui;
    auto w = openForm();
    click(*w, "SpeedButton27");
    // Set up before the click so that the other station's line can arrive during the save, not
    // before or after it.
    const testing::LineSavedMeanwhile other(*w, c.f.connString(), "ABCD1000001");
    click(*w, "Button29");
    // Without this check the test could pass or fail for the wrong reason: the totals below mean
    // something only if the other line really was stored.
    QVERIFY(other.saved());
    QCOMPARE(ui.prompts().size(), 0);
    QCOMPARE(c.count("service1"), 2);
    // 100 from the seeded line plus 50 from the other station. A total made from the lines known
    // when the edit began would be 100.
    QCOMPARE(c.value("select sum from service where serv_no = 'ABCD1000001'").toDouble(), 150.0);
    QCOMPARE(c.value("select total from service where serv_no = 'ABCD1000001'").toDouble(), 150.0);
}

void CombinedTest::refusedInsertWritesNothing_data()
{
    QTest::addColumn<QString>("refusedTable");
    QTest::newRow("visit refused") << "service";
    QTest::newRow("screening row refused") << "filter";
}

// A trigger makes one of the two tables refuse its insert. Whichever refuses, the visit, the
// screening row and the counter step must all be absent afterwards, which holds only if they share
// one transaction.
void CombinedTest::refusedInsertWritesNothing()
{
    QFETCH(QString, refusedTable);
    Clinic c;
    c.f.addRefusingTrigger("refuse", "before insert", refusedTable, "refused");
    ScriptedUi ui;
    auto w = openForm();
    enterNewVisit(*w);
    click(*w, "Button29");
    // Comparing the whole list also proves that the message came once and that no other came with
    // it.
    QCOMPARE(ui.texts(), QStringList{cannotSave});
    // The counter has not moved, so the refused save used up no number and a retry can still get
    // ABCD1000002.
    QCOMPARE(c.value("select que_srv_n from que").toString(), QString("ABCD1000001"));
    QCOMPARE(c.count("filter"), 0);
    QCOMPARE(c.count("service"), 1);
    // The form stays in "add" with what was typed.
    QCOMPARE(w->mode(), QString("add"));
    QCOMPARE(text(*w, "Edit18"), QString("TempX000000"));
    QCOMPARE(text(*w, "Edit17"), QString("61"));
    QCOMPARE(text(*w, "Edit119"), QString("C0001"));
    QVERIFY(!part<QLineEdit>(*w, "Edit17")->isReadOnly());
    QVERIFY(part<QWidget>(*w, "Button29")->isEnabled());
}

// Three visits: two with different screening values and the oldest with none. Stepping back
// through them shows whether the boxes follow the current visit.
void CombinedTest::eachVisitShowsItsOwnScreening()
{
    Clinic c;
    c.f.addVisit("ABCD1000002", 1, "R01", 1);
    c.f.addVisit("ABCD1000003", 0, "R01", 1);
    c.f.exec("insert into filter (inv_no, inv_date, cust_no, weight, remark) values"
             " ('ABCD1000002', :d1, 'C0001', '60', 'older'), ('ABCD1000003', :d0, 'C0001', '64',"
             " 'newer')",
             {{"d1", StationData::thaiDate(1)}, {"d0", StationData::thaiDate(0)}});
    ScriptedUi ui;
    auto w = openForm();
    QCOMPARE(text(*w, "Edit17"), QString("64")); // the last visit of the list
    QCOMPARE(part<QPlainTextEdit>(*w, "Memo8")->toPlainText(), QString("newer"));
    click(*w, "navPrior");
    QCOMPARE(text(*w, "Edit18"), QString("ABCD1000002"));
    QCOMPARE(text(*w, "Edit17"), QString("60"));
    QCOMPARE(part<QPlainTextEdit>(*w, "Memo8")->toPlainText(), QString("older"));
    // The boxes held 60 and "older" a moment ago, so this catches values left over from the visit
    // shown before.
    click(*w, "navPrior"); // no screening row: empty boxes
    QVERIFY(text(*w, "Edit17").isEmpty());
    QVERIFY(part<QPlainTextEdit>(*w, "Memo8")->toPlainText().isEmpty());
}

void CombinedTest::screeningBoxesLockedInBrowseOnly()
{
    Clinic c;
    ScriptedUi ui;
    auto w = openForm();
    // A failed check inside the lambda returns from the lambda alone, so the test carries on with
    // the next step.
    auto locked = [&](bool expected) {
        for (const char *name : screeningBoxes)
            QVERIFY2(part<QLineEdit>(*w, name)->isReadOnly() == expected, name);
        QCOMPARE(part<QPlainTextEdit>(*w, "Memo8")->isReadOnly(), expected);
    };
    // The order runs through browse, edit, cancel, add and cancel, so both ways into editing and
    // the way back from each are covered.
    locked(true);
    click(*w, "SpeedButton27");
    locked(false);
    click(*w, "SpeedButton30");
    locked(true);
    click(*w, "SpeedButton26");
    locked(false);
    click(*w, "SpeedButton30");
    locked(true);
    // Cancelling the add must also bring back the visit shown before it, in place of the
    // placeholder number.
    QCOMPARE(text(*w, "Edit18"), QString("ABCD1000001"));
    // Enter walks the screening boxes in order, then to the note.
    click(*w, "SpeedButton27");
    QVERIFY(testing::activate(*w)); // focus moves only within the active window
    // Edit40 is the last of the eight boxes, so Return has to lead out of them to the note.
    part<QLineEdit>(*w, "Edit40")->setFocus();
    QTest::keyClick(part<QLineEdit>(*w, "Edit40"), Qt::Key_Return);
    QVERIFY(part<QPlainTextEdit>(*w, "Memo8")->hasFocus());
}

// Everything but the doctor is filled in, so the missing name is the one cause of the refusal.
// Nothing is written and the form stays in add mode.
void CombinedTest::emptyDoctorIsRefused()
{
    Clinic c;
    ScriptedUi ui;
    auto w = openForm();
    Typed t;
    t.doctor.clear();
    enterNewVisit(*w, t);
    click(*w, "Button29");
    QCOMPARE(ui.texts(), QStringList{" ขาดข้อมูลแพทย์..."});
    QCOMPARE(c.count("service"), 1);
    QCOMPARE(c.count("filter"), 0);
    QCOMPARE(w->mode(), QString("add"));
}

// When the name typed is not in the register, the name is kept as text, but the code, the
// percentage and the share of the previous doctor must go; otherwise D01 would still be credited.
void CombinedTest::unknownDoctorLeavesNoCodeAndNoShare()
{
    Clinic c;
    c.f.addLine("ABCD1000001", 500);
    // 30 percent of the 500 line gives the share of 150. No condition is needed because Clinic
    // holds a single visit.
    c.f.exec("update service set maker_no = 'D01', maker_perc = 30, for_maker = 150");
    ScriptedUi ui;
    auto w = openForm();
    click(*w, "SpeedButton27");
    part<QComboBox>(*w, "ComboBox2")->setEditText("หมอที่ไม่มีในทะเบียน");
    click(*w, "Button29");
    QCOMPARE(ui.prompts().size(), 0);
    QCOMPARE(c.value("select maker_no from service").toString(), QString(""));
    QCOMPARE(c.value("select maker_perc from service").toDouble(), 0.0);
    QCOMPARE(c.value("select for_maker from service").toDouble(), 0.0);
    QCOMPARE(c.value("select maker_name from service").toString(), QString("หมอที่ไม่มีในทะเบียน"));
    // Clearing the share must not touch the visit's own total.
    QCOMPARE(c.value("select sum from service").toDouble(), 500.0);
}

// 4 and 5 are the two sides of the limit.
void CombinedTest::editFollowsTheExaminationLevelRule_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("mayEdit");
    QTest::newRow("level 4") << 4 << true;
    QTest::newRow("level 5") << 5 << false;
}

// The rule of the examination station's edit (levels above 4 may not edit a visit), also after
// the save of a new visit has put the toolbar back.
void CombinedTest::editFollowsTheExaminationLevelRule()
{
    QFETCH(int, level);
    QFETCH(bool, mayEdit);
    Clinic c;
    // Set before the form opens, because the state of the edit button is checked straight after
    // opening.
    main_user_level = level;
    ScriptedUi ui;
    auto w = openForm();
    QCOMPARE(part<QWidget>(*w, "SpeedButton27")->isEnabled(), mayEdit);
    enterNewVisit(*w);
    click(*w, "Button29");
    QCOMPARE(c.count("service"), 2);
    // Saving switches the toolbar back on; the button must return to what the level allows and not
    // simply to enabled.
    QCOMPARE(part<QWidget>(*w, "SpeedButton27")->isEnabled(), mayEdit);
    // QAbstractButton::click does nothing on a disabled button, so at level 5 the mode stays
    // "normal".
    part<QAbstractButton>(*w, "SpeedButton27")->click(); // even if reached: no edit
    QCOMPARE(w->mode(), QString(mayEdit ? "edit" : "normal"));
}

// A series longer than the form's window: the list holds a window, the navigator widens it at
// either end and reaches every visit, a searched visit outside it is shown, and a new visit
// saved from anywhere ends on itself.
void CombinedTest::longSeriesIsListedAWindowAtATime()
{
    Clinic c;
    // More than two windows, so neither the first window nor one widening reaches the whole
    // series.
    const int visits = 2 * TRecieve_Serv::pageRows + 50;
    // Adding n to 1000001 and cutting off the first digit gives six digits with leading zeros: n =
    // 1 becomes 1000002, then 000002, and the visit is ABCD1000002. It follows directly on the
    // visit that Clinic made.
    c.f.exec(
        "insert into service (serv_no, serv_date, cust_no, process) select 'ABCD1' ||"
        " substr(cast(1000001 + n as varchar(7)), 2), :d, 'C0001', 3 from (with recursive k(n) as"
        " (select 1 union all select n + 1 from k where n < :count) select n from k) as seq",
        {{"d", StationData::thaiDate(0)}, {"count", visits}});
    auto number = [](int i) { return QString("ABCD1%1").arg(i, 6, 10, QChar('0')); };
    // One more than the number inserted, because ABCD1000001 existed already.
    const QString last = number(visits + 1);
    ScriptedUi ui;
    auto w = openForm();
    db::Query *list = w->visitList();
    QCOMPARE(list->recordCount(), TRecieve_Serv::pageRows);
    QCOMPARE(text(*w, "Edit18"), last);
    // The window holds the last pageRows visits, so pageRows - 1 steps reach its first row and the
    // final step has to load more. That is why the list is then two windows long.
    for (int i = 0; i < TRecieve_Serv::pageRows; ++i)
        click(*w, "navPrior");
    QCOMPARE(text(*w, "Edit18"), number(visits + 1 - TRecieve_Serv::pageRows));
    QCOMPARE(list->recordCount(), 2 * TRecieve_Serv::pageRows);
    click(*w, "navFirst");
    QCOMPARE(text(*w, "Edit18"), number(1));
    // Jumping to the far end replaces the widened list with a single window there; it does not
    // load everything in between.
    QCOMPARE(list->recordCount(), TRecieve_Serv::pageRows);
    for (int i = 0; i < TRecieve_Serv::pageRows; ++i)
        click(*w, "navNext");
    // The same edge from the other side: the window ends at number pageRows, and the last step
    // goes one past it.
    QCOMPARE(text(*w, "Edit18"), number(1 + TRecieve_Serv::pageRows));
    click(*w, "navLast");
    QCOMPARE(text(*w, "Edit18"), last);

    // The visit search jumps to a visit the window does not hold.
    click(*w, "navFirst");
    auto *search = testing::componentOfType<stations::VisitSearch>(*w);
    // The search's own query is filled directly, so its button has a chosen visit to hand over
    // without the search boxes being used.
    search->QuerySearch->setSql("select serv_no from service where serv_no = :n");
    search->QuerySearch->setParam("n", number(300));
    search->QuerySearch->open();
    search->Button8->click();
    QCOMPARE(text(*w, "Edit18"), number(300));
    click(*w, "navPrior");
    // The visit before the one found must be reachable too, so the jump may not leave a list of
    // one row.
    QCOMPARE(text(*w, "Edit18"), number(299));

    enterNewVisit(*w);
    click(*w, "Button29");
    // The counter row was left at ABCD1000001 while the visits were inserted past it, so the new
    // number has to go beyond the highest existing visit, not just beyond the counter.
    QCOMPARE(text(*w, "Edit18"), number(visits + 2));
    QCOMPARE(ui.prompts().size(), 0);
}

// The combined form and the screening desk, each its own process with its own connection,
// add visits on one database at the same time: every number is issued once and none is lost.
void CombinedTest::formAndScreeningDeskAtOnce()
{
    Clinic c;
    const int perDesk = 12;
    QList<QProcess *> desks;
    // Each child learns its database, data folder, number of visits and role from the environment,
    // since its command line is taken up by the test name.
    for (const char *kind : {"combined", "screening"}) {
        auto *p = new QProcess(this);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("COMBINED_DESK_DB", c.f.clinicFile());
        env.insert("COMBINED_DESK_PATH", c.f.dataPath());
        env.insert("COMBINED_DESK_COUNT", QString::number(perDesk));
        env.insert("COMBINED_DESK_KIND", kind);
        p->setProcessEnvironment(env);
        // The children's test output appears within this one's, so a failed check in a desk can be
        // read there.
        p->setProcessChannelMode(QProcess::ForwardedChannels);
        desks << p;
    }
    // Both are started before either is waited for; waiting inside this loop would run the desks
    // one after the other and test nothing.
    for (QProcess *p : desks)
        p->start(QCoreApplication::applicationFilePath(), {"desk"});
    for (QProcess *p : desks) {
        QVERIFY(p->waitForFinished(60000));
        // A Qt Test program returns the number of failed tests, so zero means that the checks
        // inside the desk held as well.
        QCOMPARE(p->exitCode(), 0);
    }
    // 12 visits from each desk and the one from Clinic make 25.
    QCOMPARE(c.count("service"), 2 * perDesk + 1);
    QCOMPARE(c.value("select count(distinct serv_no) from service").toInt(), 2 * perDesk + 1);
    // The state tells which desk wrote a visit: the combined form writes 1 and the screening desk
    // 0.
    QCOMPARE(c.value("select count(*) from service where process = 1").toInt(), perDesk);
    QCOMPARE(c.value("select count(*) from service where process = 0").toInt(), perDesk);
    QCOMPARE(c.count("filter"), 2 * perDesk);
    // Joining on the number shows that the screening rows belong to stored visits; the count alone
    // would not.
    QCOMPARE(
        c.value("select count(*) from filter f join service s on s.serv_no = f.inv_no").toInt(),
        2 * perDesk);
    // 25 distinct numbers with ABCD1000025 as the highest mean that none was skipped.
    QCOMPARE(c.value("select max(serv_no) from service").toString(),
             QString("ABCD1%1").arg(2 * perDesk + 1, 6, 10, QChar('0')));
    QCOMPARE(c.value("select que_srv_n from que").toString(),
             QString("ABCD1%1").arg(2 * perDesk + 1, 6, 10, QChar('0')));
    // The desk's queue numbers went on from its counter; the combined form drew none.
    QCOMPARE(c.value("select filter_que from meter_filter").toInt(), 7 + perDesk);
}

// Runs only as a child of formAndScreeningDeskAtOnce.
void CombinedTest::desk()
{
    const QString file = qEnvironmentVariable("COMBINED_DESK_DB");
    if (file.isEmpty())
        QSKIP("runs as a child process of formAndScreeningDeskAtOnce");
    screeningtest::deskGlobals(file, qEnvironmentVariable("COMBINED_DESK_PATH"), 1);
    main_doc_kind = 1;
    ScriptedUi ui;
    const int count = qEnvironmentVariableIntValue("COMBINED_DESK_COUNT");
    if (qEnvironmentVariable("COMBINED_DESK_KIND") == "screening") {
        TFilter w;
        w.show();
        screeningtest::Entry e;
        e.patientName = patientName;
        e.doctor = doctor;
        for (int i = 0; i < count; ++i) {
            screeningtest::addVisit(w, e);
            // The screening desk confirms each save with this message, while the combined form
            // saves without one. This is why the two branches count messages differently.
            QCOMPARE(ui.lastText(), QString("Data Save ..."));
        }
        // lastText sees just the latest message; the total shows that no others came in between.
        QCOMPARE(ui.texts().size(), count);
        return;
    }
    auto w = openForm();
    for (int i = 0; i < count; ++i) {
        enterNewVisit(*w);
        click(*w, "Button29");
        // A refused save would leave the form in "add", so this stops the loop at the first visit
        // that was not stored.
        QCOMPARE(w->mode(), QString("normal"));
    }
    QCOMPARE(ui.prompts().size(), 0);
}

// Makes pictures for a person to look at, before and after a save. It compares nothing, but fails
// if a picture cannot be written.
void CombinedTest::renderForALook()
{
    const QString folder = qEnvironmentVariable("CLINIC_REPORT_PNG");
    if (folder.isEmpty())
        QSKIP("set CLINIC_REPORT_PNG to a folder to get the pictures");
    Clinic c;
    ScriptedUi ui;
    auto w = openForm();
    enterNewVisit(*w);
    QVERIFY(w->grab().save(folder + "/combined-add.png"));
    click(*w, "Button29");
    QVERIFY(w->grab().save(folder + "/combined-saved.png"));
}

// Creates the application object and hands the command line to Qt Test, which is how the argument
// "desk" selects a single slot. The .moc include after it is needed because a Q_OBJECT class is
// defined in this .cpp.
QTEST_MAIN(CombinedTest)
#include "tst_combined.moc"
