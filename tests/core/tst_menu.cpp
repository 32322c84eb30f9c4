// The main menu: what each access level can reach, the mode values set before a form opens,
// the help items, logout closing the previous user's windows, and the backup on exit.

#include "core/CoreForms.h"
#include "core/FormRegistry.h"
#include "core/Globals.h"
#include "core/cPSer.h"
#include "tests/fixtures/DataFolderFixture.h"
#include "tests/fixtures/HelpFile.h"
#include "tests/fixtures/ScriptedUi.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSqlQuery>
#include <QtTest>
#include <functional>

using testing::DataFolderFixture;
using testing::ScriptedUi;

namespace
{

// Every name a user can use: top-level items, and the groups and items of the menus.
QSet<QString> reachableItems(TPservice &w)
{
    // Starts from the top-level items, because an action inside a menu keeps its own visible and
    // enabled flags even when the menu itself is hidden or disabled.
    QSet<QString> out;
    for (QAction *top : w.menuBar()->actions()) {
        // Skipping here drops the item together with its whole menu, so children of a hidden menu
        // are not counted as usable.
        if (!top->isVisible() || !top->isEnabled())
            continue;
        out << top->objectName();
        if (!top->menu())
            continue;
        // Goes one level deep: a group inside a menu is represented by its own action, and its
        // contents are not walked.
        for (QAction *a : top->menu()->actions())
            if (!a->isSeparator() && a->isVisible() && a->isEnabled())
                out << a->objectName();
    }
    return out;
}

QSet<QString> names(const QString &spaceSeparated)
{
    // The lists are glued together with trailing spaces, so empty parts must go: "mFind N6 N5 N62
    // " gives four names, not a fifth empty one that would spoil the set comparison.
    const QStringList l = spaceSeparated.split(' ', Qt::SkipEmptyParts);
    return QSet<QString>(l.begin(), l.end());
}

// A stand-in for a work form of another subsystem: remembers what it saw when created.
QStringList seenAtCreation;
// When set, a probe records this function's result instead of its class name; init() empties it
// again before each test.
std::function<QString()> watched;

void registerProbe(const QString &className,
                   forms::Placement placement = forms::Placement::MdiChild)
{
    // The class name is captured by value because the factory runs long after registerProbe has
    // returned.
    forms::registerForm(
        className,
        [className](QWidget *parent) {
            // Read before the widget exists, so a value the menu sets only after creating the form
            // would be recorded too late and fail the test.
            seenAtCreation << (watched ? watched() : className);
            auto *form = new QWidget(parent);
            // The title carries the class name, which is how the logout test finds a probe among
            // the top-level windows.
            form->setWindowTitle(className);
            return form;
        },
        placement);
}

// What every level, and nobody logged in, can use.
QString always()
{
    // Ends with a space so that the per-level lists can be appended directly.
    return "mProduct mmPassword Login1 Logout1 N80 CannotReadTHAI1 mExit mHelp mHowto N73 mAbout ";
}

// Counts the windows inside the main window's MDI area only; a form registered as SeparateWindow
// does not add to it.
int openWorkWindows(TPservice &w)
{
    return w.mdiArea()->subWindowList().size();
}

void settle()
{
    // An object released with deleteLater goes when its DeferredDelete event is delivered, and
    // processEvents leaves those events pending, so they are sent explicitly before the other
    // events are handled.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace

// Each test creates the data folder fixture first, the scripted answers next and the main window
// last. Destruction runs in reverse, so the window goes while the folder and the scripted prompts
// it may use still exist. A slot ending in _data supplies the rows for the slot of the same name.
class MenuTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void reachableItemsFollowTheLevel_data();
    void reachableItemsFollowTheLevel();
    void modeValueIsSetBeforeTheFormIsCreated_data();
    void modeValueIsSetBeforeTheFormIsCreated();
    void everyClickOpensANewWindow();
    void formNotInThisBuildDoesNothing();
    void helpItemsOpenTheirFileWithTheShell_data();
    void helpItemsOpenTheirFileWithTheShell();
    void logoutClosesThePreviousUsersWindows();
    void logoutClosesThePickersThatFormsOpened();
    void exitWithYesWritesTheDaysCopy();
    void exitWithNoCopiesNothing();
    void failedBackupIsReportedAndTheUserDecides();
};

void MenuTest::initTestCase()
{
    registerCoreForms();
    for (const char *name : {"TPaid", "TRecieve_Serv", "TRecieve_Rent", "Thistory_picture",
                             "Tinstock", "TRef_Cust_Sql", "TRef_Supply_Sql", "Trbuy_sale"})
        registerProbe(QLatin1String(name));
    // This one is a window of its own, which lets the logout and exit tests cover windows that
    // closing the MDI area's children would not reach.
    registerProbe(QStringLiteral("TRef_Sale_Sql"), forms::Placement::SeparateWindow);
}

// Qt Test calls this before each test and before each data row, so what one row recorded cannot
// count towards the next.
void MenuTest::init()
{
    seenAtCreation.clear();
    watched = nullptr;
}

void MenuTest::reachableItemsFollowTheLevel_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("expected");
    // The leading :: is needed: inside its own initialiser the plain name already means the new
    // local variable, not the function.
    const QString always = ::always();
    const QString main = "mMain N76 mRecieve_Serv mmdrug STOCK2 mmprint_appointment ";
    // Levels 1 to 4 get this whole list; levels 5, 6 and 7 get only the few items of it spelled
    // out in their rows.
    const QString wideMain = "mmfilter mRecieve mmpicture mmlap mmpaid mmprint_drug mInstock "
                             "mmcredit mmdebit mCash mmReset_que mmchange_process ";
    const QString ref = "mRef mCustomer mPart mType N8 N29 N69 N27 mm_maker N14 N22 mmOffice "
                        "N18 ";
    const QString find = "mFind N6 N5 N62 ";
    const QString report = "mReport N33 N75 mRep1 N110 N37 N38 N30 mRep6 mappointment N57 N58 "
                           "N1 myVarmrbuysale01 N28 N82 mRep7 N79 mmrep_product_cost N78 mRep8 ";
    QTest::newRow("logged out") << 0 << always;
    QTest::newRow("level 1") << 1 << always + main + wideMain + ref + find + report + "mcheck_head";
    QTest::newRow("level 2") << 2 << always + main + wideMain + ref + find + report + "mcheck_head";
    QTest::newRow("level 3") << 3 << always + main + wideMain + ref + find + report;
    QTest::newRow("level 4") << 4 << always + main + wideMain;
    QTest::newRow("level 5") << 5 << always + main + "mmpaid mCash";
    QTest::newRow("level 6") << 6
                             << always + main + find + "mmprint_drug mInstock mmcredit mmdebit";
    QTest::newRow("level 7") << 7 << always + main + find + "mmfilter mmReset_que";
    // A level outside 1 to 7 gives no more than being logged out does.
    QTest::newRow("unknown level 9") << 9 << always;
}

