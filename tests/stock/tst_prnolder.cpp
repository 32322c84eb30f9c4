// The Letter prints of the older file's documents on the page model: the sale prints TPrnDO8
// and TPrnDO9 by kind and print kind, the quotation TPrnQUO3 and the stock-in TPrnSV_IN8 with
// its own totals; lot lines, line numbers, the missing file path and the release of every
// connection. Set CLINIC_REPORT_PNG to a folder to get the pages as pictures.

#include "core/Globals.h"
#include "core/text/BahtText.h"
#include "db/Connection.h"
#include "db/Query.h"
#include "platform/report/Fonts.h"
#include "stock/SaleDocumentPrint.h"
#include "stock/SalePrints.h"
#include "stock/cPrnDO4s.h"
#include "stock/cPrnDO8.h"
#include "stock/cPrnDO9.h"
#include "stock/cPrnDO9s.h"
#include "stock/cPrnQUO3.h"
#include "stock/cPrnSV_IN8.h"
#include "tests/fixtures/DataFolderFixture.h"
#include "tests/fixtures/ReportCapture.h"
#include "tests/fixtures/ScriptedUi.h"

#include <QtTest>

using testing::DataFolderFixture;

namespace
{

// One document line as addLine() writes it: lot goes to attrib and lot2 to attrib2. Tests fill it
// by position, so the order of the figures matters: 1, 1, 0, 7, 100 is quantity 1, unit price 1,
// no discount, rate 7 and amount 100. price is the stored line amount and is not worked out from
// the others.
struct Line {
    QString code, name, lot, lot2;
    double qty, unitPrice, discPercent, taxRate, price;
};

// The older file of a fresh data folder with the clinic header and one customer and supplier.
class OlderFixture
{
public:
    // Sets up what the prints start from: the globals, the path in my_abs_file, the clinic's
    // settings, customer C01 and supplier S01. Settings such as HIDE_DATE and TYPE_VAT are
    // starting values that single tests change with exec() before they print.
    OlderFixture()
    {
        folder.loadGlobals();
        my_abs_file = folder.dataPath() + "dat_clinic.abs";
        m_db = db::openSqliteFile(my_abs_file, "older_fixture");
        exec("update norvasys set OF_NAME = 'คลินิกหมอใจดี', OF_ADD1 = '123/4 ถนนสุขุมวิท',"
             " OF_ZIP = '10110', OF_TEL = '02-123-4567', OF_TAXID = '0105551234567',"
             " LINE1 = '1', LINE4 = '1', TYPE_VAT = '0', HIDE_DATE = '1'");
        exec("insert into customer (CUST_NO, CUST_NAME, CUST_ADD1, CUST_ADD2, CUST_ADD4, CUST_ZIP)"
             " values ('C01', 'ร้านขายยาสุขใจ', '9 ถนนรามคำแหง', 'แขวงหัวหมาก',"
             " 'กรุงเทพมหานคร', '10240')");
        exec("insert into supply (CUST_NO, CUST_NAME, CUST_ADD1) values ('S01',"
             " 'บริษัท ยาดี จำกัด', '55 ถนนพระราม 4')");
    }
    ~OlderFixture()
    {
        // Qt expects no live QSqlDatabase handle when a connection is removed, so the member is
        // emptied first. The destructor body runs before the members are destroyed, so the
        // connection is released while the data folder object still exists.
        m_db = QSqlDatabase();
        db::removeConnection("older_fixture");
    }

