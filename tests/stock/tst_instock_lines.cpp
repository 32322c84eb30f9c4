// The stock-receipt lines: amounts and VAT by kind and type, the duplicate-lot test, the stock
// rule of received lines (edit and delete, inside the write), the lot-default question, the
// earlier price of a lot, the number checks, and a failed write that changes nothing.
#include "core/Globals.h"
#include "core/text/DateText.h"
#include "db/Query.h"
#include "stock/cinstock.h"
#include "tests/stock/StockDesk.h"

#include <QLabel>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

using namespace stocktest;
using testing::DataFolderFixture;
using testing::ScriptedUi;

namespace
{

// Only the start is compared, because the message goes on with the product and lot concerned.
const QString duplicateStart = "รหัสสินค้า และ Lot-NO. หรือ SN ซ้ำ";

// Reads the line with the highest key, the one saved last. The column name is pasted into the text
// because SQL cannot bind a name as a parameter; it comes only from the tests themselves.
double lineValue(DataFolderFixture &f, const QString &column)
{
    return f.scalar(QString("select %1 from order1 order by auto desc").arg(column)).toDouble();
}

double headerValue(DataFolderFixture &f, const QString &no, const QString &column)
{
    return f.scalar(QString("select %1 from order0 where inv_no = :n").arg(column), {{"n", no}})
        .toDouble();
}

// Half of the second decimal: contained VAT such as 5.8879 matches whether it is stored in full or
// as 5.89.
bool near(double a, double b)
{
    return qAbs(a - b) < 0.005;
}

// A supplier without a discount, so the header's overall discount is what the test types.
void plainDocument(Tinstock *form, ScriptedUi &ui, double overallDiscount = 0)
{
    fillNewHeader(form, "S02", "01/05/2567", "สด");
    setText(form, "DBEdit6", QString::number(overallDiscount));
    // The answer is queued before the click, because the save asks for the first number while the
    // click is being handled. A second document in the same test has a series to count on from and
    // does not need it.
    ui.answerText("000001");
    click(form, "Button88");
}

// The seeded registers under the settings, and the receipt form open on a new plain document.
struct NewDocument {
    // The settings and registers must be in place before the form opens, and the form must be open
    // before a document can be entered, so the order of these calls is fixed.
    explicit NewDocument(const Settings &settings = {}, double overallDiscount = 0)
    {
        seedRegisters(f);
        applySettings(f, settings);
        owned = openReceipt();
        form = owned.get();
        plainDocument(form, ui, overallDiscount);
    }
    // Members are destroyed from the last to the first: the form goes before the scripted answers
    // and the data folder it works with.
    DataFolderFixture f;
    ScriptedUi ui;
    std::unique_ptr<Tinstock> owned;
    // A plain pointer to the form that owned holds, for the helpers that take one; it must not be
    // deleted.
    Tinstock *form = nullptr;
};

} // namespace

class InstockLinesTest : public QObject
{
    Q_OBJECT
private slots:
    void amounts_data();
    void amounts();
    void overallDiscountOnKind3();
    void duplicateLots();
    void partlyDispensedLine();
    void editToAnotherLot();
    void lotDefaultQuestion_data();
    void lotDefaultQuestion();
    void earlierPriceOfLot();
    void numbersCheckedFirst_data();
    void numbersCheckedFirst();
    void emptyExpiryAccepted();
    void productBoxRetypedBeforeOk_data();
    void productBoxRetypedBeforeOk();
    void editToAnotherProduct();
    void failedWriteChangesNothing();
    void failedDeleteKeepsTheLine();
    void staleLineTouchesNoOtherDocument_data();
    void staleLineTouchesNoOtherDocument();
    void lineOfADeletedDocument();
};

