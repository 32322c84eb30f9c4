// The treatment detail and the product-group reports: rows per visit line, the name and group
// filters, the name that follows the grid, the ages of the detailed record, the totals, and
// their files.

#include "core/Globals.h"
#include "platform/report/Fonts.h"
#include "reports/visits/cfMaster7.h"
#include "reports/visits/crep_group.h"
#include "tests/reports/ReportTestSupport.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace testing;

// Checks two visit reports over February 2567: TfMaster7, which joins each visit with its lines,
// customer and screening, and Trep_group, which lists lines by product group. The tests fill the
// fixture, open a window with the range set, run the query, and then read Query1, the captured
// print or the exported file. A visit without lines still has a row in the first report but none
// in the second. The files are checked for both at once through their common base, ReportFrame.
class DetailReportsTest : public QObject
{
    Q_OBJECT
private slots:
    void rowsPerLine();
    void nameFilter_data();
    void nameFilter();
    void nameFollowsTheGrid();
    void detailedRecord();
    void ageOfTheRecord_data();
    void ageOfTheRecord();
    void groupReport();
    void groupReportRunsWithoutActivation();
    void englishFiles_data();
    void englishFiles();
};

namespace
{

// A0001 has two lines, a customer record and a screening. A0002 has none of these, so it shows
// what a row looks like when the joined data is absent, and its name holds a quote. A0003 lies in
// March, outside the range the tests open.
void detailVisits(ReportFixture &fx)
{
    fx.customer("C001", "นางสาวมาลี ศรีสุข",
                {{"CUST_BIRTH", "15/08/2530"}, {"CUST_SEX", "หญิง"}, {"CUST_ALG", "เพนนิซิลิน"}});
    fx.visit("A0001", "05/02/2567", 3, 150,
             {{"cust_no", "C001"},
              {"cust_name", "นางสาวมาลี ศรีสุข"},
              {"maker_no", "D01"},
              {"maker_name", "นพ.ใจดี มีสุข"},
              {"sickness", "ไข้หวัด"},
              {"rem", "พักผ่อนให้เพียงพอ ดื่มน้ำมาก ๆ"},
              {"rem2", "ตรวจร่างกาย ให้ยาลดไข้"}});
    fx.line("A0001", {{"spr_no", "P001"},
                      {"descrip", "พาราเซตามอล 500"},
                      {"attrib2", "หลังอาหาร"},
                      {"qty", 10},
                      {"u_name", "เม็ด"},
                      {"p_peru", 1.5},
                      {"total", 15},
                      {"sum", 15},
                      {"spr_group", "G1"}});
    fx.line("A0001", {{"spr_no", "0001"},
                      {"descrip", "ค่าตรวจ"},
                      {"qty", 1},
                      {"u_name", "ครั้ง"},
                      {"p_peru", 135},
                      {"total", 135},
                      {"sum", 135},
                      {"spr_group", "S"}});
    fx.screening(
        "A0001",
        {{"weight", "52"}, {"height", "160"}, {"sys", "120"}, {"dia", "80"}, {"pulse", "72"}});
    fx.visit("A0002", "06/02/2567", 0, 0, {{"cust_no", "C002"}, {"cust_name", "นาย O'Neil"}});
    fx.visit("A0003", "07/03/2567", 0, 0, {{"cust_name", "นอกช่วง"}});
}

} // namespace

// One row per visit line, with the visit's own data repeated: weight 52 stands on both rows of
// A0001. A0002 keeps one row whose line fields are empty, and its AUTO is null and not 0.
void DetailReportsTest::rowsPerLine()
{
    ReportFixture fx;
    detailVisits(fx);
    auto f = openRange<TfMaster7>("TfMaster7", feb(1), feb(29));
    f->Button3->click();
    QCOMPARE(column(f->Query1, "SERV_NO"), QStringList({"A0001", "A0001", "A0002"}));
    QCOMPARE(column(f->Query1, "SPR_NO"), QStringList({"P001", "0001", ""}));
    QVERIFY(f->Query1->value(2, "AUTO").isNull());
    // TOTAL_1 is the amount of the line, 15 and 135; the plain TOTAL is a separate column. The
    // third row has no line and is left out of the comparison.
    QCOMPARE(column(f->Query1, "TOTAL_1").mid(0, 2), QStringList({"15", "135"}));
    QCOMPARE(column(f->Query1, "weight"), QStringList({"52", "52", ""}));

    f->SpeedButton4->click();
    const report::Document &d = fx.capture.last();
    QCOMPARE(d.opsOf("SPR_NO").size(), 3);
    // 15 + 135 = 150; the row without a line adds nothing.
    QCOMPARE(d.textOf("total"), QString("150"));
    QVERIFY(d.texts(0).contains("ชื่อยา - เวชภัณฑ์"));
    QVERIFY2(report::overflowingTexts(d).isEmpty(),
             qPrintable(report::overflowingTexts(d).join("\n")));
    fx.capture.savePngs("fMaster7-lines");
}

