// The appointment reports: the range on the appointment date, the doctor list and choice, the
// patient picker (a failed search chooses nobody), the buttons shown by the rows, the layouts
// and the shared English file.

#include "core/Globals.h"
#include "reports/visits/crep_appointment.h"
#include "reports/visits/crep_appointment_cust.h"
#include "tests/reports/ReportTestSupport.h"

#include "platform/report/Fonts.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

using namespace testing;

// Each test builds its own fixture and the same ten visits, so the tests share no rows and can run
// in any order. The expected numbers and counts all follow from appointments().
class AppointmentReportsTest : public QObject
{
    Q_OBJECT
private slots:
    void rangeOnTheAppointmentDate();
    void doctorListAndOneDoctor();
    void oneDoctorBeforeARun();
    void buttonsShownWithRows();
    void patientSearch_data();
    void patientSearch();
    void allPatientsLayout();
    void englishFileOverwritten();
};

namespace
{

// Ten visits, of which seven have an appointment in February 2567: A0001, A0004 and A0006 to
// A0010. Changing a row here changes the expectations of nearly every test. The visits carry the
// patient's name but no patient number, so the names must match the customer rows exactly.
void appointments(ReportFixture &fx)
{
    fx.customer("C001", "นายกมล");
    fx.customer("C002", "นางขวัญ");
    fx.customer("C003", "นายคม");
    // All three doctors get the number D1, so a list or choice made by maker_no would merge them;
    // only the name tells them apart.
    auto a = [&](const char *no, const char *date, const char *app, const char *cust,
                 const char *doctor) {
        fx.visit(no, date, 3, 0,
                 {{"app_date", app},
                  {"app_time", "09:30"},
                  {"app_for", "ตรวจติดตามอาการ"},
                  {"cust_name", cust},
                  {"maker_name", doctor},
                  {"maker_no", "D1"}});
    };
    a("A0001", "20/01/2567", "05/02/2567", "นายกมล", "นพ.ข"); // last month's visit
    a("A0002", "02/02/2567", "", "นายกมล", "นพ.ข");           // no appointment
    a("A0003", "03/02/2567", "  /  /    ", "นางขวัญ", "นพ.ข"); // the empty date text
    a("A0004", "04/02/2567", "29/02/2567", "นางขวัญ", "นพ.ก");
    a("A0005", "05/02/2567", "01/03/2567", "นายคม", "นพ.ก"); // after the range
    // The number is padded to four digits, giving A0006 to A0010. These five rows share one
    // doctor, patient and appointment date, which tests the doctor list for duplicates and gives a
    // single day with several rows.
    for (int i = 6; i <= 10; ++i)
        a(qPrintable(QString("A%1").arg(i, 4, 10, QChar('0'))), "06/02/2567", "10/02/2567", "นายคม",
          "นพ.ค");
}

} // namespace

// A0001 is listed although the visit was in January, and A0004 shows that the last day of the
// range counts. A0005 guards against comparing the dates as plain text: "01/03/2567" sorts between
// "01/02/2567" and "29/02/2567" but lies outside February.
void AppointmentReportsTest::rangeOnTheAppointmentDate()
{
    ReportFixture fx;
    appointments(fx);
    auto f = openRange<Trep_appointment>("Trep_appointment", feb(1), feb(29));
    QCOMPARE(f->Label1->text(), QString("วันที่นัดตั้งแต่"));
    f->SpeedButton3->click();
    QCOMPARE(column(f->Query1, "SERV_NO"),
             QStringList({"A0001", "A0004", "A0006", "A0007", "A0008", "A0009", "A0010"}));
    f->SpeedButton4->click();
    QCOMPARE(csvHeader(fx.csv("รายงานการนัดของแพทย์.csv")),
             QString("'SERV_NO','SERV_DATE','CUST_NAME','APP_DATE','APP_TIME','APP_FOR',"
                     "'MAKER_NO','MAKER_NAME'"));
    // Checked after the run, when the query has its final statement and parameters. The plan has
    // to name the index on the appointment date, so a condition the index cannot serve fails here
    // even if the rows are right.
    QVERIFY2(queryPlan(fx, f->Query1).contains("USING INDEX service_app_date"),
             qPrintable(queryPlan(fx, f->Query1)));
}

