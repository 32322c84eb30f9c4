/*
 * Times statements by difference: the same steps become two scripts, one with the real statements
 * and one with "select 1;" in their place, and each script is fed to a sqlite3 process of its own.
 * What the two runs share, such as process start and setting parameters, cancels out. A shell that
 * exits non-zero or writes to its error output ends the measurement through ui::fail.
 */
#include "tools/bench/ShellTimer.h"
#include "platform/ui/Guard.h"

#include <QElapsedTimer>
#include <QProcess>
#include <algorithm>

namespace bench
{

namespace
{

QString parameterLine(const QString &name, const QVariant &value)
{
    const bool isText = value.typeId() == QMetaType::QString;
    QString v = value.toString();
    // Text needs two layers of quotes: the outer pair keeps it one argument of the dot command,
    // the inner makes it an SQL string. O'Brien becomes "'O''Brien'", and the text 007 stays text
    // instead of turning into the number 7.
    if (isText)
        v = QStringLiteral("\"'") + v.replace(QLatin1Char('\''), QStringLiteral("''")) +
            QStringLiteral("'\"");
    return QStringLiteral(".parameter set :%1 %2\n").arg(name, v);
}

QString scriptOf(const ShellStep &s)
{
    QString out;
    for (auto it = s.params.begin(); it != s.params.end(); ++it)
        out += parameterLine(it.key(), it.value());
    return out + s.statements + QLatin1Char('\n');
}

double runScriptMs(const QString &dbFile, const QString &script)
{
    QProcess p;
    QElapsedTimer timer;
    timer.start();
    p.start(QStringLiteral("sqlite3"), {QStringLiteral("-batch"), dbFile});
    if (!p.waitForStarted())
        ui::fail(QStringLiteral("sqlite3 could not be started"));
    p.write(script.toUtf8());
    p.closeWriteChannel();
    p.waitForFinished(-1);
    const double ms = timer.nsecsElapsed() / 1e6;
    const QByteArray err = p.readAllStandardError();
    if (p.exitCode() != 0 || !err.isEmpty())
        ui::fail(QStringLiteral("sqlite3: ") + QString::fromUtf8(err));
    return ms;
}

} // namespace

double shellRunMs(const QString &dbFile, const std::function<ShellStep(int i)> &step, int first,
                  int reps)
{
    const QString head = QStringLiteral(".output /dev/null\n.parameter init\n");
    QString script = head, idle = head;
    for (int r = 0; r < reps; ++r) {
        const ShellStep s = step(first + r);
        script += scriptOf(s);
        idle += scriptOf({s.params, QStringLiteral("select 1;")});
    }
    const double idleMs = runScriptMs(dbFile, idle);
    // With 130 ms for the script, 30 ms idle and 50 reps, the result is 2 ms. Noise can make the
    // idle run the slower one, hence the floor of zero. reps is the divisor, so it must be
    // positive.
    return std::max(0.0, (runScriptMs(dbFile, script) - idleMs) / reps);
}

} // namespace bench
