// The payment counter: its list by serv_time, the change with the drawer pulses counted on a
// pseudo-terminal pair, payment and pickup and the visit each acts on, the receipt of the
// counter's map, reprints, a drawer that does not open, a receipt setting that is not a
// number, the supervisor rule of the line delete, and the payment-queue report.

#include "core/Globals.h"
#include "core/forms/cconfirm_password.h"
#include "db/Query.h"
#include "stations/desks/cPaid.h"
#include "stations/desks/cRecieve_Rent.h"
#include "stations/desks/cpaid_drug.h"
#include "tests/fixtures/FormDriver.h"
#include "tests/fixtures/PortPair.h"
#include "tests/fixtures/ReportCapture.h"
#include "tests/fixtures/ScriptedUi.h"
#include "tests/fixtures/StationsReading.h"
#include "tests/fixtures/WindowPicture.h"
#include "tests/stations/StationData.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

using namespace testing;

namespace
{

// The two totals differ, so a wrong visit shows up in the change: 200 received gives 80.00 for the
// first and would give 150.00 for the second.
const QString first = "ABCD1000001";  // 120.00, drugs prepared second
const QString second = "ABCD1000002"; // 50.00, drugs prepared first

} // namespace

// Qt Test calls init() and cleanup() around each test function and each data row, so the tests
// share no state except the application globals, which init() sets again. The helpers drive the
// real widgets, and the results are read from four places: the database, the pseudo-terminal, the
// captured reports and the recorded prompts.
class TestPaid : public QObject
{
    Q_OBJECT

    std::unique_ptr<StationData> m_data;
    std::unique_ptr<PortPair> m_pty;
    std::unique_ptr<ScriptedUi> m_ui;
    std::unique_ptr<ReportCapture> m_capture;
    std::unique_ptr<TPaid> m_form;

    // Moves the list's current row by visit number and then checks that the detail box followed.
    // The check macros return from this helper and not from its caller, so after a failed
    // selection the calling test runs on, although it is already marked as failed.
    void select(const QString &servNo)
    {
        QVERIFY(m_form->visitList()->locate("serv_no", servNo));
        QCOMPARE(testing::component<QLineEdit>(*m_form, QStringLiteral("Edit18"))->text(), servNo);
    }

    // Opens the payment panel and confirms the amount with Enter, which works out the change and
    // pulses the drawer. Nothing is saved here: the payment is recorded when the test presses
    // Button32 afterwards.
    void pay(const QString &received)
    {
        QTest::mouseClick(m_form->Button10, Qt::LeftButton);
        m_form->Edit34->setText(received);
        QTest::keyClick(m_form->Edit34, Qt::Key_Return);
    }

    // The drawer pulse is counted by its byte 0x30. A call counts what arrived since the previous
    // one: change() reads one pulse after Enter and again one, not two, after the save. A test
    // that wants to count the save alone must therefore collect the earlier pulse first.
    int pulses(int expected) { return int(m_pty->received(expected).count('\x30')); }

private slots:
    // The order matters: the terminal pair comes first because its device path goes into
    // com_ports.txt, the settings and visits must be in the database before the form loads them,
    // and the capture takes the scripted user interface it works with.
    void init()
    {
        m_pty = std::make_unique<PortPair>();
        QVERIFY(m_pty->ready());
        m_data = std::make_unique<StationData>();
        m_data->writeDataFile("com_ports.txt", "COM1=" + m_pty->drawer);
        // COM_PORT leads to the drawer port checked at the end of init(), and through
        // com_ports.txt COM1 is the pseudo-terminal. PAPER1 chooses the layout of the reprint
        // button, separately from my_app_out.
        m_data->exec("update servsys set COM_PORT = '1', PAPER1 = 1");
        // The arguments are the visit number, its age in days, the room and the process state.
        // State 2 is the one this counter lists.
        m_data->addVisit(first, 0, "R01", 2);
        m_data->addVisit(second, 0, "R01", 2, "C0002");
        // State 1 keeps this visit out of both the counter's list and its search page, so it would
        // show up there if the state condition were lost.
        m_data->addVisit("ABCD1000003", 0, "R01", 1);
        m_data->addVisit("WXYZ2000001", 0, "R01", 2); // another series: only the search page
        // The times run against the visit numbers: the higher number gets 08:00 and the lower
        // 09:00. A list sorted by number instead of serv_time would come out reversed and fail.
        m_data->exec("update service set serv_time = '2026-12-31 09:00:00' where serv_no = :n",
                     {{"n", first}});
        m_data->exec("update service set serv_time = '2026-12-31 08:00:00' where serv_no = :n",
                     {{"n", second}});
        m_data->addLine(first, 120);
        m_data->addLine(second, 50);
        my_app_cash = "1";
        my_app_out = "0";
        // Emptied so that a test can tell whether a receipt set it;
        // failedStateUpdateStopsTheSave() relies on finding it still empty.
        my_receipt_serv_no.clear();
        m_ui = std::make_unique<ScriptedUi>();
        m_capture = std::make_unique<ReportCapture>(*m_ui);
        // Built last, when the database, the globals, the port file and the scripted prompts it
        // may meet are in place.
        m_form = std::make_unique<TPaid>();
        m_form->show();
        QVERIFY(m_form->isSetUp());
        QCOMPARE(m_form->drawerPort(), "1");
    }

