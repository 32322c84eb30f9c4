// The receipt forms over a fixture database: totals in both tax modes, the header texts, the
// line order and the lines' money with two decimals, the paper-mode and tax-mode rules, the
// language switch, the two dispatch maps, and the life of a print form (hand-over copy, logo,
// release, failure).

#include "core/Globals.h"
#include "core/text/BahtText.h"
#include "platform/report/Fonts.h"
#include "printouts/receipts/ReceiptDispatch.h"
#include "printouts/receipts/ReceiptForm.h"
#include "tests/printouts/ReceiptFixture.h"

#include <QSqlDatabase>
#include <QtTest>

using printouts::ReceiptKind;
using testing::ReceiptFixture;
// Prints visits from the fixture database and compares the text, position or presence of named
// elements with exact values. Most cases follow one path: set up settings, visit and lines, then
// f.print() creates a form that copies the globals, reads the database and yields a document. The
// later tests cover what surrounds a form: choosing its kind from a setting, its own database
// connection during the preview, and the copy it takes at creation. Data is prepared before a form
// is created, and expected strings include their odd blanks on purpose.
Q_DECLARE_METATYPE(printouts::ReceiptKind)

class ReceiptsTest : public QObject
{
    Q_OBJECT
private slots:
    void pageReceiptTotals_data();
    void pageReceiptTotals();
    void slipTotals_data();
    void slipTotals();
    void headerTexts_data();
    void headerTexts();
    void noAppointmentAndNoTaxId();
    void linesInAutoOrderWithTheirOwnValues();
    void lineAmountsWithTwoDecimals_data();
    void lineAmountsWithTwoDecimals();
    void paperAndTaxRules_data();
    void paperAndTaxRules();
    void languageSwitch_data();
    void languageSwitch();
    void dispatchMaps_data();
    void dispatchMaps();
    void printFromASettingAndRelease();
    void handOverValuesCopiedAtCreation();
    void logoPrintedOnlyWhenItsFileLoads();
    void printOffsetsMoveTheContent_data();
    void printOffsetsMoveTheContent();
};

void ReceiptsTest::pageReceiptTotals_data()
{
    // Tax mode: "0" is the lump sum and "1" is VAT. It decides whether the discount or the tax
    // enters the total.
    QTest::addColumn<QString>("fPer1");
    QTest::addColumn<bool>("lines");
    QTest::addColumn<double>("discount");
    QTest::addColumn<QStringList>("amounts"); // net sum, tax, discount, after discount, total
    // Compared character by character, with the brackets and the blanks inside them, which differ
    // between the amounts.
    QTest::addColumn<QString>("words");
    // 370.00 - 20.00 = 350.00. The lines carry a tax rate, but in this mode it must not add
    // anything.
    QTest::newRow("lump sum: discount taken off, line rate adds no tax")
        << "0" << true << 20.0 << QStringList{"370.00", "0.00", "20.00", "350.00", "350.00"}
        << "< สามร้อยห้าสิบบาทถ้วน>";
    // 370.00 + 18.90 = 388.90. The tax is 7 % of 270.00, not of 370.00, because it follows the
    // rates of the single lines. The visit's discount of 20 prints as 0.00 and is not subtracted.
    QTest::newRow("VAT: line tax added, discount ignored")
        << "1" << true << 20.0 << QStringList{"370.00", "18.90", "0.00", "370.00", "388.90"}
        << "< สามร้อยแปดสิบแปดบาท เก้าสิบสตางค์ >";
    // With no lines the discount of 20 must not lead to a total of -20.00; it prints as 0.00 too.
    QTest::newRow("lump sum without lines: the discount is not applied")
        << "0" << false << 20.0 << QStringList{"0.00", "0.00", "0.00", "0.00", "0.00"}
        << "<ศูนย์บาทถ้วน>";
    // Differs from the VAT row above: with no lines and no discount the text is empty, not "0.00".
    QTest::newRow("VAT without lines and without discount: discount text empty")
        << "1" << false << 0.0 << QStringList{"0.00", "0.00", "", "0.00", "0.00"} << "<ศูนย์บาทถ้วน>";
    // 370.00 - 500.00 = -130.00 stays negative in figures, while the words fall back to zero.
    QTest::newRow("discount larger than the sum: negative total, words of zero")
        << "0" << true << 500.0 << QStringList{"370.00", "0.00", "500.00", "-130.00", "-130.00"}
        << "<ศูนย์บาทถ้วน>";
}

void ReceiptsTest::pageReceiptTotals()
{
    QFETCH(QString, fPer1);
    QFETCH(bool, lines);
    QFETCH(double, discount);
    QFETCH(QStringList, amounts);
    QFETCH(QString, words);
    ReceiptFixture f;
    f.settings(fPer1, 2); // neither paper: every amount prints
    f.visit(discount, 7);
    if (lines)
        f.standardLines();
    const report::Document d = f.print(ReceiptKind::TrOut5);
    // Same order as the amounts column; the two lists are matched by index.
    const QStringList names = {"netSum", "tax", "discount", "afterDiscount", "total"};
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(d.textOf(names.at(i)), amounts.at(i));
    QCOMPARE(d.textOf("words"), words);
    // The half-Letter form runs the same totals.
    const report::Document half = f.print(ReceiptKind::TrOut4);
    QCOMPARE(half.textOf("total"), amounts.at(4));
}

