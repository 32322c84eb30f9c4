// The visit reports by disease, disease group, patient age and state: their filters, counts,
// ages, orders, CSV headers and layouts.

#include "core/Globals.h"
#include "reports/visits/cCheck_By_Group.h"
#include "reports/visits/cCheck_By_Sickness.h"
#include "reports/visits/cfMaster5.h"
#include "reports/visits/crep_process.h"
#include "tests/reports/ReportTestSupport.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

using namespace testing;

// Checks four visit report forms over the range 1 to 29 February 2567: a test stores visits with
// chosen dates, states and amounts, opens a form, runs it and reads the listed visit numbers, the
// counts, the CSV file or the captured printout. In fx.visit the third argument is the state and
// the fourth the amount. The disease, group and age reports leave out visits in state 3, while the
// state report lists one chosen state. Each test has its own ReportFixture, but my_lang and
// my_of_name are globals that a test sets before the step that reads them.
class VisitReportsTest : public QObject
{
    Q_OBJECT
private slots:
    void diseaseFilter_data();
    void diseaseFilter();
    void diseaseGridClickFillsTheFilter();
    void groupFilterAndList();
    void ageReportCountsAndAges();
    void ageReportEmptyRange();
    void ageReportLayouts_data();
    void ageReportLayouts();
    void stateReport();
    void englishFileSharedByThreeReports();
    void csvHeaders_data();
    void csvHeaders();
};

namespace
{

// Amounts differ from visit to visit, so a printed total shows which visits were counted: the five
// that can be listed make 1,500, and A0006 would raise it to 2,100.
void diseaseVisits(ReportFixture &fx)
{
    fx.visit("A0001", "03/02/2567", 0, 100, {{"sickness", "ไข้หวัด"}, {"sick_group", "A1"}});
    fx.visit("A0002", "04/02/2567", 1, 200, {{"sickness", "ไข้เลือดออก"}, {"sick_group", "A2"}});
    fx.visit("A0003", "05/02/2567", 2, 300, {{"sickness", "ปวดหัว ไข้"}, {"sick_group", "B1"}});
    // An empty diagnosis is stored here, while A0005 stores none. A filter with empty text lists
    // this visit and leaves A0005 out.
    fx.visit("A0004", "06/02/2567", 0, 400, {{"sickness", ""}, {"sick_group", "A1"}});
    fx.visit("A0005", "07/02/2567", 0, 500);                       // no diagnosis at all
    fx.visit("A0006", "08/02/2567", 3, 600, {{"sickness", "ไข้"}}); // paid: never listed
}

} // namespace

// choice 0 is one disease and 1 is all. The text works as a pattern open at its end: "ไข้" finds
// "ไข้หวัด" and "ไข้เลือดออก", and "%ไข้" also finds "ปวดหัว ไข้". A missing diagnosis matches no
// pattern, not even an empty text, so A0005 is listed under "all" alone.
void VisitReportsTest::diseaseFilter_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("all: also the visits without diagnosis")
        << 1 << "" << QStringList{"A0001", "A0002", "A0003", "A0004", "A0005"};
    QTest::newRow("one disease: only diagnoses beginning with the text")
        << 0 << "ไข้" << QStringList{"A0001", "A0002"};
    QTest::newRow("one disease, empty text: every stored diagnosis")
        << 0 << "" << QStringList{"A0001", "A0002", "A0003", "A0004"};
    QTest::newRow("typed wildcard keeps its meaning")
        << 0 << "%ไข้" << QStringList{"A0001", "A0002", "A0003"};
}

