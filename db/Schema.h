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

} // namespace db