void InstockLinesTest::amounts_data()
{
    QTest::addColumn<QString>("haveVat");
    QTest::addColumn<QString>("typeVat");
    QTest::addColumn<QString>("product");
    QTest::addColumn<double>("tax");
    QTest::addColumn<double>("total");
    QTest::addColumn<double>("docTotal");
    QTest::addColumn<double>("docSum");
    // With type 1 the price already includes VAT: 90 / 1.07 is 84.11, so 5.89 of the 90 is tax.
    const double contained = 90 - 90 / 1.07;
    // Kind 3 charges no VAT, although P1 has rate 7 and whatever the type says.
    QTest::newRow("kind 3, type 0, rate 7") << "0"
                                            << "0"
                                            << "P1" << 0.0 << 90.0 << 90.0 << 90.0;
    QTest::newRow("kind 3, type 1, rate 7") << "0"
                                            << "1"
                                            << "P1" << 0.0 << 90.0 << 90.0 << 90.0;
    // Type 0 puts the tax on top: 90 plus 6.30 is 96.30, and the document total before tax stays
    // 90.
    QTest::newRow("kind 4, type 0, rate 7") << "1"
                                            << "0"
                                            << "P1" << 6.30 << 96.30 << 90.0 << 96.30;
    // Type 1 keeps the line at 90 and splits it in the header: 84.11 before tax, 5.89 tax, 90 in
    // all.
    QTest::newRow("kind 4, type 1, rate 7") << "1"
                                            << "1"
                                            << "P1" << contained << 90.0 << 90 - contained << 90.0;
    QTest::newRow("kind 4, type 0, rate 0") << "1"
                                            << "0"
                                            << "P0" << 0.0 << 90.0 << 90.0 << 90.0;
    QTest::newRow("kind 4, type 1, rate 0") << "1"
                                            << "1"
                                            << "P0" << 0.0 << 90.0 << 90.0 << 90.0;
}

void InstockLinesTest::amounts()
{
    QFETCH(QString, haveVat);
    QFETCH(QString, typeVat);
    QFETCH(QString, product);
    QFETCH(double, tax);
    QFETCH(double, total);
    QFETCH(double, docTotal);
    QFETCH(double, docSum);
    NewDocument d({haveVat, typeVat});
    const QString no = text(d.form, "DBEdit2");
    // 2 x 50 is 100, less 10 % is 90, the price in each row.
    addLine(d.form, d.ui, {product, "L1", 2, 50, 10});
    QVERIFY(near(lineValue(d.f, "price"), 90));
    // near() gives only true or false, so the stored tax is printed to make a failure readable.
    QVERIFY2(near(lineValue(d.f, "tax"), tax), qPrintable(QString::number(lineValue(d.f, "tax"))));
    QVERIFY(near(lineValue(d.f, "total"), total));
    // This 2 is not the line's quantity: the received rows these tests insert with quantities 5
    // and 10 carry stk_post 2 as well.
    QCOMPARE(lineValue(d.f, "stk_post"), 2.0);
    // The warranty ends by the product's term, whatever the earlier-price field shows.
    QCOMPARE(d.f.scalar("select warn_date from order1").toString(),
             TermEndText(DateToThaiStr(QDate::currentDate()), product == "P1" ? "1 ป." : ""));
    // The save of the line has re-totalled the header in the database, and the form's sum panel
    // must show the same figure with two decimals.
    QVERIFY(near(headerValue(d.f, no, "total"), docTotal));
    QVERIFY(near(headerValue(d.f, no, "tax"), tax));
    QVERIFY(near(headerValue(d.f, no, "sum_total"), docSum));
    QCOMPARE(part<QLabel>(d.form, "Panel3")->text(), QString::number(docSum, 'f', 2));
}

void InstockLinesTest::overallDiscountOnKind3()
{
    NewDocument d({}, 20);
    const QString no = text(d.form, "DBEdit2");
    addLine(d.form, d.ui, {"P1", "L1", 2, 50});
    addLine(d.form, d.ui, {"P0", "G1", 1, 50});
    // 2 x 50 plus 1 x 50 is 150. The discount of 20 comes off once for the whole document, not
    // once for each line, which leaves 130.
    QCOMPARE(headerValue(d.f, no, "total"), 150.0);
    QCOMPARE(headerValue(d.f, no, "discount"), 20.0);
    QCOMPARE(headerValue(d.f, no, "tax"), 0.0);
    QCOMPARE(headerValue(d.f, no, "sum_total"), 130.0);
    QCOMPARE(part<QLabel>(d.form, "Label19")->text(), QStringLiteral("20.00"));
    QVERIFY(!part<QLabel>(d.form, "Label16")->isVisibleTo(d.form));
}

