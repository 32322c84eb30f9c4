/*
 * Converts doubles to Money in whole ten-thousandths; ofRow first rounds to two decimals by
 * formatting and parsing back, so 12.3456 becomes 123500 units, against 123456 through ofAmount.
 */
#include "stock/billing/BillingMoney.h"
#include "platform/text/FormatFloat.h"

#include <cmath>

namespace billing
{

Money Money::ofRow(double amount)
{
    double rounded = 0;
    text::parseFloat(text::formatFloat(QStringLiteral("########0.00"), amount), rounded);
    return ofAmount(rounded);
}

Money Money::ofAmount(double amount)
{
    Money m;
    m.m_units = std::llround(amount * 10000.0);
    return m;
}

QString Money::text(const QString &mask) const
{
    return text::formatFloat(mask, value());
}

} // namespace billing
