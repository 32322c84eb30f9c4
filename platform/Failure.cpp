/*
 * Holds the message as UTF-8 in the standard exception and converts it back when read.
 */
#include "platform/Failure.h"

namespace platform
{

Failure::Failure(const QString &message) : std::runtime_error(message.toStdString()) {}

QString Failure::message() const
{
    return QString::fromStdString(what());
}

void fail(const QString &message)
{
    throw Failure(message);
}

} // namespace platform
