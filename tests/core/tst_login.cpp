// Login, logout and the level help texts of the login window, the users panel of level 1, the
// hashing of older clear-text passwords, and the supervisor prompt.

#include "core/CoreForms.h"
#include "core/FormRegistry.h"
#include "core/Globals.h"
#include "core/PasswordHash.h"
#include "core/cPSer.h"
#include "core/forms/cPasswd.h"
#include "core/forms/cconfirm_password.h"
#include "tests/fixtures/DataFolderFixture.h"
#include "tests/fixtures/FormDriver.h"
#include "tests/fixtures/ScriptedUi.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest>

using testing::DataFolderFixture;
using testing::ScriptedUi;

namespace
{

// The fixture's first user is admin / secret1 at level 1, stored hashed.
void addUsers(DataFolderFixture &f)
{
    // The level is a QVariant so that a row can also be stored with a NULL level.
    const auto add = [&](const QString &user, const QVariant &stored, const QString &name,
                         const QVariant &level) {
        f.exec("insert into market (USRNAME, PASSWD, NAME, AC1) values (:u, :p, :n, :l)",
               {{"u", user}, {"p", stored}, {"n", name}, {"l", level}});
    };
    add("NURSE", "Pass5", "พยาบาล", 5); // an older row, password still in the clear
    // Keep the clear passwords different from one another: the supervisor prompt takes a password
    // without a user name, so its test tells these rows apart by password alone.
    add("boss", password::hash("two"), "หัวหน้า", 2);
    add("lead", password::hash("three"), "ผู้ช่วย", 3);
    // Level 9 lies outside the range 1 to 7, and the next row has no level at all. Both passwords
    // are valid, so what happens to these users depends on the level alone.
    add("odd", password::hash("nine"), "ไม่มีระดับ", 9);
    add("nolevel", password::hash("none"), "ไม่กำหนด", QVariant());
}

// Opens a login window through the menu and types into it. The form pointer is not owned, and a
// copy of this struct refers to the same window. The main window must already be shown.
struct LoginWindow {
    Tpasswd *form = nullptr;
    explicit LoginWindow(TPservice &w)
    {
        // Focus moves only inside the active window.
        w.activateWindow();
        // A failing QVERIFY leaves just this constructor, not the test that called it, and form
        // then stays null.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // Opening the window also logs out whoever was logged in, so a level that a test needs
        // afterwards has to come from a login made after this point.
        w.menuItem("Login1")->trigger();
        form = testing::componentOfType<Tpasswd>(w);
    }
    // Logs in the way a user would: name, Enter, password, then a click on the button. The outcome
    // is left to the caller to check, so failed logins use it too.
    void login(const QString &user, const QString &pass)
    {
        // Emptied by hand, so that this helper does not depend on how the form treats texts left
        // from a failed attempt. That behaviour has its own test.
        form->Edit1->clear();
        form->Edit2->clear();
        form->Edit1->setFocus();
        QTest::keyClicks(form->Edit1, user);
        QTest::keyClick(form->Edit1, Qt::Key_Return);
        // Enter in the name box must have moved the focus on. As in the constructor, a failure
        // here returns to the test, which carries on with its own checks.
        QVERIFY(form->Edit2->hasFocus());
        QTest::keyClicks(form->Edit2, pass);
        QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
    }
};

// The name is compared by the database as given, so pass it in its stored spelling: "NURSE", not
// the "nurse" typed at login.
QString storedPassword(DataFolderFixture &f, const QString &user)
{
    return f.scalar("select PASSWD from market where USRNAME = :u", {{"u", user}}).toString();
}

} // namespace

class LoginTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { registerCoreForms(); }
    void openingTheWindowLogsOut();
    void login_data();
    void login();
    void unknownUserChangesNothing();
    void clearTextPasswordIsHashedAtLogin();
    void logoutKeepsTheLastLevel();
    void missingLevelTextStillAppliesTheNewMenu();
    void usersPanel();
    void emptyUserRefused();
    void retriedLoginReplacesTheTypedTexts();
    void menuLogoutHidesTheUsersPanel();
    void anotherUsersLoginHidesTheUsersPanel();
    void supervisorPrompt_data();
    void supervisorPrompt();
};

