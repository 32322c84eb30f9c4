// The staff register: Thai or English by my_lang, deleting a staff member with the logins that
// name the code (only for a user who maintains users), salary and commission as numbers, and
// the picker's hand-back with the caller flag set back to "0".

#include "core/FormRegistry.h"
#include "core/Globals.h"
#include "platform/report/Document.h"
#include "tests/fixtures/FormDriver.h"
#include "tests/registers/RegisterTestSupport.h"
#include "tests/registers/StandInReceipt.h"

#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QTest>

using namespace testing;

// Drives the staff register form through its named widgets and checks what it shows, what it
// writes to the tables sale and market, and what it leaves in the globals. Nearly every test gets
// its form from openStaff, which seeds a new data folder and sets the globals first. The form is a
// local of the test, so it is destroyed before cleanup drops the data folder beneath it.
// ScriptedUi is declared before the form, so it outlives it; it answers the prompts and records
// their texts for comparison.
class TestStaff : public QObject
{
    Q_OBJECT

    std::unique_ptr<DataFolderFixture> fixture;

    // The defaults give a Thai register, opened without a caller, for a level 1 user. The fixture
    // is kept in the member because tests go on querying the tables after this returns.
    std::unique_ptr<QWidget> openStaff(const QString &lang = "0", const QString &caller = "0",
                                       int level = 1)
    {
        fixture = std::make_unique<DataFolderFixture>();
        fixture->loadGlobals();
        fixture->exec("insert into sale (sale_no, sale_name, salary, sale_com)"
                      " values ('E01', 'Anan', 15000, 2)");
        // A salary of one million is what a default six-digit number format would turn into 1e+06;
        // pickerHandsBackTheStaffMember relies on it.
        fixture->exec("insert into sale (sale_no, sale_name, salary, sale_com)"
                      " values ('E02', 'Busaba', 1000000, 0)");
        // E01 has two logins; one login belongs to no staff member.
        for (const char *login : {"anan", "anan2"})
            fixture->exec("insert into market (usrname, per_no, ac1) values (:u, 'E01', 2)",
                          {{"u", login}});
        // A delete keyed on an empty staff code would match this row, so the delete tests check
        // that it survives.
        fixture->exec("insert into market (usrname, per_no, ac1) values ('nostaff', '', 1)");
        // Rows and globals are in place before the form is opened, which comes last.
        my_lang = lang;
        my_sale_caller = caller;
        main_user_level = level;
        return openRegister("TRef_Sale_Sql");
    }
    int count(const QString &sql) { return fixture->scalar(sql).toInt(); }
    // Finds the label through the form layout's pairing with the edit, so the test checks the text
    // that stands beside the field. A row without a QLabel gives an empty string, which then fails
    // the comparison.
    QString caption(QWidget *w, const QString &field)
    {
        auto *form = w->findChild<QFormLayout *>();
        auto *label = qobject_cast<QLabel *>(form->labelForField(edit(w, field)));
        return label ? label->text() : QString();
    }

private slots:
    // QTest runs this after each test function and after each data row, so no row sees the tables
    // of the one before.
    void cleanup()
    {
        fixture.reset();
        my_sale_caller.clear();
    }

    void textsByLanguage_data();
    void textsByLanguage();
    void deleteWithLogins_data();
    void deleteWithLogins();
    void deleteOnAnEmptyRegister();
    void salaryAndCommissionAreNumbers_data();
    void salaryTypedAfterEnterReplacesTheDefault();
    void salaryAndCommissionAreNumbers();
    void pickerHandsBackTheStaffMember();
    void opensAsASeparateWindow();
    void enterOrder();
};

