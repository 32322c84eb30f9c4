// The goods-received note and purchase order print on the page model: its totals and words,
// a long document with header and footer on every page, the stationery and document-set
// switches, the print offsets, the logo, English captions and the hand-over. Set
// CLINIC_REPORT_PNG to a folder to get the pages as pictures.

#include "core/FormRegistry.h"
#include "core/Globals.h"
#include "core/text/BahtText.h"
#include "core/text/DocumentNumber.h"
#include "platform/report/Fonts.h"
#include "printouts/documents/DocumentPrintFrame.h"
#include "stock/StockForms.h"
#include "stock/cfPrnORD3.h"
#include "stock/cinstock.h"
#include "tests/fixtures/DataFolderFixture.h"
#include "tests/fixtures/ReportCapture.h"
#include "tests/fixtures/ScriptedUi.h"
#include "tests/stock/StockDesk.h"

#include <QFile>
#include <QImage>
#include <QtTest>

using testing::DataFolderFixture;

namespace
{

// One printed row, filled by position in brace lists, so the field order matters to every
// initialiser here. The price is stored separately and is not worked out from quantity, unit price
// and discount, which lets a test give an amount that disagrees with them.
struct Line {
    QString code, name, lot;
    double qty, unitPrice, discPercent, taxRate, price;
};

// A clinic with its header, a supplier and one document "ABCD4000123", previews captured.
class PrintFixture
{
public:
    // The members below are already built when this body runs, so the folder can take SQL at once.
    // It leaves one document header without lines, handed over as kind 4; a test adds its own
    // lines before printing.
    PrintFixture()
    {
        // The blanks around OF_ADD1 and the empty OF_FAX are deliberate test input:
        // stationerySwitch expects the address without the outer blanks and the contact line
        // without a fax part.
        folder.exec("update norvasys set OF_NAME = 'คลินิกหมอใจดี', OF_ADD1 = ' 123/4 ถนนสุขุมวิท ',"
                    " OF_ADD2 = 'แขวงคลองตัน เขตคลองเตย', OF_ADD4 = 'กรุงเทพมหานคร',"
                    " OF_ZIP = '10110', OF_TEL = '02-123-4567', OF_FAX = '', OF_EMAIL = "
                    "'info@jaidee.example', OF_TAXID = '0105551234567', LINE1 = '1', LINE4 = '1',"
                    " TYPE_VAT = '0', PRN_TOP = 0, PRN_LEFT = 0, HIDE_DATE = '1'");
        // The supplier has the same traps as the clinic, a padded first address line and an empty
        // fax number.
        folder.exec("insert into supply (CUST_NO, CUST_NAME, CUST_ADD1, CUST_ADD2, CUST_ADD4,"
                    " CUST_ZIP, CUST_TEL, CUST_FAX) values ('S01', 'บริษัท ยาดี จำกัด',"
                    " ' 55 ถนนพระราม 4 ', 'แขวงสุริยวงศ์', 'กรุงเทพมหานคร', '10500',"
                    " '02-222-3333', '')");
        folder.loadGlobals();
        header("order0", "ABCD4000123", 0);
        handOver("ABCD4000123", 4);
    }

