// The patient history look-ups: a search that finds nobody shows nothing, the record text,
// the visits with ages and screening rows, the lines of a code and of a name, and the prints.
// The drug look-up's long lists are read a page at a time in a stable order, yet scrolling
// reaches every line and the print holds them all.

#include "db/Transaction.h"
#include "reports/history/cHistory_Sv.h"
#include "reports/history/cHistory_na.h"
#include "reports/history/cHistory_pt.h"
#include "reports/history/chistory_pt_cust.h"
#include "tests/reports/ReportTestSupport.h"

#include <QAbstractItemModelTester>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QStackedWidget>
#include <QTableView>
#include <QtTest>

using namespace testing;

// Drives four history look-up forms the way a user would, setting edits and clicking buttons, then
// checks their queries, labels and captured prints. The smaller tests share the rows written by
// patients(), so changing one row there moves expected values in several slots; the two paging
// tests write hundreds of visits of their own. The data is written before the form opens, and the
// fixture is declared before the form so that it outlives it. Messages gather in fx.ui, so a
// comparison of its texts covers everything said since the test began.
class HistoryLookupsTest : public QObject
{
    Q_OBJECT
private slots:
    void recordSearchThatFindsNobody();
    void recordText();
    void recordGridAndPrint();
    void historyListsEveryVisit();
    void historyDetailPage();
    void historyFailedSearch();
    void linesOfACode();
    void linesOfAName();
    void longListsReadAsShown_data();
    void longListsReadAsShown();
    void namesOnTheVisitsReadAsShown();
};

namespace
{

// Seeds three patients and five visits whose gaps the tests lean on: C002 has no birth date, C003
// has no visit, A0002 has empty remarks, and A0004 and A0005 hold different names for the same
// code. Years are Buddhist, so 2567 is 2024.
void patients(ReportFixture &fx)
{
    // This birth date gives the age checked in historyDetailPage: 15/08/2530 to 01/02/2567 is 36
    // full years and 5 full months, the sixth month being complete only on 15/02.
    fx.customer("C001", "นายกมล ใจดี",
                {{"CUST_CARD", "1100100000011"}, {"CUST_BIRTH", "15/08/2530"}});
    fx.customer("C002", "นางขวัญ มีสุข", {{"CUST_CARD", "1100100000022"}});
    fx.customer("C003", "นายคม สันติ", {{"CUST_CARD", "1100100000033"}});
    // All five visits carry the card number of C001, those of C002 included, so the card cannot
    // tell the patients apart here; code and name can.
    auto v = [&](const char *no, const char *date, const char *code, const char *name,
                 const char *rem, const char *rem2) {
        fx.visit(no, date, 3, 100,
                 {{"cust_no", code},
                  {"cust_name", name},
                  {"cust_card", "1100100000011"},
                  {"rem", rem},
                  {"rem2", rem2},
                  {"maker_name", "นพ.ใจดี"},
                  {"sickness", "ไข้"}});
    };
    v("A0001", "01/02/2567", "C001", "นายกมล ใจดี", "ไข้หวัด", "ให้ยาลดไข้");
    v("A0002", "01/03/2567", "C001", "นายกมล ใจดี", "", "");
    v("A0003", "01/04/2567", "C001", "นายกมล ใจดี", "ปวดหลัง", "กายภาพบำบัด");
    v("A0004", "05/04/2567", "C002", "นางขวัญ เดิม", "ไอ", "ยาแก้ไอ"); // the name before a change
    v("A0005", "06/04/2567", "C002", "นางขวัญ มีสุข", "ไอ", "ยาแก้ไอ");
    // A0001 alone gets a screening row, so the detail page has to be checked on that visit.
    fx.screening(
        "A0001",
        {{"weight", "70"}, {"height", "172"}, {"sys", "120"}, {"dia", "80"}, {"pulse", "70"}});
    fx.line("A0001", {{"spr_no", "P001"},
                      {"descrip", "พาราเซตามอล"},
                      {"qty", 10},
                      {"u_name", "เม็ด"},
                      {"p_peru", 1.5}});
    // A fee line, told from the drugs by its code: linesOfACode expects it to be left out of the
    // full list but found when its code is typed.
    fx.line("A0001", {{"spr_no", "0001"}, {"descrip", "ค่าตรวจ"}, {"qty", 1}, {"p_peru", 100}});
    // The second P001 line belongs to another patient, so a look-up by this code has to cross
    // patients and count 2.
    fx.line("A0004", {{"spr_no", "P001"},
                      {"descrip", "พาราเซตามอล"},
                      {"qty", 20},
                      {"u_name", "เม็ด"},
                      {"p_peru", 1.5}});
    fx.line(
        "A0005",
        {{"spr_no", "P002"}, {"descrip", "ยาแก้ไอ"}, {"qty", 1}, {"u_name", "ขวด"}, {"p_peru", 45}});
}

} // namespace

