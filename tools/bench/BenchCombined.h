#pragma once
// Opening the combined examination form on the large database: the time until its list of
// the whole series is shown, and the memory the open form holds, beside the raw statement of
// that list in the sqlite3 shell. The form needs a widget application, so it is opened in a
// child run of the bench itself.

#include <QString>

class QTextStream;

namespace bench
{

// Call first in main: in the child run it opens the form, prints its figures and returns the
// exit code; otherwise it returns -1 and does nothing.
int runCombinedFormChild(int argc, char **argv);

// Runs the child runs on clinicFile and prints one line of figures.
void timeCombinedForm(const QString &clinicFile, int runs, QTextStream &out);

} // namespace bench
