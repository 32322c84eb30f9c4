#pragma once
// Times statements in the sqlite3 command-line shell, for comparison with the program's own
// runs of the same statements.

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

// Median over runs of one repetition's wall time in ms. Each run starts the shell once and
// runs reps repetitions of step(i); the time of a run that only sets parameters and selects 1
// is subtracted, so process start and file open do not count.
double shellMedianMs(const QString &dbFile, const std::function<ShellStep(int i)> &step, int runs,
                     int reps);

double median(QVector<double> values);

} // namespace bench