void LoginTest::openingTheWindowLogsOut()
{
    DataFolderFixture f;
    ScriptedUi ui;
    TPservice w;
    w.show();
    // Starts from level 3, so that the 0 below can only come from opening the window.
    w.applyUserLevel(3, "lead");
    LoginWindow lw(w);
    QVERIFY(lw.form);
    QCOMPARE(main_user_level, 0);
    QVERIFY(!w.isReachable("mMain"));
    QVERIFY(!lw.form->Panel1->isVisible());
    QVERIFY(!lw.form->BitBtn2->isVisible());
    QVERIFY(!lw.form->Label1->isVisible());
    QCOMPARE(lw.form->Memo1->toPlainText(), QString("กรุณา Login"));
    QVERIFY(lw.form->Edit2->echoMode() == QLineEdit::Password);
}

// An empty greeting marks a refused login. Level 0 with a greeting is a different case: the
// password was right, but the user's level gives no menus.
void LoginTest::login_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("pass");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("greeting");
    QTest::newRow("level 1") << "admin"
                             << "secret1" << 1 << "Hello ผู้ดูแลระบบ";
    QTest::newRow("name typed in capitals") << "ADMIN"
                                            << "secret1" << 1 << "Hello ผู้ดูแลระบบ";
    // The case of the user name is ignored, as the row above shows, but that of the password
    // counts.
    QTest::newRow("password in another case") << "admin"
                                              << "SECRET1" << 0 << "";
    // "tw" is the beginning of the stored "two", so a comparison by prefix would wrongly let it
    // in.
    QTest::newRow("wrong password") << "boss"
                                    << "tw" << 0 << "";
    QTest::newRow("level 2") << "Boss"
                             << "two" << 2 << "Hello หัวหน้า";
    QTest::newRow("older clear-text row") << "nurse"
                                          << "Pass5" << 5 << "Hello พยาบาล";
    // The case of the password counts for a clear-text row just as it does for a hashed one.
    QTest::newRow("clear-text row, other case") << "nurse"
                                                << "pass5" << 0 << "";
    // The stored 9 is applied as level 0, yet the user is greeted by name.
    QTest::newRow("level outside 1 to 7") << "odd"
                                          << "nine" << 0 << "Hello ไม่มีระดับ";
}

void LoginTest::login()
{
    QFETCH(QString, user);
    QFETCH(QString, pass);
    QFETCH(int, level);
    QFETCH(QString, greeting);
    DataFolderFixture f;
    addUsers(f);
    ScriptedUi ui;
    TPservice w;
    w.show();
    LoginWindow lw(w);
    lw.login(user, pass);
    QCOMPARE(ui.count(ui::PromptKind::Error), 0);
    QCOMPARE(main_user_level, level);
    QCOMPARE(lw.form->Label1->text(), greeting);
    // The main menu opens up for a level above 0, and the users panel below for level 1 alone.
    QCOMPARE(w.isReachable("mMain"), level > 0);
    QCOMPARE(lw.form->Panel1->isVisible(), level == 1);
    if (greeting.isEmpty()) {
        // This global outlives a data row. In a full run the refused "SECRET1" row comes after two
        // logins at level 1, so 0 here means that the value was set back in between.
        QCOMPARE(passwd_last_level, 0);
        // After a refusal the focus returns to the name box, ready for another try.
        QVERIFY(lw.form->Edit1->hasFocus());
        return;
    }
    QCOMPARE(passwd_last_level, level);
    QVERIFY(lw.form->BitBtn2->isVisible());
    // The focus lands on the button that closes the window, so one more Enter takes the user to
    // work.
    QVERIFY(lw.form->BitBtn2->hasFocus());
    QVERIFY(lw.form->BitBtn3->isEnabled());
    QVERIFY(lw.form->Edit1->text().isEmpty());
    QVERIFY(lw.form->Edit2->text().isEmpty());
    // The user with level 9 sees the same text as somebody who is not logged in.
    QCOMPARE(lw.form->Memo1->toPlainText(),
             level ? QString("ระดับ %1").arg(level) : QString("กรุณา Login"));
}

