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

// The statements of a script: split at ';' outside quotes and trigger bodies, "--" comments
// dropped.
QStringList scriptStatements(const QString &script);

// Runs an SQL script of ';'-terminated statements in one transaction; throws ui::Failure. On a
// PostgreSQL server the script is translated first (db/PostgresSchema.h).
void runScript(QSqlDatabase db, const QString &script);

// Brings a clinic database made by an older version up to date: adds the speed indexes when
// any is missing, and forms the stock balance with its triggers afresh from the movement lines
// when any of its part (table, column or trigger) is missing. Does nothing when all are there
// (one look at the catalogue). Runs on SQLite and on a PostgreSQL server. Throws ui::Failure.
void upgradeClinicSchema(QSqlDatabase db);

// Forms the stock balance afresh from the movement lines (the repair tool's step); throws
// ui::Failure. Runs inside the caller's transaction when one is open.
void rebuildStockBalance(QSqlDatabase db);

} // namespace db
