// The sale, purchase and quotation form on the older file, driven by component name: the kind
// from the menu mode and the tax setting, the numbers taken from the documents inside the
// header save, the header's columns and billing key, the totals and VAT, this file's stock on
// hand after sales and stock-ins with the checks repeated inside the save, the refused line
// and document deletes, the missing file and the print hand-over. Set CLINIC_REPORT_PNG to a
// folder to get the form as pictures.

#include "tests/stock/MobileDesk.h"

#include <QtTest>

using testing::MobileDesk;

// Qt Test calls the private slots in declaration order, and a slot whose name ends in _data fills
// the table that its partner then runs once per row. Each test builds its own MobileDesk, opens
// the form in a mode, presses parts by component name and compares the form's modes and boxes, the
// messages raised and the rows read back by SQL. Answers to prompts have to be queued on the
// desk's ui before the click that raises them. A failed QCOMPARE or QVERIFY leaves the test
// function at once, so later steps can rely on earlier ones.
class MobileServiceTest : public QObject
{
    Q_OBJECT
private slots:
    void kindFromModeAndTax_data();
    void kindFromModeAndTax();
    void headerSaveTakesNumber_data();
    void headerSaveTakesNumber();
    void totalsAndVat_data();
    void totalsAndVat();
    void partyFromList_data();
    void partyFromList();
    void searchPage();
    void saleStockChecks();
    void stockCheckRepeatedInsideSave();
    void stockInAndRefusedLineDelete();
    void staleLineTouchesNoOtherDocument_data();
    void staleLineTouchesNoOtherDocument();
    void quotationLinesNeverCount();
    void refusedLines();
    void productBoxRetypedBeforeSave_data();
    void productBoxRetypedBeforeSave();
    void discountThatIsNoNumber_data();
    void discountThatIsNoNumber();
    void termAndStaffFocusColour();
    void headerEditAndDocumentDelete();
    void missingOlderFile_data();
    void missingOlderFile();
    void printHandOver();
    void levelFourSeesNoEditOrDelete();
    void openedAsTheMenuOpensIt();
};

// The kind expected is the mode, plus one when the tax setting is "1": mode 3 gives 3 without tax
// and 4 with it. The discount box goes away for kinds 2 and 4 but stays for 8, so it does not
// simply follow the even kinds.
void MobileServiceTest::kindFromModeAndTax_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("fPer1");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("discountShown");
    QTest::addColumn<QString>("partyCaption");
    QTest::newRow("sale") << 1 << "0" << 1 << "ขายสินค้าโดย ใบส่งของ ชั่วคราว  DELIVERY  ORDER" << true
                          << "รหัสลูกค้า";
    QTest::newRow("sale VAT") << 1 << "1" << 2 << "ขายสินค้าโดย ใบกำกับภาษี  TAX INVOICE " << false
                              << "รหัสลูกค้า";
    QTest::newRow("stock in") << 3 << "0" << 3 << "ซื้อสินค้า/วัตถุดิบ โดยภาษีเหมาจ่าย  " << true
                              << "รหัสผู้ขาย";
    QTest::newRow("stock in VAT") << 3 << "1" << 4 << "ซื้อสินค้า/วัตถุดิบ โดยภาษีมูลค่าเพิ่ม" << false
                                  << "รหัสผู้ขาย";
    QTest::newRow("quotation") << 7 << "0" << 7 << "ใบเสนอราคา" << true << "รหัสผู้ซื้อ";
    QTest::newRow("quotation VAT") << 7 << "1" << 8 << "ใบเสนอราคา" << true << "รหัสผู้ซื้อ";
}

void MobileServiceTest::kindFromModeAndTax()
{
    QFETCH(int, mode);
    QFETCH(QString, fPer1);
    QFETCH(int, kind);
    QFETCH(QString, title);
    QFETCH(bool, discountShown);
    QFETCH(QString, partyCaption);
    // The tax setting has to be in place before open(), as the kind is compared straight after it.
    MobileDesk d(fPer1);
    Tmobile_service *f = d.open(mode);
    QCOMPARE(f->kind(), kind);
    QCOMPARE(f->windowTitle(), title);
    QCOMPARE(d.edit("DBEdit6")->isVisibleTo(f), discountShown);
    // Unlike the discount box, this label is shown for all the even kinds, 2, 4 and 8.
    QCOMPARE(d.part<QLabel>("Label13")->isVisibleTo(f), kind % 2 == 0);
    QVERIFY(f->findChildren<QLabel *>().size() > 0);
    bool captioned = false;
    // The caption is searched by its text among all labels of the form, so the test does not
    // depend on the name of the label that carries it; one match is enough.
    for (QLabel *l : f->findChildren<QLabel *>())
        captioned = captioned || l->text() == partyCaption;
    QVERIFY(captioned);
    QVERIFY(d.ui.texts().isEmpty());
    // One kind from each mode gets its pictures: 1 from mode 1, 4 from mode 3 and 8 from mode 7.
    // These steps serve the pictures and compare nothing.
    if (kind == 1 || kind == 4 || kind == 8) {
        // The form as its user first sees it, and with a line panel open.
        d.received("P1", 10);
        // Kinds 3 and 4 buy, so their party is the supplier S0001; the others take the customer
        // C0007.
        d.addDocument(kind <= 2 || kind >= 7 ? "C0007" : "S0001");
        d.addLine("P1", 2, "50", 10);
        d.click("BitBtn1");
        d.setText("MaskEdit1", "P0");
        d.enter("MaskEdit1");
        d.savePng(QStringLiteral("mobile_service-kind%1-line").arg(kind));
        d.click("Button1");
        d.savePng(QStringLiteral("mobile_service-kind%1").arg(kind));
        d.click("SpeedButton1");
        d.savePng(QStringLiteral("mobile_service-kind%1-party").arg(kind));
    }
}

