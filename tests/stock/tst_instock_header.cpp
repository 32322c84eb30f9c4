// The stock-receipt form's header: kind by setting, numbering with the first-number question,
// the header save in one transaction with its counter, the refusals, English terms, the
// document search, cancel and paging.
#include "core/Globals.h"
#include "stock/cinstock.h"
#include "tests/stock/StockDesk.h"

#include <QComboBox>
#include <QLabel>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>

using namespace stocktest;
using testing::DataFolderFixture;
using testing::ScriptedUi;

// Each test seeds the registers and applies the settings before it opens the form, because the
// form takes its kind, texts and first document from them. The form is declared after the scripted
// answers and the data folder, so it is destroyed first, while both still exist.
class InstockHeaderTest : public QObject
{
    Q_OBJECT
private slots:
    void firstDocumentWithVat();
    void nextNumber_data();
    void nextNumber();
    void firstNumberRefused_data();
    void firstNumberRefused();
    void takenNumberKeepsCounterAndForm();
    void refusedHeaders_data();
    void refusedHeaders();
    void editKeepsReferenceAndStaff();
    void editOfADeletedDocument();
    void refusedDiscounts_data();
    void refusedDiscounts();
    void partySearchPage();
    void englishTerms();
    void searchByDate();
    void cancelAndPaging();
};

void InstockHeaderTest::firstDocumentWithVat()
{
    DataFolderFixture f;
    seedRegisters(f);
    // The first setting turns VAT on, which makes the form open as kind 4; with the default
    // settings it opens as kind 3.
    applySettings(f, {QStringLiteral("1")});
    ScriptedUi ui;
    auto form = openReceipt();
    QCOMPARE(form->kind(), 4);
    QCOMPARE(form->windowTitle(), QStringLiteral("ซื้อสินค้า/วัตถุดิบ โดยภาษีมูลค่าเพิ่ม"));
    // DBEdit6 is the overall discount box, which a receipt with VAT does not offer.
    QVERIFY(!part<QWidget>(form.get(), "DBEdit6")->isVisibleTo(form.get()));
    QVERIFY(!part<QWidget>(form.get(), "Button20")->isEnabled()); // empty series

    addDocument(form.get(), ui, "S01", "01/05/2567", "30 ว.");
    // The series is empty, so the first number is asked for once.
    QCOMPARE(ui.texts(ui::PromptKind::Input).size(), 1);
    QCOMPARE(form->headerMode(), QStringLiteral("normal"));
    // The number is the prefix RCPT, the kind 4 and the six digits 000001.
    QCOMPARE(text(form.get(), "DBEdit2"), QStringLiteral("RCPT4000001"));
    const QVariantMap where{{"n", "RCPT4000001"}};
    QCOMPARE(f.scalar("select tax_rate from order0 where inv_no = :n", where).toDouble(), 7.0);
    QCOMPARE(f.scalar("select due_date from order0 where inv_no = :n", where).toString(),
             QStringLiteral("31/05/2567"));
    // Made of 0, 6705 from the date 01/05/2567, the kind 4 and the supplier S01.
    QCOMPARE(f.scalar("select p_bill from order0 where inv_no = :n", where).toString(),
             QStringLiteral("067054S01"));
    QCOMPARE(f.scalar("select sale_no from order0 where inv_no = :n", where).toString(),
             QStringLiteral("E01"));
    // A 30-day term is credit, so fg_ok stays 0; nextNumber() saves a cash document and expects 1.
    QCOMPARE(f.scalar("select fg_ok from order0 where inv_no = :n", where).toInt(), 0);
    // Each kind has its own counter column: the VAT series moves in que_ord_v, and que_ord_n, the
    // series of kind 3, stays empty.
    QCOMPARE(f.scalar("select que_ord_v from que where que_id = 1").toString(),
             QStringLiteral("RCPT4000001"));
    QCOMPARE(f.scalar("select que_ord_n from que where que_id = 1").toString(), QString());
    // The save also leaves its number in this global.
    QCOMPARE(my_print_doc_no, QStringLiteral("RCPT4000001"));
}

