// The income summary and the doctors' work and share: states listed, totals, the date caption
// by CATAGORY, the doctor list and choice, the two views' different states, and their files.

#include "core/Globals.h"
#include "reports/visits/cMaster2.h"
#include "reports/visits/cMaster6.h"
#include "tests/reports/ReportTestSupport.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace testing;

// Runs the income summary and the doctors' share report over February 2567 and checks rows,
// totals, prints and exported files. The rows are written first, openRange then opens the form
// with its dates, and a button runs the query; prints and exports come after that run because they
// use its result. The doctor tests share doctorVisits(), whose amounts are chosen so that each
// view has its own total. The exports also depend on my_lang, a global and not a setting of the
// form.
class IncomeReportsTest : public QObject
{
    Q_OBJECT
private slots:
    void incomeListsEveryState();
    void incomeDateCaption_data();
    void incomeDateCaption();
    void incomeExportWithoutConfirmation();
    void doctorViewsCountDifferentStates();
    void doctorListOnceEach();
    void oneDoctorBeforeARunFallsBack();
    void oneDoctorFooterEqualsColumn();
    void doctorExportEnglish();
};

namespace
{

// Six visits with a share of a tenth of the amount, apart from the one without a doctor. State 0,
// the empty doctor and the March date each fall out of one view or list but not of all, so
// changing a row shifts the totals in several tests.
void doctorVisits(ReportFixture &fx)
{
    auto v = [&](const char *no, const char *date, int process, double total, const char *doctor,
                 double share) {
        fx.visit(no, date, process, total,
                 {{"maker_name", doctor},
                  {"maker_perc", 10},
                  {"for_maker", share},
                  {"cust_name", "ลูกค้า " + QString(no)},
                  {"sum", total}});
    };
    v("A0001", "01/02/2567", 0, 100.10, "นพ.ข", 10.01);
    v("A0002", "02/02/2567", 1, 200.20, "นพ.ข", 20.02);
    v("A0003", "03/02/2567", 3, 300.30, "นพ.ก", 30.03);
    v("A0004", "04/02/2567", 2, 400.40, "นพ.ข", 40.04);
    v("A0005", "05/02/2567", 3, 500.50, "", 0);
    v("A0006", "05/03/2567", 3, 900, "นพ.ค", 90); // next month
}

} // namespace

// States 0 and 3 both count, giving 10.25 + 1,000 = 1,010.25. The visit of 1 March is outside the
// range, while the one on 1 February, the first day, is inside.
void IncomeReportsTest::incomeListsEveryState()
{
    ReportFixture fx;
    fx.visit("A0001", "01/02/2567", 0, 10.25, {{"cust_name", "นายหนึ่ง"}});
    fx.visit("A0002", "15/02/2567", 3, 1000, {{"cust_name", "นายสอง"}});
    fx.visit("A0003", "01/03/2567", 1, 5);
    auto f = openRange<TfMaster2>("TfMaster2", feb(1), feb(29));
    QCOMPARE(f->Label1->text(), QString("ตั้งแต่วันที่"));
    f->SpeedButton3->click();
    QCOMPARE(column(f->Query1, "SERV_NO"), QStringList({"A0001", "A0002"}));
    QCOMPARE(f->Label3->text(), QString("1,010.25"));
    f->SpeedButton4->click();
    const report::Document &d = fx.capture.last();
    QCOMPARE(d.textOf("total"), QString("1,010.25"));
    QVERIFY(d.texts(0).contains("นายสอง"));
    fx.capture.savePngs("fMaster2");
    // Saves a picture of the window only when the variable names a folder; an ordinary run skips
    // it and no check depends on it.
    if (!qEnvironmentVariableIsEmpty("CLINIC_REPORT_PNG")) {
        f->resize(1366, 768);
        f->grab().save(qEnvironmentVariable("CLINIC_REPORT_PNG") + "/fMaster2-window.png");
    }
}