void LoginTest::unknownUserChangesNothing()
{
    DataFolderFixture f;
    ScriptedUi ui;
    TPservice w;
    w.show();
    LoginWindow lw(w);
    // Somebody has to be logged in first: a fresh window is already at level 0 without a greeting,
    // and a change could not be seen.
    lw.login("admin", "secret1");
    // The password is the one just accepted for admin, so the unknown name is the only thing wrong
    // here.
    lw.login("stranger", "secret1");
    QCOMPARE(main_user_level, 1);
    QCOMPARE(lw.form->Label1->text(), QString("Hello ผู้ดูแลระบบ"));
}

void LoginTest::clearTextPasswordIsHashedAtLogin()
{
    DataFolderFixture f;
    addUsers(f);
    ScriptedUi ui;
    TPservice w;
    w.show();
    LoginWindow lw(w);
    // The wrong password comes first, while the row is still in the clear. After the good login
    // below, this case could no longer be tested.
    lw.login("nurse", "wrong");
    QCOMPARE(storedPassword(f, "NURSE"), QString("Pass5")); // a failed login rewrites nothing
    lw.login("nurse", "Pass5");
    const QString stored = storedPassword(f, "NURSE");
    QVERIFY(password::isHash(stored));
    QVERIFY(password::verify(stored, "Pass5"));
    // The next login checks against the hash.
    lw.login("nurse", "Pass5");
    QCOMPARE(main_user_level, 5);
    // The stored text must be exactly the same as before: hashing the hash once more would lock
    // the user out.
    QCOMPARE(storedPassword(f, "NURSE"), stored);
}

void LoginTest::logoutKeepsTheLastLevel()
{
    DataFolderFixture f;
    addUsers(f);
    ScriptedUi ui;
    TPservice w;
    w.show();
    LoginWindow lw(w);
    // The button clicked below destroys the window, and a plain pointer could not show that.
    QPointer<Tpasswd> form = lw.form;
    lw.login("lead", "three");
    QCOMPARE(passwd_last_level, 3);
    QTest::mouseClick(form->BitBtn3, Qt::LeftButton);
    // The window is deleted later rather than inside the click, so the pending deletion is run
    // before the pointer is tested.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!form);
    QCOMPARE(main_user_level, 0);
    // Logout clears the current level but leaves the last one: 3 stays in passwd_last_level while
    // main_user_level is 0.
    QCOMPARE(passwd_last_level, 3);
    QVERIFY(!w.isReachable("mMain"));
}

void LoginTest::missingLevelTextStillAppliesTheNewMenu()
{
    DataFolderFixture f;
    addUsers(f);
    // Checking the result of remove() also proves that the fixture had supplied the text, so the
    // error below is due to its removal.
    QVERIFY(QFile::remove(f.dataPath() + "level5.txt"));
    ScriptedUi ui;
    TPservice w;
    w.show();
    LoginWindow lw(w);
    // Logging in at level 1 first leaves a wider menu behind. The second login must replace it
    // even though its help text cannot be read.
    lw.login("admin", "secret1");
    lw.login("nurse", "Pass5");
    // The missing text is reported once, and the login still completes with level, menu and
    // greeting.
    QCOMPARE(ui.count(ui::PromptKind::Error), 1);
    QVERIFY(ui.lastText().contains("level5.txt"));
    QCOMPARE(main_user_level, 5);
    QVERIFY(w.isReachable("mmpaid"));
    QVERIFY(!w.isReachable("mRef")); // not the previous user's menu
    QVERIFY(!lw.form->Panel1->isVisible());
    QCOMPARE(lw.form->Label1->text(), QString("Hello พยาบาล"));
}

