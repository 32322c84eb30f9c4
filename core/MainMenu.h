#pragma once
// The main menu as a table: every group and item with its name, caption, visibility and what it
// does. The main window builds its menu bar from this table and runs an item's action by name.

#include <QString>
#include <QVector>
#include <functional>

namespace menu
{

enum class Kind {
    Group,   // a top-level menu entry holding the items that follow it
    Form,    // opens a new instance of the form class `target`
    Shell,   // the shell's "open" on the file `target`, relative to the working folder
    Command, // one of the main window's own commands, named by `target`
    Heading, // a caption only; no action
};

struct Item {
    QString name;
    QString caption;
    Kind kind = Kind::Heading;
    QString target;
    std::function<void()> setMode; // shared mode values set before the form is created
    bool hidden = false;           // hidden and disabled for the whole run
    QString group;                 // filled by items(): the group the item stands in
};

// The whole menu in display order. Top-level items (outside any group) have an empty group.
const QVector<Item> &items();

// The item of that name, or nullptr.
const Item *find(const QString &name);

// Names of the main window's commands.
inline const QString cmdLogout = QStringLiteral("logout");
inline const QString cmdExit = QStringLiteral("exit");
inline const QString cmdCannotReadThai = QStringLiteral("cannotReadThai");

} // namespace menu
