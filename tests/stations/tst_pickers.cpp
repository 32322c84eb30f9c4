// The pickers of the station frame: the patient pick page in its four search modes, the
// doctor panel, the disease page with its last-taken pair, and the visit search by queue range
// and room.

#include "stations/desks/cPaid.h"
#include "stations/desks/cPickBill.h"
#include "stations/desks/cRecieve_Rent.h"
#include "stations/desks/cRecieve_Serv.h"
#include "stations/frame/StationFrame.h"
#include "stations/pickers/cPickDisease.h"
#include "stations/pickers/cPickDoctor.h"
#include "stations/pickers/cPickPatient.h"
#include "stations/pickers/cPickVisit.h"
#include "tests/fixtures/FormDriver.h"
#include "tests/fixtures/ScriptedUi.h"
#include "tests/fixtures/WindowPicture.h"
#include "tests/stations/StationData.h"

#include "db/Query.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>
#include <QtTest>
#include <memory>

using stations::StationFrame;
using testing::ScriptedUi;
using testing::StationData;

namespace
{
// Types Thai text as key presses (QTest::keyClicks takes ASCII only).
void typeText(QWidget *w, const QString &text)
{
    // A press carries key code 0 and the character as its text, which is what a line edit inserts.
    // sendEvent() delivers it at once, so the text and the handlers it triggers are done when the
    // loop ends.
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(w, &press);
    }
}

// Return is what starts a lookup in the pickers' boxes and takes the current row in the match
// grid.
void enter(QWidget *w)
{
    QTest::keyClick(w, Qt::Key_Return);
}

// Both desks are handed back as their common base, so a test can run the same steps on either. The
// caller must have its StationData ready first and keep it longer than the window.
std::unique_ptr<StationFrame> openRent(bool combined = false)
{
    std::unique_ptr<StationFrame> w;
    if (combined)
        w = std::make_unique<TRecieve_Serv>();
    else
        w = std::make_unique<TRecieve_Rent>();
    w->resize(1100, 760);
    w->show();
    return w;
}

// Finds a picker by its C++ type and not by an object name, so a test also depends on the station
// having been built with that picker.
template <class T> T *picker(StationFrame &w)
{
    return testing::componentOfType<T>(w);
}

// Reads one field of the rows by index, in the query's order, so a comparison checks the sorting
// as well as the contents.
QStringList column(db::Query *q, const QString &field)
{
    QStringList out;
    for (int i = 0; i < q->recordCount(); ++i)
        out << q->value(i, field).toString();
    return out;
}

// The patient, doctor and disease tests need a visit open for editing before they use the pickers.
// A failed mode check returns from this helper and not from the test that called it.
void editVisit(StationFrame &w)
{
    testing::component<QToolButton>(w, "SpeedButton27")->click();
    QCOMPARE(w.mode(), QString("edit"));
}
} // namespace

class PickersTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs this function with patientPick() by the _data suffix and runs the test once
    // for each row.
    void patientPick_data();
    void patientPick();
    void doctorPanel();
    void diseasePage();
    void visitSearch();
    void counterNumberLookup();
};