// A failed search has to drop the patient chosen before it. Otherwise the two buttons would open
// the record of C001 while the edit shows C999.
void HistoryLookupsTest::recordSearchThatFindsNobody()
{
    ReportFixture fx;
    patients(fx);
    auto f = openReportAs<THistory_Sv>("THistory_Sv");
    button(f.get(), "RadioGroup3_0")->click(); // by code
    f->Q_List_Cust->setRow(0);                 // the list stands on C001, who has visits
    f->Edit6->setText("C999");
    f->Edit6KeyPress();
    QVERIFY(!f->hasPatient());
    QCOMPARE(f->Edit6->text(), QString("C999"));
    f->Button5->click();
    f->Button6->click();
    // Three actions, two messages: the whole list is compared, so an extra or repeated message
    // fails the test too.
    QCOMPARE(fx.ui.texts(), QStringList({"ไม่พบรายการ...", "ไม่พบรายการ..."}));
    QCOMPARE(f->PageControl1->currentIndex(), 0);
    QVERIFY(!f->Panel1->isHidden());
}

void HistoryLookupsTest::recordText()
{
    ReportFixture fx;
    patients(fx);
    auto f = openReportAs<THistory_Sv>("THistory_Sv");
    QCOMPARE(f->Edit6->text(), QString("นางขวัญ มีสุข")); // the first name of the list
    button(f.get(), "RadioGroup3_0")->click();
    // A beginning is enough: C00 fits C001, C002 and C003, and the first of them replaces the
    // typed text.
    f->Edit6->setText("C00");
    f->Edit6KeyPress();
    QCOMPARE(f->Edit6->text(), QString("C001"));
    f->Button5->click();
    QCOMPARE(f->PageControl1->currentIndex(), 1);
    // isHidden reads the panel's own state, so the result does not depend on whether the window
    // around it is on screen.
    QVERIFY(f->Panel1->isHidden());
    QCOMPARE(f->Label3->text(), QString("นายกมล ใจดี"));
    QCOMPARE(f->Label4->text(), QString("รหัสผู้ป่วย / ลูกค้า  C001"));
    const QString rule = "-----------------------";
    QStringList expected;
    // Builds the expected memo line by line, visits in date order. A0002 has no remarks, yet its
    // headings and rules still appear with empty lines between them, so empty visits must not be
    // skipped.
    for (const auto &[date, rem, rem2] :
         {std::tuple{"01/02/2567", "ไข้หวัด", "ให้ยาลดไข้"}, std::tuple{"01/03/2567", "", ""},
          std::tuple{"01/04/2567", "ปวดหลัง", "กายภาพบำบัด"}})
        expected << QString("วันที่  ") + date << rule << "การวินิจฉัย..." << rule << rem << ""
                 << "การตรวจ-รักษา..." << rule << rem2 << "";
    // The last visit already ends with an empty string, so two blank lines stand before the
    // closing mark. The two empty strings after it become two line breaks at the end, which the
    // exact comparison also requires.
    expected << ""
             << "---จบ---"
             << ""
             << "";
    QCOMPARE(f->Memo1->toPlainText(), expected.join('\n'));
    f->Button3->click();
    QCOMPARE(f->PageControl1->currentIndex(), 0);
    QVERIFY(!f->Panel1->isHidden());
}

