// The product register: the save checks (tax rate, required fields, numbers), the defaults of
// Add and the quantity-break prices, add by copy and the duplicate test in add and edit, and
// the lot panel with its stock figures, lot list, expiry and the choice of the lot in use.

#include "core/Globals.h"
#include "tests/fixtures/FormDriver.h"
#include "tests/registers/RegisterTestSupport.h"
#include "tests/registers/StockLines.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>

using namespace testing;

namespace
{

QString labelText(QWidget *w, const QString &name)
{
    return testing::component<QLabel>(*w, name)->text();
}

QComboBox *combo(QWidget *w, const QString &name)
{
    return testing::component<QComboBox>(*w, name);
}

// Gives the field the focus before sending Return, so that a later focusName() check measures a
// move that began there. Taking the focus also makes the previously focused field lose it, with
// whatever check that field does on leaving.
void pressEnter(QWidget *w, const QString &name)
{
    QWidget *field = testing::component<QWidget>(*w, name);
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Return);
}

} // namespace

// Drives the product form on a fresh database and compares three things: what the form shows,
// which messages ScriptedUi collected and what the product table holds afterwards. Except for
// emptyRegister, the tests start with openWithProducts(), which creates the fixture and returns
// the form with P1 shown; column() and products() need that fixture. ScriptedUi is declared before
// the form so that it is in place at opening and outlives it. Tests that call ui.clear() do so to
// judge only the messages of the next step.
class TestProduct : public QObject
{
    Q_OBJECT

    std::unique_ptr<DataFolderFixture> fixture;

    // P1 and P2 with their stock lines, P1 with prices, a warranty term and its lot in use.
    std::unique_ptr<QWidget> openWithProducts()
    {
        fixture = std::make_unique<DataFolderFixture>();
        fixture->loadGlobals();
        // Has to come before the updates below, which only change rows that already exist.
        buildStockLines(*fixture);
        // The five selling prices are all different (3, 2.75, 2.5, 2.25, 2), so a field tied to
        // the wrong column shows up. The brand is there for addByCopy, which expects it not to be
        // copied.
        fixture->exec("update product set pro_unit = 'เม็ด', tax_rate = 7, pro_bprice = 1.5,"
                      " pro_sprice = 3, pro_sp2 = 2.75, pro_sp3 = 2.5, pro_sp4 = 2.25,"
                      " pro_sp5 = 2, pro_rorder = 100, warn_term = '3 ด.', cut_stock = '1',"
                      " lot_default = 'L1', pro_brand = 'kept' where pro_no = 'P1'");
        // P2 gets zero prices and no lot in use, the counterpart to P1 in the lot tests.
        fixture->exec("update product set tax_rate = 0, cut_stock = '0', pro_bprice = 0,"
                      " pro_sprice = 0, pro_sp2 = 0, pro_sp3 = 0, pro_sp4 = 0, pro_sp5 = 0,"
                      " pro_rorder = 0 where pro_no = 'P2'");
        return openRegister("TRef_Part_Sql");
    }
    // A column name cannot be a bound value, so it is put into the statement text; callers pass
    // literals only. The product code is bound.
    QVariant column(const QString &product, const QString &col)
    {
        return fixture->scalar(QString("select %1 from product where pro_no = :p").arg(col),
                               {{"p", product}});
    }
    int products() { return fixture->scalar("select count(*) from product").toInt(); }

private slots:
    // The form is a local of the test and is destroyed before this runs, so it never outlives its
    // database.
    void cleanup() { fixture.reset(); }

    void saveChecks_data();
    void saveChecks();
    void addDefaultsAndBreakPrices_data();
    void addDefaultsAndBreakPrices();
    void addByCopy();
    void duplicateCodeInEdit();
    void lotPanelFigures();
    void chooseTheLotInUse();
    void chosenLotKeepsItsProductShown();
    void enterOrder_data();
    void enterOrder();
    void searchReturnsTheFirstMatchInCodeOrder();
    void emptyRegister();
    void usageTextsTakeAtMostTheirColumnsWidth();
};

