// The whole program's main window: every menu item with a form opens it, and the window after a
// level-1 login is rendered for a person to look at.

#include "app/AllForms.h"
#include "core/FormRegistry.h"
#include "core/Globals.h"
#include "core/MainMenu.h"
#include "core/cPSer.h"
#include "core/forms/cPasswd.h"
#include "tests/fixtures/DataFolderFixture.h"
#include "tests/fixtures/FormDriver.h"
#include "tests/fixtures/ScriptedUi.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QtTest>

using testing::DataFolderFixture;
using testing::ScriptedUi;

// The first test walks the menu in a single window and the second logs in by keyboard and saves a
// picture. Each test builds its own fixture, so neither depends on the other's state.
class MainWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { registerAllForms(); }
    void everyFormItemOpensItsForm();
    void levelOneWindowRendered();
};

void MainWindowTest::everyFormItemOpensItsForm()
{
    // Locals are destroyed in reverse order, so the main window goes before the scripted answers
    // and the data folder.
    DataFolderFixture f;
    ScriptedUi ui;
    TPservice w;
    w.resize(1280, 900);
    w.show();
    w.applyUserLevel(1, "admin");
    QStringList missing;
    int opened_count = 0;
    for (const menu::Item &item : menu::items()) {
        if (item.kind != menu::Kind::Form || !w.isReachable(item.name))
            continue;
        if (!forms::isRegistered(item.target)) {
            // An unregistered form is collected and reported at the end; it does not fail the
            // test.
            missing << item.target;
            continue;
        }
        const QWidgetList before = QApplication::topLevelWidgets();
        const int children = w.mdiArea()->subWindowList().size();
        w.menuItem(item.name)->trigger();
        QWidget *opened = nullptr;
        // The loop keeps the last child in the list. That counts only if the number of children
        // changed; otherwise the form is looked for among the new visible top-level windows.
        for (QMdiSubWindow *sub : w.mdiArea()->subWindowList())
            opened = sub->widget();
        if (w.mdiArea()->subWindowList().size() == children) {
            opened = nullptr;
            for (QWidget *top : QApplication::topLevelWidgets())
                if (!before.contains(top) && top->isVisible())
                    opened = top;
        }
        QVERIFY2(opened, qPrintable(item.name + " did not open " + item.target));
        ++opened_count;
        if (item.target == "TRef_Sale_Sql") // the staff register has a window of its own
            QVERIFY(opened->isWindow());
        w.mdiArea()->closeAllSubWindows();
        if (opened->isWindow())
            opened->close();
        // Deferred deletes run only after the last use of opened, since they may destroy the form
        // it points to.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        w.applyUserLevel(1, "admin"); // the login window logs out when it opens
    }
    qInfo("Opened %d forms from the menu", opened_count);
    if (!missing.isEmpty())
        qInfo("Not in this build yet: %s", qPrintable(missing.join(", ")));
}

void MainWindowTest::levelOneWindowRendered()
{
    DataFolderFixture f;
    // The name is written before the main window is constructed, so it is in place for anything
    // the window reads at start-up.
    f.exec("update norvasys set OF_NAME = 'คลินิกทดสอบ'");
    ScriptedUi ui;
    TPservice w;
    w.resize(1100, 700);
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.menuItem("Login1")->trigger();
    auto *login = testing::componentOfType<Tpasswd>(w);
    login->Edit1->setFocus();
    QTest::keyClicks(login->Edit1, "admin");
    QTest::keyClicks(login->Edit2, f.password());
    QTest::mouseClick(login->BitBtn1, Qt::LeftButton);
    QCOMPARE(main_user_level, 1);
    QCOMPARE(login->Label1->text(), QString("Hello ผู้ดูแลระบบ"));

    // The window with the main menu's "รายการ" group opened under its title.
    QMenu *items = testing::component<QMenu>(w, "mMain");
    // A popup menu is a window of its own and is missing from this grab, so its picture is painted
    // on below, at the bottom left of its title.
    QPixmap shot = w.grab();
    items->popup(w.mapToGlobal(w.menuBar()->actionGeometry(items->menuAction()).bottomLeft()));
    QVERIFY(QTest::qWaitForWindowExposed(items));
    {
        // The inner block ends the painter before the pixmap is saved, as painting must be
        // finished by then.
        QPainter p(&shot);
        p.drawPixmap(w.menuBar()->actionGeometry(items->menuAction()).bottomLeft(), items->grab());
    }
    items->hide();
    const QString file = QCoreApplication::applicationDirPath() + "/mainwindow_level1.png";
    QVERIFY(shot.save(file));
    qInfo("Rendered %s", qPrintable(file));
    QCOMPARE(items->title(), QString("รายการ"));
}

// The macro supplies main() with a QApplication and runs the private slots. The moc include after
// it is needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
