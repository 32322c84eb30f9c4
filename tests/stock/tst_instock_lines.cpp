// The stock-receipt lines: amounts and VAT by kind and type, the duplicate-lot test, the stock
// rule of received lines (edit and delete, inside the write), the lot-default question, the
// earlier price of a lot, the number checks, and a failed write that changes nothing.
#include "core/DateText.h"
#include "core/Globals.h"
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

const QString duplicateStart = "รหัสสินค้า และ Lot-NO. หรือ SN ซ้ำ";

double lineValue(DataFolderFixture &f, const QString &column)
{
    return f.scalar(QString("select %1 from order1 order by auto desc").arg(column)).toDouble();
}

double headerValue(DataFolderFixture &f, const QString &no, const QString &column)
{
    return f.scalar(QString("select %1 from order0 where inv_no = :n").arg(column), {{"n", no}})
        .toDouble();
}

bool near(double a, double b)
{
    return qAbs(a - b) < 0.005;
}

// A supplier without a discount, so the header's overall discount is what the test types.
void plainDocument(Tinstock *form, ScriptedUi &ui, double overallDiscount = 0)
{
    fillNewHeader(form, "S02", "01/05/2567", "สด");
    setText(form, "DBEdit6", QString::number(overallDiscount));
    ui.answerText("000001");
    click(form, "Button88");
}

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
    void failedWriteChangesNothing();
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
    const double contained = 90 - 90 / 1.07;
    QTest::newRow("kind 3, type 0, rate 7") << "0"
                                            << "0"
                                            << "P1" << 0.0 << 90.0 << 90.0 << 90.0;
    QTest::newRow("kind 3, type 1, rate 7") << "0"
                                            << "1"
                                            << "P1" << 0.0 << 90.0 << 90.0 << 90.0;
    QTest::newRow("kind 4, type 0, rate 7") << "1"
                                            << "0"
                                            << "P1" << 6.30 << 96.30 << 90.0 << 96.30;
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
    DataFolderFixture f;
    seedRegisters(f);
    applySettings(f, {haveVat, typeVat});
    ScriptedUi ui;
    auto form = openReceipt();
    plainDocument(form.get(), ui);
    const QString no = text(form.get(), "DBEdit2");
    addLine(form.get(), ui, {product, "L1", 2, 50, 10});
    QVERIFY(near(lineValue(f, "price"), 90));
    QVERIFY2(near(lineValue(f, "tax"), tax), qPrintable(QString::number(lineValue(f, "tax"))));
    QVERIFY(near(lineValue(f, "total"), total));
    QCOMPARE(lineValue(f, "stk_post"), 2.0);
    // The warranty ends by the product's term, whatever the earlier-price field shows.
    QCOMPARE(f.scalar("select warn_date from order1").toString(),
             TermEndText(DateToThaiStr(QDate::currentDate()), product == "P1" ? "1 ป." : ""));
    QVERIFY(near(headerValue(f, no, "total"), docTotal));
    QVERIFY(near(headerValue(f, no, "tax"), tax));
    QVERIFY(near(headerValue(f, no, "sum_total"), docSum));
    QCOMPARE(part<QLabel>(form.get(), "Panel3")->text(), QString::number(docSum, 'f', 2));
}

void InstockLinesTest::overallDiscountOnKind3()
{
    DataFolderFixture f;
    seedRegisters(f);
    applySettings(f, {});
    ScriptedUi ui;
    auto form = openReceipt();
    plainDocument(form.get(), ui, 20);
    const QString no = text(form.get(), "DBEdit2");
    addLine(form.get(), ui, {"P1", "L1", 2, 50});
    addLine(form.get(), ui, {"P0", "G1", 1, 50});
    QCOMPARE(headerValue(f, no, "total"), 150.0);
    QCOMPARE(headerValue(f, no, "discount"), 20.0);
    QCOMPARE(headerValue(f, no, "tax"), 0.0);
    QCOMPARE(headerValue(f, no, "sum_total"), 130.0);
    QCOMPARE(part<QLabel>(form.get(), "Label19")->text(), QStringLiteral("20.00"));
    QVERIFY(!part<QLabel>(form.get(), "Label16")->isVisibleTo(form.get()));
}