void InstockHeaderTest::nextNumber_data()
{
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("expected");
    QTest::newRow("041") << "RCPT3000041"
                         << "RCPT3000042";
    // The carry uses up a leading zero, 000999 to 001000, so the six-digit width holds.
    QTest::newRow("999") << "RCPT3000999"
                         << "RCPT3001000";
}

void InstockHeaderTest::nextNumber()
{
    QFETCH(QString, last);
    QFETCH(QString, expected);
    DataFolderFixture f;
    seedRegisters(f);
    applySettings(f, {});
    // An update is enough here because seedRegisters() has already written the row with que_id 1.
    f.exec("update que set que_ord_n = :n where que_id = 1", {{"n", last}});
    ScriptedUi ui;
    auto form = openReceipt();
    addDocument(form.get(), ui, "S02", "02/05/2567", "สด");
    // With a number of its own series stored, the form counts on from it without asking.
    QCOMPARE(ui.count(ui::PromptKind::Input), 0);
    QCOMPARE(text(form.get(), "DBEdit2"), expected);
    QCOMPARE(f.scalar("select que_ord_n from que where que_id = 1").toString(), expected);
    QCOMPARE(f.scalar("select fg_ok from order0 where inv_no = :n", {{"n", expected}}).toInt(), 1);
}

void InstockHeaderTest::firstNumberRefused_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    const QString notSix = "ไม่ครบ 6 หลัก ยกเลิกแล้วเริ่มต้นใหม่ นะ.";
    const QString notNumber = "ต้องเป็นตัวเลข จำนวน 6 หลัก ยกเลิกแล้วเริ่มต้นใหม่ นะ.";
    // 00001 has digits only but is one short, while 00A001 has the right length and a letter, so
    // each row can fail just one of the two checks.
    QTest::newRow("empty series, five digits") << ""
                                               << "00001" << notSix;
    QTest::newRow("empty series, letter") << ""
                                          << "00A001" << notNumber;
    // RECV3000005 does not belong to the RCPT3 series, so the form does not count on from it but
    // asks for a first number, as it does for an empty counter.
    QTest::newRow("foreign series, five digits") << "RECV3000005"
                                                 << "00001" << notSix;
    QTest::newRow("foreign series, letter") << "RECV3000005"
                                            << "00A001" << notNumber;
}

void InstockHeaderTest::firstNumberRefused()
{
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    DataFolderFixture f;
    seedRegisters(f);
    applySettings(f, {});
    f.exec("update que set que_ord_n = :n where que_id = 1", {{"n", stored}});
    ScriptedUi ui;
    auto form = openReceipt();
    addDocument(form.get(), ui, "S01", "01/05/2567", "30 ว.", typed);
    QCOMPARE(ui.count(ui::PromptKind::Input), 1);
    // The question proposes 000001, whatever the foreign counter held.
    QCOMPARE(ui.prompts().first().value, QStringLiteral("000001"));
    QVERIFY(ui.texts().contains(message));
    QCOMPARE(form->headerMode(), QStringLiteral("add"));
    QCOMPARE(f.scalar("select count(*) from order0").toInt(), 0);
    // A refused answer leaves the counter exactly as it was, a foreign number included.
    QCOMPARE(f.scalar("select que_ord_n from que where que_id = 1").toString(), stored);
}

