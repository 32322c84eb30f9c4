// The drug-use reports and the purchase and sale report: lines of the range and tax kind, the
// five totals and which show by tax kind, the one-drug choice and its share of the header
// discount, the per-visit groups of the four layouts, the drug summary, and their files.

#include "core/Globals.h"
#include "reports/stock/crbuy_sale.h"
#include "reports/stock/crep_drug.h"
#include "reports/stock/crep_sum_drug.h"
#include "tests/reports/ReportTestSupport.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace testing;

// Covers three windows that share one pattern: choose a tax kind, press SpeedButton3 to run, then
// read Query1, the total labels, a captured print or the CSV file. Trep_drug lists drug lines by
// visit, Trep_sum_drug adds a choice of one drug and a print summed per drug, and Trbuy_sale shows
// purchases or sales according to a global read when it opens. The tests of the first two use the
// visits() data, whose amounts are chosen so that a visit counted wrongly changes a total.
class DrugReportsTest : public QObject
{
    Q_OBJECT
private slots:
    void linesAndTotalsByTaxKind_data();
    void linesAndTotalsByTaxKind();
    void previewsGroupByVisit_data();
    void previewsGroupByVisit();
    void drugUseExport();
    void oneDrugSharesTheHeaderDiscount();
    void drugSummaryLayout();
    void buySaleModes_data();
    void buySaleModes();
};

namespace
{

// Two lump-sum visits (digit 1) and one VAT visit (digit 2) in February, one lump-sum visit in
// March. Lines are written out of visit order, so only an ordered query keeps groups whole.
void visits(ReportFixture &fx)
{
    // The lump-sum discounts inside February are 30, 10 and 2, together 42. The 100 of the March
    // visit and the 5 of the VAT visit must stay out of that figure.
    fx.visit("SERV1000001", "01/02/2567", 3, 0,
             {{"cust_no", "C1"}, {"cust_name", "นายหนึ่ง"}, {"discount", 30}});
    fx.visit("SERV1000002", "15/02/2567", 0, 0,
             {{"cust_no", "C2"}, {"cust_name", "นายสอง"}, {"discount", 10}});
    fx.visit("SERV2000001", "20/02/2567", 1, 0,
             {{"cust_no", "C3"}, {"cust_name", "นายสาม"}, {"discount", 5}});
    fx.visit("SERV1000003", "01/03/2567", 2, 0, {{"cust_no", "C1"}, {"discount", 100}});
    // A visit on the last day of the range, without lines: it gives no row and no print group, but
    // its discount of 2 still counts.
    fx.visit("SERV1000004", "29/02/2567", 2, 0, {{"cust_no", "C4"}, {"discount", 2}}); // no lines
    // Writes one line, with sum worked out as quantity times price and total passed in separately.
    // For the VAT line the sum is 3 x 2 = 6, the 7 % tax 0.42 and the total 6.42; for lump-sum
    // lines sum and total are equal.
    auto l = [&](const char *visit, const char *code, const char *name, double qty, double price,
                 double total, double tax) {
        fx.line(visit, {{"spr_no", code},
                        {"descrip", name},
                        {"qty", qty},
                        {"u_name", "เม็ด"},
                        {"p_peru", price},
                        {"disc", 0},
                        {"sum", qty * price},
                        {"tax_rate", 7},
                        {"tax", tax},
                        {"total", total}});
    };
    l("SERV1000001", "D1", "พาราเซตามอล", 10, 2, 20, 0);
    l("SERV1000002", "D1", "พาราเซตามอล", 5, 2, 10, 0);
    l("SERV1000001", "F1", "ค่าตรวจ", 1, 100, 100, 0);
    l("SERV2000001", "D1", "พาราเซตามอล", 3, 2, 6.42, 0.42);
    l("SERV1000003", "D1", "พาราเซตามอล", 99, 2, 198, 0);
    l("SERV1000002", "D2", "ยาแก้ไอ", 1, 40, 40, 0);
}

// 2567 is a leap year (2024), so the range ends on the 29th and takes in SERV1000004.
template <class T> std::unique_ptr<T> openFeb(const QString &className)
{
    return openRange<T>(className, feb(1), feb(29));
}

} // namespace