void InstockLinesTest::duplicateLots()
{
    NewDocument d;
    addLine(d.form, d.ui, {"P1", "L001", 10});
    // Leaves the line entry first, so that the next call can start a header.
    click(d.form, "Button1");
    plainDocument(d.form, d.ui);
    d.ui.clear();
    // The first L001 was received on the other document: the duplicate test covers all receipts,
    // not just the one on screen.
    addLine(d.form, d.ui, {"P1", "L001", 5});
    QVERIFY(d.ui.lastText().startsWith(duplicateStart));
    QVERIFY(d.ui.lastText().contains("P1  L001"));
    addLine(d.form, d.ui, {"P1", "L002", 5});
    // An empty lot counts as a lot of its own: the first P0 without a lot is accepted, and the
    // second is a duplicate.
    addLine(d.form, d.ui, {"P0", "", 1});
    d.ui.clear();
    addLine(d.form, d.ui, {"P0", "", 2});
    QVERIFY(d.ui.lastText().startsWith(duplicateStart));
    // The three are P1 with L001, P1 with L002 and P0 without a lot; both refused lines wrote
    // nothing.
    QCOMPARE(d.f.scalar("select count(*) from order1").toInt(), 3);
}

void InstockLinesTest::partlyDispensedLine()
{
    NewDocument d;
    addLine(d.form, d.ui, {"P1", "L9", 10});
    click(d.form, "Button1");
    // Four dispensed on visits since: six left.
    d.f.exec("insert into service1 (serv_no, spr_no, attrib, qty, stk_post) values ('V1', 'P1',"
             " 'L9', 4, 1)");

    d.ui.clear();
    click(d.form, "BitBtn3");
    // 3 received against 4 dispensed would leave the lot at -1.
    setText(d.form, "Edit5", "3");
    click(d.form, "Button2");
    QCOMPARE(d.ui.lastText(), QStringLiteral("จำนวนไม่พอ..."));
    QCOMPARE(d.f.scalar("select pro_qty from order1").toDouble(), 10.0);
    // Exactly 4 leaves 0, which is allowed. The refusal kept the line open, so it can be corrected
    // without pressing edit again.
    setText(d.form, "Edit5", "4");
    click(d.form, "Button2");
    QCOMPARE(d.f.scalar("select pro_qty from order1").toDouble(), 4.0);
    click(d.form, "Button1");

    d.ui.clear();
    // The line now holds 4 and all 4 are dispensed, so deleting it would leave the lot at -4.
    click(d.form, "BitBtn2");
    QCOMPARE(d.ui.lastText(), QStringLiteral("ไม่สามารถลบได้ จำนวนที่เหลือไม่พอ... "));
    QCOMPARE(d.f.scalar("select count(*) from order1").toInt(), 1);
    // Once the visit line is gone the receipt line may go, and the header is re-totalled.
    d.f.exec("delete from service1");
    // A delete that passes the stock rule still asks for confirmation, so the answer is queued
    // first.
    d.ui.answerYes();
    click(d.form, "BitBtn2");
    QCOMPARE(d.ui.lastText(), QStringLiteral("ลบรายการแล้ว..."));
    QCOMPARE(d.f.scalar("select count(*) from order1").toInt(), 0);
    QCOMPARE(d.f.scalar("select sum_total from order0").toDouble(), 0.0);
}