void IncomeReportsTest::incomeDateCaption_data()
{
    QTest::addColumn<QString>("catagory");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("caption");
    QTest::newRow("0") << "0"
                       << "รายงานสรุปรายรับ"
                       << "ว.ด.ป.รับ";
    QTest::newRow("1") << "1"
                       << "รายงานสรุปรายรับ"
                       << "ว.ด.ป.รับแจ้ง";
    QTest::newRow("2") << "2"
                       << "รายงานสรุปรายรับ"
                       << "ว.ด.ป.รับ";
    // The title starts with a space here, unlike the rows above. The comparison is exact, so the
    // space is part of the expected value.
    QTest::newRow("another value keeps the design") << "7"
                                                    << " รายงานสรุปรายรับ"
                                                    << "ว.ด.ป.";
}

void IncomeReportsTest::incomeDateCaption()
{
    QFETCH(QString, catagory);
    QFETCH(QString, title);
    QFETCH(QString, caption);
    ReportFixture fx;
    // The setting is written before the form opens, so the test holds whether the form reads it on
    // opening or on printing.
    fx.folder.exec("update servsys set CATAGORY = :c", {{"c", catagory}});
    fx.visit("A0001", "01/02/2567", 0, 10);
    auto f = openRange<TfMaster2>("TfMaster2", feb(1), feb(29));
    f->SpeedButton3->click();
    f->SpeedButton4->click();
    QCOMPARE(fx.capture.last().textOf("title"), title);
    QCOMPARE(fx.capture.last().textOf("caption_SERV_DATE"), caption);
}

// This export gives one message, where the doctors' export gives a second one after saving.
void IncomeReportsTest::incomeExportWithoutConfirmation()
{
    ReportFixture fx;
    fx.visit("A0001", "01/02/2567", 0, 10);
    auto f = openRange<TfMaster2>("TfMaster2", feb(1), feb(29));
    f->SpeedButton3->click();
    my_lang = "1";
    // Drops whatever was said while opening and running, so that the comparison sees the export's
    // messages alone.
    fx.ui.clear();
    f->SpeedButton2->click();
    QCOMPARE(fx.ui.texts(), QStringList({"Save  " + fx.csvPath("Report_.csv") + " OK..."}));
    QCOMPARE(csvHeader(fx.csv("Report_.csv")),
             QString("'SERV_NO','SERV_DATE','CUST_NAME','RECV_DATE','TOTAL','PROCESS'"));
    // The range must be read through the index on the date; a plan that scans the whole table
    // fails here.
    QVERIFY(queryPlan(fx, f->Query1).contains("USING INDEX service_date"));
}

void IncomeReportsTest::doctorViewsCountDifferentStates()
{
    ReportFixture fx;
    doctorVisits(fx);
    auto f = openRange<TfMaster6>("TfMaster6", feb(1), feb(29));
    f->SpeedButton3->click();
    // All doctors: from state 1 on, so the state-0 visit is left out ...
    QCOMPARE(column(f->Query1, "SERV_NO"), QStringList({"A0002", "A0003", "A0004", "A0005"}));
    // 200.20 + 300.30 + 400.40 + 500.50 = 1,401.40. The visit without a doctor adds its amount but
    // no share, so the shares are 20.02 + 30.03 + 40.04 = 90.09.
    QCOMPARE(f->total().text(), QString("1,401.40"));
    QCOMPARE(f->Panel4->text(), QString("90.09"));
    // ... while one doctor's view lists that doctor's visits in every state.
    button(f.get(), "RadioGroup1_1")->click();
    QVERIFY(f->Panel3->isVisible());
    f->ComboBox1->setCurrentText("นพ.ข");
    // setCurrentText does not emit activated, which Qt sends for a user's choice, so the handler
    // is called directly.
    f->ComboBox1Click();
    QCOMPARE(column(f->Query1, "SERV_NO"), QStringList({"A0001", "A0002", "A0004"}));
    // 10.01 + 20.02 + 40.04 = 70.07, with the state-0 visit now included.
    QCOMPARE(f->Panel4->text(), QString("70.07"));
    QVERIFY(queryPlan(fx, f->Query1).contains("USING INDEX"));
}

