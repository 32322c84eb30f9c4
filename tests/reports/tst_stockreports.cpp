// The stock-side reports: the reorder run and its work table (per run, also with two
// processes at once), the product listing's search modes and on-hand figure, the expiry
// report's lot balances and failure, the cost report's scopes and prices, and their files.
// Their figures come from the balance the database keeps per lot: after any rounds of
// movements, edits, deletes and rollbacks they equal the sums over the movement lines.

#include "core/Globals.h"
#include "db/Transaction.h"
#include "platform/Failure.h"
#include "reports/stock/cPoint.h"
#include "reports/stock/cexpire_product.h"
#include "reports/stock/cfind_product_code.h"
#include "reports/stock/crep_product_cost.h"
#include "tests/reports/ReportTestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTableView>
#include <QtTest>

using namespace testing;

// Drives the four stock report forms as a user would: a test inserts products and movement lines
// by plain SQL, opens a form, sets its choices, clicks its buttons and compares the query rows,
// the CSV file and the captured printout. Each test builds its own ReportFixture, so no test
// depends on another's lines. Expected figures are worked by hand from the few lines inserted,
// except in the last test, which computes them in SQL from random lines. The same executable is
// also the child program of the two-process test: main looks for REORDER_CHILD first and, when it
// is set, runs reorderChild instead of the tests.
class StockReportsTest : public QObject
{
    Q_OBJECT
private slots:
    void reorderShowAndSort_data();
    void reorderShowAndSort();
    void reorderCsvHoldsTheProductQuery();
    void reorderTableIsPerRun();
    void reorderRunsInTwoProcesses();
    void listingModes_data();
    void listingModes();
    void listingCountsEveryLineAndExports();
    void expiryLotBalances();
    void expiryFailureIsShown();
    void costScopes();
    void costExportAndLayout();
    void figuresEqualTheSumsOfTheLines();
};

namespace
{

// Adds a product with no movement lines, so its on-hand figure is 0 until a receipt, sale or
// dispense follows. It has to come before receipt(), which copies the name and unit from this row.
void product(ReportFixture &fx, const QString &no, const QString &name, const QVariant &reorder,
             const QString &group = QStringLiteral("G1"))
{
    fx.folder.exec(
        "insert into product (pro_no, pro_name, pro_rorder, pro_unit, pro_group, cut_stock)"
        " values (:no, :name, :ro, 'เม็ด', :g, '1')",
        {{"no", no}, {"name", name}, {"ro", reorder}, {"g", group}});
}

// Inserts by selecting from product, so a code that product does not hold gives no row and no
// error, and the test would merely see a lower figure. stkPost decides whether the reorder run
// counts the line: 2 counts, 0 does not. The listing counts it either way.
void receipt(ReportFixture &fx, const QString &doc, const QString &no, double qty, double stkPost,
             const QString &lot = QString(), const QString &expiry = QString(), double price = 0)
{
    fx.folder.exec("insert into order1 (inv_no, of_no, pro_no, pro_name, pro_qty, stk_post, attrib,"
                   " exp_date, unit_price, pro_unit) select :doc, '000', :no, pro_name, :qty, :stk,"
                   " :lot, :exp, :price, pro_unit from product where pro_no = :no",
                   {{"doc", doc},
                    {"no", no},
                    {"qty", qty},
                    {"stk", stkPost},
                    {"lot", lot},
                    {"exp", expiry},
                    {"price", price}});
}

// A sale has no lot here, and each one goes under the same document number. The reorder run
// subtracts it when stk_post is 1, unlike a receipt, which it counts at 2.
void sale(ReportFixture &fx, const QString &no, double qty, double stkPost)
{
    fx.folder.exec("insert into invoice1 (inv_no, pro_no, pro_qty, stk_post) values ('SALE100000', "
                   ":no, :qty, :stk)",
                   {{"no", no}, {"qty", qty}, {"stk", stkPost}});
}

// A line of one fixed visit. service1 names its columns spr_no and qty where the other two tables
// have pro_no and pro_qty. The default stkPost of 1 makes the reorder run subtract the line.
void dispense(ReportFixture &fx, const QString &no, double qty, const QString &lot = QString(),
              double stkPost = 1)
{
    fx.line("SERV1000001", {{"spr_no", no}, {"qty", qty}, {"attrib", lot}, {"stk_post", stkPost}});
}

// Products: A below its point, B exactly at it, C without lines, D with a point of 0.
void reorderProducts(ReportFixture &fx)
{
    // Inserted in name order (ก, ข, ค, ง), which differs from the code order, so a list sorted by
    // the wrong field cannot match the expected one.
    product(fx, "P003", "ก ยาสาม", 10);
    product(fx, "P001", "ข ยาหนึ่ง", 10);
    product(fx, "P002", "ค ยาสอง", 5);
    product(fx, "P004", "ง ยาสี่", 0);
    receipt(fx, "RECV300001", "P001", 20, 2);
    sale(fx, "P001", 4, 1);
    dispense(fx, "P001", 7); // 20 - 4 - 7 = 9 < 10
    receipt(fx, "RECV300001", "P002", 5, 2);
    receipt(fx, "RECV300001", "P002", 100, 0); // not kept in stock: the reorder run ignores it
    // Its stk_post of 0 keeps P002 at 5, exactly its point. Were the line subtracted, P002 would
    // have 2 and show up in the list of products below their point.
    dispense(fx, "P002", 3, QString(), 0);
}

// Keeps the order of the query, so a comparison checks the sorting as well as the values. A null
// field turns into an empty text, as in "C002||7|4|28" for a product without a lot.
QStringList rows(db::Query *q, const QStringList &fields)
{
    QStringList out;
    for (int r = 0; r < q->recordCount(); ++r) {
        QStringList v;
        for (const QString &f : fields)
            v << q->value(r, f).toString();
        out << v.join('|');
    }
    return out;
}

void savePng(QWidget *w, const QString &stem)
{
    // Without a folder in CLINIC_REPORT_PNG nothing is drawn or written, and the window keeps its
    // size. The result of save() is ignored, so a folder that cannot be written to does not fail
    // the test.
    if (qEnvironmentVariableIsEmpty("CLINIC_REPORT_PNG"))
        return;
    w->resize(1366, 768);
    w->grab().save(qEnvironmentVariable("CLINIC_REPORT_PNG") + "/" + stem + "-window.png");
}

} // namespace

