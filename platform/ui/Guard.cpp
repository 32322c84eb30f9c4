#include "platform/ui/Guard.h"
#include "platform/ui/Dialogs.h"

namespace ui
{

Failure::Failure(const QString &message) : std::runtime_error(message.toStdString()) {}

QString Failure::message() const
{
    return QString::fromStdString(what());
}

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

void fail(const QString &message)
{
    throw Failure(message);
}

} // namespace ui
