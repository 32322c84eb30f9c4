#pragma once
// schema.sql is written for SQLite and stays the one description of the clinic database. A
// clinic whose PCs share a PostgreSQL server gets the same tables from it through this
// translation, statement by statement:
//   - "integer primary key" (with or without autoincrement), SQLite's automatic row key,
//     becomes an identity column, and its sequence is moved past the rows the script inserts;
//   - "real" becomes "double precision" (SQLite's real has eight bytes), "blob" "bytea" and
//     "text(n)" "varchar(n)";
//   - substr() becomes substring(), the function the server's dialect writes (db/Dialect.h), so
//     that the rebuilt-date and series indexes are the expressions its queries use;
//   - a trigger "create trigger NAME when EVENT on TABLE [for each row] [when COND] begin ...
//     end" becomes a PL/pgSQL function NAME_fn() holding the body and a row trigger calling it;
//   - PRAGMA statements are dropped.
// Unique indexes on upper(code) (the case-insensitive codes) and everything else carry over
// unchanged.

#include <QString>
#include <QStringList>

namespace db
{

// The statements of an SQLite script written for PostgreSQL.
QStringList postgresStatements(const QStringList &sqliteStatements);

} // namespace db