void ReceiptsTest::slipTotals_data()
{
    // The slips take their discount from SDISC, which is a different value from the discount of
    // the page receipts.
    QTest::addColumn<QString>("taxSystem");
    QTest::addColumn<bool>("lines");
    QTest::addColumn<double>("sdisc");
    // One row of the slip serves both modes: it shows the discount in lump sum and the tax
    // otherwise, so caption and amount are checked together.
    QTest::addColumn<QStringList>("expected"); // net sum, row caption, row amount, total
    QTest::newRow("lump sum: SDISC taken off")
        << "0" << true << 20.0 << QStringList{"370.00", "ส่วนลดรวม", "20.00", "350.00"};
    // 370.00 + 18.90 = 388.90; the SDISC of 20 is left out in this mode.
    QTest::newRow("VAT: tax of the lines added")
        << "1" << true << 20.0 << QStringList{"370.00", "ภาษี 7%", "18.90", "388.90"};
    // Here the slips differ from the page receipts: SDISC is subtracted even without lines, 0.00 -
    // 30.00 = -30.00.
    QTest::newRow("no lines in lump sum: the negative of SDISC")
        << "0" << false << 30.0 << QStringList{"0.00", "ส่วนลดรวม", "30.00", "-30.00"};
    // Anything but "0" selects the VAT caption, but only "1" computes a tax. With "2" neither tax
    // nor discount changes the 370.00.
    QTest::newRow("tax system other than 0 and 1: VAT row, no tax computed")
        << "2" << true << 20.0 << QStringList{"370.00", "ภาษี 7%", "0.00", "370.00"};
}

void ReceiptsTest::slipTotals()
{
    QFETCH(QString, taxSystem);
    QFETCH(bool, lines);
    QFETCH(double, sdisc);
    QFETCH(QStringList, expected);
    ReceiptFixture f;
    f.settings(taxSystem);
    // The page discount is 0, so a slip that read it in place of SDISC would fail the lump-sum
    // rows.
    f.visit(0, 7, sdisc);
    if (lines)
        f.standardLines();
    // The wide and the narrow slip must agree on all four values.
    for (ReceiptKind kind : {ReceiptKind::TrOutSLIP, ReceiptKind::TrOutSLIP25}) {
        const report::Document d = f.print(kind);
        QCOMPARE(d.textOf("netSum"), expected.at(0));
        QCOMPARE(d.textOf("capTaxOrDiscount"), expected.at(1));
        QCOMPARE(d.textOf("taxOrDiscount"), expected.at(2));
        QCOMPARE(d.textOf("total"), expected.at(3));
    }
}