// นพ.ข has three visits and the earliest one, yet appears once and after นพ.ก. The first name is
// already selected when the run ends.
void IncomeReportsTest::doctorListOnceEach()
{
    ReportFixture fx;
    doctorVisits(fx);
    auto f = openRange<TfMaster6>("TfMaster6", feb(1), feb(29));
    f->SpeedButton3->click();
    QStringList names;
    for (int i = 0; i < f->ComboBox1->count(); ++i)
        names << f->ComboBox1->itemText(i);
    // In name order, each once; the next month's doctor and the empty name are not there.
    QCOMPARE(names, QStringList({"นพ.ก", "นพ.ข"}));
    QCOMPARE(f->ComboBox1->currentIndex(), 0);
}

// Choosing one doctor needs the list that a run fills. Without it the form explains this, switches
// back to all doctors and hides the choice; the four visits are then loaded although the test
// never pressed the run button.
void IncomeReportsTest::oneDoctorBeforeARunFallsBack()
{
    ReportFixture fx;
    doctorVisits(fx);
    auto f = openRange<TfMaster6>("TfMaster6", feb(1), feb(29));
    button(f.get(), "RadioGroup1_1")->click();
    QCOMPARE(fx.ui.texts(), QStringList({"ประมวลผลทั้งหมดก่อน หากพบข้อมูลจึงสามารถเลือกเฉพาะรายได้."}));
    QVERIFY(button(f.get(), "RadioGroup1_0")->isChecked());
    QVERIFY(!f->Panel3->isVisible());
    QCOMPARE(f->Query1->recordCount(), 4); // all doctors' visits
}

void IncomeReportsTest::oneDoctorFooterEqualsColumn()
{
    ReportFixture fx;
    doctorVisits(fx);
    auto f = openRange<TfMaster6>("TfMaster6", feb(1), feb(29));
    f->SpeedButton3->click();
    button(f.get(), "RadioGroup1_1")->click();
    f->ComboBox1->setCurrentText("นพ.ข");
    f->ComboBox1Click();
    f->SpeedButton2->click();
    const report::Document &d = fx.capture.last();
    double sum = 0;
    for (const report::DrawOp &op : d.opsOf("total"))
        sum += op.text.toDouble();
    // Fixes the number of printed lines, so the sum below cannot come out right from a wrong set
    // of rows.
    QCOMPARE(d.opsOf("total").size(), 3);
    QCOMPARE(QString::number(sum, 'f', 2), QString("700.70"));
    QCOMPARE(d.textOf("amountTotal"), QString("700.70"));
    QCOMPARE(d.textOf("share"), QString("70.07"));
    // The footer must end at the same right edge as the column above it, or the digits no longer
    // stand under each other.
    QCOMPARE(d.opsOf("amountTotal", 0).first().rect.right(),
             d.opsOf("total", 0).first().rect.right());
    fx.capture.savePngs("fMaster6");
}

// Checks both messages in their order, with the same path in each, and the header row, whose
// column order readers of the file depend on.
void IncomeReportsTest::doctorExportEnglish()
{
    ReportFixture fx;
    doctorVisits(fx);
    auto f = openRange<TfMaster6>("TfMaster6", feb(1), feb(29));
    f->SpeedButton3->click();
    my_lang = "1";
    fx.ui.clear();
    f->SpeedButton8->click();
    const QString path = fx.csvPath("Report_.csv");
    QCOMPARE(fx.ui.texts(),
             QStringList({"Save  " + path + " OK...", "Create file " + path + " complete..."}));
    QCOMPARE(csvHeader(fx.csv("Report_.csv")),
             QString("'SERV_NO','SERV_DATE','RECV_DATE','CUST_NAME','SUM','TOTAL','PROCESS',"
                     "'MAKER_NAME','MAKER_PERC','FOR_MAKER'"));
}

// QTEST_MAIN supplies main() with the application object that the forms need before a widget can
// be created.
QTEST_MAIN(IncomeReportsTest)
#include "tst_incomereports.moc"