    // The table name goes in with arg because SQL cannot bind an identifier; number and discount
    // are bound as values. The same columns serve order0 for receipts and Tmpord for purchase
    // orders.
    void header(const QString &table, const QString &invNo, double discount)
    {
        folder.exec(QString("insert into %1 (inv_no, inv_date, cust_no, cust_name, ref_order,"
                            " sale_no, cust_cre, due_date, tax_rate, discount) values (:n,"
                            " '01/05/2567', 'S01', 'บริษัท ยาดี จำกัด', 'PO-778', 'ST01',"
                            " '30 วัน', '31/05/2567', 7, :d)")
                        .arg(table),
                    {{"n", invNo}, {"d", discount}});
    }
    // The lot goes into the attrib column, and price is written exactly as given. The line belongs
    // to its header only through inv_no, so both must carry the same number.
    void addLine(const QString &table, const QString &invNo, const Line &l)
    {
        folder.exec(QString("insert into %1 (inv_no, pro_no, pro_name, attrib, pro_qty, pro_unit,"
                            " unit_price, discount, price, tax_rate, stk_post) values (:n, :c,"
                            " :m, :l, :q, 'กล่อง', :u, :d, :p, :r, 2)")
                        .arg(table),
                    {{"n", invNo},
                     {"c", l.code},
                     {"m", l.name},
                     {"l", l.lot},
                     {"q", l.qty},
                     {"u", l.unitPrice},
                     {"d", l.discPercent},
                     {"p", l.price},
                     {"r", l.taxRate}});
    }
    void addLine(const Line &l) { addLine("order1", "ABCD4000123", l); }
    // Writes the settings row without calling loadGlobals again, so tests using it rely on the
    // next print picking up the new value by itself.
    void setting(const QString &column, const QVariant &value)
    {
        folder.exec(QString("update norvasys set %1 = :v").arg(column), {{"v", value}});
    }
    // Sets the process-wide globals that tell the print which document to take. The fixture
    // constructor calls this too, so a test wanting another document must call it after building
    // its fixture.
    static void handOver(const QString &docNo, int kind, int formKind = 1)
    {
        my_print_doc_no = docNo;
        my_print_doc_kind = kind;
        my_print_form_kind = formKind;
    }
    void writeLogo()
    {
        QImage logo(240, 120, QImage::Format_RGB32);
        logo.fill(Qt::darkCyan);
        QVERIFY(logo.save(folder.dataPath() + "logo.bmp", "BMP"));
    }
    // The result of the removal is ignored, so this also works when there is no logo file.
    void removeLogo() { QFile::remove(folder.dataPath() + "logo.bmp"); }

    // Prints whatever is handed over and returns the captured preview. The count must grow by
    // exactly one, otherwise last() could be the document of an earlier print in the same test. It
    // ends the run with qFatal because QVERIFY returns without a value and cannot be used in a
    // function that returns a document.
    report::Document print()
    {
        const int before = capture.count();
        if (!TfPrnORD3::printHandedOver() || capture.count() != before + 1)
            qFatal("no preview: %s", qPrintable(ui.lastText()));
        return capture.last();
    }

    // The order of these members matters: capture takes a reference to ui, so ui must be
    // constructed before it and destroyed after it.
    DataFolderFixture folder{testing::DataFolderFixture::noUser()};
    testing::ScriptedUi ui;
    testing::ReportCapture capture{ui};
};

// 2 x 100 less 10 percent gives 180.00; 7 percent tax on that is 12.60, so with tax added the
// grand total is 192.60. Those figures recur in the tests below.
const Line standardLine{"P001", "พาราเซตามอล 500 มก.", "L2401", 2, 100, 10, 7, 180};

} // namespace

// Qt Test runs each private slot as a test of its own, and a slot with a matching _data slot once
// per row. The database and captures belong to the fixture built inside a slot, while my_lang and
// the hand-over are globals of the whole process.
class PrnOrd3Test : public QObject
{
    Q_OBJECT
private slots:
    void totalsAndWords_data();
    void totalsAndWords();
    void longDocumentRepeatsHeaderAndFooter();
    void stationerySwitch_data();
    void stationerySwitch();
    void offsetsMoveTheContent();
    void logoNeverStopsThePrint();
    void englishCaptionsAndDates();
    void purchaseOrderTitles();
    void handOverIsCopiedWhenCreated();
    void numberDisplay_data();
    void numberDisplay();
    void opensByName();
    void receiptFormPrintsItsDocument();
    void unknownNumberPrintsAnEmptyDocument();
    void pageLooksRight();
};