// Each row ties a kind to its number prefix, its counter column in que, its table and its stored
// type. The prefix ends in the kind's digit and keeps two series in one table apart, such as SALE1
// and SALE2 in invoice. Kind 8 is stored with inv_type 7, the same as kind 7.
void MobileServiceTest::headerSaveTakesNumber_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("fPer1");
    QTest::addColumn<QString>("party");
    QTest::addColumn<QString>("head");
    QTest::addColumn<QString>("counter");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("invType");
    QTest::newRow("1") << 1 << "0"
                       << "C0007"
                       << "SALE1"
                       << "que_inv_n"
                       << "invoice"
                       << "1";
    QTest::newRow("2") << 1 << "1"
                       << "C0007"
                       << "SALE2"
                       << "que_inv_v"
                       << "invoice"
                       << "2";
    QTest::newRow("3") << 3 << "0"
                       << "S0001"
                       << "RECV3"
                       << "que_ord_n"
                       << "order0"
                       << "3";
    QTest::newRow("4") << 3 << "1"
                       << "S0001"
                       << "RECV4"
                       << "que_ord_v"
                       << "order0"
                       << "4";
    QTest::newRow("7") << 7 << "0"
                       << "C0007"
                       << "QUOT7"
                       << "que_quo_n"
                       << "Quotation"
                       << "7";
    QTest::newRow("8") << 7 << "1"
                       << "C0007"
                       << "QUOT8"
                       << "que_quo_v"
                       << "Quotation"
                       << "7";
}

void MobileServiceTest::headerSaveTakesNumber()
{
    QFETCH(int, mode);
    QFETCH(QString, fPer1);
    QFETCH(QString, party);
    QFETCH(QString, head);
    QFETCH(QString, counter);
    QFETCH(QString, table);
    QFETCH(QString, invType);
    MobileDesk d(fPer1);
    d.open(mode);
    // A document of another series in the same table does not start this one.
    d.exec(QString("insert into %1 (inv_no) values ('OTHR9000050')").arg(table));

    // Queued before the save because a series with no document yet asks for its first number. The
    // prefix is put in front of what is typed, so 000001 becomes SALE1000001 in the first row.
    d.ui.answerText("000001");
    d.addDocument(party, "สด");
    const QString first = head + "000001";
    QCOMPARE(d.ui.count(ui::PromptKind::Input), 1);
    QCOMPARE(d.form->currentNumber(), first);
    QCOMPARE(d.form->headerMode(), QString("normal"));
    QCOMPARE(d.scalar(QString("select %1 from que where que_no = '0'").arg(counter)).toString(),
             first);
    const QDate today = QDate::currentDate();
    // Dates are stored as day/month/year text with the Buddhist year, 543 more than the Gregorian
    // one: 1 May 2024 is 01/05/2567.
    const QString date = QString("%1/%2/%3")
                             .arg(today.day(), 2, 10, QChar('0'))
                             .arg(today.month(), 2, 10, QChar('0'))
                             .arg(today.year() + 543);
    const QSqlRecord h =
        d.row(QString("select * from %1 where inv_no = :n").arg(table), {{"n", first}});
    QCOMPARE(h.value("inv_date").toString(), date);
    // Cash: settled, due on the document date.
    QCOMPARE(h.value("fg_ok").toInt(), 1);
    QCOMPARE(h.value("due_date").toString(), date);
    // The billing key is the year's last two digits, the month, the kind's digit and the party
    // code. For 01/05/2567, SALE1 and C0007 that is 67 + 05 + 1 + C0007, or 67051C0007. Cutting at
    // positions 8 and 3 works because day and month are padded to two digits.
    QCOMPARE(h.value("p_bill").toString(), date.mid(8, 2) + date.mid(3, 2) + head.right(1) + party);
    QCOMPARE(h.value("inv_type").toString(), invType);
    // The header's rate goes by the kind's digit at the end of the prefix: 7 for kinds 2, 4 and 8,
    // and 0 for the rest.
    QCOMPARE(h.value("tax_rate").toDouble(),
             head.endsWith('2') || head.endsWith('4') || head.endsWith('8') ? 7.0 : 0.0);
    QCOMPARE(h.value("cust_no").toString(), party);
    QCOMPARE(h.value("cust_card").toString(), party == "C0007" ? QString("3100500123456") : "");
    QCOMPARE(h.value("sale_no").toString(), QString("E01"));
    QCOMPARE(h.value("sale_name").toString(), QString("สมศรี"));
    // Columns that stay blank on a new document. QVERIFY2 prints the column name, so a failure
    // tells which one was filled.
    for (const char *c : {"ret_no", "ref_bill", "get_bill", "money_ok", "id_code1", "inv_time"})
        QVERIFY2(h.value(c).toString().isEmpty(), c);
    QCOMPARE(h.value("fg_money").toInt(), 0);

    // The next number follows the highest of the series, also one another desk wrote.
    d.exec(QString("insert into %1 (inv_no) values (:n)").arg(table), {{"n", head + "000007"}});
    // The counter in que still holds 000001 while the table already holds 000007. Getting 000008
    // shows that the next number comes from the documents; counting on from que would give 000002.
    d.addDocument(party, "30 ว.");
    // Still the single prompt of the first save: a series that has documents does not ask again.
    QCOMPARE(d.ui.count(ui::PromptKind::Input), 1);
    QCOMPARE(d.form->currentNumber(), head + "000008");
    QCOMPARE(d.scalar(QString("select %1 from que where que_no = '0'").arg(counter)).toString(),
             head + "000008");
    // A credit term leaves the document unsettled, where the cash document above was stored with
    // 1.
    QCOMPARE(d.scalar(QString("select fg_ok from %1 where inv_no = :n").arg(table),
                      {{"n", head + "000008"}})
                 .toInt(),
             0);
}

