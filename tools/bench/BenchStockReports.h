#pragma once
// The stock-side reports timed on the bench's database: each report window's own run beside
// its raw statements in the sqlite3 shell. The windows need a widget application, so they
// run in a child run of the bench itself.

#include <QString>

class QTextStream;

namespace bench
{

// Call first in main: in the child run it times the reports, prints their lines and returns
// the exit code; otherwise it returns -1 and does nothing.
int runStockReportsChild(int argc, char **argv);

// Adds what these reports need and the bench data leaves out (receipt headers of the
// lump-sum kind, expiry dates, prices), then prints one line per report from the child run.
void timeStockReports(const QString &clinicFile, int runs, QTextStream &out);

} // namespace bench