void InstockLinesTest::duplicateLots()
{
    DataFolderFixture f;
    seedRegisters(f);
    applySettings(f, {});
    ScriptedUi ui;
    auto form = openReceipt();
    plainDocument(form.get(), ui);
    addLine(form.get(), ui, {"P1", "L001", 10});
    click(form.get(), "Button1");
    plainDocument(form.get(), ui);
    ui.clear();
    addLine(form.get(), ui, {"P1", "L001", 5});
    QVERIFY(ui.lastText().startsWith(duplicateStart));
    QVERIFY(ui.lastText().contains("P1  L001"));
    addLine(form.get(), ui, {"P1", "L002", 5});
    addLine(form.get(), ui, {"P0", "", 1});
    ui.clear();
    addLine(form.get(), ui, {"P0", "", 2});
    QVERIFY(ui.lastText().startsWith(duplicateStart));
    QCOMPARE(f.scalar("select count(*) from order1").toInt(), 3);
}

void InstockLinesTest::partlyDispensedLine()
{
    DataFolderFixture f;
    seedRegisters(f);
    applySettings(f, {});
    ScriptedUi ui;
    auto form = openReceipt();
    plainDocument(form.get(), ui);
    addLine(form.get(), ui, {"P1", "L9", 10});
    click(form.get(), "Button1");
    // Four dispensed on visits since: six left.
    f.exec("insert into service1 (serv_no, spr_no, attrib, qty, stk_post) values ('V1', 'P1',"
           " 'L9', 4, 1)");

    ui.clear();
    click(form.get(), "BitBtn3");
    setText(form.get(), "Edit5", "3");
    click(form.get(), "Button2");
    QCOMPARE(ui.lastText(), QStringLiteral("จำนวนไม่พอ..."));
    QCOMPARE(f.scalar("select pro_qty from order1").toDouble(), 10.0);
    setText(form.get(), "Edit5", "4");
    click(form.get(), "Button2");
    QCOMPARE(f.scalar("select pro_qty from order1").toDouble(), 4.0);
    click(form.get(), "Button1");

    ui.clear();
    click(form.get(), "BitBtn2");
    QCOMPARE(ui.lastText(), QStringLiteral("ไม่สามารถลบได้ จำนวนที่เหลือไม่พอ... "));
    QCOMPARE(f.scalar("select count(*) from order1").toInt(), 1);
    // Once the visit line is gone the receipt line may go, and the header is re-totalled.
    f.exec("delete from service1");
    ui.answerYes();
    click(form.get(), "BitBtn2");
    QCOMPARE(ui.lastText(), QStringLiteral("ลบรายการแล้ว..."));
    QCOMPARE(f.scalar("select count(*) from order1").toInt(), 0);
    QCOMPARE(f.scalar("select sum_total from order0").toDouble(), 0.0);
}

void InstockLinesTest::editToAnotherLot()
{
    DataFolderFixture f;
    seedRegisters(f);
    applySettings(f, {});
    ScriptedUi ui;
    auto form = openReceipt();
    plainDocument(form.get(), ui);
    addLine(form.get(), ui, {"P1", "A1", 10});
    addLine(form.get(), ui, {"P1", "B1", 10});
    click(form.get(), "Button1");
    f.exec("insert into service1 (serv_no, spr_no, attrib, qty, stk_post) values ('V1', 'P1',"
           " 'B1', 1, 1)");
    auto *grid = part<QTableView>(form.get(), "DBGrid2");
    // B1 has been dispensed from: moving its line to another lot would leave B1 at -1.
    grid->setCurrentIndex(grid->model()->index(1, 0));
    ui.clear();
    click(form.get(), "BitBtn3");
    setText(form.get(), "DBEdit17", "C1");
    click(form.get(), "Button2");
    QCOMPARE(ui.lastText(), QStringLiteral("จำนวนไม่พอ..."));
    click(form.get(), "Button1");
    // A1 moved onto the lot B1 would receive B1 twice.
    grid->setCurrentIndex(grid->model()->index(0, 0));
    click(form.get(), "BitBtn3");
    setText(form.get(), "DBEdit17", "B1");
    click(form.get(), "Button2");
    QVERIFY(ui.lastText().startsWith(duplicateStart));
    setText(form.get(), "DBEdit17", "C1");
    click(form.get(), "Button2");
    QCOMPARE(f.scalar("select attrib from order1 order by auto").toString(), QStringLiteral("C1"));
    QCOMPARE(f.scalar("select attrib from order1 order by auto desc").toString(),
             QStringLiteral("B1"));
}