void InstockHeaderTest::takenNumberKeepsCounterAndForm()
{
    DataFolderFixture f;
    seedRegisters(f);
    applySettings(f, {});
    // The next number from this counter is RCPT3000042, the very one inserted below, so the header
    // write is bound to collide.
    f.exec("update que set que_ord_n = 'RCPT3000041' where que_id = 1");
    // Another desk wrote RCPT3000042 without moving the counter.
    f.exec("insert into order0 (inv_no, inv_date, cust_no) values ('RCPT3000042', '01/05/2567',"
           " 'S02')");
    ScriptedUi ui;
    auto form = openReceipt();
    // The expected warning is announced before the click. QTest fails the test if it never
    // arrives, so this also proves that the failure is logged.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("order0 header save failed: .+"));
    addDocument(form.get(), ui, "S01", "03/05/2567", "30 ว.");
    QVERIFY(ui.lastText().startsWith(QStringLiteral("ยังไม่สามารถบันทึกได้ตอนนี้ USER อื่น")));
    // The counter goes back with the failed header: had it stayed at 042, a number would have been
    // spent on a document that was not saved.
    QCOMPARE(f.scalar("select que_ord_n from que where que_id = 1").toString(),
             QStringLiteral("RCPT3000041"));
    QCOMPARE(f.scalar("select count(*) from order0").toInt(), 1);
    QCOMPARE(form->headerMode(), QStringLiteral("add"));
    // The entry is still open with the supplier and date as typed and the save button enabled, so
    // the user can try again.
    QCOMPARE(text(form.get(), "Edit2"), QStringLiteral("S01"));
    QCOMPARE(text(form.get(), "DBEdit1"), QStringLiteral("03/05/2567"));
    QVERIFY(part<QWidget>(form.get(), "Button88")->isEnabled());
}

void InstockHeaderTest::refusedHeaders_data()
{
    QTest::addColumn<QString>("term");
    QTest::addColumn<QString>("staff");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("message");
    // A term of blanks counts as empty and gets the message for missing data.
    QTest::newRow("empty term") << "    "
                                << "สมศรี"
                                << "01/05/2567"
                                << "ข้อมูล กำหนดชำระเงิน ไม่ถูกต้อง ...";
    // 31 days is well formed but not one of the known terms, so it gets a message different from
    // the one for an empty term.
    QTest::newRow("unknown term") << "31 ว."
                                  << "สมศรี"
                                  << "01/05/2567"
                                  << "กำหนดชำระ ไม่ถูกต้อง ไม่สามารถบันทึกได้";
    // The staff code E01 is still filled in; an empty name alone is enough to refuse.
    QTest::newRow("empty staff") << "30 ว."
                                 << ""
                                 << "01/05/2567"
                                 << "ข้อมูล พนักงาน ไม่ถูกต้อง ...";
    // February has no 31st, so a date in the right form is refused as well.
    QTest::newRow("no such day") << "30 ว."
                                 << "สมศรี"
                                 << "31/02/2567"
                                 << "ข้อมูล วันที่ ไม่ถูกต้อง ...";
}

void InstockHeaderTest::refusedHeaders()
{
    QFETCH(QString, term);
    QFETCH(QString, staff);
    QFETCH(QString, date);
    QFETCH(QString, message);
    DataFolderFixture f;
    seedRegisters(f);
    applySettings(f, {});
    ScriptedUi ui;
    auto form = openReceipt();
    fillNewHeader(form.get(), "S01", date, term, "E01", staff);
    click(form.get(), "Button88");
    QCOMPARE(ui.lastText(), message);
    // The header is checked before the first number is asked for, so the user is not asked to
    // choose a number for a document that cannot be saved.
    QCOMPARE(ui.count(ui::PromptKind::Input), 0);
    QCOMPARE(f.scalar("select count(*) from order0").toInt(), 0);
    // The counter may be null or empty; coalesce makes both compare as an empty string.
    QCOMPARE(f.scalar("select coalesce(que_ord_n, '') from que").toString(), QString());
    QCOMPARE(form->headerMode(), QStringLiteral("add"));
}

