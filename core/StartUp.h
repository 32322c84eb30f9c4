#pragma once
// The configuration load that the main window runs while it is created: start-up files, the
// control file's provider row, station files and the settings rows, in that order. Each step
// runs only when the one before it succeeded.

#include <QString>

namespace db
{
class Connection;
}

namespace startup
{

// Steps 3 to 11 of the load (the caller has set the user level and product line). Throws
// ui::Failure with the failing step's own message; the variables of later steps stay empty.
// mainConnection receives the connection string of step 7.
void loadConfiguration(const QString &workingFolder, db::Connection &mainConnection);

// The setting that holds the embedded files' password (the control and older files). It is
// never logged or shown; the SQLite files of this build carry no password of their own.
QString embeddedDatabasePassword();

} // namespace startup