void LoginTest::usersPanel()
{
    DataFolderFixture f;
    addUsers(f);
    ScriptedUi ui;
    TPservice w;
    w.show();
    LoginWindow lw(w);
    lw.login("admin", "secret1");
    Tpasswd *p = lw.form;
    // Browsing shows names, never a stored password.
    QCOMPARE(p->DBEdit2->text(), QString("admin"));
    QTest::mouseClick(p->nbNext, Qt::LeftButton);
    QCOMPARE(p->DBEdit2->text(), QString("NURSE"));
    // The row on show still holds "Pass5" in the clear, so an empty box proves that the stored
    // value is not copied into it.
    QVERIFY(p->DBEdit3->text().isEmpty());
    QVERIFY(p->levelButtons->button(5)->isChecked());

    // A new user: the two passwords must match before anything is stored.
    QTest::mouseClick(p->BitBtn4, Qt::LeftButton);
    // BitBtn4 starts a new user and BitBtn6 stores it. Their enabled states swap during an edit,
    // so a second edit cannot be started over the first.
    QVERIFY(!p->BitBtn4->isEnabled() && p->BitBtn6->isEnabled());
    // Enter walks display name, user name, password, password again, level choice.
    for (QWidget *next :
         {static_cast<QWidget *>(p->DBEdit2), static_cast<QWidget *>(p->DBEdit3),
          static_cast<QWidget *>(p->Edit3), static_cast<QWidget *>(p->levelButtons->button(1))}) {
        // The key goes to whichever widget has the focus, beginning with the display name box. One
        // wrong step therefore breaks the walk at that point.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    // Thai text is put in with insert(), because keyClicks() simulates keys for plain ASCII
    // characters.
    p->DBEdit1->insert("เภสัชกร");
    QTest::keyClicks(p->DBEdit2, "pharm");
    QTest::keyClicks(p->DBEdit3, "p6");
    QTest::keyClicks(p->Edit3, "p7");
    // Choosing a level also shows that level's help text, before anything is stored.
    p->levelButtons->button(6)->click();
    QCOMPARE(p->Memo1->toPlainText(), QString("ระดับ 6"));
    // "p6" and "p7" differ, so nothing is written and the focus goes back to the first password
    // box. No message appears, as the prompt count at the end confirms.
    QTest::mouseClick(p->BitBtn6, Qt::LeftButton);
    QVERIFY(p->DBEdit3->hasFocus());
    QCOMPARE(f.scalar("select count(*) from market where USRNAME = 'pharm'").toInt(), 0);
    // The first box still holds "p6", so it is enough to correct the repeated password.
    p->Edit3->clear();
    QTest::keyClicks(p->Edit3, "p6");
    QTest::mouseClick(p->BitBtn6, Qt::LeftButton);
    QCOMPARE(f.scalar("select AC1 from market where USRNAME = 'pharm'").toInt(), 6);
    QVERIFY(password::verify(storedPassword(f, "pharm"), "p6"));
    // Storing ends the edit, and the two buttons swap back.
    QVERIFY(p->BitBtn4->isEnabled() && !p->BitBtn6->isEnabled());

    // Editing without typing a password keeps the stored one.
    const QString before = storedPassword(f, "pharm");
    QTest::mouseClick(p->BitBtn5, Qt::LeftButton);
    // An edit starts with an empty password box, and an empty box here means no change. For a new
    // user it is refused instead.
    QVERIFY(p->DBEdit3->text().isEmpty());
    p->DBEdit1->clear();
    p->DBEdit1->insert("เภสัชกรใหญ่");
    p->levelButtons->button(4)->click();
    QTest::mouseClick(p->BitBtn6, Qt::LeftButton);
    QCOMPARE(f.scalar("select NAME from market where USRNAME = 'pharm'").toString(),
             QString("เภสัชกรใหญ่"));
    QCOMPARE(f.scalar("select AC1 from market where USRNAME = 'pharm'").toInt(), 4);
    // Compares the stored text itself, so that neither an empty password nor a new hash of one can
    // have replaced it.
    QCOMPARE(storedPassword(f, "pharm"), before);
    QCOMPARE(ui.prompts().size(), 0);
}

// A row with an empty name and password never logs in, and the users panel stores none.
void LoginTest::emptyUserRefused()
{
    DataFolderFixture f;
    // Two empty boxes would match this row in a plain comparison, and its level 2 would then open
    // the menus.
    f.exec("insert into market (USRNAME, PASSWD, NAME, AC1) values ('', '', 'ว่าง', 2)");
    ScriptedUi ui;
    TPservice w;
    w.show();
    LoginWindow lw(w);
    lw.form->Edit1->setFocus();
    // Clicked without typing, so that both boxes are truly empty.
    QTest::mouseClick(lw.form->BitBtn1, Qt::LeftButton);
    QCOMPARE(main_user_level, 0);
    QVERIFY(!w.isReachable("mMain"));

    lw.login("admin", "secret1");
    Tpasswd *p = lw.form;
    // Counted before the attempts, so the check in the loop does not depend on how many users the
    // fixture brings.
    const int users = f.scalar("select count(*) from market").toInt();
    // The three ways to leave something out: both texts, the user name alone and the password
    // alone.
    for (const auto &[name, pass] :
         {std::pair<QString, QString>{"", ""}, {"", "p6"}, {"pharm", ""}}) {
        // The prompts are compared as a whole list, so those of the previous round have to go
        // first.
        ui.clear();
        QTest::mouseClick(p->BitBtn4, Qt::LeftButton);
        p->DBEdit1->insert("เภสัชกร");
        p->DBEdit2->insert(name);
        p->DBEdit3->insert(pass);
        // The same text goes into both password boxes, and a level is chosen below, so neither a
        // mismatch nor a missing level can be the cause of the refusal.
        p->Edit3->insert(pass);
        p->levelButtons->button(6)->click();
        QTest::mouseClick(p->BitBtn6, Qt::LeftButton);
        QCOMPARE(ui.texts(), QStringList{"ต้องใส่ชื่อผู้ใช้ และรหัสผ่าน ..."});
        QCOMPARE(f.scalar("select count(*) from market").toInt(), users);
        // The refused edit is still open and keeps BitBtn4 disabled. It has to be left before the
        // next round can start a new user.
        QTest::mouseClick(p->BitBtn7, Qt::LeftButton);
    }
}

// After a failed login the boxes keep what was typed; the retry replaces it.
void LoginTest::retriedLoginReplacesTheTypedTexts()
{
    DataFolderFixture f;
    ScriptedUi ui;
    TPservice w;
    w.show();
    LoginWindow lw(w);
    lw.login("admin", "wrong");
    QCOMPARE(main_user_level, 0);
    QVERIFY(lw.form->Edit1->hasFocus());
    // Typed without clearing the box, unlike in LoginWindow::login(). If the old text stayed, the
    // name would become "adminadmin" and the password "wrongsecret1", and the login would fail.
    QTest::keyClicks(lw.form->Edit1, "admin");
    QTest::keyClick(lw.form->Edit1, Qt::Key_Return);
    QTest::keyClicks(lw.form->Edit2, "secret1");
    QTest::mouseClick(lw.form->BitBtn1, Qt::LeftButton);
    QCOMPARE(main_user_level, 1);
}

// The users panel lists every user name: the menu's logout hides it with the greeting.
void LoginTest::menuLogoutHidesTheUsersPanel()
{
    DataFolderFixture f;
    ScriptedUi ui;
    TPservice w;
    w.show();
    LoginWindow lw(w);
    lw.login("admin", "secret1");
    // Makes sure that the panel was showing, so that its absence after the logout means something.
    QVERIFY(lw.form->Panel1->isVisible());
    // Unlike the window's own logout button, the menu leaves the login window open, so the window
    // has to follow the change of user by itself.
    w.menuItem("Logout1")->trigger();
    QCOMPARE(main_user_level, 0);
    QVERIFY(!lw.form->Panel1->isVisible());
    QVERIFY(!lw.form->Label1->isVisible());
    QVERIFY(!lw.form->BitBtn3->isEnabled());
}

// Two login windows: once another user has logged in at the second, the first no longer shows
// the users panel and greeting of level 1.
void LoginTest::anotherUsersLoginHidesTheUsersPanel()
{
    DataFolderFixture f;
    addUsers(f);
    ScriptedUi ui;
    TPservice w;
    w.show();
    LoginWindow first(w);
    // With one login window already open, the menu item opens another one.
    w.menuItem("Login1")->trigger();
    // A copy instead of a second LoginWindow(w), whose constructor would open a third window. The
    // loop then points it at the other form.
    LoginWindow second = first;
    for (Tpasswd *p : w.findChildren<Tpasswd *>())
        if (p != first.form)
            second.form = p;
    QVERIFY(second.form != first.form);
    // login() relies on the keyboard focus, so the frame of the window it types into must be the
    // active one.
    w.mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(first.form->parentWidget()));
    first.login("admin", "secret1");
    QVERIFY(first.form->Panel1->isVisible());
    w.mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(second.form->parentWidget()));
    second.login("lead", "three");
    QCOMPARE(main_user_level, 3);
    // Nothing was clicked in the first window since its own login: the login made in the second
    // one hides its panel.
    QVERIFY(!first.form->Panel1->isVisible());
    QVERIFY(!first.form->Label1->isVisible());
    QVERIFY(second.form->Label1->isVisible());
}