// The dose texts and the drug type are written whole only up to their columns' width.
void TestProduct::usageTextsTakeAtMostTheirColumnsWidth()
{
    ScriptedUi ui;
    auto w = openWithProducts();
    click(w.get(), "SpeedButton1");
    typeInto(w.get(), "Edit1", "N1");
    for (const char *name : {"ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4"}) {
        // The limit counts characters and not bytes: 140 Thai letters, three bytes each in UTF-8,
        // are cut to 100 letters. Text set by the program is cut as well as typed text.
        combo(w.get(), name)->setEditText(QString(140, QChar(0x0E01)));
        QCOMPARE(combo(w.get(), name)->currentText().size(), 100);
    }
    typeInto(w.get(), "Edit5", QString(140, 'x'));
    QCOMPARE(edit(w.get(), "Edit5")->text().size(), 100);
    ui.clear();
    // Calls the save slot by name, which runs it at once and does not depend on a button being
    // enabled.
    QMetaObject::invokeMethod(w.get(), "Button8Click");
    QCOMPARE(ui.texts(), QStringList());
    QCOMPARE(column("N1", "how_to_1").toString(), QString(100, QChar(0x0E01)));
}

// The value goes into the one named field of an otherwise complete new product. An empty focus
// means that the focus is not compared.
void TestProduct::saveChecks_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("saved");
    const QStringList tax{"ภาษีไม่ถูกต้อง..."}, incomplete{"ข้อมูลไม่ครบ ...."};
    QTest::newRow("tax 7") << "Edit7"
                           << "7" << QStringList() << "" << true;
    QTest::newRow("tax 0") << "Edit7"
                           << "0" << QStringList() << "" << true;
    // The tax rate is compared as text: "7.0" and "07" are refused although they equal 7 as
    // numbers. Only "7" and "0" pass in this table.
    QTest::newRow("tax 7.0 is not 7") << "Edit7"
                                      << "7.0" << tax << "Edit7" << false;
    QTest::newRow("tax 07") << "Edit7"
                            << "07" << tax << "Edit7" << false;
    QTest::newRow("tax 10") << "Edit7"
                            << "10" << tax << "Edit7" << false;
    QTest::newRow("tax empty") << "Edit7"
                               << "" << tax << "Edit7" << false;
    QTest::newRow("empty code") << "Edit1"
                                << "" << incomplete << "Edit1" << false;
    // An empty stock flag gives the same message as an empty code, and the focus goes to the code
    // field Edit1, not to Edit6.
    QTest::newRow("empty stock flag") << "Edit6"
                                      << "" << incomplete << "Edit1" << false;
    QTest::newRow("any stock flag") << "Edit6"
                                    << "x" << QStringList() << "" << true;
    // A number field that holds no number fails silently; the form stays in add mode. A number
    // the sound rules refuse names its box and why.
    QTest::newRow("buying price empty") << "Edit8"
                                        << "" << QStringList() << "" << false;
    QTest::newRow("selling price text") << "Edit9"
                                        << "abc" << QStringList() << "" << false;
    QTest::newRow("selling price negative")
        << "Edit9"
        << "-12" << QStringList{"ราคาขาย: '-12' ต้องไม่ติดลบ"} << "Edit9" << false;
    QTest::newRow("buying price inf")
        << "Edit8"
        << "inf" << QStringList{"ราคาซื้อ: 'inf' ไม่ใช่ตัวเลข"} << "Edit8" << false;
    QTest::newRow("reorder point nan")
        << "Edit10"
        << "nan" << QStringList{"จำนวนต่ำสุดที่ต้องสั่งซื้อ: 'nan' ไม่ใช่ตัวเลข"} << "Edit10" << false;
}

