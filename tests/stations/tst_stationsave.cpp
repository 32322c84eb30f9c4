// The station frame's header save: what it writes, what it refuses, the widths of its boxes,
// a line or a lock of another desk meanwhile, and cancel.

#include "tests/fixtures/ShortBusyWait.h"
#include "tests/stations/OtherDesk.h"
#include "tests/stations/StationFrameDriver.h"

#include <QtTest>

using namespace testing::stationframe;

// Seeds a throwaway clinic database, opens a station form on it and works the form through its
// widgets as a user would. A test usually clicks SpeedButton27 to enter edit, fills the boxes,
// clicks Button29 to save, then checks three things: the messages ScriptedUi collected, the form's
// mode and the service row read back from the database. Changes by other desks are made directly
// in the database between the start of the edit and the save. The test functions share no state,
// since each builds its own StationData, ScriptedUi and station.
class StationSaveTest : public QObject
{
    Q_OBJECT
private slots:
    void headerSaveWritesTheVisit();
    // Qt Test pairs a slot with the one of the same name plus _data and runs it once per row added
    // there, so the two names must change together.
    void headerSaveRefusals_data();
    void headerSaveRefusals();
    void headerSaveCountsALineSavedMeanwhile();
    void headerSaveStaysOnTheVisitWhenTheListShifts();
    void boxesTakeAtMostTheirColumnsWidth_data();
    void boxesTakeAtMostTheirColumnsWidth();
    void saveFailsWhileAnotherDeskHoldsTheDatabase();
    void cancelDropsTheTypedValues_data();
    void cancelDropsTheTypedValues();
};