void InstockHeaderTest::editKeepsReferenceAndStaff()
{
    DataFolderFixture f;
    seedRegisters(f);
    applySettings(f, {});
    // The document holds the cash term, staff code E02 and both references. The checks at the end
    // show which of these survive a change of supplier.
    f.exec("insert into order0 (inv_no, inv_type, inv_date, cust_no, cust_name, sale_no,"
           " sale_name, ref_order, ref_bill, cust_cre, discount) values ('RCPT3000005', '3',"
           " '01/05/2567', 'S02', 'ร้านเวชภัณฑ์', 'E02', 'สมศรี', 'PO-77', 'RB-1', 'สด', 0)");
    ScriptedUi ui;
    auto form = openReceipt();
    click(form.get(), "SpeedButton4");
    QCOMPARE(form->headerMode(), QStringLiteral("edit"));
    setText(form.get(), "Edit2", "S01");
    // Enter in the supplier box looks the code up and fills in the name and the supplier's term;
    // the reference is left alone.
    enter(form.get(), "Edit2");
    QCOMPARE(text(form.get(), "Edit3"), QStringLiteral("บริษัท ยาดี จำกัด"));
    QCOMPARE(text(form.get(), "DBEdit3"), QStringLiteral("PO-77"));
    click(form.get(), "Button88");
    QCOMPARE(form->headerMode(), QStringLiteral("normal"));
    const QVariantMap where{{"n", "RCPT3000005"}};
    QCOMPARE(f.scalar("select ref_order from order0 where inv_no = :n", where).toString(), "PO-77");
    QCOMPARE(f.scalar("select ref_bill from order0 where inv_no = :n", where).toString(), "RB-1");
    QCOMPARE(f.scalar("select cust_no from order0 where inv_no = :n", where).toString(), "S01");
    // Two staff share the name: the loaded code stays, no row is picked by the name.
    QCOMPARE(f.scalar("select sale_no from order0 where inv_no = :n", where).toString(), "E02");
    // Nothing in the test touches the term box: 30 days came with supplier S01 and replaced the
    // stored cash term.
    QCOMPARE(f.scalar("select cust_cre from order0 where inv_no = :n", where).toString(), "30 ว.");
}

// Another desk deleted the document while it was being edited here: the save writes nothing
// and says so, and the window stays in header entry with what was typed.
void InstockHeaderTest::editOfADeletedDocument()
{
    DataFolderFixture f;
    seedRegisters(f);
    applySettings(f, {});
    f.exec("insert into order0 (inv_no, inv_type, inv_date, cust_no, cust_name, sale_no,"
           " sale_name, cust_cre, discount) values ('RCPT3000005', '3', '01/05/2567', 'S02',"
           " 'ร้านเวชภัณฑ์', 'E02', 'สมศรี', 'สด', 0)");
    ScriptedUi ui;
    auto form = openReceipt();
    click(form.get(), "SpeedButton4");
    setText(form.get(), "DBEdit3", "PO-88");
    // The delete comes after the form has entered edit mode, so the form holds a document that no
    // longer has a row. Earlier, the form would simply have opened without it.
    f.exec("delete from order0");
    // Earlier prompts are dropped so that lastText() below can come only from the save.
    ui.clear();
    // An update that matches no row is not an SQL error, so the save has to notice it by itself;
    // this log line shows that it did and rolled back.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("rolled back: Document RCPT3000005 no longer exists"));
    click(form.get(), "Button88");
    QVERIFY(ui.lastText().startsWith("ยังไม่สามารถบันทึกได้ตอนนี้ USER อื่น"));
    QCOMPARE(form->headerMode(), QStringLiteral("edit"));
    QCOMPARE(text(form.get(), "DBEdit3"), QStringLiteral("PO-88"));
    QCOMPARE(f.scalar("select count(*) from order0").toInt(), 0);
}

void InstockHeaderTest::refusedDiscounts_data()
{
    QTest::addColumn<QString>("discount");
    QTest::addColumn<QString>("message");
    // A number followed by a unit is refused as a whole, not read as 5.
    QTest::newRow("not a number") << "5 บาท"
                                  << "ตัวเลข...ไม่ถูกต้อง ";
    QTest::newRow("negative") << "-5"
                              << "'-5' ต้องไม่ติดลบ";
}

void InstockHeaderTest::refusedDiscounts()
{
    QFETCH(QString, discount);
    QFETCH(QString, message);
    DataFolderFixture f;
    seedRegisters(f);
    applySettings(f, {});
    ScriptedUi ui;
    auto form = openReceipt();
    fillNewHeader(form.get(), "S01", "01/05/2567", "30 ว.");
    // Typed after the header is filled, because taking a supplier can bring in that supplier's own
    // discount and overwrite the box.
    setText(form.get(), "DBEdit6", discount);
    click(form.get(), "Button88");
    // The whole list is compared: one message and nothing else, so the first-number question did
    // not come up either.
    QCOMPARE(ui.texts(), QStringList{message});
    QCOMPARE(form->headerMode(), QStringLiteral("add"));
    QCOMPARE(f.scalar("select count(*) from order0").toInt(), 0);
    QCOMPARE(f.scalar("select coalesce(que_ord_n, '') from que").toString(), QString());
}

