#pragma once
// Numbers on the register cards and stock figures: the shortest decimal form, without
// thousands separators or exponent (12, 7.5, -3, 1000000); an empty column shows empty.

#include <QString>
#include <QVariant>

namespace registers
{

QString plainNumber(double value);
QString plainNumber(const QVariant &value); // empty text for a null value

} // namespace registers
