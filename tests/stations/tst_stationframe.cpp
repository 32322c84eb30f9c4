// The station frame on the examination station and the drug room: the set-up, the visit list
// by state, date range and room, the visit load, the delete, the level rules per form and the
// end of each station's step.

#include "tests/fixtures/FormDriver.h"
#include "tests/fixtures/HelpFile.h"
#include "tests/stations/StationFrameDriver.h"

#include <QtTest>

using namespace testing::stationframe;

// Opens station windows on a seeded clinic database and checks what the staff would see and what
// the tables hold afterwards. Qt Test runs a slot once per row of the slot that shares its name
// plus _data, or once if there is none. Each test builds its own StationData, seeds visits,
// installs a ScriptedUi to answer and record prompts, and only then opens a station, because the
// set-up already reads the list and loads a visit. The user level and the my_ values are globals
// shared with the windows, so a test that depends on a level sets it before opening.
class StationFrameTest : public QObject
{
    Q_OBJECT
private slots:
    void setUpByTaxMode_data();
    void setUpByTaxMode();
    void visitList_data();
    void visitList();
    void loadShowsPatientAndLatestScreening();
    void missingPhotosShowNoErrorBox_data();
    void missingPhotosShowNoErrorBox();
    void pageFitsALaptopScreen_data();
    void pageFitsALaptopScreen();
    void stateBoxEmptyWithoutVisits();
    void helpOpensTheLocalVideo_data();
    void helpOpensTheLocalVideo();
    void enterOrder_data();
    void enterOrder();
    void deleteVisit_data();
    void deleteVisit();
    void levelRules_data();
    void levelRules();
    void failedSetUpKeepsTheDeleteRule();
    void endOfStepHandsTheVisitOn();
    void endOfStepOnAVisitThatMovedOn();
    void renderLoadedExaminationStation();
};

// Only mode "0" gives tag 1, the discount box and the ABCD series. Mode "1" gives tag 2, the tax
// label and the WXYZ series. Mode "2" shares the tag 2 rules but matches neither series, so its
// list is empty although both visits are in the table.
void StationFrameTest::setUpByTaxMode_data()
{
    QTest::addColumn<QString>("taxMode");
    QTest::addColumn<int>("tag");
    QTest::addColumn<bool>("discountShown");
    QTest::addColumn<QString>("expected");
    QTest::newRow("lump sum") << "0" << 1 << true << "ABCD1000001";
    QTest::newRow("VAT") << "1" << 2 << false << "WXYZ2000001";
    QTest::newRow("other mode: VAT rules, no series") << "2" << 2 << false << "";
}

// One visit is seeded in each number series, both of today and in state 0, so the tax mode alone
// decides which of them is listed.
void StationFrameTest::setUpByTaxMode()
{
    QFETCH(QString, taxMode);
    QFETCH(int, tag);
    QFETCH(bool, discountShown);
    QFETCH(QString, expected);
    StationData f(taxMode);
    // Two lab tests are fewer than the fifteen captions on the form, which brings out the repeat:
    // BUN, CBC, then CBC thirteen more times.
    f.exec("delete from lap_table where LAP_NO not in ('BUN', 'CBC')");
    f.addVisit("ABCD1000001", 0, "R01", 0);
    f.addVisit("WXYZ2000001", 0, "R02", 0);
    ScriptedUi ui;
    auto w = openStation("Rent");

    QVERIFY(w->isSetUp());
    QCOMPARE(w->tag(), tag);
    QCOMPARE(w->vatRate(), tag == 2 ? 7.0 : 0.0);
    // isVisibleTo asks whether the box would show if the window did, so the answer does not depend
    // on the window being on screen. The discount box and the tax label must be opposites.
    QCOMPARE(child<QLineEdit>(*w, "Edit133")->isVisibleTo(w.get()), discountShown);
    QCOMPARE(child<QLabel>(*w, "LabelTax")->isVisibleTo(w.get()), !discountShown);
    // The room filter is filled before the first list, so the list already holds the visit.
    QCOMPARE(listed(*w).join(","), expected);
    QCOMPARE(child<QComboBox>(*w, "ComboBox1")->currentText(), QString("ทั้งหมด"));
    // The every-room entry plus two more.
    QCOMPARE(child<QComboBox>(*w, "ComboBox1")->count(), 3);
    QStringList captions{"BUN", "CBC"};
    while (captions.size() < 15)
        captions << "CBC"; // past the last lab test its code repeats
    QCOMPARE(w->labTestCaptions(), captions);
    QCOMPARE(w->windowTitle(), QString("  ตรวจ - รักษา"));
    QCOMPARE(my_label_top, 1.5);
    QCOMPARE(w->officeNo(), QString("000"));
    // No clinic.jpg in the data folder: the picture stays empty, the set-up still ran.
    QVERIFY(child<QLabel>(*w, "ClinicPicture")->pixmap().isNull());
    // Nothing is being edited after the set-up, so saving must be off.
    QVERIFY(!child<QPushButton>(*w, "Button29")->isEnabled());
    // No prompt of any kind was raised, so the missing picture is not reported to the user either.
    QCOMPARE(ui.prompts().size(), 0);
}

