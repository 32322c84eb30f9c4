#pragma once
// What the two billing-window tests share: a data folder without the first user (hashing its
// password is slow on purpose) and the steps and looks at the window by component name.

#include "tests/fixtures/DataFolderFixture.h"
#include "tests/fixtures/FormDriver.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QLabel>
#include <QTableView>
#include <QWidget>

namespace billtest
{

template <typename T> T *part(QWidget &w, const char *name)
{
    return testing::component<T>(w, QLatin1String(name));
}

inline bool enabled(QWidget &w, const char *name)
{
    return part<QWidget>(w, name)->isEnabled();
}

inline void click(QWidget &w, const char *name)
{
    testing::clickComponent(w, QLatin1String(name));
}

inline QString label(QWidget &w, const char *name)
{
    return part<QLabel>(w, name)->text();
}

inline int rows(QWidget &w, const char *grid)
{
    return part<QTableView>(w, grid)->model()->rowCount();
}

inline QString cell(QWidget &w, const char *grid, int row, int column)
{
    const QAbstractItemModel *m = part<QTableView>(w, grid)->model();
    return m->data(m->index(row, column)).toString();
}

} // namespace billtest