void PrnOrd3Test::totalsAndWords_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("typeVat");
    QTest::addColumn<double>("headerDiscount");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("discPercent");
    QTest::addColumn<QStringList>("printed"); // total, discount, after, tax, grand
    QTest::addColumn<QString>("wordsOf");
    // Kind 4 with TYPE_VAT 0 puts the tax on top: 180.00 + 12.60 = 192.60. A missing discount
    // prints as blank, not as 0.00.
    QTest::newRow("4 VAT added") << 4 << "0" << 0.0 << 7.0 << 10.0
                                 << QStringList{"180.00", "", "180.00", "12.60", "192.60"}
                                 << "192.60";
    // With TYPE_VAT 1 the 180.00 already contains the tax: 180 x 100 / 107 = 168.22, which leaves
    // 11.78 as tax, and the grand total stays 180.00.
    QTest::newRow("4 VAT included")
        << 4 << "1" << 0.0 << 7.0 << 10.0 << QStringList{"168.22", "", "168.22", "11.78", "180.00"}
        << "180.00";
    // Kind 3 takes the header discount, 180 - 30 = 150, and prints no tax even though the line has
    // a rate of 7.
    QTest::newRow("3 header discount")
        << 3 << "0" << 30.0 << 7.0 << 10.0 << QStringList{"180.00", "30.00", "150.00", "", "150.00"}
        << "150.00";
    // The same header discount of 30 leaves kind 4 untouched; its discount label stays blank.
    QTest::newRow("4 header discount ignored")
        << 4 << "0" << 30.0 << 7.0 << 10.0 << QStringList{"180.00", "", "180.00", "12.60", "192.60"}
        << "192.60";
    // A rate of 0 on kind 4 prints the tax as 0.00, unlike kind 3, where the tax label is blank.
    QTest::newRow("4 rate 0 no discount")
        << 4 << "0" << 0.0 << 0.0 << 0.0 << QStringList{"200.00", "", "200.00", "0.00", "200.00"}
        << "200.00";
    // A negative percent counts as no discount: the total is 2 x 100 = 200, not 210.
    QTest::newRow("3 negative percent")
        << 3 << "0" << 0.0 << 7.0 << -5.0 << QStringList{"200.00", "", "200.00", "", "200.00"}
        << "200.00";
}

void PrnOrd3Test::totalsAndWords()
{
    QFETCH(int, kind);
    QFETCH(QString, typeVat);
    QFETCH(double, headerDiscount);
    QFETCH(double, rate);
    QFETCH(double, discPercent);
    QFETCH(QStringList, printed);
    QFETCH(QString, wordsOf);
    PrintFixture f;
    f.folder.exec("update order0 set discount = :d", {{"d", headerDiscount}});
    f.setting("TYPE_VAT", typeVat);
    Line line = standardLine;
    line.taxRate = rate;
    line.discPercent = discPercent;
    line.price = 999; // the stored amount prints as stored, the totals never read it
    f.addLine(line);
    // The kind is also the fifth character of the number, so kind 3 gives ABCD3000123. The
    // hand-over comes first because the two updates below rename the stored header and line to the
    // number it has just put in my_print_doc_no.
    PrintFixture::handOver(QString("ABCD%1%2").arg(kind).arg("000123"), kind);
    f.folder.exec("update order0 set inv_no = :n", {{"n", my_print_doc_no}});
    f.folder.exec("update order1 set inv_no = :n", {{"n", my_print_doc_no}});

    const report::Document d = f.print();
    // Same order as the printed column of the data rows: total, discount, after discount, tax,
    // grand total.
    const QStringList names = {"QRLabel56", "QRLabel55", "QRLabel59", "QRLabel54", "QRLabel53"};
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(d.textOf(names.at(i)), printed.at(i));
    QCOMPARE(d.textOf("QRLabel23"), "<" + ThaiBahtText(wordsOf) + ">");
    QCOMPARE(d.textOf("price"), QString("999.00"));
}