void VisitReportsTest::diseaseFilter()
{
    QFETCH(int, choice);
    QFETCH(QString, text);
    QFETCH(QStringList, listed);
    ReportFixture fx;
    diseaseVisits(fx);
    auto f = openRange<TCheck_By_Sickness>("TCheck_By_Sickness", feb(1), feb(29));
    // The form opens on the choice "all", where the text has no use; the box opens for typing when
    // one disease is chosen.
    QVERIFY(!f->Edit1->isEnabled());
    QCOMPARE(f->Label1->text(), QString("วันที่รักษาตั้งแต่วันที่"));
    button(f.get(), QString("RadioGroup2_%1").arg(choice))->click();
    QCOMPARE(f->Edit1->isEnabled(), choice == 0);
    f->Edit1->setText(text);
    f->Button1->click();
    QCOMPARE(column(f->Query1, "SERV_NO"), listed);
}

void VisitReportsTest::diseaseGridClickFillsTheFilter()
{
    ReportFixture fx;
    diseaseVisits(fx);
    auto f = openRange<TCheck_By_Sickness>("TCheck_By_Sickness", feb(1), feb(29));
    f->Button1->click();
    // The click handler is called directly and works from the current row, so the row has to be
    // made current first. Row 1 is A0002.
    f->DBGrid1->setCurrentIndex(f->DBGrid1->model()->index(1, 0));
    f->DBGrid1CellClick();
    QCOMPARE(f->Edit1->text(), QString("ไข้เลือดออก"));

    f->SpeedButton4->click();
    const QStringList texts = fx.capture.last().texts(0);
    QVERIFY(texts.contains(" รายงาน การตรวจ - รักษา แยกตามชื่อโรค"));
    // The click filled the box but ran nothing, so the printout still covers all five visits: 100
    // + 200 + 300 + 400 + 500.
    QVERIFY(texts.contains("1,500.00"));
    fx.capture.savePngs("Check_By_Sickness-layout2");
}

void VisitReportsTest::groupFilterAndList()
{
    ReportFixture fx;
    diseaseVisits(fx);
    auto f = openRange<TCheck_By_Group>("TCheck_By_Group", feb(1), feb(29));
    QStringList codes;
    for (int i = 0; i < f->Edit1->count(); ++i)
        codes << f->Edit1->itemText(i);
    // The order of the offered codes is not what is tested here. A1 is stored on two visits and
    // must be offered once.
    codes.sort();
    QCOMPARE(codes, QStringList({"", "A1", "A2", "B1"})); // every stored code, the empty one too
    button(f.get(), "RadioGroup2_0")->click();
    f->Edit1->setEditText("A1");
    f->Button1->click();
    QCOMPARE(column(f->Query1, "SERV_NO"), QStringList({"A0001", "A0004"}));
    // A click copies the group code, not the diagnosis.
    f->DBGrid1->setCurrentIndex(f->DBGrid1->model()->index(0, 0));
    f->DBGrid1CellClick();
    QCOMPARE(f->Edit1->currentText(), QString("A1"));

    f->SpeedButton2->click();
    const report::Document &d = fx.capture.last();
    QVERIFY(d.texts(0).contains(" รายงาน การตรวจ - รักษา แยกตามกลุ่มโรค"));
    QVERIFY(d.texts(0).contains("กลุ่มโรค"));
    // A0001 and A0004 are the two visits of group A1: 100 + 400.
    QCOMPARE(d.textOf("total"), QString("500.00"));
    fx.capture.savePngs("Check_By_Group-layout1");
}