// Dates are given as days before today, so the rows hold on whatever day the suite runs. The
// expected string is the listed visit numbers joined with commas, which checks their order too.
void StationFrameTest::visitList_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("fromDaysAgo");
    QTest::addColumn<int>("toDaysAgo");
    QTest::addColumn<QString>("room");
    QTest::addColumn<QString>("expected");
    QTest::newRow("state 0, today, every room") << "Rent" << 0 << 0 << "ทั้งหมด"
                                                << "ABCD1000001,ABCD1000002";
    // Going back seven days adds the visit of five days ago; the one of forty days ago stays out.
    QTest::newRow("state 0, a week, every room") << "Rent" << 7 << 0 << "ทั้งหมด"
                                                 << "ABCD1000001,ABCD1000002,ABCD1000005";
    QTest::newRow("state 0, one room") << "Rent" << 7 << 0 << "R02"
                                       << "ABCD1000002";
    QTest::newRow("typed room that names none") << "Rent" << 7 << 0 << "R99"
                                                << "";
    // The range starts today and ends a week ago. No date satisfies both ends, so the list is
    // empty, and no prompt is raised about it.
    QTest::newRow("end before start") << "Rent" << 0 << 7 << "ทั้งหมด"
                                      << "";
    // The drug room sees the same seven visits but lists only state 1, which leaves ABCD1000003.
    QTest::newRow("drug room: state 1") << "Drug" << 7 << 0 << "ทั้งหมด"
                                        << "ABCD1000003";
}

// The first visit is the plain case and each of the others differs from it in one respect: room,
// state, date or series. A filter that stops working therefore adds a visit to the list that can
// be recognised by its number. ABCD1000004 is in state 2 and belongs to neither station tested
// here.
void StationFrameTest::visitList()
{
    QFETCH(QString, form);
    QFETCH(int, fromDaysAgo);
    QFETCH(int, toDaysAgo);
    QFETCH(QString, room);
    QFETCH(QString, expected);
    StationData f;
    f.addVisit("ABCD1000001", 0, "R01", 0);
    f.addVisit("ABCD1000002", 0, "R02", 0);
    f.addVisit("ABCD1000003", 0, "R01", 1);
    f.addVisit("ABCD1000004", 0, "R01", 2);
    f.addVisit("ABCD1000005", 5, "R01", 0);
    f.addVisit("ABCD1000006", 40, "R01", 0); // outside every range
    f.addVisit("WXYZ2000001", 0, "R01", 0);  // the other series
    ScriptedUi ui;
    auto w = openStation(form);
    child<QDateEdit>(*w, "DateTimePicker1")->setDate(QDate::currentDate().addDays(-fromDaysAgo));
    child<QDateEdit>(*w, "DateTimePicker2")->setDate(QDate::currentDate().addDays(-toDaysAgo));
    QComboBox *rooms = child<QComboBox>(*w, "ComboBox1");
    // A room in the box is picked as an entry; any other is typed. setEditText changes only the
    // text and leaves the current index alone, so R99 checks that the list goes by what is written
    // in the box, not by the entry last picked.
    if (rooms->findText(room) >= 0)
        rooms->setCurrentIndex(rooms->findText(room));
    else
        rooms->setEditText(room);
    // The list is checked only after this click, when both dates and the room are in place.
    click(*w, "Button33");
    QCOMPARE(listed(*w).join(","), expected);
    QCOMPARE(ui.prompts().size(), 0);
}

