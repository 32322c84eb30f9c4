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

// The version of the clinic tables that schema.sql describes: the number of the last upgrade
// step.
int clinicSchemaVersion();
// The version a clinic database records in schema_version; 0 for one made before the version
// was kept (it has no such table).
int storedSchemaVersion(QSqlDatabase db);

// Brings a clinic database of a lower version up to clinicSchemaVersion() through the numbered
// steps above its version, in order and in one transaction, and records the new version: the
// speed indexes (1); the stock balance with its triggers, formed afresh from the movement lines
// when any part of it is missing (2); the series and report indexes (3). A database at the
// version is left alone (one look at its version). Runs on SQLite and on a PostgreSQL server;
// any other database is left alone. Throws ui::Failure.
void upgradeClinicSchema(QSqlDatabase db);

// Forms the stock balance afresh from the movement lines (the repair tool's step); throws
// ui::Failure. Runs inside the caller's transaction when one is open.
void rebuildStockBalance(QSqlDatabase db);

} // namespace db