void DrugReportsTest::linesAndTotalsByTaxKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("totals"); // before tax, discount, after, tax, net
    QTest::addColumn<bool>("discountShown");
    // Line totals 20 + 100 + 10 + 40 = 170, less discounts of 42, leave 128. The expected rows go
    // by visit and then by code, which is not the order in which they were written.
    QTest::newRow("lump sum") << 0
                              << QStringList{"SERV1000001|D1", "SERV1000001|F1", "SERV1000002|D1",
                                             "SERV1000002|D2"}
                              << QStringList{"170.00", "42.00", "128.00", "0.00", "128.00"} << true;
    // Before tax 6.00; the total with tax 6.42 less the discount of 5 leaves 1.42.
    QTest::newRow("VAT") << 1 << QStringList{"SERV2000001|D1"}
                         << QStringList{"6.00", "5.00", "1.42", "0.42", "1.42"} << false;
}

void DrugReportsTest::linesAndTotalsByTaxKind()
{
    QFETCH(int, kind);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, totals);
    QFETCH(bool, discountShown);
    ReportFixture fx;
    visits(fx);
    auto f = openFeb<Trep_drug>("Trep_drug");
    // Before a run the print button is hidden and the file button is shown but disabled, hence the
    // two different checks.
    QVERIFY(f->SpeedButton4->isHidden());
    QVERIFY(!f->SpeedButton8->isEnabled());
    f->taxKind->button(kind)->click();
    f->SpeedButton3->click();
    QStringList got;
    for (int r = 0; r < f->Query1->recordCount(); ++r)
        got << f->Query1->value(r, "SERV_NO").toString() + "|" +
                   f->Query1->value(r, "SPR_NO").toString();
    QCOMPARE(got, lines);
    // The labels are read in the order of the totals column, not by number. The text of a hidden
    // label is compared as well: the VAT discount 5.00 is filled in though not shown.
    QCOMPARE(QStringList({f->Label12->text(), f->Label10->text(), f->Label7->text(),
                          f->Label6->text(), f->Label8->text()}),
             totals);
    // Discount and tax take turns: a lump sum shows the discount, VAT shows the tax. isVisible()
    // also needs the window itself to be shown.
    QCOMPARE(f->Label10->isVisible(), discountShown);
    QCOMPARE(f->Label6->isVisible(), !discountShown);
    QVERIFY(f->SpeedButton4->isVisible());
    QVERIFY(f->SpeedButton8->isEnabled());
    // A change of the tax kind switches the totals shown but keeps the rows.
    f->taxKind->button(1 - kind)->click();
    QCOMPARE(f->Label10->isVisible(), !discountShown);
    QCOMPARE(f->Query1->recordCount(), lines.size());
}

void DrugReportsTest::previewsGroupByVisit_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<bool>("details");
    QTest::newRow("รายงาน 1") << "SpeedButton4" << false << true;
    QTest::newRow("รายงานสรุป 1") << "SpeedButton5" << false << false;
    QTest::newRow("รายงาน 2") << "SpeedButton6" << true << true;
    QTest::newRow("รายงานสรุป 2") << "SpeedButton7" << true << false;
}