    // Takes things down in the reverse of the order in init(), so the form goes while its database
    // still exists. Without the resets, init() would build each new object before the assignment
    // destroyed the old one, and two of a kind would exist side by side.
    void cleanup()
    {
        m_form.reset();
        m_capture.reset();
        m_ui.reset();
        m_data.reset();
        m_pty.reset();
    }

    // The counter with its payment panel over the lines, as the cashier sees it (a picture
    // with CLINIC_REPORT_PNG set).
    void paymentPanelPicture()
    {
        m_form->resize(1366, 768); // the panel is placed for the size the window has
        // Lets the pending resize and layout events run before the panel is opened over the lines.
        QCoreApplication::processEvents();
        select(first);
        QTest::mouseClick(m_form->Button10, Qt::LeftButton);
        QVERIFY(testing::component<QWidget>(*m_form, QStringLiteral("Panel15"))->isVisible());
        saveWindowPicture(*m_form, QStringLiteral("counter-payment"));
    }

    void listsPreparedVisitsByServTime()
    {
        // Exactly two visits are expected: the one with state 1 and the one of the other series
        // must both stay out.
        QCOMPARE(listedVisits(*m_form), (QStringList{second, first}));
        select(first);
        QCOMPARE(m_form->Label21->text(), "120.00");
        QCOMPARE(m_form->Label21->text(),
                 testing::component<QLabel>(*m_form, QStringLiteral("Label28"))->text());
    }

    // The change is the amount received less the 120.00 of the first visit.
    void change_data()
    {
        QTest::addColumn<QString>("received");
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("pulsed");
        // Too little money is not refused: 100 - 120.00 gives -20.00, and the drawer still opens.
        QTest::newRow("less than the total") << "100"
                                             << "-20.00" << 1;
        QTest::newRow("equal to the total") << "120.00"
                                            << "0.00" << 1;
        // 1500.5 - 120.00 = 1380.50, shown with a thousands separator and two decimals.
        QTest::newRow("more than the total") << "1500.5"
                                             << "1,380.50" << 1;
        // The last character is the letter o. The change box stays empty and the drawer shut, and
        // change() also checks that no error is shown.
        QTest::newRow("not a number") << "12o"
                                      << "" << 0;
    }

    // Runs one amount through both steps, Enter in the amount box and then the save, and counts
    // the drawer pulses of each step separately.
    void change()
    {
        QFETCH(QString, received);
        QFETCH(QString, change);
        QFETCH(int, pulsed);
        select(first);
        pay(received);
        QCOMPARE(m_form->Edit12->text(), change);
        QCOMPARE(pulses(pulsed), pulsed);
        QCOMPARE(m_ui->count(ui::PromptKind::Error), 0);
        // The save does not need the change: the payment is recorded and the receipt printed.
        QTest::mouseClick(m_form->Button32, Qt::LeftButton);
        QCOMPARE(m_data->visitColumn(first, "process").toInt(), 2);
        QCOMPARE(m_capture->count(), 1);
        // This pulse belongs to the save. Enter's pulse was already collected above, so the count
        // is 1 in each row, also where the amount was not a number.
        QCOMPARE(pulses(1), 1);
    }

