#pragma once
// The bench's measuring and its report lines, shared by every figure file (Bench<Thing>.cpp):
// time the program's code and its raw statements by turns, then print one line per figure
// with its goal and whether it holds.
//
//   bench::Report report(out, 10);
//   const bench::Timing t = bench::timeByTurns(runs, [&](int i) { ours(i); },
//                                              [&](int i) { raw.run(steps(i)); });
//   report.line(QStringLiteral("screening list"), t, bench::Goal::flatStation());

#include <QString>
#include <QTextStream>
#include <QVector>
#include <functional>

namespace bench
{

struct Goal {
    double maxMs = 20;     // the median must stay below this
    double maxRatio = 1.5; // ... and within this many times the raw side (0: ratio not judged)
    double nearMs = 0;     // ... or within this many ms of it (a sub-millisecond figure)
    QString unit = QStringLiteral("ms");
    bool flat = false; // the same at every history size (judged when several sizes ran)
    QString what;      // what the time is taken to, when not the whole run

    Goal(double maxMs = 20, double maxRatio = 1.5, double nearMs = 0,
         QString unit = QStringLiteral("ms"), bool flat = false, QString what = {})
        : maxMs(maxMs), maxRatio(maxRatio), nearMs(nearMs), unit(std::move(unit)), flat(flat),
          what(std::move(what))
    {
    }

    // A station operation: under 20 ms and within 1.5 times its raw statements (or, for the
    // sub-millisecond operations on SQLite, within nearMs of them: there the fixed cost of a
    // call through the driver outweighs any statement).
    static Goal station(double nearMs = 0) { return {20, 1.5, nearMs}; }
    // A station operation that stays flat over the years: under a millisecond, near raw.
    static Goal flatStation() { return {1, 1.5, 0.5, QStringLiteral("ms"), true}; }
    // A figure judged on its own size alone: start-up, a printout, memory.
    static Goal below(double max, const QString &unit = QStringLiteral("ms"))
    {
        return {max, 0, 0, unit};
    }
    // A report or look-up: under maxMs and, where ratio is not 0, within it of its statements
    // or within nearMs of them (a window's own fixed work per run, whatever its rows).
    static Goal report(double maxMs, double ratio = 1.5, double nearMs = 5)
    {
        return {maxMs, ratio, nearMs};
    }
    Goal &flatOverYears()
    {
        flat = true;
        return *this;
    }
    Goal &timedTo(const QString &text)
    {
        what = text;
        return *this;
    }
    QString text() const;
};

struct Timing {
    double ours = 0;
    double raw = -1; // -1: no raw side
    int samples = 0;
    int repetitions = 1; // runs per sample (a fast figure is timed over several)
};

double median(QVector<double> values);

// Runs ours and raw by turns, a few samples of each at a time, after warm-up runs of each (a
// working station's cache is warm); the medians in milliseconds. A figure whose raw side is
// too fast for one run to be timed well takes several runs per sample, the same on either
// side (the index i still counts single runs). Stops after runs samples, or earlier once both
// sides have taken budgetMs and at least five samples each. raw may be empty.
Timing timeByTurns(int runs, const std::function<void(int i)> &ours,
                   const std::function<void(int i)> &raw = {}, double budgetMs = 4000);

// The process's resident memory in megabytes: now, and its peak (VmHWM).
double residentMegabytes();
double peakResidentMegabytes();

class Report
{
public:
    Report(QTextStream &out, int years);

    // "name  ours  raw  ratio  goal  holds".
    void line(const QString &name, const Timing &t, const Goal &goal);
    void value(const QString &name, double value, const Goal &goal) { line(name, {value}, goal); }
    void note(const QString &text);
    void heading(const QString &text);

    int failures() const { return m_failures; }

    // After every size has run: the flat goals judged across the sizes (the largest size's
    // figure within 1.5 times the smallest's, or within 1 ms of it). Returns the failures.
    static int judgeFlatness(QTextStream &out);

private:
    QTextStream &m_out;
    int m_years;
    int m_failures = 0;
};

} // namespace bench