// The filter picks visits by name, but rows are still per line, so the one matching visit A0001
// appears twice.
void DetailReportsTest::nameFilter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("part of the name, anywhere") << "ศรี" << QStringList{"A0001", "A0001"};
    QTest::newRow("a quote is matched literally") << "O'N" << QStringList{"A0002"};
    QTest::newRow("no patient of that name") << "สมปอง" << QStringList{};
}

void DetailReportsTest::nameFilter()
{
    QFETCH(QString, text);
    QFETCH(QStringList, listed);
    ReportFixture fx;
    detailVisits(fx);
    auto f = openRange<TfMaster7>("TfMaster7", feb(1), feb(29));
    // The name box accepts input only after the second choice of RadioGroup2 is pressed, so the
    // text is set after that click.
    QVERIFY(!f->Edit1->isEnabled());
    button(f.get(), "RadioGroup2_1")->click();
    QVERIFY(f->Edit1->isEnabled());
    f->Edit1->setText(text);
    f->Button3->click();
    QCOMPARE(column(f->Query1, "SERV_NO"), listed);
    // Neither the quote nor an empty result may raise an error prompt; finding nobody is a normal
    // answer.
    QVERIFY(fx.ui.texts(ui::PromptKind::Error).isEmpty());
}

// After a run the first row is current and its name is in Edit1, although the name filter is off.
// Rows count from 0, so row 2 is the single row of A0002.
void DetailReportsTest::nameFollowsTheGrid()
{
    ReportFixture fx;
    detailVisits(fx);
    auto f = openRange<TfMaster7>("TfMaster7", feb(1), feb(29));
    f->Button3->click();
    QCOMPARE(f->Edit1->text(), QString("นางสาวมาลี ศรีสุข"));
    f->Query1->setRow(2);
    QCOMPARE(f->Edit1->text(), QString("นาย O'Neil"));
}

void DetailReportsTest::detailedRecord()
{
    ReportFixture fx;
    detailVisits(fx);
    auto f = openRange<TfMaster7>("TfMaster7", feb(1), feb(29));
    f->Button3->click();
    f->SpeedButton3->click();
    const report::Document &d = fx.capture.last();
    // One record per visit, with the lines of the visit under it; the visit without lines
    // has its record and no line.
    QCOMPARE(d.opsOf("SERV_NO").size(), 2);
    // Both belong to A0001; the query's empty line row for A0002 must not be printed as a line.
    QCOMPARE(d.opsOf("SPR_NO").size(), 2);
    // From 15/08/2530 to 05/02/2567: the 36th birthday was 15/08/2566, and five full months had
    // passed by 15/01/2567. The sixth would end on 15/02, ten days after the visit.
    QCOMPARE(d.textOf("age"), QString("36 ป-5 ด"));
    // Built from three screening fields in the order sys, dia, pulse.
    QCOMPARE(d.textOf("pressure"), QString("120/80/72"));
    QCOMPARE(d.textOf("CUST_ALG"), QString("เพนนิซิลิน"));
    // The treatment note comes from rem2 and the diagnosis below from rem, each under its own
    // heading line; swapping the two fields would still print without any error.
    QCOMPARE(d.textOf("treatment"), QString("บันทึกการรักษา\nตรวจร่างกาย ให้ยาลดไข้"));
    QCOMPARE(d.textOf("diagnosis"), QString("บันทึกคำวินิจฉัย สั่งการ\nพักผ่อนให้เพียงพอ ดื่มน้ำมาก ๆ"));
    QCOMPARE(d.opsOf("DESCRIP").first().text, QString("พาราเซตามอล 500 หลังอาหาร"));
    QCOMPARE(d.opsOf("QTY").first().text, QString("10 เม็ด"));
    QVERIFY2(report::overflowingTexts(d).isEmpty(),
             qPrintable(report::overflowingTexts(d).join("\n")));
    fx.capture.savePngs("fMaster7-records");
}

// Two spellings of zero are kept apart. A missing or impossible date, such as 31 February, gives
// the form with full stops; a valid date after the visit gives the normal form held at zero. The
// last row shows that the anniversary itself completes the year.
void DetailReportsTest::ageOfTheRecord_data()
{
    QTest::addColumn<QString>("birth");
    QTest::addColumn<QString>("age");
    QTest::newRow("no birth date") << ""
                                   << "0ป. 0ด.";
    QTest::newRow("not a date") << "31/02/2530"
                                << "0ป. 0ด.";
    QTest::newRow("born after the visit") << "01/01/2568"
                                          << "0 ป-0 ด";
    QTest::newRow("a real age") << "05/02/2566"
                                << "1 ป-0 ด";
}

void DetailReportsTest::ageOfTheRecord()
{
    QFETCH(QString, birth);
    QFETCH(QString, age);
    QCOMPARE(TfMaster7::ageText(birth, "05/02/2567"), age);
}

