#pragma once
// What each access level may use: the matrix of menu groups and items that a login switches on
// or off, and the logged-out state. One table, read by apply().

#include <QHash>
#include <QString>

class QAction;

namespace rights
{

enum class Switch { On, Off, Keep };

// The user-maintenance panel of the login window (not a menu item).
inline const QString maintenancePanel = QStringLiteral("maintenance panel");

// The matrix entry of an item for a level (0 = logged out, 1 to 7); Keep for names the matrix
// does not list.
Switch entry(const QString &name, int level);

// A level outside 1 to 7 counts as nobody logged in.
int normalisedLevel(int level);

// Sets the menu to the level's state: the matrix for 1 to 7, the logged-out state otherwise.
// actions maps each menu name to its action (a group to its menu's action); hidden items stay
// hidden and disabled.
void apply(const QHash<QString, QAction *> &actions, int level);

} // namespace rights