    // The counter has its own mapping from my_app_out to a layout: 2 gives QrOut4 and 3 gives
    // QrOut3, while the receipt button of TRecieve_Rent prints QrOut3 for 2 and QrOut4 for 3. A
    // change to one mapping must not be carried over to the other.
    void paymentPrintsTheCountersReceipt_data()
    {
        QTest::addColumn<QString>("appOut");
        QTest::addColumn<QString>("report");
        QTest::newRow("0: Letter receipt") << "0"
                                           << "PrnDO";
        QTest::newRow("2: half-letter, numbered") << "2"
                                                  << "QrOut4";
        QTest::newRow("3: half-letter, codes") << "3"
                                               << "QrOut3";
        // The same value 4 prints the 3-inch roll at the examination station.
        QTest::newRow("4: Letter receipt, not the roll") << "4"
                                                         << "PrnDO";
        // An empty report name stands for no printing; the payment is still saved and the drawer
        // still pulsed twice.
        QTest::newRow("5: none") << "5"
                                 << "";
    }

    void paymentPrintsTheCountersReceipt()
    {
        QFETCH(QString, appOut);
        QFETCH(QString, report);
        // Set after init() has built the form, so the row works only if the form reads the setting
        // when it prints and not when it is created.
        my_app_out = appOut;
        select(first);
        pay("200");
        // The change's Enter leaves the cashier on the save button; Enter there saves.
        QTest::keyClick(m_form->Button32, Qt::Key_Return);
        QVERIFY(!testing::component<QWidget>(*m_form, QStringLiteral("Panel15"))->isVisible());
        QCOMPARE(m_data->visitColumn(first, "process").toInt(), 2);
        QCOMPARE(my_receipt_serv_no, first);
        QCOMPARE(pulses(2), 2); // the change, then the save
        QCOMPARE(m_capture->count(), report.isEmpty() ? 0 : 1);
        if (!report.isEmpty()) {
            QCOMPARE(m_capture->last().title, report);
            // Looks for the last six digits, which match whether the receipt prints the whole
            // visit number or its running part alone.
            QVERIFY(m_capture->last().texts().join(' ').contains("000001"));
        }
        // A captured report is itself recorded as one prompt, so equal counts mean that no message
        // or question appeared.
        QCOMPARE(m_ui->prompts().size(), m_capture->count()); // no message besides
        QVERIFY(listedVisits(*m_form).contains(first));       // still waiting for the pickup
    }

    // Pickup uses the same panel and the same save button as payment, but hides the amount box and
    // Label37. The save then writes state 3, pulses the drawer once and prints nothing.
    void pickupEndsTheVisitEverywhere()
    {
        select(first);
        QTest::mouseClick(m_form->Button12, Qt::LeftButton);
        QVERIFY(testing::component<QWidget>(*m_form, QStringLiteral("Panel15"))->isVisible());
        QVERIFY(!m_form->Edit34->isVisible());
        QVERIFY(!m_form->Label37->isVisible());
        QTest::mouseClick(m_form->Button32, Qt::LeftButton);
        QCOMPARE(m_data->visitColumn(first, "process").toInt(), 3);
        QCOMPARE(pulses(1), 1);
        QCOMPARE(m_capture->count(), 0);
        QCOMPARE(testing::component<QLineEdit>(*m_form, QStringLiteral("Edit18"))->text(),
                 second); // the list's first visit is selected
        // These two stations are created after the pickup, so their lists are loaded from the
        // changed database.
        TRecieve_Rent rent;
        Tpaid_drug drug;
        for (stations::StationFrame *station :
             std::initializer_list<stations::StationFrame *>{m_form.get(), &rent, &drug}) {
            station->show();
            QVERIFY(!listedVisits(*station).contains(first));
        }
    }

    // Whatever the list shows meanwhile, the panel's save acts on the visit it was opened for.
    void panelActsOnItsOwnVisit()
    {
        select(first);
        QTest::mouseClick(m_form->Button12, Qt::LeftButton);
        // Moves the list to the other visit while the pickup panel of the first is open. A save
        // that read the current row would end the second visit instead.
        select(second);
        QTest::mouseClick(m_form->Button32, Qt::LeftButton);
        QCOMPARE(m_data->visitColumn(first, "process").toInt(), 3);
        QCOMPARE(m_data->visitColumn(second, "process").toInt(), 2);

        select(second);
        QTest::mouseClick(m_form->Button10, Qt::LeftButton);
        QTest::mouseClick(m_form->Button1, Qt::LeftButton); // back, nothing written
        QVERIFY(!testing::component<QWidget>(*m_form, QStringLiteral("Panel15"))->isVisible());
        QCOMPARE(m_capture->count(), 0);
        QCOMPARE(m_data->visitColumn(second, "process").toInt(), 2);
    }

