#pragma once
// The bench's measuring and its report lines, shared by every figure file (Bench<Thing>.cpp):
// time the program's code and its raw statements by turns, then print one line per figure
// with its goal and whether it holds.
//
//   bench::Report report(out, QStringLiteral("10 years"));
//   const bench::Timing t = bench::timeByTurns(runs, [&](int i) { ours(i); },
//                                              [&](int i) { raw.run(steps(i)); });
//   report.line(QStringLiteral("screening list"), t, bench::Goal::list());

#include <QString>
#include <QTextStream>
#include <QVector>
#include <functional>

namespace bench
{

struct Goal {
    double maxMs = 20;     // the median must stay below this
    double maxRatio = 1.5; // ... and within this many times the raw side (0: no raw side)
    QString unit = QStringLiteral("ms");

    // Station lists, loads, pick pages, stock tests and line saves.
    static Goal list() { return {}; }
    // A figure with no raw side, such as start-up or a printout.
    static Goal below(double max, const QString &unit = QStringLiteral("ms"))
    {
        return {max, 0, unit};
    }
};

struct Timing {
    double ours = 0;
    double raw = -1; // -1: no raw side
};

double median(QVector<double> values);

// Runs ours and raw by turns, a few runs of each at a time, after one warm-up run of each (a
// working station's cache is warm); the medians in milliseconds. raw may be empty.
Timing timeByTurns(int runs, const std::function<void(int i)> &ours,
                   const std::function<void(int i)> &raw = {});

// The process's resident memory in megabytes.
double residentMegabytes();

class Report
{
public:
    Report(QTextStream &out, const QString &size);

    // "name  ours  raw  ratio  goal  ok"; a raw figure below the timer's resolution is shown
    // but its ratio not judged.
    void line(const QString &name, const Timing &t, const Goal &goal);
    void value(const QString &name, double value, const Goal &goal) { line(name, {value}, goal); }
    void note(const QString &text);

    int failures() const { return m_failures; }

private:
    QTextStream &m_out;
    QString m_size;
    int m_failures = 0;
};

} // namespace bench