void InstockLinesTest::editToAnotherLot()
{
    NewDocument d;
    addLine(d.form, d.ui, {"P1", "A1", 10});
    addLine(d.form, d.ui, {"P1", "B1", 10});
    click(d.form, "Button1");
    d.f.exec("insert into service1 (serv_no, spr_no, attrib, qty, stk_post) values ('V1', 'P1',"
             " 'B1', 1, 1)");
    auto *grid = part<QTableView>(d.form, "DBGrid2");
    // B1 has been dispensed from: moving its line to another lot would leave B1 at -1.
    grid->setCurrentIndex(grid->model()->index(1, 0));
    d.ui.clear();
    click(d.form, "BitBtn3");
    setText(d.form, "DBEdit17", "C1");
    click(d.form, "Button2");
    QCOMPARE(d.ui.lastText(), QStringLiteral("จำนวนไม่พอ..."));
    // Drops the refused edit, so B1 keeps its line and the grid can be used to pick another.
    click(d.form, "Button1");
    // A1 moved onto the lot B1 would receive B1 twice.
    grid->setCurrentIndex(grid->model()->index(0, 0));
    click(d.form, "BitBtn3");
    setText(d.form, "DBEdit17", "B1");
    click(d.form, "Button2");
    QVERIFY(d.ui.lastText().startsWith(duplicateStart));
    // Nothing was dispensed from A1 and no line has C1, so this move passes both rules.
    setText(d.form, "DBEdit17", "C1");
    click(d.form, "Button2");
    // The edited line is still first by key: an edit updates the row in place and does not delete
    // and insert it.
    QCOMPARE(d.f.scalar("select attrib from order1 order by auto").toString(),
             QStringLiteral("C1"));
    QCOMPARE(d.f.scalar("select attrib from order1 order by auto desc").toString(),
             QStringLiteral("B1"));
}

void InstockLinesTest::lotDefaultQuestion_data()
{
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("lotDefault");
    // P1 starts with the lot default OLD; only a yes replaces it with the lot just received.
    QTest::newRow("yes") << true << "L5";
    QTest::newRow("no") << false << "OLD";
}

void InstockLinesTest::lotDefaultQuestion()
{
    QFETCH(bool, yes);
    QFETCH(QString, lotDefault);
    NewDocument d;
    d.ui.clear();
    // The last argument is the answer given to the question. The question is expected exactly
    // once, and the message that OLD stays in use only after a no.
    addLine(d.form, d.ui, {"P1", "L5", 10}, yes);
    QCOMPARE(d.ui.texts(ui::PromptKind::YesNo),
             QStringList{"ต้องการให้ Lot No. หรือ S/N นี้ เป็น ค่าปริยาย ที่จะขายหรือไม่... "});
    QCOMPARE(d.f.scalar("select lot_default from product where pro_no = 'P1'").toString(),
             lotDefault);
    QCOMPARE(d.ui.texts(ui::PromptKind::Message).contains("ใช้  OLD  เป็น Lot Default..."), !yes);
}

void InstockLinesTest::earlierPriceOfLot()
{
    DataFolderFixture f;
    seedRegisters(f);
    applySettings(f, {});
    // An earlier receipt of lot K7 on another document, with its own price of 12.50, for the lot
    // list to find.
    f.exec("insert into order1 (inv_no, pro_no, attrib, pro_qty, unit_price, stk_post) values"
           " ('RCPT3000001', 'P1', 'K7', 5, 12.5, 2)");
    ScriptedUi ui;
    auto form = openReceipt();
    plainDocument(form.get(), ui);
    click(form.get(), "BitBtn1");
    setText(form.get(), "MaskEdit1", "P1");
    enter(form.get(), "MaskEdit1");
    click(form.get(), "Button23");
    auto *lots = part<QTableWidget>(form.get(), "DBGrid6");
    QCOMPARE(lots->rowCount(), 1);
    lots->setCurrentCell(0, 0);
    // Space on the chosen row takes the lot into the line and shows its earlier price beside it.
    QTest::keyClick(lots, Qt::Key_Space);
    QCOMPARE(text(form.get(), "DBEdit17"), QStringLiteral("K7"));
    QCOMPARE(text(form.get(), "EditSPrice"), QStringLiteral("12.50"));
    QCOMPARE(text(form.get(), "DBEdit19"), QStringLiteral("1 ป.")); // the warranty term stays
    // All 5 received in K7 are there, as nothing was dispensed from it.
    QCOMPARE(text(form.get(), "Edit1"), QStringLiteral("5.00"));
}

