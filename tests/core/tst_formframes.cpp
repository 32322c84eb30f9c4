// Core forms inside the main window: a form closed by its own button takes its window frame
// with it, and Enter on a button that the Enter order reached presses it.

#include "core/CoreForms.h"
#include "core/FormRegistry.h"
#include "core/Globals.h"
#include "core/cPSer.h"
#include "core/forms/cPasswd.h"
#include "core/forms/cchange_process.h"
#include "tests/fixtures/DataFolderFixture.h"
#include "tests/fixtures/FormDriver.h"
#include "tests/fixtures/ScriptedUi.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QGroupBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTableView>
#include <QtTest>

using testing::DataFolderFixture;
using testing::ScriptedUi;

namespace
{

// Runs the deletions that closing a form has scheduled. Call it before counting frames or testing
// a QPointer.
void settle()
{
    // processEvents() on its own does not carry out deleteLater() requests, so those are sent
    // explicitly first. Deleting one object can schedule or post work for another, such as a form
    // and its frame, hence more than one round.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

} // namespace

class FormFramesTest : public QObject
{
    Q_OBJECT
private slots:
    // forms::open() is given class names as strings, so the registration has to come before the
    // first test.
    void initTestCase() { registerCoreForms(); }
    void ownCloseButtonTakesTheFrame_data();
    void ownCloseButtonTakesTheFrame();
    void enterOnTheReachedButtonPressesIt();
    void frameFitsItsCaption_data();
    void frameFitsItsCaption();
};

void FormFramesTest::ownCloseButtonTakesTheFrame_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("button");
    QTest::newRow("clinic header") << "TRef_Office_Sql"
                                   << "SpeedButton5";
    QTest::newRow("system options") << "TRef_Sys_Sql"
                                    << "SpeedButton5";
    QTest::newRow("document-number check") << "Tcheck_head"
                                           << "BitBtn2";
    // This row presses the "no" button, which closes the form without resetting the queue.
    QTest::newRow("queue reset, no") << "Treset_que_filter"
                                     << "BitBtn2";
    QTest::newRow("visit-state editor") << "Tchange_process"
                                        << "BitBtn3";
    // The picture is looked up as a QAbstractButton like the others, so it has to stay a clickable
    // button class.
    QTest::newRow("about box") << "TAboutMe"
                               << "Image1";
}

void FormFramesTest::ownCloseButtonTakesTheFrame()
{
    QFETCH(QString, form);
    QFETCH(QString, button);
    DataFolderFixture f;
    ScriptedUi ui;
    TPservice w;
    w.resize(1280, 900);
    w.show();
    // Sets the level directly instead of going through the login window, whose own frame would be
    // counted below.
    w.applyUserLevel(1, "admin");
    QWidget *opened = forms::open(form);
    QVERIFY(opened);
    QCOMPARE(w.mdiArea()->subWindowList().size(), 1);
    auto *b = testing::component<QAbstractButton>(*opened, button);
    b->click();
    // The form may be gone after this call, so neither opened nor b is used below it.
    settle();
    QCOMPARE(w.mdiArea()->subWindowList().size(), 0);
}