// Opening the station is enough to load the visit; no click is needed. The test compares the boxes
// with the patient, the visit and the latest screening.
void StationFrameTest::loadShowsPatientAndLatestScreening()
{
    StationData f;
    f.addVisit("ABCD1000001", 0, "R01", 0);
    // These values differ from box to box, so a column shown in the wrong box fails the
    // comparison.
    f.exec("update service set damage = 'ไอ', rem = 'ไข้หวัด', due_date = '', cust_cre = '30 ว.' "
           "where serv_no = 'ABCD1000001'");
    // In text order 28/02 sorts after 05/03; the later date is the one shown.
    f.addScreening("ABCD0000001", "05/03/2567", "ล่าสุด");
    // The newest screening was added first and the oldest comes last, so taking the last row added
    // would be wrong as well. The screening numbers also differ from the visit number, so they
    // cannot be found through it.
    f.addScreening("ABCD0000002", "28/02/2567", "ก่อนหน้า");
    f.addScreening("ABCD0000003", "28/02/2566", "ปีก่อน");
    ScriptedUi ui;
    auto w = openStation("Rent");

    QCOMPARE(child<QLineEdit>(*w, "Edit18")->text(), QString("ABCD1000001"));
    QCOMPARE(child<QLineEdit>(*w, "Edit120")->text(), QString("นายทดสอบ ระบบ"));
    QCOMPARE(child<QLineEdit>(*w, "Edit128")->text(), QString("เพนนิซิลลิน"));
    // The age is worked out for today from the birth date 15/06/2530, which is 1987, so the
    // expected text grows older along with the patient.
    QCOMPARE(child<QLineEdit>(*w, "Edit3")->text(),
             AgeText(ThaiStrToDate("15/06/2530"), QDate::currentDate()));
    QCOMPARE(child<QLineEdit>(*w, "Edit126")->text(), QString("ไอ"));
    QCOMPARE(child<QPlainTextEdit>(*w, "Memo1")->toPlainText(), QString("ไข้หวัด"));
    QCOMPARE(child<QComboBox>(*w, "ComboBox3")->currentText(), QString("30 ว."));
    QCOMPARE(child<QPlainTextEdit>(*w, "Memo8")->toPlainText(), QString("ล่าสุด"));
    QCOMPARE(child<QLabel>(*w, "PhotoName")->text(), QString("ไม่พบรูป ..."));
    QVERIFY(!child<QLabel>(*w, "Image1")->pixmap().isNull()); // temp.jpg stands in
    // Loading a visit also fills these globals, so they must follow the visit on show.
    QCOMPARE(my_roll_serv_no, QString("ABCD1000001"));
    QCOMPARE(my_roll_head, QString("หัวใบเสร็จ"));
    // A loaded visit can be read but not typed into until editing is started.
    QVERIFY(child<QLineEdit>(*w, "Edit126")->isReadOnly());
    QCOMPARE(ui.prompts().size(), 0);
}

// The second code would turn pict_member/../clinic.jpg into clinic.jpg one folder up, a picture
// the test puts there on purpose.
void StationFrameTest::missingPhotosShowNoErrorBox_data()
{
    QTest::addColumn<QString>("custNo");
    QTest::newRow("no photo and no stand-in") << "C0001";
    QTest::newRow("code naming a file outside the folder") << "../clinic";
}

// A clinic without temp.jpg loads visit after visit without an error box; a patient code
// never reaches a picture outside the photo folder.

