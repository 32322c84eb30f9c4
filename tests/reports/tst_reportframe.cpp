// The report frame on the treatment summary report: the month range, the start-date rule, the
// set-up guard, the button rule, the range condition and its index, the two layouts, the
// no-data message, the CSV file by language with its bytes and messages, and closing at logout.

#include "core/Globals.h"
#include "core/cPSer.h"
#include "core/text/DateText.h"
#include "reports/ReportsForms.h"
#include "reports/visits/cMaster3.h"
#include "tests/reports/ReportTestSupport.h"

#include "platform/report/Fonts.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringEncoder>
#include <QtTest>

using namespace testing;

namespace
{

// Years here are Gregorian. The visit dates in the fixtures are texts with the Buddhist year, 543
// more, so day(2024, 2, 5) stands for "05/02/2567".
QDate day(int y, int m, int d)
{
    return QDate(y, m, d);
}

// A shown treatment summary with its range set to February 2567 (2024).
std::unique_ptr<TfMaster3> openFebruary()
{
    auto f = std::make_unique<TfMaster3>();
    f->show();
    // Showing the form also ends its pending set-up. QVERIFY can't be used here, because on
    // failure it returns without a value and this function returns the form, so a window that is
    // not exposed in time leaves just a warning.
    if (!QTest::qWaitForWindowExposed(f.get()))
        qWarning("not shown");
    // The dates go in after the form is shown, so that nothing its first activation does to the
    // pickers can replace them.
    f->Picker1->setDate(day(2024, 2, 1));
    f->Picker2->setDate(day(2024, 2, 29));
    return f;
}

} // namespace

// The test slots first build a ReportFixture and then the form or main window, so the form is
// destroyed before the fixture it works on. They press the form's own buttons and read the outcome
// from the query, from the messages in fx.ui, from the documents in fx.capture and from the CSV
// files on disk.
class ReportFrameTest : public QObject
{
    Q_OBJECT
private slots:
    void opensOnTheCurrentMonth();
    void startDateRule();
    void runBeforeFirstActivationDoesNothing();
    void buttonRule();
    void listsStatesZeroToTwoOfTheRange();
    void rangeServedByAnIndex();
    void layouts_data();
    void layouts();
    void totalExactOnEveryPage();
    void noDataMessage();
    void csvByLanguage_data();
    void csvByLanguage();
    void csvBytes();
    void csvFolderMissing();
    void closesAtLogout();
};

void ReportFrameTest::opensOnTheCurrentMonth()
{
    ReportFixture fx;
    auto w = openReport("TfMaster3");
    QVERIFY(w);
    // The pointer w keeps owning the form; f is a typed view of it and must not outlive w.
    auto *f = qobject_cast<TfMaster3 *>(w.get());
    const QDate t = QDate::currentDate();
    QCOMPARE(f->Picker1->date(), QDate(t.year(), t.month(), 1));
    QCOMPARE(f->Picker2->date(), QDate(t.year(), t.month(), t.daysInMonth()));
    // The leading space is part of the expected title.
    QCOMPARE(f->windowTitle(), QString(" การตรวจ - รักษา"));
    QCOMPARE(f->Label1->text(), QString("วันที่รักษาตั้งแต่"));
}

void ReportFrameTest::startDateRule()
{
    ReportFixture fx;
    auto f = openFebruary();
    // 10 March is in another month than the start and is not a month's last day, so any unwanted
    // move of the end shows up.
    f->Picker2->setDate(day(2024, 3, 10));

    // Typing a start date moves nothing.
    f->Picker1->setFocus();
    f->Picker1->setDate(day(2024, 1, 1));
    // The arrow key steps the selected section. With the month or year selected, the same keys
    // would move those instead of the day.
    f->Picker1->setCurrentSection(QDateTimeEdit::DaySection);
    for (int i = 0; i < 14; ++i)
        QTest::keyClick(f->Picker1, Qt::Key_Up); // the day, by keyboard
    // Fourteen steps up from day 1 give day 15, and the end has not followed.
    QCOMPARE(f->Picker1->date(), day(2024, 1, 15));
    QCOMPARE(f->Picker2->date(), day(2024, 3, 10));

    // A click on the start picker: the end becomes the last day of its month.
    QTest::mouseClick(f->Picker1, Qt::LeftButton, {}, QPoint(4, f->Picker1->height() / 2));
    // The start stands at 15 January 2024, so the end goes back from 10 March to 31 January.
    QCOMPARE(f->Picker2->date(), day(2024, 1, 31));
    // Setting the date in code does not trigger the rule; the click that follows does.
    f->Picker1->setDate(day(2023, 2, 10));
    QTest::mouseClick(f->Picker1, Qt::LeftButton, {}, QPoint(4, f->Picker1->height() / 2));
    // 2023 is not a leap year, so the month ends on the 28th.
    QCOMPARE(f->Picker2->date(), day(2023, 2, 28));

    // A date chosen in the calendar: the end follows once it has closed (leap February).
    f->Picker2->setDate(day(2023, 1, 1));
    f->Picker1->setDate(day(2024, 2, 15));
    // The signal is sent by hand, as if the day had been picked, without opening the popup.
    emit f->Picker1->calendarWidget()->clicked(day(2024, 2, 15));
    // The end moves later, from the event loop, so the check is repeated until it holds or times
    // out. A plain QCOMPARE would look too early.
    QTRY_COMPARE(f->Picker2->date(), day(2024, 2, 29));
    QCOMPARE(f->Picker1->date(), day(2024, 2, 15));

    // The end picker may go before the start: it has no rule of its own.
    f->Picker2->setDate(day(2023, 1, 5));
    QCOMPARE(f->Picker2->date(), day(2023, 1, 5));
}