void PickersTest::patientPick_data()
{
    QTest::addColumn<bool>("combined"); // the combined form looks up when the box is left
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("box");     // the search box after the lookup
    QTest::addColumn<QString>("custNo");  // taken by OK
    QTest::addColumn<QString>("allergy"); // and the age box filled or empty with it
    // Typed in lower case and found as C0002, which the box then shows as stored.
    QTest::newRow("code") << false << 0 << "c0002"
                          << "C0002"
                          << "C0002"
                          << "";
    QTest::newRow("name from its start") << false << 1 << "นาย"
                                         << "นายทดสอบ ระบบ"
                                         << "C0001"
                                         << "เพนนิซิลลิน";
    // The text is in the middle of the name of C0002, so a search from the start finds nothing and
    // the box keeps what was typed. OK still takes C0002, because that is the current row from the
    // start.
    QTest::newRow("name mode does not match inside") << false << 1 << "สอง"
                                                     << "สอง"
                                                     << "C0002"
                                                     << "";
    QTest::newRow("part of the name") << false << 2 << "สอง"
                                      << "นางสาวสอง ทดสอบ"
                                      << "C0002"
                                      << "";
    // The box is emptied when no part matches, no message appears, and OK takes the row that was
    // current before.
    QTest::newRow("part that matches nothing") << false << 2 << "ไม่มี"
                                               << ""
                                               << "C0002"
                                               << "";
    QTest::newRow("ID number puts the name") << false << 3 << "1234567890123"
                                             << "นายทดสอบ ระบบ"
                                             << "C0001"
                                             << "เพนนิซิลลิน";
    // The combined form leaves the typed ID number in the box, where the other form replaces it
    // with the patient's name; the patient taken is the same.
    QTest::newRow("combined: ID number puts the number") << true << 3 << "1234567890123"
                                                         << "1234567890123"
                                                         << "C0001"
                                                         << "เพนนิซิลลิน";
    QTest::newRow("combined: part of the name takes the first match") << true << 2 << "ระบบ"
                                                                      << "นายทดสอบ ระบบ"
                                                                      << "C0001"
                                                                      << "เพนนิซิลลิน";
}

// The patient list is in name order when the page opens, so C0002 ("นางสาว...") is first.
void PickersTest::patientPick()
{
    QFETCH(bool, combined);
    QFETCH(int, mode);
    QFETCH(QString, typed);
    QFETCH(QString, box);
    QFETCH(QString, custNo);
    QFETCH(QString, allergy);
    ScriptedUi ui;
    StationData f;
    // The visit belongs to C0002, so rows expecting C0001 show that the picker changed the
    // patient.
    f.addVisit("ABCD1000001", 0, "R01", 0, "C0002");
    auto w = openRent(combined);
    editVisit(*w);
    auto *p = picker<stations::PatientPicker>(*w);
    testing::component<QToolButton>(*w, QStringLiteral("SpeedButton6"))->click();
    QCOMPARE(
        testing::component<QStackedWidget>(*w, QStringLiteral("PageControl1"))->currentWidget(),
        p->find_rent_cust);
    // Panel2 is hidden while the pick page is in front and must come back after OK.
    QVERIFY(!testing::component<QWidget>(*w, QStringLiteral("Panel2"))->isVisible());
    QCOMPARE(p->Edit6->text(), QString("นางสาวสอง ทดสอบ"));
    // Mode 1 is not clicked, so its rows test the mode the page opens in.
    if (mode != 1)
        p->modeChoice->button(mode)->click();
    // The separate panel for partial matches belongs to mode 2 of TRecieve_Rent; the combined form
    // does without it.
    QCOMPARE(p->Panel14->isVisible(), mode == 2 && !combined);
    // The box opens with the current patient's name, and the typed text would otherwise be added
    // to it.
    p->Edit6->clear();
    typeText(p->Edit6, typed);
    if (combined)
        p->Edit6Lookup(); // what leaving the box runs
    else
        enter(p->Edit6);
    QCOMPARE(p->Edit6->text(), box);
    testing::saveWindowPicture(*w, QStringLiteral("patient-pick-") + QTest::currentDataTag());
    // A partial search fills its own grid, so its match has to be taken over with Enter before OK
    // can use it. With no match there is nothing to take, and the combined form goes to the first
    // match by itself.
    if (mode == 2 && !box.isEmpty() && !combined)
        enter(p->DBGrid7); // takes the match into the patient list
    // OK copies the current patient into the visit's boxes: the number, the allergy and the age.
    p->Button5->click();
    QCOMPARE(
        testing::component<QStackedWidget>(*w, QStringLiteral("PageControl1"))->currentWidget(),
        testing::component<QWidget>(*w, QStringLiteral("TabSheet1")));
    QVERIFY(testing::component<QWidget>(*w, QStringLiteral("Panel2"))->isVisible());
    QCOMPARE(testing::component<QLineEdit>(*w, QStringLiteral("Edit119"))->text(), custNo);
    QCOMPARE(testing::component<QLineEdit>(*w, QStringLiteral("Edit128"))->text(), allergy);
    QCOMPARE(testing::component<QLineEdit>(*w, QStringLiteral("Edit3"))->text().isEmpty(),
             custNo == "C0002"); // C0002 has no birth date
    // No lookup may open a message, not even the ones that find nothing.
    QCOMPARE(ui.prompts().size(), 0);
}