// show and sort are button ids of the form's two choice groups: show 0 lists all and 1 those below
// their point, sort 0 goes by code and 1 by name. An expected row reads code, name, point, on
// hand: P001 has a point of 10 and 20 - 4 - 7 = 9 on hand.
void StockReportsTest::reorderShowAndSort_data()
{
    QTest::addColumn<int>("show");
    QTest::addColumn<int>("sort");
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("all by code") << 0 << 0
                                 << QStringList{"P001|ข ยาหนึ่ง|10|9", "P002|ค ยาสอง|5|5",
                                                "P003|ก ยาสาม|10|0", "P004|ง ยาสี่|0|0"};
    QTest::newRow("all by name") << 0 << 1
                                 << QStringList{"P003|ก ยาสาม|10|0", "P001|ข ยาหนึ่ง|10|9",
                                                "P002|ค ยาสอง|5|5", "P004|ง ยาสี่|0|0"};
    // At the point (P002) or with a point of 0 (P004) is not below it.
    QTest::newRow("below by code")
        << 1 << 0 << QStringList{"P001|ข ยาหนึ่ง|10|9", "P003|ก ยาสาม|10|0"};
}

void StockReportsTest::reorderShowAndSort()
{
    QFETCH(int, show);
    QFETCH(int, sort);
    QFETCH(QStringList, listed);
    ReportFixture fx;
    reorderProducts(fx);
    auto f = openReportAs<TPoint>("TPoint");
    // Printing stays locked until a run has filled the list; the same button is checked again
    // after the run.
    QVERIFY(!f->SpeedButton1->isEnabled());
    f->showChoice->button(show)->click();
    f->sortChoice->button(sort)->click();
    f->SpeedButton3->click();
    QCOMPARE(rows(f->qtemp_point, {"pro_no", "pro_name", "pro_reorder", "pro_have"}), listed);
    QVERIFY(f->SpeedButton1->isEnabled());
    f->SpeedButton1->click();
    const report::Document &d = fx.capture.last();
    QVERIFY(d.texts(0).contains("รายงานสินค้าถึงจุดสั่งซื้อ"));
    // section('|', 1, 1) takes the second field, so "P001|ข ยาหนึ่ง|10|9" gives the name that has
    // to appear on the printed page.
    QVERIFY(d.texts(0).contains(listed.first().section('|', 1, 1)));
    // The file stem is the same for each data row, so one row alone writes the pictures; otherwise
    // the last row run would replace those of the others.
    if (show == 1 && sort == 0) {
        fx.capture.savePngs("Point");
        savePng(f.get(), "Point");
    }
}

void StockReportsTest::reorderCsvHoldsTheProductQuery()
{
    ReportFixture fx;
    reorderProducts(fx);
    auto f = openReportAs<TPoint>("TPoint");
    f->showChoice->button(1)->click();
    f->SpeedButton3->click();
    f->SpeedButton4->click();
    // Skipping empty parts drops the piece after a closing line end, so the count is the header
    // plus four products. The form itself lists two products here, since the show choice is 1.
    const QStringList lines = fx.csv("รายงานสินค้าถึงจุดต้องสั่งซื้อ.csv").split("\r\n", Qt::SkipEmptyParts);
    // The product query's three fields for every product, whatever the show choice.
    QCOMPARE(lines.size(), 5);
    QCOMPARE(lines.at(0), QString("'PRO_NO','PRO_NAME','PRO_RORDER'"));
    QVERIFY2(lines.contains("'P001','ข ยาหนึ่ง','10'"), qPrintable(lines.join('\n')));
}

