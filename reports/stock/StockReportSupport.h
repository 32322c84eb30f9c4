#pragma once
// What the stock-side reports share beyond the report frame: the wait cursor that every exit
// of a run restores, the frame's date range put away by reports without one, the older
// file's presence and date rebuild, and the per-run work tables.

#include <QSqlDatabase>
#include <QString>
#include <QVariantMap>

namespace reports
{

class ReportFrame;

// Shows the database-wait cursor for its lifetime, so a failing run restores it too.
class WaitCursor
{
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

// Hides the frame's pickers and their labels (and renames the labels, so that a report's own
// Label1 is the only control of that name).
void hideDateRange(ReportFrame &frame);

// The reports on the older file ask first: without it they end the handler with the Thai
// message naming the file and where it is set, before anything would open (and so create) it.
void requireOlderFile();

// A "dd/mm/yyyy" date column of the older file rebuilt as "yyyymmdd" (the older file is an
// SQLite file, whatever the clinic database's data set).
QString olderSortableDate(const QString &column);

// A work table of the run's own connection: created (as a temporary table, which no other
// connection sees and which shadows a shared table of that name) when missing, then emptied
// and refilled by fill, all in one transaction, so a failed run leaves the previous complete
// contents and two runs at once never mix rows. Throws ui::Failure.
void refillWorkTable(QSqlDatabase db, const QString &createColumns, const QString &table,
                     const QString &fillSql, const QVariantMap &params = {});

} // namespace reports