void AppointmentReportsTest::doctorListAndOneDoctor()
{
    ReportFixture fx;
    appointments(fx);
    auto f = openRange<Trep_appointment>("Trep_appointment", feb(1), feb(29));
    // The run fills the doctor list, so it has to come before the names are read. They are
    // expected sorted, not in the order of the visits, which start with นพ.ข.
    f->SpeedButton3->click();
    QStringList names;
    for (int i = 0; i < f->ComboBox1->count(); ++i)
        names << f->ComboBox1->itemText(i);
    QCOMPARE(names, QStringList({"นพ.ก", "นพ.ข", "นพ.ค"})); // the one with five, once
    button(f.get(), "RadioGroup1_1")->click();
    QVERIFY(f->Panel3->isVisible());
    QCOMPARE(f->Label3->text(), QString("ชื่อแพทย์ที่ต้องการให้แสดง"));
    // Setting the index from code does not send the combo box's activated signal, so the handler
    // is called directly. Index 1 is นพ.ข, who has three visits, but only A0001 has an appointment
    // in the range.
    f->ComboBox1->setCurrentIndex(1);
    f->ComboBox1Click();
    QCOMPARE(column(f->Query1, "SERV_NO"), QStringList({"A0001"}));
    f->SpeedButton2->click();
    const report::Document &d = fx.capture.last();
    QCOMPARE(d.textOf("title"), QString(" รายงานการนัดพบแพทย์"));
    QCOMPARE(d.textOf("subtitle"), QString("ชื่อแพทย์"));
    QCOMPARE(d.textOf("person"), QString("นพ.ข"));
    QCOMPARE(d.textOf("caption_serv_date"), QString("วันที่ตรวจรักษา"));
    QCOMPARE(d.textOf("serv_date"), QString("20/01/2567"));
    QCOMPARE(d.textOf("caption_serv_no"), QString("เลขใบสำคัญ"));
    QCOMPARE(d.textOf("serv_no"), QString("A0001"));
    QCOMPARE(d.textOf("app_date"), QString("05/02/2567"));
    fx.capture.savePngs("rep_appointment-doctor");
    // Going back to all doctors must hide the choice and also empty its label.
    button(f.get(), "RadioGroup1_0")->click();
    QVERIFY(!f->Panel3->isVisible());
    QCOMPARE(f->Label3->text(), QString());
}

// Without a run there is no list to choose from. The form shows its message, puts the choice back
// to all and ends with the seven rows of the whole range, although SpeedButton3 was not clicked.
void AppointmentReportsTest::oneDoctorBeforeARun()
{
    ReportFixture fx;
    appointments(fx);
    auto f = openRange<Trep_appointment>("Trep_appointment", feb(1), feb(29));
    button(f.get(), "RadioGroup1_1")->click();
    QCOMPARE(fx.ui.texts(), QStringList({"ประมวลผลทั้งหมดก่อน หากพบข้อมูลจึงสามารถเลือกเฉพาะรายได้."}));
    QVERIFY(button(f.get(), "RadioGroup1_0")->isChecked());
    QCOMPARE(f->Query1->recordCount(), 7);
}

void AppointmentReportsTest::buttonsShownWithRows()
{
    ReportFixture fx;
    appointments(fx);
    auto f = openRange<Trep_appointment_cust>("Trep_appointment_cust", feb(1), feb(29));
    // isHidden tells whether the button itself was hidden, whatever the state of its parents, so
    // it suits both directions of this check.
    QVERIFY(f->SpeedButton2->isHidden());
    QVERIFY(f->SpeedButton4->isHidden());
    f->SpeedButton3->click();
    QVERIFY(!f->SpeedButton2->isHidden());
    QVERIFY(!f->SpeedButton4->isHidden());
    // No appointment falls in May 2024, so the second run is empty and must hide the buttons that
    // the first one showed.
    setRange(f.get(), QDate(2024, 5, 1), QDate(2024, 5, 31));
    f->SpeedButton3->click();
    QVERIFY(f->SpeedButton2->isHidden());
    QVERIFY(f->SpeedButton4->isHidden());
}