void StockReportsTest::reorderTableIsPerRun()
{
    ReportFixture fx;
    reorderProducts(fx);
    // A marker row in the shared table. A run that worked in re_order would list X as a fifth row
    // or clear it away, and one of the counts below would change.
    fx.folder.exec("insert into re_order (pro_no, pro_name, pro_reorder, pro_have) values ('X', "
                   "'other', 1, 0)");
    auto a = openReportAs<TPoint>("TPoint");
    auto b = openReportAs<TPoint>("TPoint");
    a->SpeedButton3->click();
    b->SpeedButton3->click();
    // The first form runs again after the second. Both must still hold four rows, so a repeated
    // run neither adds to its own earlier rows nor touches the other form's table.
    a->SpeedButton3->click();
    QCOMPARE(a->qtemp_point->recordCount(), 4);
    QCOMPARE(b->qtemp_point->recordCount(), 4);
    // The shared table is left alone.
    QCOMPARE(fx.folder.scalar("select count(*) from re_order").toInt(), 1);
    // A failed run leaves no partial table: the previous run's rows stay complete.
    fx.folder.exec("alter table product rename to product_gone");
    a->SpeedButton3->click();
    // The run cannot read product while it is renamed. The click has to end in a message to the
    // user, with no exception leaving the handler.
    QVERIFY(!fx.ui.texts().isEmpty());
    fx.folder.exec("alter table product_gone rename to product");
    QCOMPARE(a->Query1->recordCount(), 0);
}

// Body of a child process, without a fixture or QtTest: the database comes from REORDER_CHILD and
// the number of products from REORDER_COUNT. It calls run() directly instead of clicking the
// button, so that a Failure reaches the catch below and its text gets back to the parent. The exit
// code is 0 when all runs were right, 1 for a wrong set of rows and 2 for a failed run.
static int reorderChild()
{
    my_conn_string = qEnvironmentVariable("REORDER_CHILD");
    my_dataset_no = QStringLiteral("3");
    const int expected = qEnvironmentVariableIntValue("REORDER_COUNT");
    TPoint f;
    f.FormActivate();
    for (int i = 0; i < 15; ++i) {
        try {
            f.run();
        } catch (const platform::Failure &e) {
            QTextStream(stdout) << "failed " << e.what() << "\n";
            return 2;
        }
        QStringList codes;
        for (int r = 0; r < f.qtemp_point->recordCount(); ++r)
            codes << f.qtemp_point->value(r, "pro_no").toString();
        // removeDuplicates returns how many entries it took out. Both halves are needed: 300 rows
        // with one code twice pass the size test but give 1 here, which means that another run's
        // rows got in.
        if (codes.size() != expected || codes.removeDuplicates() != 0) {
            QTextStream(stdout) << "mixed " << codes.size() << "\n";
            return 1;
        }
    }
    QTextStream(stdout) << "ok\n";
    return 0;
}

void StockReportsTest::reorderRunsInTwoProcesses()
{
    ReportFixture fx;
    if (DataFolderFixture::onPostgres())
        QSKIP("the child processes open the SQLite file");
    // Codes run from Q0000 to Q0299 and quantities from 0 to 8, on both sides of the point of 5.
    // The child leaves the form's choices as they open and expects all 300, so the show choice has
    // to open on the full list.
    for (int i = 0; i < 300; ++i) {
        product(fx, QString("Q%1").arg(i, 4, 10, QChar('0')), "ยา", 5);
        receipt(fx, "RECV300001", QString("Q%1").arg(i, 4, 10, QChar('0')), i % 9, 2);
    }
    QList<QProcess *> children;
    for (int i = 0; i < 2; ++i) {
        auto *p = new QProcess(this);
        // Starts from the parent's environment so that the child still finds its libraries and
        // platform plugin, then adds the two variables that turn it into a reorder child.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("REORDER_CHILD", fx.folder.connString());
        env.insert("REORDER_COUNT", "300");
        p->setProcessEnvironment(env);
        p->start(QCoreApplication::applicationFilePath(), {});
        children << p;
    }
    // Waiting is a loop of its own. If it were done in the loop that starts the children, the
    // first would have ended before the second began, and no two runs would ever meet.
    for (QProcess *p : children) {
        QVERIFY(p->waitForFinished(120000));
        const QString out = QString::fromUtf8(p->readAllStandardOutput());
        QVERIFY2(p->exitCode() == 0, qPrintable(out + p->readAllStandardError()));
        QVERIFY(out.contains("ok"));
    }
    // Both children fill work tables of their own, so the shared table is as empty as before they
    // started.
    QCOMPARE(fx.folder.scalar("select count(*) from re_order").toInt(), 0);
}

// mode is the button id of the search choice. Here sort 0 goes by name and 1 by code, the reverse
// of the reorder form's ids. "ยาส" occurs in the names of P002, P003 and P004 but not in "ข
// ยาหนึ่ง", and "03" occurs in the code P003 alone.
void StockReportsTest::listingModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("sort");
    QTest::addColumn<QStringList>("codes");
    QTest::newRow("name, empty text lists all")
        << 0 << "" << 0 << QStringList{"P003", "P001", "P002", "P004"};
    QTest::newRow("name begins") << 0 << "ข" << 0 << QStringList{"P001"};
    QTest::newRow("part of name") << 1 << "ยาส" << 1 << QStringList{"P002", "P003", "P004"};
    QTest::newRow("code begins") << 2 << "P00" << 1 << QStringList{"P001", "P002", "P003", "P004"};
    QTest::newRow("part of code") << 3 << "03" << 0 << QStringList{"P003"};
    QTest::newRow("group") << 4 << "G2" << 0 << QStringList{"P004"};
    QTest::newRow("all ignores the text")
        << 5 << "zzz" << 1 << QStringList{"P001", "P002", "P003", "P004"};
}