void TestProduct::saveChecks()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QStringList, messages);
    QFETCH(QString, focus);
    QFETCH(bool, saved);
    ScriptedUi ui;
    auto w = openWithProducts();
    click(w.get(), "SpeedButton1");
    typeInto(w.get(), "Edit1", "N1");
    typeInto(w.get(), "Edit2", "New drug");
    // Typed last so that it can replace a valid entry: the "empty code" row wipes the N1 entered
    // above.
    typeInto(w.get(), field, value);
    ui.clear();
    // A save refused without a word on screen still says why in the log.
    if (!saved && messages.isEmpty())
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("save failed: '" + value + "' ไม่ใช่ตัวเลข$"));
    // The slot is called directly, so no button takes the focus and focusName() reports where the
    // save itself put it.
    QMetaObject::invokeMethod(w.get(), "Button8Click");
    QCOMPARE(ui.texts(), messages);
    if (!focus.isEmpty())
        QCOMPARE(focusName(), focus);
    // The table starts with P1 and P2; a refused save must not leave a third row.
    QCOMPARE(products(), saved ? 3 : 2);
    // A refused save keeps add mode and the typed values.
    QCOMPARE(button(w.get(), "SpeedButton6")->isEnabled(), !saved);
    if (!saved)
        QCOMPARE(edit(w.get(), field)->text(), value);
    else
        QCOMPARE(edit(w.get(), "Edit1")->text(), QString("N1")); // the new product is shown
}

void TestProduct::addDefaultsAndBreakPrices_data()
{
    QTest::addColumn<QString>("price");
    QTest::addColumn<bool>("enter");
    QTest::addColumn<double>("breakPrice");
    QTest::newRow("price untouched") << "" << false << 0.0;
    QTest::newRow("price typed, no Enter") << "12.5" << false << 0.0;
    QTest::newRow("price typed, Enter") << "12.5" << true << 12.5;
}

void TestProduct::addDefaultsAndBreakPrices()
{
    QFETCH(QString, price);
    QFETCH(bool, enter);
    QFETCH(double, breakPrice);
    ScriptedUi ui;
    auto w = openWithProducts(); // P1 shown, with a warranty term
    click(w.get(), "SpeedButton1");
    QCOMPARE(focusName(), QString("Edit1"));
    const QStringList fields{"Edit6", "Edit7", "Edit8", "Edit9", "Edit10", "Edit11", "Edit15"};
    QStringList values;
    for (const QString &f : fields)
        values << edit(w.get(), f)->text();
    // P1 was on screen with a buying price of 1.5, a selling price of 3 and a reorder point of
    // 100, so the values 0, 0 and 1 show that Add fills in defaults and does not keep the old
    // entries.
    QCOMPARE(values, QStringList({"1", "7", "0", "0", "1", "0", ""}));
    // The lot panel is emptied as well; for P1 it showed 112.5 and L1.
    QCOMPARE(labelText(w.get(), "LotOnHandText"), QString("0"));
    QCOMPARE(labelText(w.get(), "LotDefaultText"), QString());

    typeInto(w.get(), "Edit1", "N1");
    if (!price.isEmpty())
        typeInto(w.get(), "Edit9", price);
    if (enter) {
        pressEnter(w.get(), "Edit9");
        QCOMPARE(focusName(), QString("Edit10"));
    }
    click(w.get(), "SpeedButton8");
    QCOMPARE(ui.texts(), QStringList());
    for (const char *col : {"pro_sp2", "pro_sp3", "pro_sp4", "pro_sp5"})
        QCOMPARE(column("N1", col).toDouble(), breakPrice);
    QCOMPARE(column("N1", "warn_term").toString(), QString()); // not P1's "3 ด."
    QCOMPARE(column("N1", "tax_rate").toDouble(), 7.0);
    // A new product has no lot in use, stored as NULL and not as empty text.
    QVERIFY(column("N1", "lot_default").isNull());

    // In edit mode Enter in the selling price leaves the break prices as loaded.
    click(w.get(), "SpeedButton3");
    typeInto(w.get(), "Edit9", "99");
    pressEnter(w.get(), "Edit9");
    click(w.get(), "SpeedButton8");
    QCOMPARE(column("N1", "pro_sprice").toDouble(), 99.0);
    // The new selling price of 99 is saved, but the break price is still 12.5 or 0, depending on
    // the row.
    QCOMPARE(column("N1", "pro_sp2").toDouble(), breakPrice);
}

