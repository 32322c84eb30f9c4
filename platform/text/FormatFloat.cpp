#include "platform/text/FormatFloat.h"

#include <QLocale>
#include <algorithm>
#include <charconv>
#include <cmath>

namespace text
{
namespace
{

struct MaskShape {
    int minIntDigits = 0; // '0's before the point
    int minDecimals = 0;  // '0's after the point
    int maxDecimals = 0;  // '0's and '#'s after the point
    bool thousands = false;
    QString prefix, suffix; // literal text around the digits
};

// A grid formats every cell it paints or measures: the mask is read with plain loops, never
// a regular expression compiled at each call.
bool isMaskDigit(QChar c)
{
    return c == QLatin1Char('#') || c == QLatin1Char('0') || c == QLatin1Char(',') ||
           c == QLatin1Char('.');
}

bool hasNonZeroDigit(const QString &digits)
{
    return std::any_of(digits.begin(), digits.end(),
                       [](QChar c) { return c >= QLatin1Char('1') && c <= QLatin1Char('9'); });
}

MaskShape parseMask(const QString &mask)
{
    MaskShape s;
    const auto at = std::find_if(mask.begin(), mask.end(), isMaskDigit);
    if (at == mask.end()) {
        s.prefix = mask;
        return s;
    }
    const int first = int(at - mask.begin());
    int last = first;
    for (int i = first; i < mask.size(); ++i)
        if (isMaskDigit(mask[i]))
            last = i;
    s.prefix = mask.left(first);
    s.suffix = mask.mid(last + 1);
    bool afterPoint = false;
    for (int i = first; i <= last; ++i) {
        const QChar c = mask[i];
        if (c == QLatin1Char('.'))
            afterPoint = true;
        else if (c == QLatin1Char(','))
            s.thousands = true;
        else if (c == QLatin1Char('0')) {
            if (afterPoint) {
                ++s.maxDecimals;
                s.minDecimals = s.maxDecimals;
            } else {
                ++s.minIntDigits;
            }
        } else if (c == QLatin1Char('#') && afterPoint) {
            ++s.maxDecimals;
        }
    }
    return s;
}

// Digits of |value| rounded half-up to `decimals` places, from its 15 significant digits.
// Returns the integer part and the fraction digits.
void roundedDigits(double value, int decimals, QString &intPart, QString &fracPart)
{
    // to_chars never looks at the C locale, unlike printf, whose decimal point follows
    // LC_NUMERIC (which QCoreApplication sets from the environment).
    char buf[64];
    const auto end =
        std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14)
            .ptr;
    // buf: d.dddddddddddddde[+-]xx
    QString mantissa = QString::fromLatin1(buf, int(end - buf));
    const int e = mantissa.indexOf(QLatin1Char('e'));
    const int exponent = mantissa.mid(e + 1).toInt();
    QString digits = mantissa.left(e).remove(QLatin1Char('.')); // 15 digits
    // Place the point: value = 0.digits * 10^(exponent+1)
    int pointPos = exponent + 1;
    if (pointPos < 0) {
        digits = QString(-pointPos, QLatin1Char('0')) + digits;
        pointPos = 0;
    }
    if (digits.size() < pointPos)
        digits += QString(pointPos - digits.size(), QLatin1Char('0'));
    const int keep = pointPos + decimals;
    if (digits.size() < keep)
        digits += QString(keep - digits.size(), QLatin1Char('0'));
    const bool roundUp = digits.size() > keep && digits[keep] >= QLatin1Char('5');
    digits.truncate(keep);
    if (roundUp) {
        int i = keep - 1;
        for (; i >= 0; --i) {
            if (digits[i] == QLatin1Char('9')) {
                digits[i] = QLatin1Char('0');
            } else {
                digits[i] = QChar(digits[i].unicode() + 1);
                break;
            }
        }
        if (i < 0) {
            digits.prepend(QLatin1Char('1'));
            ++pointPos;
        }
    }
    intPart = digits.left(pointPos);
    fracPart = digits.mid(pointPos);
    while (intPart.size() > 1 && intPart.startsWith(QLatin1Char('0')))
        intPart.remove(0, 1);
    if (intPart == QLatin1String("0"))
        intPart.clear();
}

} // namespace

QString formatFloat(const QString &mask, double value)
{
    const MaskShape s = parseMask(mask);
    if (!std::isfinite(value))
        return QString::number(value);
    QString intPart, frac;
    roundedDigits(value, s.maxDecimals, intPart, frac);
    // Optional '#' decimals drop their trailing zeros.
    while (frac.size() > s.minDecimals && frac.endsWith(QLatin1Char('0')))
        frac.chop(1);
    if (intPart.size() < s.minIntDigits)
        intPart = QString(s.minIntDigits - intPart.size(), QLatin1Char('0')) + intPart;
    if (s.thousands) {
        for (int i = intPart.size() - 3; i > 0; i -= 3)
            intPart.insert(i, QLatin1Char(','));
    }
    const bool zero = !hasNonZeroDigit(intPart) && !hasNonZeroDigit(frac);
    QString out = intPart;
    if (!frac.isEmpty())
        out += QLatin1Char('.') + frac;
    if (value < 0 && !zero)
        out.prepend(QLatin1Char('-'));
    return s.prefix + out + s.suffix;
}

bool parseFloat(const QString &text, double &value)
{
    // The C locale: '.' as the point and no thousands separators, whatever the machine's
    // locale; blanks around the number are allowed.
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double v = c.toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(v))
        return false;
    value = v;
    return true;
}

double roundTo(double value, int decimals)
{
    QString intPart, frac;
    roundedDigits(value, decimals, intPart, frac);
    const double r = (intPart.isEmpty() ? QStringLiteral("0") : intPart)
                         .append(QLatin1Char('.'))
                         .append(frac)
                         .toDouble();
    return value < 0 ? -r : r;
}

} // namespace text