void StockReportsTest::listingModes()
{
    QFETCH(int, mode);
    QFETCH(QString, text);
    QFETCH(int, sort);
    QFETCH(QStringList, codes);
    ReportFixture fx;
    reorderProducts(fx);
    // The other products stay in the default group G1, so the group search for G2 has exactly one
    // product to find.
    fx.folder.exec("update product set pro_group = 'G2' where pro_no = 'P004'");
    auto f = openReportAs<Tfind_product_code>("Tfind_product_code");
    f->searchMode->button(mode)->click();
    f->sortChoice->button(sort)->click();
    f->Edit1->setText(text);
    f->Button2->click();
    QCOMPARE(column(f->Query1, "PRO_NO"), codes);
}

void StockReportsTest::listingCountsEveryLineAndExports()
{
    ReportFixture fx;
    reorderProducts(fx);
    auto f = openReportAs<Tfind_product_code>("Tfind_product_code");
    // The caption names what the text is matched against, so it has to change together with the
    // search mode.
    QCOMPARE(f->Label1->text(), QString("ชื่อสินค้า ที่ต้องการค้นหา"));
    f->searchMode->button(2)->click();
    QCOMPARE(f->Label1->text(), QString("รหัสสินค้า ที่ต้องการค้นหา"));
    f->Edit1->setText("P00");
    f->Button2->click();
    // The stk_post 0 receipt and dispense count here: 5 + 100 - 3.
    QCOMPARE(rows(f->Query1, {"PRO_NO", "m_pro_total"}),
             QStringList({"P003|0", "P001|9", "P002|102", "P004|0"}));
    // With my_lang at "1" the export goes to an English file name, and the next line looks for
    // that one.
    my_lang = "1";
    f->Button1->click();
    const QString csv = fx.csv("Report_Product.csv");
    const QStringList lines = csv.split("\r\n");
    QVERIFY(lines.at(0).startsWith("'PRO_NO','PRO_NAME','ATTRIB','PRO_BRAND','PRO_GROUP',"));
    QVERIFY(lines.at(0).endsWith(",'REM','LOT_DEFAULT','m_pro_total'"));
    QCOMPARE(lines.at(2),
             QString("'P001','ข "
                     "ยาหนึ่ง','','','G1','','','','','','','','','','','','เม็ด','','10','','','','',"
                     "'','','','','','','','1','','','','','','','','','9'"));
    f->SpeedButton8->click();
    const report::Document &d = fx.capture.last();
    // The total of the printed on-hand column: 0 + 9 + 102 + 0.
    QCOMPARE(d.textOf("total"), QString("111.00"));
    fx.capture.savePngs("find_product_code");
    savePng(f.get(), "find_product_code");
}

void StockReportsTest::expiryLotBalances()
{
    ReportFixture fx;
    fx.folder.loadGlobals();
    // Set after loadGlobals so that nothing loaded can replace it; the export below is looked for
    // under its Thai name.
    my_lang = "0";
    product(fx, "E001", "ยาหมดอายุ", 0);
    product(fx, "E002", "ยาอื่น", 0);
    // Expiry dates are stored as text with the Buddhist year, 543 ahead of the common era:
    // 15/02/2567 is 15 February 2024, inside the range of 1 to 29 February set below.
    receipt(fx, "RECV300001", "E001", 10, 2, "L1", "15/02/2567");
    receipt(fx, "RECV300002", "E001", 6, 2, "L1", "15/02/2567");
    receipt(fx, "RECV300002", "E001", 4, 2, "", "20/02/2567");
    receipt(fx, "RECV300003", "E002", 3, 2, "L9", "01/03/2567"); // outside the range
    // These 5 come off both receipts of L1, which leaves 10 - 5 = 5 and 6 - 5 = 1. The lot-less
    // dispense in the next line leaves 4 - 1 = 3 of the lot-less receipt.
    dispense(fx, "E001", 5, "L1");
    dispense(fx, "E001", 1, QString());
    auto f = openReportAs<Texpire_product>("Texpire_product");
    // A new form opens on today's date, so the test has to set its own range before it runs the
    // report.
    QCOMPARE(f->Picker1->date(), QDate::currentDate());
    f->searchMode->button(2)->click();
    f->sortChoice->button(2)->click();
    setRange(f.get(), feb(1), feb(29));
    f->Button3->click();
    QVERIFY2(fx.ui.texts().isEmpty(), qPrintable(fx.ui.lastText()));
    // Each receipt of the lot subtracts everything dispensed from it; the lot-less line
    // balances against the lot-less visit line.
    QCOMPARE(rows(f->Query1, {"INV_NO", "pro_no", "ATTRIB", "mtotal", "EXP_DATE"}),
             QStringList({"RECV300001|E001|L1|5|15/02/2567", "RECV300002|E001|L1|1|15/02/2567",
                          "RECV300002|E001||3|20/02/2567"}));
    f->Button1->click();
    const QStringList lines = fx.csv("รายการยาหมดอายุ.csv").split("\r\n");
    QCOMPARE(lines.at(0),
             QString("'pro_no','pro_name','ATTRIB','pro_unit','EXP_DATE','mtotal','INV_NO'"));
    QCOMPARE(lines.at(1), QString("'E001','ยาหมดอายุ','L1','เม็ด','15/02/2567','5','RECV300001'"));
    f->SpeedButton8->click();
    QVERIFY(fx.capture.last().texts(0).contains("ยา - เวชภัณฑ์ที่หมดอายุ"));
    fx.capture.savePngs("expire_product");
    savePng(f.get(), "expire_product");
    // A name search without a wild card matches the whole name only.
    f->searchMode->button(0)->click();
    f->Edit1->setText("ยาหมด");
    f->Button3->click();
    QCOMPARE(f->Query1->recordCount(), 0);
    // The per cent sign is typed by the user and works as the SQL wild card: the pattern now
    // matches "ยาหมดอายุ", and its three receipts return.
    f->Edit1->setText("ยาหมด%");
    f->Button3->click();
    QCOMPARE(f->Query1->recordCount(), 3);
}