    void exec(const QString &sql, const QVariantMap &params = {})
    {
        db::Query::execute(m_db, sql, params);
    }
    // cust_name is a fixed text that differs from the names in customer and supply, so a test can
    // tell a name stored in the document from one looked up by party code. tax_rate is 7 whatever
    // the kind. discount is an amount of money, and custDisc has a column of its own.
    void header(const QString &table, const QString &invNo, const QString &party,
                double discount = 0, double custDisc = 0)
    {
        exec(QString("insert into %1 (inv_no, inv_date, cust_no, cust_name, ref_order, sale_no,"
                     " cust_cre, due_date, tax_rate, discount, cust_disc) values (:n,"
                     " '01/05/2567', :c, 'ลูกค้า', 'REF-1', 'ST01', '30 วัน', '31/05/2567', 7,"
                     " :d, :cd)")
                 .arg(table),
             {{"n", invNo}, {"c", party}, {"d", discount}, {"cd", custDisc}});
    }
    // The amount is stored as given, even where it disagrees with quantity and unit price;
    // stockIn() uses this to show which column the totals add up.
    void addLine(const QString &table, const QString &invNo, const Line &l)
    {
        exec(QString("insert into %1 (inv_no, pro_no, pro_name, attrib, attrib2, pro_qty,"
                     " pro_unit, unit_price, discount, price, tax_rate) values (:n, :c, :m, :l,"
                     " :l2, :q, 'ชิ้น', :u, :d, :p, :r)")
                 .arg(table),
             {{"n", invNo},
              {"c", l.code},
              {"m", l.name},
              {"l", l.lot},
              {"l2", l.lot2},
              {"q", l.qty},
              {"u", l.unitPrice},
              {"d", l.discPercent},
              {"p", l.price},
              {"r", l.taxRate}});
    }
    // Names the document for the next print. The globals keep their values after a print, so a
    // test that prints the same document again, such as saleDatesHidden(), sets them once.
    static void handOver(const QString &docNo, int kind, int formKind)
    {
        my_print_doc_no = docNo;
        my_print_doc_kind = kind;
        my_print_form_kind = formKind;
    }

    // Runs one print and returns its page as a copy, so two prints can be held side by side.
    // Asking for exactly one more capture keeps last() from handing out the page of an earlier
    // print. Without a preview there is no page to return, so qFatal ends the whole run; tests
    // that expect a refusal call printAndRelease() themselves.
    template <class Form> report::Document print()
    {
        const int before = capture.count();
        if (!printouts::printAndRelease<Form>() || capture.count() != before + 1)
            qFatal("no preview: %s", qPrintable(ui.lastText()));
        return capture.last();
    }

    DataFolderFixture folder{testing::DataFolderFixture::noUser()};
    testing::ScriptedUi ui;
    // Built on ui and therefore declared after it: members are initialised in declaration order
    // and destroyed in reverse.
    testing::ReportCapture capture{ui};

private:
    QSqlDatabase m_db;
};

// Reads the totals block in the order total, discount, amount after discount, tax, grand total. It
// suits the full-page prints; the half-page pair does not draw QRLabel59.
QStringList amounts(const report::Document &d)
{
    QStringList out;
    for (const char *name : {"QRLabel56", "QRLabel55", "QRLabel59", "QRLabel54", "QRLabel53"})
        out << d.textOf(name);
    return out;
}

} // namespace

// The tests write rows into a fresh older file, name a document through the hand-over globals, run
// a print class and ask the captured page what was drawn. drew() tells whether a component printed
// and textOf() what it said; the two are kept apart because a caption can be drawn with an empty
// text. Amounts are compared as strings, so separators, decimals and blanks are part of the
// result. Settings changed in the file between two prints show their effect on the second page.
class PrnOlderTest : public QObject
{
    Q_OBJECT
private slots:
    void saleTitlesAndTotals_data();
    void saleTitlesAndTotals();
    void lotLinesAndLineNumbers();
    void saleDatesHidden();
    void quotation();
    void halfLetterPair_data();
    void halfLetterPair();
    void halfLetterMargins();
    void stockIn_data();
    void stockIn();
    void settingChoosesTheSalePrint_data();
    void settingChoosesTheSalePrint();
    void missingFilePathIsToldNotPrinted_data();
    void missingFilePathIsToldNotPrinted();
    void previewsLeaveNoConnection();
    void pagesLookRight();
};