void ReceiptsTest::headerTexts_data()
{
    QTest::addColumn<ReceiptKind>("kind");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("expected");
    // The leading blank belongs to the printed text and must match too.
    const QString address = " 123/4 ถนนสุขุมวิท แขวงคลองตัน เขตคลองเตย กรุงเทพมหานคร 10110";
    const QString contact = "Tel. 02-123-4567 Fax. 02-765-4321 Email : info@jaidee.example";
    // The part the layouts share. A4 puts "*** " before it and Letter a single blank, as the two
    // appointment rows show.
    const QString appointment = "นัดตรวจครั้งต่อไปวันที่ 22/01/2568  เวลา 10:30 เพื่อตรวจติดตามอาการ";
    // ABCD1000123 is split after 4 and 5 characters. The A4 form and its Letter twin print the
    // dashes; TrOut2 and the slips print the stored text.
    QTest::newRow("A4 number") << ReceiptKind::TrOut5 << "number"
                               << "ABCD-1-000123";
    QTest::newRow("Letter twin number") << ReceiptKind::TPrnDO5 << "number"
                                        << "ABCD-1-000123";
    QTest::newRow("Letter number as stored") << ReceiptKind::TrOut2 << "number"
                                             << "ABCD1000123";
    QTest::newRow("slip number") << ReceiptKind::TrOutSLIP << "number"
                                 << "ABCD1000123";
    QTest::newRow("title") << ReceiptKind::TrOut3 << "title"
                           << "ใบเสร็จรับเงิน";
    // The stored clinic name has a blank at both ends: A4 keeps them, Letter removes them.
    QTest::newRow("A4 name untrimmed") << ReceiptKind::TrOut5 << "clinicName"
                                       << " คลินิกหมอใจดี ";
    QTest::newRow("Letter name trimmed") << ReceiptKind::TrOut2 << "clinicName"
                                         << "คลินิกหมอใจดี";
    QTest::newRow("address") << ReceiptKind::TrOut5 << "clinicAddress" << address;
    QTest::newRow("half-Letter address") << ReceiptKind::TrOut4 << "clinicAddress" << address;
    QTest::newRow("A4 contact") << ReceiptKind::TrOut5 << "clinicContact" << contact;
    // Same text as on A4, with one blank in front.
    QTest::newRow("half-Letter contact") << ReceiptKind::TrOut3 << "clinicContact"
                                         << " " + contact;
    QTest::newRow("tax ID") << ReceiptKind::TPrnDO5 << "taxId"
                            << "เลขประจำตัวผู้เสียภาษี  0105551234567";
    QTest::newRow("A4 appointment") << ReceiptKind::TrOut5 << "appointment"
                                    << "*** " + appointment;
    QTest::newRow("Letter appointment") << ReceiptKind::TrOut2 << "appointment"
                                        << " " + appointment;
    // A4 breaks the address before the province; the half-Letter form joins the same two parts
    // with two blanks.
    QTest::newRow("patient address line 1") << ReceiptKind::TrOut5 << "custAddress1"
                                            << "99 หมู่ 2  ตำบลบางพูด อำเภอปากเกร็ด";
    QTest::newRow("patient address line 2") << ReceiptKind::TrOut5 << "custAddress2"
                                            << "นนทบุรี  11120";
    QTest::newRow("patient address one line") << ReceiptKind::TrOut3 << "custAddress"
                                              << "99 หมู่ 2  ตำบลบางพูด อำเภอปากเกร็ด  นนทบุรี  11120";
    QTest::newRow("treatment") << ReceiptKind::TrOut2 << "treatment"
                               << "ไข้หวัด ไอ เจ็บคอ";
    QTest::newRow("patient code") << ReceiptKind::TrOut5 << "custNo"
                                  << "C001";
    QTest::newRow("slip heading") << ReceiptKind::TrOutSLIP25 << "title"
                                  << "ใบเสร็จรับเงิน";
    QTest::newRow("slip line 2") << ReceiptKind::TrOutSLIP << "clinicLine2"
                                 << "แขวงคลองตัน เขตคลองเตย กรุงเทพมหานคร 10110";
    // The leading blank is the separator before the telephone number, and it stays although
    // nothing stands before it on this line.
    QTest::newRow("slip line 3") << ReceiptKind::TrOutSLIP << "clinicLine3"
                                 << " Tel. 02-123-4567";
    QTest::newRow("narrow slip line 2") << ReceiptKind::TrOutSLIP25 << "clinicLine2"
                                        << "แขวงคลองตัน เขตคลองเตย";
    QTest::newRow("narrow slip line 3") << ReceiptKind::TrOutSLIP25 << "clinicLine3"
                                        << "กรุงเทพมหานคร 10110 Tel. 02-123-4567";
    QTest::newRow("slip patient trimmed") << ReceiptKind::TrOutSLIP << "custName"
                                          << "นางสาวสมหญิง ใจงาม";
    QTest::newRow("slip card") << ReceiptKind::TrOutSLIP << "custCard"
                               << "3100100123456";
    QTest::newRow("slip doctor") << ReceiptKind::TrOutSLIP << "makerName"
                                 << "นพ.สมชาย รักษาดี";
    QTest::newRow("slip e-mail") << ReceiptKind::TrOutSLIP25 << "email"
                                 << "info@jaidee.example";
}

void ReceiptsTest::headerTexts()
{
    QFETCH(ReceiptKind, kind);
    QFETCH(QString, element);
    QFETCH(QString, expected);
    ReceiptFixture f;
    f.standardLines();
    // Uses the fixture's own settings and visit, so a changed default there shows up here as a
    // changed header text.
    QCOMPARE(f.print(kind).textOf(element), expected);
}

void ReceiptsTest::noAppointmentAndNoTaxId()
{
    ReceiptFixture f;
    f.folder.exec("update service set app_date = '  /  /    '");
    f.folder.exec("update service set app_date = '          '");
    // Without a number the caption must go as well, so the whole tax ID text is expected empty and
    // not just its end.
    f.folder.exec("update norvasys set OF_TAXID = ''");
    for (ReceiptKind kind : {ReceiptKind::TrOut5, ReceiptKind::TPrnDO5, ReceiptKind::TrOut2,
                             ReceiptKind::TrOut3, ReceiptKind::TrOut4}) {
        const report::Document d = f.print(kind);
        // A visit without an appointment prints a single dot, not an empty text.
        QCOMPARE(d.textOf("appointment"), QString("."));
        QCOMPARE(d.textOf("taxId"), QString(""));
    }
    for (ReceiptKind kind : {ReceiptKind::TrOutSLIP, ReceiptKind::TrOutSLIP25})
        QCOMPARE(f.print(kind).textOf("taxId"), QString(""));
}

