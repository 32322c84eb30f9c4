// The lab room: a visit's lab row added and then edited, a visit with two rows, the captions
// from the catalogue in ascending code order (the same at the lab room, on the sheet and at the
// stations), the examiner list, the visit list and its messages, a refused save, and two desks
// saving the same visit.

#include "core/FormRegistry.h"
#include "core/Globals.h"
#include "platform/report/Output.h"
#include "stations/StationsForms.h"
#include "stations/desks/cRecieve_Rent.h"
#include "stations/lab/LabTests.h"
#include "stations/lab/cLap.h"
#include "stations/lab/cfprn_lap1.h"
#include "tests/fixtures/FormDriver.h"
#include "tests/fixtures/ReportCapture.h"
#include "tests/fixtures/ScriptedUi.h"
#include "tests/stations/StationData.h"

#include <QButtonGroup>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QtTest>
#include <memory>

using testing::ReportCapture;
using testing::ScriptedUi;
using testing::StationData;

namespace
{
// Expected when a cell of the visit list is clicked while the list holds no rows.
const QString noList = "ยังไม่มีข้อมูล กำหนดเงื่อนไขวันที่ก่อน...";

// The database side of each test. Tests declare it before the form, so that locals, destroyed in
// reverse order, take the form down while its data still stands.
struct LabDesk {
    StationData f;
    LabDesk()
    {
        // The second argument is the visit's age in days. With 0 the first two fall in the dates
        // the list opens with; the third, five days old, appears once the start date is put back
        // seven days.
        f.addVisit("ABCD1000001", 0, "R01", 1);
        f.addVisit("ABCD1000002", 0, "R01", 1, "C0002");
        f.addVisit("ABCD1000003", 5, "R01", 1); // outside today's range
        // These two values must come back in Memo1 and Edit4 when the visit is picked, see
        // addThenEditOneRow.
        f.exec("update service set rem2 = 'ให้ยาลดไข้', cust_card = '1234567890123' "
               "where serv_no = 'ABCD1000001'");
    }
    // Counts straight from the table, so a visit without a lab row gives 0 and a second row
    // written by mistake gives 2.
    int rows(const QString &servNo)
    {
        return f.scalar("select count(*) from lap where serv_no = :n", {{"n", servNo}}).toInt();
    }
    // Returns the raw QVariant so that a test can tell a null column from an empty text. The
    // column name is joined into the SQL because a placeholder can stand for a value but not for
    // an identifier; pass literal names.
    QVariant lab(const QString &column, const QString &servNo = "ABCD1000001")
    {
        return f.scalar("select " + column + " from lap where serv_no = :n order by auto",
                        {{"n", servNo}});
    }
    // Writes the row past the form, for tests that need one to exist before the visit is picked.
    // lap_rs2 gets the same text in each row, so rows are told apart by lap_rs1 and lap_maker.
    void addLabRow(const QString &servNo, const QString &rs1, const QString &maker)
    {
        f.exec("insert into lap (serv_no, lap_no, lap_date, lap_maker, lap_rs1, lap_rs2) "
               "values (:n, '', '01/01/2567', :m, :r, 'second')",
               {{"n", servNo}, {"r", rs1}, {"m", maker}});
    }
    // Replaces the whole catalogue, inserting in the order given, so the caller decides how the
    // rows are stored. Code and name get the same text, which means a caption check here cannot
    // tell which of the two columns was shown. An empty list leaves an empty catalogue.
    void catalogue(const QStringList &codes)
    {
        f.exec("delete from lap_table");
        for (const QString &c : codes)
            f.exec("insert into lap_table (LAP_NO, LAP_NAME) values (:c, :c)", {{"c", c}});
    }
};

// T appears only in the return type, so each call has to name it. A base class will do: click()
// asks for QAbstractButton and so serves push buttons and radio buttons alike.
template <typename T> T *part(QWidget &w, const QString &name)
{
    return testing::component<T>(w, name);
}

// QAbstractButton::click() does nothing on a disabled button, so the check turns a silent miss
// into a failure. QVERIFY2 returns from this helper alone: the failure is recorded and the click
// skipped, but the calling test runs on.
void click(QWidget &w, const QString &name)
{
    auto *b = part<QAbstractButton>(w, name);
    QVERIFY2(b->isEnabled(), qPrintable(name + " is disabled"));
    b->click();
}

QLineEdit *result(QWidget &w, int line)
{
    return part<QLineEdit>(w, QString("Edit%1").arg(200 + line));
}

QString caption(QWidget &w, int line)
{
    return part<QLabel>(w, QString("Label%1").arg(200 + line))->text();
}

// The form is shown because the focus and isVisible() checks would fail on a hidden window.
std::unique_ptr<TLap> openLab()
{
    auto w = std::make_unique<TLap>();
    w->show();
    return w;
}

// Through the list page, as the user picks a visit.
void pickVisit(TLap &w, const QString &servNo)
{
    click(w, "Button1");
    click(w, "Button33");
    auto *grid = part<QTableView>(w, "DBGrid1");
    // Column 0 holds the visit number. Without a match the current row stays as the refresh left
    // it and Button4 acts on that one, so servNo has to be a visit inside the list's dates.
    for (int r = 0; r < grid->model()->rowCount(); ++r)
        if (grid->model()->index(r, 0).data().toString() == servNo)
            grid->setCurrentIndex(grid->model()->index(r, 0));
    click(w, "Button4");
}
} // namespace