void PrnOrd3Test::longDocumentRepeatsHeaderAndFooter()
{
    PrintFixture f;
    QSqlDatabase db = f.folder.db();
    // The forty inserts share one commit instead of needing one each.
    db.transaction();
    // The codes are padded to three digits, P001 to P040, and the numbered names let the end of
    // the test check the order. Forty lines of 10 make 400.00, and with 7 percent tax 428.00.
    for (int i = 1; i <= 40; ++i)
        f.addLine({QString("P%1").arg(i, 3, 10, QChar('0')), QString("รายการยาที่ %1").arg(i), "L1",
                   1, 10, 0, 7, 10});
    db.commit();
    const report::Document d = f.print();
    QVERIFY(d.pageCount() >= 2);
    QStringList names;
    // The totals are compared on each page with the figures of the whole document, so a running or
    // per-page subtotal would fail here.
    for (int p = 0; p < d.pageCount(); ++p) {
        QCOMPARE(d.textOf("QRLabel1", p), QString("ใบนำเข้า"));
        QCOMPARE(d.textOf("QRLabel57", p), QString("ABCD-4-000123"));
        QCOMPARE(d.textOf("QRLabel20", p), QString("คลินิกหมอใจดี"));
        QVERIFY(d.drew("QRLabel9", p));
        QCOMPARE(d.textOf("QRLabel56", p), QString("400.00"));
        QCOMPARE(d.textOf("QRLabel53", p), QString("428.00"));
        QCOMPARE(d.textOf("QRLabel23", p), "<" + ThaiBahtText("428.00") + ">");
        QCOMPARE(d.textOf("QRLabel25", p), QString("ผู้รับของ"));
        QCOMPARE(d.textOf("QRLabel58", p), QString("ผู้จัดการ"));
        // The rows must lie between the bottom of the header shape and the top of the footer
        // shape. The small tolerance absorbs rounding in the coordinates.
        const double footerTop = d.opsOf("QRShape7", p).first().rect.top();
        const double headerBottom = d.opsOf("QRShape4", p).first().rect.bottom();
        for (const auto &op : d.opsOf("proName", p)) {
            names << op.text;
            QVERIFY(op.rect.top() >= headerBottom - 1e-6);
            QVERIFY(op.rect.bottom() <= footerTop + 1e-6);
        }
        QVERIFY(d.opsOf("QRShape2", p).first().rect.bottom() <= d.pageSizeMm.height());
    }
    // The names were gathered over all pages, so a count of 40 catches a row lost or printed twice
    // at a page break, and the first and last names catch a wrong order.
    QCOMPARE(names.size(), 40);
    QCOMPARE(names.first(), QString("รายการยาที่ 1"));
    QCOMPARE(names.last(), QString("รายการยาที่ 40"));
}

void PrnOrd3Test::stationerySwitch_data()
{
    QTest::addColumn<QString>("line1");
    QTest::addColumn<int>("formKind");
    QTest::addColumn<bool>("frames");
    QTest::addColumn<bool>("title");
    // LINE1 0 drops the frames and captions but keeps the title, while form kind 0 drops the title
    // as well, even though LINE1 is 1.
    QTest::newRow("blank paper") << "1" << 1 << true << true;
    QTest::newRow("pre-printed") << "0" << 1 << false << true;
    QTest::newRow("document set") << "1" << 0 << false << false;
}

void PrnOrd3Test::stationerySwitch()
{
    QFETCH(QString, line1);
    QFETCH(int, formKind);
    QFETCH(bool, frames);
    QFETCH(bool, title);
    PrintFixture f;
    f.setting("LINE1", line1);
    f.addLine(standardLine);
    PrintFixture::handOver("ABCD4000123", 4, formKind);
    const report::Document d = f.print();

    // These shapes and captions appear or vanish together; the name is passed as the message so
    // that a failure tells which one differs.
    for (const char *name :
         {"QRShape10", "QRShape3", "QRShape4", "QRShape7", "QRShape6", "QRShape5", "QRShape2",
          "QRLabel6", "QRLabel2", "QRLabel9", "QRLabel28", "QRLabel19"})
        QVERIFY2(d.drew(name) == frames, name);
    QCOMPARE(d.drew("QRLabel1"), title);
    // The second and third signatures never print on this form.
    QVERIFY(!d.drew("QRShape11") && !d.drew("QRShape15"));
    QCOMPARE(d.textOf("QRLabel44"), QString(""));
    // Clinic header, tax number and data print on every paper.
    QCOMPARE(d.textOf("QRLabel30"), QString("เลขประจำตัวผู้เสียภาษี  0105551234567"));
    // The blanks at the end of this text and at the start of the contact and second address lines
    // are part of what is printed, so the comparison is exact about them.
    QCOMPARE(d.textOf("QRLabel21"),
             QString("123/4 ถนนสุขุมวิท แขวงคลองตัน เขตคลองเตย กรุงเทพมหานคร 10110 "));
    QCOMPARE(d.textOf("QRLabel22"), QString(" Tel. 02-123-4567 Email : info@jaidee.example"));
    QCOMPARE(d.textOf("custName"), QString("บริษัท ยาดี จำกัด"));
    QCOMPARE(d.textOf("QRLabel13"), QString("55 ถนนพระราม 4 แขวงสุริยวงศ์"));
    QCOMPARE(d.textOf("QRLabel18"), QString(" กรุงเทพมหานคร 10500 Tel. 02-222-3333"));
    QCOMPARE(d.textOf("QRLabel53"), QString("192.60"));
    QCOMPARE(d.textOf("QRDBText13"), QString("7"));
    QCOMPARE(d.textOf("proName"), standardLine.name);
}