void TestProduct::addByCopy()
{
    ScriptedUi ui;
    auto w = openWithProducts();
    QCOMPARE(edit(w.get(), "Edit1")->text(), QString("P1"));
    // Starts a new product filled from the one shown. Until it is saved or cancelled, the copy
    // button and the pages are disabled.
    click(w.get(), "SpeedButton7");
    QVERIFY(!button(w.get(), "SpeedButton7")->isEnabled());
    QVERIFY(!testing::component<QTabWidget>(*w, "PageControl2")->isEnabled());
    QCOMPARE(edit(w.get(), "Edit9")->text(), QString("3"));
    QCOMPARE(edit(w.get(), "Edit12")->text(), QString("2.5"));

    // The copied code is refused when leaving the field.
    QCOMPARE(focusName(), QString("Edit1"));
    // The code field still holds P1, which exists. Leaving it must show the message, block saving
    // and bring the focus back.
    QTest::keyClick(edit(w.get(), "Edit1"), Qt::Key_Tab);
    QCOMPARE(ui.texts(), QStringList{"รหัสข้อมูลซ้ำ ..."});
    QVERIFY(!button(w.get(), "SpeedButton8")->isEnabled());
    QCOMPARE(focusName(), QString("Edit1"));

    ui.clear();
    typeInto(w.get(), "Edit1", "P1B");
    QTest::keyClick(edit(w.get(), "Edit1"), Qt::Key_Tab);
    QCOMPARE(focusName(), QString("Edit2"));
    // A free code lifts the block that the duplicate had put on saving.
    QVERIFY(button(w.get(), "SpeedButton8")->isEnabled());
    click(w.get(), "SpeedButton8");
    QCOMPARE(ui.texts(), QStringList());
    for (const char *col : {"pro_name", "pro_unit", "pro_sprice", "pro_sp3", "pro_sp5",
                            "pro_rorder", "warn_term", "tax_rate", "cut_stock"})
        QCOMPARE(column("P1B", col), column("P1", col));
    // The lot in use belongs to the stock of P1, so the copy starts without one.
    QVERIFY(column("P1B", "lot_default").isNull());
    QVERIFY(column("P1B", "pro_brand").isNull()); // columns not on the card are not copied
    QCOMPARE(edit(w.get(), "Edit1")->text(), QString("P1B"));

    // Cancel returns to the product shown before, not to the last one.
    click(w.get(), "nbFirst");
    // P1 is first and P1B is last by now, so returning to P1 cannot be mistaken for a jump to the
    // last product.
    click(w.get(), "SpeedButton7");
    click(w.get(), "SpeedButton6");
    QCOMPARE(ui.texts(), QStringList());
    QCOMPARE(edit(w.get(), "Edit1")->text(), QString("P1"));
    // P1, P2 and the saved P1B: the cancelled copy wrote nothing.
    QCOMPARE(products(), 3);
}