void FormFramesTest::enterOnTheReachedButtonPressesIt()
{
    DataFolderFixture f;
    // No state is chosen in the editor further down, so this row is found there only while the
    // editor's starting state filter lets process 0 through.
    f.exec("insert into service (serv_no, serv_date, cust_no, cust_name, process) "
           "values ('SERV1000001', '01/03/2567', 'C1', 'Somsri', 0)");
    ScriptedUi ui;
    TPservice w;
    w.resize(1280, 900);
    w.show();
    w.activateWindow();
    // QApplication::focusWidget() reports a widget only while a window of the application is
    // active, and the focus checks below depend on it.
    QVERIFY(QTest::qWaitForWindowActive(&w));

    // After a login the focus is on "เข้าที่ทำงาน"; Enter there closes the login window.
    w.menuItem("Login1")->trigger();
    auto *login = testing::componentOfType<Tpasswd>(w);
    login->Edit1->setFocus();
    QTest::keyClicks(login->Edit1, "admin");
    QTest::keyClick(login->Edit1, Qt::Key_Return);
    QTest::keyClicks(login->Edit2, f.password());
    QTest::keyClick(login->Edit2, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), login->BitBtn1);
    QTest::keyClick(login->BitBtn1, Qt::Key_Return);
    QCOMPARE(main_user_level, 1);
    QCOMPARE(QApplication::focusWidget(), login->BitBtn2);
    // The QPointer turns null when the login window is destroyed, which tells a deleted window
    // from one that is merely hidden.
    QPointer<Tpasswd> alive(login);
    QTest::keyClick(login->BitBtn2, Qt::Key_Return);
    settle();
    QVERIFY(!alive);
    QCOMPARE(w.mdiArea()->subWindowList().size(), 0);
    // Closing the login window is not a logout: the level stays at 1.
    QCOMPARE(main_user_level, 1);

    // Enter in the search text of the visit-state editor reaches "ค้นหา", Enter again searches.
    auto *editor = qobject_cast<Tchange_process *>(forms::open("Tchange_process"));
    QVERIFY(editor);
    QApplication::setActiveWindow(&w);
    QAbstractButton *all = nullptr;
    // The choice is found by its caption, so a reordered group does not matter but a reworded
    // caption fails at the check below.
    for (QAbstractButton *r : editor->RadioGroup1->findChildren<QAbstractButton *>())
        if (r->text() == QString("ทั้งหมด"))
            all = r;
    QVERIFY(all);
    all->click();
    editor->Edit1->setFocus();
    // The first Enter just moves the focus to the button; the second one, sent to the button, runs
    // the search.
    QTest::keyClick(editor->Edit1, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), editor->BitBtn1);
    QTest::keyClick(editor->BitBtn1, Qt::Key_Return);
    QCOMPARE(editor->DBGrid1->model()->rowCount(), 1);
}

void FormFramesTest::frameFitsItsCaption_data()
{
    QTest::addColumn<QString>("form");
    // QTest stores a const char * cell as a QString, which is why the column is declared with that
    // type.
    for (const char *form : {"TPoke", "Tcheck_head", "Treset_que_filter", "TRef_Office_Sql"})
        QTest::newRow(form) << form;
}

void FormFramesTest::frameFitsItsCaption()
{
    QFETCH(QString, form);
    DataFolderFixture f;
    ScriptedUi ui;
    TPservice w;
    w.resize(1280, 900);
    w.show();
    QWidget *opened = forms::open(form);
    QVERIFY(opened);
    // QMdiSubWindow makes the form its direct child, so the parent is the frame itself.
    auto *sub = qobject_cast<QMdiSubWindow *>(opened->parentWidget());
    QVERIFY(sub);
    // The room the frame's title bar leaves for the caption, beside its icon and buttons.
    QStyleOptionTitleBar opt;
    opt.initFrom(sub);
    opt.rect = QRect(0, 0, sub->width(), 24);
    // The style reserves room for the buttons these flags ask for, so a form with fewer frame
    // buttons leaves more width for its caption.
    opt.titleBarFlags = sub->windowFlags();
    opt.subControls = QStyle::SC_All;
    const int room = sub->style()
                         ->subControlRect(QStyle::CC_TitleBar, &opt, QStyle::SC_TitleBarLabel, sub)
                         .width();
    // Measured in bold, since a bold caption needs more width than a regular one and would be cut
    // off first.
    QFont bold = QApplication::font("QMdiSubWindowTitleBar");
    bold.setBold(true);
    const int needed = QFontMetrics(bold).horizontalAdvance(sub->windowTitle());
    QVERIFY2(room >= needed, qPrintable(sub->windowTitle()));
}

QTEST_MAIN(FormFramesTest)
#include "tst_formframes.moc"
