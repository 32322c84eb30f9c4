// The supplier register and picker: the hand-back of the current supplier into the opener's
// party values and ten header fields followed by its due date, nothing for an opener that has
// closed, the credit-term check, the level rule of the picker, and the return from the search
// panel by the typed text.

#include "core/FormRegistry.h"
#include "core/Globals.h"
#include "tests/fixtures/FormDriver.h"
#include "tests/registers/RegisterTestSupport.h"
#include "tests/registers/StandInReceipt.h"

#include <QApplication>
#include <QComboBox>
#include <QMdiArea>
#include <QPointer>
#include <QTest>

using namespace testing;

namespace
{

QStringList headerOf(const registers::SupplierChoice &c)
{
    return {c.code,     c.name,      c.address1, c.address2,   c.province,
            c.postcode, c.telephone, c.fax,      c.creditTerm, c.discount};
}

QStringList partyOf(const registers::SupplierChoice &c)
{
    return {c.partyNo, c.partyName, c.partyCard, c.partyBirth};
}

} // namespace

class TestSupplier : public QObject
{
    Q_OBJECT

    std::unique_ptr<DataFolderFixture> fixture;

    void seed()
    {
        fixture->exec(
            "insert into supply (cust_no, cust_name, cust_add1, cust_add2, cust_add4, cust_zip,"
            " cust_tel, cust_fax, cust_cre, cust_group, cust_disc, cust_card, cust_birth)"
            " values ('S01', 'Alpha Pharma', '1 Road', 'Bang Rak', 'Bangkok', '10500',"
            " '02-111', '02-112', '30 ว.', 'A', 2.5, '1234567890123', '01/02/2520')");
        fixture->exec("insert into supply (cust_no, cust_name, cust_cre, cust_disc)"
                      " values ('S02', 'Beta Supplies', '1 ด.', 0)");
    }
    // Level 6 may use the stock receipt but not the register menu.
    std::unique_ptr<QWidget> openPicker(StandInReceipt &opener, bool seeded = true,
                                        const QString &caller = "1", int level = 6)
    {
        fixture = std::make_unique<DataFolderFixture>();
        fixture->loadGlobals();
        main_user_level = level;
        if (seeded)
            seed();
        opener.showActive();
        my_supply_caller = caller;
        return openRegister("TRef_Supply_Sql");
    }

private slots:
    void cleanup()
    {
        fixture.reset();
        my_supply_caller.clear();
    }

    void handsBackTheCurrentSupplier_data();
    void handsBackTheCurrentSupplier();
    void closedOpenerGetsNothing();
    void pickerInsideTheMainWindow();
    void creditTermCheck_data();
    void creditTermCheck();
    void pickerLevelRule_data();
    void pickerLevelRule();
    void searchReturnsByTypedText();
    void enterOrder();
};

void TestSupplier::handsBackTheCurrentSupplier_data()
{
    QTest::addColumn<bool>("seeded");
    QTest::addColumn<QString>("move");
    QTest::addColumn<QStringList>("header");
    QTest::addColumn<QStringList>("party");
    QTest::addColumn<QString>("dueDate");
    QTest::newRow("first supplier")
        << true << "" << QStringList{"S01",   "Alpha Pharma", "1 Road", "Bang Rak", "Bangkok",
                                     "10500", "02-111",       "02-112", "30 ว.",    "2.5"}
        << QStringList{"S01", "Alpha Pharma", "1234567890123", "01/02/2520"} << "10/02/2568";
    QTest::newRow("moved to the next")
        << true << "nbNext"
        << QStringList{"S02", "Beta Supplies", "", "", "", "", "", "", "1 ด.", "0"}
        << QStringList{"S02", "Beta Supplies", "", ""} << "28/02/2568";
    // A supplier typed in the picker but not saved is not handed back.
    QTest::newRow("unsaved add") << true << "add"
                                 << QStringList{"S01",     "Alpha Pharma", "1 Road", "Bang Rak",
                                                "Bangkok", "10500",        "02-111", "02-112",
                                                "30 ว.",   "2.5"}
                                 << QStringList{"S01", "Alpha Pharma", "1234567890123",
                                                "01/02/2520"}
                                 << "10/02/2568";
    QTest::newRow("empty register")
        << false << "" << QStringList{"", "", "", "", "", "", "", "", "", ""}
        << QStringList{"", "", "", ""} << "11/01/2568";
}