void TestProduct::duplicateCodeInEdit()
{
    ScriptedUi ui;
    auto w = openWithProducts();
    click(w.get(), "nbLast"); // P2
    click(w.get(), "SpeedButton3");
    // Lower case on purpose: "p1" must count as a duplicate of P1. The message differs from the
    // one shown when adding.
    typeInto(w.get(), "Edit1", "p1");
    QTest::keyClick(edit(w.get(), "Edit1"), Qt::Key_Tab);
    QCOMPARE(ui.texts(), QStringList{"รหัสข้อมูลซ้ำ กับข้อมูลที่มีอยู่แล้ว..."});
    QVERIFY(!button(w.get(), "SpeedButton8")->isEnabled());
    QCOMPARE(focusName(), QString("Edit1"));

    // Its own code, in another case, is no duplicate: the update renames the product.
    ui.clear();
    // The duplicate test has to leave out the product being edited, or a change of case in its own
    // code would be refused.
    typeInto(w.get(), "Edit1", "p2");
    QTest::keyClick(edit(w.get(), "Edit1"), Qt::Key_Tab);
    QVERIFY(button(w.get(), "SpeedButton8")->isEnabled());
    typeInto(w.get(), "Edit2", "Renamed");
    testing::component<QPlainTextEdit>(*w, "Memo1")->setPlainText("  for pain  ");
    click(w.get(), "SpeedButton8");
    QCOMPARE(ui.texts(), QStringList());
    QCOMPARE(column("p2", "pro_name").toString(), QString("Renamed"));
    // Blanks around the remark are removed on saving.
    QCOMPARE(column("p2", "rem").toString(), QString("for pain"));
    QCOMPARE(edit(w.get(), "Edit1")->text(), QString("p2"));
}

void TestProduct::lotPanelFigures()
{
    ScriptedUi ui;
    auto w = openWithProducts();
    // P1, lot in use L1: the figures leave the opening quantity out.
    QCOMPARE(labelText(w.get(), "LotDefaultText"), QString("L1"));
    QCOMPARE(labelText(w.get(), "LotOnHandText"), QString("112.5"));
    QCOMPARE(labelText(w.get(), "LotExpiryText"), QString("15/03/2569"));
    // Equals the sum over the lots of P1: 7 without a lot, 112.5 in L1, 27 in L2 and -12 in L3.
    // The single figures are checked here and in chooseTheLotInUse.
    QCOMPARE(labelText(w.get(), "ProductOnHandText"), QString("134.5"));
    QCOMPARE(edit(w.get(), "Edit8")->text(), QString("1.5"));

    click(w.get(), "nbNext"); // P2, no lot in use: the empty lot
    QCOMPARE(labelText(w.get(), "LotDefaultText"), QString());
    // Without a lot in use the figure is that of the empty lot, here 0, although the product has
    // 54 in stock.
    QCOMPARE(labelText(w.get(), "LotOnHandText"), QString("0"));
    QCOMPARE(labelText(w.get(), "LotExpiryText"), QString());
    QCOMPARE(labelText(w.get(), "ProductOnHandText"), QString("54"));

    // The figures are read when a product is shown: a new line shows after moving back.
    fixture->exec(
        "insert into service1 (spr_no, attrib, qty, stk_post) values ('P1', 'L1', 2.5, 1)");
    click(w.get(), "nbFirst");
    // The posted service line takes 2.5 from L1: 112.5 - 2.5 = 110.
    QCOMPARE(labelText(w.get(), "LotOnHandText"), QString("110"));
    QCOMPARE(ui.texts(), QStringList());
}

