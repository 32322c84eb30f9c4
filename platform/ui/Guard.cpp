#include "platform/ui/Guard.h"
#include "platform/ui/Dialogs.h"

namespace ui
{

bool guard(const std::function<void()> &body)
{
    try {
        body();
        return true;
    } catch (const std::exception &e) {
        error(QString::fromUtf8(e.what()));
    } catch (...) {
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
