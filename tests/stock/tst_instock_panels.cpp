// The stock-receipt form's document delete with the counter rewrite, the authorisation panel,
// the earlier prices, the saved banner, the pickers and the print hand-over.
#include "core/FormRegistry.h"
#include "core/Globals.h"
#include "core/PasswordHash.h"
#include "stock/cinstock.h"
#include "tests/stock/StockDesk.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTableView>
#include <QTest>

using namespace stocktest;
using testing::DataFolderFixture;
using testing::ScriptedUi;

namespace
{

// The column name is spliced into the SQL, since a name cannot be bound as a value, so pass only
// fixed names here. A NULL column reads as an empty string.
QString counter(DataFolderFixture &f, const char *column)
{
    return f.scalar(QString("select %1 from que where que_id = 1").arg(column)).toString();
}

// Writes the header straight into the table, past the form, so no save runs and no number is
// drawn. A test that cares about the counter sets it itself.
void insertHeader(DataFolderFixture &f, const QString &no)
{
    f.exec("insert into order0 (inv_no, inv_date, cust_no, cust_name) values (:n, '01/05/2567',"
           " 'S02', 'ร้านเวชภัณฑ์')",
           {{"n", no}});
}

// Searches visible windows only, so a picker that is hidden but not yet destroyed is not found
// again. Returns null when nothing matches, and callers check that before clicking in it.
QWidget *topLevel(const QString &name)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            return w;
    return nullptr;
}

} // namespace

// Each test builds its own data folder, seeds it and applies settings before it opens the form.
// The fixture and the scripted prompts are declared ahead of the form, so the form is destroyed
// first and both still exist while it closes. A slot ending in _data fills the rows for the test
// of the same name.
class InstockPanelsTest : public QObject
{
    Q_OBJECT
private slots:
    void deleteLastFreesItsNumber();
    void deleteRefusedOrDeclinedStillRewrites_data();
    void deleteRefusedOrDeclinedStillRewrites();
    void deleteOnlyDocument();
    void authorisation_data();
    void authorisation();
    void earlierPrices();
    void savedBanner();
    void pickers();
    void pickerFillsOnlyItsOpener();
    void printHandOver();
};

// Deleting the newest document moves the receipt counter back to the one before it, so the freed
// number is given out again: 42 is deleted, the counter drops to 41, and the next document is 42
// once more.
void InstockPanelsTest::deleteLastFreesItsNumber()
{
    DataFolderFixture f;
    seedRegisters(f);
    applySettings(f, {});
    insertHeader(f, "RCPT3000041");
    insertHeader(f, "RCPT3000042");
    // The other two counters get distinct values so that a rewrite reaching beyond que_ord_n would
    // show up below.
    f.exec("update que set que_ord_n = 'RCPT3000042', que_srv_n = 'SERV1000009',"
           " que_srv_v = 'SERV2000003' where que_id = 1");
    ScriptedUi ui;
    auto form = openReceipt();
    // The form opens on the last document, so the delete hits 42 without any navigation.
    QCOMPARE(text(form.get(), "DBEdit2"), QStringLiteral("RCPT3000042"));
    // Answers are queued before the click, because the questions are asked while the click is
    // being handled. A completed delete takes two of them.
    ui.answerYes();
    ui.answerYes();
    click(form.get(), "SpeedButton3");
    QCOMPARE(f.scalar("select count(*) from order0").toInt(), 1);
    QCOMPARE(counter(f, "que_ord_n"), QStringLiteral("RCPT3000041"));
    QCOMPARE(counter(f, "que_srv_n"), QStringLiteral("SERV1000009"));
    QCOMPARE(counter(f, "que_srv_v"), QStringLiteral("SERV2000003"));
    QCOMPARE(text(form.get(), "DBEdit2"), QStringLiteral("RCPT3000041"));
    // Position counts from zero. It is also 0 when no document is left, so the check on the number
    // above is what shows that one is loaded.
    QCOMPARE(form->position(), 0);
    addDocument(form.get(), ui, "S01", "02/05/2567", "30 ว.");
    QCOMPARE(text(form.get(), "DBEdit2"), QStringLiteral("RCPT3000042"));
}

void InstockPanelsTest::deleteRefusedOrDeclinedStillRewrites_data()
{
    QTest::addColumn<bool>("withLine");
    QTest::addColumn<QString>("message");
    QTest::newRow("has lines") << true << "มีข้อมูลรายละเอียดอยู่ ต้องลบข้อมูลออกก่อน...";
    QTest::newRow("second question no") << false << "";
}