// Captions stand in the order in which the test builds its list, and messages in the order in
// which its clicks raise them; both lists are compared whole, so position matters.
void TestStaff::textsByLanguage_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("greeting");
    // The match is exact: leading and trailing spaces count, and so does the & that marks a
    // button's shortcut letter.
    const QStringList thai{" ทะเบียนพนักงาน",
                           "เ&พิ่ม",
                           "บันทึก",
                           "ซอง จม.",
                           "กลับใช้ข้อมูลนี้",
                           "รหัสพนักงาน ( ไม่เกิน 8 หลัก )",
                           "รหัสแผนก ( ไม่เกิน 3 หลัก )",
                           "  ค้นหาโดย  ",
                           "กลับ"};
    const QStringList thaiMessages{"ไม่มีข้อมูลรหัสลูกค้า ... ", "ข้อมูล ถูกยกเลิก... ", "ต้องการลบข้อมูลนี้ ?"};
    QTest::newRow("Thai") << "0" << thai << thaiMessages << "กรุณาส่ง";
    QTest::newRow("English") << "1"
                             << QStringList{" Reference Sales",
                                            "Add",
                                            "Save",
                                            "Letter",
                                            "Quit",
                                            "Sales No. (Max 8 Digit)",
                                            "Division (Max 3 Degit)",
                                            "Search Order By",
                                            "Back"}
                             << QStringList{"Data incomplete ... ", "Cancle Data... ", "Delete ?"}
                             << "TO";
    // Any other value keeps the register Thai, and its messages are shown in Thai.
    QTest::newRow("other value") << "2" << thai << thaiMessages << "กรุณาส่ง";
}

void TestStaff::textsByLanguage()
{
    QFETCH(QString, lang);
    QFETCH(QStringList, captions);
    QFETCH(QStringList, messages);
    QFETCH(QString, greeting);
    ScriptedUi ui;
    // Answering No to the delete question is what leaves both seeded rows for the count below.
    ui.answerNo();
    auto w = openStaff(lang, "1");
    const QStringList shown{w->windowTitle(),
                            button(w.get(), "SpeedButton1")->text(),
                            button(w.get(), "Button8")->text(),
                            button(w.get(), "SpeedButton9")->text(),
                            button(w.get(), "SpeedButton2")->text(),
                            caption(w.get(), "Edit1"),
                            caption(w.get(), "Edit8"),
                            testing::component<QGroupBox>(*w, "RadioGroup1")->title(),
                            button(w.get(), "BitBtn2")->text()};
    QCOMPARE(shown, captions);

    // The order makes the messages: Add leaves the code empty, so Save raises the first; Cancel
    // ends the adding with the second; Delete then asks the third.
    click(w.get(), "SpeedButton1");
    click(w.get(), "Button8"); // empty code
    click(w.get(), "SpeedButton6");
    click(w.get(), "SpeedButton4"); // answered No
    QCOMPARE(ui.texts(), messages);
    QCOMPARE(count("select count(*) from sale"), 2);

    QStringList envelope;
    // Must be set before the click that opens the preview. If no preview came, the list would stay
    // empty and the checks below would fail.
    ui.onPreview = [&](const ui::Prompt &p) { envelope = p.document->texts(); };
    click(w.get(), "SpeedButton9");
    QVERIFY2(envelope.contains(greeting), qPrintable(envelope.join('|')));
    QVERIFY(envelope.contains("Busaba")); // Cancel made the last staff member current
}

// The logins counted belong to E01 in each row, so deleting E02 must leave them at 2.
void TestStaff::deleteWithLogins_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("staff");
    QTest::addColumn<bool>("deleted");
    QTest::addColumn<int>("loginsLeft"); // of E01
    QTest::addColumn<QStringList>("messages");
    const QString question = "ต้องการลบข้อมูลนี้ ?";
    QTest::newRow("level 1 deletes both logins")
        << 1 << "E01" << true << 0 << QStringList{question};
    // The refusal comes after the question has been answered Yes, hence two messages in this
    // order.
    QTest::newRow("level 2 is refused") << 2 << "E01" << false << 2
                                        << QStringList{question, "พนักงานนี้มีชื่อผู้ใช้งานในระบบ "
                                                                 "ผู้ใช้ระดับ 1 เท่านั้นที่ลบได้"};
    QTest::newRow("level 2 without logins") << 2 << "E02" << true << 2 << QStringList{question};
}

