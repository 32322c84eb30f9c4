// The appointment page of the stations, driven by component name: the save of an empty and of
// a valid date writes exactly the four appointment columns of the visit (its state and totals
// stay) and the visit stays current, also when it left the list meanwhile; a visit deleted
// meanwhile is reported with the typed text kept; an invalid date or time is refused with nothing
// written; the page's states; the empty-list message; the slip chosen by the setting at the
// examination station and at the counter, whose page button and toolbar button follow the same
// setting.

#include "core/Globals.h"
#include "db/Query.h"
#include "stations/desks/cPaid.h"
#include "stations/desks/cRecieve_Rent.h"
#include "stations/frame/AppointmentPage.h"
#include "tests/fixtures/FormDriver.h"
#include "tests/fixtures/ReportCapture.h"
#include "tests/fixtures/ScriptedUi.h"
#include "tests/stations/StationData.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStackedWidget>
#include <QToolButton>
#include <QtTest>

using namespace testing;
using stations::AppointmentPage;
using stations::StationFrame;

// Each test function, and each of its data rows, gets a new clinic, scripted user interface and
// report capture from init(). The tests then open a form, type on its appointment page and compare
// three things: what the page shows, what the database holds and what was printed.
class AppointmentPageTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<StationData> m_data;
    std::unique_ptr<ScriptedUi> m_ui;
    // Built on *m_ui, so it is created after m_ui and destroyed before it.
    std::unique_ptr<ReportCapture> m_capture;

    template <class T> static T *child(QObject &parent, const char *name)
    {
        return testing::component<T>(parent, QString::fromLatin1(name));
    }

    // Every column of the visit but the four of the appointment.
    QString visitWithoutAppointment(const QString &servNo)
    {
        // The columns come from select *, so a column added to service is compared without a
        // change here. The result reads like process=0|total=350, with the column names in it, so
        // a failed comparison shows which value moved.
        QStringList values;
        QSqlQuery q(m_data->db());
        q.prepare("select * from service where serv_no = :n");
        q.bindValue(":n", servNo);
        q.exec();
        q.next();
        const QSqlRecord r = q.record();
        for (int i = 0; i < r.count(); ++i)
            if (!r.fieldName(i).startsWith("app_", Qt::CaseInsensitive))
                values << r.fieldName(i) + "=" + r.value(i).toString();
        return values.join('|');
    }

    // Joins the four columns into one text such as 05/02/2569|13:30|x|y. A null column shows as #
    // and an empty one as nothing, so four empty strings give ||| and four nulls give #|#|#|#.
    // Without coalesce a single null would make the whole text null.
    QString storedAppointment(const QString &servNo)
    {
        return m_data
            ->scalar("select coalesce(app_date, '#') || '|' || coalesce(app_time, '#') || '|' || "
                     "coalesce(app_for, '#') || '|' || coalesce(app_prepare, '#') from service "
                     "where serv_no = :n",
                     {{"n", servNo}})
            .toString();
    }

    // Takes the way a user takes: show the form, stand on the visit, press the appointment button.
    // The visit has to be in the form's list already, because the result of locate is not checked
    // here. The page returned was found inside the form, so the reference is good only while the
    // form lives.
    AppointmentPage &openPage(StationFrame &form, const QString &servNo)
    {
        form.resize(1200, 900);
        form.show();
        form.visitList()->locate("serv_no", servNo);
        child<QToolButton>(form, "SpeedButton4")->click();
        return *testing::componentOfType<AppointmentPage>(form);
    }

    // With CLINIC_REPORT_PNG set, the window as its user sees it at 1366 x 768.
    static void savePicture(QWidget &form, const QString &stem)
    {
        const QString folder = qEnvironmentVariable("CLINIC_REPORT_PNG");
        if (folder.isEmpty())
            return;
        // The new size stays after the picture is taken, so later steps of the test run at 1366 x
        // 768.
        form.resize(1366, 768);
        form.grab().save(folder + "/" + stem + ".png");
    }

    // Button22 opens the page for editing and has to come first: a read-only line edit ignores
    // typed keys, although setText would still change it.
    void type(AppointmentPage &page, const QString &date, const QString &time,
              const QString &purpose, const QString &remark)
    {
        page.Button22->click();
        page.MaskEdit3->setText(date);
        // The stored time 08:00 is in the box, and typed keys would join it instead of replacing
        // it.
        page.Edit11->clear();
        // Sent as keys and not with setText, so the box applies its own input limits to each
        // character.
        QTest::keyClicks(page.Edit11, time);
        page.Memo3->setPlainText(purpose);
        page.MaskEdit6->setText(remark);
    }

