// The reports on the older file: the stock card's brought-forward balance, its movements in
// real date order across two months with the running balance, both stock modes and layouts;
// the service-code prefixes; the purchase-tax month and its totals.

#include "core/Globals.h"
#include "db/Connection.h"
#include "db/Query.h"
#include "reports/stock/cRep_Service.h"
#include "reports/stock/cbTax.h"
#include "reports/stock/crStock_Card.h"
#include "tests/reports/ReportTestSupport.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>
#include <QtTest>

using namespace testing;

// Checks the stock card, the service-code report and the purchase-tax report, which read a second
// SQLite file named by the global my_abs_file. OlderFile sets that global and opens its own
// connection for writing rows, so it must exist before the form does; withoutOlderFile sets the
// global itself to test a missing file. The stock tests share stockMovements(), and their balances
// and order follow from its rows. Dates are stored as day-first text with Buddhist years, while
// the forms are given Gregorian dates, so 2024 there is 2567 here.
class OlderReportsTest : public QObject
{
    Q_OBJECT
private slots:
    void stockCardAcrossTwoMonths();
    void stockCardMovementListMode();
    void withoutOlderFile_data();
    void withoutOlderFile();
    void stockCardDetailsSummary();
    void serviceCodePrefix();
    void purchaseTaxMonth();
};

namespace
{

// Owns the test's connection to the older file. Declared after the fixture and before the form, it
// is destroyed after the form and before the fixture's folder.
class OlderFile
{
public:
    explicit OlderFile(ReportFixture &fx)
    {
        my_abs_file = fx.folder.dataPath() + "dat_clinic.abs";
        // The unique name keeps this connection apart from others in the process; Qt replaces an
        // existing connection when a name is used again.
        m_db = db::openSqliteFile(my_abs_file, db::uniqueConnectionName("older_test"));
    }
    // Qt warns when a connection is removed while a QSqlDatabase still refers to it. The name is
    // therefore read first, then the member is emptied, and only then is the connection removed.
    ~OlderFile()
    {
        const QString name = m_db.connectionName();
        m_db.close();
        m_db = QSqlDatabase();
        db::removeConnection(name);
    }
    void exec(const QString &sql, const QVariantMap &p = {}) { db::Query::execute(m_db, sql, p); }
    // SQLite's plan of the query's statement on the older file, details joined by " | ".
    QString plan(const db::Query &query)
    {
        QStringList names, details;
        QSqlQuery q(m_db);
        // The statement uses named parameters; positionalSql rewrites them and fills names in the
        // order the values must be bound. The form's own values are bound, so the plan is that of
        // the query it just ran.
        q.prepare("explain query plan " + db::positionalSql(query.sql(), &names));
        for (const QString &n : names)
            q.addBindValue(query.param(n));
        q.exec();
        while (q.next())
            details << q.value(3).toString();
        return details.join(" | ");
    }
    void header(const QString &table, const QString &no, const QString &date, const QString &party,
                double sumTotal = 0)
    {
        // order0 and invoice share these columns, so one statement serves both. A table name
        // cannot be a bound parameter, hence arg(); the values are bound. The due date repeats the
        // document date.
        exec(QString(
                 "insert into %1 (inv_no, inv_date, due_date, cust_no, cust_name, sum_total, fg_ok)"
                 " values (:no, :d, :d, 'S1', :c, :s, 0)")
                 .arg(table),
             {{"no", no}, {"d", date}, {"c", party}, {"s", sumTotal}});
    }
    void line(const QString &table, const QString &no, double qty, const QString &product = "P1")
    {
        // The quantity also serves as the price, so a price seen in a report equals its quantity.
        exec(QString("insert into %1 (inv_no, pro_no, pro_name, pro_qty, pro_unit, price)"
                     " values (:no, :p, 'ยาการ์ด', :q, 'กล่อง', :q)")
                 .arg(table),
             {{"no", no}, {"p", product}, {"q", qty}});
    }

private:
    QSqlDatabase m_db;
};

// Brought forward 10 - 3 = 7; in the period, lines written out of date order.
void stockMovements(OlderFile &older)
{
    // The latest receipt is written first, so a card that merely kept insertion order would start
    // with the wrong line.
    older.header("order0", "RECV300009", "02/03/2567", "ผู้ขาย ก");
    older.line("order1", "RECV300009", 7);
    older.header("order0", "RECV300001", "20/01/2567", "ผู้ขาย ก");
    older.line("order1", "RECV300001", 10);
    older.header("order0", "RECV300002", "01/02/2567", "ผู้ขาย ข");
    older.line("order1", "RECV300002", 5);
    older.header("order0", "RECV400001", "03/02/2567", "ผู้ขาย VAT"); // the other tax kind
    older.line("order1", "RECV400001", 100);
    older.header("invoice", "SALE100003", "01/03/2567", "ลูกค้า ค", 20);
    older.line("invoice1", "SALE100003", 2);
    older.header("invoice", "SALE100001", "31/01/2567", "ลูกค้า ก", 30);
    older.line("invoice1", "SALE100001", 3);
    older.header("invoice", "SALE100002", "02/02/2567", "ลูกค้า ข", 40);
    older.line("invoice1", "SALE100002", 4);
    // Adds P2 to the product list and to an invoice that also has P1; its 9 must not reach the
    // card of P1.
    older.line("invoice1", "SALE100002", 9, "P2"); // another product
}

// Joins number, in, out and balance for each row, as in RECV300002|5|0|12. The rows are left in
// query order, so comparing them checks the order too.
QStringList cardRows(db::Query *q)
{
    QStringList out;
    for (int r = 0; r < q->recordCount(); ++r)
        out << QStringList({q->value(r, "Inv_No").toString(), q->value(r, "min").toString(),
                            q->value(r, "mout").toString(), q->value(r, "mbalance").toString()})
                   .join('|');
    return out;
}

} // namespace

