#pragma once
// The program's own failure type: database errors, file errors, refused input. An operation
// that can fail throws it; the form that ran the operation shows its own message and logs the
// original text. A programming error (a misspelt field, a broken invariant) is no Failure: it
// is a std::logic_error and reaches the slot's guard with its own text.

#include <QString>
#include <stdexcept>

namespace platform
{

class Failure : public std::runtime_error
{
public:
    explicit Failure(const QString &message);
    QString message() const;
};

// The database server cannot be reached, or the link to it broke under a statement; the message
// says so in the user's own words.
class ConnectionFailure : public Failure
{
public:
    using Failure::Failure;
};

[[noreturn]] void fail(const QString &message);

} // namespace platform

namespace ui
{
// The failure type and its thrower, under the names the forms have always used.
using Failure = platform::Failure;
using platform::fail;
} // namespace ui