// Saves the same visit twice: first with a known doctor and a credit term, then with an unknown
// doctor and the cash term, so that code, share and settled flag must be replaced and not merely
// filled in.
void StationSaveTest::headerSaveWritesTheVisit()
{
    StationData f;
    f.addVisit("ABCD1000001", 0, "R01", 0);
    // The two lines give the sum of 150 from which the figures checked after the save follow.
    f.addLine("ABCD1000001", 100);
    f.addLine("ABCD1000001", 50);
    ScriptedUi ui;
    auto w = openStation("Rent");
    click(*w, "SpeedButton27");
    QCOMPARE(w->mode(), QString("edit"));
    // While a header is in edit the navigator is off, so the user cannot move to another visit
    // with values still unsaved.
    QVERIFY(!child<QWidget>(*w, "DBNavigator1")->isEnabled());
    QVERIFY(!child<QLineEdit>(*w, "Edit126")->isReadOnly());

    QLineEdit *symptoms = child<QLineEdit>(*w, "Edit126");
    // Typed keys are added to the text already there, so the box is emptied first; the discount
    // box below needs the same.
    symptoms->clear();
    typeText(symptoms, "ปวดหัว");
    typeText(child<QLineEdit>(*w, "Edit30"), "ไมเกรน");
    child<QPlainTextEdit>(*w, "Memo1")->setPlainText("พักผ่อน");
    QLineEdit *discount = child<QLineEdit>(*w, "Edit133");
    discount->clear();
    QTest::keyClicks(discount, "20");
    QComboBox *credit = child<QComboBox>(*w, "ComboBox3");
    credit->setCurrentIndex(credit->findText("30 ว."));
    QTest::keyClick(child<QLineEdit>(*w, "MaskEdit2"), Qt::Key_Return); // recomputes the due date
    const QString date = StationData::thaiDate(0);
    QCOMPARE(child<QLineEdit>(*w, "MaskEdit5")->text(), DueDateText(date, "30 ว."));
    // Meanwhile another station ended the visit's step: the save must not undo it.
    f.exec("update service set process = 1 where serv_no = 'ABCD1000001'");
    click(*w, "Button29");

    QCOMPARE(ui.texts(), QStringList{});
    QCOMPARE(w->mode(), QString("normal"));
    // Reads the database anew at each call, so the same lambda serves the checks after the second
    // save too.
    auto col = [&](const char *c) { return f.visitColumn("ABCD1000001", c); };
    QCOMPARE(col("damage").toString(), QString("ปวดหัว"));
    QCOMPARE(col("sickness").toString(), QString("ไมเกรน"));
    QCOMPARE(col("rem").toString(), QString("พักผ่อน"));
    QCOMPARE(col("process").toInt(), 1);
    QCOMPARE(col("maker_no").toString(), QString("D01"));
    QCOMPARE(col("maker_perc").toDouble(), 30.0);
    // The money runs in a chain: 100 + 50 = 150, less the discount of 20 leaves 130, and the
    // doctor's 30 % is taken from that total, not from the sum: 130 x 0.30 = 39.
    QCOMPARE(col("sum").toDouble(), 150.0);
    QCOMPARE(col("discount").toDouble(), 20.0);
    QCOMPARE(col("sdisc").toDouble(), 20.0);
    QCOMPARE(col("total").toDouble(), 130.0);
    QCOMPARE(col("for_maker").toDouble(), 39.0);
    QCOMPARE(col("tax").toInt(), 0);
    // The term of 30 days leaves the visit unsettled; the cash term of the second save turns this
    // flag to 1.
    QCOMPARE(col("fg_ok").toInt(), 0);
    QCOMPARE(col("cust_cre").toString(), QString("30 ว."));
    QCOMPARE(col("due_date").toString(), DueDateText(date, "30 ว."));
    // Two digits of the year, the month, a fixed 1 and the patient number: 01/03/2567 and C0001
    // give 67031C0001.
    QCOMPARE(col("pbill").toString(), date.mid(8, 2) + date.mid(3, 2) + "1" + "C0001");
    QCOMPARE(col("of_no").toString(), QString("000"));
    QCOMPARE(col("spr_no").toString(), QString("0"));
    QCOMPARE(col("type_business").toString(), QString("0"));
    // The moment of the save is not known to the test, so only the form of the stamp is checked.
    QVERIFY(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$")
                .match(col("serv_time").toString())
                .hasMatch());

    // A doctor name that matches no doctor: no code, no share, whatever the last look-up was.
    f.exec("update service set process = 0 where serv_no = 'ABCD1000001'");
    click(*w, "Button33");
    click(*w, "SpeedButton27");
    child<QComboBox>(*w, "ComboBox2")->setEditText("หมอนอกทะเบียน");
    credit->setCurrentIndex(credit->findText("สด"));
    click(*w, "Button29");
    QCOMPARE(col("maker_name").toString(), QString("หมอนอกทะเบียน"));
    QCOMPARE(col("maker_no").toString(), QString(""));
    QCOMPARE(col("maker_perc").toDouble(), 0.0);
    // The lines still add up to 150, so a share left over from the first doctor would show here as
    // an amount above 0.
    QCOMPARE(col("for_maker").toDouble(), 0.0);
    QCOMPARE(col("fg_ok").toInt(), 1);
}