void PrnOrd3Test::offsetsMoveTheContent()
{
    // Both prints use the same fixture and data, so a difference in position can only come from
    // the offsets. They act in millimetres: 3 moves the title down by 3.0 and 4.5 moves it right
    // by 4.5.
    PrintFixture f;
    f.addLine(standardLine);
    const report::Document plain = f.print();
    f.setting("PRN_TOP", 3);
    f.setting("PRN_LEFT", 4.5);
    const report::Document moved = f.print();
    const QRectF t0 = plain.opsOf("QRLabel1").first().rect;
    const QRectF t1 = moved.opsOf("QRLabel1").first().rect;
    QCOMPARE(t1.top() - t0.top(), 3.0);
    QCOMPARE(t1.left() - t0.left(), 4.5);
    // The bottom margin gives back what the top offset took: the footer moves down with it.
    const QRectF s0 = plain.opsOf("QRLabel58").first().rect;
    const QRectF s1 = moved.opsOf("QRLabel58").first().rect;
    QCOMPARE(s1.top() - s0.top(), 3.0);

    // An offset past the bottom base keeps the footer on the paper.
    f.setting("PRN_TOP", 20);
    const report::Document low = f.print();
    // Of the 20 asked for, the footer follows only 12.5 and then stops, with its lower edge still
    // within the page height.
    QCOMPARE(low.opsOf("QRLabel58").first().rect.bottom(),
             plain.opsOf("QRLabel58").first().rect.bottom() + 12.5);
    QVERIFY(low.opsOf("QRLabel58").first().rect.bottom() <= low.pageSizeMm.height() + 1e-6);
}

void PrnOrd3Test::logoNeverStopsThePrint()
{
    // Three cases in turn: no logo file, a logo file, and a file that is present but switched off.
    // The missing file must neither raise an error prompt nor change the totals.
    PrintFixture f;
    f.addLine(standardLine);
    f.removeLogo();
    const report::Document without = f.print();
    QVERIFY(!without.drew("QRImage1"));
    QCOMPARE(without.textOf("QRLabel53"), QString("192.60"));
    QCOMPARE(f.ui.count(ui::PromptKind::Error), 0);

    f.writeLogo();
    const report::Document with = f.print();
    QVERIFY(with.drew("QRImage1"));
    const double nameWithLogo = with.opsOf("QRLabel20").first().rect.left();
    QVERIFY(nameWithLogo > with.opsOf("QRImage1").first().rect.right());

    // The logo file is still in the folder here, so only LINE4 can keep it off the page. The
    // clinic name then moves left into the freed space, by more than 20 mm.
    f.setting("LINE4", "0");
    const report::Document off = f.print();
    QVERIFY(!off.drew("QRImage1"));
    QVERIFY(off.opsOf("QRLabel20").first().rect.left() < nameWithLogo - 20);
}

void PrnOrd3Test::englishCaptionsAndDates()
{
    PrintFixture f;
    f.addLine(standardLine);
    my_lang = "1";
    f.setting("HIDE_DATE", "0");
    const report::Document d = f.print();
    QCOMPARE(d.textOf("QRLabel6"), QString("Supply No"));
    QCOMPARE(d.textOf("QRLabel9"), QString("Description"));
    QCOMPARE(d.textOf("QRLabel19"), QString("Grand Total"));
    QCOMPARE(d.textOf("QRLabel48"), QString(""));
    // On kind 4 the title and the signature caption stay Thai in English mode, whereas the amount
    // in words is left blank.
    QCOMPARE(d.textOf("QRLabel1"), QString("ใบนำเข้า"));
    QCOMPARE(d.textOf("QRLabel25"), QString("ผู้รับของ"));
    QCOMPARE(d.textOf("QRLabel30"), QString("Tax ID  0105551234567"));
    QCOMPARE(d.textOf("QRLabel23"), QString(""));
    // HIDE_DATE stays 0 for both prints, so the language alone makes the difference: English
    // leaves both dates out and Thai shows them.
    QVERIFY(!d.drew("invDate") && !d.drew("dueDate"));

    my_lang = "0";
    const report::Document thai = f.print();
    QCOMPARE(thai.textOf("invDate"), QString("01/05/2567"));
    QCOMPARE(thai.textOf("dueDate"), QString("31/05/2567"));
    QCOMPARE(thai.textOf("QRLabel48"), QString("** ได้รับสินค้าตามรายการข้างบนนี้ถูกต้องแล้ว"));
    QVERIFY(thai.drew("QRLabel32"));
}