void MenuTest::reachableItemsFollowTheLevel()
{
    QFETCH(int, level);
    QFETCH(QString, expected);
    DataFolderFixture f;
    ScriptedUi ui;
    TPservice w;
    // A new window must start out restricted, before any level has been applied.
    QCOMPARE(reachableItems(w), names(always()));
    // From the widest level first: items a level leaves as they were must not leak through.
    w.applyUserLevel(1, "admin");
    w.applyUserLevel(level, "other");
    // An unknown level is stored as 0, not kept as given: 9 becomes 0, while 1 to 7 stay as they
    // are.
    QCOMPARE(main_user_level, level == 9 ? 0 : level);
    const QSet<QString> reachable = reachableItems(w);
    // Comparing sets catches both directions: an item missing from the level and an item that
    // should not be there.
    QCOMPARE(reachable, names(expected));
    // The same answer through the window's own test, and hidden groups never reachable.
    for (const QString &n : names(expected))
        QVERIFY2(w.isReachable(n), qPrintable(n));
    for (const char *hidden : {"N36", "mOutstock", "mQuotation", "Stock1", "mReprrt_Sale", "N42",
                               "N45", "N43", "ResetQUE2", "mmlost", "SN2", "N01", "mstockcard"})
        QVERIFY2(!w.isReachable(QLatin1String(hidden)), hidden);
}