// Each slot builds its own LabDesk and forms, so no test relies on rows left by another. The slot
// ending in _data feeds the one of the same name, which runs once per data row.
class LapTest : public QObject
{
    Q_OBJECT
private slots:
    void opensFromTheMenuTable();
    void addThenEditOneRow();
    void visitWithTwoRowsShowsFirstAndSavesBoth();
    void captionsInAscendingOrder_data();
    void captionsInAscendingOrder();
    void sameResultUnderSameCaptionEverywhere();
    void examinerRestoredByCancel();
    void examinerTakenFromList();
    void listAndItsMessages();
    void refusedSaveKeepsTheEntry();
    void visitDeletedMeanwhileGetsNoLabRow();
    void secondDeskUpdatesInsteadOfAddingARow();
    void renderForALook();
};

void LapTest::opensFromTheMenuTable()
{
    LabDesk d;
    ScriptedUi ui;
    // Has to come before forms::open(), which finds the form by its name.
    registerStationsForms();
    // QPointer turns null when the widget is destroyed, which is how the close is checked below.
    QPointer<QWidget> w = forms::open("TLap");
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QString("  แลบ"));
    // With no visit chosen there is nothing to print (Button12), edit (Button14), save (Button11)
    // or give an examiner (Button2).
    for (const char *off : {"Button12", "Button15", "Button11", "Button14", "Button2", "Edit1"})
        QVERIFY2(!part<QWidget>(*w, off)->isEnabled(), off);
    QVERIFY(part<QWidget>(*w, "Button10")->isEnabled());
    QVERIFY(result(*w, 1)->isReadOnly());
    // Today's visits of the series are listed at once.
    QCOMPARE(part<QTableView>(*w, "DBGrid1")->model()->rowCount(), 2);
    click(*w, "Button10");
    // No event loop runs inside the test, so a deletion put off with deleteLater() has to be
    // delivered by hand before w can be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(w.isNull());
    QCOMPARE(ui.prompts().size(), 0);
}

