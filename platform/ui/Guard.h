#pragma once
// A failure inside an event handler never escapes the slot: the handler body runs inside
// guard(), which shows the error's own message in the error box and ends that handler.

#include "platform/Failure.h"

#include <QLoggingCategory>
#include <QString>
#include <functional>

namespace ui
{

// Runs body; a failure shows the error box. Returns false when body failed.
bool guard(const std::function<void()> &body);

// Runs an operation that can fail. A Failure shows the form's message `shown` and writes the
// original error to `log` (a lost server connection adds its own line saying so); anything else
// (a programming error) goes on to the slot's guard.
// Returns false when the operation failed.
bool attempt(const QLoggingCategory &log, const QString &shown, const std::function<void()> &body);

} // namespace ui