void OlderReportsTest::stockCardAcrossTwoMonths()
{
    ReportFixture fx;
    OlderFile older(fx);
    stockMovements(older);
    // PACK selects the stock mode; it is written before the form opens, and stockMode() then
    // returns it.
    older.exec("update norvasys set PACK = '1', OF_NAME = 'คลินิกทดสอบ', OF_TAXID = '1234567890123'");
    auto f = openReportAs<TrStock_Card>("TrStock_Card");
    QCOMPARE(f->stockMode(), QString("1"));
    QCOMPARE(f->ComboBox1->count(), 3); // the empty item, P1, P2
    setRange(f.get(), feb(1), QDate(2024, 3, 31));
    // The code is entered with spaces around it and must still find P1.
    f->ComboBox1->setCurrentText(" P1 ");
    f->SpeedButton1->click();
    QCOMPARE(f->Label7->text(), QString("7.00"));
    // Real date order across the months (not the day-first text), running from the 7 brought
    // forward.
    QCOMPARE(cardRows(f->Query_Memory), QStringList({"RECV300002|5|0|12", "SALE100002|0|4|8",
                                                     "SALE100003|0|2|6", "RECV300009|7|0|13"}));
    QCOMPARE(f->Label4->text(), QString("13.00"));
    // The period's documents through the date index, not every line of the product's history.
    const QString plan = older.plan(*f->Query1);
    QVERIFY2(plan.contains("order0_date") && plan.contains("invoice_date"), qPrintable(plan));
    f->SpeedButton3->click();
    const report::Document &card = fx.capture.last();
    QCOMPARE(card.textOf("forwardBalance"), QString("7.00"));
    QCOMPARE(card.textOf("forwardNote"), QString("ยอดยกมา"));
    // The range covers two months; the heading takes the month of its first day.
    QCOMPARE(card.textOf("taxMonth"), QString("เดือนภาษี  02    ปี  2567"));
    QCOMPARE(card.textOf("office"), QString("ชื่อสถานประกอบการ  คลินิกทดสอบ"));
    QVERIFY(card.texts(0).contains("13.00"));
    fx.capture.savePngs("rStock_Card");
    f->SpeedButton4->click();
    const report::Document &details = fx.capture.last();
    QVERIFY(details.texts(0).contains("วัน/เดือน/ปี ที่ขาย ระหว่างวันที่ 01/02/2567 ถึงวันที่ 31/03/2567"));
    // The two sales in the period, 40 + 20 = 60; the January sale of 30 is outside and the
    // receipts carry 0.
    QCOMPARE(details.textOf("sumTotal"), QString("60.00"));
    // Receipts and sales are added together here, 5 + 4 + 2 + 7 = 18, so this is not a balance.
    QCOMPARE(details.textOf("groupQty"), QString("18"));
    fx.capture.savePngs("rStock_Card-details");
    if (!qEnvironmentVariableIsEmpty("CLINIC_REPORT_PNG")) {
        f->resize(1366, 768);
        f->grab().save(qEnvironmentVariable("CLINIC_REPORT_PNG") + "/rStock_Card-window.png");
    }
    // A brought-forward balance without movement: the closing balance, and nothing to print.
    setRange(f.get(), QDate(2024, 4, 1), QDate(2024, 4, 30));
    f->SpeedButton1->click();
    QCOMPARE(f->Label4->text(), QString("13.00"));
    const int previews = fx.capture.count();
    f->SpeedButton3->click();
    QCOMPARE(fx.capture.count(), previews);
    // The VAT kind counts only kinds 4 and 2.
    f->taxKind->button(1)->click();
    setRange(f.get(), feb(1), feb(29));
    f->SpeedButton1->click();
    QCOMPARE(cardRows(f->Query_Memory), QStringList({"RECV400001|100|0|100"}));
}