private slots:
    void init()
    {
        m_data = std::make_unique<StationData>();
        m_data->addVisit("ABCD1000001", 0, "R01", 0);
        m_data->addVisit("ABCD1000002", 0, "R01", 0, "C0002");
        m_data->addVisit("ABCD1000003", 0, "R01", 0);
        // There is no where clause: the three visits start with the same appointment and totals,
        // so a save that reaches the wrong visit shows up against these known values.
        m_data->exec("update service set total = 350, sum = 350, app_date = '01/01/2569', "
                     "app_time = '08:00', app_for = 'เดิม', app_prepare = 'เดิม'");
        m_ui = std::make_unique<ScriptedUi>();
        m_capture = std::make_unique<ReportCapture>(*m_ui);
        // A global that outlives the test function. slipChosenBySetting changes it, so it is put
        // back before each test.
        my_app_appointment = "0";
    }

    void cleanup()
    {
        // Reverse order of creation: the capture goes before the interface it was built on, and
        // the clinic's data goes last.
        m_capture.reset();
        m_ui.reset();
        m_data.reset();
    }

    // The page's controls carry their component names, so a test or a script finds them.
    void controlsCarryTheirNames()
    {
        TRecieve_Rent form;
        auto *page = testing::componentOfType<AppointmentPage>(form);
        const QList<QPair<const char *, QObject *>> named{{"appointment", page->appointment},
                                                          {"MaskEdit1", page->MaskEdit1},
                                                          {"Edit10", page->Edit10},
                                                          {"Edit7", page->Edit7},
                                                          {"Edit8", page->Edit8},
                                                          {"Edit9", page->Edit9},
                                                          {"MaskEdit3", page->MaskEdit3},
                                                          {"Edit11", page->Edit11},
                                                          {"Memo3", page->Memo3},
                                                          {"MaskEdit6", page->MaskEdit6},
                                                          {"Button22", page->Button22},
                                                          {"Button2", page->Button2},
                                                          {"Button9", page->Button9},
                                                          {"Button35", page->Button35},
                                                          {"Button31", page->Button31}};
        // Comparing with a list of exactly one widget checks two things at once: the name is set,
        // and no other widget in the form carries it.
        for (const auto &[name, object] : named)
            QCOMPARE(form.findChildren<QWidget *>(name),
                     QList<QWidget *>{qobject_cast<QWidget *>(object)});
    }

    void saveStoresTheFourColumnsOnly_data()
    {
        QTest::addColumn<QString>("date");
        QTest::newRow("empty date") << "";
        QTest::newRow("valid date") << "05/02/2569";
    }

    // One visit is saved with an empty and with a valid date. The empty date is accepted and
    // stored as an empty string, so the expected text then starts with the bar.
    void saveStoresTheFourColumnsOnly()
    {
        QFETCH(QString, date);
        TRecieve_Rent form;
        AppointmentPage &page = openPage(form, "ABCD1000002");
        QCOMPARE(testing::component<QStackedWidget>(form, QStringLiteral("PageControl1"))
                     ->currentWidget(),
                 page.appointment);
        QVERIFY(!testing::component<QWidget>(form, QStringLiteral("Panel2"))->isVisible());
        QCOMPARE(page.Edit8->text(), QString("นางสาวสอง ทดสอบ"));
        QCOMPARE(page.MaskEdit3->text(), QString("01/01/2569"));
        QVERIFY(page.MaskEdit3->isReadOnly());
        QVERIFY(!page.Button2->isEnabled());
        // Both snapshots are taken before typing, so the comparisons after the save show any
        // change to the visit's other columns or to a neighbour's appointment.
        const QString before = visitWithoutAppointment("ABCD1000002");
        const QString other = storedAppointment("ABCD1000001");
        type(page, date, "13:30", "ติดตามผลเลือด", "งดอาหารเช้า");
        QVERIFY(!page.Button31->isEnabled()); // no print while editing
        savePicture(form, "appointment-page");
        page.Button2->click();
        QCOMPARE(storedAppointment("ABCD1000002"), date + "|13:30|ติดตามผลเลือด|งดอาหารเช้า");
        QCOMPARE(visitWithoutAppointment("ABCD1000002"), before);
        QCOMPARE(storedAppointment("ABCD1000001"), other);
        // The page stays open on the same visit, showing what was saved, ready to print.
        QCOMPARE(form.visitList()->text("serv_no"), QString("ABCD1000002"));
        QCOMPARE(testing::component<QStackedWidget>(form, QStringLiteral("PageControl1"))
                     ->currentWidget(),
                 page.appointment);
        QCOMPARE(page.MaskEdit3->text(), date);
        QVERIFY(page.MaskEdit3->isReadOnly());
        QVERIFY(page.Button31->isEnabled());
        QVERIFY(!page.Button2->isEnabled());
        // The slip is printed from the page without opening it again, so it has to carry the
        // purpose just saved and not the old one.
        page.Button31->click();
        QCOMPARE(m_capture->count(), 1);
        QCOMPARE(m_capture->last().textOf("appFor"), QString("ติดตามผลเลือด"));
    }

    // Another station ends the step of a visit listed before this one while the appointment is
    // typed: after the save the page still stands on the visit it saved, so what it shows and
    // what it prints, or a further edit, belong to that visit and not to the next one.
    void saveStaysOnTheVisitWhenTheListShifts()
    {
        TRecieve_Rent form;
        AppointmentPage &page = openPage(form, "ABCD1000002");
        type(page, "05/02/2569", "13:30", "ติดตามผลเลือด", "งดอาหารเช้า");
        // ABCD1000002 was second of three and is now first. A form that kept its row number
        // through the reload would stand on ABCD1000003, which has moved into second place.
        m_data->exec("update service set process = 1 where serv_no = 'ABCD1000001'");
        page.Button2->click();
        QCOMPARE(storedAppointment("ABCD1000002"),
                 QString("05/02/2569|13:30|ติดตามผลเลือด|งดอาหารเช้า"));
        QCOMPARE(form.visitList()->text("serv_no"), QString("ABCD1000002"));
        QCOMPARE(page.MaskEdit3->text(), QString("05/02/2569"));
        page.Button31->click();
        QCOMPARE(m_capture->last().textOf("appFor"), QString("ติดตามผลเลือด"));
        // A second edit without opening the page again shows which visit the page writes to. The
        // empty remark leaves the expected text ending in a bar.
        type(page, "06/02/2569", "09:00", "ครั้งที่สอง", "");
        page.Button2->click();
        QCOMPARE(storedAppointment("ABCD1000002"), QString("06/02/2569|09:00|ครั้งที่สอง|"));
        // ABCD1000003 still has the values from init(), so neither save reached the visit that
        // moved up.
        QCOMPARE(storedAppointment("ABCD1000003"), QString("01/01/2569|08:00|เดิม|เดิม"));
    }

    // Another desk ends the step of the visit itself while its appointment is typed: the visit
    // leaves the list, and the page goes on showing and printing the visit it saved.
    void saveShowsTheSavedVisitWhenItLeftTheList()
    {
        TRecieve_Rent form;
        AppointmentPage &page = openPage(form, "ABCD1000002");
        type(page, "05/02/2569", "13:30", "ติดตามผลเลือด", "งดอาหารเช้า");
        // This time the visit being edited is the one that goes, so the form cannot find it in its
        // list after the save.
        m_data->exec("update service set process = 1 where serv_no = 'ABCD1000002'");
        page.Button2->click();
        QCOMPARE(storedAppointment("ABCD1000002"),
                 QString("05/02/2569|13:30|ติดตามผลเลือด|งดอาหารเช้า"));
        // The name belongs to C0002, the patient of ABCD1000002 alone, so it tells this visit from
        // the two of C0001 that are still listed.
        QCOMPARE(page.Edit8->text(), QString("นางสาวสอง ทดสอบ"));
        QCOMPARE(page.MaskEdit3->text(), QString("05/02/2569"));
        QCOMPARE(page.Memo3->toPlainText(), QString("ติดตามผลเลือด"));
        QVERIFY(page.Button31->isEnabled());
        page.Button31->click();
        // The number handed to the slip has to be that of the saved visit, although the list now
        // stands elsewhere.
        QCOMPARE(my_appoint_serv_no, QString("ABCD1000002"));
        QCOMPARE(m_capture->last().textOf("appFor"), QString("ติดตามผลเลือด"));
        type(page, "06/02/2569", "09:00", "ครั้งที่สอง", "");
        page.Button2->click();
        QCOMPARE(storedAppointment("ABCD1000002"), QString("06/02/2569|09:00|ครั้งที่สอง|"));
        QCOMPARE(storedAppointment("ABCD1000003"), QString("01/01/2569|08:00|เดิม|เดิม"));
    }

    // The same steps run on two forms, because after a successful save they behave differently:
    // the examination station stays on the page and the counter leaves it. After a failed save
    // both have to stay.
    void saveForADeletedVisitSaysSo_data()
    {
        QTest::addColumn<bool>("counter");
        QTest::newRow("examination station") << false;
        QTest::newRow("counter") << true;
    }

    // The visit was deleted at another desk: the save says so and the typed text stays, still
    // editable, on the open page.
    void saveForADeletedVisitSaysSo()
    {
        QFETCH(bool, counter);
        if (counter)
            m_data->exec("update service set process = 2");
        std::unique_ptr<StationFrame> form;
        if (counter)
            form = std::make_unique<TPaid>();
        else
            form = std::make_unique<TRecieve_Rent>();
        AppointmentPage &page = openPage(*form, "ABCD1000002");
        type(page, "05/02/2569", "13:30", "ติดตามผลเลือด", "งดอาหารเช้า");
        // Deleted after the typing and before the save, so the page holds text for a row that is
        // gone.
        m_data->exec("delete from service where serv_no = 'ABCD1000002'");
        page.Button2->click();
        // The whole list of messages is compared, so a second message would fail the test as well.
        QCOMPARE(m_ui->texts(), QStringList{"ไม่พบใบสำคัญนี้ อาจถูกลบจากเครื่องอื่นแล้ว ยังไม่ได้บันทึกการนัด..."});
        QCOMPARE(testing::component<QStackedWidget>(*form, QStringLiteral("PageControl1"))
                     ->currentWidget(),
                 page.appointment);
        QCOMPARE(page.Memo3->toPlainText(), QString("ติดตามผลเลือด"));
        QCOMPARE(page.MaskEdit3->text(), QString("05/02/2569"));
        QVERIFY(!page.Memo3->isReadOnly());
        QVERIFY(page.Button2->isEnabled());
        QVERIFY(page.Button9->isEnabled());
    }

    // 30/02/2569 is complete but names no day, and gets the same message as plain words. 1/2/2569
    // could be read as a day, yet it is refused with a message of its own, because day and month
    // need two digits.
    void invalidInputIsRefused_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("message");
        QTest::newRow("no such day") << "30/02/2569"
                                     << "ข้ อ ม ู ล วัน เดือน ปี ผิด ต้องตรวจสอบทันที";
        QTest::newRow("one-digit day") << "1/2/2569"
                                       << "ข้อมูล วัน เดือน ปี  ไม่ครบ";
        QTest::newRow("words") << "พรุ่งนี้นะคะ"
                               << "ข้ อ ม ู ล วัน เดือน ปี ผิด ต้องตรวจสอบทันที";
    }

    void invalidInputIsRefused()
    {
        QFETCH(QString, date);
        QFETCH(QString, message);
        TRecieve_Rent form;
        AppointmentPage &page = openPage(form, "ABCD1000001");
        type(page, date, "123456", "x", "y");
        // Five characters are enough for a time such as 13:30.
        QCOMPARE(page.Edit11->text(), QString("12345")); // the sixth character is refused
        QCOMPARE(page.MaskEdit6->maxLength(), 40);
        page.Button2->click();
        QCOMPARE(m_ui->lastText(), message);
        // The appointment from init() is still there, so the refusal came before anything was
        // written.
        QCOMPARE(storedAppointment("ABCD1000001"), QString("01/01/2569|08:00|เดิม|เดิม"));
        QVERIFY(!page.MaskEdit3->isReadOnly()); // still open for correction
        QVERIFY(page.Button2->isEnabled());
    }

    // Both ways out of the page are covered: Button9 during an edit and Button35 with no edit
    // open. Each has to lead back to TabSheet1.
    void cancelDropsTypedValues()
    {
        TRecieve_Rent form;
        AppointmentPage &page = openPage(form, "ABCD1000001");
        type(page, "09/09/2569", "10:00", "ใหม่", "ใหม่");
        page.Button9->click();
        QCOMPARE(testing::component<QStackedWidget>(form, QStringLiteral("PageControl1"))
                     ->currentWidget(),
                 testing::component<QWidget>(form, QStringLiteral("TabSheet1")));
        QVERIFY(testing::component<QWidget>(form, QStringLiteral("Panel2"))->isVisible());
        QCOMPARE(storedAppointment("ABCD1000001"), QString("01/01/2569|08:00|เดิม|เดิม"));
        // Opening the page again has to read the stored values; 09/09/2569 showing here would mean
        // that the cancelled text was kept.
        child<QToolButton>(form, "SpeedButton4")->click();
        QCOMPARE(page.MaskEdit3->text(), QString("01/01/2569"));
        page.Button35->click();
        QCOMPARE(testing::component<QStackedWidget>(form, QStringLiteral("PageControl1"))
                     ->currentWidget(),
                 testing::component<QWidget>(form, QStringLiteral("TabSheet1")));
    }

    void emptyListShowsTheMessage()
    {
        // The form is shown after the delete, so its list is empty from the start. openPage is not
        // used, because here the button must not lead to the page.
        m_data->exec("delete from service");
        TRecieve_Rent form;
        form.show();
        child<QToolButton>(form, "SpeedButton4")->click();
        QCOMPARE(m_ui->lastText(), QString("ไม่มีข้อมูล..."));
        QCOMPARE(testing::component<QStackedWidget>(form, QStringLiteral("PageControl1"))
                     ->currentWidget(),
                 testing::component<QWidget>(form, QStringLiteral("TabSheet1")));
    }

    // Setting 0 prints one short slip, 1 prints one slip of the other kind, and 2 prints none. In
    // the last row shortSlip plays no part, since there is no document to examine.
    void slipChosenBySetting_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<int>("slips");
        QTest::addColumn<bool>("shortSlip");
        QTest::newRow("0") << "0" << 1 << true;
        QTest::newRow("1") << "1" << 1 << false;
        QTest::newRow("2") << "2" << 0 << false;
    }

    void slipChosenBySetting()
    {
        QFETCH(QString, setting);
        QFETCH(int, slips);
        QFETCH(bool, shortSlip);
        my_app_appointment = setting;
        TRecieve_Rent rent;
        AppointmentPage &page = openPage(rent, "ABCD1000003");
        page.Button31->click();
        // The visit number is handed over under each setting, also under 2, where nothing is
        // printed.
        QCOMPARE(my_appoint_serv_no, QString("ABCD1000003"));
        QCOMPARE(m_capture->count(), slips);
        if (slips)
            QCOMPARE(m_capture->last().drew("capAppointment"), shortSlip);

        // The counter: its page button and its toolbar button both follow the setting.
        m_data->exec("update service set process = 2");
        TPaid counter;
        AppointmentPage &counterPage = openPage(counter, "ABCD1000002");
        QCOMPARE(counterPage.Label38->text(), QString("เลขที่ใบสำตัญ ABCD1000002"));
        savePicture(counter, "appointment-page-counter");
        counterPage.Button31->click();
        child<QToolButton>(counter, "SpeedButton8")->click();
        // One print at the examination station and two at the counter: settings 0 and 1 give 3
        // documents, setting 2 gives 0.
        QCOMPARE(m_capture->count(), 3 * slips);
        // Starts at 1 because document 0, from the examination station, was checked above.
        for (int i = 1; i < m_capture->count(); ++i)
            QCOMPARE(m_capture->documents().at(i).drew("capAppointment"), shortSlip);
        QCOMPARE(counter.visitList()->text("serv_no"), QString("ABCD1000002"));
    }

    // Unlike the examination station, which stays on the page after a save, the counter goes back
    // to its visit page and still stands on the same visit.
    void counterSaveReturnsToTheVisitPage()
    {
        // The visits are created in state 0; the counter tests move them to state 2 before opening
        // the form, so that openPage finds them in its list.
        m_data->exec("update service set process = 2");
        TPaid counter;
        AppointmentPage &page = openPage(counter, "ABCD1000003");
        QVERIFY(page.Button22->isEnabled()); // the counter leaves its buttons as created
        type(page, "", "", "", "");
        page.Button2->click();
        // Clearing all the boxes stores four empty strings and not nulls, which would read
        // #|#|#|#.
        QCOMPARE(storedAppointment("ABCD1000003"), QString("|||"));
        QCOMPARE(testing::component<QStackedWidget>(counter, QStringLiteral("PageControl1"))
                     ->currentWidget(),
                 testing::component<QWidget>(counter, QStringLiteral("TabSheet1")));
        QVERIFY(testing::component<QWidget>(counter, QStringLiteral("Panel2"))->isVisible());
        QCOMPARE(counter.visitList()->text("serv_no"), QString("ABCD1000003"));
    }
};

// The test class is declared in a .cpp file with Q_OBJECT, so the generated .moc has to be
// included here, after the class, for the program to link.
QTEST_MAIN(AppointmentPageTest)
#include "tst_appointmentpage.moc"