void LapTest::addThenEditOneRow()
{
    LabDesk d;
    ScriptedUi ui;
    auto w = openLab();
    pickVisit(*w, "ABCD1000001");
    QCOMPARE(part<QLineEdit>(*w, "Edit16")->text(), QString("ABCD1000001"));
    QCOMPARE(part<QLineEdit>(*w, "Edit5")->text(), QString("นายทดสอบ ระบบ"));
    QCOMPARE(part<QLineEdit>(*w, "Edit4")->text(), QString("1234567890123"));
    QCOMPARE(part<QPlainTextEdit>(*w, "Memo1")->toPlainText(), QString("ให้ยาลดไข้"));

    click(*w, "Button14");
    // Button14 serves both cases: it gives "add" here because the visit has no lab row, and "edit"
    // further down once the save has written one.
    QCOMPARE(w->mode(), QString("add"));
    QVERIFY(!result(*w, 1)->isReadOnly());
    QVERIFY(result(*w, 1)->text().isEmpty());
    // Enter moves on to the next line: focus moves only within the active window.
    QVERIFY(testing::activate(*w));
    result(*w, 1)->setFocus();
    QTest::keyClicks(result(*w, 1), "12.5");
    QTest::keyClick(result(*w, 1), Qt::Key_Return);
    QVERIFY(result(*w, 2)->hasFocus());
    QTest::keyClicks(result(*w, 15), "neg");
    click(*w, "Button11");

    QCOMPARE(d.rows("ABCD1000001"), 1);
    QCOMPARE(d.lab("lap_no").toString(), QString(""));
    // A null would also pass the comparison above, since its text is empty too; this check pins
    // that an empty string is stored.
    QVERIFY(!d.lab("lap_no").isNull());
    QCOMPARE(d.lab("lap_date").toString(), StationData::thaiDate(0));
    QCOMPARE(d.lab("lap_rs1").toString(), QString("12.5"));
    QCOMPARE(d.lab("lap_rs15").toString(), QString("neg"));
    QVERIFY(d.lab("lap_rs16").isNull()); // lines past fifteen are never written
    QCOMPARE(w->mode(), QString("normal"));
    QVERIFY(result(*w, 1)->isReadOnly());

    // Available again at once, and now an edit of that row.
    click(*w, "Button14");
    QCOMPARE(w->mode(), QString("edit"));
    QCOMPARE(result(*w, 1)->text(), QString("12.5"));
    result(*w, 1)->setText("13.0");
    click(*w, "Button11");
    // Still one row: the edit rewrote it.
    QCOMPARE(d.rows("ABCD1000001"), 1);
    QCOMPARE(d.lab("lap_rs1").toString(), QString("13.0"));
    QCOMPARE(ui.prompts().size(), 0);
}

void LapTest::visitWithTwoRowsShowsFirstAndSavesBoth()
{
    LabDesk d;
    d.addLabRow("ABCD1000001", "first", "D01");
    d.addLabRow("ABCD1000001", "later", "D02");
    ScriptedUi ui;
    auto w = openLab();
    pickVisit(*w, "ABCD1000001");
    QCOMPARE(result(*w, 1)->text(), QString("first"));
    QCOMPARE(part<QLineEdit>(*w, "Edit19")->text(), QString("D01  นพ.สมชาย ใจดี"));
    click(*w, "Button14");
    result(*w, 3)->setText("5.1");
    click(*w, "Button11");
    QCOMPARE(d.rows("ABCD1000001"), 2);
    // A save writes the form's values to both rows of the visit: the second row began as "later"
    // with D02 and now carries "first", the new 5.1 and D01, like the row that was shown.
    QCOMPARE(d.f.scalar("select count(*) from lap where lap_rs1 = 'first' and lap_rs3 = '5.1' "
                        "and lap_maker = 'D01'")
                 .toInt(),
             2);
}

