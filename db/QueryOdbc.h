#pragma once
// The rows of a statement on a PostgreSQL server, read through ODBC a block at a time: every
// column bound to a buffer of many rows, so that one call to the driver hands over a block of
// rows instead of one call (or three) per value. The binding stays with the prepared statement,
// and from its second run the statement is run straight through ODBC with its values bound as
// Qt's driver binds them, so a run costs what the driver costs. The values come out as Qt's
// ODBC driver would give them: an integer column as int, a real or numeric one as double, a
// text as QString, a NULL text as an invalid value and another NULL as a null of its type. A
// statement whose columns the buffers cannot hold (long or binary values, dates), or whose values
// Qt's driver binds in a way of its own, is left to Qt's driver, which reads it value by value.

#include "db/RowSet.h"

#include <QVariantMap>

class QSqlDatabase;
class QSqlRecord;

namespace db::detail
{

struct PreparedStatement;

// Whether a connection reads its rows in blocks: the PostgreSQL Unicode ODBC driver's.
bool readsOdbcBlocks(const QSqlDatabase &db);

// A prepared statement's columns bound to a block's buffers, and its result's columns.
class OdbcBlocks;

// Gives the statement back to Qt's driver as it expects to find it: one row a fetch, nothing
// bound.
void releaseOdbcBlocks(PreparedStatement &p);

enum class OdbcRun {
    Read,    // every row is in rows, the columns in *columns
    ByValue, // run by Qt's driver (failed, or to be read value by value by the caller)
};

// Runs the prepared statement with params (keys lower-case) and reads its rows (every one, or
// the first mostRows), and its columns into *columns unless null. A driver failure of a run of its
// own is thrown as platform::Failure; one of Qt's run is in the query's lastError.
OdbcRun runOdbcBlocks(PreparedStatement &p, const QVariantMap &params, RowSet &rows,
                      QSqlRecord *columns, int mostRows = 0);

} // namespace db::detail