// Covers the change of sort order, the lookup by code and the hand-over of the chosen doctor to
// the visit's combo box.
void PickersTest::doctorPanel()
{
    ScriptedUi ui;
    StationData f;
    f.addVisit("ABCD1000001", 0, "R01", 0);
    auto w = openRent();
    editVisit(*w);
    auto *p = picker<stations::DoctorPicker>(*w);
    testing::component<QPushButton>(*w, QStringLiteral("Button1"))->click();
    QVERIFY(testing::component<QWidget>(*w, QStringLiteral("Panel15"))->isVisible());
    QCOMPARE(column(p->QueryDoctors, "mak_name"), (QStringList{"นพ.สมชาย ใจดี", "พญ.สมศรี รักษา"}));
    // Changes from names to codes, which also makes the box below search by code.
    p->modeChoice->button(0)->click();
    QCOMPARE(column(p->QueryDoctors, "mak_no"), (QStringList{"D01", "D02"}));
    QTest::keyClicks(p->Edit34, "D02");
    enter(p->Edit34);
    // The box keeps the code after the lookup, while OK puts the doctor's name into the combo box.
    QCOMPARE(p->Edit34->text(), QString("D02"));
    p->Button32->click();
    QVERIFY(!testing::component<QWidget>(*w, QStringLiteral("Panel15"))->isVisible());
    QCOMPARE(testing::component<QComboBox>(*w, QStringLiteral("ComboBox2"))->currentText(),
             QString("พญ.สมศรี รักษา"));
}