void LapTest::captionsInAscendingOrder_data()
{
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QStringList>("captions"); // of lines 1, 2, 3, 4 and 15
    QTest::newRow("three tests, stored unsorted")
        << QStringList{"B", "A", "C"} << QStringList{"A", "B", "C", "C", "C"};
    QTest::newRow("empty catalogue") << QStringList{} << QStringList{"", "", "", "", ""};
    QStringList twenty;
    // Stored from T20 down to T01. The padding to two digits makes text order equal number order;
    // without it T10 would sort before T2.
    for (int i = 20; i >= 1; --i)
        twenty << QString("T%1").arg(i, 2, 10, QChar('0'));
    QTest::newRow("twenty tests") << twenty << QStringList{"T01", "T02", "T03", "T04", "T15"};
}

void LapTest::captionsInAscendingOrder()
{
    QFETCH(QStringList, codes);
    QFETCH(QStringList, captions);
    LabDesk d;
    d.catalogue(codes);
    ScriptedUi ui;
    auto w = openLab();
    const int lines[] = {1, 2, 3, 4, 15};
    for (int i = 0; i < 5; ++i)
        QCOMPARE(caption(*w, lines[i]), captions[i]);
}

// A result typed at the lab room against a test shows under that test at the stations and on
// the sheet, also when the catalogue's rows are not stored in code order.
void LapTest::sameResultUnderSameCaptionEverywhere()
{
    LabDesk d;
    d.catalogue({"HB", "BUN", "GLU"});
    ScriptedUi ui;
    ReportCapture capture(ui);
    auto w = openLab();
    pickVisit(*w, "ABCD1000001");
    click(*w, "Button14");
    QCOMPARE(caption(*w, 3), QString("HB"));
    result(*w, 3)->setText("14.2");
    click(*w, "Button11");
    QCOMPARE(d.lab("lap_rs3").toString(), QString("14.2"));

    click(*w, "Button12");
    // Printing hands the visit over to the sheet through this global.
    QCOMPARE(my_lab_serv_no, QString("ABCD1000001"));
    QCOMPARE(capture.count(), 1);
    QCOMPARE(capture.last().textOf("QRLabelLap3"), QString("HB"));
    QCOMPARE(capture.last().textOf("QRDBTextRs3"), QString("14.2"));

    TRecieve_Rent station;
    station.show();
    QCOMPARE(station.labTestCaptions().value(2), QString("HB"));
    QCOMPARE(station.labTestCaptions(), labtests::lineCaptions(d.f.db()));
}

// The row starts with D02. Opening the panel already moves the choice to D01, so Button3 has to
// bring back the examiner held before the panel opened, even after Return has put D01 in the box.
// The save then shows that D02 is also what gets stored.
void LapTest::examinerRestoredByCancel()
{
    LabDesk d;
    d.addLabRow("ABCD1000001", "1", "D02");
    ScriptedUi ui;
    auto w = openLab();
    pickVisit(*w, "ABCD1000001");
    click(*w, "Button14");
    click(*w, "Button2");
    QVERIFY(part<QWidget>(*w, "Panel1")->isVisible());
    // The first row shown (ordered by name) already counts as chosen.
    QCOMPARE(w->examinerCode(), QString("D01"));
    auto *grid = part<QTableView>(*w, "DBGrid2");
    grid->setCurrentIndex(grid->model()->index(0, 0));
    QTest::keyClick(grid, Qt::Key_Return);
    QCOMPARE(part<QLineEdit>(*w, "Edit19")->text(), QString("D01  นพ.สมชาย ใจดี"));
    click(*w, "Button3");
    QVERIFY(!part<QWidget>(*w, "Panel1")->isVisible());
    QCOMPARE(w->examinerCode(), QString("D02"));
    QCOMPARE(part<QLineEdit>(*w, "Edit19")->text(), QString("D02  พญ.สมศรี รักษา"));
    click(*w, "Button11");
    QCOMPARE(d.lab("lap_maker").toString(), QString("D02"));

    // A new row has no examiner to go back to.
    pickVisit(*w, "ABCD1000002");
    click(*w, "Button14");
    click(*w, "Button2");
    click(*w, "Button3");
    QCOMPARE(w->examinerCode(), QString());
    QVERIFY(part<QLineEdit>(*w, "Edit19")->text().isEmpty());
}