void ReceiptsTest::linesInAutoOrderWithTheirOwnValues()
{
    ReceiptFixture f;
    f.clearLines();
    // Stored in the order 30, 10, 20, so a form that printed in storage order would show C first.
    f.addLine({30, "C", "ค่ายา C", 1, 10, 0, 0, 10});
    // 3 x 100 less 10 % is 270; the stored 999 is wrong on purpose, to tell a stored sum from a
    // computed one.
    f.addLine({10, "A", "ค่าตรวจ A", 3, 100, 10, 7, 999}); // stored SUM printed as stored
    // A fractional quantity prints as "2.5", without padding to two decimals.
    f.addLine({20, "B", "ค่าทำแผล B", 2.5, 40, 0, 0, 100});
    const report::Document a4 = f.print(ReceiptKind::TrOut5);
    QStringList codes, names, qty, sums;
    for (const auto &op : a4.opsOf("lineCode"))
        codes << op.text;
    for (const auto &op : a4.opsOf("lineName"))
        names << op.text;
    for (const auto &op : a4.opsOf("lineQty"))
        qty << op.text;
    for (const auto &op : a4.opsOf("lineSum"))
        sums << op.text;
    QCOMPARE(codes, QStringList({"A", "B", "C"}));
    QCOMPARE(names, QStringList({"ค่าตรวจ A", "ค่าทำแผล B", "ค่ายา C"}));
    QCOMPARE(qty, QStringList({"3", "2.5", "1"}));
    QCOMPARE(sums, QStringList({"999.00", "100.00", "10.00"}));
    // 270 + 100 + 10 = 380. Adding up the stored sums would give 1,109.00.
    QCOMPARE(a4.textOf("netSum"), QString("380.00")); // computed, not the stored SUM

    // The printed numbers count the rows; they are not the stored 10, 20 and 30.
    QStringList numbers;
    for (const auto &op : f.print(ReceiptKind::TrOut2).opsOf("lineNo"))
        numbers << op.text;
    QCOMPARE(numbers, QStringList({"1", "2", "3"}));
    // The slips follow the same rule as A4: stored sums in the lines, sorted by the stored number.
    QStringList slipSums;
    for (const auto &op : f.print(ReceiptKind::TrOutSLIP25).opsOf("lineSum"))
        slipSums << op.text;
    QCOMPARE(slipSums, QStringList({"999.00", "100.00", "10.00"}));
}

void ReceiptsTest::lineAmountsWithTwoDecimals_data()
{
    QTest::addColumn<ReceiptKind>("kind");
    // False for the slips, which have no unit price column; for them an empty list of prices is
    // expected.
    QTest::addColumn<bool>("priceColumn");
    for (ReceiptKind kind : {ReceiptKind::TrOut5, ReceiptKind::TPrnDO5, ReceiptKind::TrOut2,
                             ReceiptKind::TrOut3, ReceiptKind::TrOut4})
        QTest::newRow(qPrintable(printouts::receiptClassName(kind))) << kind << true;
    QTest::newRow("TrOutSLIP") << ReceiptKind::TrOutSLIP << false;
    QTest::newRow("TrOutSLIP25") << ReceiptKind::TrOutSLIP25 << false;
}

// Every receipt prints the money of its lines as the screen shows it: "5.00", not "5".
void ReceiptsTest::lineAmountsWithTwoDecimals()
{
    QFETCH(ReceiptKind, kind);
    QFETCH(bool, priceColumn);
    ReceiptFixture f;
    f.clearLines();
    // 2 x 2.50 gives a whole number, the case in which the decimals are easily lost.
    f.addLine({1, "A", "ค่ายา", 2, 2.5, 0, 0, 5});
    f.addLine({2, "B", "ค่าตรวจ", 1, 105, 0, 0, 105});
    // Needs both the thousands comma and the two decimals.
    f.addLine({3, "C", "ค่าหัตถการ", 1, 1200, 0, 0, 1200});
    const report::Document d = f.print(kind);
    QStringList sums, prices, qty;
    for (const auto &op : d.opsOf("lineSum"))
        sums << op.text;
    for (const auto &op : d.opsOf("linePrice"))
        prices << op.text;
    for (const auto &op : d.opsOf("lineQty"))
        qty << op.text;
    QCOMPARE(sums, QStringList({"5.00", "105.00", "1,200.00"}));
    QCOMPARE(prices, priceColumn ? QStringList({"2.50", "105.00", "1,200.00"}) : QStringList());
    // The money format must not spread to the quantities: "2" and not "2.00".
    QCOMPARE(qty, QStringList({"2", "1", "1"}));
    // The decimals make the amounts wider, so their boxes are checked here as well.
    QVERIFY2(report::overflowingTexts(d).isEmpty(),
             qPrintable(report::overflowingTexts(d).join("\n")));
}