void InstockLinesTest::numbersCheckedFirst_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message");
    QTest::newRow("discount") << "Edit6"
                              << "10x"
                              << "ตัวเลข...ไม่ถูกต้อง ";
    QTest::newRow("quantity") << "Edit5"
                              << "abc"
                              << "ตัวเลข...ไม่ถูกต้อง ";
    // Zero and negative quantities share one message, while a negative price or discount gets the
    // one that quotes the figure.
    QTest::newRow("zero quantity") << "Edit5"
                                   << "0"
                                   << "จำนวนไม่ถูกต้อง...";
    QTest::newRow("negative quantity") << "Edit5"
                                       << "-3"
                                       << "จำนวนไม่ถูกต้อง...";
    QTest::newRow("negative price") << "Edit10"
                                    << "-5"
                                    << "'-5' ต้องไม่ติดลบ";
    QTest::newRow("negative discount") << "Edit6"
                                       << "-0.5"
                                       << "'-0.5' ต้องไม่ติดลบ";
    QTest::newRow("no such day") << "Edit8"
                                 << "31/02/2567"
                                 << "ข้ อ ม ู ล วัน เดือน ปี ผิด ต้องตรวจสอบทันที";
    // 2566 of the Buddhist era is 2023, not a leap year. 29/02/2567 falls in 2024 and is accepted
    // in emptyExpiryAccepted().
    QTest::newRow("29/02 of a common year") << "Edit8"
                                            << "29/02/2566"
                                            << "ข้ อ ม ู ล วัน เดือน ปี ผิด ต้องตรวจสอบทันที";
    // Text that is no date at all gets the message for an incomplete date, not the one for a wrong
    // day.
    QTest::newRow("expiry of words") << "Edit8"
                                     << "abc"
                                     << "ข้อมูล วัน เดือน ปี  ไม่ครบ";
}

void InstockLinesTest::numbersCheckedFirst()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, message);
    NewDocument d;
    click(d.form, "BitBtn1");
    setText(d.form, "MaskEdit1", "P1");
    enter(d.form, "MaskEdit1");
    setText(d.form, "DBEdit17", "L1");
    // Written last, over whatever taking the product filled in, so that the bad value is what the
    // save meets.
    setText(d.form, field, value);
    d.ui.clear();
    click(d.form, "Button2");
    QCOMPARE(d.ui.texts(), QStringList{message}); // no lot-default question either
    QCOMPARE(d.f.scalar("select count(*) from order1").toInt(), 0);
}

// A lot without an expiry date is received with none; a real Buddhist-era date is kept.
void InstockLinesTest::emptyExpiryAccepted()
{
    NewDocument d;
    addLine(d.form, d.ui, {"P1", "L1", 1, 50, 0, ""});
    // What an untouched date mask leaves in the box, blanks between the slashes, counts as no
    // date.
    addLine(d.form, d.ui, {"P1", "L2", 1, 50, 0, "  /  /    "});
    addLine(d.form, d.ui, {"P1", "L3", 1, 50, 0, "29/02/2567"});
    QCOMPARE(d.ui.texts(ui::PromptKind::Error), QStringList());
    QCOMPARE(d.f.scalar("select count(*) from order1").toInt(), 3);
    QCOMPARE(d.f.scalar("select exp_date from order1 where attrib = 'L3'").toString(),
             QStringLiteral("29/02/2567"));
}

void InstockLinesTest::productBoxRetypedBeforeOk_data()
{
    QTest::addColumn<QString>("retyped");
    QTest::addColumn<QString>("savedFor"); // empty: refused
    QTest::newRow("letters") << "abc" << QString();
    QTest::newRow("a negative figure") << "-5" << QString();
    // The start of a code is not enough: unlike the party name search, the product must match in
    // full.
    QTest::newRow("part of a code") << "P" << QString();
    QTest::newRow("another product's code") << "P0"
                                            << "P0";
}