// The disease and its group travel as a pair between the page and the visit's boxes. The test
// follows that pair through a lookup, a use, a back and a save.
void PickersTest::diseasePage()
{
    ScriptedUi ui;
    StationData f;
    f.addVisit("ABCD1000001", 0, "R01", 0);
    // The two groups differ, so a name combined with the wrong group would be noticed.
    f.exec("insert into sickness (sickness, sick_group) values ('ไข้หวัด', '01'), ('ปวดหัว', '02')");
    auto w = openRent();
    editVisit(*w);
    auto *p = picker<stations::DiseasePicker>(*w);
    QCOMPARE(p->Button24, p->useButton);

    testing::component<QPushButton>(*w, QStringLiteral("Button25"))->click();
    QCOMPARE(
        testing::component<QStackedWidget>(*w, QStringLiteral("PageControl1"))->currentWidget(),
        p->Tab_Sickness);
    typeText(p->Edit31, "ไม่มี");
    enter(p->Edit31);
    QCOMPARE(ui.lastText(), QString("ไม่พบข้อมูล"));
    p->Edit31->clear();
    // The beginning of the name is enough: the lookup completes it and also puts the group 02 into
    // the visit's box, before the use button is pressed.
    typeText(p->Edit31, "ปวด");
    enter(p->Edit31);
    QCOMPARE(p->Edit31->text(), QString("ปวดหัว"));
    QCOMPARE(testing::component<QLineEdit>(*w, QStringLiteral("Edit32"))->text(), QString("02"));
    p->Button24->click();
    QCOMPARE(testing::component<QLineEdit>(*w, QStringLiteral("Edit30"))->text(), QString("ปวดหัว"));
    QCOMPARE(testing::component<QLineEdit>(*w, QStringLiteral("Edit32"))->text(), QString("02"));

    // Back puts the last pair taken, not what the boxes hold meanwhile.
    testing::component<QLineEdit>(*w, QStringLiteral("Edit30"))->setText("อื่น");
    testing::component<QPushButton>(*w, QStringLiteral("Button25"))->click();
    // Back overwrites the text set in the meantime with the pair taken last, ปวดหัว and 02.
    p->Button26->click();
    QCOMPARE(testing::component<QLineEdit>(*w, QStringLiteral("Edit30"))->text(), QString("ปวดหัว"));
    QCOMPARE(testing::component<QLineEdit>(*w, QStringLiteral("Edit32"))->text(), QString("02"));
    QVERIFY(testing::component<QWidget>(*w, QStringLiteral("Panel2"))->isVisible());

    // A saved visit's disease is the pair that back puts.
    testing::component<QLineEdit>(*w, QStringLiteral("Edit30"))->setText("ไข้หวัด");
    testing::component<QLineEdit>(*w, QStringLiteral("Edit32"))->setText("01");
    // Saves the pair typed by hand, without going through the page. From here on, back must give
    // ไข้หวัด and 01 instead of the pair taken earlier.
    testing::component<QPushButton>(*w, QStringLiteral("Button29"))->click();
    QCOMPARE(w->mode(), QString("normal"));
    QCOMPARE(f.visitColumn("ABCD1000001", "sickness").toString(), QString("ไข้หวัด"));
    editVisit(*w);
    // Emptied so that the text found after back can have come from nowhere but the remembered
    // pair.
    testing::component<QLineEdit>(*w, QStringLiteral("Edit30"))->clear();
    testing::component<QPushButton>(*w, QStringLiteral("Button25"))->click();
    p->Button26->click();
    QCOMPARE(testing::component<QLineEdit>(*w, QStringLiteral("Edit30"))->text(), QString("ไข้หวัด"));
    QCOMPARE(testing::component<QLineEdit>(*w, QStringLiteral("Edit32"))->text(), QString("01"));
}