// Prints the same lump-sum rows in four layouts. The query must deliver a visit's lines together,
// since the groups are formed from its rows; SERV1000004 has no lines and gets no footer.
void DrugReportsTest::previewsGroupByVisit()
{
    QFETCH(QString, button);
    QFETCH(bool, landscape);
    QFETCH(bool, details);
    ReportFixture fx;
    visits(fx);
    auto f = openFeb<Trep_drug>("Trep_drug");
    f->SpeedButton3->click();
    ::testing::button(f.get(), button)->click();
    const report::Document &d = fx.capture.last();
    const QString dump = d.dump();
    // The space after the name keeps longer names that start the same way from being counted.
    QCOMPARE(dump.count("text group_TOTAL "), 2); // one footer per visit
    // The visit totals are 20 + 100 = 120 and 10 + 40 = 50.
    QVERIFY2(dump.contains("|120.00|") && dump.contains("|50.00|"), qPrintable(dump));
    QCOMPARE(dump.contains("text DESCRIP "), details);
    // The customer heading belongs to the landscape layout with details only.
    QCOMPARE(dump.contains("|ลูกค้า|"), landscape && details);
    QCOMPARE(dump.contains("text groupDoc "), !details);
    QVERIFY(d.texts(0).contains("การใช้ยา - เวชภัณฑ์"));
    // 170 - 42 = 128, the same net as on the screen, so the visit without lines counts here too.
    QCOMPARE(d.textOf("sumNet"), QString("128.00"));
    QVERIFY(!dump.contains("text sumTax ")); // lump sum: no tax total
    const QString stem = QString("rep_drug-%1").arg(button);
    fx.capture.savePngs(stem);
    if (button == "SpeedButton4" && !qEnvironmentVariableIsEmpty("CLINIC_REPORT_PNG")) {
        f->resize(1366, 768);
        f->grab().save(qEnvironmentVariable("CLINIC_REPORT_PNG") + "/rep_drug-window.png");
    }
}

void DrugReportsTest::drugUseExport()
{
    ReportFixture fx;
    visits(fx);
    auto f = openFeb<Trep_drug>("Trep_drug");
    f->SpeedButton3->click();
    f->SpeedButton8->click();
    const QStringList lines = fx.csv("รายงานการใช้ยา เวชภัณฑ์.csv").split("\r\n");
    QCOMPARE(lines.at(0),
             QString("'SERV_NO','SERV_DATE','CUST_NO','DISCOUNT','SPR_NO','DESCRIP','QTY',"
                     "'U_NAME','P_PERU','DISC','SUM','TAX_RATE','TAX','TOTAL'"));
    // DISCOUNT is the 30 of the whole visit, repeated on each of its lines, and not a share of
    // this line.
    QCOMPARE(lines.at(1),
             QString("'SERV1000001','01/02/2567','C1','30','D1','พาราเซตามอล','10','เม็ด','2',"
                     "'0','20','7','0','20'"));
    // The summary writes the same file: the second export replaces the first.
    auto s = openFeb<Trep_sum_drug>("Trep_sum_drug");
    s->SpeedButton3->click();
    s->SpeedButton8->click();
    // Only the summary's file ends with the CUST_NAME column, so this header shows that the second
    // export took the place of the first.
    QVERIFY(csvHeader(fx.csv("รายงานการใช้ยา เวชภัณฑ์.csv")).endsWith(",'CUST_NAME'"));
}

// With one drug chosen, a visit's discount is split by the drug's part of that visit's total, so a
// visit that also holds other lines gives only a portion. With all lines chosen the discounts are
// taken whole.
void DrugReportsTest::oneDrugSharesTheHeaderDiscount()
{
    ReportFixture fx;
    visits(fx);
    auto f = openFeb<Trep_sum_drug>("Trep_sum_drug");
    QVERIFY(f->Edit1->isHidden());
    f->nameChoice->button(1)->click();
    QVERIFY(f->Edit1->isVisible());
    f->Edit1->setText("พาราเซตามอล");
    f->SpeedButton3->click();
    QCOMPARE(column(f->Query1, "SERV_NO"), QStringList({"SERV1000001", "SERV1000002"}));
    // Visit 1: 30 x 20/120 = 5; visit 2: 10 x 10/50 = 2; the visit without the drug gives none.
    QCOMPARE(f->Label10->text(), QString("7.00"));
    // The drug's totals are 20 + 10 = 30, less 7 = 23. A lump sum has no tax, so the net is the
    // same.
    QCOMPARE(f->Label7->text(), QString("23.00"));
    QCOMPARE(f->Label8->text(), QString("23.00"));
    // All lines: the whole header discount of every visit of the range, also without lines.
    f->nameChoice->button(0)->click();
    f->SpeedButton3->click();
    // 30 + 10 + 2; the last 2 is from SERV1000004, which has no lines.
    QCOMPARE(f->Label10->text(), QString("42.00"));
    // A name that matches no line exactly lists nothing.
    f->nameChoice->button(1)->click();
    // Only the beginning of the drug's name: unlike the patient name in the treatment detail, the
    // drug name must match in full.
    f->Edit1->setText("พารา");
    f->SpeedButton3->click();
    QCOMPARE(f->Query1->recordCount(), 0);
    // An empty result puts the buttons back as they were before the first run, although the runs
    // above had turned them on.
    QVERIFY(f->SpeedButton4->isHidden());
    QVERIFY(!f->SpeedButton8->isEnabled());
}