void ReportFrameTest::runBeforeFirstActivationDoesNothing()
{
    ReportFixture fx;
    // One visit lies in the current month, so a query that did run would have a row to show and
    // the closed query below comes from the guard.
    fx.visit("A0001", thisMonth(1), 0, 10);
    TfMaster3 f; // created, never shown
    QVERIFY(f.setupPending());
    // The handler is called directly, as a change of option during set-up would call it. The guard
    // must stop this path as well as run().
    f.RadioGroup1Click();
    QVERIFY(!f.Query1->isOpen());
    f.run();
    QVERIFY(!f.Query1->isOpen());
    // The run button always runs: it clears set-up pending first.
    f.SpeedButton3->click();
    QVERIFY(!f.setupPending());
    QCOMPARE(f.Query1->recordCount(), 1);
}

// SpeedButton2 and SpeedButton4 open the two layouts and SpeedButton8 writes the CSV file. They
// are usable just while the last run has rows.
void ReportFrameTest::buttonRule()
{
    ReportFixture fx;
    fx.visit("A0001", "05/02/2567", 0, 10);
    auto f = openFebruary();
    // Set-up is already over, so the buttons are off because nothing has been run and not because
    // the form is still pending.
    QVERIFY(!f->setupPending());
    for (QPushButton *b : {f->SpeedButton2, f->SpeedButton4, f->SpeedButton8})
        QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
    f->SpeedButton3->click();
    for (QPushButton *b : {f->SpeedButton2, f->SpeedButton4, f->SpeedButton8})
        QVERIFY2(b->isEnabled(), qPrintable(b->objectName()));

    // An end date before the start lists nothing and switches them off again.
    f->Picker2->setDate(day(2024, 1, 31));
    f->SpeedButton3->click();
    // A range from 1 February back to 31 January is an empty result, not an error: the run still
    // opens the query.
    QCOMPARE(f->Query1->recordCount(), 0);
    for (QPushButton *b : {f->SpeedButton2, f->SpeedButton4, f->SpeedButton8})
        QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
}

// The third argument of visit() is the state, which the report returns as PROCESS. States 0, 1 and
// 2 are listed and 3 is not.
void ReportFrameTest::listsStatesZeroToTwoOfTheRange()
{
    ReportFixture fx;
    fx.visit("A0004", "29/02/2567", 2, 40); // last day of the range
    fx.visit("A0001", "01/02/2567", 0, 10); // first day
    fx.visit("A0002", "10/02/2567", 1, 20);
    fx.visit("A0003", "11/02/2567", 3, 30); // paid and handed over
    // As plain text "01/03/2567" sorts between "01/02/2567" and "29/02/2567", so a range condition
    // that compared the stored texts directly would wrongly let this visit in.
    fx.visit("A0005", "01/03/2567", 0, 50); // day after
    fx.visit("A0006", "31/01/2567", 0, 60); // day before
    fx.visit("A0007", "", 0, 70);           // no date
    fx.visit("A0008", "2567-02-10", 0, 80); // not a date text of the form
    auto f = openFebruary();
    f->SpeedButton3->click();
    // A0004 was inserted first and is expected last, so the rows can't simply come in insertion
    // order.
    QCOMPARE(column(f->Query1, "SERV_NO"), QStringList({"A0001", "A0002", "A0004"}));
    // 10 + 20 + 40; the five visits left out add nothing.
    QCOMPARE(f->total().text(), QString("70.00"));
    // The order of the fields matters too: the CSV header is written in the same order.
    QCOMPARE(f->Query1->fieldNames(),
             QStringList({"SERV_NO", "SERV_DATE", "CUST_NAME", "MAKER_NO", "MAKER_NAME",
                          "RECV_DATE", "TOTAL", "PROCESS", "SICKNESS", "REM2"}));
}