void PrnOlderTest::saleTitlesAndTotals_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("formKind");
    QTest::addColumn<double>("discount");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("subtitle");
    QTest::addColumn<QStringList>("printed"); // total, discount, after, tax, grand
    // One digit per caption, 1 for drawn, in the order QRLabel25, QRLabel44, QRLabel24, QRLabel58:
    // 1101 means that QRLabel24 is left out.
    QTest::addColumn<QString>("signatures");  // which of the four captions print
    QTest::addColumn<bool>("payment");
    QTest::addColumn<bool>("frames");
    QTest::newRow("2/1 tax invoice")
        << 2 << 1 << 0.0 << "ใบส่งสินค้า/ใบกำกับภาษี"
        << "TAX INVOICE" << QStringList{"1,000.00", "", "1,000.00", "70.00", "1,070.00"} << "1101"
        << false << true;
    QTest::newRow("1/2 receipt") << 1 << 2 << 50.0 << "ใบเสร็จรับเงิน"
                                 << "RECEIPT"
                                 << QStringList{"1,000.00", "50.00", "950.00", "", "950.00"}
                                 << "1111" << true << true;
    // Form kind 0 drops title and frames but keeps the figures. The null QString in the title
    // column stands for a component that is not drawn at all, which the test tells from an empty
    // text with isNull().
    QTest::newRow("2/0 document set")
        << 2 << 0 << 0.0 << QString() << QString()
        << QStringList{"1,000.00", "", "1,000.00", "70.00", "1,070.00"} << "0000" << false << false;
    QTest::newRow("1/0 no row") << 1 << 0 << 0.0 << QString() << QString()
                                << QStringList{"1,000.00", "", "1,000.00", "", "1,000.00"} << "1111"
                                << true << false;
}

void PrnOlderTest::saleTitlesAndTotals()
{
    QFETCH(int, kind);
    QFETCH(int, formKind);
    QFETCH(double, discount);
    QFETCH(QString, title);
    QFETCH(QString, subtitle);
    QFETCH(QStringList, printed);
    QFETCH(QString, signatures);
    QFETCH(bool, payment);
    QFETCH(bool, frames);
    OlderFixture f;
    // Kind 2 gives SALE2000005, which the page shows broken up as SALE-2-000005.
    const QString no = QString("SALE%1%2").arg(kind).arg("000005");
    f.header("invoice", no, "C01", discount);
    f.addLine("invoice1", no, {"P1", "ยาแก้ปวด", "", "", 1, 1000, 0, 7, 1000});
    OlderFixture::handOver(no, kind, formKind);
    const report::Document d = f.print<TPrnDO8>();

    QCOMPARE(d.drew("QRLabel1"), !title.isNull());
    if (!title.isNull()) {
        QCOMPARE(d.textOf("QRLabel1"), title);
        QCOMPARE(d.textOf("QRLabel27"), subtitle);
    }
    QCOMPARE(amounts(d), printed);
    // remove() changes the list entry itself, from 1,070.00 to 1070.00, so this line has to stay
    // below the comparison of printed with the page.
    QCOMPARE(d.textOf("QRLabel23"), "<" + ThaiBahtText(printed.last().remove(',')) + ">");
    const QStringList captions = {"QRLabel25", "QRLabel44", "QRLabel24", "QRLabel58"};
    QString drawn;
    for (const QString &c : captions)
        drawn += d.drew(c) ? '1' : '0';
    QCOMPARE(drawn, signatures);
    QCOMPARE(d.drew("QRLabel32"), payment);
    QCOMPARE(d.drew("QRShape10"), frames);
    QCOMPARE(d.drew("QRLabel6"), frames);
    // This shape goes with the first signature caption: it takes both the frames and a 1 in the
    // first place.
    QCOMPARE(d.drew("QRShape5"), frames && signatures.at(0) == '1');
    // Clinic header and data print in every case.
    QCOMPARE(d.textOf("QRLabel20"), QString("คลินิกหมอใจดี"));
    QCOMPARE(d.textOf("QRLabel30"), QString("เลขประจำตัวผู้เสียภาษี  0105551234567"));
    QCOMPARE(d.textOf("QRLabel57"), QString("SALE-%1-%2").arg(kind).arg("000005"));
    // The document row holds no address, so this text has to come from the customer register by
    // party code.
    QCOMPARE(d.textOf("QRLabel13"), QString("9 ถนนรามคำแหง แขวงหัวหมาก"));
    QCOMPARE(d.textOf("proName"), QString("ยาแก้ปวด"));
}