void DrugReportsTest::drugSummaryLayout()
{
    ReportFixture fx;
    visits(fx);
    fx.visit("SERV1000005", "10/02/2567", 0, 0);
    // A third visit with the same drug, so its quantities come from rows that are not next to each
    // other in visit order.
    fx.line("SERV1000005",
            {{"spr_no", "D1"}, {"descrip", "พาราเซตามอล"}, {"qty", 7}, {"total", 14}});
    auto f = openFeb<Trep_sum_drug>("Trep_sum_drug");
    f->SpeedButton3->click();
    f->SpeedButton4->click();
    const report::Document &d = fx.capture.last();
    const QStringList texts = d.texts(0);
    QVERIFY(texts.contains("รายงานการใช้ยา ตั้งแต่วันที่ 01/02/2567  ถึงวันที่ 29/02/2567"));
    // One line per drug in description order, with the sum of its quantities.
    const QString dump = d.dump();
    // D1, F1 and D2 make three lines, however many visits used them.
    QCOMPARE(dump.count("text drugName "), 3);
    QVERIFY(texts.indexOf("ค่าตรวจ") < texts.indexOf("พาราเซตามอล"));
    // The quantity is the text drawn right after the name: 10 + 5 + 7 = 22. The 3 of the VAT visit
    // and the 99 of March are left out.
    QCOMPARE(texts.at(texts.indexOf("พาราเซตามอล") + 1), QString("22.00"));
    QVERIFY(!dump.contains("text DESCRIP "));
    fx.capture.savePngs("rep_sum_drug");
}

void DrugReportsTest::buySaleModes_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("party");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("docs");
    QTest::addColumn<QString>("discount");
    QTest::newRow("purchases lump sum")
        << "0" << 0 << "รายการซื้อ-นำเข้า ยา - เวชภัณฑ์"
        << "ผู้ขาย"
        << "Report_Buy.csv" << QStringList{"RECV300001", "RECV300001"} << "1.00";
    QTest::newRow("purchases VAT") << "0" << 1 << "รายการซื้อ-นำเข้า ยา - เวชภัณฑ์"
                                   << "ผู้ขาย"
                                   << "Report_Buy.csv" << QStringList{"RECV400001"} << "2.00";
    QTest::newRow("sales VAT") << "1" << 1 << "รายการขาย-จำหน่าย ยา - เวชภัณฑ์"
                               << "ลูกค้า"
                               << "Report_Sale.csv" << QStringList{"SALE200001"} << "4.00";
}

