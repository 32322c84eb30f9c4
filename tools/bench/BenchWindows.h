#pragma once
// A window's figure, for the report windows and look-ups: its run as its button runs it and the
// window painted, as the clinic sees it, by turns with the statements that run ran, recorded on
// the window's own connection and replayed through the C library. The window's painting, timed
// over rows already read, is allowed beside the raw side.

#include "tools/bench/BenchContext.h"

#include <QWidget>
#include <functional>

namespace bench
{

struct WindowFigure {
    QString name;
    QWidget *window = nullptr;
    std::function<void()> run; // one run, as the window's button does it
    Goal goal;
    bool painted = true; // the time runs until the window is painted
};

void timeWindowFigure(Context &c, Report &r, const WindowFigure &f);

// Nobody answers the windows' questions during the bench: every message is taken as read and
// every preview closed at once; the offscreen platform's notes about window sizes are dropped.
// For the process's life.
void quietBench();

// Shows a window as the menu opens it, at the main window's size, for its first activation.
void openWindow(QWidget *w);

} // namespace bench