void StockReportsTest::expiryFailureIsShown()
{
    ReportFixture fx;
    auto f = openReportAs<Texpire_product>("Texpire_product");
    fx.folder.exec("alter table order1 rename to order1_gone");
    f->Button3->click();
    // Either kind of prompt will do, but there must be exactly one: a silent failure gives 0 and
    // an error reported twice gives 2.
    QCOMPARE(fx.ui.count(ui::PromptKind::Message) + fx.ui.count(ui::PromptKind::Error), 1);
    QVERIFY(!f->SpeedButton8->isEnabled());
    // overrideCursor() is null only when each wait cursor that was set has been taken back, so a
    // run that fails halfway must still restore it.
    QVERIFY(QApplication::overrideCursor() == nullptr);
}

void StockReportsTest::costScopes()
{
    ReportFixture fx;
    product(fx, "C001", "ยาต้นทุน", 0);
    product(fx, "C002", "ยาไม่มีล็อต", 0);
    product(fx, "C003", "ยาจ่ายอย่างเดียว", 0);
    receipt(fx, "RECV300001", "C001", 10, 2, "L1", "", 2.5);
    // The later receipt decides which lot and price stand for the product, so the order of these
    // inserts matters. C001 shows L2 at 3, with 10 + 5 - 6 = 9 on hand and a cost of 27, although
    // the dispense came from L1.
    receipt(fx, "RECV300002", "C001", 5, 2, "L2", "", 3);
    receipt(fx, "RECV300003", "C002", 4, 2, "", "", 7);
    dispense(fx, "C001", 6, "L1");
    dispense(fx, "C003", 2); // dispensed but never received: not a receipt row
    auto f = openReportAs<Trep_product_cost>("Trep_product_cost");
    QVERIFY(!f->Edit1->isEnabled());
    f->Button2->click();
    // One row per product; the quantity covers all its lots.
    QCOMPARE(rows(f->Query1, {"PRO_NO", "ATTRIB", "m_unit_price", "m_pro_total", "m_cost"}),
             QStringList({"C001|L2|3|9|27", "C002||7|4|28"}));
    // Totals of the two rows: 9 + 4 = 13 on hand, and 27 + 28 = 55 in cost.
    QCOMPARE(f->Label5->text(), QString("13.00"));
    QCOMPARE(f->Label2->text(), QString("55.00"));
    f->scopeChoice->button(1)->click();
    QVERIFY(f->Edit1->isEnabled());
    f->Edit1->setText("NONE");
    f->Button2->click();
    QCOMPARE(f->Query1->recordCount(), 0);
    // A run without rows has to reset the totals of the run before and lock the print and export
    // buttons, or the old 13.00 would stand over an empty grid.
    QCOMPARE(f->Label5->text(), QString("0.00"));
    QVERIFY(!f->SpeedButton1->isEnabled());
    QVERIFY(!f->Button1->isEnabled());
    // The empty run left nothing to click. Scope 0 fills the grid again, and the change to scope 2
    // after it must leave those rows in place for the click.
    f->scopeChoice->button(2)->click();
    f->scopeChoice->button(0)->click();
    f->Button2->click();
    f->scopeChoice->button(2)->click();
    f->DBGrid1->clicked(f->DBGrid1->model()->index(1, 0)); // the grid's row into the name
    QCOMPARE(f->Edit1->text(), QString("ยาไม่มีล็อต"));
    f->Button2->click();
    QCOMPARE(column(f->Query1, "PRO_NO"), QStringList({"C002"}));
    // The cursor comes back after a failed run.
    fx.folder.exec("alter table order1 rename to order1_gone");
    f->Button2->click();
    QVERIFY(QApplication::overrideCursor() == nullptr);
}

