/*
 * Times the program's code against its raw statements and judges the result. timeByTurns yields a
 * Timing of medians; Report::line judges it against a Goal, prints it and counts a failure. Flat
 * goals also go into a table shared by every Report in the process, so judgeFlatness has to be
 * called after the last size has been reported.
 */
#include "tools/bench/BenchReport.h"

#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cmath>
#include <map>

namespace bench
{

namespace
{

// One sample should take at least this long on the raw side for the timer to tell it well.
constexpr double shortestSampleMs = 0.25;
constexpr int mostRepetitions = 200;

// Milliseconds per run, averaged over count runs with the indexes first to first + count - 1.
// count must be at least 1, as it divides the total.
double timeRuns(const std::function<void(int)> &f, int first, int count)
{
    QElapsedTimer t;
    t.start();
    for (int k = 0; k < count; ++k)
        f(first + k);
    return t.nsecsElapsed() / 1e6 / count;
}

// Reads one field of Linux's /proc/self/status, given there in kB: "VmRSS: 20480 kB" gives 20. The
// colon in the key stops a longer field name from matching. Returns -1 where the file or the field
// is absent.
double statusMegabytes(const char *field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray &l : f.readAll().split('\n'))
        if (l.startsWith(key))
            return l.mid(key.size()).trimmed().split(' ').value(0).toDouble() / 1024;
    return -1;
}

struct FlatFigure {
    int years;
    double value;
    Goal goal;
};

// Every flat figure of this run by name, one entry per size.
std::map<QString, QVector<FlatFigure>> &flatFigures()
{
    static std::map<QString, QVector<FlatFigure>> figures;
    return figures;
}

QString number(double v, const QString &unit)
{
    return QString::number(v, 'f', v < 10 ? 3 : 1) + QLatin1Char(' ') + unit;
}

} // namespace

QString Goal::text() const
{
    // The default goal reads "< 20 ms, <= 1.5x raw"; flatStation() reads "< 1 ms, <= 1.5x raw or
    // +0.5 ms, flat".
    QString t = QStringLiteral("< %1 %2").arg(maxMs).arg(unit);
    if (maxRatio > 0)
        t += QStringLiteral(", <= %1x raw").arg(maxRatio);
    if (maxRatio > 0 && nearMs > 0)
        t += QStringLiteral(" or +%1 ms").arg(nearMs, 0, 'g', 3);
    if (!what.isEmpty())
        t = what + QLatin1Char(' ') + t;
    if (flat)
        t += QStringLiteral(", flat");
    return t;
}

