#include "tools/bench/BenchReport.h"

#include <QElapsedTimer>
#include <QFile>
#include <algorithm>

namespace bench
{

namespace
{
// A raw figure below this is mostly the timer and the call: its ratio says little.
constexpr double rawResolutionMs = 0.02;
} // namespace

double median(QVector<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

static double timeOnce(const std::function<void(int)> &f, int i)
{
    QElapsedTimer t;
    t.start();
    f(i);
    return t.nsecsElapsed() / 1e6;
}

Timing timeByTurns(int runs, const std::function<void(int)> &ours,
                   const std::function<void(int)> &raw)
{
    ours(0);
    if (raw)
        raw(0);
    QVector<double> o, r;
    const int batch = 5;
    for (int i = 1; i <= runs;) {
        const int end = std::min(runs + 1, i + batch);
        for (int k = i; k < end; ++k)
            o << timeOnce(ours, k);
        if (raw)
            for (int k = i; k < end; ++k)
                r << timeOnce(raw, k);
        i = end;
    }
    return {median(o), raw ? median(r) : -1};
}

double residentMegabytes()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &l : f.readAll().split('\n'))
        if (l.startsWith("VmRSS:"))
            return l.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    return -1;
}

Report::Report(QTextStream &out, const QString &size) : m_out(out), m_size(size)
{
    m_out << QStringLiteral("\n== %1 ==\n").arg(size);
    m_out << QStringLiteral("%1 %2 %3 %4  %5  %6\n")
                 .arg(QStringLiteral("figure"), -46)
                 .arg(QStringLiteral("ours"), 10)
                 .arg(QStringLiteral("raw"), 10)
                 .arg(QStringLiteral("ratio"), 6)
                 .arg(QStringLiteral("goal"), -22)
                 .arg(QStringLiteral("holds"));
    m_out.flush();
}

void Report::line(const QString &name, const Timing &t, const Goal &goal)
{
    const bool hasRaw = goal.maxRatio > 0 && t.raw >= 0;
    const bool judgeRatio = hasRaw && t.raw >= rawResolutionMs;
    const double ratio = hasRaw && t.raw > 0 ? t.ours / t.raw : 0;
    const bool held = t.ours < goal.maxMs && (!judgeRatio || ratio <= goal.maxRatio);
    if (!held)
        ++m_failures;
    QString goalText = QStringLiteral("< %1 %2").arg(goal.maxMs).arg(goal.unit);
    if (goal.maxRatio > 0)
        goalText += QStringLiteral(", <= %1x raw").arg(goal.maxRatio);
    m_out << QStringLiteral("%1 %2 %3 %4  %5  %6\n")
                 .arg(name, -46)
                 .arg(QString::number(t.ours, 'f', 3) + ' ' + goal.unit, 10)
                 .arg(hasRaw ? QString::number(t.raw, 'f', 3) + QStringLiteral(" ms") : QString(),
                      10)
                 .arg(judgeRatio ? QString::number(ratio, 'f', 2)
                      : hasRaw   ? QStringLiteral("(n/j)")
                                 : QString(),
                      6)
                 .arg(goalText, -22)
                 .arg(held ? QStringLiteral("yes") : QStringLiteral("NO"));
    m_out.flush();
}

void Report::note(const QString &text)
{
    m_out << QStringLiteral("   %1\n").arg(text);
    m_out.flush();
}

} // namespace bench