// The queue holds today's waiting visits; the search lists the queue's range in every state,
// by the queue's room; the back button moves the visit list only to a visit it holds.
void PickersTest::visitSearch()
{
    ScriptedUi ui;
    StationData f;
    // The five visits differ from the first in one point each: the room, the state, the day and
    // the series. A visit that wrongly appears or is left out therefore points to the condition
    // concerned.
    f.addVisit("ABCD1000001", 0, "R01", 0);
    f.addVisit("ABCD1000002", 0, "R02", 0);
    f.addVisit("ABCD1000003", 0, "R01", 1);
    f.addVisit("ABCD1000005", 5, "R01", 0);
    f.addVisit("WXYZ2000001", 0, "R01", 0);
    auto w = openRent();
    auto *p = picker<stations::VisitSearch>(*w);
    p->modeChoice->button(1)->setChecked(true); // by visit number, for a stable order

    testing::component<QToolButton>(*w, QStringLiteral("SpeedButton1"))->click();
    QCOMPARE(
        testing::component<QStackedWidget>(*w, QStringLiteral("PageControl1"))->currentWidget(),
        p->TabSheet3);
    // ABCD1000003 is listed although its state is 1. The visit of five days ago and the one of the
    // other series stay out.
    QCOMPARE(column(p->QuerySearch, "serv_no"),
             (QStringList{"ABCD1000001", "ABCD1000002", "ABCD1000003"}));

    QTest::keyClicks(p->Edit4, "ABCD1000002");
    // Takes the visit found by number back to the visit list, which holds ABCD1000002 because it
    // is waiting today.
    p->Button8->click();
    QCOMPARE(w->visitList()->text("serv_no"), QString("ABCD1000002"));
    QCOMPARE(
        testing::component<QStackedWidget>(*w, QStringLiteral("PageControl1"))->currentWidget(),
        testing::component<QWidget>(*w, QStringLiteral("TabSheet1")));

    testing::component<QToolButton>(*w, QStringLiteral("SpeedButton1"))->click();
    QTest::keyClicks(p->Edit4, "ABCD1000003"); // finished here: not in the queue
    p->Button8->click();
    // ABCD1000003 was found by the search but is not in the queue, so the list stays on the visit
    // it had.
    QCOMPARE(w->visitList()->text("serv_no"), QString("ABCD1000002"));

    QComboBox *rooms = testing::component<QComboBox>(*w, "ComboBox1");
    rooms->setCurrentIndex(rooms->findText("R01"));
    // Loads the queue for the chosen room; the next search takes its room from that queue.
    testing::component<QPushButton>(*w, "Button33")->click();
    testing::component<QToolButton>(*w, QStringLiteral("SpeedButton1"))->click();
    QCOMPARE(column(p->QuerySearch, "serv_no"), (QStringList{"ABCD1000001", "ABCD1000003"}));
    // A room chosen without loading the queue again does not change the search: it keeps
    // to the room of the queue on the screen.
    p->Button8->click();
    rooms->setCurrentIndex(rooms->findText("R02"));
    testing::component<QToolButton>(*w, QStringLiteral("SpeedButton1"))->click();
    // The combo box now says R02, but the search still gives the two visits of R01.
    QCOMPARE(column(p->QuerySearch, "serv_no"), (QStringList{"ABCD1000001", "ABCD1000003"}));

    // Button40 searches by the page's own dates. Going back five days brings in ABCD1000005, and
    // ABCD1000002 of room R02 is listed again, while ABCD1000003 with state 1 drops out.
    p->DateTimePicker3->setDate(QDate::currentDate().addDays(-5));
    p->Button40->click();
    QCOMPARE(column(p->QuerySearch, "serv_no"),
             (QStringList{"ABCD1000001", "ABCD1000002", "ABCD1000005"}));
    QCOMPARE(ui.prompts().size(), 0);
}

void PickersTest::counterNumberLookup()
{
    ScriptedUi ui;
    StationData f;
    // Both visits are in state 2, the state the payment counter lists.
    f.addVisit("ABCD1000001", 0, "R01", 2);
    f.addVisit("ABCD1000002", 0, "R01", 2);
    TPaid w;
    w.resize(1100, 760);
    w.show();
    auto *p = picker<stations::BillLookup>(w);
    // The payment counter looks a visit up by its number and has no visit search page.
    QVERIFY(!w.findChild<stations::VisitSearch *>());
    w.visitList()->first();
    testing::component<QToolButton>(w, QStringLiteral("SpeedButton5"))->click();
    QCOMPARE(testing::component<QStackedWidget>(w, QStringLiteral("PageControl1"))->currentWidget(),
             p->find_bill);
    // The box opens with the beginning of the visit number already filled in, so the cashier types
    // the last six digits: ABCD1 and 000002 make ABCD1000002.
    QCOMPARE(p->Edit2->text(), QString("ABCD1"));
    QTest::keyClicks(p->Edit2, "000002");
    // The list has moved to the visit before Enter is pressed; Enter just closes the page and goes
    // back to the first tab.
    QCOMPARE(w.visitList()->text("serv_no"), QString("ABCD1000002"));
    QCOMPARE(testing::component<QLineEdit>(w, QStringLiteral("Edit18"))->text(),
             QString("ABCD1000002"));
    enter(p->Edit2);
    QCOMPARE(testing::component<QStackedWidget>(w, QStringLiteral("PageControl1"))->currentWidget(),
             testing::component<QWidget>(w, QStringLiteral("TabSheet1")));
    QCOMPARE(ui.prompts().size(), 0);
}

QTEST_MAIN(PickersTest)
#include "tst_pickers.moc"
