#include "stations/pickers/PickerParts.h"
#include "core/FormChrome.h"

#include <QKeyEvent>
#include <QTableView>

namespace stations
{

QTableView *pickGrid(const char *name)
{
    auto *grid = chrome::named(new QTableView, name);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    return grid;
}

bool isEnterKey(const QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent *>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool isTypedKey(const QEvent *event)
{
    return event->type() == QEvent::KeyPress &&
           !static_cast<const QKeyEvent *>(event)->text().isEmpty();
}

} // namespace stations