void MobileServiceTest::totalsAndVat_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("fPer1");
    QTest::addColumn<QString>("party");
    QTest::addColumn<double>("tax");
    QTest::addColumn<double>("sumTotal");
    QTest::addColumn<double>("afterDelete");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("lines");
    // Quantity 2 x 50.00 less 10 percent, product rate 7; C0007 carries a discount of 5.
    QTest::newRow("kind 8") << 7 << "1"
                            << "C0007" << 6.30 << 96.30 << 0.0 << "Quotation"
                            << "Quotation1";
    QTest::newRow("kind 2") << 1 << "1"
                            << "C0007" << 6.30 << 96.30 << 0.0 << "invoice"
                            << "invoice1";
    // Kinds 1 and 3 charge no tax and take the party's discount off the document: 90 - 5 = 85, and
    // 90 - 3 = 87 for S0001. The discount still stands once the line is deleted, so the sum then
    // falls below zero, 0 - 5 = -5.
    QTest::newRow("kind 1") << 1 << "0"
                            << "C0007" << 0.0 << 85.00 << -5.0 << "invoice"
                            << "invoice1";
    QTest::newRow("kind 3") << 3 << "0"
                            << "S0001" << 0.0 << 87.00 << -3.0 << "order0"
                            << "order1";
}

void MobileServiceTest::totalsAndVat()
{
    QFETCH(int, mode);
    QFETCH(QString, fPer1);
    QFETCH(QString, party);
    QFETCH(double, tax);
    QFETCH(double, sumTotal);
    QFETCH(double, afterDelete);
    QFETCH(QString, table);
    QFETCH(QString, lines);
    MobileDesk d(fPer1);
    d.open(mode);
    // The sale rows need stock on the file, or the line save would refuse the quantity; the
    // stock-in and quotation rows would pass without it.
    d.received("P1", 10);
    d.addDocument(party, "30 ว.");
    const QString number = d.form->currentNumber();
    d.addLine("P1", 2, "50", 10);
    QCOMPARE(d.form->lineMode(), QString("normal"));
    const QSqlRecord line =
        d.row(QString("select * from %1 where inv_no = :n").arg(lines), {{"n", number}});
    QCOMPARE(line.value("price").toDouble(), 90.0);
    // An absolute tolerance suits both 6.30, which has no exact binary form, and 0.0, where the
    // relative comparison that QCOMPARE makes for doubles leaves no slack.
    QVERIFY(qAbs(line.value("tax").toDouble() - tax) < 1e-9);
    QVERIFY(qAbs(line.value("total").toDouble() - (90.0 + tax)) < 1e-9);
    // The line keeps the product's rate of 7 even in kinds 1 and 3, where its tax amount is 0.
    QCOMPARE(line.value("tax_rate").toDouble(), 7.0);
    QCOMPARE(line.value("earn").toDouble(), 1.0);
    const QSqlRecord h =
        d.row(QString("select * from %1 where inv_no = :n").arg(table), {{"n", number}});
    QCOMPARE(h.value("total").toDouble(), 90.0);
    QVERIFY(qAbs(h.value("tax").toDouble() - tax) < 1e-9);
    QVERIFY(qAbs(h.value("sum_total").toDouble() - sumTotal) < 1e-9);
    QCOMPARE(d.part<QLabel>("Panel3")->text(), QString::number(sumTotal, 'f', 2));

    d.ui.answerYes();
    d.click("BitBtn2");
    QCOMPARE(
        d.scalar(QString("select count(*) from %1 where inv_no = :n").arg(lines), {{"n", number}})
            .toInt(),
        0);
    const QSqlRecord emptied =
        d.row(QString("select * from %1 where inv_no = :n").arg(table), {{"n", number}});
    // The header's totals have to be worked out again by the line delete itself, as no header save
    // comes in between.
    QCOMPARE(emptied.value("total").toDouble(), 0.0);
    QCOMPARE(emptied.value("tax").toDouble(), 0.0);
    QCOMPARE(emptied.value("sum_total").toDouble(), afterDelete);
}