void StationFrameTest::missingPhotosShowNoErrorBox()
{
    QFETCH(QString, custNo);
    StationData f;
    QVERIFY(QFile::remove(f.dataPath() + "pict_member/temp.jpg"));
    // This has to be a real, loadable picture. If the path did leave the photo folder, Image1
    // would show it and the null check below would fail; with no file there the check would prove
    // nothing.
    QImage outside(8, 8, QImage::Format_RGB32);
    outside.fill(Qt::red);
    QVERIFY(outside.save(f.dataPath() + "clinic.jpg"));
    f.addVisit("ABCD1000001", 0, "R01", 0, custNo);
    ScriptedUi ui;
    auto w = openStation("Rent");

    QCOMPARE(child<QLineEdit>(*w, "Edit18")->text(), QString("ABCD1000001"));
    QCOMPARE(child<QLabel>(*w, "PhotoName")->text(), QString("ไม่พบรูป ..."));
    QVERIFY(child<QLabel>(*w, "Image1")->pixmap().isNull());
    QCOMPARE(ui.prompts().size(), 0);
}

void StationFrameTest::pageFitsALaptopScreen_data()
{
    QTest::addColumn<QString>("form");
    // Each row is named after its form, so a failure says which station did not fit.
    for (const char *form : {"Rent", "Drug", "Serv", "Paid"})
        QTest::newRow(form) << form;
}

// In a main window whose client area is 600 high the station's window stays inside it, and
// the line buttons below the header can be scrolled into view.

void StationFrameTest::pageFitsALaptopScreen()
{
    QFETCH(QString, form);
    StationData f;
    // Each station lists its own state: 2 for the counter, 1 for the drug room, 0 for the other
    // two. With a matching state the page is measured with a visit loaded.
    f.addVisit("ABCD1000001", 0, "R01", form == "Paid" ? 2 : (form == "Drug" ? 1 : 0));
    ScriptedUi ui;
    // Declared after the data and the scripted prompts, so it is destroyed first and takes the
    // station down while both still exist.
    QMdiArea area;
    area.resize(1000, 600);
    area.show();
    StationFrame *w = makeStation(form).release(); // the area owns it
    QMdiSubWindow *sub = area.addSubWindow(w);
    // Showing the window activates it, and that activation runs the set-up; the next check relies
    // on it.
    sub->show(); // the first activation
    QVERIFY(w->isSetUp());
    // bottom() is the last row inside the window, so it must be strictly smaller than the height.
    // In a viewport 600 high, a window from 0 to 599 just fits.
    QVERIFY(sub->geometry().bottom() < area.viewport()->height());
    auto *scroll = child<QScrollArea>(*w, "PageScroll");
    QWidget *buttons = child<QWidget>(*w, "Panel5");
    scroll->ensureWidgetVisible(buttons);
    // Only the top left corner of the button panel is tested, in viewport coordinates. (0, 0)
    // would be the first visible pixel, and a negative value would mean it is scrolled out above.
    const QPoint inView = buttons->mapTo(scroll->viewport(), QPoint(0, 0));
    QVERIFY(scroll->viewport()->rect().contains(inView));
}

// The single visit is in state 1. The counter lists state 2, so it has no visit and no state
// button may be checked; the drug room lists the visit, and the checked id equals its state, 1.
void StationFrameTest::stateBoxEmptyWithoutVisits()
{
    StationData f;
    f.addVisit("ABCD1000001", 0, "R01", 1);
    ScriptedUi ui;
    auto paid = openStation("Paid");
    QVERIFY(paid->visitList()->isEmpty());
    // The cast gives the null pointer the same type as checkedButton(), which QCOMPARE needs.
    QCOMPARE(
        testing::component<QButtonGroup>(*paid, QStringLiteral("stateChoice"))->checkedButton(),
        static_cast<QAbstractButton *>(nullptr));
    auto drug = openStation("Drug");
    QCOMPARE(testing::component<QButtonGroup>(*drug, QStringLiteral("stateChoice"))->checkedId(),
             1);
}