void StockReportsTest::costExportAndLayout()
{
    ReportFixture fx;
    product(fx, "C001", "ยาต้นทุน", 0);
    receipt(fx, "RECV300001", "C001", 10, 2, "L1", "", 2.5);
    receipt(fx, "RECV300002", "C001", 5, 2, "", "", 3);
    dispense(fx, "C001", 6, "L1");
    auto f = openReportAs<Trep_product_cost>("Trep_product_cost");
    f->Button2->click();
    // The chosen row has no lot: the grid prices it at a lot-less receipt, the work table at
    // the last receipt.
    QCOMPARE(rows(f->Query1, {"PRO_NO", "ATTRIB", "m_unit_price", "m_pro_total"}),
             QStringList({"C001||3|9"}));
    f->Button1->click();
    const QStringList lines = fx.csv("ต้นทุนสินค้าคงเหลือ.csv").split("\r\n");
    QCOMPARE(
        lines.at(0),
        QString("'pro_no','pro_name','attrib','inv_no','pro_unit','unit_price','m_unit_price','s_"
                "price','pro_sp2','pro_sp3','pro_sp4','pro_sp5','m_pro_total','m_sum_price'"));
    // The last two fields are the quantity 9 and its value 9 x 3 = 27, the same sum that the
    // printout shows below.
    QCOMPARE(lines.at(1), QString("'C001','ยาต้นทุน','','','เม็ด','3','3','0','','','','','9','27'"));
    f->SpeedButton1->click();
    const report::Document &d = fx.capture.last();
    QCOMPARE(d.textOf("sumCost"), QString("27.00"));
    fx.capture.savePngs("rep_product_cost");
    savePng(f.get(), "rep_product_cost");
}