// The radio group is left alone here, so the search runs in the mode the form opens with, which is
// by name. The text fits นายกมล but not นายคม, whose next letter differs.
void HistoryLookupsTest::recordGridAndPrint()
{
    ReportFixture fx;
    patients(fx);
    auto f = openReportAs<THistory_Sv>("THistory_Sv");
    f->Edit6->setText("นายก");
    f->Edit6KeyPress();
    f->Button6->click();
    QCOMPARE(f->PageControl1->currentIndex(), 2);
    QCOMPARE(column(f->q_history_sv, "SERV_NO"), QStringList({"A0001", "A0002", "A0003"}));
    f->Button8->click();
    const report::Document &d = fx.capture.last();
    QCOMPARE(d.textOf("title"), QString("เวชระเบียน"));
    QCOMPARE(d.textOf("subtitle"), QString("C001  นายกมล ใจดี"));
    QVERIFY(d.texts(0).contains("กายภาพบำบัด"));
    fx.capture.savePngs("History_Sv");
}

// The list holds a row per visit, not per patient, hence C001 three times. The match may start
// inside the name, since กมล follows the title. The second search gives 3 + 2 = 5; C003 fits the
// text too but has no visit to list.
void HistoryLookupsTest::historyListsEveryVisit()
{
    ReportFixture fx;
    patients(fx);
    auto f = openReportAs<Thistory_na>("Thistory_na");
    f->Edit1->setText("กมล");
    f->Button1->click();
    QCOMPARE(column(f->list_cust, "CUST_NO"), QStringList({"C001", "C001", "C001"}));
    f->Edit1->setText("นา");
    f->Button1->click();
    QCOMPARE(f->list_cust->recordCount(), 5); // every name containing the text
}

void HistoryLookupsTest::historyDetailPage()
{
    ReportFixture fx;
    patients(fx);
    auto f = openReportAs<Thistory_na>("Thistory_na");
    // Two searches run before the detail page is opened, so the page must follow the latest one
    // and keep nothing of the first.
    f->Edit1->setText("นางขวัญ มีสุข");
    f->Button1->click();
    f->Edit1->setText("กมล");
    f->Button1->click();
    f->Button2->click();
    QCOMPARE(f->PageControl1->currentIndex(), 1);
    QCOMPARE(f->Label2->text(), QString("รหัส : C001     ชื่อลูกค้า / คนไข้ : นายกมล ใจดี"));
    QCOMPARE(f->Label6->text(), QString("เลขประชาชน  : 1100100000011"));
    QStringList visits = column(f->Query1, "SERV_NO");
    // Sorted first, because this test fixes which visits are listed and not their order.
    visits.sort();
    QCOMPARE(visits, QStringList({"A0001", "A0002", "A0003"}));
    // Looks for A0001 by its number, as its row is not fixed. Moving the query to that row is what
    // makes the two memos below show its remarks.
    for (int r = 0; r < 3; ++r)
        if (f->Query1->value(r, "SERV_NO") == "A0001") {
            QCOMPARE(f->Query1->value(r, "age").toString(), QString("36 ป-5 ด"));
            QCOMPARE(f->Query1->value(r, "weight").toString(), QString("70"));
            QCOMPARE(f->Query1->value(r, "pulse").toString(), QString("70"));
            f->Query1->setRow(r);
        }
    QCOMPARE(f->DBMemo1->toPlainText(), QString("ไข้หวัด"));
    QCOMPARE(f->DBMemo2->toPlainText(), QString("ให้ยาลดไข้"));
    f->SpeedButton8->click();
    const report::Document &d = fx.capture.last();
    QCOMPARE(d.textOf("title"), QString("ประวัติการเข้ารับการรักษา ของ : นายกมล ใจดี"));
    // 120 is the sys value of the screening row, so the print must carry the screening figures and
    // not just the visits.
    QVERIFY(d.texts(0).contains("120"));
    fx.capture.savePngs("history_na");

    // A patient without a birth date: an empty age and no message.
    f->Button3->click();
    // The name fits A0005 alone, as A0004 was stored under the older name, yet the detail page
    // shows two ages: it lists the visits of the patient and not just those the search found.
    f->Edit1->setText("นางขวัญ มีสุข");
    f->Button1->click();
    f->Button2->click();
    QCOMPARE(column(f->Query1, "age"), QStringList({"", ""}));
    QVERIFY(fx.ui.texts(ui::PromptKind::Message).isEmpty());
}