// In this mode a line shows its quantity as both in and out, so its balance is 0 and nothing is
// brought forward. The order by real date stays the same, and the print has no brought-forward
// note.
void OlderReportsTest::stockCardMovementListMode()
{
    ReportFixture fx;
    OlderFile older(fx);
    stockMovements(older);
    older.exec("update norvasys set PACK = '0'");
    auto f = openReportAs<TrStock_Card>("TrStock_Card");
    setRange(f.get(), feb(1), QDate(2024, 3, 31));
    f->ComboBox1->setCurrentText("P1");
    f->SpeedButton1->click();
    QCOMPARE(cardRows(f->Query_Memory), QStringList({"RECV300002|5|5|0", "SALE100002|4|4|0",
                                                     "SALE100003|2|2|0", "RECV300009|7|7|0"}));
    f->SpeedButton3->click();
    QVERIFY(!fx.capture.last().dump().contains("forwardNote"));
}

void OlderReportsTest::withoutOlderFile_data()
{
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("toldAtOpening"); // the reports that read the file as they open
    QTest::addColumn<int>("told");
    // The second number is the total for the whole test, opening included: the stock card gives 1
    // + 1 run = 2, the tax report 1 + 2 clicks = 3, the service report 0 + 1.
    const QList<std::tuple<const char *, int, int>> reports{
        {"TrStock_Card", 1, 2}, {"TbTax", 1, 3}, {"Trep_service", 0, 1}};
    for (const auto &[report, atOpening, told] : reports) {
        QTest::addRow("%s, none named", report) << report << QString() << atOpening << told;
        QTest::addRow("%s, gone", report) << report << "gone/dat_clinic.abs" << atOpening << told;
    }
}

