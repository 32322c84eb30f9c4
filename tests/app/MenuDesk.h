#pragma once
// The main window at 1366 x 768 with a level-1 user, on a fixture data folder, that opens a
// menu item's form the way the staff do and closes everything again. The hidden purchase/sale
// items open directly with their mode set, on the fixture's older file.

#include "core/MainMenu.h"
#include "core/cPSer.h"
#include "tests/fixtures/DataFolderFixture.h"
#include "tests/fixtures/ScriptedUi.h"

#include <QRect>
#include <QStringList>
#include <functional>
#include <memory>

namespace testing
{

class MenuDesk
{
public:
    // prepare runs on the new data folder before the main window loads it; geometry places the
    // main window (by default the whole 1366 x 768 screen).
    explicit MenuDesk(const std::function<void(DataFolderFixture &)> &prepare = {},
                      const QRect &geometry = QRect(0, 0, 1366, 768));
    ~MenuDesk();

    // The menu items that open a form of this build, for a data table.
    static QStringList formItems();
    // Opens the item's form (nullptr when none opened).
    QWidget *open(const QString &item);
    // Opens a form as the staff do, or directly by class with its mode set.
    QWidget *open(const menu::Item &item, bool direct);
    // Triggers a menu item that opens no form (a help file).
    void trigger(const QString &item);
    // Closes every window the items opened and logs the level-1 user in again.
    void closeAll();

    DataFolderFixture &folder() { return *m_folder; }
    ScriptedUi &ui() { return *m_ui; }
    TPservice &window() { return *m_window; }

private:
    std::unique_ptr<DataFolderFixture> m_folder;
    std::unique_ptr<ScriptedUi> m_ui;
    std::unique_ptr<TPservice> m_window;
};

} // namespace testing