// Purchases are read from order0 and order1, sales from invoice and invoice1. The digit after the
// prefix gives the tax kind: RECV3 lump sum and RECV4 VAT for purchases, SALE2 VAT for sales.
void DrugReportsTest::buySaleModes()
{
    QFETCH(QString, mode);
    QFETCH(int, kind);
    QFETCH(QString, title);
    QFETCH(QString, party);
    QFETCH(QString, file);
    QFETCH(QStringList, docs);
    QFETCH(QString, discount);
    ReportFixture fx;
    auto head = [&](const char *table, const char *no, double disc) {
        // The table name is put in with arg() because a bound value cannot stand for a table; the
        // other changing values are bound.
        fx.folder.exec(QString("insert into %1 (inv_no, inv_date, cust_no, cust_disc, discount)"
                               " values (:no, '10/02/2567', 'S1', 0, :d)")
                           .arg(table),
                       {{"no", no}, {"d", disc}});
    };
    // Price and total both take quantity times unit price, with tax 0. No date is written on the
    // line, so a line can only come into the range through its heading.
    auto line = [&](const char *table, const char *no, const char *name, double qty, double price) {
        fx.folder.exec(
            QString("insert into %1 (inv_no, pro_no, pro_name, pro_qty, unit_price, price,"
                    " tax, total, discount) values (:no, 'P1', :name, :q, :p, :t, 0, :t, 0)")
                .arg(table),
            {{"no", no}, {"name", name}, {"q", qty}, {"p", price}, {"t", qty * price}});
    };
    // The discounts 1, 2, 4 and 8 add up differently in every combination, so Label10 tells
    // exactly which headings were counted. SALE100001 has no lines and is of the other tax kind.
    head("order0", "RECV300001", 1);
    head("order0", "RECV400001", 2);
    head("invoice", "SALE200001", 4);
    head("invoice", "SALE100001", 8);
    line("order1", "RECV300001", "ยาซื้อ", 10, 3);
    line("order1", "RECV400001", "ยาซื้อ VAT", 2, 5);
    line("order1", "RECV300001", "ยาซื้อสอง", 1, 4);
    line("invoice1", "SALE200001", "ยาขาย", 3, 7);
    // Must be set before the window is opened, which is when the window takes its mode.
    my_buy_sale_mode = mode;
    auto f = openFeb<Trbuy_sale>("Trbuy_sale");
    my_buy_sale_mode = mode == "0" ? "1" : "0"; // a later menu click does not change the window
    QCOMPARE(f->windowTitle(), title);
    f->taxKind->button(kind)->click();
    f->SpeedButton3->click();
    QCOMPARE(column(f->Query1, "INV_NO"), docs);
    QCOMPARE(f->Label10->text(), discount);
    // For the first row of each case: 10 x 3 = 30, 2 x 5 = 10 and 3 x 7 = 21.
    QCOMPARE(f->Query1->value(0, "Tt_price").toDouble(),
             f->Query1->value(0, "PRO_QTY").toDouble() *
                 f->Query1->value(0, "UNIT_PRICE").toDouble());
    // The expected file names are the English ones, so the language is changed before the export.
    my_lang = "1";
    f->SpeedButton8->click();
    const QString csv = fx.csv(file);
    // If the expected file is not there, the message lists the files that are.
    QVERIFY2(!csv.isNull(), qPrintable(fx.csvFiles().join(',')));
    QCOMPARE(
        csvHeader(csv),
        QString(
            "'INV_NO','INV_DATE','CUST_NO','CUST_DISC','AUTO','INV_NO_1','OF_NO','INV_REF',"
            "'INV_DATE_1','INV_TIME','CUST_NO_1','PRO_NO','PRO_NAME','ATTRIB','ATTRIB2','PRO_QTY',"
            "'PRO_SALE','PRO_RESULT','PRO_UNIT','UNIT_PRICE','EARN','WARN_DATE','EXP_DATE',"
            "'DISCOUNT','V_STATUS','PRICE','S_PRICE','FG_BILL','P_BILL','TAX_RATE','TAX',"
            "'OLD_TOTAL','TOTAL','CUT_STOCK','STK_POST','Total_rate_vat','Total_vat','Tt_price',"
            "'Total_price'"));
    f->SpeedButton6->click();
    const report::Document &d = fx.capture.last();
    QVERIFY(d.texts(0).contains(party));
    QVERIFY(d.texts(0).contains(title));
    // The exact row and the pictures are taken for one case only; the header and title checks
    // above run for all three.
    if (mode == "0" && kind == 0) {
        const QStringList lines = csv.split("\r\n");
        // Fields never filled in come out as empty quotes, while a stored zero comes out as '0'.
        // INV_DATE_1 is empty because the line has no date, and DISCOUNT is the line's 0, not the
        // heading's 1 that Label10 shows.
        QCOMPARE(lines.at(1),
                 QString("'RECV300001','10/02/2567','S1','0','1','RECV300001','','','','','',"
                         "'P1','ยาซื้อ','','','10','','','','3','','','','0','','30','','','',"
                         "'','0','','30','','','0','30','30','30'"));
        fx.capture.savePngs("rbuy_sale");
        f->SpeedButton5->click();
        fx.capture.savePngs("rbuy_sale-summary");
    }
}

// Supplies main() with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is declared in this .cpp and not in a header.
QTEST_MAIN(DrugReportsTest)
#include "tst_drugreports.moc"
