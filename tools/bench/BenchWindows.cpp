#include "tools/bench/BenchWindows.h"
#include "platform/ui/Dialogs.h"

#include <QApplication>

namespace bench
{

namespace
{

class SilentUi : public ui::Handler
{
public:
    ui::Answer ask(const ui::Prompt &) override { return {}; }
};

void quietPlatform(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg && !message.contains(QLatin1String("propagateSizeHints")) &&
        !message.contains(QLatin1String("XDG_RUNTIME_DIR")))
        QTextStream(stderr) << message << '\n';
}

// The window painted as after a run: every part of it drawn afresh (a repaint of the window
// alone leaves its lists' viewports and scroll bars as they were drawn).
void paintAfresh(QWidget *window)
{
    for (QWidget *w : window->findChildren<QWidget *>())
        w->update();
    window->repaint();
}

} // namespace

void quietBench()
{
    static SilentUi silent;
    ui::setHandler(&silent);
    qInstallMessageHandler(quietPlatform);
}

void openWindow(QWidget *w)
{
    w->resize(1366, 768);
    w->show();
    QApplication::processEvents();
}

void timeWindowFigure(Context &c, Report &r, const WindowFigure &f)
{
    const auto ours = [&](int) {
        f.run();
        if (f.painted)
            f.window->repaint();
    };
    ours(0); // warm, as a working desk's cache would be
    QList<RawStep> first, steady;
    {
        StatementRecorder recorder;
        ours(0);
        first = recorder.take();
        ours(0);
        steady = recorder.take();
    }
    if (steady.isEmpty()) {
        r.note(f.name + QStringLiteral(": the run ran no statement"));
        return;
    }
    if (qEnvironmentVariableIsSet("CLINIC_BENCH_SHOW_STEPS"))
        for (const RawStep &s : steady)
            QTextStream(stderr) << f.name << " | " << s.byIndex.size() << " values | "
                                << (s.firstRowOnly ? "first row | " : "") << s.sql.left(200)
                                << '\n';
    // The raw side's own warm-up makes the work tables the run fills.
    c.raw->run(first);
    const Timing t = timeByTurns(c.runs, ours, [&](int) { c.raw->run(steady); });
    Goal goal = f.goal;
    if (f.painted && goal.what.isEmpty())
        goal.timedTo(QStringLiteral("painted"));
    if (f.painted && goal.maxRatio > 0) {
        // Painting the window is work the raw side has no part in: its time, taken over rows
        // already read, is allowed beside the raw side.
        const double paintMs = timeByTurns(
                                   c.runs, [&](int) { paintAfresh(f.window); }, {}, 1000)
                                   .ours;
        goal.nearMs += paintMs;
        r.line(f.name, t, goal);
        r.note(QStringLiteral("the window paints in %1 ms, allowed beside the raw side")
                   .arg(paintMs, 0, 'f', 1));
        return;
    }
    r.line(f.name, t, goal);
}

} // namespace bench
