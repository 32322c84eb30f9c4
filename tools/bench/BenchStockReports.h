#pragma once
// The stock-side reports timed on the bench's database: each report window's own run beside
// its raw statements in the sqlite3 shell.

#include <QString>
#include <QTextStream>

namespace bench
{

// Adds what these reports need and the bench data leaves out (receipt headers of the
// lump-sum kind, expiry dates), then prints one line per report. Needs a QApplication.
void runStockReports(const QString &clinicFile, int runs, QTextStream &out);

} // namespace bench