void MenuTest::modeValueIsSetBeforeTheFormIsCreated_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("expected");
    QTest::newRow("combined examination") << "mRecieve_Serv"
                                          << "main_doc_kind"
                                          << "1";
    QTest::newRow("examination station") << "mRecieve"
                                         << "main_doc_kind"
                                         << "1";
    QTest::newRow("treatment pictures") << "mmpicture"
                                        << "my_picture_caller"
                                        << "0";
    QTest::newRow("stock receipt") << "mInstock"
                                   << "my_instock_mode"
                                   << "3";
    QTest::newRow("patient register") << "mCustomer"
                                      << "my_cust_caller"
                                      << "0";
    QTest::newRow("staff register") << "N14"
                                    << "my_sale_caller"
                                    << "0";
    QTest::newRow("supplier register") << "N22"
                                       << "my_supply_caller"
                                       << "0";
    QTest::newRow("purchase report") << "myVarmrbuysale01"
                                     << "my_buy_sale_mode"
                                     << "0";
}

void MenuTest::modeValueIsSetBeforeTheFormIsCreated()
{
    QFETCH(QString, item);
    QFETCH(QString, variable);
    QFETCH(QString, expected);
    // A data row can carry only the variable's name, so this table turns the name into a reader.
    // Each reader looks at the global when it is called, not when the table is built, and numbers
    // become text so one expected column serves all rows.
    const QHash<QString, std::function<QString()>> variables = {
        {"main_doc_kind", [] { return QString::number(main_doc_kind); }},
        {"my_picture_caller", [] { return my_picture_caller; }},
        {"my_instock_mode", [] { return QString::number(my_instock_mode); }},
        {"my_cust_caller", [] { return my_cust_caller; }},
        {"my_sale_caller", [] { return my_sale_caller; }},
        {"my_supply_caller", [] { return my_supply_caller; }},
        {"my_buy_sale_mode", [] { return my_buy_sale_mode; }},
    };
    DataFolderFixture f;
    ScriptedUi ui;
    TPservice w;
    w.show();
    // Level 1 reaches every item named in the data rows.
    w.applyUserLevel(1, "admin");
    // The text modes start at "1", so the expected "0" can only have been written by the menu item
    // and not left over.
    my_cust_caller = my_sale_caller = my_supply_caller = my_picture_caller = "1";
    my_buy_sale_mode = "1";
    // A name missing from the table yields an empty function; the probe then records its class
    // name and the comparison fails.
    watched = variables.value(variable);
    w.menuItem(item)->trigger();
    // The one-element list checks two things at once: exactly one form was created, and the value
    // was in place by then.
    QCOMPARE(seenAtCreation, QStringList{expected});
}

void MenuTest::everyClickOpensANewWindow()
{
    DataFolderFixture f;
    ScriptedUi ui;
    TPservice w;
    w.show();
    // Level 5 can reach mmpaid but not mCustomer, which the last step of this test relies on.
    w.applyUserLevel(5, "cashier");
    w.menuItem("mmpaid")->trigger();
    w.menuItem("mmpaid")->trigger();
    QCOMPARE(seenAtCreation, QStringList({"TPaid", "TPaid"}));
    QCOMPARE(openWorkWindows(w), 2);
    // Nothing opens from an item the level cannot reach, even when triggered directly.
    w.runMenuItem("mCustomer");
    QCOMPARE(seenAtCreation.size(), 2);
}

void MenuTest::formNotInThisBuildDoesNothing()
{
    DataFolderFixture f;
    ScriptedUi ui;
    TPservice w;
    w.show();
    w.applyUserLevel(1, "admin");
    // Guards the premise: if a form named TLap were ever registered, the checks below would no
    // longer test the absent-form case.
    QVERIFY(!forms::isRegistered("TLap"));
    w.menuItem("mmlap")->trigger();
    QCOMPARE(openWorkWindows(w), 0);
    QCOMPARE(ui.prompts().size(), 0);
}