void TestProduct::chooseTheLotInUse()
{
    ScriptedUi ui;
    auto w = openWithProducts();
    auto *pages = testing::component<QTabWidget>(*w, "PageControl2");
    // The lot list and its figure are on the second page, which is opened before they are read.
    pages->setCurrentIndex(1);
    QComboBox *lots = combo(w.get(), "ComboBox5");
    QStringList listed;
    for (int i = 0; i < lots->count(); ++i)
        listed << lots->itemText(i);
    // L3 is not offered although it has a stock figure below; the list comes from receipt lines.
    // The empty entry stands for stock without a lot and is the one selected, even though L1 is in
    // use.
    QCOMPARE(listed, QStringList({"", "L1", "L2"}));
    QCOMPARE(lots->currentText(), QString());
    QCOMPARE(labelText(w.get(), "ChosenLotOnHandText"), QString("7"));
    lots->setCurrentIndex(2);
    QCOMPARE(labelText(w.get(), "ChosenLotOnHandText"), QString("27"));
    lots->setEditText("L3"); // typed: any text is accepted
    // A negative stock is shown as it is and not raised to 0.
    QCOMPARE(labelText(w.get(), "ChosenLotOnHandText"), QString("-12"));
    // Back to L2, because the button takes whatever lot the box holds at that moment.
    lots->setCurrentIndex(2);

    click(w.get(), "Button1");
    QCOMPARE(ui.texts(), QStringList{"ใช้ Lot : L2 เป็น Lot ที่ใช้ในการใช้งานแล้ว..."});
    QCOMPARE(column("P1", "lot_default").toString(), QString("L2"));
    QVERIFY(column("P2", "lot_default").isNull()); // only the product shown
    // Setting the lot returns to the first page, still on P1, with the panel already showing the
    // figures of L2.
    QCOMPARE(pages->currentIndex(), 0);
    QCOMPARE(edit(w.get(), "Edit1")->text(), QString("P1"));
    QCOMPARE(labelText(w.get(), "LotDefaultText"), QString("L2"));
    QCOMPARE(labelText(w.get(), "LotOnHandText"), QString("27"));
    QCOMPARE(labelText(w.get(), "LotExpiryText"), QString("31/12/2569"));

    // A product without receipt lines lists no lot.
    click(w.get(), "nbNext");
    fixture->exec("insert into product (pro_no, pro_name) values ('P3', 'Fee')");
    click(w.get(), "SpeedButton11"); // Refresh: code order again, first product
    QCOMPARE(edit(w.get(), "Edit1")->text(), QString("P1"));
    click(w.get(), "nbLast");
    QCOMPARE(edit(w.get(), "Edit1")->text(), QString("P3"));
    pages->setCurrentIndex(1);
    // Not even the empty entry is listed here, unlike for P1, and the figure falls back to 0.
    QCOMPARE(lots->count(), 0);
    QCOMPARE(labelText(w.get(), "ChosenLotOnHandText"), QString("0"));
}

void TestProduct::chosenLotKeepsItsProductShown()
{
    // A9 sorts first but was written last: the reload in the database's own order must still
    // come back to it, and a second lot choice must go to it too.
    ScriptedUi ui;
    auto w = openWithProducts();
    // The form is already open and does not see this row until the refresh below.
    fixture->exec("insert into product (pro_no, pro_name) values ('A9', 'Written last')");
    click(w.get(), "SpeedButton11"); // A9 current
    QCOMPARE(edit(w.get(), "Edit1")->text(), QString("A9"));
    auto *pages = testing::component<QTabWidget>(*w, "PageControl2");
    // Two rounds, because the first choice reloads the list and may move the product; the second
    // shows that the form still writes to the product on screen. Neither lot has a stock line, as
    // any text is accepted.
    for (const QString &lot : {QString("X1"), QString("X2")}) {
        pages->setCurrentIndex(1);
        combo(w.get(), "ComboBox5")->setEditText(lot);
        click(w.get(), "Button1");
        QCOMPARE(edit(w.get(), "Edit1")->text(), QString("A9"));
        QCOMPARE(labelText(w.get(), "LotDefaultText"), lot);
        QCOMPARE(column("A9", "lot_default").toString(), lot);
    }
    // The other products keep their lots, so neither choice reached a neighbouring row.
    QCOMPARE(column("P1", "lot_default").toString(), QString("L1"));
    QVERIFY(column("P2", "lot_default").isNull());

    // The product shown was deleted at another desk: no lot is set, and none is reported set.
    fixture->exec("delete from product where pro_no = 'A9'");
    // Drops the two success messages of the loop, so that the single message below belongs to the
    // failed choice.
    ui.clear();
    // The form still shows A9, as nothing has been reloaded since the delete, and the update finds
    // no row to change.
    pages->setCurrentIndex(1);
    combo(w.get(), "ComboBox5")->setEditText("X3");
    click(w.get(), "Button1");
    QCOMPARE(ui.texts().size(), 1);
    QVERIFY(!ui.texts().first().startsWith("ใช้ Lot : "));
    // Counts over the whole table, so a lot written to some other product by mistake would be
    // found too.
    QCOMPARE(fixture->scalar("select count(*) from product where lot_default = 'X3'").toInt(), 0);
}