// The counter is rewritten from the documents on file even when nothing is deleted. It starts at
// 50 with only document 1 present, and must read 1 after either a refusal or a declined second
// question.
void InstockPanelsTest::deleteRefusedOrDeclinedStillRewrites()
{
    QFETCH(bool, withLine);
    QFETCH(QString, message);
    DataFolderFixture f;
    seedRegisters(f);
    applySettings(f, {});
    insertHeader(f, "RCPT3000001");
    if (withLine)
        f.exec("insert into order1 (inv_no, pro_no, attrib, pro_qty, stk_post) values"
               " ('RCPT3000001', 'P1', 'L1', 1, 2)");
    f.exec("update que set que_ord_n = 'RCPT3000050' where que_id = 1");
    ScriptedUi ui;
    auto form = openReceipt();
    ui.answerYes();
    ui.answerNo();
    click(form.get(), "SpeedButton3");
    QCOMPARE(f.scalar("select count(*) from order0").toInt(), 1);
    // value(0) gives a default string when no message was shown, where at(0) would assert, so one
    // comparison serves both rows.
    QCOMPARE(ui.texts(ui::PromptKind::Message).value(0), message);
    QCOMPARE(counter(f, "que_ord_n"), QStringLiteral("RCPT3000001"));
    QCOMPARE(form->headerMode(), QStringLiteral("normal"));
}

// With no document left to take a number from, the rewrite leaves the counter empty, and the form
// has to show a blank number and switch off Button21.
void InstockPanelsTest::deleteOnlyDocument()
{
    DataFolderFixture f;
    seedRegisters(f);
    applySettings(f, {});
    insertHeader(f, "RCPT3000001");
    ScriptedUi ui;
    auto form = openReceipt();
    ui.answerYes();
    ui.answerYes();
    click(form.get(), "SpeedButton3");
    QCOMPARE(f.scalar("select count(*) from order0").toInt(), 0);
    QCOMPARE(form->position(), 0);
    QCOMPARE(form->count(), 0);
    QCOMPARE(text(form.get(), "DBEdit2"), QString());
    QVERIFY(!part<QWidget>(form.get(), "Button21")->isEnabled());
    QCOMPARE(counter(f, "que_ord_n"), QString());
}

void InstockPanelsTest::authorisation_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("granted");
    QTest::newRow("level 2") << "boss"
                             << "pw-boss" << true;
    // The password is another user's valid one, so this row fails only if name and password are
    // checked as a pair.
    QTest::newRow("wrong password") << "boss"
                                    << "pw-clerk" << false;
    QTest::newRow("level 4") << "clerk"
                             << "pw-clerk" << false;
    QTest::newRow("unknown user") << "ghost"
                                  << "pw-boss" << false;
    QTest::newRow("user stored without a password, nothing typed") << "nopass"
                                                                   << "" << false;
}

// The form is opened by a level-4 user, and the panel then takes somebody else's name and
// password. Level 2 is enough to grant the change, level 4 is not.
void InstockPanelsTest::authorisation()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(bool, granted);
    DataFolderFixture f;
    seedRegisters(f);
    Settings s;
    s.userLevel = 4;
    applySettings(f, s);
    // The table holds the hash, while the plain password is what gets typed into the panel.
    f.exec("insert into market (NAME, USRNAME, PASSWD, AC1) values ('หัวหน้า', 'boss', :p, 2)",
           {{"p", password::hash("pw-boss")}});
    f.exec("insert into market (NAME, USRNAME, PASSWD, AC1) values ('เสมียน', 'clerk', :p, 4)",
           {{"p", password::hash("pw-clerk")}});
    f.exec("insert into market (NAME, USRNAME, PASSWD, AC1) values ('เก่า', 'nopass', '', 1)");
    ScriptedUi ui;
    auto form = openReceipt();
    QVERIFY(!form->editAuthorised());
    // isVisibleTo asks whether the button itself is hidden inside the form, whatever the state of
    // the form's own window.
    QVERIFY(!part<QWidget>(form.get(), "SpeedButton3")->isVisibleTo(form.get()));
    fillNewHeader(form.get(), "S02", "01/05/2567", "สด");
    // Saving a new header asks for a text, so the answer has to be waiting before Button88 is
    // clicked.
    ui.answerText("000001");
    click(form.get(), "Button88");
    addLine(form.get(), ui, {"P1", "L1", 5});
    click(form.get(), "Button1");

    // A level-4 user may add lines; changing one opens the authorisation panel, also for a
    // delete.
    for (const char *change : {"BitBtn3", "BitBtn2"}) {
        click(form.get(), change);
        QVERIFY(part<QWidget>(form.get(), "Panel17")->isVisible());
        QCOMPARE(form->lineMode(), QStringLiteral("normal"));
        // Closes the panel again, so the next button has to open it by itself.
        click(form.get(), "Button17");
    }
    click(form.get(), "BitBtn3");
    setText(form.get(), "Edit18", user);
    setText(form.get(), "Edit19", password);
    // Drops what was recorded during the setup, so the list compared below holds only what
    // Button16 brings up.
    ui.clear();
    click(form.get(), "Button16");
    QCOMPARE(form->editAuthorised(), granted);
    QCOMPARE(part<QWidget>(form.get(), "Button15")->isVisible(), granted);
    QCOMPARE(ui.texts(), granted ? QStringList() : QStringList{"ไม่พบข้อมูลผู้มีอำนาจนี้..."});
    if (!granted)
        return;
    // The same button that opened the panel before now goes on to edit mode.
    click(form.get(), "BitBtn3");
    QCOMPARE(form->lineMode(), QStringLiteral("edit"));
    click(form.get(), "Button1");
    click(form.get(), "Button15"); // withdrawn
    QVERIFY(!form->editAuthorised());
    QVERIFY(!part<QWidget>(form.get(), "Panel17")->isVisible());
}