void DetailReportsTest::groupReport()
{
    ReportFixture fx;
    detailVisits(fx);
    // A0002 gets a line here and so appears in the range. The A0003 line is in the same group but
    // dated March, so its 99 would show up in the totals if the range were ignored.
    fx.line("A0002", {{"spr_no", "P002"},
                      {"descrip", "ยาแก้ไอ"},
                      {"qty", 1.5},
                      {"sum", 40.255},
                      {"spr_group", "G1"}});
    fx.line("A0003", {{"spr_no", "P003"}, {"qty", 9}, {"sum", 99}, {"spr_group", "G1"}});
    auto f = openRange<Trep_group>("Trep_group", feb(1), feb(29));
    QVERIFY(!f->Button2->isEnabled());
    f->Button1->click(); // no item chosen: every line of the range
    // Rows come by product code: 0001 is listed first although P001 was written before it.
    QCOMPARE(column(f->Query1, "SPR_NO"), QStringList({"0001", "P001", "P002"}));
    button(f.get(), "RadioGroup1_1")->click();
    f->Edit1->setText("G1");
    f->Button1->click();
    // Item 0001 is in group S and drops out.
    QCOMPARE(column(f->Query1, "SPR_NO"), QStringList({"P001", "P002"}));
    QCOMPARE(column(f->Query1, "SERV_NO_1"), QStringList({"A0001", "A0002"}));
    f->DBGrid1CellClick();
    // Edit1 already holds G1 and both rows are of that group, so the click must leave the same
    // text.
    QCOMPARE(f->Edit1->text(), QString("G1"));
    QVERIFY(f->Button2->isEnabled());
    f->Button2->click();
    const report::Document &d = fx.capture.last();
    // 15 + 40.255 = 55.255, shown rounded to 55.26; the quantities give 10 + 1.5 = 11.50.
    QCOMPARE(d.textOf("sumTotal"), QString("55.26"));
    QCOMPARE(d.textOf("qtyTotal"), QString("11.50"));
    QCOMPARE(d.opsOf("SUM").first().text, QString("15.00"));
    QCOMPARE(d.opsOf("lineNo").last().text, QString("2"));
    QVERIFY2(report::overflowingTexts(d).isEmpty(),
             qPrintable(report::overflowingTexts(d).join("\n")));
    fx.capture.savePngs("rep_group");
}

void DetailReportsTest::groupReportRunsWithoutActivation()
{
    ReportFixture fx;
    detailVisits(fx);
    // Declared after the fixture, so it is destroyed first, while the fixture's database is still
    // there.
    Trep_group f; // never shown: the report has no set-up to wait for
    setRange(&f, feb(1), feb(29));
    f.Button1->click();
    // The two lines of A0001; A0002 has no line here and gives no row, unlike in the treatment
    // detail.
    QCOMPARE(f.Query1->recordCount(), 2);
}

void DetailReportsTest::englishFiles_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("thaiFile");
    QTest::addColumn<QString>("header");
    QTest::newRow("treatment detail")
        << "TfMaster7"
        << "รายงานการตรวจรักษา.csv"
        << "'SERV_NO','SERV_DATE','CUST_NAME','MAKER_NO','MAKER_NAME','RECV_DATE','SICKNESS',"
           "'REM','REM2','AUTO','SPR_NO','DESCRIP','ATTRIB','QTY','U_NAME','SPR_GROUP',"
           "'WARN_TERM','WARN_DATE','P_PERU','DISC','SUM','TAX_RATE','TAX','CUT_STOCK',"
           "'STK_POST','TOTAL_1','TOTAL','CUST_NO','inv_no','weight','height','sys','dia',"
           "'pulse','CUST_SEX','CUST_BIRTH','CUST_ALG','ATTRIB2'";
    QTest::newRow("product group")
        << "Trep_group"
        << "รายงานค่าตรวจรักษาตามกลุ่ม.csv"
        << "'AUTO','SERV_NO','SPR_NO','DESCRIP','ATTRIB','QTY','U_NAME','SPR_GROUP','WARN_DATE',"
           "'P_PERU','B_PRICE','WARN_TERM','DISC','SUM','TAX_RATE','TAX','TOTAL','CUT_STOCK',"
           "'STK_POST','SERV_NO_1','SERV_DATE','MAKER_NAME'";
}

// The same calls work for either form because only ReportFrame is used. The Thai file is written
// first; with my_lang set to 1 both forms write Report_.csv, with exactly two messages in this
// order. The prompts are cleared in between so that those of the Thai export do not count.
void DetailReportsTest::englishFiles()
{
    QFETCH(QString, form);
    QFETCH(QString, thaiFile);
    QFETCH(QString, header);
    ReportFixture fx;
    detailVisits(fx);
    auto f = openRange<reports::ReportFrame>(form, feb(1), feb(29));
    f->runFromButton();
    f->exportCsv();
    QCOMPARE(csvHeader(fx.csv(thaiFile)), header);
    my_lang = "1";
    fx.ui.clear();
    f->exportCsv();
    const QString path = fx.csvPath("Report_.csv");
    QCOMPARE(fx.ui.texts(),
             QStringList({"Save  " + path + " OK...", "Create file " + path + " complete..."}));
    // The range must be found through the index on the service date. The plan is read from the
    // query that has just run, and is printed if the check fails.
    QVERIFY2(queryPlan(fx, f->Query1).contains("USING INDEX service_date"),
             qPrintable(queryPlan(fx, f->Query1)));
}

QTEST_MAIN(DetailReportsTest)
#include "tst_detailreports.moc"