void TestStaff::deleteWithLogins()
{
    QFETCH(int, level);
    QFETCH(QString, staff);
    QFETCH(bool, deleted);
    QFETCH(int, loginsLeft);
    QFETCH(QStringList, messages);
    ScriptedUi ui;
    ui.answerYes();
    auto w = openStaff("0", "0", level);
    // The form opens on E01, so one step forward reaches E02.
    if (staff == "E02")
        click(w.get(), "nbNext");
    click(w.get(), "SpeedButton4");
    QCOMPARE(ui.texts(), messages);
    QCOMPARE(count("select count(*) from sale where sale_no = '" + staff + "'"), deleted ? 0 : 1);
    QCOMPARE(count("select count(*) from market where per_no = 'E01'"), loginsLeft);
    QCOMPARE(count("select count(*) from market where usrname = 'nostaff'"), 1);
}

void TestStaff::deleteOnAnEmptyRegister()
{
    ScriptedUi ui;
    ui.answerYes();
    auto w = openStaff();
    // The rows are removed behind the form's back; the Refresh click makes it notice.
    fixture->exec("delete from sale");
    click(w.get(), "SpeedButton11"); // Refresh: no staff member left
    QCOMPARE(edit(w.get(), "Edit1")->text(), QString());
    click(w.get(), "SpeedButton4");
    // The question is still asked and answered Yes, yet no further message may follow.
    QCOMPARE(ui.texts(), QStringList{"ต้องการลบข้อมูลนี้ ?"});
    // The login of no staff member (per_no empty) is still there.
    QCOMPARE(count("select count(*) from market where usrname = 'nostaff'"), 1);
}

// Enter moves to the salary box, which Add set to "0": what is typed replaces it.
void TestStaff::salaryTypedAfterEnterReplacesTheDefault()
{
    ScriptedUi ui;
    auto w = openStaff();
    // Qt reports a focus widget only while one of the application's windows is active, so the
    // focus check below needs this wait.
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    click(w.get(), "SpeedButton1");
    typeInto(w.get(), "Edit1", "E03");
    typeInto(w.get(), "Edit2", "Chai");
    QLineEdit *address = edit(w.get(), "Edit8");
    address->setFocus();
    QTest::keyClick(address, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), edit(w.get(), "Edit9"));
    // Real key presses, because replacing the "0" depends on how the box was entered.
    QTest::keyClicks(edit(w.get(), "Edit9"), "30000");
    // The text is compared before the saved number: had the "0" stayed in front, "030000" would
    // still convert to 30000 and the last check would pass.
    QCOMPARE(edit(w.get(), "Edit9")->text(), QString("30000"));
    click(w.get(), "Button8");
    QCOMPARE(fixture->scalar("select salary from sale where sale_no = 'E03'").toDouble(), 30000.0);
}

// An empty message marks a value that must be saved; otherwise it is the text that must refuse it.
void TestStaff::salaryAndCommissionAreNumbers_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message");
    QTest::newRow("salary") << "0"
                            << "Edit9"
                            << "15000.50"
                            << "";
    QTest::newRow("commission") << "0"
                                << "Edit10"
                                << "2.5"
                                << "";
    QTest::newRow("salary text, Thai") << "0"
                                       << "Edit9"
                                       << "abc"
                                       << "ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ ";
    QTest::newRow("commission text, English") << "1"
                                              << "Edit10"
                                              << "5%"
                                              << "Cannot save data... ";
    // The box holds "0" after Add, so this row covers a user who clears it.
    QTest::newRow("salary empty") << "0"
                                  << "Edit9"
                                  << ""
                                  << "ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ ";
}