void VisitReportsTest::ageReportCountsAndAges()
{
    ReportFixture fx;
    fx.customer("C001", "นายสมชาย", {{"CUST_BIRTH", "15/08/2530"}, {"CUST_SEX", "ชาย"}});
    fx.customer("C002", "นางสมศรี", {{"CUST_BIRTH", ""}, {"CUST_SEX", "หญิง"}});
    fx.visit("A0001", "01/02/2567", 0, 10, {{"cust_no", "C001"}, {"cust_name", "นายสมชาย"}});
    fx.visit("A0002", "10/02/2567", 1, 10, {{"cust_no", "C001"}, {"cust_name", "นายสมชาย"}});
    fx.visit("A0003", "20/02/2567", 2, 10, {{"cust_no", "C001"}, {"cust_name", "นายสมชาย"}});
    fx.visit("A0004", "20/02/2567", 3, 10, {{"cust_no", "C002"}}); // paid: not counted
    auto f = openRange<TfMaster5>("TfMaster5", feb(1), feb(29));
    f->SpeedButton3->click();
    QCOMPARE(f->visitCount(), QString("3 ครั้ง"));
    QCOMPARE(f->patientCount(), QString("1 ราย"));
    // Born on 15/08/2530, the patient has 36 full years by February 2567. The sixth month is
    // complete on the 15th, so the visits of the 1st and the 10th give 5 months and that of the
    // 20th gives 6. The age is taken at the visit, not today.
    QCOMPARE(column(f->Query1, "AGE"), QStringList({"36 ป-5 ด", "36 ป-5 ด", "36 ป-6 ด"}));
    QCOMPARE(column(f->Query1, "CUST_SEX"), QStringList({"ชาย", "ชาย", "ชาย"}));

    // A patient without a birth date, and a code without a register row.
    fx.visit("A0005", "21/02/2567", 0, 10, {{"cust_no", "C002"}});
    fx.visit("A0006", "22/02/2567", 0, 10, {{"cust_no", "C999"}});
    f->SpeedButton3->click();
    // Row 3 is A0005, because A0004 is in state 3 and not listed. Without a birth date the age
    // stays empty, while the sex still comes from the register.
    QCOMPARE(f->Query1->value(3, "AGE").toString(), QString());
    QCOMPARE(f->Query1->value(3, "CUST_SEX").toString(), QString("หญิง"));
    // C999 has no register row. The visit must stay in the list with empty birth date and sex, and
    // it still counts as a patient: C001, C002 and C999 make 3.
    QCOMPARE(f->Query1->value(4, "CUST_BIRTH").toString(), QString());
    QCOMPARE(f->Query1->value(4, "CUST_SEX").toString(), QString());
    QCOMPARE(f->patientCount(), QString("3 ราย"));
    QVERIFY(fx.ui.texts().isEmpty());
}

void VisitReportsTest::ageReportEmptyRange()
{
    ReportFixture fx;
    // One day past the end of the range, so the list is empty although the table is not.
    fx.visit("A0001", "01/03/2567", 0, 10, {{"cust_no", "C001"}});
    auto f = openRange<TfMaster5>("TfMaster5", feb(1), feb(29));
    f->SpeedButton3->click();
    QCOMPARE(f->visitCount(), QString("0 ครั้ง"));
    QCOMPARE(f->patientCount(), QString("0 ราย"));
    // With nothing listed, both printing and the export must be locked.
    QVERIFY(!f->SpeedButton2->isEnabled());
    QVERIFY(!f->SpeedButton8->isEnabled());
}

void VisitReportsTest::ageReportLayouts_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<bool>("logo");
    QTest::newRow("layout 1 without a logo file") << 1 << false;
    QTest::newRow("layout 2 with the logo") << 2 << true;
}