void PrnOlderTest::lotLinesAndLineNumbers()
{
    OlderFixture f;
    f.header("invoice", "SALE1000001", "C01");
    // The three lines take two, three and one rows of text: name and lot, then name, lot and
    // second lot, then the name alone.
    f.addLine("invoice1", "SALE1000001", {"P1", "ยาแก้ไอ", "L-77", "", 1, 10, 0, 0, 10});
    f.addLine("invoice1", "SALE1000001",
              {"P2", "เครื่องวัดความดัน", "L-8", "SN 12345", 1, 10, 0, 0, 10});
    f.addLine("invoice1", "SALE1000001", {"P3", "ผ้าพันแผล", "", "", 1, 10, 0, 0, 10});
    OlderFixture::handOver("SALE1000001", 1, 1);
    const report::Document d = f.print<TPrnDO8>();
    const auto names = d.opsOf("proName");
    QCOMPARE(names.size(), 3);
    const double line = names.at(1).rect.top() - names.at(0).rect.top();
    // The tops lie 0, 2 and 5 text rows down, so the second gap is 3 / 2 = 1.5 times the first.
    QCOMPARE(names.at(2).rect.top() - names.at(1).rect.top(), 1.5 * line); // three lines vs two
    // An empty lot draws nothing, which leaves two lots and one second lot for three lines.
    QCOMPARE(d.opsOf("QRLabel40").size(), 2);
    QCOMPARE(d.opsOf("QRLabel40").first().text, QString("L-77"));
    QCOMPARE(d.opsOf("QRLabel41").size(), 1);
    QCOMPARE(d.opsOf("QRLabel41").first().text, QString("SN 12345"));
    QCOMPARE(d.textOf("proNo"), QString("P1"));

    // The hand-over still stands, so the same document goes through TPrnDO9, which numbers the
    // lines where TPrnDO8 prints the product code.
    const report::Document numbered = f.print<TPrnDO9>();
    QCOMPARE(numbered.textOf("QRLabel7"), QString("ลำดับที่"));
    QStringList numbers;
    for (const auto &op : numbered.opsOf("lineNo"))
        numbers << op.text;
    QCOMPARE(numbers, (QStringList{"1", "2", "3"}));
}

void PrnOlderTest::saleDatesHidden()
{
    OlderFixture f;
    f.header("invoice", "SALE2000001", "C01");
    OlderFixture::handOver("SALE2000001", 2, 1);
    QCOMPARE(f.print<TPrnDO8>().textOf("invDate"), QString("01/05/2567"));
    // The value 1 prints the dates and 0 hides them. The document has no lines, so this page also
    // shows that an empty sum prints as 0.00 and not as a blank.
    f.exec("update norvasys set HIDE_DATE = '0'");
    const report::Document d = f.print<TPrnDO8>();
    QVERIFY(!d.drew("invDate") && !d.drew("dueDate"));
    QCOMPARE(d.textOf("QRLabel53"), QString("0.00"));
}

void PrnOlderTest::quotation()
{
    OlderFixture f;
    // With this setting the line amounts already contain the tax: 107 at rate 7 splits into 100
    // and 7. The second line has rate 0 and stays 100, which gives 200.00, tax 7.00 and 207.00.
    f.exec("update norvasys set TYPE_VAT = '1'");
    f.header("Quotation", "QUOT8000003", "C01");
    f.addLine("Quotation1", "QUOT8000003", {"P1", "ยาแก้ปวด", "", "", 2, 53.5, 0, 7, 107});
    f.addLine("Quotation1", "QUOT8000003", {"P2", "ผ้าก๊อซ", "", "", 1, 100, 0, 0, 100});
    OlderFixture::handOver("QUOT8000003", 8, 1);
    const report::Document d = f.print<TPrnQUO3>();
    QCOMPARE(d.textOf("QRLabel1"), QString("ใบเสนอราคา"));
    QCOMPARE(d.textOf("QRLabel29"), QString("ภาษี [VAT]"));
    QCOMPARE(amounts(d), (QStringList{"200.00", "", "200.00", "7.00", "207.00"}));
    QCOMPARE(d.textOf("QRLabel25"), QString("ผู้เสนอราคา"));
    QCOMPARE(d.textOf("QRLabel58"), QString("ผู้จัดการ"));
    QCOMPARE(d.textOf("QRLabel44"), QString(""));
    QVERIFY(!d.drew("QRLabel24") && !d.drew("QRShape11") && !d.drew("QRShape15"));
    QVERIFY(d.drew("QRShape5") && d.drew("QRShape2"));
    QVERIFY(!d.drew("QRLabel32"));

    // Header and lines are tied by inv_no, so both are renamed and the new number is handed over.
    // Kind 7 does not split the tax off: 107 + 100 = 207.00 stands as total and as grand total.
    f.exec("update Quotation set inv_no = 'QUOT7000003'");
    f.exec("update Quotation1 set inv_no = 'QUOT7000003'");
    OlderFixture::handOver("QUOT7000003", 7, 1);
    const report::Document odd = f.print<TPrnQUO3>();
    QCOMPARE(amounts(odd), (QStringList{"207.00", "", "207.00", "", "207.00"}));
    QVERIFY(!odd.drew("QRDBText13"));
}