void LapTest::examinerTakenFromList()
{
    LabDesk d;
    ScriptedUi ui;
    auto w = openLab();
    pickVisit(*w, "ABCD1000001");
    click(*w, "Button14");
    click(*w, "Button2");
    auto *grid = part<QTableView>(*w, "DBGrid2");
    // Row 1 is D02, since the list is ordered by name and D01 comes first. Button5 accepts the
    // row, where Button3 in the test above drops it.
    grid->setCurrentIndex(grid->model()->index(1, 0));
    click(*w, "Button5");
    QCOMPARE(part<QLineEdit>(*w, "Edit19")->text(), QString("D02  พญ.สมศรี รักษา"));
    click(*w, "Button11");
    QCOMPARE(d.lab("lap_maker").toString(), QString("D02"));
}

void LapTest::listAndItsMessages()
{
    LabDesk d;
    // Leaves just the five-day-old visit, so the list opens empty.
    d.f.exec("delete from service where serv_no <> 'ABCD1000003'");
    ScriptedUi ui;
    auto w = openLab();
    click(*w, "Button1");
    QVERIFY(!part<QWidget>(*w, "Button4")->isEnabled()); // today has no visit left
    // Called directly because an empty grid has no cell to click.
    w->DBGrid1CellClick();
    QCOMPARE(ui.lastText(), noList);

    // One number, outside the date range: nothing listed.
    part<QAbstractButton>(*w, "RadioGroup1_1")->click();
    QVERIFY(part<QLineEdit>(*w, "Edit1")->isEnabled());
    // The number and the dates apply together: the visit exists, yet it is listed only after the
    // start date moves back past its day.
    part<QLineEdit>(*w, "Edit1")->setText("ABCD1000003");
    click(*w, "Button33");
    QCOMPARE(part<QTableView>(*w, "DBGrid1")->model()->rowCount(), 0);
    part<QDateEdit>(*w, "DateTimePicker1")->setDate(QDate::currentDate().addDays(-7));
    click(*w, "Button33");
    QCOMPARE(part<QTableView>(*w, "DBGrid1")->model()->rowCount(), 1);
    part<QAbstractButton>(*w, "RadioGroup1_0")->click();
    QVERIFY(!part<QLineEdit>(*w, "Edit1")->isEnabled());
    QVERIFY(part<QLineEdit>(*w, "Edit1")->text().isEmpty());

    // Enter in the number box loads the typed visit; an unknown one keeps the fields.
    part<QAbstractButton>(*w, "RadioGroup1_1")->click();
    // The box was emptied a moment ago; choosing the number option again fills it with the visit
    // in the list.
    QCOMPARE(part<QLineEdit>(*w, "Edit1")->text(), QString("ABCD1000003"));
    QTest::keyClick(part<QLineEdit>(*w, "Edit1"), Qt::Key_Return);
    QCOMPARE(part<QLineEdit>(*w, "Edit3")->text(), QString("C0001"));
    QVERIFY(part<QWidget>(*w, "Button14")->isEnabled());
    click(*w, "Button1");
    part<QLineEdit>(*w, "Edit1")->setText("ABCD1999999");
    QTest::keyClick(part<QLineEdit>(*w, "Edit1"), Qt::Key_Return);
    QCOMPARE(part<QLineEdit>(*w, "Edit3")->text(), QString("C0001"));
    // The old fields stay readable, but editing and printing are shut off, so they cannot be used
    // for a number that was not found.
    QVERIFY(!part<QWidget>(*w, "Button14")->isEnabled());
    QVERIFY(!part<QWidget>(*w, "Button12")->isEnabled());
    // The one message is the click on the empty list; the unknown number brings none.
    QCOMPARE(ui.prompts().size(), 1);
}

