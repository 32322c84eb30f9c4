/*
 * Turns typed text into a double in two steps: parseFloat settles whether it is a finite number,
 * then withinRule checks its sign. The refusing functions share both steps, so they agree on what
 * is accepted.
 */
#include "platform/text/TypedNumber.h"
#include "platform/Failure.h"
#include "platform/text/FormatFloat.h"

#include <QLocale>
#include <cmath>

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
    // Reached only by a value outside the enum, which is refused.
    return false;
}
} // namespace

bool typedNumber(const QString &text, NumberRule rule, double &value)
{
    double v = 0;
    if (!parseFloat(text, v) || !withinRule(v, rule))
        return false;
    // Written only on success, so a refused text leaves the caller's value as it was.
    value = v;
    return true;
}

double typedNumberOrFail(const QString &text, NumberRule rule)
{
    const QString why = numberRefusal(text, rule);
    if (!why.isEmpty())
        platform::fail(why);
    double v = 0;
    // The result can go unchecked: numberRefusal has already parsed this same text.
    parseFloat(text, v);
    return v;
}

QString numberRefusal(const QString &text, NumberRule rule)
{
    double v = 0;
    if (!parseFloat(text, v))
        return QStringLiteral("'%1' ไม่ใช่ตัวเลข").arg(text);
    // Any refuses no finite number, so the other branch here means NotNegative: "0" passes that
    // rule but fails Positive.
    if (!withinRule(v, rule))
        return rule == NumberRule::Positive ? QStringLiteral("'%1' ต้องมากกว่า 0").arg(text)
                                            : QStringLiteral("'%1' ต้องไม่ติดลบ").arg(text);
    return QString();
}

bool writtenAsNumber(const QString &text)
{
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double v = c.toDouble(text.trimmed(), &ok);
    // Qt reads "nan" and "inf" as numbers, and answers an infinity for one too large to hold.
    return ok || std::isinf(v);
}

} // namespace text