// A customer discount above zero makes the discount line appear, yet the figure is 0.00, as in the
// discount column, and the 5 is not taken off: 1,000.00 + 70.00 = 1,070.00. Without it the place
// stays blank. Form kind 0 keeps the figures and drops the captions.
void PrnOlderTest::halfLetterPair_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("formKind");
    QTest::addColumn<double>("custDisc");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("printed"); // total, discount, tax, grand
    QTest::addColumn<bool>("captions");
    QTest::addColumn<QString>("signature");
    QTest::newRow("2/1 customer discount")
        << 2 << 1 << 5.0 << "ใบส่งสินค้า/ใบกำกับภาษี"
        << QStringList{"1,000.00", "0.00", "70.00", "1,070.00"} << true << "ผู้ส่งของ";
    QTest::newRow("1/2 no discount")
        << 1 << 2 << 0.0 << "ใบเสร็จรับเงิน" << QStringList{"1,000.00", "", "", "1,000.00"} << true
        << "ผู้รับเงิน";
    QTest::newRow("2/0 document set")
        << 2 << 0 << 5.0 << QString() << QStringList{"1,000.00", "0.00", "70.00", "1,070.00"}
        << false << QString();
}

void PrnOlderTest::halfLetterPair()
{
    QFETCH(int, kind);
    QFETCH(int, formKind);
    QFETCH(double, custDisc);
    QFETCH(QString, title);
    QFETCH(QStringList, printed);
    QFETCH(bool, captions);
    QFETCH(QString, signature);
    OlderFixture f;
    const QString no = QString("SALE%1%2").arg(kind).arg("000021");
    f.header("invoice", no, "C01", 0, custDisc);
    f.addLine("invoice1", no, {"P1", "ยาแก้ปวด", "L-9", "", 1, 1000, 0, 7, 1000});
    OlderFixture::handOver(no, kind, formKind);
    // The two half-page prints have to agree in all but the first column, where TPrnDO4s numbers
    // the lines and TPrnDO9s shows the product code.
    for (const bool numbered : {true, false}) {
        const report::Document d = numbered ? f.print<TPrnDO4s>() : f.print<TPrnDO9s>();
        // Half a Letter sheet, 8.5 x 5.5 inches, at 25.4 mm to the inch.
        QCOMPARE(d.pageSizeMm, QSizeF(215.9, 139.7));
        QCOMPARE(d.drew("QRLabel1"), !title.isNull());
        if (!title.isNull())
            QCOMPARE(d.textOf("QRLabel1"), title);
        // This local list hides the helper amounts() inside the loop; it has four names, as the
        // amount after discount is not drawn here.
        QStringList amounts;
        for (const char *name : {"QRLabel56", "QRLabel55", "QRLabel54", "QRLabel53"})
            amounts << d.textOf(name);
        QCOMPARE(amounts, printed);
        QVERIFY(!d.drew("QRLabel59") && !d.drew("QRLabel38") && !d.drew("QRLabel23"));
        QCOMPARE(d.drew("QRLabel29"), captions && kind == 2);
        QCOMPARE(d.drew("QRLabel31"), captions && custDisc > 0);
        QCOMPARE(d.drew("QRLabel9"), captions);
        QCOMPARE(d.drew("QRLabel24"), !signature.isNull());
        if (!signature.isNull())
            QCOMPARE(d.textOf("QRLabel24"), signature);
        // Name and lot share one text here, while the full page draws the lot in a component of
        // its own.
        QCOMPARE(d.textOf("QRLabel17"), QString("ยาแก้ปวด L-9"));
        QCOMPARE(d.textOf("custAddress"), QString("9 ถนนรามคำแหง แขวงหัวหมาก กรุงเทพมหานคร 10240"));
        QCOMPARE(d.textOf("QRLabel18"), QString("Tel. 02-123-4567"));
        QCOMPARE(numbered ? d.textOf("lineNo") : d.textOf("proNo"), numbered ? "1" : "P1");
        if (captions)
            QCOMPARE(d.textOf("QRLabel7"), numbered ? QString("ลำดับ") : QString("รหัส"));
    }
}