// One search word serves all rows: it finds C0007 in the sale and quotation modes and S0001 in the
// stock-in mode, so the mode decides which register the list page searches.
void MobileServiceTest::partyFromList_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("fPer1");
    QTest::addColumn<QString>("party");
    QTest::addColumn<QString>("discount");
    QTest::addColumn<QString>("term");
    // Picked from the list, the even kinds start without the party's discount.
    QTest::newRow("kind 1") << 1 << "0"
                            << "C0007"
                            << "5.00"
                            << "30 ว.";
    QTest::newRow("kind 8") << 7 << "1"
                            << "C0007"
                            << "0"
                            << "30 ว.";
    QTest::newRow("kind 3") << 3 << "0"
                            << "S0001"
                            << "3.00"
                            << "สด";
    QTest::newRow("kind 4") << 3 << "1"
                            << "S0001"
                            << "0"
                            << "สด";
}

void MobileServiceTest::partyFromList()
{
    QFETCH(int, mode);
    QFETCH(QString, fPer1);
    QFETCH(QString, party);
    QFETCH(QString, discount);
    QFETCH(QString, term);
    MobileDesk d(fPer1);
    d.open(mode);
    d.click("SpeedButton1");
    QCOMPARE(d.part<QStackedWidget>("PageControl1")->currentWidget()->objectName(),
             QString("fine_cust_mobile"));
    d.setText("Edit26", "บริษัท");
    d.enter("Edit26");
    d.click("Button7");
    QCOMPARE(d.text("Edit2"), party);
    QCOMPARE(d.text("DBEdit6"), discount);
    QCOMPARE(d.part<QComboBox>("ComboBox1")->currentText(), term);
    QVERIFY(!d.text("DBEdit4").isEmpty());
    // A typed code the register lacks is refused and emptied.
    d.setText("Edit2", "Z9999");
    // The refusal has one text for both registers; the stock-in rows expect the same words as the
    // sale row.
    d.enter("Edit2");
    QCOMPARE(d.ui.lastText(), QString("ไม่พบ รหัสลูกค้านี้.."));
    QVERIFY(d.text("Edit2").isEmpty());
    // With the code emptied there is no party to store. The save is refused and the header stays
    // in add mode, so the entry can go on.
    d.click("SpeedButton8");
    QCOMPARE(d.ui.lastText(), QString("ขาดรายละเอียดลูกค้า ไม่สามรถบันทึกได้ "));
    QCOMPARE(d.form->headerMode(), QString("add"));
}

void MobileServiceTest::searchPage()
{
    MobileDesk d;
    d.open(1);
    for (const char *n : {"SALE1000001", "SALE1000002", "SALE1000003"})
        d.exec("insert into invoice (inv_no, inv_date, cust_no, cust_name) values (:n,"
               " '01/05/2567', 'C0007', :c)",
               {{"n", n}, {"c", QString("ลูกค้า ") + n}});
    // SALE2000009 sorts after the three others but belongs to the series of kind 2. The refresh
    // below still lands on SALE1000003 and the search grid holds three rows, so the form keeps to
    // its own prefix.
    d.exec("insert into invoice (inv_no) values ('SALE2000009')");
    // The rows were written straight to the table, so the form has to re-read it before it can
    // show them.
    d.click("nbRefresh");
    QCOMPARE(d.form->currentNumber(), QString("SALE1000003"));
    d.click("nbFirst");
    QCOMPARE(d.form->currentNumber(), QString("SALE1000001"));
    d.click("SpeedButton5");
    QVERIFY(!d.part<QWidget>("Panel2")->isVisibleTo(d.form.get()));
    QCOMPARE(d.part<QTableView>("DBGrid4")->model()->rowCount(), 3);
    d.edit("Edit15")->setText("SALE1000002");
    // QLineEdit emits textEdited for typing but not for setText(), so the signal is sent by hand
    // to make the box act as if the number had been typed.
    emit d.edit("Edit15")->textEdited("SALE1000002");
    d.click("Button6");
    QCOMPARE(d.form->currentNumber(), QString("SALE1000002"));
    // Taking a number closes the search page and brings back the panel that it had hidden.
    QVERIFY(d.part<QWidget>("Panel2")->isVisibleTo(d.form.get()));
}