void LapTest::refusedSaveKeepsTheEntry()
{
    LabDesk d;
    // Refuses inserts alone, so it hits the save of a visit that has no lab row yet.
    d.f.addRefusingTrigger("refuse_lab", "before insert", "lap", "refused");
    ScriptedUi ui;
    auto w = openLab();
    pickVisit(*w, "ABCD1000001");
    click(*w, "Button14");
    result(*w, 2)->setText("7");
    click(*w, "Button11");
    QCOMPARE(ui.lastText(), QString("ไม่สามารถดำเนินการได้..."));
    // Still in add mode with the text in place and Button11 enabled, so the user can try again
    // without retyping.
    QCOMPARE(w->mode(), QString("add"));
    QCOMPARE(result(*w, 2)->text(), QString("7"));
    QVERIFY(!result(*w, 2)->isReadOnly());
    QVERIFY(part<QWidget>(*w, "Button11")->isEnabled());
    QCOMPARE(d.rows("ABCD1000001"), 0);
}

// The screening desk deletes the visit while its results are typed here: the save refuses, so
// no lab row is left behind for the next visit that takes the number to show as its own.
void LapTest::visitDeletedMeanwhileGetsNoLabRow()
{
    LabDesk d;
    ScriptedUi ui;
    auto w = openLab();
    pickVisit(*w, "ABCD1000002");
    click(*w, "Button14");
    result(*w, 1)->setText("12.5");
    // Has to fall between Button14 and Button11: the form already holds the visit and learns of
    // the deletion only when it saves.
    d.f.exec("delete from service where serv_no = 'ABCD1000002'");
    click(*w, "Button11");
    QCOMPARE(ui.lastText(), QString("ไม่สามารถดำเนินการได้..."));
    QCOMPARE(d.rows("ABCD1000002"), 0);
    QCOMPARE(w->mode(), QString("add"));
}

// Both desks found no row when they began; the second save finds the first one's row under
// the write lock and rewrites it instead of adding another.
void LapTest::secondDeskUpdatesInsteadOfAddingARow()
{
    LabDesk d;
    ScriptedUi ui;
    auto first = openLab();
    auto second = openLab();
    pickVisit(*first, "ABCD1000001");
    pickVisit(*second, "ABCD1000001");
    click(*first, "Button14");
    click(*second, "Button14");
    // The mode is settled at Button14, before either desk saves, and so is out of date when the
    // second one does.
    QCOMPARE(second->mode(), QString("add"));
    result(*first, 1)->setText("from first");
    result(*second, 1)->setText("from second");
    click(*first, "Button11");
    click(*second, "Button11");
    QCOMPARE(d.rows("ABCD1000001"), 1);
    // The later save wins: "from first" is overwritten, with no question to the user.
    QCOMPARE(d.lab("lap_rs1").toString(), QString("from second"));
}

// Makes pictures for a person to look at; the only checks are that the files could be written. The
// folder must exist already, as saving a pixmap does not create it.
void LapTest::renderForALook()
{
    const QString folder = qEnvironmentVariable("CLINIC_REPORT_PNG");
    if (folder.isEmpty())
        QSKIP("set CLINIC_REPORT_PNG to a folder to get the pictures");
    LabDesk d;
    d.addLabRow("ABCD1000001", "12.5", "D01");
    ScriptedUi ui;
    auto w = openLab();
    // A fixed size keeps the pictures comparable between runs.
    w->resize(1366, 768);
    pickVisit(*w, "ABCD1000001");
    click(*w, "Button14");
    click(*w, "Button2");
    QVERIFY(w->grab().save(folder + "/lab-room.png"));
    click(*w, "Button3");
    click(*w, "Button15");
    click(*w, "Button1");
    click(*w, "Button33");
    QVERIFY(w->grab().save(folder + "/lab-list.png"));
}

// Supplies main() with the application object that widgets need. The .moc include below is
// required because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(LapTest)
#include "tst_lap.moc"