void TestStaff::salaryAndCommissionAreNumbers()
{
    QFETCH(QString, lang);
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, message);
    ScriptedUi ui;
    auto w = openStaff(lang);
    click(w.get(), "SpeedButton1");
    QCOMPARE(edit(w.get(), "Edit9")->text(), QString("0"));
    QCOMPARE(edit(w.get(), "Edit10")->text(), QString("0"));
    typeInto(w.get(), "Edit1", "E03");
    typeInto(w.get(), "Edit2", "Chai");
    typeInto(w.get(), field, value);
    // Forgets earlier prompts, so that the list below holds only what Save raises.
    ui.clear();
    click(w.get(), "Button8");
    const QString column = field == "Edit9" ? "salary" : "sale_com";
    if (message.isEmpty()) {
        QCOMPARE(ui.texts(), QStringList());
        QCOMPARE(
            fixture->scalar("select " + column + " from sale where sale_no = 'E03'").toDouble(),
            value.toDouble());
        // After a successful save the new member is the one shown.
        QCOMPARE(edit(w.get(), "Edit1")->text(), QString("E03"));
    } else {
        QCOMPARE(ui.texts(), QStringList{message});
        // A refused save adds no third row and leaves the typed text in place to be corrected.
        QCOMPARE(count("select count(*) from sale"), 2);
        QVERIFY(button(w.get(), "Button8")->isEnabled()); // still adding
        QCOMPARE(edit(w.get(), field)->text(), value);
    }
}

// Covers the hand-back twice, with the opener alive and with it gone. In the first pass the form
// is moved to E02, so handing back the first record would be noticed.
void TestStaff::pickerHandsBackTheStaffMember()
{
    ScriptedUi ui;
    auto opener = std::make_unique<StandInReceipt>("11/01/2568");
    opener->showActive();
    auto w = openStaff("1", "1", 6);
    QCOMPARE(button(w.get(), "SpeedButton2")->text(), QString("Quit"));
    QVERIFY(!button(w.get(), "SpeedButton4")->isEnabled()); // level 6 picks and adds only
    click(w.get(), "nbNext");
    QCOMPARE(edit(w.get(), "Edit9")->text(), QString("1000000")); // plain, not 1e+06
    // Closing the form is what hands the record over; the single setStaff call is checked only
    // afterwards.
    w->close();
    QCOMPARE(opener->calls, QStringList{"setStaff"});
    QCOMPARE(opener->saleNo, QString("E02"));
    QCOMPARE(opener->saleName, QString("Busaba"));
    QCOMPARE(my_sale_caller, QString("0"));

    // The opener closed first: nothing is handed back, the flag still returns to "0".
    my_sale_caller = "1";
    // openStaff would replace the fixture while the first form still exists, so the register is
    // opened directly on the same data.
    auto again = openRegister("TRef_Sale_Sql");
    opener.reset();
    again->close();
    QCOMPARE(my_sale_caller, QString("0"));
    QCOMPARE(ui.texts(), QStringList());
}

void TestStaff::opensAsASeparateWindow()
{
    fixture = std::make_unique<DataFolderFixture>();
    fixture->loadGlobals();
    openRegister("TRef_Part_Sql").reset(); // registers the forms
    QMdiArea area;
    // With an area set, the supply form becomes its one subwindow, while the staff form stays a
    // top-level window and has to be deleted by hand.
    forms::setMdiArea(&area);
    QWidget *staff = forms::open("TRef_Sale_Sql");
    QWidget *supply = forms::open("TRef_Supply_Sql");
    QVERIFY(staff->isWindow());
    QVERIFY(!supply->isWindow());
    QCOMPARE(area.subWindowList().size(), 1);
    delete staff;
    // The area is a local, so the pointer kept by forms must be cleared before it goes out of
    // scope.
    forms::setMdiArea(nullptr);
}

// Each Enter goes to whatever widget has the focus, so the form itself sets the path. Ten presses,
// from Edit1 to Edit10, give eleven names; Button8 receives the focus but no key.
void TestStaff::enterOrder()
{
    ScriptedUi ui;
    auto w = openStaff();
    click(w.get(), "SpeedButton1");
    QStringList visited{focusName()};
    for (int i = 0; i < 10; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        visited << focusName();
    }
    QCOMPARE(visited, QStringList({"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7",
                                   "Edit8", "Edit9", "Edit10", "Button8"}));
}

// Supplies a main with a QApplication, which the widgets need.
QTEST_MAIN(TestStaff)
#include "tst_staff.moc"