// P1 taken with Enter, the line filled in, then the product box retyped without Enter: the
// line is saved for the product the box shows, or refused when none has that code.
void InstockLinesTest::productBoxRetypedBeforeOk()
{
    QFETCH(QString, retyped);
    QFETCH(QString, savedFor);
    NewDocument d;
    click(d.form, "BitBtn1");
    setText(d.form, "MaskEdit1", "P1");
    enter(d.form, "MaskEdit1");
    setText(d.form, "DBEdit17", "L7");
    setText(d.form, "Edit8", "31/12/2570");
    setText(d.form, "Edit5", "4");
    setText(d.form, "Edit10", "12.5");
    // Enter is left out on purpose, so P1 is still the taken product while the box says something
    // else.
    setText(d.form, "MaskEdit1", retyped);
    d.ui.clear();
    d.ui.answerYes(); // the lot-default question, when it comes
    click(d.form, "Button2");
    if (savedFor.isEmpty()) {
        // The whole list is compared, so in the refused rows the queued yes was never used: the
        // product is checked before the lot-default question.
        QCOMPARE(d.ui.texts(), QStringList{"ยังไม่ได้ใส่รายการสิยค้า...."});
        QCOMPARE(d.f.scalar("select count(*) from order1").toInt(), 0);
        QCOMPARE(d.f.scalar("select lot_default from product where pro_no = 'P1'").toString(),
                 QStringLiteral("OLD"));
        return;
    }
    const QSqlRecord line = db::Query::selectOne(
        d.f.db(), "select pro_no, pro_name, pro_qty, unit_price, tax_rate, attrib from order1");
    QCOMPARE(line.value(0).toString(), savedFor);
    QCOMPARE(line.value(1).toString(), QStringLiteral("ผ้าก๊อซ"));
    QCOMPARE(line.value(2).toDouble(), 4.0); // the figures as typed
    QCOMPARE(line.value(3).toDouble(), 12.5);
    // P0 has rate 0 and P1 has 7, so a rate left over from the product taken first would show
    // here.
    QCOMPARE(line.value(4).toDouble(), 0.0); // the tax rate of the product saved
    QCOMPARE(line.value(5).toString(), QStringLiteral("L7"));
    // The lot default moves for the product that was saved; P1, taken first, keeps OLD.
    QCOMPARE(d.f.scalar("select lot_default from product where pro_no = 'P0'").toString(),
             QStringLiteral("L7"));
    QCOMPARE(d.f.scalar("select lot_default from product where pro_no = 'P1'").toString(),
             QStringLiteral("OLD"));
}

// A line moved to another product keeps its own quantity, price and lot, and is saved so.
void InstockLinesTest::editToAnotherProduct()
{
    NewDocument d;
    addLine(d.form, d.ui, {"P1", "A1", 10, 20});
    click(d.form, "Button1");
    click(d.form, "BitBtn3");
    setText(d.form, "MaskEdit1", "P0");
    enter(d.form, "MaskEdit1");
    // Taking a product during an edit does not overwrite the quantity, price and lot the line
    // already has.
    QCOMPARE(text(d.form, "Edit5"), QStringLiteral("10"));
    QCOMPARE(text(d.form, "Edit10"), QStringLiteral("20.00"));
    QCOMPARE(text(d.form, "DBEdit17"), QStringLiteral("A1"));
    d.ui.clear();
    click(d.form, "Button2");
    QCOMPARE(d.ui.texts(ui::PromptKind::Message), QStringList());
    const QSqlRecord line =
        db::Query::selectOne(d.f.db(), "select pro_no, pro_qty, unit_price, attrib from order1");
    QCOMPARE(line.value(0).toString(), QStringLiteral("P0"));
    QCOMPARE(line.value(1).toDouble(), 10.0);
    QCOMPARE(line.value(2).toDouble(), 20.0);
    QCOMPARE(line.value(3).toString(), QStringLiteral("A1"));
}

void InstockLinesTest::failedWriteChangesNothing()
{
    NewDocument d;
    addLine(d.form, d.ui, {"P0", "G1", 1, 50});
    // The line write now fails: a column it writes is gone.
    d.f.exec("alter table order1 rename column s_price to s_price_gone");
    d.ui.clear();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("order1 line save failed: .*s_price"));
    // The lot-default question is answered yes, so the new default must be undone together with
    // the failed line.
    addLine(d.form, d.ui, {"P1", "L1", 2, 50}, true);
    QVERIFY(d.ui.lastText().startsWith("ยังไม่สามารถบันทึกได้ตอนนี้ USER อื่น"));
    QCOMPARE(d.f.scalar("select lot_default from product where pro_no = 'P1'").toString(),
             QStringLiteral("OLD"));
    // Had the header been re-totalled, it would show 150: the 50 saved before plus 2 x 50.
    QCOMPARE(d.f.scalar("select sum_total from order0").toDouble(), 50.0);
    QCOMPARE(d.f.scalar("select count(*) from order1").toInt(), 1);
}