// No older file named, or one that is gone: the opening (of the reports that read it then) and
// every run say in Thai which file is missing and where it is set, and no empty file takes its
// place.
void OlderReportsTest::withoutOlderFile()
{
    QFETCH(QString, report);
    QFETCH(QString, path);
    QFETCH(int, toldAtOpening);
    QFETCH(int, told);
    ReportFixture fx;
    // No OlderFile is made here, as it would open a connection to the file. The global must be set
    // before the form opens, because two of the reports read the file at that moment.
    my_abs_file = path.isEmpty() ? QString() : fx.folder.dataPath() + path;
    const QString missing = "ยังไม่ได้กำหนดแฟ้มข้อมูล dat_clinic.abs หรือไม่พบแฟ้มนี้ จึงแสดงรายงานไม่ได้"
                            " (กำหนดได้ที่หน้าจอเครื่องมือฐานข้อมูล)";
    std::unique_ptr<QWidget> f = openReport(report);
    QCOMPARE(fx.ui.texts().size(), toldAtOpening);
    if (auto *card = qobject_cast<TrStock_Card *>(f.get())) {
        QCOMPARE(card->ComboBox1->count(), 1); // only the empty item
        card->SpeedButton1->click();
        QVERIFY(card->SpeedButton1->isVisible());
    } else if (auto *tax = qobject_cast<TbTax *>(f.get())) {
        tax->SpeedButton2->click();
        tax->BitBtn4->click();
    } else {
        qobject_cast<Trep_service *>(f.get())->SpeedButton2->click();
    }
    QCOMPARE(fx.capture.count(), 0);
    QCOMPARE(fx.ui.texts().size(), told);
    // filter keeps the texts that contain the expected sentence; equal sizes mean that no other
    // message was shown.
    QCOMPARE(fx.ui.texts().filter(missing).size(), fx.ui.texts().size());
    // SQLite by default creates a missing file when it is opened, so a form that skipped its own
    // check would leave an empty one at this path.
    if (!path.isEmpty())
        QVERIFY(!QFile::exists(my_abs_file));
}

// The details layout closes with its count-of-sheets caption under the movements.
void OlderReportsTest::stockCardDetailsSummary()
{
    ReportFixture fx;
    OlderFile older(fx);
    stockMovements(older);
    auto f = openReportAs<TrStock_Card>("TrStock_Card");
    setRange(f.get(), feb(1), QDate(2024, 3, 31));
    f->ComboBox1->setCurrentText("P1");
    f->SpeedButton1->click();
    f->SpeedButton4->click();
    const report::Document &details = fx.capture.last();
    // The positions compared below are measured within a page, so they only mean something while
    // the whole report fits on one.
    QCOMPARE(details.pageCount(), 1);
    QCOMPARE(details.textOf("sheetsCaption"), QString("รวมจำนวนแผ่น"));
    const QList<report::DrawOp> lines = details.opsOf("INV_NO");
    QCOMPARE(lines.size(), 4);
    QVERIFY(details.opsOf("sheetsCaption").first().rect.top() > lines.last().rect.bottom());
}

void OlderReportsTest::serviceCodePrefix()
{
    ReportFixture fx;
    OlderFile older(fx);
    older.exec("insert into service (serv_no, serv_date, maker_name) values ('SERV1000001', "
               "'29/02/2567', 'นพ.ก')");
    older.exec("insert into service (serv_no, serv_date, maker_name) values ('SERV1000002', "
               "'01/03/2567', 'นพ.ข')");
    auto l = [&](const char *visit, const char *code, double sum) {
        older.exec(
            "insert into service1 (serv_no, spr_no, descrip, sum) values (:v, :c, 'ค่าตรวจ', :s)",
            {{"v", visit}, {"c", code}, {"s", sum}});
    };
    // Button 1 stands for codes beginning with 01. So 01A and 0100 are listed, 100 + 20.5 =
    // 120.50, while the code 1 is not, and 01B belongs to a visit in March. The listed visit is on
    // 29/02, the last day of the range, which therefore counts.
    l("SERV1000001", "01A", 100);
    l("SERV1000001", "1", 50);
    l("SERV1000001", "0100", 20.5);
    l("SERV1000002", "01B", 999); // next month
    auto f = openReportAs<Trep_service>("Trep_service");
    setRange(f.get(), feb(1), feb(29));
    f->prefix->button(1)->click();
    f->SpeedButton2->click();
    QCOMPARE(column(f->Query1, "SPR_NO"), QStringList({"0100", "01A"}));
    const report::Document &d = fx.capture.last();
    QCOMPARE(d.textOf("total"), QString("120.50"));
    QVERIFY(d.texts(0).contains("นพ.ก"));
    fx.capture.savePngs("rep_service");
    // An empty list still previews.
    f->prefix->button(9)->click();
    // No code has this prefix, yet a second preview is made. The stock card behaves differently
    // and prints nothing when there are no movements.
    f->SpeedButton2->click();
    QCOMPARE(f->Query1->recordCount(), 0);
    QCOMPARE(fx.capture.count(), 2);
    // In SQLite a plus sign adds numbers and does not join text, so the statement is required to
    // contain none.
    QCOMPARE(f->Query1->sql().count("+"), 0);
}