void TestProduct::enterOrder_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    // Pairs of the field where Enter is pressed and the field that must have the focus next.
    // Edit10 leads back to Edit1, closing the round.
    const QList<QPair<const char *, const char *>> steps{
        {"Edit1", "Edit2"},     {"Edit2", "Edit3"},  {"Edit3", "Edit4"}, {"Edit4", "ComboBox1"},
        {"Memo1", "ComboBox2"}, {"Edit5", "Edit6"},  {"Edit6", "Edit7"}, {"Edit7", "Edit8"},
        {"Edit8", "Edit9"},     {"Edit9", "Edit10"}, {"Edit10", "Edit1"}};
    for (const auto &s : steps)
        QTest::newRow(s.first) << s.first << s.second;
}

void TestProduct::enterOrder()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    ScriptedUi ui;
    auto w = openWithProducts();
    // Edit mode makes the fields writable. It also means that Enter in Edit1 meets the product's
    // own code, which must not be reported as a duplicate.
    click(w.get(), "SpeedButton3");
    pressEnter(w.get(), from);
    QCOMPARE(focusName(), to);
    QCOMPARE(ui.texts(), QStringList());
}

void TestProduct::searchReturnsTheFirstMatchInCodeOrder()
{
    ScriptedUi ui;
    auto w = openWithProducts();
    fixture->exec("insert into product (pro_no, pro_name) values ('A9', 'No opening twin')");
    click(w.get(), "SpeedButton11"); // A9, P1, P2
    // Starts from the last product, so arriving at A9 must be the work of the search and not of
    // the position before it.
    click(w.get(), "nbLast");
    click(w.get(), "SpeedButton5"); // "ชื่อ" preselected
    QCOMPARE(edit(w.get(), "Edit_Search")->maxLength(), 40);
    typeInto(w.get(), "Edit_Search", "No opening");
    click(w.get(), "BitBtn2");
    QCOMPARE(edit(w.get(), "Edit1")->text(), QString("A9"));
    click(w.get(), "SpeedButton5");
    typeInto(w.get(), "Edit_Search", "Nothing like it");
    click(w.get(), "BitBtn2");
    // A search without a match neither moves the form nor shows a message.
    QCOMPARE(edit(w.get(), "Edit1")->text(), QString("A9")); // no match: stays
    QCOMPARE(ui.texts(), QStringList());
}

void TestProduct::emptyRegister()
{
    ScriptedUi ui;
    // Set up by hand, because openWithProducts() would fill the product table.
    fixture = std::make_unique<DataFolderFixture>();
    fixture->loadGlobals();
    auto w = openRegister("TRef_Part_Sql");
    QCOMPARE(edit(w.get(), "Edit1")->text(), QString());
    // With no product to read, the stock figures are 0 and not blank, and the button that sets the
    // lot is disabled.
    QCOMPARE(labelText(w.get(), "LotOnHandText"), QString("0"));
    QCOMPARE(labelText(w.get(), "ProductOnHandText"), QString("0"));
    QVERIFY(!button(w.get(), "Button1")->isEnabled());
    QCOMPARE(ui.texts(), QStringList());
}

QTEST_MAIN(TestProduct)
#include "tst_product.moc"