void PrnOrd3Test::purchaseOrderTitles()
{
    PrintFixture f;
    // Purchase orders are read from Tmpord and Tmpord1, not from order0 and order1, so the
    // document is seeded there and handed over as kind 6.
    f.header("Tmpord", "PORD6000007", 0);
    f.addLine("Tmpord1", "PORD6000007", standardLine);
    my_lang = "1";
    PrintFixture::handOver("PORD6000007", 6);
    const report::Document d = f.print();
    QCOMPARE(d.textOf("QRLabel1"), QString("Purchase Order"));
    QCOMPARE(d.textOf("QRLabel29"), QString("VAT"));
    QCOMPARE(d.textOf("QRLabel25"), QString("Order by"));
    QCOMPARE(d.textOf("QRLabel58"), QString("Manager"));
    QCOMPARE(d.textOf("QRLabel54"), QString("12.60"));
    QVERIFY(d.drew("QRLabel26") && !d.drew("QRLabel32"));

    my_lang = "0";
    // Renames the same order to kind 5 instead of seeding a second one. Kind 5 prints the
    // goods-received title and leaves the tax blank, where kind 6 printed 12.60 for the same line.
    f.folder.exec("update Tmpord set inv_no = 'PORD5000007'");
    f.folder.exec("update Tmpord1 set inv_no = 'PORD5000007'");
    PrintFixture::handOver("PORD5000007", 5);
    const report::Document odd = f.print();
    QCOMPARE(odd.textOf("QRLabel1"), QString("ใบนำเข้า"));
    QCOMPARE(odd.textOf("QRLabel14"), QString("Ref."));
    QCOMPARE(odd.textOf("QRLabel48"), QString("*** "));
    QCOMPARE(odd.textOf("QRLabel25"), QString("ผู้สั่งซื้อ"));
    QCOMPARE(odd.textOf("QRLabel54"), QString(""));
    QVERIFY(!odd.drew("QRDBText13") && !odd.drew("QRLabel26"));
}

void PrnOrd3Test::handOverIsCopiedWhenCreated()
{
    PrintFixture f;
    f.addLine(standardLine);
    // The form takes the number, kind and language when it is constructed. The changes after it
    // must not reach the print: kind 3 would blank the tax, and English would turn the supplier
    // caption into Supply No.
    TfPrnORD3 form;
    PrintFixture::handOver("ZZZZ3999999", 3);
    my_lang = "1";
    const report::Document d = form.render();
    QCOMPARE(d.textOf("QRLabel57"), QString("ABCD-4-000123"));
    QCOMPARE(d.textOf("QRLabel54"), QString("12.60"));
    QCOMPARE(d.textOf("QRLabel6"), QString("รหัสผู้ขาย"));
}

void PrnOrd3Test::numberDisplay_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("shown");
    QTest::newRow("full") << "ABCD4000123"
                          << "ABCD-4-000123";
    // A number too short to fill its three parts keeps both dashes, with nothing in place of the
    // missing parts.
    QTest::newRow("short") << "ABCD"
                           << "ABCD--";
    QTest::newRow("empty") << ""
                           << "--";
}

void PrnOrd3Test::numberDisplay()
{
    QFETCH(QString, number);
    QFETCH(QString, shown);
    QCOMPARE(PrintedDocumentNumber(number), shown);
}

void PrnOrd3Test::opensByName()
{
    PrintFixture f;
    f.addLine(standardLine);
    // The form has to be registered before it can be opened by name. Opening it prints the
    // document handed over by the fixture constructor, so one capture is expected although no form
    // pointer comes back.
    registerStockForms();
    QVERIFY(forms::isRegistered("TfPrnORD3"));
    QCOMPARE(forms::open("TfPrnORD3"), nullptr); // no window of its own
    QCOMPARE(f.capture.count(), 1);
    QCOMPARE(f.capture.last().textOf("QRLabel57"), QString("ABCD-4-000123"));
}