void MobileServiceTest::saleStockChecks()
{
    MobileDesk d;
    d.open(1);
    // On hand is 10 received - 3 sold - 2 used in a visit = 5. Six is refused and five goes
    // through, so a sale may take the stock down to exactly zero.
    d.received("P1", 10);
    d.sold("P1", 3);
    d.usedInVisit("P1", 2);
    d.addDocument("C0007");
    const QString number = d.form->currentNumber();

    d.click("BitBtn1");
    d.setText("MaskEdit1", "P1");
    d.enter("MaskEdit1");
    QCOMPARE(d.text("Edit1"), QString("5"));
    QVERIFY(d.edit("Edit1")->isReadOnly());
    d.setText("Edit5", "6");
    d.click("Button2");
    QCOMPARE(d.ui.lastText(), QString("จำนวนไม่พอ..."));
    // A refused save leaves the panel in add mode, so the quantity can be corrected and saved
    // without entering the line again.
    QCOMPARE(d.form->lineMode(), QString("add"));
    d.setText("Edit5", "5");
    d.click("Button2");
    QCOMPARE(d.form->lineMode(), QString("normal"));
    // Sale lines are stored with stk_post 1; the tests below find 2 on stock-in lines and 4 on
    // quotation lines.
    QCOMPARE(
        d.scalar("select stk_post from invoice1 where inv_no = :n", {{"n", number}}).toDouble(),
        1.0);

    // Editing the line: nothing is left, but the line's own five are offered again.
    d.click("BitBtn3");
    QCOMPARE(d.text("Edit1"), QString("5"));
    d.setText("Edit5", "6");
    d.click("Button2");
    QCOMPARE(d.ui.lastText(), QString("จำนวนไม่พอ..."));
    d.setText("Edit5", "5");
    d.click("Button2");
    QCOMPARE(d.form->lineMode(), QString("normal"));
    // A sum that is still 5 shows that the edit replaced the line; a second line would make it 10.
    QCOMPARE(
        d.scalar("select sum(pro_qty) from invoice1 where inv_no = :n", {{"n", number}}).toDouble(),
        5.0);

    // A stock-in on the file gives the next sale something to take.
    d.received("P1", 4);
    d.click("BitBtn1");
    d.setText("MaskEdit1", "P1");
    d.enter("MaskEdit1");
    // The five sold above brought the stock to 0, so the box shows 0 + 4.
    QCOMPARE(d.text("Edit1"), QString("4"));
    d.click("Button1");
}

// The figure shown when the product is taken can be out of date by the time of the save. Here the
// box shows 1, the other sale brings the stock to 0, and the save has to refuse the 1 from a fresh
// count. Relying on the figure shown would leave the stock at -1.
void MobileServiceTest::stockCheckRepeatedInsideSave()
{
    MobileDesk d;
    d.open(1);
    d.received("P1", 1);
    d.addDocument("C0007");
    d.click("BitBtn1");
    d.setText("MaskEdit1", "P1");
    d.enter("MaskEdit1");
    QCOMPARE(d.text("Edit1"), QString("1"));
    // Another desk sells the last one while the panel is open.
    d.sold("P1", 1);
    d.setText("Edit5", "1");
    d.click("Button2");
    QCOMPARE(d.ui.lastText(), QString("จำนวนไม่พอ..."));
    QCOMPARE(d.scalar("select count(*) from invoice1 where inv_no = :n",
                      {{"n", d.form->currentNumber()}})
                 .toInt(),
             0);
}

void MobileServiceTest::stockInAndRefusedLineDelete()
{
    MobileDesk d;
    d.open(3);
    d.addDocument("S0001");
    d.addLine("P1", 10, "30");
    QCOMPARE(d.scalar("select stk_post from order1 where pro_no = 'P1'").toDouble(), 2.0);
    d.sold("P1", 5); // on hand now 5

    // Lowering the received 10 to 2 would leave 5 - 10 + 2 = -3.
    d.click("BitBtn3");
    // For a stock-in line the box shows the plain stock, 10 - 5 = 5. A sale line opened for
    // editing has its own quantity added back instead, as saleStockChecks() shows.
    QCOMPARE(d.text("Edit1"), QString("5"));
    d.setText("Edit5", "2");
    d.click("Button2");
    QCOMPARE(d.ui.lastText(), QString("จำนวนไม่พอ..."));
    d.click("Button1");
    QCOMPARE(d.scalar("select pro_qty from order1 where pro_no = 'P1'").toDouble(), 10.0);

    // Deleting it would take away what was sold: refused before anything is written.
    d.ui.answerYes();
    // Without the line the stock would be 5 - 10 = -5.
    d.click("BitBtn2");
    QCOMPARE(d.ui.lastText(), QString("ไม่สามารถลบได้ จำนวนที่เหลือไม่พอ... "));
    QCOMPARE(d.scalar("select count(*) from order1 where pro_no = 'P1'").toInt(), 1);

    // Raising it is always possible.
    d.click("BitBtn3");
    d.setText("Edit5", "12");
    d.click("Button2");
    // 5 - 10 + 12 = 7 stays above zero.
    QCOMPARE(d.scalar("select pro_qty from order1 where pro_no = 'P1'").toDouble(), 12.0);
}

void MobileServiceTest::staleLineTouchesNoOtherDocument_data()
{
    QTest::addColumn<bool>("deleting");
    QTest::newRow("edit") << false;
    QTest::newRow("delete") << true;
}