void InstockPanelsTest::earlierPrices()
{
    DataFolderFixture f;
    seedRegisters(f);
    applySettings(f, {});
    // Three lines but two different prices: 12.5 occurs twice and must be listed once, which gives
    // the two rows expected below.
    for (double price : {12.5, 13.0, 12.5})
        f.exec("insert into order1 (inv_no, cust_no, pro_no, attrib, pro_qty, unit_price,"
               " stk_post) values ('X', 'S02', 'P1', 'K7', 1, :p, 2)",
               {{"p", price}});
    ScriptedUi ui;
    auto form = openReceipt();
    fillNewHeader(form.get(), "S02", "01/05/2567", "สด");
    ui.answerText("000001");
    click(form.get(), "Button88");
    click(form.get(), "BitBtn1");
    setText(form.get(), "MaskEdit1", "P1");
    enter(form.get(), "MaskEdit1");

    // An attrib without history gives an empty list, and with no row to take, Button14 is
    // disabled.
    setText(form.get(), "DBEdit17", "NONE");
    click(form.get(), "Button12");
    // The view is kept across both searches, but its model is fetched anew each time, so the
    // checks hold even if a search replaces the model.
    auto *prices = part<QTableView>(form.get(), "DBGrid5");
    QCOMPARE(prices->model()->rowCount(), 0);
    QVERIFY(!part<QWidget>(form.get(), "Button14")->isEnabled());
    click(form.get(), "Button13");
    QVERIFY(part<QWidget>(form.get(), "Button2")->isVisible());

    setText(form.get(), "DBEdit17", "K7");
    click(form.get(), "Button12");
    QCOMPARE(prices->model()->rowCount(), 2);
    QCOMPARE(prices->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("ราคาเดิม"));
    // The second row is 13.0, which arrives in the price field with two decimals.
    prices->setCurrentIndex(prices->model()->index(1, 0));
    click(form.get(), "Button14");
    QCOMPARE(text(form.get(), "Edit10"), QStringLiteral("13.00"));
    QVERIFY(!part<QWidget>(form.get(), "Panel18")->isVisible());
}

void InstockPanelsTest::savedBanner()
{
    DataFolderFixture f;
    seedRegisters(f);
    applySettings(f, {});
    ScriptedUi ui;
    auto form = openReceipt();
    fillNewHeader(form.get(), "S02", "01/05/2567", "สด");
    ui.answerText("000001");
    click(form.get(), "Button88");
    addLine(form.get(), ui, {"P1", "L1", 5});
    auto *banner = part<QLabel>(form.get(), "Panel19");
    QVERIFY(banner->isVisible());
    QCOMPARE(banner->text(), QStringLiteral("บันทึกข้อมูลเสร็จแล้ว..."));
    // Brackets the banner's life: still up after 200 ms, gone within about another second.
    QTest::qWait(200);
    QVERIFY(banner->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!banner->isVisible(), 1000);
    // The product field is empty again, ready for the next line.
    QCOMPARE(text(form.get(), "MaskEdit1"), QString());
}