void ReceiptsTest::paperAndTaxRules_data()
{
    QTest::addColumn<ReceiptKind>("kind");
    // Paper mode: 0 is blank paper, where the form draws its own frames and captions. A
    // pre-printed form gets the values, as its frames and captions are already on the paper.
    QTest::addColumn<int>("blank");
    QTest::addColumn<QString>("fPer1");
    QTest::addColumn<double>("discount");
    QTest::addColumn<int>("taxRate");
    // The lists name elements of the layout. A row need not mention all of them; what it leaves
    // out is not checked.
    QTest::addColumn<QStringList>("printed");
    QTest::addColumn<QStringList>("notPrinted");
    // Expected on all rows below, whatever the paper or the tax mode.
    const QStringList always = {"title", "clinicName", "taxId",    "number",
                                "total", "words",      "lineName", "appointment"};
    // With a rate of 7 and a discount of 10 both groups print, captions and amounts, and the
    // second list is empty.
    QTest::newRow("A4 blank, VAT, discount")
        << ReceiptKind::TrOut5 << 0 << "1" << 10.0 << 7
        << always + QStringList{"headBox",       "headRule",  "colBox",
                                "footRule",      "wordsBox",  "capCustNo",
                                "colCode",       "capNetSum", "capTotal",
                                "payBy",         "payBank",   "capTax",
                                "capPercent",    "taxRate",   "tax",
                                "capDiscount",   "discount",  "capAfterDiscount",
                                "afterDiscount", "sign4",     "signLine4"}
        << QStringList{};
    // With no rate and no discount on blank A4, both groups vanish with their captions and
    // amounts, while the net sum stays.
    QTest::newRow("A4 blank, lump sum, no discount")
        << ReceiptKind::TrOut5 << 0 << "0" << 0.0 << 0
        << always + QStringList{"headBox", "payBy", "capNetSum", "netSum"}
        << QStringList{"capTax",      "capPercent", "taxRate",          "tax",
                       "capDiscount", "discount",   "capAfterDiscount", "afterDiscount"};
    // Only frames, captions and signature lines go. Amounts keep printing, and so does the payment
    // box with payBy and payCash.
    QTest::newRow("A4 pre-printed, VAT, discount")
        << ReceiptKind::TrOut5 << 1 << "1" << 10.0 << 7
        << always + QStringList{"payBy",    "payCash",       "taxRate", "tax",
                                "discount", "afterDiscount", "netSum",  "custName"}
        << QStringList{"headBox",     "headRule",         "colBox",     "footRule",
                       "wordsBox",    "capCustNo",        "capDueDate", "colCode",
                       "capNetSum",   "capTotal",         "capTax",     "capPercent",
                       "capDiscount", "capAfterDiscount", "sign1",      "signLine1"};
    // Value 2 is neither blank nor pre-printed, so nothing is hidden, not even tax and discount
    // with both at 0. The totals tests use this value to get all amounts on paper.
    QTest::newRow("Letter twin, other paper value: everything")
        << ReceiptKind::TPrnDO5 << 2 << "0" << 0.0 << 0
        << always + QStringList{"headBox",     "capTax",   "taxRate",          "tax",
                                "capDiscount", "discount", "capAfterDiscount", "sign1"}
        << QStringList{};
    // On TrOut2 the tax mode decides: lump sum hides the tax group but keeps the discount, even
    // though it is 0.
    QTest::newRow("Letter blank, lump sum")
        << ReceiptKind::TrOut2 << 0 << "0" << 0.0 << 0
        << always + QStringList{"colBox",   "headRule", "capNetSum", "capDiscount",
                                "discount", "sign3",    "capRemark"}
        << QStringList{"capTax", "capPercent", "taxRate", "tax"};
    // The reverse of the row above: VAT hides the discount although the visit has one of 10.
    QTest::newRow("Letter blank, VAT")
        << ReceiptKind::TrOut2 << 0 << "1" << 10.0 << 7
        << always + QStringList{"capTax", "capPercent", "taxRate", "tax", "capNetSum"}
        << QStringList{"capDiscount", "discount"};
    // The pre-printed Letter keeps the discount amount even in VAT mode, where blank paper drops
    // it. The last check of the test expects it as "0.00".
    QTest::newRow("Letter pre-printed, VAT: discount amount kept")
        << ReceiptKind::TrOut2 << 1 << "1" << 0.0 << 7
        << always + QStringList{"discount", "taxRate", "tax", "netSum", "treatment"}
        << QStringList{"capDiscount", "capTax",   "capPercent", "colBox", "headRule",
                       "footRule",    "wordsBox", "capNumber",  "colNo",  "capTotal",
                       "capRemark",   "sign1",    "signLine1"};
    // With neither tax nor discount the net sum would equal the total, so the half-Letter form
    // drops it too and prints the total alone.
    QTest::newRow("half Letter blank, no tax rate, no discount")
        << ReceiptKind::TrOut3 << 0 << "0" << 0.0 << 0
        << always + QStringList{"capTotal", "footRule", "footRule2", "sign2", "colCode"}
        << QStringList{"capNetSum",     "netSum", "capDiscount", "discount", "capAfterDiscount",
                       "afterDiscount", "capTax", "capPercent",  "taxRate",  "tax"};
    // A discount of 20 brings back the net sum and the amount after discount, while the tax group
    // stays hidden because there is no rate.
    QTest::newRow("half Letter blank, lump sum with discount")
        << ReceiptKind::TrOut4 << 0 << "0" << 20.0 << 0
        << always + QStringList{"capNetSum",        "netSum",        "capDiscount", "discount",
                                "capAfterDiscount", "afterDiscount", "colNo"}
        << QStringList{"capTax", "capPercent", "taxRate", "tax"};
    // Value 5 behaves like pre-printed paper here: captions, rules and signatures go and the
    // amounts stay. A rate of 7 is enough to bring back the net sum.
    QTest::newRow("half Letter pre-printed, VAT with rate")
        << ReceiptKind::TrOut3 << 5 << "1" << 0.0 << 7
        << always + QStringList{"netSum", "taxRate", "tax"}
        << QStringList{"capNetSum", "capTax", "capPercent", "footRule",    "footRule2", "colCode",
                       "capTotal",  "sign1",  "signLine1",  "capDiscount", "discount"};
}