void PrnOlderTest::halfLetterMargins()
{
    OlderFixture f;
    f.header("invoice", "SALE2000031", "C01");
    OlderFixture::handOver("SALE2000031", 2, 1);
    const report::Document plain = f.print<TPrnDO9s>();
    // The 3 mm are added at the top and taken from the bottom margin, so the page moves down as a
    // whole and the room for lines stays the same: the title goes from 1.0 to 4.0 and the rule
    // above the totals from 92.2 to 95.2.
    f.exec("update norvasys set PRN_TOP = 3");
    const report::Document moved = f.print<TPrnDO9s>();
    QCOMPARE(plain.opsOf("QRLabel1").first().rect.top(), 1.0);
    QCOMPARE(moved.opsOf("QRLabel1").first().rect.top(), 4.0);
    // Bottom margin 22 - 3 = 19: the footer band of 26 mm starts at 139.7 - 19 - 26.
    QCOMPARE(moved.opsOf("ruleTotalsTop").first().rect.top(), 139.7 - 19 - 26 + 0.5);
    QCOMPARE(plain.opsOf("ruleTotalsTop").first().rect.top(), 139.7 - 22 - 26 + 0.5);
}

// The lines add up to 100 + 200 = 300.00, and the discount of 10 leaves 290.00. For kind 4 the tax
// is 7 percent of the line amounts before that discount, 7 + 14 = 21.00, so the grand total is 290
// + 21 = 311.00. Kind 3 leaves the tax blank.
void PrnOlderTest::stockIn_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("formKind");
    QTest::addColumn<QString>("fPer1");
    QTest::addColumn<QStringList>("printed");
    QTest::addColumn<QString>("taxCaption");
    QTest::addColumn<QString>("fourth");
    QTest::addColumn<bool>("rate");
    QTest::newRow("4/1") << 4 << 1 << "1"
                         << QStringList{"300.00", "10.00", "290.00", "21.00", "311.00"}
                         << "ภาษี [VAT]"
                         << "ผู้จัดการ" << true;
    // The tax caption of this row is drawn but has an empty text, so drew() is true while textOf()
    // gives "".
    QTest::newRow("3/1") << 3 << 1 << "1" << QStringList{"300.00", "10.00", "290.00", "", "290.00"}
                         << ""
                         << "ผู้จัดการ" << true;
    QTest::newRow("3/0 design") << 3 << 0 << "0"
                                << QStringList{"300.00", "10.00", "290.00", "", "290.00"} << "ภาษี"
                                << "ผู้อนุมัติ" << false;
}