// Works on a copy, so sorting leaves the caller's samples in order. An even count gives the mean
// of the middle two: 4, 1, 3, 2 gives 2.5.
double median(QVector<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

Timing timeByTurns(int runs, const std::function<void(int)> &ours,
                   const std::function<void(int)> &raw, double budgetMs)
{
    const double oursOnce = timeRuns(ours, 0, 1); // the warm-up, timed
    int reps = 1;
    if (raw) {
        double once = timeRuns(raw, 0, 1); // the warm-up, timed
        // The first raw run may include cold-cache work, so a short one is measured twice more and
        // the faster time sets reps: 0.02 ms needs ceil(0.25 / 0.02) = 13 runs a sample. The 0.001
        // floor avoids dividing by zero.
        if (once < shortestSampleMs)
            once = std::min(timeRuns(raw, 0, 1), timeRuns(raw, 0, 1));
        if (once < shortestSampleMs)
            reps =
                std::min(mostRepetitions, int(std::ceil(shortestSampleMs / std::max(once, 1e-3))));
    }
    QVector<double> o, r;
    double spentOurs = 0, spentRaw = 0;
    // A figure of seconds takes turns run by run, and three samples a side tell it well enough.
    const int batch = oursOnce > 200 ? 1 : 5;
    const int fewest = oursOnce > 500 ? 3 : 5;
    int next = 1;
    while (o.size() < runs) {
        for (int k = 0; k < batch && o.size() < runs; ++k) {
            o << timeRuns(ours, next + k * reps, reps);
            spentOurs += o.last() * reps;
        }
        if (raw)
            for (int k = 0; k < batch && r.size() < o.size(); ++k) {
                // The same indexes as ours had in this batch, so both sides get the same inputs.
                r << timeRuns(raw, next + k * reps, reps);
                spentRaw += r.last() * reps;
            }
        next += batch * reps;
        // Checked only between batches, so both sides hold equally many samples. Raw needs just a
        // quarter of the budget; otherwise a fast raw side would keep a slow figure running.
        if (o.size() >= fewest && spentOurs > budgetMs && (!raw || spentRaw > budgetMs / 4))
            break;
    }
    return {median(o), raw ? median(r) : -1, int(o.size()), reps};
}

double residentMegabytes()
{
    return statusMegabytes("VmRSS");
}

double peakResidentMegabytes()
{
    return statusMegabytes("VmHWM");
}

Report::Report(QTextStream &out, int years) : m_out(out), m_years(years)
{
    m_out << QStringLiteral("\n== %1 years ==\n").arg(years);
    m_out << QStringLiteral("%1 %2 %3 %4  %5  %6\n")
                 .arg(QStringLiteral("figure"), -58)
                 .arg(QStringLiteral("ours"), 11)
                 .arg(QStringLiteral("raw"), 11)
                 .arg(QStringLiteral("ratio"), 6)
                 .arg(QStringLiteral("goal"), -34)
                 .arg(QStringLiteral("holds"));
    m_out.flush();
}

// Without a raw side only maxMs counts. With one, either the ratio or nearMs must hold too: 0.6 ms
// against 0.3 under flatStation() is 2x, yet only 0.3 ms apart, so it holds. A raw time of 0 gives
// ratio 1e9 and leaves nearMs to decide.
static bool holds(const Timing &t, const Goal &goal, double *ratio)
{
    const bool hasRaw = t.raw >= 0;
    *ratio = hasRaw && t.raw > 0 ? t.ours / t.raw : (hasRaw ? 1e9 : 0);
    bool held = t.ours < goal.maxMs;
    if (goal.maxRatio > 0 && hasRaw)
        held = held && (*ratio <= goal.maxRatio || t.ours - t.raw <= goal.nearMs);
    return held;
}

void Report::line(const QString &name, const Timing &t, const Goal &goal)
{
    double ratio = 0;
    const bool held = holds(t, goal, &ratio);
    if (!held)
        ++m_failures;
    // The name joins the sizes, so a figure must be reported under the same name at each size.
    if (goal.flat)
        flatFigures()[name].append({m_years, t.ours, goal});
    const bool hasRaw = t.raw >= 0;
    m_out << QStringLiteral("%1 %2 %3 %4  %5  %6\n")
                 .arg(name, -58)
                 .arg(number(t.ours, goal.unit), 11)
                 .arg(hasRaw ? number(t.raw, QStringLiteral("ms")) : QString(), 11)
                 .arg(hasRaw ? QString::number(ratio, 'f', 2) + QLatin1Char('x') : QString(), 6)
                 .arg(goal.text(), -34)
                 .arg(held ? QStringLiteral("yes") : QStringLiteral("FAILS"));
    m_out.flush();
}

void Report::note(const QString &text)
{
    m_out << QStringLiteral("   %1\n").arg(text);
    m_out.flush();
}

void Report::heading(const QString &text)
{
    m_out << QStringLiteral("-- %1\n").arg(text);
    m_out.flush();
}

int Report::judgeFlatness(QTextStream &out)
{
    int failures = 0;
    bool headed = false;
    for (const auto &[name, sizes] : flatFigures()) {
        if (sizes.size() < 2)
            continue;
        if (!headed) {
            out << QStringLiteral("\n== flat over the years: the largest history's figure within"
                                  " 1.5 times the smallest's (or 1 ms of it) ==\n");
            headed = true;
        }
        // Ordered by years, not by time, so the sizes may have run in any order.
        auto [least, most] = std::minmax_element(
            sizes.begin(), sizes.end(),
            [](const FlatFigure &a, const FlatFigure &b) { return a.years < b.years; });
        const double growth = least->value > 0 ? most->value / least->value : 1;
        // 0.4 ms growing to 0.9 is 2.25x but only 0.5 ms more, so it holds; 10 ms growing to 16
        // fails both tests.
        const bool held = growth <= 1.5 || most->value - least->value <= 1;
        if (!held)
            ++failures;
        out << QStringLiteral("%1 %2 at %3 years, %4 at %5 years: %6x  %7\n")
                   .arg(name, -58)
                   .arg(number(least->value, least->goal.unit))
                   .arg(least->years)
                   .arg(number(most->value, most->goal.unit))
                   .arg(most->years)
                   .arg(growth, 0, 'f', 2)
                   .arg(held ? QStringLiteral("yes") : QStringLiteral("FAILS"));
    }
    out.flush();
    return failures;
}

} // namespace bench