void ReceiptsTest::paperAndTaxRules()
{
    QFETCH(ReceiptKind, kind);
    QFETCH(int, blank);
    QFETCH(QString, fPer1);
    QFETCH(double, discount);
    QFETCH(int, taxRate);
    QFETCH(QStringList, printed);
    QFETCH(QStringList, notPrinted);
    ReceiptFixture f;
    f.settings(fPer1, blank);
    f.visit(discount, taxRate);
    f.standardLines();
    const report::Document d = f.print(kind);
    // The message names the element, because the row name alone would not tell which of the many
    // failed.
    for (const QString &name : printed)
        QVERIFY2(d.drew(name), qPrintable(name + " should print"));
    for (const QString &name : notPrinted)
        QVERIFY2(!d.drew(name), qPrintable(name + " should not print"));
    // Tied to the text of the row name: if that row is renamed, this check no longer runs and
    // nothing reports it.
    if (QTest::currentDataTag() == QLatin1String("Letter pre-printed, VAT: discount amount kept"))
        QCOMPARE(d.textOf("discount"), QString("0.00"));
}

void ReceiptsTest::languageSwitch_data()
{
    QTest::addColumn<ReceiptKind>("kind");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("expected");
    // Built with the same function the form needs, so the rows check which language is chosen and
    // where it appears, not the English wording. 350.00 is the 370.00 of the lines less the
    // discount of 20.
    const QString engWords = '<' + EngBahtText("350.00") + '>';
    const QString thaiWords = "< สามร้อยห้าสิบบาทถ้วน>";
    const QString engTax = "Tax ID. 0105551234567";
    const QString thaiTax = "เลขประจำตัวผู้เสียภาษี  0105551234567";
    using K = ReceiptKind;
    // The table shows how far language "1" reaches in each layout: captions, tax ID and words on
    // TrOut5 and TrOut3, the tax ID but not the words on TrOut2, and none of the checked texts on
    // TPrnDO5 and TrOut4.
    QTest::newRow("A4 English caption") << K::TrOut5 << "1"
                                        << "capCustNo"
                                        << "Cust ID.";
    QTest::newRow("A4 English column") << K::TrOut5 << "1"
                                       << "colName"
                                       << "Product name";
    QTest::newRow("A4 English total") << K::TrOut5 << "1"
                                      << "capTotal"
                                      << "Grand Total";
    QTest::newRow("A4 English signature") << K::TrOut5 << "1"
                                          << "sign2"
                                          << "Staff";
    QTest::newRow("A4 English tax ID") << K::TrOut5 << "1"
                                       << "taxId" << engTax;
    QTest::newRow("A4 English words") << K::TrOut5 << "1"
                                      << "words" << engWords;
    // The payment box has no English caption, so its text must survive the switch.
    QTest::newRow("A4 payment box stays Thai") << K::TrOut5 << "1"
                                               << "payBy"
                                               << "ชำระเงินโดย";
    QTest::newRow("A4 Thai") << K::TrOut5 << "0"
                             << "capCustNo"
                             << "รหัสลูกค้า";
    // Language "2" separates two rules: the captions turn English for "1", but the words do so for
    // "2" as well, as the next row shows.
    QTest::newRow("A4 language 2: Thai captions") << K::TrOut5 << "2"
                                                  << "capCustNo"
                                                  << "รหัสลูกค้า";
    QTest::newRow("A4 language 2: English words") << K::TrOut5 << "2"
                                                  << "words" << engWords;
    // Although it is the twin of the A4 form, this layout ignores the language in captions, tax ID
    // and words.
    QTest::newRow("Letter twin always Thai") << K::TPrnDO5 << "1"
                                             << "capCustNo"
                                             << "รหัสลูกค้า";
    QTest::newRow("Letter twin Thai tax ID") << K::TPrnDO5 << "1"
                                             << "taxId" << thaiTax;
    QTest::newRow("Letter twin Thai words") << K::TPrnDO5 << "1"
                                            << "words" << thaiWords;
    QTest::newRow("Letter Thai captions") << K::TrOut2 << "1"
                                          << "capReceivedFrom"
                                          << "ได้รับเงินจาก";
    // The one text of TrOut2 in this table that follows the language; its captions and words stay
    // Thai.
    QTest::newRow("Letter English tax ID") << K::TrOut2 << "1"
                                           << "taxId" << engTax;
    QTest::newRow("Letter Thai words") << K::TrOut2 << "1"
                                       << "words" << thaiWords;
    QTest::newRow("half Letter NO.") << K::TrOut3 << "1"
                                     << "capNumber"
                                     << "NO.";
    QTest::newRow("half Letter Date") << K::TrOut3 << "1"
                                      << "capDate"
                                      << "Date";
    QTest::newRow("half Letter Remark") << K::TrOut3 << "1"
                                        << "capRemark"
                                        << "Remark";
    QTest::newRow("half Letter English words") << K::TrOut3 << "1"
                                               << "words" << engWords;
    // TrOut3 and TrOut4 are close relatives, but only TrOut3 turns English.
    QTest::newRow("numbered half Letter Thai") << K::TrOut4 << "1"
                                               << "capNumber"
                                               << "เลขที่";
    QTest::newRow("numbered half Letter tax ID") << K::TrOut4 << "1"
                                                 << "taxId" << thaiTax;
}

void ReceiptsTest::languageSwitch()
{
    QFETCH(ReceiptKind, kind);
    QFETCH(QString, lang);
    QFETCH(QString, element);
    QFETCH(QString, expected);
    ReceiptFixture f;
    f.settings("0");
    f.visit(20, 0);
    f.standardLines();
    // Must be set before f.print(), since the form copies the language when it is created.
    my_lang = lang;
    QCOMPARE(f.print(kind).textOf(element), expected);
}