// Covers both ways of having nobody to show, before a first search and after an empty one. They
// must give the same message, stay on the first page and leave Query1 closed.
void HistoryLookupsTest::historyFailedSearch()
{
    ReportFixture fx;
    patients(fx);
    auto f = openReportAs<Thistory_na>("Thistory_na");
    f->Button2->click(); // no search yet
    f->Edit1->setText("ไม่มีใคร");
    f->Button1->click();
    f->Button2->click(); // a search that found nobody
    QCOMPARE(fx.ui.texts(), QStringList({"ไม่พบข้อมูล...", "ไม่พบข้อมูล..."}));
    QCOMPARE(f->PageControl1->currentIndex(), 0);
    QVERIFY(!f->Query1->isOpen());
}

void HistoryLookupsTest::linesOfACode()
{
    ReportFixture fx;
    patients(fx);
    auto f = openReportAs<Thistory_pt>("Thistory_pt");
    f->Button1->click(); // every line but the fees
    QCOMPARE(f->PageControl1->currentIndex(), 1);
    QStringList codes = column(f->Query1, "SPR_NO");
    // Sorting takes the order out of this check; longListsReadAsShown is where the order is
    // tested.
    codes.sort();
    QCOMPARE(codes, QStringList({"P001", "P001", "P002"}));
    f->Edit1->setText("0001");
    f->Edit1KeyPress(); // a fee code typed with Enter is listed
    QCOMPARE(column(f->Query1, "DESCRIP"), QStringList({"ค่าตรวจ"}));
    f->Edit1->setText("P001");
    f->Edit1KeyPress();
    QCOMPARE(f->Query1->recordCount(), 2);
    f->SpeedButton8->click();
    const report::Document &d = fx.capture.last();
    QCOMPARE(d.textOf("title"), QString("ประวัติการใช้ยา-เวชภัณฑ์  รหัส P001"));
    QCOMPARE(d.textOf("subtitle"), QString("ชื่อ พาราเซตามอล"));
    fx.capture.savePngs("history_pt");
}

// Five visits give three names, each listed once. The expected order is by character code: ม comes
// before the leading vowel เ, so มีสุข precedes เดิม. A Thai dictionary sort would go by the
// consonant ด and swap the first two.
void HistoryLookupsTest::linesOfAName()
{
    ReportFixture fx;
    patients(fx);
    auto f = openReportAs<Thistory_pt_cust>("Thistory_pt_cust");
    f->Button1->click();
    QCOMPARE(column(f->list_cust, "CUST_NAME"),
             QStringList({"นางขวัญ มีสุข", "นางขวัญ เดิม", "นายกมล ใจดี"}));
    f->list_cust->setRow(0);
    // Pressing a key in the grid copies the name of the current row into the edit, so the row has
    // to be set first.
    f->DBGrid1KeyPress();
    QCOMPARE(f->Edit1->text(), QString("นางขวัญ มีสุข"));
    f->Button2->click();
    // The name as stored on each visit: the older visit keeps the old name.
    QCOMPARE(column(f->Query1, "SERV_NO"), QStringList({"A0005"}));
    f->SpeedButton8->click();
    QCOMPARE(fx.capture.last().textOf("title"),
             QString("ประวัติการใช้ยา-เวชภัณฑ์      ชื่อลูกค้า - คนไข้ นางขวัญ มีสุข"));
    fx.capture.savePngs("history_pt_cust");
}

// Qt Test finds this slot by the _data ending and runs the test once for each row, with a new
// fixture each time.
void HistoryLookupsTest::longListsReadAsShown_data()
{
    QTest::addColumn<bool>("wholeList");
    QTest::newRow("every line but the fees") << true;
    QTest::newRow("the lines of a busy drug") << false;
}