void VisitReportsTest::ageReportLayouts()
{
    QFETCH(int, layout);
    QFETCH(bool, logo);
    ReportFixture fx;
    // Clears whatever picture the data folder may hold, so that the row without a logo has none to
    // draw. Logo.bmp and logo.bmp are two files where the file system tells case apart.
    QFile::remove(fx.folder.dataPath() + "Logo.bmp");
    QFile::remove(fx.folder.dataPath() + "logo.bmp");
    QFile::remove(fx.folder.dataPath() + "temp.jpg");
    if (logo) {
        QImage image(60, 60, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        QVERIFY(image.save(fx.folder.dataPath() + "Logo.bmp"));
    }
    // Printed as the heading of the page, so it must be set before the layout is built.
    my_of_name = "คลินิกเวชกรรมทดสอบ";
    fx.customer("C001", "นายสมชาย รักดี", {{"CUST_BIRTH", "15/08/2530"}, {"CUST_SEX", "ชาย"}});
    fx.visit("A0001", "01/02/2567", 0, 10,
             {{"cust_no", "C001"},
              {"cust_name", "นายสมชาย รักดี"},
              {"maker_name", "นพ.ใจดี"},
              {"sickness", "ไข้หวัด"},
              {"rem2", "ให้ยาลดไข้"}});
    auto f = openRange<TfMaster5>("TfMaster5", feb(1), feb(29));
    f->SpeedButton3->click();
    (layout == 1 ? f->SpeedButton2 : f->SpeedButton4)->click();
    QCOMPARE(fx.capture.count(), 1);
    const report::Document &d = fx.capture.last();
    // contains() on a list needs an entry equal to the whole text, so even the blanks inside the
    // date range line must match.
    const QStringList texts = d.texts(0);
    for (const char *t :
         {"คลินิกเวชกรรมทดสอบ", "รายงานการตรวจรักษาประจำวัน   ตั้งแต่วันที่ 01/02/2567 ถึงวันที่  29/02/2567",
          "รหัสผู้ป่วย", "ชื่อผู้ป่วย / ลูกค้า", "อายุ", "เพศ", "ชื่อโรค", "36 ป-5 ด", "ชาย", "รวมจำนวนครั้งที่รักษา",
          "1 ครั้ง", "รวมจำนวนลูกค้า/ผู้ป่วย", "1 ราย"})
        QVERIFY2(texts.contains(QString(t)), t);
    // The remark is what sets the layouts apart: layout 2 prints it after three stars, layout 1
    // leaves it out.
    QCOMPARE(texts.contains("*** ให้ยาลดไข้"), layout == 2);
    QCOMPARE(d.drew("logo"), logo);
    fx.capture.savePngs(QString("fMaster5-layout%1").arg(layout));
}

void VisitReportsTest::stateReport()
{
    ReportFixture fx;
    fx.visit("A0001", "01/02/2567", 0, 10, {{"end_service", "10:15"}});
    fx.visit("A0002", "02/02/2567", 1, 10);
    fx.visit("A0003", "03/02/2567", 3, 10);
    fx.visit("A0004", "04/02/2567", 0, 10);
    auto f = openRange<Trep_process>("Trep_process", feb(1), feb(29));
    // State 3 is already chosen when the form opens, yet nothing is listed. A click on a state
    // runs the query by itself, without a run button.
    QVERIFY(button(f.get(), "RadioGroup1_3")->isChecked());
    QVERIFY(!f->Query1->isOpen()); // nothing listed until a run or a choice
    button(f.get(), "RadioGroup1_0")->click();
    // Sorted here because the order of the visits is not part of this check.
    QStringList listed = column(f->Query1, "SERV_NO");
    listed.sort();
    QCOMPARE(listed, QStringList({"A0001", "A0004"}));
    QCOMPARE(column(f->Query1, "PROCESS"), QStringList({"0", "0"}));
    button(f.get(), "RadioGroup1_3")->click();
    QCOMPARE(column(f->Query1, "SERV_NO"), QStringList({"A0003"}));

    f->SpeedButton2->click();
    const QStringList texts = fx.capture.last().texts(0);
    QVERIFY(texts.contains("ชื่อ ผู้คนไข้ / ลูกค้า"));
    QVERIFY(texts.contains("สถานะ 0=คัดกรองแล้ว   1=ตรวจรักษาแล้ว   2=จ่ายเงินแล้ว   3=รับยาแล้ว "));
    fx.capture.savePngs("rep_process");

    // Its export shows only the CSV routine's own message.
    fx.ui.clear();
    f->SpeedButton8->click();
    QCOMPARE(fx.ui.texts(),
             QStringList({"บันทึกลงแฟ้ม  " + fx.csvPath("รายงานสถานะการตรวจรักษา.csv") + " สำเร็จ..."}));
    // The language is read at each export: the same open form now writes to the English file name.
    my_lang = "1";
    f->SpeedButton8->click();
    QVERIFY(fx.csvFiles().contains("status_save.csv"));
}

void VisitReportsTest::englishFileSharedByThreeReports()
{
    ReportFixture fx;
    fx.visit("A0001", "01/02/2567", 0, 10, {{"sickness", "ไข้"}});
    my_lang = "1";
    auto disease = openRange<TCheck_By_Sickness>("TCheck_By_Sickness", feb(1), feb(29));
    disease->Button1->click();
    disease->SpeedButton8->click();
    // Read before the age report runs, because that report's export goes to the same English name
    // and replaces this file.
    QVERIFY(csvHeader(fx.csv("Report_Sale.csv")).contains("'SICKNESS','REM2'"));
    auto age = openRange<TfMaster5>("TfMaster5", feb(1), feb(29));
    age->SpeedButton3->click();
    age->SpeedButton8->click();
    QVERIFY(csvHeader(fx.csv("Report_Sale.csv")).endsWith("'AGE','CUST_SEX'"));
    // One file is left after two exports, so the second took the place of the first and did not
    // get a name of its own.
    QCOMPARE(fx.csvFiles(), QStringList({"Report_Sale.csv"}));
}

void VisitReportsTest::csvHeaders_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("header");
    // The columns that the disease and disease group exports begin with; the group export puts
    // SICK_GROUP before the remark.
    const QString summary = "'SERV_NO','SERV_DATE','CUST_NAME','MAKER_NO','MAKER_NAME',"
                            "'RECV_DATE','TOTAL','PROCESS','SICKNESS',";
    QTest::newRow("disease") << "TCheck_By_Sickness"
                             << "รายงานการตรวจรักษาตามชื่อโรค.csv" << summary + "'REM2'";
    QTest::newRow("disease group")
        << "TCheck_By_Group"
        << "รายงานการตรวจรักษาตามกลุ่มโรค.csv" << summary + "'SICK_GROUP','REM2'";
    QTest::newRow("patient age")
        << "TfMaster5"
        << "รายงานสรุปการตรวจรักษา.csv"
        << "'SERV_NO','SERV_DATE','CUST_NO','CUST_NAME','CUST_BIRTH','MAKER_NO','MAKER_NAME',"
           "'RECV_DATE','TOTAL','PROCESS','SICKNESS','REM2','AGE','CUST_SEX'";
    QTest::newRow("state") << "Trep_process"
                           << "รายงานสถานะการตรวจรักษา.csv"
                           << "'SERV_NO','SERV_DATE','CUST_NO','CUST_NAME','MAKER_NO',"
                              "'MAKER_NAME','END_SERVICE','PROCESS'";
}

void VisitReportsTest::csvHeaders()
{
    QFETCH(QString, form);
    QFETCH(QString, file);
    QFETCH(QString, header);
    ReportFixture fx;
    fx.visit("A0001", "01/02/2567", 0, 10, {{"sickness", "ไข้"}});
    // Opened by class name through the common base type, so one test body serves all four forms.
    std::unique_ptr<reports::ReportFrame> f =
        openRange<reports::ReportFrame>(form, feb(1), feb(29));
    f->runFromButton();
    // This form opens on state 3, and the stored visit is in state 0; without the click the visit
    // would not be listed.
    if (form == "Trep_process")
        button(f.get(), "RadioGroup1_0")->click();
    f->exportCsv();
    QCOMPARE(csvHeader(fx.csv(file)), header);
    // The plan of the listing's query has to name an index. A changed filter that the database can
    // no longer serve from one fails here, even though its rows are right.
    QVERIFY2(queryPlan(fx, f->Query1).contains("USING INDEX"),
             qPrintable(queryPlan(fx, f->Query1)));
}

QTEST_MAIN(VisitReportsTest)
#include "tst_visitreports.moc"