// The examination station and the drug room share one video; the combined form and the counter
// have their own. The counter's picture also has another name, hence the button column.
void StationFrameTest::helpOpensTheLocalVideo_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("video");
    QTest::newRow("examination") << "Rent"
                                 << "Image2"
                                 << "help_clinic/hv_admid.mp4";
    QTest::newRow("drug room") << "Drug"
                               << "Image2"
                               << "help_clinic/hv_admid.mp4";
    QTest::newRow("combined") << "Serv"
                              << "Image2"
                              << "help_clinic/hv_admid_all.mp4";
    QTest::newRow("counter") << "Paid"
                             << "HelpImage"
                             << "help_clinic/hv_sum_out.mp4";
}

// The help video is the file beside the program, not a web address named after its folder.

void StationFrameTest::helpOpensTheLocalVideo()
{
    QFETCH(QString, form);
    QFETCH(QString, button);
    QFETCH(QString, video);
    StationData f;
    ScriptedUi ui;
    auto w = openStation(form);
    testing::putHelpFile(video);
    click(*w, qPrintable(button));
    // The scripted prompts record the request to open an address. The relative path is resolved
    // against the current directory and turned into a file URL, and the list comparison requires
    // exactly one such request.
    QCOMPARE(ui.texts(ui::PromptKind::OpenUrl),
             QStringList{QUrl::fromLocalFile(QDir::current().absoluteFilePath(video)).toString()});
}

// The first two rows move through the header boxes without editing; the others need edit mode. The
// last one ends on Button29, which is disabled outside editing, and a disabled widget cannot take
// the focus.
void StationFrameTest::enterOrder_data()
{
    QTest::addColumn<bool>("editing");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::newRow("code box to ID card") << false << "Edit119"
                                         << "Edit132";
    QTest::newRow("address to telephone") << false << "Edit123"
                                          << "Edit124";
    QTest::newRow("doctor to symptoms") << true << "ComboBox2"
                                        << "Edit126";
    QTest::newRow("room to symptoms") << true << "Edit33"
                                      << "Edit126";
    QTest::newRow("disease, editing: to save") << true << "Edit30"
                                               << "Button29";
}

void StationFrameTest::enterOrder()
{
    QFETCH(bool, editing);
    QFETCH(QString, from);
    QFETCH(QString, to);
    StationData f;
    f.addVisit("ABCD1000001", 0, "R01", 0);
    ScriptedUi ui;
    auto w = openStation("Rent");
    // Qt reports a focus widget only for the active window, so the key must wait until the window
    // is active.
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    if (editing)
        click(*w, "SpeedButton27");
    QWidget *box = child<QWidget>(*w, from.toLatin1().constData());
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);
    // focusWidget() can be null. The empty name then makes the comparison fail with a message
    // instead of crashing the test.
    QCOMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(),
             to);
}

// The messages column holds every message box in order. The second row differs from the first only
// in when the line appears: before the click, or while the question is open.
void StationFrameTest::deleteVisit_data()
{
    QTest::addColumn<bool>("withLines");
    QTest::addColumn<bool>("lineWhileAsked"); // another desk saves a line during the question
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("deleted");
    QTest::newRow("refused while lines exist")
        << true << false << true << QStringList{rentRefusal} << false;
    QTest::newRow("a line saved by another desk during the question")
        << false << true << true << QStringList{rentRefusal} << false;
    QTest::newRow("answered no") << false << false << false << QStringList{"ไม่ดำเนินการลบข้อมูล ..."}
                                 << false;
    QTest::newRow("deleted") << false << false << true << QStringList{"ข้อมูลถูกลบแล้ว  ..."} << true;
}

