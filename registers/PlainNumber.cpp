#include "registers/PlainNumber.h"

#include <QLocale>
#include <cmath>

namespace registers
{

QString plainNumber(double value)
{
    // Sums of fractional quantities carry binary noise (0.1 + 0.2); six places is finer than
    // any unit or price the clinic uses.
    double rounded = std::round(value * 1e6) / 1e6;
    if (rounded == 0)
        rounded = 0; // no "-0"
    return QString::number(rounded, 'f', QLocale::FloatingPointShortest);
}

QString plainNumber(const QVariant &value)
{
    return value.isNull() ? QString() : plainNumber(value.toDouble());
}

} // namespace registers
