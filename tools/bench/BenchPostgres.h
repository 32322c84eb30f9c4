#pragma once
// The stations' busiest operations on a PostgreSQL server, for clinics whose PCs share one:
// the bench's SQLite database is copied into a new database on the server, then each
// operation is timed through the program's own code (ODBC, data set "2") beside the same
// statements run by psql on that database.
//
// It runs when the environment names a server: CLINIC_TEST_PG (the ODBC string, for example
// "DSN=clinic_test") and CLINIC_TEST_PSQL (psql's connection, for example "host=/tmp/x/socket
// user=clinic"), as tools/scripts/pg-test-server.sh prints them. Otherwise it says so and
// does nothing.

#include <QString>
#include <QTextStream>

namespace bench
{

void runOnPostgres(const QString &sqliteFile, int runs, QTextStream &out);

} // namespace bench
