/*
 * Owns a fixture folder, a scripted user interface and the main window, and opens forms in them
 * for tests. open() compares the windows before and after to find the new one, and closeAll()
 * brings the desk back to a logged-in state between tests. The three parts are built in dependency
 * order and torn down in reverse.
 */
#include "tests/app/MenuDesk.h"
#include "app/AllForms.h"
#include "core/FormRegistry.h"
#include "core/Globals.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QtTest>

namespace testing
{

namespace
{
// A visible item inside a hidden group cannot be reached from the menu either, so it counts as
// hidden.
bool hiddenInMenu(const menu::Item &item)
{
    const menu::Item *group = menu::find(item.group);
    return item.hidden || (group && group->hidden);
}
} // namespace

MenuDesk::MenuDesk(const std::function<void(DataFolderFixture &)> &prepare, const QRect &geometry)
{
    registerAllForms();
    m_folder = std::make_unique<DataFolderFixture>();
    if (prepare)
        prepare(*m_folder);
    m_ui = std::make_unique<ScriptedUi>();
    m_window = std::make_unique<TPservice>();
    m_window->setGeometry(geometry);
    m_window->show();
    m_window->activateWindow(); // some forms set themselves up on their first activation
    if (!QTest::qWaitForWindowActive(m_window.get()))
        qWarning("the main window did not become active");
    m_window->applyUserLevel(1, "admin");
}

MenuDesk::~MenuDesk()
{
    closeAll();
    // The window goes first, while the scripted answers and the data folder it works with still
    // exist.
    m_window.reset();
    m_ui.reset();
    my_abs_file.clear();
    m_folder.reset();
}

QStringList MenuDesk::formItems()
{
    registerAllForms();
    QStringList names;
    for (const menu::Item &item : menu::items())
        if (item.kind == menu::Kind::Form && forms::isRegistered(item.target))
            names << item.name;
    return names;
}

QWidget *MenuDesk::open(const QString &name)
{
    const menu::Item *item = menu::find(name);
    return item ? open(*item, hiddenInMenu(*item)) : nullptr;
}

QWidget *MenuDesk::open(const menu::Item &item, bool direct)
{
    QMdiArea *mdi = m_window->mdiArea();
    // Both lists are taken before opening, because a form may become an MDI child or a window of
    // its own. If the form was already open and nothing new appears, the result is nullptr.
    const QWidgetList before = QApplication::topLevelWidgets();
    const QList<QMdiSubWindow *> subsBefore = mdi->subWindowList();
    if (direct) {
        my_abs_file = m_folder->dataPath() + "dat_clinic.abs";
        if (item.setMode)
            item.setMode();
        forms::open(item.target);
    } else {
        m_window->menuItem(item.name)->trigger();
    }
    QTest::qWait(20); // queued start-up work of the form (first focus, deferred loads)
    for (QMdiSubWindow *sub : mdi->subWindowList())
        if (!subsBefore.contains(sub))
            return sub->widget();
    for (QWidget *top : QApplication::topLevelWidgets())
        if (!before.contains(top) && top->isVisible() && top->isWindow())
            return top;
    return nullptr;
}

void MenuDesk::trigger(const QString &name)
{
    m_window->menuItem(name)->trigger();
}

void MenuDesk::closeAll()
{
    if (!m_window)
        return;
    m_window->mdiArea()->closeAllSubWindows();
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top != m_window.get() && top->isVisible())
            top->close();
    // Windows closed with deleteLater would otherwise linger and appear in the next open()'s
    // lists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    my_abs_file.clear();
    m_ui->decide = {};
    m_ui->clear();
    m_window->applyUserLevel(1, "admin"); // the login window logs out when it opens
}

} // namespace testing
