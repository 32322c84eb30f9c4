#pragma once
// The state of a form's record entry, and the text the captions and tests use for it.

#include <QString>

enum class EditMode {
    Normal, // browsing: the list's selection loads the record
    Add,    // a new record is being typed
    Edit,   // the shown record is being changed
    Delete, // a delete is under way
    Cancel, // an entry is being dropped and the list reloaded
};

inline QString editModeText(EditMode mode)
{
    switch (mode) {
    case EditMode::Normal:
        return QStringLiteral("normal");
    case EditMode::Add:
        return QStringLiteral("add");
    case EditMode::Edit:
        return QStringLiteral("edit");
    case EditMode::Delete:
        return QStringLiteral("Delete");
    case EditMode::Cancel:
        return QStringLiteral("Cancel");
    }
    return QString();
}