void InstockLinesTest::failedDeleteKeepsTheLine()
{
    NewDocument d;
    addLine(d.form, d.ui, {"P1", "L1", 2, 50});
    click(d.form, "Button1");
    // The header's new totals cannot be written: the line stays, and the log says why.
    d.f.exec("alter table order0 rename column sum_total to sum_total_gone");
    d.ui.clear();
    d.ui.answerYes();
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("order1 line delete failed: .*sum_total"));
    click(d.form, "BitBtn2");
    QCOMPARE(d.ui.lastText(), QStringLiteral("ไม่สามารถดำเนินการได้...กดแก้ไช แล้วทำรายการนี้ใหม่..."));
    QCOMPARE(d.f.scalar("select count(*) from order1").toInt(), 1);
}

void InstockLinesTest::staleLineTouchesNoOtherDocument_data()
{
    QTest::addColumn<bool>("deleting");
    QTest::newRow("edit") << false;
    QTest::newRow("delete") << true;
}

// The form still lists a line that another desk has deleted since; the line key freed by that
// delete has gone to a line of another document. Neither an edit nor a delete of the listed
// line may touch that other document's line.
void InstockLinesTest::staleLineTouchesNoOtherDocument()
{
    QFETCH(bool, deleting);
    NewDocument d;
    addLine(d.form, d.ui, {"P1", "A1", 10});
    click(d.form, "Button1");
    const int key = d.f.scalar("select max(auto) from order1").toInt();
    d.f.exec("delete from order1 where auto = :k", {{"k", key}});
    // The next line of another document takes the freed key (SQLite does so by itself).
    d.f.exec("insert into order1 (auto, inv_no, pro_no, attrib, pro_qty, unit_price, stk_post)"
             " values (:k, 'RCPT3000099', 'P1', 'A1', 10, 50, 2)",
             {{"k", key}});
    // Checks the setup itself: without the reused key the rest of the test would prove nothing.
    QCOMPARE(d.f.scalar("select auto from order1 where inv_no = 'RCPT3000099'").toInt(), key);

    d.ui.clear();
    if (deleting) {
        d.ui.answerYes();
        click(d.form, "BitBtn2");
    } else {
        click(d.form, "BitBtn3");
        setText(d.form, "Edit5", "3");
        click(d.form, "Button2");
    }
    // A delete that matched no row of this document must not be reported as done.
    QVERIFY(!d.ui.texts().contains(QStringLiteral("ลบรายการแล้ว...")));
    QCOMPARE(d.f.scalar("select count(*) from order1").toInt(), 1);
    // 10 is what the other document received; an edit that had reached its line would have left 3.
    QCOMPARE(d.f.scalar("select pro_qty from order1 where inv_no = 'RCPT3000099'").toDouble(),
             10.0);
}

// Another desk deleted the document while this one still shows it: a line saved for it would
// be stock received on no document, so the save is refused with nothing written.
void InstockLinesTest::lineOfADeletedDocument()
{
    NewDocument d;
    // The form still shows the document, so the line entry opens as usual and only the save can
    // find out that the header is gone.
    d.f.exec("delete from order0");
    d.ui.clear();
    addLine(d.form, d.ui, {"P1", "L1", 5});
    QVERIFY(d.ui.lastText().startsWith("ยังไม่สามารถบันทึกได้ตอนนี้ USER อื่น"));
    QCOMPARE(d.f.scalar("select count(*) from order1").toInt(), 0);
    // The lot default is written with the line, so it stays at OLD when the line is refused.
    QCOMPARE(d.f.scalar("select lot_default from product where pro_no = 'P1'").toString(),
             QStringLiteral("OLD"));
}

QTEST_MAIN(InstockLinesTest)
#include "tst_instock_lines.moc"