void HistoryLookupsTest::longListsReadAsShown()
{
    QFETCH(bool, wholeList);
    ReportFixture fx;
    const int visits = 260; // two lines each: the busy drug, and a fee or another drug
    // One transaction takes all 780 inserts, 260 visits with two lines each. Outside it SQLite
    // would commit each insert separately, which is far slower. It is committed before the form
    // opens.
    db::Transaction writing(fx.folder.db());
    for (int i = 1; i <= visits; ++i) {
        const QString no = QString("A%1").arg(i, 5, 10, QChar('0'));
        // All visits share one date, so a sort by date alone leaves the lines tied and free to
        // move between pages; the query needs something further to order them by.
        fx.visit(no, "01/02/2567", 3, 100, {{"cust_name", QString("คนไข้ %1").arg(i)}});
        fx.line(no, {{"spr_no", "P001"}, {"descrip", "พาราเซตามอล"}, {"qty", 1 + i % 9}});
        // Odd visits get a fee and even ones P002, so the full list holds 260 + 130 = 390 lines
        // and the list of P001 holds 260.
        fx.line(no, {{"spr_no", i % 2 ? "0001" : "P002"}, {"descrip", "อื่น"}, {"qty", 1}});
    }
    writing.commit();
    const int lines = wholeList ? visits + visits / 2 : visits;
    auto f = openReportAs<Thistory_pt>("Thistory_pt");
    auto open = [&] {
        if (wholeList) {
            f->Button1->click();
        } else {
            f->Edit1->setText("P001");
            f->Edit1KeyPress();
        }
    };
    open();
    QVERIFY(f->Query1->recordCount() < lines); // the first page, painted at once
    QTableView *grid = child<QTableView>(f.get(), wholeList ? "DBGrid1" : "DBGrid2");
    // Watches the model while pages are added and reports a wrong insert signal or row count as a
    // test failure. It has to be created before the scrolling that loads the rows.
    QAbstractItemModelTester tester(grid->model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Walks the query as scrolling does, loading further pages on the way. The two lines of a
    // visit differ in code, so a key such as A00001/P001/2 occurs once.
    auto scrolled = [&] {
        QStringList out;
        for (f->Query1->first(); !f->Query1->eof(); f->Query1->next())
            out << f->Query1->text("SERV_NO") + "/" + f->Query1->text("SPR_NO") + "/" +
                       f->Query1->text("QTY");
        return out;
    };
    const QStringList seen = scrolled();
    QCOMPARE(seen.size(), lines);
    // The count alone could hide a line read twice while another is missed; the set shows that no
    // key repeats.
    QCOMPARE(QSet<QString>(seen.begin(), seen.end()).size(), lines);
    QCOMPARE(grid->model()->rowCount(), lines);
    // Opened again, the lines stand in the same order.
    open();
    QCOMPARE(scrolled(), seen);
    // The print holds every line, not only those read for the grid.
    open();
    f->SpeedButton8->click();
    QCOMPARE(fx.capture.last().opsOf("serv_no").size(), lines);
}

void HistoryLookupsTest::namesOnTheVisitsReadAsShown()
{
    ReportFixture fx;
    const int names = 450; // two visits each: every name is listed once
    db::Transaction writing(fx.folder.db());
    for (int i = 1; i <= 2 * names; ++i)
        fx.visit(QString("A%1").arg(i, 5, 10, QChar('0')), "01/02/2567", 3, 100,
                 {{"cust_name", QString("คนไข้ %1").arg(1 + i % names, 4, 10, QChar('0'))}});
    writing.commit();
    auto f = openReportAs<Thistory_pt_cust>("Thistory_pt_cust");
    f->Button1->click();
    QVERIFY(f->list_cust->recordCount() < names); // the first page, painted at once
    QTableView *grid = child<QTableView>(f.get(), "DBGrid1");
    QAbstractItemModelTester tester(grid->model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    QStringList expected;
    for (int n = 1; n <= names; ++n)
        expected << QString("คนไข้ %1").arg(n, 4, 10, QChar('0'));
    QStringList seen;
    for (f->list_cust->first(); !f->list_cust->eof(); f->list_cust->next())
        seen << f->list_cust->text("CUST_NAME");
    QCOMPARE(seen, expected);
    // A name far down the list is taken as the one to look up.
    f->list_cust->setRow(names - 1);
    f->DBGrid1KeyPress();
    QCOMPARE(f->Edit1->text(), expected.last());
}

// The test class is declared in this source file, so its moc output has to be included below;
// without it the program does not link.
QTEST_MAIN(HistoryLookupsTest)
#include "tst_historylookups.moc"