void TestSupplier::handsBackTheCurrentSupplier()
{
    QFETCH(bool, seeded);
    QFETCH(QString, move);
    QFETCH(QStringList, header);
    QFETCH(QStringList, party);
    QFETCH(QString, dueDate);
    ScriptedUi ui;
    StandInReceipt opener("11/01/2568");
    auto w = openPicker(opener, seeded);
    QCOMPARE(button(w.get(), "SpeedButton2")->text(), QString("กลับใช้ข้อมูลนี้"));
    if (move == "add") {
        click(w.get(), "SpeedButton1");
        typeInto(w.get(), "Edit1", "S09");
        typeInto(w.get(), "Edit2", "Not saved");
    } else if (!move.isEmpty()) {
        click(w.get(), move);
    }
    QVERIFY(opener.calls.isEmpty());
    w->close();
    QCOMPARE(opener.calls, QStringList({"setSupplier", "UpdateDueDate"}));
    QCOMPARE(headerOf(opener.supplier), header);
    QCOMPARE(partyOf(opener.supplier), party);
    QCOMPARE(opener.dueDate, dueDate);
    QCOMPARE(my_supply_caller, QString("1")); // whoever opens it sets the flag
}

void TestSupplier::closedOpenerGetsNothing()
{
    ScriptedUi ui;
    auto opener = std::make_unique<StandInReceipt>("11/01/2568");
    auto w = openPicker(*opener);
    // A second receipt window is in front when the picker closes; it did not open the picker.
    StandInReceipt other("12/01/2568");
    other.showActive();
    opener.reset();
    w->close();
    QVERIFY(other.calls.isEmpty());
    QCOMPARE(ui.texts(), QStringList());

    // Opened from the menu, the register hands nothing back either.
    my_supply_caller = "0";
    auto fromMenu = openRegister("TRef_Supply_Sql");
    QCOMPARE(button(fromMenu.get(), "SpeedButton2")->text(), QString("เลิก"));
    fromMenu->close();
    QVERIFY(other.calls.isEmpty());
}

void TestSupplier::pickerInsideTheMainWindow()
{
    // As in the program: the receipt form is the active child window of the main window when
    // it opens the picker, and the picker's quit button closes the picker's child window.
    ScriptedUi ui;
    fixture = std::make_unique<DataFolderFixture>();
    fixture->loadGlobals();
    seed();
    openRegister("TRef_Supply_Sql").reset(); // registers the forms
    QMdiArea area;
    forms::setMdiArea(&area);
    area.show();
    auto *opener = new StandInReceipt("11/01/2568");
    area.setActiveSubWindow(area.addSubWindow(opener));
    opener->show();
    my_supply_caller = "1";
    QPointer<QWidget> picker = forms::open("TRef_Supply_Sql");
    QCOMPARE(area.subWindowList().size(), 2);
    click(picker, "nbLast");
    click(picker, "SpeedButton2");
    QCOMPARE(opener->calls, QStringList({"setSupplier", "UpdateDueDate"}));
    QCOMPARE(opener->supplier.code, QString("S02"));
    QTRY_VERIFY(picker.isNull()); // the window is freed
    forms::setMdiArea(nullptr);
}

void TestSupplier::creditTermCheck_data()
{
    QTest::addColumn<QString>("term");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("cash") << "สด" << true;
    QTest::newRow("120 days") << "120 ว." << true;
    QTest::newRow("0 months") << "0 ด." << true;
    QTest::newRow("6 months") << "6 ด." << true;
    QTest::newRow("without blank") << "30ว." << false;
    QTest::newRow("not a term label") << "1 ป." << false;
    QTest::newRow("empty") << "" << false;
}

