#pragma once
// A failure inside an event handler never escapes the slot: the handler body runs inside
// guard(), which shows the error's own message in the error box and ends that handler.

#include <QString>
#include <functional>
#include <stdexcept>

namespace ui
{

// The failure type of our own code: database errors, file errors, refused input.
class Failure : public std::runtime_error
{
public:
    explicit Failure(const QString &message);
    QString message() const;
};

// Runs body; a failure shows the error box. Returns false when body failed.
bool guard(const std::function<void()> &body);

[[noreturn]] void fail(const QString &message);

} // namespace ui