void InstockPanelsTest::pickers()
{
    DataFolderFixture f;
    seedRegisters(f);
    applySettings(f, {});
    ScriptedUi ui;
    auto form = openReceipt();
    click(form.get(), "SpeedButton1");
    // The document date is the base of the due date checked below. With the supplier's 30 days, 10
    // January plus 21 days is 31 January, and the remaining 9 give 9 February.
    setText(form.get(), "DBEdit1", "10/01/2568");

    click(form.get(), "Button10");
    QCOMPARE(my_supply_caller, QStringLiteral("1"));
    // QPointer turns null if the picker deletes itself on closing, so the wait below can accept
    // either a destroyed or a hidden window without touching freed memory.
    QPointer<QWidget> supplier = topLevel("TRef_Supply_Sql");
    QVERIFY(supplier);
    click(supplier, "nbFirst"); // S01, ordered by code
    click(supplier, "SpeedButton2");
    QTRY_VERIFY(supplier.isNull() || !supplier->isVisible());
    QCOMPARE(text(form.get(), "Edit2"), QStringLiteral("S01"));
    QCOMPARE(text(form.get(), "Edit11"), QStringLiteral("กรุงเทพฯ"));
    QCOMPARE(text(form.get(), "ComboBox1"), QStringLiteral("30 ว."));
    QCOMPARE(text(form.get(), "DBEdit4"), QStringLiteral("09/02/2568"));
    QCOMPARE(form->instock_party_card, QStringLiteral("0105500000001"));

    // Two staff share a name: the code saved is the one picked.
    QApplication::setActiveWindow(form.get());
    // Activation arrives through events, so the test waits for it before opening the next picker.
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    click(form.get(), "Button26");
    QPointer<QWidget> staff = topLevel("TRef_Sale_Sql");
    QVERIFY(staff);
    click(staff, "nbLast");
    click(staff, "SpeedButton2");
    QTRY_VERIFY(staff.isNull() || !staff->isVisible());
    QCOMPARE(text(form.get(), "ComboBox3"), QStringLiteral("สมศรี"));
    QCOMPARE(my_sale_caller, QStringLiteral("0"));
    ui.answerText("000001");
    click(form.get(), "Button88");
    // The combo box shows only the shared name, so the stored code is what tells the two staff
    // apart.
    QCOMPARE(f.scalar("select sale_no from order0").toString(), QStringLiteral("E02"));
    QCOMPARE(f.scalar("select cust_no from order0").toString(), QStringLiteral("S01"));
}

// A picker must return its choice to the form that opened it, not to whichever window is active
// when it closes.
void InstockPanelsTest::pickerFillsOnlyItsOpener()
{
    DataFolderFixture f;
    seedRegisters(f);
    applySettings(f, {});
    ScriptedUi ui;
    auto first = openReceipt();
    auto second = openReceipt();
    // Both forms start a new document, so the second could take the supplier too if the choice
    // were misdirected.
    for (Tinstock *form : {first.get(), second.get()}) {
        QApplication::setActiveWindow(form);
        QVERIFY(QTest::qWaitForWindowActive(form));
        click(form, "SpeedButton1");
    }
    QApplication::setActiveWindow(first.get());
    QVERIFY(QTest::qWaitForWindowActive(first.get()));
    click(first.get(), "Button10");
    QPointer<QWidget> supplier = topLevel("TRef_Supply_Sql");
    QVERIFY(supplier);
    // The second window is in front when the picker closes.
    QApplication::setActiveWindow(second.get());
    click(supplier, "nbFirst");
    click(supplier, "SpeedButton2");
    QTRY_VERIFY(supplier.isNull() || !supplier->isVisible());
    QCOMPARE(text(first.get(), "Edit2"), QStringLiteral("S01"));
    QCOMPARE(text(second.get(), "Edit2"), QString());
    QCOMPARE(second->instock_party_no, QString());
}

void InstockPanelsTest::printHandOver()
{
    DataFolderFixture f;
    seedRegisters(f);
    applySettings(f, {});
    insertHeader(f, "RCPT3000007");
    insertHeader(f, "RCPT3000008");
    ScriptedUi ui;
    auto form = openReceipt();
    // Moves from the last document, 8, to 7, so the number handed over shows that the print
    // follows the loaded document.
    click(form.get(), "Button18");
    // The program's own print previews the loaded document.
    QVERIFY(forms::isRegistered("TfPrnORD3"));
    click(form.get(), "SpeedButton9");
    QCOMPARE(ui.previews(), 1);
    QCOMPARE(my_print_doc_no, QStringLiteral("RCPT3000007"));
    QCOMPARE(my_print_doc_kind, 3);
    QCOMPARE(my_print_form_kind, 1);

    QStringList printed;
    // Registering the name again puts this recorder in place of the real print. It notes the
    // globals at the moment the print is opened, which is when they must already be set.
    forms::registerForm("TfPrnORD3", [&printed](QWidget *) -> QWidget * {
        printed << QString("%1/%2/%3")
                       .arg(my_print_doc_no)
                       .arg(my_print_doc_kind)
                       .arg(my_print_form_kind);
        return nullptr; // a print shows its preview only
    });
    // Clears what the first print left behind, so the recorded values can only come from the
    // second click.
    my_print_doc_kind = my_print_form_kind = 0;
    my_print_doc_no.clear();
    click(form.get(), "SpeedButton9");
    QCOMPARE(printed, QStringList{"RCPT3000007/3/1"});
    QVERIFY(!part<QWidget>(form.get(), "SpeedButton10")->isVisibleTo(form.get()));
}

// Supplies main with a QApplication, which widgets need. The moc include after it is required
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(InstockPanelsTest)
#include "tst_instock_panels.moc"