void StationSaveTest::headerSaveRefusals_data()
{
    QTest::addColumn<QString>("doctor");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("discount");
    QTest::addColumn<QString>("message");
    // The leading blank belongs to the message, which is compared character by character.
    QTest::newRow("no doctor") << ""
                               << "01/03/2567"
                               << "0"
                               << " ขาดข้อมูลแพทย์...";
    QTest::newRow("wrong date") << "นพ.สมชาย ใจดี"
                                << "31/02/2567"
                                << "0"
                                << "ข้อมูลวันที่ผิด...";
    // An empty message column means that no box may appear; the refusal then shows only in the
    // form staying in edit and the row staying unwritten.
    QTest::newRow("empty date, silently") << "นพ.สมชาย ใจดี"
                                          << ""
                                          << "0"
                                          << "";
    QTest::newRow("discount not a number") << "นพ.สมชาย ใจดี"
                                           << "01/03/2567"
                                           << "abc"
                                           << "'abc' ไม่ใช่ตัวเลข";
    QTest::newRow("discount nan") << "นพ.สมชาย ใจดี"
                                  << "01/03/2567"
                                  << "nan"
                                  << "'nan' ไม่ใช่ตัวเลข";
    QTest::newRow("discount inf") << "นพ.สมชาย ใจดี"
                                  << "01/03/2567"
                                  << "inf"
                                  << "'inf' ไม่ใช่ตัวเลข";
    // A negative discount is a valid number and has a message of its own; taken as it is, it would
    // raise a total of 100 to 120.
    QTest::newRow("negative discount") << "นพ.สมชาย ใจดี"
                                       << "01/03/2567"
                                       << "-20"
                                       << "'-20' ต้องไม่ติดลบ";
}

// Another station saves a line while this one saves the header: the stored totals are those
// of every line, whichever desk writes last.

void StationSaveTest::headerSaveRefusals()
{
    QFETCH(QString, doctor);
    QFETCH(QString, date);
    QFETCH(QString, discount);
    QFETCH(QString, message);
    StationData f;
    f.addVisit("ABCD1000001", 0, "R01", 0);
    f.addLine("ABCD1000001", 100);
    ScriptedUi ui;
    auto w = openStation("Rent");
    click(*w, "SpeedButton27");
    child<QComboBox>(*w, "ComboBox2")->setEditText(doctor);
    child<QLineEdit>(*w, "MaskEdit2")->setText(date);
    child<QLineEdit>(*w, "Edit133")->setText(discount);
    child<QLineEdit>(*w, "Edit126")->setText("ไม่ควรถูกบันทึก");
    click(*w, "Button29");
    // The silent case expects an empty list, which is not the same as a list holding one empty
    // text.
    QCOMPARE(ui.texts(), message.isEmpty() ? QStringList{} : QStringList{message});
    QCOMPARE(w->mode(), QString("edit"));
    // A column never written may be NULL; toString makes that an empty text, so the check holds
    // either way. The stamp is checked as well because a successful save sets it.
    QCOMPARE(f.visitColumn("ABCD1000001", "damage").toString(), QString(""));
    QCOMPARE(f.visitColumn("ABCD1000001", "serv_time").toString(), QString(""));
}

// Another desk holds the database for longer than a save waits: the save gives up with its
// message, writes nothing and stays in edit.

void StationSaveTest::headerSaveCountsALineSavedMeanwhile()
{
    StationData f;
    f.addVisit("ABCD1000001", 0, "R01", 0);
    f.addLine("ABCD1000001", 100);
    f.exec("insert into product (pro_no, pro_name, cut_stock) values ('F1', 'ค่าแพทย์', '0')");
    ScriptedUi ui;
    auto w = openStation("Rent");
    click(*w, "SpeedButton27");
    // Set up after the edit began and before the save click, so the station's own figures were
    // loaded when only the line of 100 existed.
    const testing::LineSavedMeanwhile other(*w, f.connString(), "ABCD1000001");
    click(*w, "Button29");
    // Makes sure the other line was really stored; otherwise the totals below would not be testing
    // two desks at all.
    QVERIFY(other.saved());
    QCOMPARE(ui.texts(), QStringList{});
    QCOMPARE(f.scalar("select count(*) from service1").toInt(), 2);
    // 100 + 50: a save that wrote back the sum from the start of the edit would leave 100.
    QCOMPARE(f.visitColumn("ABCD1000001", "sum").toDouble(), 150.0);
    QCOMPARE(f.visitColumn("ABCD1000001", "total").toDouble(), 150.0);
}