void PrnOlderTest::stockIn()
{
    QFETCH(int, kind);
    QFETCH(int, formKind);
    QFETCH(QString, fPer1);
    QFETCH(QStringList, printed);
    QFETCH(QString, taxCaption);
    QFETCH(QString, fourth);
    QFETCH(bool, rate);
    OlderFixture f;
    f.exec("update sevrsys set F_PER1 = :f", {{"f", fPer1}});
    const QString no = QString("RECV%1%2").arg(kind).arg("000009");
    f.header("order0", no, "S01", 10);
    // The stored line amounts are summed, whatever quantity and price say.
    f.addLine("order1", no, {"P1", "ยาแก้ปวด", "L1", "", 1, 1, 0, 7, 100});
    f.addLine("order1", no, {"P2", "ยาแก้ไอ", "", "", 1, 1, 0, 7, 200});
    OlderFixture::handOver(no, kind, formKind);
    const report::Document d = f.print<TPrnSV_IN8>();
    QCOMPARE(amounts(d), printed);
    QCOMPARE(d.textOf("QRLabel1"), QString("ใบสั่งซื้อ"));
    QCOMPARE(d.textOf("QRLabel25"), QString("ผู้สั่งซื้อ"));
    QCOMPARE(d.textOf("QRLabel58"), fourth);
    QCOMPARE(d.textOf("QRLabel2"), QString("เลขที่ใบกำกับ"));
    QCOMPARE(d.drew("QRLabel29"), rate);
    // The design row expects no caption on the page, so the text in its taxCaption column is not
    // compared.
    if (rate)
        QCOMPARE(d.textOf("QRLabel29"), taxCaption);
    QCOMPARE(d.drew("QRDBText13"), rate);
    QVERIFY(!d.drew("QRLabel44") && !d.drew("QRLabel24") && !d.drew("QRShape11"));
    QVERIFY(!d.drew("QRLabel48") && !d.drew("QRLabel32"));
    // The name is the one stored in the document, while the address below is looked up in supply
    // by party code.
    QCOMPARE(d.textOf("custName"), QString("ลูกค้า"));
    QCOMPARE(d.textOf("QRLabel13"), QString("55 ถนนพระราม 4"));
    QCOMPARE(d.textOf("QRLabel23"), "<" + ThaiBahtText(printed.last().remove(',')) + ">");
}

// The values 1 and 4 lead to the same print. The value 5 has none: the class name is empty,
// nothing is previewed and one message is raised.
void PrnOlderTest::settingChoosesTheSalePrint_data()
{
    QTest::addColumn<QString>("line5");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("firstColumn"); // what the first line's first column shows
    QTest::newRow("0") << "0"
                       << "TPrnDO9s"
                       << "P1";
    QTest::newRow("1") << "1"
                       << "TPrnDO8"
                       << "P1";
    QTest::newRow("2") << "2"
                       << "TPrnDO4s"
                       << "1";
    QTest::newRow("3") << "3"
                       << "TPrnDO9"
                       << "1";
    QTest::newRow("4") << "4"
                       << "TPrnDO8"
                       << "P1";
    QTest::newRow("5") << "5" << QString() << QString();
}

void PrnOlderTest::settingChoosesTheSalePrint()
{
    QFETCH(QString, line5);
    QFETCH(QString, form);
    QFETCH(QString, firstColumn);
    OlderFixture f;
    f.header("invoice", "SALE1000041", "C01");
    f.addLine("invoice1", "SALE1000041", {"P1", "ยาแก้ปวด", "", "", 1, 10, 0, 0, 10});
    OlderFixture::handOver("SALE1000041", 1, 1);
    QCOMPARE(trade::salePrintClassName(line5), form);
    // This call prints at once, so the document has to be handed over before it; the result tells
    // whether a print was chosen.
    QCOMPARE(trade::printSaleDocument(line5), !form.isEmpty());
    if (form.isEmpty()) {
        QCOMPARE(f.capture.count(), 0);
        QCOMPARE(f.ui.count(ui::PromptKind::Message), 1);
        return;
    }
    const report::Document &d = f.capture.last();
    // The two half-page classes are those whose names end in a small s. The heights are 5.5 and 11
    // inches in millimetres.
    const bool halfLetter = form.endsWith('s');
    QCOMPARE(d.pageSizeMm.height(), halfLetter ? 139.7 : 279.4);
    const bool numbered = form == "TPrnDO4s" || form == "TPrnDO9";
    QCOMPARE(d.textOf(numbered ? "lineNo" : "proNo"), firstColumn);
}

void PrnOlderTest::missingFilePathIsToldNotPrinted_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("none named") << QString();
    QTest::newRow("gone") << "dat_clinic_moved.abs";
}

// No older file named, or one that is gone: the prints say which file is missing, and no empty
// file takes its place.
void PrnOlderTest::missingFilePathIsToldNotPrinted()
{
    QFETCH(QString, path);
    OlderFixture f;
    // Changed after the fixture has opened its own file, so the bad path meets the prints alone.
    my_abs_file = path.isEmpty() ? QString() : f.folder.dataPath() + path;
    OlderFixture::handOver("SALE1000001", 1, 1);
    QVERIFY(!printouts::printAndRelease<TPrnDO8>());
    QVERIFY(!printouts::printAndRelease<TPrnSV_IN8>());
    QCOMPARE(f.capture.count(), 0);
    // Two prints were tried and each has to raise the same error once, hence a list of two equal
    // texts.
    QCOMPARE(f.ui.texts(ui::PromptKind::Error), QStringList(2, trade::olderFileMissingMessage()));
    if (!path.isEmpty())
        QVERIFY(!QFile::exists(my_abs_file));
}