// The visit to delete has a screening and a lab result as well, so the test can tell a complete
// delete from a partial one, and a refusal from a delete that stopped half way.
void StationFrameTest::deleteVisit()
{
    QFETCH(bool, withLines);
    QFETCH(bool, lineWhileAsked);
    QFETCH(bool, answer);
    QFETCH(QStringList, messages);
    QFETCH(bool, deleted);
    StationData f;
    f.addVisit("ABCD1000001", 0, "R01", 0);
    f.addVisit("ABCD1000002", 0, "R01", 0);
    f.addScreening("ABCD1000002", StationData::thaiDate(0), "");
    f.exec("insert into lap (serv_no, lap_no, lap_result) values ('ABCD1000002', 'CBC', 'ปกติ')");
    if (withLines)
        f.addLine("ABCD1000002", 80);
    // The queue row points at the newest visit. After the delete it must fall back to ABCD1000001;
    // after a refusal it must stay on ABCD1000002.
    f.exec("update que set que_srv_n = 'ABCD1000002' where que_no = '0'");
    ScriptedUi ui;
    if (answer)
        ui.answerYes();
    else
        ui.answerNo();
    // The hook runs while the question is open, which is the only moment the line can slip in
    // between a check before the question and the delete itself. It saves the line and then
    // accepts, so the station gets a yes and still has to refuse.
    if (lineWhileAsked)
        ui.decide = [&](const ui::Prompt &p, ui::Answer &a) {
            // Other prompts, such as the refusal message, must not insert a second line.
            if (p.kind != ui::PromptKind::YesNo)
                return false;
            // A connection of its own makes the insert come from another session, as it would from
            // a second desk. It closes when the hook returns.
            db::Connection other(f.connString(), "other_desk");
            db::Query::execute(other.db(), "insert into service1 (serv_no, spr_no, qty) values "
                                           "('ABCD1000002', 'P1', 1)");
            a.accepted = true;
            return true;
        };
    auto w = openStation("Rent");
    // A station opens on the last row, so the delete button acts on ABCD1000002 without a
    // selection.
    QCOMPARE(w->visitList()->text("serv_no"), QString("ABCD1000002")); // the last row
    click(*w, "SpeedButton28");

    QCOMPARE(ui.texts(ui::PromptKind::Message), messages);
    // Lines that already exist are refused without asking. In the other three rows the question
    // comes first, even where the answer then leads to a refusal.
    QCOMPARE(ui.count(ui::PromptKind::YesNo), withLines ? 0 : 1);
    QCOMPARE(ui.count(ui::PromptKind::Error), 0);
    auto count = [&](const char *table, const char *key) {
        return f.scalar(QString("select count(*) from %1 where %2 = 'ABCD1000002'").arg(table, key))
            .toInt();
    };
    // All three tables must agree: either every row of the visit is gone or every one is still
    // there. The screening is keyed by inv_no, the other two by serv_no.
    QCOMPARE(count("service", "serv_no"), deleted ? 0 : 1);
    QCOMPARE(count("filter", "inv_no"), deleted ? 0 : 1);
    QCOMPARE(count("lap", "serv_no"), deleted ? 0 : 1);
    QCOMPARE(f.scalar("select que_srv_n from que where que_no = '0'").toString(),
             QString(deleted ? "ABCD1000001" : "ABCD1000002"));
    // Whatever the outcome, the station must be ready for the next action and its list must match
    // the table.
    QCOMPARE(w->mode(), QString("normal"));
    QCOMPARE(listed(*w).join(","), QString(deleted ? "ABCD1000001" : "ABCD1000001,ABCD1000002"));
}

// Shown and usable are separate, since a button can be visible but disabled. In the drug room at
// level 3, edit is usable and delete is not right after opening; after a move to another visit the
// two swap.
void StationFrameTest::levelRules_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("editUsable");
    QTest::addColumn<bool>("deleteShown");
    QTest::addColumn<bool>("deleteUsable");
    QTest::addColumn<bool>("afterMove"); // the rules after the user moves to another visit
    // form, level: edit usable, delete shown, delete usable
    QTest::newRow("Rent 3") << "Rent" << 3 << true << true << true << false;
    QTest::newRow("Rent 4") << "Rent" << 4 << true << false << false << false;
    QTest::newRow("Rent 5") << "Rent" << 5 << false << false << false << false;
    QTest::newRow("Drug 3") << "Drug" << 3 << true << true << false << false;
    QTest::newRow("Drug 3, moved") << "Drug" << 3 << false << true << false << true;
    QTest::newRow("Drug 4") << "Drug" << 4 << false << false << false << false;
    QTest::newRow("Serv 3") << "Serv" << 3 << true << true << true << false;
    QTest::newRow("Serv 4") << "Serv" << 4 << true << false << false << false;
    QTest::newRow("Paid 1") << "Paid" << 1 << false << false << false << false;
}