void InstockHeaderTest::partySearchPage()
{
    DataFolderFixture f;
    seedRegisters(f);
    applySettings(f, {});
    ScriptedUi ui;
    auto form = openReceipt();
    click(form.get(), "SpeedButton1");
    // A plus sign is neither looked up as a code nor opens the search page: the form stays where
    // it is and shows no prompt.
    setText(form.get(), "Edit2", "+");
    enter(form.get(), "Edit2");
    auto *pages = part<QStackedWidget>(form.get(), "PageControl1");
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("MainPage"));
    QCOMPARE(ui.prompts().size(), 0);
    setText(form.get(), "Edit2", "S99");
    enter(form.get(), "Edit2");
    QCOMPARE(ui.lastText(), QStringLiteral("ไม่พบ รหัสลูกค้านี้.."));
    // An unknown code is cleared from the box, so the next Enter meets an empty box and opens the
    // search page.
    QCOMPARE(text(form.get(), "Edit2"), QString());

    enter(form.get(), "Edit2"); // empty: the party search page, by name
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("PartyPage"));
    QVERIFY(part<QAbstractButton>(form.get(), "RadioGroup2_1")->isChecked());
    setText(form.get(), "Edit26", "ร้าน");
    // Enter completes the typed beginning to the full name of the matching party.
    enter(form.get(), "Edit26");
    QCOMPARE(text(form.get(), "Edit26"), QStringLiteral("ร้านเวชภัณฑ์"));
    // Taking the found party returns to the main page and fills in its code and its term, as
    // typing the code would.
    click(form.get(), "Button7");
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("MainPage"));
    QCOMPARE(text(form.get(), "Edit2"), QStringLiteral("S02"));
    QCOMPARE(text(form.get(), "ComboBox1"), QStringLiteral("สด"));
}

void InstockHeaderTest::englishTerms()
{
    DataFolderFixture f;
    seedRegisters(f);
    // These settings keep kind 3 and the RCPT prefix but switch the form's texts and terms to
    // English.
    applySettings(f, {"0", "0", "RCPT", 1, "1"});
    ScriptedUi ui;
    auto form = openReceipt();
    auto *terms = part<QComboBox>(form.get(), "ComboBox1");
    QCOMPARE(terms->itemText(0), QStringLiteral("Cash"));
    QCOMPARE(terms->itemText(terms->count() - 1), QStringLiteral("6 M."));
    QCOMPARE(part<QAbstractButton>(form.get(), "Button88")->text(), QStringLiteral("&Post"));
    QCOMPARE(part<QLabel>(form.get(), "LabelSeek")->text(), QStringLiteral("Search ..."));
    addDocument(form.get(), ui, "S01", "15/01/2567", "6 M.");
    QCOMPARE(ui.prompts().first().caption, QStringLiteral("Set Number of The first Bill"));
    // A term in months runs to the end of the month: 15 January plus six months is 15 July, moved
    // on to 31 July. Day terms are counted exactly instead.
    QCOMPARE(f.scalar("select due_date from order0").toString(), QStringLiteral("31/07/2567"));
    // The term is stored in the words shown, so an English desk writes the English text to the
    // database.
    QCOMPARE(f.scalar("select cust_cre from order0").toString(), QStringLiteral("6 M."));
}