void ReceiptsTest::dispatchMaps_data()
{
    QTest::addColumn<QString>("setting");
    // Class names of the forms for the two places of printing. An empty text means that the
    // setting has no form there.
    QTest::addColumn<QString>("station");
    QTest::addColumn<QString>("counter");
    QTest::newRow("0") << "0"
                       << "TrOut5"
                       << "TPrnDO5";
    QTest::newRow("1") << "1"
                       << "TrOut2"
                       << "TrOut2";
    // Settings 2 and 3 are crossed: the station prints TrOut3 for 2 and TrOut4 for 3, the counter
    // the other way round. Sharing one map between them would swap these layouts.
    QTest::newRow("2") << "2"
                       << "TrOut3"
                       << "TrOut4";
    QTest::newRow("3") << "3"
                       << "TrOut4"
                       << "TrOut3";
    // From 4 on the maps part: the station has slips for 4 and 5, the counter falls back to
    // TPrnDO5 for 4 and has nothing for 5.
    QTest::newRow("4") << "4"
                       << "TrOutSLIP"
                       << "TPrnDO5";
    QTest::newRow("5") << "5"
                       << "TrOutSLIP25"
                       << "";
    QTest::newRow("6") << "6"
                       << ""
                       << "";
    QTest::newRow("-1") << "-1"
                        << ""
                        << "";
    // The setting may carry blanks around the number; " 2 " must act like "2".
    QTest::newRow("blank around") << " 2 "
                                  << "TrOut3"
                                  << "TrOut4";
    // Text that is no number must end at "no form", not at layout 0, which would print TrOut5.
    QTest::newRow("not a number") << "x"
                                  << ""
                                  << "";
}

void ReceiptsTest::dispatchMaps()
{
    QFETCH(QString, setting);
    QFETCH(QString, station);
    QFETCH(QString, counter);
    const int n = printouts::layoutNumber(setting);
    QCOMPARE(printouts::receiptClassName(printouts::stationReceipt(n)), station);
    QCOMPARE(printouts::receiptClassName(printouts::counterReceipt(n)), counter);
    for (const auto kind : {printouts::stationReceipt(n), printouts::counterReceipt(n)}) {
        const auto form = printouts::createReceipt(kind);
        // Without a form createReceipt() gives null and the class name is empty, so both sides
        // compare as empty. Otherwise the form's object name must equal its class name.
        QCOMPARE(form ? form->objectName() : QString(), printouts::receiptClassName(kind));
    }
}

void ReceiptsTest::printFromASettingAndRelease()
{
    ReceiptFixture f;
    f.standardLines();
    // During the preview the form holds its own connection; once closed, nothing is left.
    QStringList duringPreview;
    // Called while the prompt is open, the one moment at which the form's connection can be seen
    // from outside.
    f.ui.decide = [&](const ui::Prompt &p, ui::Answer &) {
        if (p.kind == ui::PromptKind::Preview)
            duringPreview = QSqlDatabase::connectionNames();
        return false;
    };
    // Connection names are global to the process and the fixture has its own, so the test compares
    // with this list and not with an empty one.
    const QStringList before = QSqlDatabase::connectionNames();
    QVERIFY(printouts::printStationReceipt("2"));
    QCOMPARE(f.capture.last().title, QString("QrOut3"));
    // Exactly one connection more than before, which belongs to the form.
    QCOMPARE(duringPreview.size(), before.size() + 1);
    // Comparing the names, not just the count, proves that the form's own connection was removed.
    QCOMPARE(QSqlDatabase::connectionNames(), before);

    QVERIFY(printouts::printCounterReceipt("4"));
    QCOMPARE(f.capture.last().title, QString("PrnDO"));

    // No form for the setting: the user is told, nothing is previewed.
    f.ui.clear();
    // Setting 5 is valid at the station but has no counter form, so this also checks that the
    // counter uses its own map.
    QVERIFY(!printouts::printCounterReceipt("5"));
    QVERIFY(!printouts::printStationReceipt("abc"));
    QCOMPARE(f.ui.previews(), 0);
    QCOMPARE(f.ui.count(ui::PromptKind::Message), 2);
    // The message quotes the refused setting in brackets, so that the user can find it.
    QVERIFY(f.ui.texts().at(0).contains("(5)"));

    // A database that cannot be read: the error's message, no receipt.
    f.ui.clear();
    // The folder does not exist, so the database cannot be opened. This comes last because the
    // changed global would make later prints fail too.
    my_conn_string = f.folder.workingFolder() + "/no/such/folder/clinic.db";
    QVERIFY(!printouts::printStationReceipt("0"));
    QCOMPARE(f.ui.previews(), 0);
    QCOMPARE(f.ui.count(ui::PromptKind::Error), 1);
    // The failed attempt must not leave its connection behind either.
    QCOMPARE(QSqlDatabase::connectionNames(), before);
}