void StationFrameTest::levelRules()
{
    QFETCH(QString, form);
    QFETCH(int, level);
    QFETCH(bool, editUsable);
    QFETCH(bool, deleteShown);
    QFETCH(bool, deleteUsable);
    QFETCH(bool, afterMove);
    StationData f;
    // The state must suit the form, or its list would be empty and the buttons would be tested
    // without a visit.
    const int state = form == "Drug" ? 1 : form == "Paid" ? 2 : 0;
    f.addVisit("ABCD1000001", 0, "R01", state);
    // The second visit gives navPrior somewhere to go, because the station opens on the last row.
    f.addVisit("ABCD1000002", 0, "R01", state);
    // The level rules are applied during the set-up, so the level has to be in place before the
    // window opens.
    main_user_level = level;
    ScriptedUi ui;
    auto w = openStation(form);
    if (afterMove)
        click(*w, "navPrior");
    auto usable = [&](const char *name) {
        QWidget *b = child<QWidget>(*w, name);
        return b->isVisibleTo(w.get()) && b->isEnabled();
    };
    QCOMPARE(usable("SpeedButton27"), editUsable);
    QCOMPARE(child<QWidget>(*w, "SpeedButton28")->isVisibleTo(w.get()), deleteShown);
    QCOMPARE(usable("SpeedButton28"), deleteUsable);
    QCOMPARE(ui.prompts().size(), 0);
}

// A set-up that stops on a database error before its level steps still keeps a level above 3
// from deleting visits.
void StationFrameTest::failedSetUpKeepsTheDeleteRule()
{
    StationData f;
    f.addVisit("ABCD1000001", 0, "R01", 0);
    f.exec("drop table norvasys"); // the clinic header comes after the list, before the levels
    main_user_level = 4;
    ScriptedUi ui;
    // The yes is lined up so that a delete question, if one came, would be accepted and the visit
    // lost. Without it the count below could stay at 1 merely because nobody agreed.
    ui.answerYes();
    auto w = openStation("Rent");
    QVERIFY(!w->isSetUp());
    // The list was filled before the failure, so there is a visit that could be deleted.
    QCOMPARE(listed(*w), QStringList{"ABCD1000001"});
    QVERIFY(!child<QWidget>(*w, "SpeedButton28")->isVisibleTo(w.get()));
    // Calling the handler directly goes round the hidden button: the handler must refuse on its
    // own account.
    w->SpeedButton28Click();
    QCOMPARE(f.scalar("select count(*) from service").toInt(), 1);
}

