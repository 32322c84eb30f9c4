#include "platform/text/TypedNumber.h"
#include "platform/text/FormatFloat.h"
#include "platform/ui/Guard.h"

namespace text
{

namespace
{
bool withinRule(double value, NumberRule rule)
{
    switch (rule) {
    case NumberRule::Any:
        return true;
    case NumberRule::NotNegative:
        return value >= 0;
    case NumberRule::Positive:
        return value > 0;
    }
    return false;
}
} // namespace

bool typedNumber(const QString &text, NumberRule rule, double &value)
{
    double v = 0;
    if (!parseFloat(text, v) || !withinRule(v, rule))
        return false;
    value = v;
    return true;
}

double typedNumberOrFail(const QString &text, NumberRule rule)
{
    double v = 0;
    if (!parseFloat(text, v))
        ui::fail(QStringLiteral("'%1' ไม่ใช่ตัวเลข").arg(text));
    if (!withinRule(v, rule))
        ui::fail(rule == NumberRule::Positive ? QStringLiteral("'%1' ต้องมากกว่า 0").arg(text)
                                              : QStringLiteral("'%1' ต้องไม่ติดลบ").arg(text));
    return v;
}

} // namespace text