void MenuTest::helpItemsOpenTheirFileWithTheShell_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("file");
    QTest::newRow("program overview") << "N80"
                                      << "help_clinic/hv_overall.mp4";
    QTest::newRow("manual") << "mHowto"
                            << "clinic_book/index.html";
    QTest::newRow("features") << "N73"
                              << "Harnvale50.html";
    QTest::newRow("product picture") << "mProduct"
                                     << "Product/product.html";
}

void MenuTest::helpItemsOpenTheirFileWithTheShell()
{
    QFETCH(QString, item);
    QFETCH(QString, file);
    DataFolderFixture f;
    ScriptedUi ui;
    TPservice w;
    // Comes after the fixture, whose working folder the expected address is built from, and before
    // the click.
    testing::putHelpFile(file);
    w.menuItem(item)->trigger(); // reachable while logged out
    // Comparing the whole list also proves that one click opens one address, not several.
    QCOMPARE(ui.texts(ui::PromptKind::OpenUrl),
             QStringList{QUrl::fromLocalFile(QDir(f.workingFolder()).filePath(file)).toString()});
}

void MenuTest::logoutClosesThePreviousUsersWindows()
{
    DataFolderFixture f;
    ScriptedUi ui;
    TPservice w;
    w.show();
    w.applyUserLevel(1, "admin");
    w.menuItem("mmpaid")->trigger();
    w.menuItem("N14")->trigger(); // the staff register: a window of its own
    // Two forms are open but only one counts here, since the staff register lies outside the MDI
    // area.
    QCOMPARE(openWorkWindows(w), 1);
    // A QPointer turns null when its widget is destroyed, so the later check can accept a window
    // that was deleted as well as one merely hidden.
    QPointer<QWidget> staff;
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->windowTitle() == "TRef_Sale_Sql" && top->isVisible())
            staff = top;
    QVERIFY(staff);

    // The same user logging in again keeps the windows; another user does not.
    w.applyUserLevel(1, "ADMIN");
    // Only the letter case of the name differs here, and that still counts as the same user.
    settle();
    QCOMPARE(openWorkWindows(w), 1);
    // The same user again, at the level the users panel gave meanwhile: the windows opened
    // under the old level go.
    w.applyUserLevel(3, "admin");
    settle();
    QCOMPARE(openWorkWindows(w), 0);
    // Reopened so that the change of user below has a window to close; the change of level has
    // already emptied the area.
    w.menuItem("mmpaid")->trigger();
    QCOMPARE(openWorkWindows(w), 1);
    w.applyUserLevel(2, "boss");
    settle();
    QCOMPARE(openWorkWindows(w), 0);
    QVERIFY(!staff || !staff->isVisible());

    w.menuItem("mmpaid")->trigger();
    // Set to a known value to show that logging out resets main_user_level to 0 but leaves this
    // one alone.
    passwd_last_level = 2;
    w.menuItem("Logout1")->trigger();
    settle();
    QCOMPARE(openWorkWindows(w), 0);
    QCOMPARE(main_user_level, 0);
    QCOMPARE(passwd_last_level, 2);
    QCOMPARE(reachableItems(w), names(always()));
}

// A work form opens registers as pickers (the stock receipt its staff register, a window of its
// own): they belong to the user who opened them as much as the form does.
void MenuTest::logoutClosesThePickersThatFormsOpened()
{
    DataFolderFixture f;
    ScriptedUi ui;
    TPservice w;
    w.show();
    // 0 stands for logging out and 2 for another user taking over; each pass logs the clerk in
    // again and opens a fresh picker.
    for (int next : {0, 2}) {
        w.applyUserLevel(4, "clerk");
        // Opened through the registry as a form would do it, because level 4 has no menu item for
        // this register.
        QPointer<QWidget> picker = forms::open("TRef_Sale_Sql");
        QVERIFY(picker && picker->isVisible());
        w.applyUserLevel(next, "boss");
        settle();
        QVERIFY2(!picker || !picker->isVisible(), next == 0 ? "logout" : "another user");
    }
}