    // The change is that of the visit being paid, also when the list has moved on meanwhile;
    // a line change of that visit counts.
    void changeOfThePanelsVisit_data()
    {
        QTest::addColumn<bool>("otherVisitSelected");
        QTest::addColumn<bool>("lineDeleted");
        QTest::addColumn<QString>("change");
        // 200 - 120.00 = 80.00. If the total followed the list's current row, the second visit's
        // 50.00 would give 150.00.
        QTest::newRow("another visit selected") << true << false << "80.00";
        // With its single line gone the total is 0.00, so the whole 200 comes back. A total
        // remembered from when the panel opened would still give 80.00.
        QTest::newRow("its line deleted") << false << true << "200.00";
    }

    void changeOfThePanelsVisit()
    {
        QFETCH(bool, otherVisitSelected);
        QFETCH(bool, lineDeleted);
        QFETCH(QString, change);
        // At this level the line delete does not ask for a supervisor's password, so the yes/no
        // question is the one thing to answer.
        main_user_level = 1;
        select(first);
        QTest::mouseClick(m_form->Button10, Qt::LeftButton);
        if (lineDeleted) {
            // The answer is set up before the click, because the click does not return until the
            // question has been dealt with.
            m_ui->answerYes();
            QTest::mouseClick(
                testing::component<QToolButton>(*m_form, QStringLiteral("SpeedButton11")),
                Qt::LeftButton);
        }
        if (otherVisitSelected)
            select(second);
        m_form->Edit34->setText("200");
        QTest::keyClick(m_form->Edit34, Qt::Key_Return);
        QCOMPARE(m_form->Edit12->text(), change);
    }

    // A payment from a list that was not reloaded does not bring back a visit whose drugs
    // another counter has handed over meanwhile; the money taken still gets its receipt.
    void paymentKeepsAPickupMadeElsewhere()
    {
        select(first);
        pay("120");
        // Written straight to the database, so the form's list still shows the visit as waiting
        // when the save button is pressed.
        m_data->exec("update service set process = 3 where serv_no = :n", {{"n", first}});
        QTest::mouseClick(m_form->Button32, Qt::LeftButton);
        QCOMPARE(m_data->visitColumn(first, "process").toInt(), 3);
        QCOMPARE(m_capture->count(), 1);
        QCOMPARE(my_receipt_serv_no, first);
        // The save also loads the list again, which is how the handed-over visit disappears from
        // it.
        QVERIFY(!listedVisits(*m_form).contains(first));
    }

    // Covers two ways to print again: SpeedButton9 for the current visit, and the search page for
    // a visit the list does not hold. Both set my_receipt_serv_no and leave process at 2.
    void reprintsChangeNoState()
    {
        select(first);
        QTest::mouseClick(testing::component<QToolButton>(*m_form, QStringLiteral("SpeedButton9")),
                          Qt::LeftButton);
        QCOMPARE(m_capture->count(), 1);
        // The layout comes from PAPER1 in servsys. my_app_out is "0" here, which would have
        // printed PrnDO.
        QCOMPARE(m_capture->last().title, "QrOut2"); // PAPER1 1
        QCOMPARE(my_receipt_serv_no, first);
        QCOMPARE(testing::component<QLineEdit>(*m_form, QStringLiteral("Edit18"))->text(), first);
        QCOMPARE(pulses(1), 1);

        // The emergency print of the search page: every state-2 visit, of all series.
        QTest::mouseClick(testing::component<QToolButton>(*m_form, QStringLiteral("SpeedButton1")),
                          Qt::LeftButton);
        // Three visits are in state 2, including the one of the other series that the counter's
        // list leaves out; ABCD1000003 with state 1 is not found.
        QCOMPARE(m_form->QuerySearch->recordCount(), 3);
        QCOMPARE(m_form->QuerySearch->text("serv_no"), second); // by name: นางสาวสอง first
        m_form->searchOrder->button(1)->click();
        QCOMPARE(m_form->QuerySearch->recordCount(), 3);
        QCOMPARE(m_form->QuerySearch->text("serv_no"), first);
        QVERIFY(m_form->QuerySearch->locate("serv_no", "WXYZ2000001"));
        // Prints the visit under the search page's cursor, which the locate above put on the other
        // series, and not the current row of the counter's list.
        QTest::mouseClick(m_form->Button11, Qt::LeftButton);
        QCOMPARE(m_capture->count(), 2);
        QCOMPARE(my_receipt_serv_no, "WXYZ2000001");
        for (const QString &n : {first, second, QString("WXYZ2000001")})
            QCOMPARE(m_data->visitColumn(n, "process").toInt(), 2);
    }

