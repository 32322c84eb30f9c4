#include "platform/ui/Guard.h"
#include "platform/ui/Dialogs.h"

namespace ui
{

namespace
{
// What reaches the slots' guard: failures no form gave words of its own, and programming errors.
Q_LOGGING_CATEGORY(lcGuard, "clinic.ui", QtInfoMsg)
} // namespace

bool guard(const std::function<void()> &body)
{
    try {
        body();
        return true;
    } catch (const Failure &e) {
        qCWarning(lcGuard).noquote() << e.message();
        error(e.message());
    } catch (const std::exception &e) {
        qCCritical(lcGuard).noquote() << "programming error:" << e.what();
        error(QString::fromUtf8(e.what()));
    } catch (...) {
        qCCritical(lcGuard) << "programming error: an exception of an unknown type";
        error(QStringLiteral("Unknown error"));
    }
    return false;
}

bool attempt(const QLoggingCategory &log, const QString &shown, const std::function<void()> &body)
{
    try {
        body();
        return true;
    } catch (const platform::ConnectionFailure &e) {
        // The form's own words, and why: the server, not the data, is what failed.
        qCWarning(log).noquote() << e.message();
        message(shown + QLatin1Char('\n') + e.message());
    } catch (const Failure &e) {
        qCWarning(log).noquote() << e.message();
        message(shown);
    }
    return false;
}

} // namespace ui