void PrnOlderTest::previewsLeaveNoConnection()
{
    OlderFixture f;
    f.header("invoice", "SALE2000001", "C01");
    OlderFixture::handOver("SALE2000001", 2, 1);
    // The fixture's own connection is open and counted, so the figure at the end has to equal this
    // one and is not zero.
    const int before = QSqlDatabase::connectionNames().size();
    // Five prints in fifty rounds make the 250 captures. TPrnQUO3 and TPrnSV_IN8 get a sale number
    // for which this test wrote no row in their tables and still preview, so their release is
    // tried without a matching document too.
    for (int i = 0; i < 50; ++i) {
        QVERIFY(printouts::printAndRelease<TPrnDO8>());
        QVERIFY(printouts::printAndRelease<TPrnDO9>());
        QVERIFY(printouts::printAndRelease<TPrnQUO3>());
        QVERIFY(printouts::printAndRelease<TPrnSV_IN8>());
        QVERIFY(printouts::printAndRelease<TPrnDO4s>());
    }
    QCOMPARE(f.capture.count(), 250);
    QCOMPARE(QSqlDatabase::connectionNames().size(), before);
}

void PrnOlderTest::pagesLookRight()
{
    OlderFixture f;
    f.header("invoice", "SALE2000011", "C01", 0);
    // The amount is 100 x 12.50 less 5 percent = 1,187.50. The long code, name and lot put the
    // column widths under strain for the overflow check below.
    f.addLine("invoice1", "SALE2000011",
              {"P012345678901", "อะม็อกซีซิลลิน 500 มก. ชนิดแคปซูล", "LOT-2567-0001", "", 100, 12.5, 5, 7,
               1187.5});
    f.addLine("invoice1", "SALE2000011",
              {"D0002", "เครื่องวัดความดันโลหิตอัตโนมัติ", "L-8", "SN 0098-7765", 1, 2500, 0, 7, 2500});
    f.addLine("invoice1", "SALE2000011", {"S0099", "ผ้าก๊อซปิดแผล", "", "", 50, 2.5, 0, 0, 125});
    f.header("order0", "RECV4000011", "S01", 10);
    f.addLine("order1", "RECV4000011", {"P1", "ยาแก้ปวดลดไข้ชนิดเม็ด", "L1", "", 10, 10, 0, 7, 100});
    // The print class is a template argument and cannot be picked at run time, so each call is
    // wrapped in a std::function. The lambdas refer to the fixture and must not outlive it.
    struct Shot {
        const char *stem;
        int kind, formKind;
        const char *no;
        std::function<report::Document()> print;
    };
    const QList<Shot> shots = {
        {"prndo8", 2, 2, "SALE2000011", [&] { return f.print<TPrnDO8>(); }},
        {"prndo9", 2, 1, "SALE2000011", [&] { return f.print<TPrnDO9>(); }},
        {"prnsv_in8", 4, 1, "RECV4000011", [&] { return f.print<TPrnSV_IN8>(); }},
        {"prndo4s", 2, 1, "SALE2000011", [&] { return f.print<TPrnDO4s>(); }},
        {"prndo9s", 2, 2, "SALE2000011", [&] { return f.print<TPrnDO9s>(); }},
    };
    for (const Shot &s : shots) {
        // Filled anew for each shot, as the list mixes sales with a stock-in and s.print() reads
        // whatever was handed over last.
        OlderFixture::handOver(s.no, s.kind, s.formKind);
        const report::Document d = s.print();
        // Saved before the check, so a page with overflowing text still leaves its picture when
        // QVERIFY2 ends the test.
        f.capture.savePngs(s.stem);
        const QStringList over = report::overflowingTexts(d);
        QVERIFY2(over.isEmpty(), qPrintable(over.join('\n')));
    }
}

QTEST_MAIN(PrnOlderTest)
#include "tst_prnolder.moc"