void PrnOrd3Test::receiptFormPrintsItsDocument()
{
    // Goes through the real receipt form instead of inserting rows, and does not call handOver:
    // the form's print button has to pass on the number it gave the document. PrintFixture is not
    // used, because the stock desk helpers seed their own data.
    DataFolderFixture f{testing::DataFolderFixture::noUser()};
    stocktest::seedRegisters(f);
    stocktest::applySettings(f, {QStringLiteral("1")});
    testing::ScriptedUi ui;
    testing::ReportCapture capture{ui};
    auto form = stocktest::openReceipt();
    stocktest::addDocument(form.get(), ui, "S01", "01/05/2567", "30 ว.");
    stocktest::addLine(form.get(), ui, {"P1", "L1", 2, 100, 10});
    stocktest::click(form.get(), "Button1"); // the line panel closed
    stocktest::click(form.get(), "SpeedButton9");
    QCOMPARE(capture.count(), 1);
    const report::Document &d = capture.last();
    QCOMPARE(d.textOf("QRLabel57"), QString("RCPT-4-000001"));
    QCOMPARE(d.textOf("custName"), QString("บริษัท ยาดี จำกัด"));
    QCOMPARE(d.textOf("proName"), QString("พาราเซตามอล 500"));
    QCOMPARE(d.textOf("attrib"), QString("L1"));
    QCOMPARE(d.textOf("QRLabel56"), QString("180.00"));
    QCOMPARE(d.textOf("QRLabel54"), QString("12.60"));
    QCOMPARE(d.textOf("QRLabel53"), QString("192.60"));
}

void PrnOrd3Test::unknownNumberPrintsAnEmptyDocument()
{
    PrintFixture f;
    // With the supplier gone as well, neither the document nor the supply table can provide a
    // name. The print must still give one framed page with zero totals and the words for 0.00.
    f.folder.exec("delete from supply");
    PrintFixture::handOver("NONE4000001", 4);
    const report::Document d = f.print();
    QCOMPARE(d.pageCount(), 1);
    QCOMPARE(d.textOf("custName"), QString(""));
    QCOMPARE(d.textOf("QRLabel13"), QString(""));
    QCOMPARE(d.textOf("QRLabel53"), QString("0.00"));
    QCOMPARE(d.textOf("QRLabel23"), "<" + ThaiBahtText("0.00") + ">");
    QVERIFY(d.drew("QRShape7"));
}

void PrnOrd3Test::pageLooksRight()
{
    PrintFixture f;
    f.writeLogo();
    f.folder.exec("update order0 set discount = 0, cust_name = 'บริษัท เภสัชภัณฑ์ไทยรุ่งเรือง"
                  " (ประเทศไทย) จำกัด (มหาชน)'");
    // Long texts and large figures put the column widths to the test, with amounts that agree:
    // 1200 x 12.75 = 15300, less 5 percent = 14535. The third line has no lot and a tax rate of 0.
    f.addLine({"P012345678901", "อะม็อกซีซิลลิน 500 มก. ชนิดแคปซูล (ยาปฏิชีวนะ)", "LOT-2567-0001", 1200,
               12.75, 5, 7, 14535});
    f.addLine({"P0002", "ยาแก้ไอน้ำดำ ตราเสือดาว ขนาด 60 มล.", "L2", 36, 35, 0, 7, 1260});
    f.addLine({"S0099", "ผ้าก๊อซปิดแผลปลอดเชื้อ ขนาด 3x3 นิ้ว", "", 500, 2.5, 0, 0, 1250});
    // Captions differ in length between the languages, so both are checked for text that does not
    // fit its box; the offending texts are listed in the failure message.
    for (const QString &lang : QStringList{"0", "1"}) {
        my_lang = lang;
        const report::Document d = f.print();
        f.capture.savePngs("prnord3-" + lang);
        const QStringList over = report::overflowingTexts(d);
        QVERIFY2(over.isEmpty(), qPrintable(over.join('\n')));
    }
}

// Supplies main with an application object, which the forms and fonts need. The moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(PrnOrd3Test)
#include "tst_prnord3.moc"
