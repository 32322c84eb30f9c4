#pragma once
// The clinic database's tables, from db/schema.sql, and the older file's.

#include <QSqlDatabase>
#include <QString>

namespace db
{

// The text of schema.sql (tables, single rows, indexes).
QString clinicSchemaSql();
// The tables the older embedded file holds, with their single rows.
QString olderSchemaSql();

// Runs an SQL script of ';'-terminated statements in one transaction; throws ui::Failure.
// A "create trigger" statement runs whole, up to the "end;" of its body.
void runScript(QSqlDatabase db, const QString &script);

// Brings a clinic database made by an older version up to date: adds the speed indexes, the
// stock balance table and its triggers when any is missing, filling a new balance from the
// movement lines. Does nothing when all are there (one look at the catalogue) and nothing on
// a database other than SQLite. Throws ui::Failure.
void upgradeClinicSchema(QSqlDatabase db);

// Forms the stock balance afresh from the movement lines (the repair tool's step); throws
// ui::Failure. Runs inside the caller's transaction when one is open.
void rebuildStockBalance(QSqlDatabase db);

} // namespace db