// Follows one visit through both stations: process goes from 0 to 1 on the examination station and
// from 1 to 2 in the drug room. It leaves each list in turn, while ABCD1000002 stays behind
// untouched.
void StationFrameTest::endOfStepHandsTheVisitOn()
{
    StationData f;
    f.addVisit("ABCD1000001", 0, "R01", 0);
    f.addVisit("ABCD1000002", 0, "R02", 0);
    ScriptedUi ui;
    auto rent = openStation("Rent");
    auto drug = openStation("Drug");
    QCOMPARE(listed(*drug), QStringList{});
    // Without this, the station would hand on ABCD1000002, the last row it opened on.
    selectVisit(*rent, "ABCD1000001");
    QCOMPARE(child<QPushButton>(*rent, "Button34")->text(), QString("< จบการรักษา >"));
    click(*rent, "Button34");
    QCOMPARE(ui.texts(), QStringList{"ดำเนินการปรับ  Process ให้ เป็นสิ้นสุดการรักษา แล้ว... "});
    QCOMPARE(f.visitColumn("ABCD1000001", "process").toInt(), 1);
    // The end time is the clock time of the click, so only its form, such as 09:05:30, can be
    // checked.
    QVERIFY(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d$")
                .match(f.visitColumn("ABCD1000001", "end_service").toString())
                .hasMatch());
    QCOMPARE(listed(*rent), QStringList{"ABCD1000002"});

    QCOMPARE(listed(*drug), QStringList{}); // a snapshot until it reloads
    click(*drug, "Button33");
    QCOMPARE(listed(*drug), QStringList{"ABCD1000001"});
    ui.clear();
    click(*drug, "Button34");
    QCOMPARE(ui.texts(), QStringList{"ดำเนินการปรับ  Process ให้ เป็นรอการชำระเงิน - รับยา แล้ว... "});
    QCOMPARE(f.visitColumn("ABCD1000001", "process").toInt(), 2);
    QCOMPARE(listed(*drug), QStringList{});
    ui.clear();
    // The list is empty by now, so the same button has no visit to hand on and must say so.
    click(*drug, "Button34");
    QCOMPARE(ui.texts(), QStringList{"ไม่มีรายการ รักษา ..."});
}

// The visit was moved on by another station after this list was loaded: it is not pulled back.

void StationFrameTest::endOfStepOnAVisitThatMovedOn()
{
    StationData f;
    f.addVisit("ABCD1000001", 0, "R01", 0);
    ScriptedUi ui;
    auto rent = openStation("Rent");
    // Stands in for another station. The open list still holds the visit as state 0, while the
    // table already has state 2. No condition is needed, as this is the only visit.
    f.exec("update service set process = 2, end_service = '10:00:00'");
    click(*rent, "Button34");
    QCOMPARE(ui.texts(), QStringList{"รายการนี้ถูกปรับสถานะไปแล้วจากเครื่องอื่น "
                                     "ไม่ได้ดำเนินการปรับ Process ... "});
    QCOMPARE(f.visitColumn("ABCD1000001", "process").toInt(), 2);
    // The fixed time shows that the refused step wrote nothing: a second end of step would have
    // replaced it with the current time.
    QCOMPARE(f.visitColumn("ABCD1000001", "end_service").toString(), QString("10:00:00"));
    // The refusal also refreshes the list, so the visit that moved on disappears from it.
    QCOMPARE(listed(*rent), QStringList{});
}

// Renders the examination station with a loaded visit for a person to look at.

void StationFrameTest::renderLoadedExaminationStation()
{
    StationData f;
    f.addVisit("ABCD1000001", 0, "R01", 0);
    f.exec("update service set damage = 'ไข้ ไอ เจ็บคอ', sickness = 'คออักเสบ', "
           "rem = 'ให้ยาปฏิชีวนะ 5 วัน', rem2 = 'ล้างจมูก', cust_cre = '30 ว.', "
           "due_date = :d",
           {{"d", StationData::thaiDate(-30)}});
    f.addLine("ABCD1000001", 120);
    f.addLine("ABCD1000001", 80);
    f.addScreening("ABCD1000001", StationData::thaiDate(0), "ความดันปกติ");
    ScriptedUi ui;
    auto w = openStation("Rent");
    QCOMPARE(w->visitList()->text("serv_no"), QString("ABCD1000001"));
    // The total of the two lines, 120 + 80.
    QCOMPARE(child<QLabel>(*w, "Label28")->text(), QString("200.00"));
    // STATION_PNG chooses where the picture goes; without it the picture lands in the temporary
    // folder.
    const QString out = qEnvironmentVariable("STATION_PNG", QDir::tempPath() + "/station_rent.png");
    // Only the saving is checked. The look of the picture is compared with nothing.
    QVERIFY(w->grab().save(out));
    qInfo("examination station rendered to %s", qPrintable(out));
}

// Supplies main() with an application object, which widgets need. The moc file included after it
// is required because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(StationFrameTest)
#include "tst_stationframe.moc"