void InstockLinesTest::lotDefaultQuestion_data()
{
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("lotDefault");
    QTest::newRow("yes") << true << "L5";
    QTest::newRow("no") << false << "OLD";
}

void InstockLinesTest::lotDefaultQuestion()
{
    QFETCH(bool, yes);
    QFETCH(QString, lotDefault);
    DataFolderFixture f;
    seedRegisters(f);
    applySettings(f, {});
    ScriptedUi ui;
    auto form = openReceipt();
    plainDocument(form.get(), ui);
    ui.clear();
    addLine(form.get(), ui, {"P1", "L5", 10}, yes);
    QCOMPARE(ui.texts(ui::PromptKind::YesNo),
             QStringList{"ต้องการให้ Lot No. หรือ S/N นี้ เป็น ค่าปริยาย ที่จะขายหรือไม่... "});
    QCOMPARE(f.scalar("select lot_default from product where pro_no = 'P1'").toString(),
             lotDefault);
    QCOMPARE(ui.texts(ui::PromptKind::Message).contains("ใช้  OLD  เป็น Lot Default..."), !yes);
}

void InstockLinesTest::earlierPriceOfLot()
{
    DataFolderFixture f;
    seedRegisters(f);
    applySettings(f, {});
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
    QTest::keyClick(lots, Qt::Key_Space);
    QCOMPARE(text(form.get(), "DBEdit17"), QStringLiteral("K7"));
    QCOMPARE(text(form.get(), "EditSPrice"), QStringLiteral("12.50"));
    QCOMPARE(text(form.get(), "DBEdit19"), QStringLiteral("1 ป.")); // the warranty term stays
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
    QTest::newRow("zero quantity") << "Edit5"
                                   << "0"
                                   << "จำนวนไม่ถูกต้อง...";
    QTest::newRow("negative quantity") << "Edit5"
                                       << "-3"
                                       << "จำนวนไม่ถูกต้อง...";
}

void InstockLinesTest::numbersCheckedFirst()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, message);
    DataFolderFixture f;
    seedRegisters(f);
    applySettings(f, {});
    ScriptedUi ui;
    auto form = openReceipt();
    plainDocument(form.get(), ui);
    click(form.get(), "BitBtn1");
    setText(form.get(), "MaskEdit1", "P1");
    enter(form.get(), "MaskEdit1");
    setText(form.get(), "DBEdit17", "L1");
    setText(form.get(), field, value);
    ui.clear();
    click(form.get(), "Button2");
    QCOMPARE(ui.texts(), QStringList{message}); // no lot-default question either
    QCOMPARE(f.scalar("select count(*) from order1").toInt(), 0);
}

void InstockLinesTest::failedWriteChangesNothing()
{
    DataFolderFixture f;
    seedRegisters(f);
    applySettings(f, {});
    ScriptedUi ui;
    auto form = openReceipt();
    plainDocument(form.get(), ui);
    addLine(form.get(), ui, {"P0", "G1", 1, 50});
    // The line write now fails: a column it writes is gone.
    f.exec("alter table order1 rename column s_price to s_price_gone");
    ui.clear();
    addLine(form.get(), ui, {"P1", "L1", 2, 50}, true);
    QVERIFY(ui.lastText().startsWith("ยังไม่สามารถบันทึกได้ตอนนี้ USER อื่น"));
    QCOMPARE(f.scalar("select lot_default from product where pro_no = 'P1'").toString(),
             QStringLiteral("OLD"));
    QCOMPARE(f.scalar("select sum_total from order0").toDouble(), 50.0);
    QCOMPARE(f.scalar("select count(*) from order1").toInt(), 1);
}

QTEST_MAIN(InstockLinesTest)
#include "tst_instock_lines.moc"