namespace
{

// A figure as text: numbers without their noise of sign or form, an empty value as "null".
QString figure(const QVariant &v)
{
    // Adding 0.0 turns minus zero into plain zero, which would otherwise print as "-0". Six
    // significant digits hold halves exactly up to 99999.5. Null stays apart from 0 so that a
    // missing price does not pass for a price of nothing.
    return v.isNull() ? QStringLiteral("null") : QString::number(v.toDouble() + 0.0);
}

// Lists the text fields first and the figures after them, then sorts the rows, since this
// comparison is about values and not about the report's order. The SQL given to expected() must
// select its columns in the same sequence.
QStringList sortedRows(db::Query *q, const QStringList &texts, const QStringList &figures)
{
    QStringList out;
    for (int r = 0; r < q->recordCount(); ++r) {
        QStringList v;
        for (const QString &f : texts)
            v << q->value(r, f).toString();
        for (const QString &f : figures)
            v << figure(q->value(r, f));
        out << v.join('|');
    }
    out.sort();
    return out;
}

// The first `texts` columns are taken as plain text and the rest go through figure(), so the SQL
// has to select its text columns first. A count that is too high would compare 2.50 with 2.5 as
// texts and fail.
QStringList expected(ReportFixture &fx, const QString &sql, int texts)
{
    db::Query q(fx.folder.db());
    q.setSql(sql);
    q.open();
    QStringList out;
    for (int r = 0; r < q.recordCount(); ++r) {
        QStringList v;
        for (int c = 0; c < q.fieldNames().size(); ++c)
            v << (c < texts ? q.value(r, c).toString() : figure(q.value(r, c)));
        out << v.join('|');
    }
    out.sort();
    return out;
}

// The figures as the sums over the movement lines define them.
QString linesOf(const QString &table, const QString &product, const QString &quantity,
                const QString &more = QString())
{
    // Refers to the outer row as p, so the calling query must name product that way, and `more`
    // must start with " and". A product without lines sums to null, which coalesce makes 0;
    // otherwise one null part would turn the whole difference into null.
    return QStringLiteral("coalesce((select sum(%3) from %1 where %2 = p.pro_no%4), 0)")
        .arg(table, product, quantity, more);
}

QString sameLotAs(const QString &column)
{
    // In SQL null equals nothing, not even null, so a plain comparison would lose the lot-less
    // lines. Null and empty text count as one and the same lot here. The calling query must name
    // its outer receipt line o.
    return QStringLiteral("(%1.attrib = o.attrib or ((%1.attrib is null or %1.attrib = '') and"
                          " (o.attrib is null or o.attrib = '')))")
        .arg(column);
}

// The last receipt is the one with the highest auto. The %1 takes a further condition on l, or an
// empty text for receipts of any lot. If that last receipt has no price the result is 0, not the
// price of an earlier one.
const QString lastPrice = QStringLiteral(
    "coalesce((select l.unit_price from order1 l where l.pro_no = o.pro_no%1 order by l.auto desc"
    " limit 1), 0)");

// S1 begins S10, so a balance or lookup that matched codes by their beginning would mix the two
// and miss the expected sums.
const QStringList movingProducts{"S1", "S2", "S10"};

// One random movement of the stock: a new line of any table, an edit of what a report counts
// or prices, or a delete. Quantities are halves, so every sum is exact.
void randomStockMovement(ReportFixture &fx, QRandomGenerator &rnd)
{
    struct Table {
        const char *name, *product, *qty;
    };
    static const Table tables[] = {{"order1", "pro_no", "pro_qty"},
                                   {"invoice1", "pro_no", "pro_qty"},
                                   {"service1", "spr_no", "qty"}};
    const Table &t = tables[rnd.bounded(3)];
    const bool receipt = QLatin1String(t.name) == QLatin1String("order1");
    auto pick = [&](const QStringList &from) { return from.at(rnd.bounded(int(from.size()))); };
    // About one receipt in twelve has no product. Such a line must not add to the stock of any
    // product, yet the expiry and cost reports still list it.
    const QVariant product =
        receipt && rnd.bounded(12) == 0 ? QVariant() : QVariant(pick(movingProducts));
    const QVariant lot = rnd.bounded(5) == 0 ? QVariant() : QVariant(pick({"L1", "L2", ""}));
    // Members of a braced list are evaluated from left to right, so the draws come in a fixed
    // order and a seed repeats the same movements. Each statement below gets the whole map and
    // uses some of its names.
    const QVariantMap v{{"p", product},
                        {"l", lot},
                        {"q", rnd.bounded(40) / 2.0},
                        {"s", rnd.bounded(3)},
                        {"d", pick({"RECV300001", "RECV300002"})},
                        {"u", rnd.bounded(4) == 0 ? QVariant() : QVariant(rnd.bounded(9) / 2.0)},
                        {"a", rnd.bounded(1, 60)}};
    const QString table = QLatin1String(t.name), key = QLatin1String(t.product),
                  qty = QLatin1String(t.qty);
    // Edits and deletes reach any line, and often one of the last few, the lots' last receipts.
    const QString line =
        rnd.bounded(2)
            ? QStringLiteral("auto = :a")
            : QString("auto = (select auto from %1 order by auto desc limit 1 offset %2)")
                  .arg(table)
                  .arg(rnd.bounded(5));
    // Three draws in seven insert a line; the rest change or delete one. A line number that is not
    // there, or an offset past the end of the table, matches no row, and the movement then changes
    // nothing.
    switch (rnd.bounded(7)) {
    case 0:
    case 1:
    case 2:
        fx.folder.exec(receipt ? "insert into order1 (inv_no, pro_no, pro_name, attrib, pro_qty,"
                                 " stk_post, unit_price, exp_date, pro_unit) values (:d, :p,"
                                 " 'ยา', :l, :q, :s, :u, '15/02/2567', 'เม็ด')"
                               : QString("insert into %1 (%2, attrib, %3, stk_post) values (:p,"
                                         " :l, :q, :s)")
                                     .arg(table, key, qty),
                       v);
        break;
    case 3:
        // Moves a line to another product or lot, so one balance has to fall and another to rise
        // by the same quantity.
        fx.folder.exec(QString("update %1 set %2 = :p, attrib = :l where %3").arg(table, key, line),
                       v);
        break;
    case 4:
        // A changed stk_post can take a line into or out of the reorder run's figure while the
        // listing still counts it.
        fx.folder.exec(
            QString("update %1 set %2 = :q, stk_post = :s where %3").arg(table, qty, line), v);
        break;
    case 5:
        // Price and document are edited on receipts; for the other two tables this draw is a
        // second chance to delete.
        fx.folder.exec(receipt ? "update order1 set unit_price = :u, inv_no = :d where " + line
                               : QString("delete from %1 where %2").arg(table, line),
                       v);
        break;
    default:
        fx.folder.exec(QString("delete from %1 where %2").arg(table, line), v);
    }
}

} // namespace