void ReceiptsTest::handOverValuesCopiedAtCreation()
{
    ReceiptFixture f;
    f.standardLines();
    // Both forms exist before the globals change; the order is the point of the test. A form that
    // read a global only while printing would pick up the new values below.
    const auto page = printouts::createReceipt(ReceiptKind::TrOut5);
    const auto slip = printouts::createReceipt(ReceiptKind::TrOutSLIP);
    // A number with no visit behind it, so a form that used it would find neither patient nor
    // lines.
    my_receipt_serv_no = my_roll_serv_no = "ZZZZ2999999";
    my_roll_date = "01/01/2500";
    my_roll_head = "other";
    my_lang = "1";
    page->preview();
    QCOMPARE(f.capture.last().textOf("number"), QString("ABCD-1-000123"));
    QCOMPARE(f.capture.last().textOf("custName"), QString("นางสาวสมหญิง ใจงาม"));
    // Still Thai: the language, too, is fixed when the form is created.
    QCOMPARE(f.capture.last().textOf("capCustNo"), QString("รหัสลูกค้า"));
    slip->preview();
    QCOMPARE(f.capture.last().textOf("number"), QString("ABCD1000123"));
    QCOMPARE(f.capture.last().textOf("servDate"), QString("15/01/2568"));
    QCOMPARE(f.capture.last().textOf("title"), QString("ใบเสร็จรับเงิน"));
    // The lines are read at preview time, but with the copied number, so the original visit's
    // 370.00 appears.
    QCOMPARE(f.capture.last().textOf("netSum"), QString("370.00"));
}

void ReceiptsTest::logoPrintedOnlyWhenItsFileLoads()
{
    ReceiptFixture f;
    // The third value switches LOGO on; no logo file has been written yet.
    f.settings("0", 0, 1);
    const double left = 0; // PRN_LEFT
    report::Document d = f.print(ReceiptKind::TrOut5);
    QVERIFY(!d.drew("logo"));
    QVERIFY(d.drew("clinicName"));
    // The name keeps its place beside the logo, 83 pixels at 96 per inch or about 21.96 mm, even
    // though no logo was drawn. The setting moves the name, not the presence of the file.
    QCOMPARE(d.opsOf("clinicName").first().rect.left(), left + 83 * 25.4 / 96);

    f.writeLogo(f.folder.dataPath());
    QVERIFY(f.print(ReceiptKind::TrOut5).drew("logo"));
    // The slips read the logo from the working folder, and print it whatever LOGO says.
    QVERIFY(!f.print(ReceiptKind::TrOutSLIP).drew("logo"));
    // From here both folders hold a logo, so any difference below comes from the setting.
    f.writeLogo(f.folder.workingFolder());
    f.settings("0", 0, 0);
    QVERIFY(f.print(ReceiptKind::TrOutSLIP).drew("logo"));
    d = f.print(ReceiptKind::TrOut5);
    QVERIFY(!d.drew("logo"));
    // With LOGO off the name moves left to 9 pixels, about 2.38 mm, although the file is there.
    QCOMPARE(d.opsOf("clinicName").first().rect.left(), left + 9 * 25.4 / 96);
}

void ReceiptsTest::printOffsetsMoveTheContent_data()
{
    QTest::addColumn<ReceiptKind>("kind");
    // PRN_TOP in millimetres. On Letter and half Letter it shifts the header down and takes the
    // same amount from the bottom margin, so the footer moves with it.
    QTest::addColumn<double>("prnTop");
    QTest::addColumn<double>("footerTop"); // of the page footer band
    // Letter 279.4 mm, footer 62 mm, bottom margin 12.5 - PRN_TOP.
    QTest::newRow("Letter, offset 5") << ReceiptKind::TrOut2 << 5.0 << 279.4 - 7.5 - 62;
    // 12.5 - 20 would be negative, so the bottom margin stops at 0 and the footer ends at the
    // paper's edge: 279.4 - 62 = 217.4.
    QTest::newRow("Letter, offset past the base") << ReceiptKind::TrOut2 << 20.0 << 279.4 - 62;
    // Half Letter 139.7 mm, footer 29.5 mm, bottom margin 22 - PRN_TOP.
    QTest::newRow("half Letter, offset 4") << ReceiptKind::TrOut4 << 4.0 << 139.7 - 18 - 29.5;
    // A4 keeps the bottom margin of its design.
    QTest::newRow("A4, offset 4") << ReceiptKind::TrOut5 << 4.0 << 297 - 9.906 - 80;
}

void ReceiptsTest::printOffsetsMoveTheContent()
{
    QFETCH(ReceiptKind, kind);
    QFETCH(double, prnTop);
    QFETCH(double, footerTop);
    ReceiptFixture f;
    // The last value is the left offset of 7 mm, which the final check finds at the footer's rule.
    f.settings("0", 0, 0, prnTop, 7);
    const report::Document d = f.print(kind);
    // The title stands at the very top of the content, so its upper edge is the offset itself.
    QCOMPARE(d.opsOf("title").first().rect.top(), prnTop);
    // Compared with a tolerance, because the position is the result of several additions of
    // fractions such as 279.4 - 7.5 - 62.
    QVERIFY(qAbs(d.opsOf("footRule").first().rect.top() - footerTop) < 1e-6);
    QCOMPARE(d.opsOf("footRule").first().rect.left(), 7.0);
}

QTEST_MAIN(ReceiptsTest)
#include "tst_receipts.moc"