    void emptyListDoesNothing()
    {
        m_data->exec("update service set process = 3");
        // Loads the list again; the update went past the form, which would otherwise still hold
        // the two visits.
        m_form->SpeedButton14Click();
        QTest::mouseClick(m_form->Button10, Qt::LeftButton);
        QTest::mouseClick(m_form->Button12, Qt::LeftButton);
        QVERIFY(!testing::component<QWidget>(*m_form, QStringLiteral("Panel15"))->isVisible());
        QTest::mouseClick(testing::component<QToolButton>(*m_form, QStringLiteral("SpeedButton9")),
                          Qt::LeftButton);
        // Comparing the complete list of texts shows two things: the receipt button gives this one
        // message, and the payment and pickup buttons before it gave none.
        QCOMPARE(m_ui->texts(), QStringList{"ไม่มีข้อมูล..."});
        QCOMPARE(pulses(0), 0);
    }

    // A drawer that cannot be opened is reported, and the receipt still prints.
    void drawerFailureStillPrints()
    {
        // Replaces the port file after the form was built, so COM1 now leads to a device that does
        // not exist at the moment the drawer is to be opened.
        m_data->writeDataFile("com_ports.txt", "COM1=" + m_data->dataPath() + "no-such-tty");
        select(first);
        pay("120");
        QCOMPARE(m_form->Edit12->text(), "0.00");
        QTest::mouseClick(m_form->Button32, Qt::LeftButton);
        // One error comes from Enter in the amount box and one from the save, since both try to
        // open the drawer. Neither stops its step: the change is shown and the receipt printed.
        QCOMPARE(m_ui->count(ui::PromptKind::Error), 2);
        QCOMPARE(m_capture->count(), 1);
        QTest::mouseClick(testing::component<QToolButton>(*m_form, QStringLiteral("SpeedButton9")),
                          Qt::LeftButton);
        QCOMPARE(m_capture->count(), 2);
    }

    // A receipt setting that is not a number stops the payment before the state is written:
    // a pickup made meanwhile at another counter is not undone.
    void receiptSettingNotANumberWritesNothing()
    {
        my_app_out = "x";
        select(first);
        // Opens the panel without pay(), so no change is worked out and no pulse is sent. The
        // count of zero below then speaks for the save alone.
        QTest::mouseClick(m_form->Button10, Qt::LeftButton);
        m_data->exec("update service set process = 3 where serv_no = :n", {{"n", first}});
        QTest::mouseClick(m_form->Button32, Qt::LeftButton);
        QCOMPARE(m_ui->texts(ui::PromptKind::Error), QStringList{"'x' ไม่ใช่ตัวเลขจำนวนเต็ม"});
        QCOMPARE(m_data->visitColumn(first, "process").toInt(), 3);
        // The panel stays open after the error, as it does when the state update fails.
        QVERIFY(testing::component<QWidget>(*m_form, QStringLiteral("Panel15"))->isVisible());
        QCOMPARE(pulses(0), 0);
        QCOMPARE(m_capture->count(), 0);
    }

    // A state update that fails shows its error; nothing else of the save runs.
    void failedStateUpdateStopsTheSave()
    {
        // Makes an update of the process column fail with this text, while reading visits and
        // working out the change go on as usual.
        m_data->addRefusingTrigger("refuse", "before update of process", "service",
                                   "database is locked");
        select(first);
        pay("150");
        // Collects the pulse of the change first, so that the zero after the failed save is not
        // mixed up with it.
        QCOMPARE(pulses(1), 1);
        QTest::mouseClick(m_form->Button32, Qt::LeftButton);
        QCOMPARE(m_ui->count(ui::PromptKind::Error), 1);
        QVERIFY(m_ui->lastText().contains("database is locked"));
        QVERIFY(testing::component<QWidget>(*m_form, QStringLiteral("Panel15"))->isVisible());
        QCOMPARE(pulses(0), 0);
        QCOMPARE(m_capture->count(), 0);
        QCOMPARE(my_receipt_serv_no, QString());
    }