void MenuTest::exitWithYesWritesTheDaysCopy()
{
    DataFolderFixture f;
    // The name carries the day of the month without a leading zero: on the 5th it is
    // Harnvale5.s3db, so a copy lasts until the same day comes round again.
    const QString copy =
        f.dataPath() + "backup/Harnvale" + QString::number(QDate::currentDate().day()) + ".s3db";
    {
        QFile old(copy); // last month's copy of this day is replaced
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("last month");
    }
    // Written just before closing, so finding this name in the copy proves that it holds the
    // current data.
    f.exec("update norvasys set OF_NAME = 'คลินิกสำรอง'");
    ScriptedUi ui;
    // Queued in advance because close() asks its question before it returns.
    ui.answerYes();
    TPservice w;
    w.show();
    QVERIFY(w.close());
    QCOMPARE(ui.prompts().size(), 1);
    QCOMPARE(ui.prompts().at(0).kind, ui::PromptKind::YesNo);
    QVERIFY(ui.prompts().at(0).text.startsWith("ต้องการสำรองข้อมูลนี้ตอนนี้ หรือไม่ ?"));
    // The question names the real backup folder, and the name it tells the user to restore a
    // copy to is the file the program opens.
    QVERIFY2(ui.prompts().at(0).text.contains(
                 QDir::toNativeSeparators(f.dataPath() + "backup/Harnvalexx.s3db")),
             qPrintable(ui.prompts().at(0).text));
    QCOMPARE(QFileInfo(my_conn_string).fileName(), QString("Harnvale.s3db"));
    // Masks out all but the two read bits: neither the group nor other users may read the copy,
    // which holds the clinic's whole database.
    QCOMPARE(QFile::permissions(copy) & (QFile::ReadOther | QFile::ReadGroup),
             QFile::Permissions());
    QVERIFY(QFileInfo::exists(f.dataPath() + "Harnvale.s3db"));
    {
        // A named connection leaves the program's own one untouched. The inner block destroys the
        // query and the database handle before removeDatabase, which would otherwise warn that the
        // connection is still in use.
        QSqlDatabase copyDb = QSqlDatabase::addDatabase("QSQLITE", "copy");
        copyDb.setDatabaseName(copy);
        QVERIFY(copyDb.open());
        QSqlQuery q(copyDb);
        QVERIFY(q.exec("select OF_NAME from norvasys"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QString("คลินิกสำรอง"));
    }
    QSqlDatabase::removeDatabase("copy");
    QVERIFY(!QFile::exists(copy + ".new"));
}

void MenuTest::exitWithNoCopiesNothing()
{
    DataFolderFixture f;
    ScriptedUi ui;
    ui.answerNo();
    TPservice w;
    w.show();
    // A register that a work form opened in a window of its own ends with the program too.
    w.applyUserLevel(4, "clerk");
    QPointer<QWidget> picker = forms::open("TRef_Sale_Sql");
    QVERIFY(w.close());
    settle();
    // Stricter than the logout tests: the picker must be destroyed, not just hidden.
    QVERIFY(!picker);
    QCOMPARE(QDir(f.dataPath() + "backup").entryList(QDir::Files), QStringList());
}

void MenuTest::failedBackupIsReportedAndTheUserDecides()
{
    DataFolderFixture f;
    // A file where the backup folder should be: the copy cannot be written.
    QVERIFY(QDir(f.dataPath() + "backup").removeRecursively());
    QFile blocker(f.dataPath() + "backup");
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ScriptedUi ui;
    TPservice w;
    w.show();
    // Answers are used in the order the questions come: first the backup, then, once it has
    // failed, whether to close without it.
    ui.answerYes(); // back up
    ui.answerNo();  // do not close without it
    // Answering no to the second question makes the window refuse the close and stay open.
    QVERIFY(!w.close());
    QVERIFY(w.isVisible());
    QCOMPARE(ui.count(ui::PromptKind::Error), 1);
    // The backup question and the question after the failure make two; the failure itself is
    // reported once as an error.
    QCOMPARE(ui.count(ui::PromptKind::YesNo), 2);
    // The blocking file is still there, so the backup fails again and the same two questions
    // return.
    ui.answerYes();
    ui.answerYes(); // close anyway
    QVERIFY(w.close());
}

QTEST_MAIN(MenuTest)
#include "tst_menu.moc"