// The form still lists a line that another desk has deleted since; the key freed by that delete
// has gone to a line of another document. Neither an edit nor a delete of the listed line may
// touch that other document's line.
void MobileServiceTest::staleLineTouchesNoOtherDocument()
{
    QFETCH(bool, deleting);
    MobileDesk d;
    d.open(3);
    d.addDocument("S0001");
    d.addLine("P1", 10, "30");
    // auto is the line's key, and the highest one belongs to the line just added.
    const int key = d.scalar("select max(auto) from order1").toInt();
    d.exec("delete from order1 where auto = :k", {{"k", key}});
    // The new line has the same key and the same product as the listed one. What tells them apart
    // is the document number, so a write that matched the key alone would hit this line.
    d.exec("insert into order1 (auto, inv_no, pro_no, pro_qty, stk_post)"
           " values (:k, 'OTHER', 'P1', 3, 2)",
           {{"k", key}});

    if (deleting) {
        d.ui.answerYes();
        d.click("BitBtn2"); // the listed line is gone already: the list is simply re-read
    } else {
        d.click("BitBtn3");
        d.setText("Edit5", "20");
        d.click("Button2");
        QCOMPARE(d.ui.lastText(), QString("ไม่พบข้อมูล"));
    }
    const QSqlRecord other =
        d.row("select inv_no, pro_qty from order1 where auto = :k", {{"k", key}});
    // Document and quantity have to be as inserted: an edit that went through would show 20 here,
    // and a delete would leave no row.
    QCOMPARE(other.value(0).toString(), QString("OTHER"));
    QCOMPARE(other.value(1).toDouble(), 3.0);
}

void MobileServiceTest::quotationLinesNeverCount()
{
    MobileDesk d;
    d.open(7);
    d.received("P1", 3);
    d.addDocument("C0007");
    // A thousand against three on hand is accepted, because a quotation takes nothing from stock.
    // The box afterwards still shows 3.
    d.addLine("P1", 1000, "50");
    QCOMPARE(d.form->lineMode(), QString("normal"));
    QCOMPARE(d.scalar("select stk_post from Quotation1 where pro_no = 'P1'").toDouble(), 4.0);
    d.click("BitBtn1");
    d.setText("MaskEdit1", "P1");
    d.enter("MaskEdit1");
    QCOMPARE(d.text("Edit1"), QString("3"));
    d.click("Button1");
}

void MobileServiceTest::refusedLines()
{
    MobileDesk d;
    d.open(1);
    d.received("P1", 10);
    // No document yet, then one still under its temporary number.
    d.click("BitBtn1");
    QCOMPARE(d.ui.lastText(), QString("ยังไม่สามารถเพิ่มรายการสินค้าได้..."));
    d.click("SpeedButton1");
    d.click("Button3");
    QVERIFY(d.form->currentNumber().startsWith("TEMP"));
    // The handler is called directly, so the refusal has to come from its own check and not from
    // the state of the button.
    d.form->BitBtn1Click();
    QCOMPARE(d.ui.lastText(), QString("ยังไม่สามารถเพิ่มรายการสินค้าได้..."));
    d.click("SpeedButton6");

    d.addDocument("C0007");
    for (const char *qty : {"0", "-1"}) {
        d.click("BitBtn1");
        d.setText("MaskEdit1", "P1");
        d.enter("MaskEdit1");
        d.setText("Edit5", qty);
        d.click("Button2");
        QCOMPARE(d.ui.lastText(), QString("จำนวนต้องมากกว่า 0 ..."));
        // The refusal left the panel open, so it is closed before the next quantity is tried.
        d.click("Button1");
    }
    QCOMPARE(d.scalar("select count(*) from invoice1 where inv_no <> 'X'").toInt(), 0);
    // An unknown product keeps the panel open.
    d.click("BitBtn1");
    d.setText("MaskEdit1", "NOPE");
    d.enter("MaskEdit1");
    QCOMPARE(d.ui.lastText(), QString("ไม่พบข้อมูลนี้..."));
    QCOMPARE(d.form->lineMode(), QString("add"));
    d.click("Button1");
    // No line has been saved to this document, so there is none to open for editing.
    d.click("BitBtn3");
    QCOMPARE(d.ui.lastText(), QString("ไม่มีรายการให้แก้ไข..."));
}

void MobileServiceTest::productBoxRetypedBeforeSave_data()
{
    QTest::addColumn<QString>("retyped");
    QTest::addColumn<QString>("savedFor"); // empty: refused
    QTest::newRow("letters") << "abc" << QString();
    QTest::newRow("a negative figure") << "-5" << QString();
    QTest::newRow("another product's code") << "P0"
                                            << "P0";
}