// A password is accepted when it belongs to a user of level 1 or 2. No user name is asked for.
void LoginTest::supervisorPrompt_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("level 2 user") << "two" << true;
    QTest::newRow("level 1 user") << "secret1" << true;
    QTest::newRow("level 3 user") << "three" << false;
    QTest::newRow("clear-text row of level 5") << "Pass5" << false;
    // "none" is the correct password of a user whose level is NULL. A missing level must not count
    // as a low and therefore privileged number.
    QTest::newRow("row without a level") << "none" << false;
    QTest::newRow("no such password") << "guess" << false;
    // Rows kept from before passwords were required: nothing typed is no password at all.
    QTest::newRow("nothing typed, rows stored without a password") << "" << false;
}

void LoginTest::supervisorPrompt()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    DataFolderFixture f;
    addUsers(f);
    // This row and the next have levels 1 and 2, which would be enough. Only the rule about empty
    // passwords keeps them out, for an empty text as well as for NULL.
    f.exec("insert into market (USRNAME, PASSWD, NAME, AC1) values ('blank', '', 'ว่าง', 1)");
    f.exec("insert into market (USRNAME, PASSWD, NAME, AC1) values ('nopass', NULL, 'ไม่มี', 2)");
    // There is no main window in this test, so the globals are loaded here, after the rows have
    // been added.
    f.loadGlobals();
    ScriptedUi ui;
    // Set to true on purpose: the prompt has to clear it when constructed, or an earlier approval
    // would carry over to the next question.
    confirm_ok = true;
    Tconfirm_password prompt;
    QCOMPARE(confirm_ok, false);
    QCOMPARE(prompt.windowTitle(), QString("ยืนยันรหัสเข้าใช้งาน"));
    prompt.show();
    // Wide enough for its whole caption beside the frame's icon and buttons.
    QFont title = prompt.font();
    title.setBold(true);
    // The 100 pixels on top of the bold caption are the allowance for the frame's icon and
    // buttons.
    QVERIFY(prompt.width() > QFontMetrics(title).horizontalAdvance(prompt.windowTitle()) + 100);
    QTest::keyClicks(prompt.Edit1, typed);
    QTest::keyClick(prompt.Edit1, Qt::Key_Return);
    QCOMPARE(confirm_ok, accepted);
    // A wrong password leaves the prompt open for another try. A right one closes it with the
    // result Accepted, in step with confirm_ok.
    QCOMPARE(prompt.isVisible(), !accepted);
    QCOMPARE(prompt.result() == QDialog::Accepted, accepted);
}

QTEST_MAIN(LoginTest)
#include "tst_login.moc"
