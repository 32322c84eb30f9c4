#pragma once
// The reports' figures: every report and look-up of the visit side run through its own window
// on a database of the bench's size, each beside its statement run by the sqlite3 shell.

namespace bench
{

// Reads --scale and --runs from the command line, builds its own database (the report windows
// need a widget application, which it runs and ends before the rest of the bench) and prints
// one line per report.
void reportFigures(int argc, char *argv[]);

} // namespace bench
