/*
 * Converts doubles to whole ten-thousandths on entry and back for display.
 */
#include "core/text/Money.h"
#include "platform/text/FormatFloat.h"

#include <cmath>

Money::Money(double amount, Rounding rounding)
{
    // 2.346 becomes 2.35 here and is held as 23500.
    if (rounding == Rounding::TwoDecimals)
        text::parseFloat(text::formatFloat(QStringLiteral("########0.00"), amount), amount);
    m_units = std::llround(text::roundTo(amount, 4) * 10000.0);
}

QString Money::text(const QString &mask) const
{
    return text::formatFloat(mask, value());
}