// P1 taken with Enter, the line filled in, then the product box retyped without Enter: the
// line is saved for the product the box shows, or refused when none has that code.
void MobileServiceTest::productBoxRetypedBeforeSave()
{
    QFETCH(QString, retyped);
    QFETCH(QString, savedFor);
    MobileDesk d;
    d.open(1);
    // Both products are in stock, so a refusal cannot come from the quantity check.
    d.received("P1", 10);
    d.received("P0", 10);
    d.addDocument("C0007");
    d.click("BitBtn1");
    d.setText("MaskEdit1", "P1");
    d.enter("MaskEdit1");
    d.setText("Edit5", "3");
    d.setText("Edit10", "15");
    d.setText("MaskEdit1", retyped);
    // Emptied here so that the list compared below holds just the messages of this save.
    d.ui.clear();
    d.click("Button2");
    const QString lines = "select count(*) from invoice1 where inv_no <> 'X'";
    if (savedFor.isEmpty()) {
        QCOMPARE(d.ui.texts(), QStringList{"ไม่พบข้อมูลนี้..."});
        QCOMPARE(d.form->lineMode(), QString("add"));
        QCOMPARE(d.scalar(lines).toInt(), 0);
        return;
    }
    QCOMPARE(d.ui.texts(), QStringList());
    const QSqlRecord line =
        d.row("select pro_no, pro_name, pro_qty, unit_price, tax_rate from invoice1"
              " where inv_no <> 'X'");
    QCOMPARE(line.value(0).toString(), savedFor);
    // The name is P0's, and so is the rate of 0 below, while P1 has rate 7 in totalsAndVat(). The
    // save therefore looks the product up again and does not reuse what Enter had loaded for P1.
    QCOMPARE(line.value(1).toString(), QString("สำลี"));
    QCOMPARE(line.value(2).toDouble(), 3.0); // the figures as typed
    QCOMPARE(line.value(3).toDouble(), 15.0);
    QCOMPARE(line.value(4).toDouble(), 0.0); // the tax rate of the product saved
}

void MobileServiceTest::discountThatIsNoNumber_data()
{
    QTest::addColumn<QString>("discount");
    // Reading the digits up to the first letter would give 1 and a sum of 100 - 1 = 99.00, so the
    // text has to be judged as a whole.
    QTest::newRow("a letter for a zero") << "1o0";
    QTest::newRow("words") << "ร้อย";
}

// The overall discount of a saved kind-1 document edited to a text that is no number: the
// message, the stored discount and the totals shown stay as they were.
void MobileServiceTest::discountThatIsNoNumber()
{
    QFETCH(QString, discount);
    MobileDesk d;
    d.open(1);
    d.received("P1", 10);
    // The discount given here takes the place of C0007's own 5, so the sum is 2 x 50 - 10 = 90.00.
    d.addDocument("C0007", "สด", "10");
    const QString number = d.form->currentNumber();
    d.addLine("P1", 2, "50");
    QCOMPARE(d.part<QLabel>("Panel3")->text(), QString("90.00"));
    d.click("SpeedButton4");
    d.setText("DBEdit6", discount);
    d.ui.clear();
    d.click("SpeedButton8");
    QCOMPARE(d.ui.texts(), QStringList{"กำลัง Initial ระบบ สำหรับข้อมูลเริ่มต้นเท่านั้น ..."});
    // The header stays open for editing, so the discount can be typed again.
    QCOMPARE(d.form->headerMode(), QString("edit"));
    QCOMPARE(d.part<QLabel>("Panel3")->text(), QString("90.00"));
    const QSqlRecord h = d.row("select discount, cust_disc, sum_total from invoice"
                               " where inv_no = :n",
                               {{"n", number}});
    // The discount is stored in two columns; both are read back to show that neither was
    // overwritten.
    QCOMPARE(h.value(0).toDouble(), 10.0);
    QCOMPARE(h.value(1).toDouble(), 10.0);
    QCOMPARE(h.value(2).toDouble(), 90.0);
}

// The term and staff boxes show which of them is being typed into, and lose the colour after.
void MobileServiceTest::termAndStaffFocusColour()
{
    MobileDesk d;
    d.open(1);
    d.click("SpeedButton1");
    d.click("Button3");
    auto *term = d.part<QComboBox>("ComboBox1");
    auto *staff = d.part<QComboBox>("ComboBox3");
    // Taken before either box has the focus. The term box is compared with it too, so the two have
    // to share one plain style.
    const QString plain = staff->styleSheet();
    term->setFocus();
    QVERIFY(term->hasFocus());
    QVERIFY(term->styleSheet().contains("background"));
    staff->setFocus();
    QVERIFY(staff->styleSheet().contains("background"));
    QCOMPARE(term->styleSheet(), plain);
    d.savePng("mobile-service-staff-focus");
    // Leaving for a box outside the pair has to clear the colour as well, not just a move between
    // the two.
    d.part<QLineEdit>("DBEdit3")->setFocus();
    QCOMPARE(staff->styleSheet(), plain);
}