// Another room ends the step of a visit listed before this one while the header is edited:
// after the save the station shows the visit it saved, so the lines typed next go to it and not
// to the next patient's visit that now stands at its row.
void StationSaveTest::headerSaveStaysOnTheVisitWhenTheListShifts()
{
    StationData f;
    f.addVisit("ABCD1000001", 0, "R01", 0);
    // Only this visit belongs to C0002, so the patient number box can tell it from its neighbours.
    f.addVisit("ABCD1000002", 0, "R01", 0, "C0002");
    f.addVisit("ABCD1000003", 0, "R01", 0);
    ScriptedUi ui;
    auto w = openStation("Rent");
    selectVisit(*w, "ABCD1000002");
    click(*w, "SpeedButton27");
    child<QLineEdit>(*w, "Edit126")->setText("ไข้");
    // Takes the first visit out of the list: the edited one moves from the second row to the
    // first, and ABCD1000003 takes the second. Restoring the position by row number would
    // therefore show the wrong visit.
    f.exec("update service set process = 1 where serv_no = 'ABCD1000001'");
    click(*w, "Button29");
    QCOMPARE(ui.texts(), QStringList{});
    QCOMPARE(f.visitColumn("ABCD1000002", "damage").toString(), QString("ไข้"));
    QCOMPARE(w->visitList()->text("serv_no"), QString("ABCD1000002"));
    // The list's current row and the boxes are checked separately, since the boxes could still
    // show one visit while the list stands on another.
    QCOMPARE(child<QLineEdit>(*w, "Edit18")->text(), QString("ABCD1000002"));
    QCOMPARE(child<QLineEdit>(*w, "Edit119")->text(), QString("C0002"));
}

// With no visit listed the state box claims no state.

void StationSaveTest::boxesTakeAtMostTheirColumnsWidth_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("column");
    QTest::addColumn<int>("width");
    QTest::newRow("symptoms") << "Edit126"
                              << "damage" << 100;
    QTest::newRow("disease") << "Edit30"
                             << "sickness" << 100;
    QTest::newRow("disease group") << "Edit32"
                                   << "sick_group" << 2;
    QTest::newRow("room") << "Edit33"
                          << "room_no" << 10;
    QTest::newRow("doctor") << "ComboBox2"
                            << "maker_name" << 80;
    // QPlainTextEdit has no maximum length of its own, unlike QLineEdit, so the memos depend on a
    // limit kept by the form.
    QTest::newRow("diagnosis") << "Memo1"
                               << "rem" << 200;
    QTest::newRow("treatment") << "Memo2"
                               << "rem2" << 150;
}

// A text longer than its column would be refused by a server database: the box keeps at most
// the column's width, typed or pasted, and the save stores that.

void StationSaveTest::boxesTakeAtMostTheirColumnsWidth()
{
    QFETCH(QString, box);
    QFETCH(QString, column);
    QFETCH(int, width);
    StationData f;
    f.addVisit("ABCD1000001", 0, "R01", 0);
    ScriptedUi ui;
    auto w = openStation("Rent");
    click(*w, "SpeedButton27");
    // One Thai letter is one QChar but three bytes in UTF-8, so the widths are counted in
    // characters: for sick_group, 32 letters go in and 2 must remain.
    const QString tooLong = QString(width + 30, QChar(0x0E01)); // ก
    QWidget *target = child<QWidget>(*w, qPrintable(box));
    if (auto *memo = qobject_cast<QPlainTextEdit *>(target)) {
        memo->setPlainText(tooLong);
        QCOMPARE(memo->toPlainText().size(), width);
    } else if (auto *combo = qobject_cast<QComboBox *>(target)) {
        combo->setEditText(tooLong);
        QCOMPARE(combo->currentText().size(), width);
    } else {
        auto *line = qobject_cast<QLineEdit *>(target);
        line->clear();
        // A read-only box ignores typed keys but still takes setText, which cuts the text to the
        // box's maximum length as well.
        if (line->isReadOnly()) // placed by the disease pick
            line->setText(tooLong);
        else
            typeText(line, tooLong);
        QCOMPARE(line->text().size(), width);
    }
    click(*w, "Button29");
    QCOMPARE(ui.texts(), QStringList{});
    // The stored text must be the first letters of the input, which shows that the cut came from
    // the box and that the save lost nothing more.
    QCOMPARE(f.visitColumn("ABCD1000001", qPrintable(column)).toString(), tooLong.left(width));
}