    // A row gives the user's level and what is done at the password prompt, and then says whether
    // the prompt must appear and whether the line must be gone.
    void lineDeleteAsksASupervisor_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("typed");  // empty: the prompt is closed
        QTest::addColumn<QString>("button"); // the prompt's button pressed; empty: Enter
        QTest::addColumn<bool>("prompted");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("level 3: no prompt") << 3 << ""
                                            << "" << false << true;
        QTest::newRow("level 4, supervisor's password") << 4 << "secret1"
                                                        << "" << true << true;
        QTest::newRow("level 4, supervisor's password and OK") << 4 << "secret1"
                                                               << "OkButton" << true << true;
        // The correct password alone is not enough: leaving by Cancel must keep the line.
        QTest::newRow("level 4, supervisor's password, then Cancel")
            << 4 << "secret1"
            << "CancelButton" << true << false;
        QTest::newRow("level 4, prompt closed") << 4 << ""
                                                << "" << true << false;
        // Level 0 is asked for a supervisor just like level 4, although it is numerically below 3,
        // so the rule is not a plain upper limit on the level.
        QTest::newRow("logged out, prompt closed") << 0 << ""
                                                   << "" << true << false;
    }

    // The password prompt is modal and holds up the click that opens it, so the code that fills it
    // in must be queued beforehand. The timer fires inside the prompt's own event loop, acts on it
    // and lets the click return.
    void lineDeleteAsksASupervisor()
    {
        QFETCH(int, level);
        QFETCH(QString, typed);
        QFETCH(QString, button);
        QFETCH(bool, prompted);
        QFETCH(bool, deleted);
        main_user_level = level;
        passwd_last_level = 1; // an earlier supervisor login must not count
        select(first);
        bool shown = false;
        QTimer::singleShot(0, [&] {
            // The cast gives null when no modal window is open or it is of another type. shown
            // then stays false, and the comparison with prompted after the click catches a prompt
            // that did not come.
            auto *prompt = qobject_cast<Tconfirm_password *>(QApplication::activeModalWidget());
            if (!prompt)
                return;
            shown = true;
            if (typed.isEmpty()) {
                prompt->reject();
                return;
            }
            QTest::keyClicks(prompt->Edit1, typed);
            if (button.isEmpty())
                QTest::keyClick(prompt->Edit1, Qt::Key_Return);
            else if (auto *b = prompt->findChild<QPushButton *>(button); b && b->isVisible())
                b->click();
            else
                prompt->reject(); // no such button: the test fails on what was deleted
        });
        // Answers the question that follows an accepted password. Where the supervisor step fails,
        // the question must not be asked at all, which the count of yes/no prompts checks at the
        // end.
        m_ui->answerYes();
        QTest::mouseClick(testing::component<QToolButton>(*m_form, QStringLiteral("SpeedButton11")),
                          Qt::LeftButton);
        QCOMPARE(shown, prompted);
        const int lines =
            m_data->scalar("select count(*) from service1 where serv_no = :n", {{"n", first}})
                .toInt();
        // init() gave this visit one line, so 0 means deleted and 1 means kept.
        QCOMPARE(lines, deleted ? 0 : 1);
        QCOMPARE(m_ui->texts(ui::PromptKind::YesNo).size(), deleted ? 1 : 0);
    }

    void paymentQueueReport()
    {
        // Selects the lower of the two rows, so that the current visit printed on the report and
        // the selection afterwards cannot be confused with the top of the list.
        select(first);
        QTest::mouseClick(testing::component<QToolButton>(*m_form, QStringLiteral("SpeedButton7")),
                          Qt::LeftButton);
        QCOMPARE(m_capture->count(), 1);
        const report::Document &d = m_capture->last();
        QCOMPARE(d.textOf("title"), "รายงานลำดับคิวการชำระเงิน");
        const QStringList numbers = d.texts();
        QCOMPARE(d.opsOf("serv_no").size(), 2);
        // The rows follow the list's order by serv_time, so the 50.00 visit is printed above the
        // 120.00 one.
        QCOMPARE(d.opsOf("serv_no").at(0).text, second);
        QCOMPARE(d.opsOf("amount").at(0).text, "50.00");
        QCOMPARE(d.opsOf("amount").at(1).text, "120.00");
        QCOMPARE(d.textOf("legend"), "สถานะ  1 ตรวจรักษาแล้ว  2.ชำระเงินแล้ว");
        QCOMPARE(d.textOf("curServ"), first);
        QCOMPARE(d.textOf("curCust"), "นายทดสอบ ระบบ");
        QCOMPARE(testing::component<QLineEdit>(*m_form, QStringLiteral("Edit18"))->text(),
                 first); // the row is selected again
    }
};

// The class with Q_OBJECT is defined in this source file, so the generated moc code has to be
// included after it.
QTEST_MAIN(TestPaid)
#include "tst_paid.moc"