void InstockHeaderTest::searchByDate()
{
    DataFolderFixture f;
    seedRegisters(f);
    applySettings(f, {});
    // Each row tests one point: 06/05 must not match a search for 05/, two rows do match, and
    // RCPT4000001 matches by date but belongs to the other kind.
    for (const auto &[no, date] :
         {std::pair{"RCPT3000001", "06/05/2567"}, std::pair{"RCPT3000002", "05/06/2567"},
          std::pair{"RCPT3000003", "05/05/2567"}, std::pair{"RCPT4000001", "05/01/2567"}})
        f.exec("insert into order0 (inv_no, inv_date, cust_no, cust_name) values (:n, :d, 'S01',"
               " 'x')",
               {{"n", no}, {"d", date}});
    ScriptedUi ui;
    auto form = openReceipt();
    click(form.get(), "SpeedButton5");
    QVERIFY(part<QLabel>(form.get(), "LabelSeek")->isVisible());
    QCOMPARE(part<QLabel>(form.get(), "LabelSeek")->text(), QStringLiteral("ค้นหา ..."));
    part<QAbstractButton>(form.get(), "RadioGroup3_1")->click();
    setText(form.get(), "Edit15", "05/");
    enter(form.get(), "Edit15");
    auto *grid = part<QTableView>(form.get(), "DBGrid4");
    QCOMPARE(grid->model()->rowCount(), 2);
    // The result is in date order, 5 May before 5 June, although the numbers run the other way.
    QCOMPARE(grid->model()->index(0, 0).data().toString(), QStringLiteral("RCPT3000003"));
    QCOMPARE(grid->model()->index(1, 0).data().toString(), QStringLiteral("RCPT3000002"));
    grid->setCurrentIndex(grid->model()->index(1, 0));
    click(form.get(), "Button6");
    QCOMPARE(text(form.get(), "DBEdit2"), QStringLiteral("RCPT3000002"));
    // Positions count from 0 over the documents of this kind, so RCPT3000002 is at 1 of 0 to 2.
    QCOMPARE(form->position(), 1);
}

void InstockHeaderTest::cancelAndPaging()
{
    DataFolderFixture f;
    seedRegisters(f);
    applySettings(f, {});
    for (const char *no : {"RCPT3000001", "RCPT3000002", "RCPT3000003"})
        f.exec("insert into order0 (inv_no, inv_date, cust_no, cust_name) values (:n,"
               " '01/05/2567', 'S01', 'x')",
               {{"n", QString::fromLatin1(no)}});
    ScriptedUi ui;
    auto form = openReceipt();
    QCOMPARE(text(form.get(), "DBEdit2"), QStringLiteral("RCPT3000003")); // opens on the last
    // Button19 moves forward and is disabled on the last document; Button18 moves back and is
    // disabled on the first.
    QVERIFY(!part<QWidget>(form.get(), "Button19")->isEnabled());
    click(form.get(), "Button18");
    QCOMPARE(text(form.get(), "DBEdit2"), QStringLiteral("RCPT3000002"));

    fillNewHeader(form.get(), "S02", "09/05/2567", "สด");
    // During entry the number box shows a TEMP number; the real one is given by the save.
    QVERIFY(text(form.get(), "DBEdit2").startsWith(QStringLiteral("TEMP")));
    click(form.get(), "SpeedButton6");
    QCOMPARE(form->headerMode(), QStringLiteral("normal"));
    // Cancel returns to the document shown before the entry began, not to the last one.
    QCOMPARE(text(form.get(), "DBEdit2"), QStringLiteral("RCPT3000002"));
    QCOMPARE(text(form.get(), "Edit2"), QStringLiteral("S01"));
    // Neither the form's list nor the table keeps a trace of the cancelled entry.
    QCOMPARE(form->count(), 3);
    QCOMPARE(f.scalar("select count(*) from order0").toInt(), 3);

    // Button20 jumps to the first document and Button21 to the last.
    click(form.get(), "Button20");
    QCOMPARE(text(form.get(), "DBEdit2"), QStringLiteral("RCPT3000001"));
    QVERIFY(!part<QWidget>(form.get(), "Button18")->isEnabled());
    click(form.get(), "Button21");
    QCOMPARE(text(form.get(), "DBEdit2"), QStringLiteral("RCPT3000003"));
    QVERIFY(!part<QWidget>(form.get(), "Button19")->isEnabled());
}

// The form is made of widgets, so the tests need a full QApplication.
QTEST_MAIN(InstockHeaderTest)
#include "tst_instock_header.moc"