void StockReportsTest::figuresEqualTheSumsOfTheLines()
{
    ReportFixture fx;
    for (const QString &p : movingProducts)
        product(fx, p, "ยา " + p, 3);
    // The forms are opened once and stay open for all rounds, so each run has to fetch what
    // changed since the last one and not show figures it has kept.
    auto reorder = openReportAs<TPoint>("TPoint");
    auto listing = openReportAs<Tfind_product_code>("Tfind_product_code");
    listing->searchMode->button(5)->click();
    auto expiry = openReportAs<Texpire_product>("Texpire_product");
    expiry->searchMode->button(2)->click();
    setRange(expiry.get(), feb(1), feb(29));
    auto cost = openReportAs<Trep_product_cost>("Trep_product_cost");
    cost->sortChoice->button(1)->click();
    // The reorder run counts receipts at stk_post 2 and sales and dispenses at 1. The other
    // reports' sums below are built without these conditions.
    const QString stkIn = QStringLiteral(" and stk_post = 2"),
                  stkOut = QStringLiteral(" and stk_post = 1");
    // Calls qVerify itself because the QVERIFY macro ends the function it stands in, which would
    // be this lambda and not the test. The result goes back to the caller, and the message shows
    // both lists.
    auto same = [](const QStringList &actual, const QStringList &lines, const QString &what) {
        return QTest::qVerify(
            actual == lines, "the report's figures equal the lines' sums",
            qPrintable(what + ":\n" + actual.join('\n') + "\nlines:\n" + lines.join('\n')),
            __FILE__, __LINE__);
    };
    // A fixed seed, so a failure at some round comes back at the same round with the same
    // movements.
    QRandomGenerator rnd(30);
    for (int round = 0; round < 60; ++round) {
        {
            // One to eight movements per round. About one round in four leaves the block without a
            // commit, so its changes are rolled back and the balances must return with the lines.
            // The block ends before the reports run, so they read a settled state.
            db::Transaction t(fx.folder.db());
            for (int k = rnd.bounded(1, 9); k > 0; --k)
                randomStockMovement(fx, rnd);
            if (rnd.bounded(4) != 0)
                t.commit();
        }
        const QString when = QString("round %1, ").arg(round);
        reorder->SpeedButton3->click();
        bool ok =
            same(sortedRows(reorder->qtemp_point, {"pro_no"}, {"pro_have"}),
                 expected(fx,
                          "select p.pro_no, " + linesOf("order1", "pro_no", "pro_qty", stkIn) +
                              " - " + linesOf("invoice1", "pro_no", "pro_qty", stkOut) + " - " +
                              linesOf("service1", "spr_no", "qty", stkOut) + " from product p",
                          1),
                 when + "reorder");
        listing->Button2->click();
        // The && skips the later comparisons once one has failed, so the log shows the first
        // difference alone.
        ok = ok && same(sortedRows(listing->Query1, {"PRO_NO"}, {"m_pro_total"}),
                        expected(fx,
                                 "select p.pro_no, " + linesOf("order1", "pro_no", "pro_qty") +
                                     " - " + linesOf("invoice1", "pro_no", "pro_qty") + " - " +
                                     linesOf("service1", "spr_no", "qty") + " from product p",
                                 1),
                        when + "listing");
        // Receipts of one document, product and lot are summed into one figure, and everything
        // dispensed from the lot comes off it. distinct folds lines that repeat, but null and
        // empty lots stay two rows with the same balance. No date condition is needed, as each
        // receipt inserted here expires on 15/02/2567, inside the range.
        expiry->Button3->click();
        ok = ok &&
             same(sortedRows(expiry->Query1, {"INV_NO", "pro_no", "ATTRIB"}, {"mtotal"}),
                  expected(fx,
                           "select distinct o.inv_no, o.pro_no, o.attrib, coalesce((select"
                           " sum(r.pro_qty) from order1 r where r.pro_no = o.pro_no and r.inv_no ="
                           " o.inv_no and " +
                               sameLotAs("r") +
                               "), 0) - coalesce((select sum(d.qty) from service1 d where d.spr_no"
                               " = o.pro_no and " +
                               sameLotAs("d") + "), 0) from order1 o",
                           3),
                  when + "expiry");
        cost->Button2->click();
        // The cost report's quantity is receipts less dispenses over all lots of the product.
        // Sales in invoice1 are not part of it, unlike in the reorder and listing sums.
        const QString costOnHand = "coalesce((select sum(pro_qty) from order1 where pro_no ="
                                   " o.pro_no), 0) - coalesce((select sum(qty) from service1"
                                   " where spr_no = o.pro_no), 0)";
        // Picks the last receipt of each product. Receipts without a product form one group of
        // their own and give one row; as null equals nothing, its on-hand sums find no lines and
        // come to 0.
        const QString lastLines = " from order1 o where o.auto in (select max(auto) from order1"
                                  " group by pro_no)";
        // A last receipt with a lot shows its own price, null included. One without a lot takes
        // the price of the last lot-less receipt, with 0 in place of null.
        ok = ok &&
             same(sortedRows(cost->Query1, {"PRO_NO", "ATTRIB", "INV_NO"},
                             {"m_unit_price", "m_pro_total"}),
                  expected(fx,
                           "select o.pro_no, o.attrib, o.inv_no, case when o.attrib is not null"
                           " and o.attrib <> '' then o.unit_price else " +
                               lastPrice.arg(" and (l.attrib is null or l.attrib = '')") +
                               " end, " + costOnHand + lastLines,
                           3),
                  when + "cost");
        // The work table takes the last receipt's price whatever its lot, with null as 0. A last
        // receipt with a lot but no price therefore reads "null" in the grid and 0 here.
        ok = ok && same(sortedRows(cost->Query_Memory, {"pro_no", "attrib"},
                                   {"m_unit_price", "m_pro_total"}),
                        expected(fx,
                                 "select o.pro_no, o.attrib, " + lastPrice.arg("") + ", " +
                                     costOnHand + lastLines,
                                 2),
                        when + "cost work table");
        // The failure is already recorded, and a plain return ends the test; going on would repeat
        // the same difference in later rounds.
        if (!ok)
            return;
    }
    // Guards against a run that proved nothing: with hardly any receipts left, empty sums would
    // agree with empty reports.
    QVERIFY(fx.folder.scalar("select count(*) from order1").toInt() > 20);
}

int main(int argc, char **argv)
{
    // Needed before either branch, because the child builds a form too and Qt allows no widget
    // without an application object.
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet("REORDER_CHILD"))
        return reorderChild();
    StockReportsTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_stockreports.moc"