void MobileServiceTest::headerEditAndDocumentDelete()
{
    MobileDesk d;
    d.open(1);
    d.received("P1", 10);
    d.addDocument("C0007");
    const QString number = d.form->currentNumber();
    // Written past the form to see what a header save does with them. ref_order has a box,
    // DBEdit3; ref_bill is followed in the table alone, where a save that wrote it as blank would
    // show.
    d.exec("update invoice set ref_order = 'PO-77', ref_bill = 'RB-1' where inv_no = :n",
           {{"n", number}});
    d.click("nbRefresh");
    QCOMPARE(d.text("DBEdit3"), QString("PO-77"));

    d.click("SpeedButton4");
    QCOMPARE(d.form->headerMode(), QString("edit"));
    // While the header is being edited the lines are out of reach: the grid is off and the add
    // button is hidden.
    QVERIFY(!d.part<QTableView>("DBGrid2")->isEnabled());
    QCOMPARE(d.part<QTableView>("DBGrid2")->editTriggers(), QAbstractItemView::NoEditTriggers);
    QVERIFY(!d.part<QAbstractButton>("BitBtn1")->isVisibleTo(d.form.get()));
    // Enter runs the party lookup again, which must not clear the other boxes of the header.
    d.enter("Edit2"); // the same code typed again
    QCOMPARE(d.text("DBEdit3"), QString("PO-77"));
    d.click("SpeedButton8");
    QCOMPARE(
        d.scalar("select ref_order from invoice where inv_no = :n", {{"n", number}}).toString(),
        QString("PO-77"));
    QCOMPARE(d.scalar("select ref_bill from invoice where inv_no = :n", {{"n", number}}).toString(),
             QString("RB-1"));

    d.addLine("P1", 1, "50");
    d.ui.answerYes();
    // The first attempt meets a document that still has a line and is refused. The line has to go
    // first; the second attempt, with two answers queued, then removes the header.
    d.click("SpeedButton3");
    QCOMPARE(d.ui.lastText(), QString("มีข้อมูลรายละเอียดอยู่ ต้องลบข้อมูลออกก่อน..."));
    QCOMPARE(d.scalar("select count(*) from invoice where inv_no = :n", {{"n", number}}).toInt(),
             1);
    d.ui.answerYes();
    d.click("BitBtn2");
    d.ui.answerYes();
    d.ui.answerYes();
    d.click("SpeedButton3");
    QCOMPARE(d.scalar("select count(*) from invoice where inv_no = :n", {{"n", number}}).toInt(),
             0);
    // The counter keeps the last number issued.
    QCOMPARE(d.scalar("select que_inv_n from que").toString(), number);
}

void MobileServiceTest::missingOlderFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("empty") << QString();
    QTest::newRow("missing") << QString("gone/dat_clinic.abs");
}

void MobileServiceTest::missingOlderFile()
{
    QFETCH(QString, path);
    MobileDesk d;
    // Set between building the desk and opening the form, so that the form starts with this path.
    my_abs_file = path.isEmpty() ? QString() : d.folder.dataPath() + path;
    Tmobile_service *f = d.open(1);
    QCOMPARE(d.ui.texts(), QStringList{Tmobile_service::missingFileMessage()});
    // QTRY keeps the event loop running while it waits, so the form may also close itself after
    // open() has returned.
    QTRY_VERIFY(!f->isVisible());
    // SQLite creates a file when it opens a path that does not exist. Its absence shows that the
    // form looked for the file before connecting.
    if (!path.isEmpty())
        QVERIFY(!QFile::exists(my_abs_file));
}

void MobileServiceTest::printHandOver()
{
    MobileDesk d;
    // The value 2 selects the print TPrnDO4s, whose connection names are searched for below.
    d.exec("update norvasys set LINE5 = '2'");
    d.open(1);
    d.received("P1", 10);
    d.addDocument("C0007");
    d.addLine("P1", 2, "50");
    const QString number = d.form->currentNumber();
    d.click("SpeedButton10");
    // The print takes its document and both kinds from these globals, so they are what the button
    // has to fill.
    QCOMPARE(my_print_doc_no, number);
    QCOMPARE(my_print_doc_kind, 1);
    QCOMPARE(my_print_form_kind, 2);
    QCOMPARE(d.capture.count(), 1);
    QVERIFY(d.capture.lastDump().contains("ร้านขายยาสุขใจ"));
    // The print left no connection to the file behind.
    for (const QString &name : QSqlDatabase::connectionNames())
        QVERIFY2(!name.startsWith("TPrnDO4s"), qPrintable(name));
    // Nor does the form once it is gone.
    QVERIFY(QSqlDatabase::connectionNames().join(' ').contains("d_m_service"));
    // The connection was seen while the form was alive, so its absence from here on is due to the
    // form's end and not to a mistyped name.
    d.form.reset();
    QVERIFY(!QSqlDatabase::connectionNames().join(' ').contains("d_m_service"));
}

void MobileServiceTest::openedAsTheMenuOpensIt()
{
    MobileDesk d;
    registerStockForms();
    forms::setMdiArea(nullptr);
    my_mobile_mode = 7; // what the hidden menu item sets first
    std::unique_ptr<QWidget> w(forms::open("Tmobile_service"));
    auto *f = qobject_cast<Tmobile_service *>(w.get());
    QVERIFY(f);
    // The unique_ptr owns the window. If closing deleted it as well, the pointer would delete it a
    // second time.
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    QTRY_COMPARE(f->kind(), 7);
}

void MobileServiceTest::levelFourSeesNoEditOrDelete()
{
    MobileDesk d;
    // The level has to be set before open(), as the buttons are looked at straight after it.
    main_user_level = 4;
    d.open(1);
    QVERIFY(!d.part<QAbstractButton>("SpeedButton3")->isVisibleTo(d.form.get()));
    QVERIFY(!d.part<QAbstractButton>("SpeedButton4")->isVisibleTo(d.form.get()));
}

// The class with Q_OBJECT is declared in this .cpp, so the .moc include below has to stay: without
// it the class would lack the meta-object through which the runner finds the slots.
QTEST_MAIN(MobileServiceTest)
#include "tst_mobileservice.moc"