void TestSupplier::creditTermCheck()
{
    QFETCH(QString, term);
    QFETCH(bool, accepted);
    ScriptedUi ui;
    StandInReceipt opener("11/01/2568");
    auto w = openPicker(opener);
    click(w.get(), "SpeedButton1");
    QCOMPARE(testing::component<QComboBox>(*w, "ComboBox1")->currentText(), QString("สด"));
    typeInto(w.get(), "Edit1", "S03");
    typeInto(w.get(), "Edit2", "Gamma");
    testing::component<QComboBox>(*w, "ComboBox1")->setEditText(term);
    edit(w.get(), "Edit10")->clear(); // an empty discount is stored as 0
    ui.clear();
    click(w.get(), "Button8");
    const int rows = fixture->scalar("select count(*) from supply where cust_no = 'S03'").toInt();
    if (accepted) {
        QCOMPARE(ui.texts(), QStringList());
        QCOMPARE(rows, 1);
        QCOMPARE(fixture->scalar("select cust_disc from supply where cust_no = 'S03'").toDouble(),
                 0.0);
        w->close(); // the new supplier is current and handed back
        QCOMPARE(opener.supplier.code, QString("S03"));
        QCOMPARE(opener.supplier.creditTerm, term);
    } else {
        QCOMPARE(ui.texts(), QStringList{"ข้อมูลเครดิตไม่ถูกต้อง"});
        QCOMPARE(focusName(), QString("ComboBox1"));
        QCOMPARE(rows, 0);
    }
}

void TestSupplier::pickerLevelRule_data()
{
    QTest::addColumn<QString>("caller");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("mayChange");
    for (int level : {1, 2, 3})
        QTest::newRow(qPrintable(QString("picker, level %1").arg(level))) << "1" << level << true;
    for (int level : {0, 4, 6, 7})
        QTest::newRow(qPrintable(QString("picker, level %1").arg(level))) << "1" << level << false;
    QTest::newRow("from the menu") << "0" << 3 << true;
}

void TestSupplier::pickerLevelRule()
{
    QFETCH(QString, caller);
    QFETCH(int, level);
    QFETCH(bool, mayChange);
    ScriptedUi ui;
    ui.answerYes();
    StandInReceipt opener("11/01/2568");
    auto w = openPicker(opener, true, caller, level);
    QCOMPARE(button(w.get(), "SpeedButton3")->isEnabled(), mayChange);
    QCOMPARE(button(w.get(), "SpeedButton4")->isEnabled(), mayChange);
    QVERIFY(button(w.get(), "SpeedButton1")->isEnabled());
    // Cancel after Add returns to the normal state, where the rule holds again.
    click(w.get(), "SpeedButton1");
    click(w.get(), "SpeedButton6");
    QCOMPARE(button(w.get(), "SpeedButton3")->isEnabled(), mayChange);
    // The commands themselves refuse too, however they are reached.
    QMetaObject::invokeMethod(w.get(), "SpeedButton4Click");
    const int rows = fixture->scalar("select count(*) from supply").toInt();
    QCOMPARE(rows, mayChange ? 1 : 2);
}

void TestSupplier::searchReturnsByTypedText()
{
    ScriptedUi ui;
    StandInReceipt opener("11/01/2568");
    auto w = openPicker(opener);
    click(w.get(), "BitBtn1"); // "รหัส" is chosen when the window opens
    typeInto(w.get(), "Edit_Search", "s02");
    click(w.get(), "BitBtn2");
    QCOMPARE(edit(w.get(), "Edit1")->text(), QString("S02"));
    click(w.get(), "BitBtn1");
    typeInto(w.get(), "Edit_Search", "S0"); // a code must match whole
    click(w.get(), "BitBtn2");
    QCOMPARE(edit(w.get(), "Edit1")->text(), QString("S02"));
    w->close();
    QCOMPARE(opener.supplier.code, QString("S02"));
}

void TestSupplier::enterOrder()
{
    ScriptedUi ui;
    StandInReceipt opener("11/01/2568");
    auto w = openPicker(opener, true, "1", 1);
    click(w.get(), "SpeedButton1");
    QStringList visited{focusName()};
    for (int i = 0; i < 10; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        visited << focusName();
    }
    QCOMPARE(visited, QStringList({"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7",
                                   "Edit8", "ComboBox1", "Edit9", "Button8"}));
    // A choice from the credit-term list moves on to the grade as well.
    auto *terms = testing::component<QComboBox>(*w, "ComboBox1");
    terms->setFocus();
    QTest::keyClick(terms, Qt::Key_Down);
    QCOMPARE(focusName(), QString("Edit9"));
}

QTEST_MAIN(TestSupplier)
#include "tst_supplier.moc"