void ReportFrameTest::rangeServedByAnIndex()
{
    ReportFixture fx;
    auto f = openFebruary();
    f->SpeedButton3->click();
    const QString text = queryPlan(fx, f->Query1);
    // Both conditions are needed. SQLite can report a scan of the whole table that walks an index,
    // which also contains "USING INDEX", so the scan of service is ruled out separately.
    QVERIFY2(text.contains("USING INDEX") && !text.contains("SCAN service"), qPrintable(text));
}

void ReportFrameTest::layouts_data()
{
    QTest::addColumn<int>("layout");
    QTest::newRow("layout 1: one line per visit") << 1;
    QTest::newRow("layout 2: with the treatment line") << 2;
}

void ReportFrameTest::layouts()
{
    QFETCH(int, layout);
    ReportFixture fx;
    // The long name and the full set of texts put the columns under strain for the overflow check
    // below.
    fx.visit("A0001", "05/02/2567", 0, 1234.5,
             {{"cust_name", "นางสาวสมหญิง ใจดีมากมาย"},
              {"maker_no", "D01"},
              {"sickness", "ไข้หวัดใหญ่"},
              {"rem2", "ให้ยาลดไข้ พักผ่อน"}});
    fx.visit("A0002", "06/02/2567", 1, 100, {{"cust_name", "นายสมชาย"}});
    auto f = openFebruary();
    f->SpeedButton3->click();
    (layout == 1 ? f->SpeedButton2 : f->SpeedButton4)->click();
    QCOMPARE(fx.capture.count(), 1);
    QCOMPARE(f->layoutSelector(), layout);
    const report::Document &d = fx.capture.last();
    const QStringList texts = d.texts(0);
    // These texts belong to both layouts. The row shows its amount as stored, 1234.5, while the
    // total 1234.5 + 100 is formatted as 1,334.50.
    for (const char *t : {"รายงานการตรวจรักษา", "หน้า", "เลขที่", "วันที่", "แพทย์", "ผู้ป่วย / ลูกค้า",
                          "อาการป่วย", "จำนวนเงิน", "A0001", "05/02/2567", "D01",
                          "นางสาวสมหญิง ใจดีมากมาย", "ไข้หวัดใหญ่", "1234.5", "รวมเงิน", "1,334.50"})
        QVERIFY2(texts.contains(QString(t)), t);
    // The comparison works both ways: the treatment line must be present in layout 2 and absent in
    // layout 1.
    QCOMPARE(texts.contains("*** ให้ยาลดไข้ พักผ่อน"), layout == 2);
    QVERIFY2(report::overflowingTexts(d).isEmpty(),
             qPrintable(report::overflowingTexts(d).join("\n")));
    // The total stands right-aligned under the amount column.
    const QRectF amount = d.opsOf("TOTAL", 0).first().rect;
    const QRectF total = d.opsOf("total", 0).first().rect;
    QCOMPARE(total.right(), amount.right());
    fx.capture.savePngs(QString("fMaster3-layout%1").arg(layout));
}

void ReportFrameTest::totalExactOnEveryPage()
{
    ReportFixture fx;
    // Sixty rows of 0.1: a floating-point sum misses 6.00; the frame's sum does not.
    for (int i = 1; i <= 60; ++i)
        fx.visit(QString("A%1").arg(i, 4, 10, QChar('0')), "05/02/2567", 0, 0.1);
    auto f = openFebruary();
    f->SpeedButton3->click();
    QCOMPARE(f->total().value(), 6.0);
    f->SpeedButton2->click();
    const report::Document &d = fx.capture.last();
    // With a single page the loop below would prove nothing about later pages.
    QVERIFY(d.pageCount() >= 2);
    // Each page carries the total of the whole run, 6.00, and not a subtotal of its own rows.
    for (int p = 0; p < d.pageCount(); ++p)
        QCOMPARE(d.textOf("total", p), QString("6.00"));
}

void ReportFrameTest::noDataMessage()
{
    ReportFixture fx;
    auto f = openFebruary();
    // preview() is called directly, because the layout buttons are disabled while there are no
    // rows.
    f->preview(1); // before any run
    f->SpeedButton3->click();
    f->preview(2); // a run without rows
    // One message comes from each preview, and the run without rows adds none of its own.
    QCOMPARE(fx.ui.texts(ui::PromptKind::Message), QStringList({"ไม่มีข้อมูล...", "ไม่มีข้อมูล..."}));
    QCOMPARE(fx.capture.count(), 0);
}