void OlderReportsTest::purchaseTaxMonth()
{
    ReportFixture fx;
    OlderFile older(fx);
    older.exec("update norvasys set OF_NAME = 'คลินิกทดสอบ', OF_TAXID = '1234567890123'");
    auto doc = [&](const char *no, const char *date, double total, double tax) {
        older.exec("insert into order0 (inv_no, inv_date, cust_name, total, tax) values (:n, :d, "
                   "'ผู้ขาย', :t, :x)",
                   {{"n", no}, {"d", date}, {"t", total}, {"x", tax}});
    };
    // The later document is written first, so the expected list also checks the sorting.
    doc("RECV400002", "15/02/2567", 3, 0.21);
    doc("RECV400001", "01/02/2567", 2.5, 0.175);
    doc("RECV300001", "10/02/2567", 1000, 0); // no VAT: never listed
    doc("RECV400003", "01/03/2567", 50, 3.5);
    auto f = openReportAs<TbTax>("TbTax");
    // The print button stays disabled until a month has been run.
    QVERIFY(!f->BitBtn4->isEnabled());
    f->ComboBox1->setCurrentText("02");
    f->ComboBox2->setCurrentText("2567"); // typed: outside the list
    f->SpeedButton2->click();
    QCOMPARE(column(f->Query1, "inv_no"), QStringList({"RECV400001", "RECV400002"}));
    // Net is 3 + 2.5 = 5.50 and tax 0.21 + 0.175 = 0.385, shown as 00.39. Together they make
    // 5.885, shown as 05.89. Amounts below ten keep two digits before the point, and zero reads
    // 00.00.
    QCOMPARE(f->Label4->text(), QString("05.50"));
    QCOMPARE(f->Label1->text(), QString("00.39"));
    QCOMPARE(f->Label6->text(), QString("05.89"));
    f->BitBtn4->click();
    const report::Document &d = fx.capture.last();
    QCOMPARE(d.textOf("sumNet"), QString("05.50"));
    QCOMPARE(d.textOf("grandTotal"), QString("ยอดรวมทั้งสิ้น : 05.89 บาท"));
    QVERIFY(d.texts(0).join(' ').contains("คลินิกทดสอบ"));
    fx.capture.savePngs("bTax");
    // Once run, choosing another month reruns.
    f->ComboBox1->setCurrentText("04");
    // setCurrentText does not emit activated, so the signal is sent by hand. Both objects live in
    // this thread, so the rerun is finished before the next line. April has no documents, and the
    // earlier totals must be cleared.
    QMetaObject::invokeMethod(f->ComboBox1, "activated", Q_ARG(int, 3));
    QCOMPARE(f->Query1->recordCount(), 0);
    QCOMPARE(f->Label6->text(), QString("00.00"));
}

// Qt Test runs the slots in the order they are declared, each with its own fixture and older file.
QTEST_MAIN(OlderReportsTest)
#include "tst_olderreports.moc"