void AppointmentReportsTest::patientSearch_data()
{
    QTest::addColumn<int>("by"); // 0 code, 1 name
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QStringList>("listed");
    // นางขวัญ also has A0003, but its blank date text keeps it out of the listed rows.
    QTest::newRow("first letters of a name") << 1 << "นางข"
                                             << "นางขวัญ" << QStringList{"A0004"};
    // All three codes start with C00, so the first one, C001, is chosen. Of that patient's two
    // visits, A0002 has no appointment date, which leaves A0001.
    QTest::newRow("a code") << 0 << "C00"
                            << "นายกมล" << QStringList{"A0001"};
    QTest::newRow("a name nobody has: nobody chosen, nothing listed") << 1 << "นายสมปอง"
                                                                      << "" << QStringList{};
    QTest::newRow("the search is case-sensitive") << 0 << "c001"
                                                  << "" << QStringList{};
}

// The order follows a user: open the panel, choose what to search by, type, then confirm with
// Button2, which closes the panel and runs the query. An empty choice must list no rows, not those
// of all patients.
void AppointmentReportsTest::patientSearch()
{
    QFETCH(int, by);
    QFETCH(QString, typed);
    QFETCH(QString, chosen);
    QFETCH(QStringList, listed);
    ReportFixture fx;
    appointments(fx);
    auto f = openRange<Trep_appointment_cust>("Trep_appointment_cust", feb(1), feb(29));
    button(f.get(), "RadioGroup1_1")->click();
    QVERIFY(f->Panel9->isVisible());
    QVERIFY(!f->Query1->isOpen()); // choosing does not run
    // Only the code search is clicked; the name cases rely on the panel starting with the name
    // search.
    if (by == 0)
        button(f.get(), "RadioGroup2_0")->click();
    // The list first stands on another patient, as it would after browsing.
    f->list_cust->setRow(f->list_cust->recordCount() - 1);
    f->Edit1->setFocus();
    f->Edit1->insert(typed);
    QCOMPARE(f->chosenName(), chosen);
    f->Button2->click();
    QVERIFY(!f->Panel9->isVisible());
    QCOMPARE(column(f->Query1, "SERV_NO"), listed);
    if (!listed.isEmpty()) {
        f->SpeedButton2->click();
        // The heading shows the full name of the chosen patient, not the letters typed.
        QCOMPARE(fx.capture.last().textOf("person"), chosen);
        fx.capture.savePngs("rep_appointment_cust-patient");
    }
}

void AppointmentReportsTest::allPatientsLayout()
{
    ReportFixture fx;
    appointments(fx);
    auto f = openRange<Trep_appointment_cust>("Trep_appointment_cust", feb(1), feb(29));
    f->SpeedButton3->click();
    f->SpeedButton2->click();
    const report::Document &d = fx.capture.last();
    // One name is drawn for each of the seven rows in the range.
    QCOMPARE(d.opsOf("CUST_NAME").size(), 7);
    for (const char *t :
         {"ชื่อแพทย์", "ชื่อลูกค้า", "วันที่นัด", "เวลานัด", "วัตถุประสงค์การนัด", "ตรวจติดตามอาการ", "09:30"})
        QVERIFY2(d.texts(0).contains(QString(t)), t);
    QVERIFY2(report::overflowingTexts(d).isEmpty(), "texts overflow");
    fx.capture.savePngs("rep_appointment_cust-all");
}

void AppointmentReportsTest::englishFileOverwritten()
{
    ReportFixture fx;
    appointments(fx);
    // Set after the fixture, whose constructor puts "0" back, and before the forms are opened.
    // With "1" both reports write to the same file name.
    my_lang = "1";
    auto doctors = openRange<Trep_appointment>("Trep_appointment", feb(1), feb(29));
    doctors->SpeedButton3->click();
    doctors->SpeedButton4->click();
    QCOMPARE(fx.ui.lastText(), "Create file " + fx.csvPath("Report_.csv") + " complete...");
    auto patients = openRange<Trep_appointment_cust>("Trep_appointment_cust", feb(1), feb(29));
    setRange(patients.get(), feb(10), feb(10));
    patients->SpeedButton3->click();
    patients->SpeedButton4->click();
    // The first report wrote a header and seven rows, eight line ends. Six afterwards show that
    // the second report replaced the file; appending would have given fourteen.
    QCOMPARE(fx.csv("Report_.csv").count("\r\n"), 6); // the header and the five of 10/02
    QCOMPARE(fx.csvFiles(), QStringList({"Report_.csv"}));
}

QTEST_MAIN(AppointmentReportsTest)
#include "tst_appointmentreports.moc"
