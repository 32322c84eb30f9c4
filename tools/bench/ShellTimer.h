#pragma once
// Times statements in the sqlite3 command-line shell, for comparison with the program's own
// runs of the same statements.

#include "tools/bench/BenchReport.h" // median

#include <QString>
#include <QVariantMap>
#include <functional>

namespace bench
{

// One repetition: the parameters to set, then the statements to run.
struct ShellStep {
    QVariantMap params; // name without ':' -> text or number
    QString statements; // ';'-terminated
};

// One run of the shell: started once for reps repetitions of step(first) ... step(first +
// reps - 1). Returns one repetition's wall time in ms, less that of a run that only sets the
// same parameters, so process start and file open do not count.
double shellRunMs(const QString &dbFile, const std::function<ShellStep(int i)> &step, int first,
                  int reps);

} // namespace bench