void ReportFrameTest::csvByLanguage_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("messages");
    // The %1 in the messages is filled with the full path of the file by the test, and the two
    // messages are expected in this order.
    QTest::newRow("Thai") << "0"
                          << "รายงานสรุปการตรวจรักษา.csv"
                          << QStringList(
                                 {"บันทึกลงแฟ้ม  %1 สำเร็จ...", "ดำเนินการสร้างแฟ้ม %1 เรียบร้อยแล้ว..."});
    QTest::newRow("English") << "1"
                             << "Report_Sale.csv"
                             << QStringList({"Save  %1 OK...", "Create file %1 complete..."});
    QTest::newRow("another language value writes nothing") << "2"
                                                           << "" << QStringList();
}

void ReportFrameTest::csvByLanguage()
{
    QFETCH(QString, lang);
    QFETCH(QString, file);
    QFETCH(QStringList, messages);
    ReportFixture fx;
    fx.visit("A0001", "05/02/2567", 0, 10);
    auto f = openFebruary();
    f->SpeedButton3->click();
    // The global language is changed after the run, so the export must read it at the moment of
    // the click.
    my_lang = lang;
    // Messages from before the export are dropped, so that the comparison covers the export alone.
    fx.ui.clear();
    f->SpeedButton8->click();
    // An empty name means that no file is expected, which is an empty list and not a list holding
    // an empty name.
    QCOMPARE(fx.csvFiles(), file.isEmpty() ? QStringList() : QStringList{file});
    QStringList expected;
    for (const QString &m : messages)
        expected << m.arg(fx.csvPath(file));
    QCOMPARE(fx.ui.texts(), expected);
}

void ReportFrameTest::csvBytes()
{
    ReportFixture fx;
    fx.visit("A0001", "05/02/2567", 1, 1234.5,
             {{"cust_name", "นายทดสอบ O'Neil"},
              {"maker_no", "D01"},
              {"maker_name", "หมอดี"},
              {"sickness", "ไข้"},
              {"rem2", "พัก"}});
    auto f = openFebruary();
    f->SpeedButton3->click();
    f->SpeedButton8->click();
    QFile file(fx.csvPath("รายงานสรุปการตรวจรักษา.csv"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Raw bytes are compared, since reading the file as text could hide a wrong encoding or line
    // end.
    const QByteArray bytes = file.readAll();
    QStringEncoder thai("windows-874");
    // Values are all quoted, numbers too. The quote in O'Neil is doubled, the missing RECV_DATE
    // becomes '' and the last line also ends with CR LF. The header is plain ASCII and needs no
    // encoding.
    const QByteArray expected =
        QByteArray("'SERV_NO','SERV_DATE','CUST_NAME','MAKER_NO','MAKER_NAME','RECV_DATE',"
                   "'TOTAL','PROCESS','SICKNESS','REM2'\r\n") +
        QByteArray(thai(QString("'A0001','05/02/2567','นายทดสอบ O''Neil','D01','หมอดี','',"
                                "'1234.5','1','ไข้','พัก'\r\n")));
    QCOMPARE(bytes, expected);
}

void ReportFrameTest::csvFolderMissing()
{
    ReportFixture fx;
    fx.visit("A0001", "05/02/2567", 0, 10);
    // The removal itself is checked: if the folder stayed, the export would succeed and the test
    // would be about something else.
    QVERIFY(QDir(fx.folder.dataPath() + "CSV").removeRecursively());
    auto f = openFebruary();
    f->SpeedButton3->click();
    fx.ui.clear();
    f->SpeedButton8->click();
    // The export's own failure message, and no confirmation; the folder is not created.
    QCOMPARE(fx.ui.texts(), QStringList({"ไม่สามารถดำเนิการได้..."}));
    QVERIFY(!QDir(fx.folder.dataPath() + "CSV").exists());
}

void ReportFrameTest::closesAtLogout()
{
    ReportFixture fx;
    // The menu opens report forms through the registry, so they must be registered before
    // runMenuItem.
    registerReportsForms();
    TPservice w;
    w.resize(1366, 768);
    w.show();
    w.applyUserLevel(1, "admin");
    w.runMenuItem("mRep1");
    w.runMenuItem("mRep1"); // each click a new window
    QCOMPARE(w.mdiArea()->subWindowList().size(), 2);
    QVERIFY(qobject_cast<TfMaster3 *>(w.mdiArea()->subWindowList().first()->widget()));
    // Pictures are saved just when the variable names a folder; the test's result does not depend
    // on them.
    if (!qEnvironmentVariableIsEmpty("CLINIC_REPORT_PNG"))
        w.grab().save(qEnvironmentVariable("CLINIC_REPORT_PNG") + "/fMaster3-window.png");
    // Level 0 is the logged-out state. The windows go through the event loop, hence the repeated
    // check on the next line.
    w.applyUserLevel(0);
    QTRY_COMPARE(w.mdiArea()->subWindowList().size(), 0);
}

QTEST_MAIN(ReportFrameTest)
#include "tst_reportframe.moc"