void StationSaveTest::saveFailsWhileAnotherDeskHoldsTheDatabase()
{
    // Declared first, so the shortened wait is in place before the database and the station are
    // opened and is undone only after both are gone.
    testing::ShortBusyWait shortWait;
    StationData f;
    f.addVisit("ABCD1000001", 0, "R01", 0);
    ScriptedUi ui;
    auto w = openStation("Rent");
    click(*w, "SpeedButton27");
    child<QLineEdit>(*w, "Edit126")->setText("ไม่ควรถูกบันทึก");

    {
        // The lock is asked for one second longer than a save waits, so the save runs out of time
        // first. The inner block ends the other desk before the row is read below.
        testing::OtherDesk other(f.clinicFile(), db::busyTimeoutMs() + 1000);
        QVERIFY(other.holdsLock());
        click(*w, "Button29");
    }
    QCOMPARE(ui.texts(), QStringList{"ไม่สามารถ บันทึกได้ตอนนี้..."});
    QCOMPARE(w->mode(), QString("edit"));
    // The typed text stays in the box, so the user can save again without entering it a second
    // time.
    QCOMPARE(child<QLineEdit>(*w, "Edit126")->text(), QString("ไม่ควรถูกบันทึก"));
    QCOMPARE(f.visitColumn("ABCD1000001", "damage").toString(), QString(""));
}

void StationSaveTest::cancelDropsTheTypedValues_data()
{
    QTest::addColumn<QString>("form");
    QTest::newRow("examination station") << "Rent";
    QTest::newRow("drug room") << "Drug";
}

void StationSaveTest::cancelDropsTheTypedValues()
{
    QFETCH(QString, form);
    StationData f;
    // The drug room works on visits in state 1 and the examination station on those in state 0;
    // both visits need the state that the form lists.
    const int state = form == "Drug" ? 1 : 0;
    f.addVisit("ABCD1000001", 0, "R01", state);
    f.addVisit("ABCD1000002", 0, "R01", state);
    ScriptedUi ui;
    auto w = openStation(form);
    // Leaves the last row, so that at the examination station the cancel has to bring the list
    // back to ABCD1000002.
    click(*w, "navPrior");
    if (form == "Drug") // the drug room edits only what its set-up left editable
        w = openStation(form);
    click(*w, "SpeedButton27");
    child<QLineEdit>(*w, "Edit126")->setText("ยังไม่บันทึก");
    click(*w, "SpeedButton30");
    QCOMPARE(w->mode(), QString("normal"));
    QCOMPARE(w->visitList()->text("serv_no"), QString("ABCD1000002")); // back to the last row
    QCOMPARE(child<QLineEdit>(*w, "Edit126")->text(), QString(""));
    // Cancel must undo all that entering edit changed: the boxes are locked, the navigator is on
    // and the save button is off again.
    QVERIFY(child<QLineEdit>(*w, "Edit126")->isReadOnly());
    QVERIFY(child<QWidget>(*w, "DBNavigator1")->isEnabled());
    QVERIFY(!child<QPushButton>(*w, "Button29")->isEnabled());
    QCOMPARE(f.visitColumn("ABCD1000002", "damage").toString(), QString(""));
    // The typed text is dropped without a question to the user.
    QCOMPARE(ui.prompts().size(), 0);
}

// Supplies the main function with the application object that widgets need. The include after it
// is required because a Q_OBJECT class defined in a .cpp has its meta-object code compiled there.
QTEST_MAIN(StationSaveTest)
#include "tst_stationsave.moc"
