/*
 * Turns an amount given as text into Thai or English words. The amount is parsed, rounded to two
 * decimals and cut into three groups of three digits plus the satang; each group above zero is put
 * into words by its own routine, and the parts are joined with the blanks the printouts expect.
 * Bad or too large input fails before any words are built. The group routines are also callable
 * alone, so they clean up their own input.
 */
#include "core/text/BahtText.h"

#include "platform/text/FormatFloat.h"
#include "platform/ui/Guard.h"

namespace
{

// Indexed by the digit. Zero is empty so that 20 or 300 gets no word for its zero places.
const char *const thaiDigits[] = {"", "หนึ่ง", "สอง", "สาม", "สี่", "ห้า", "หก", "เจ็ด", "แปด", "เก้า"};

const char *const engOnes[] = {"",        "one",     "two",       "three",    "four",
                               "five",    "six",     "seven",     "eight",    "nine",
                               "ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                               "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
// Indexed by the tens digit; the first two stay empty because numbers below 20 come from engOnes.
const char *const engTens[] = {"",      "",      "twenty",  "thirty", "forty",
                               "fifty", "sixty", "seventy", "eighty", "ninety"};

QString thaiDigit(int d)
{
    return QString::fromUtf8(thaiDigits[d]);
}

// Thai words of 0 to 99: 11 is สิบเอ็ด, 21 ยี่สิบเอ็ด, 47 สี่สิบเจ็ด.
QString thaiUpTo99(int n)
{
    // A lone 1 leaves here as หนึ่ง; the เอ็ด form below applies only after a tens word.
    if (n < 10)
        return thaiDigit(n);
    const int tens = n / 10, units = n % 10;
    QString words = tens == 1   ? QStringLiteral("สิบ")
                    : tens == 2 ? QStringLiteral("ยี่สิบ")
                                : thaiDigit(tens) + QStringLiteral("สิบ");
    words += units == 1 ? QStringLiteral("เอ็ด") : thaiDigit(units);
    return words;
}

// English words of 0 to 99: "twenty-one", "ninety".
QString engUpTo99(int n)
{
    if (n < 20)
        return QString::fromLatin1(engOnes[n]);
    QString words = QString::fromLatin1(engTens[n / 10]);
    // A zero units digit must add no hyphen: 40 is "forty", 42 "forty-two".
    if (n % 10)
        words += QLatin1Char('-') + QString::fromLatin1(engOnes[n % 10]);
    return words;
}

// The hundreds, tens and units digits of one group; bc() is the number below the hundreds, 34 for
// "234".
struct Group {
    int a = 0, b = 0, c = 0;
    int bc() const { return b * 10 + c; }
};

Group digitsOf(const QString &group)
{
    // Padding guarantees the three characters indexed below: "7" becomes "007", and of a longer
    // text only the last three count. A character that is not a digit reads as 0.
    const QString g = QStringLiteral("%1").arg(group.trimmed(), 3, QLatin1Char('0')).right(3);
    auto digit = [&](int i) {
        const QChar ch = g[i];
        return ch >= QLatin1Char('0') && ch <= QLatin1Char('9') ? ch.unicode() - '0' : 0;
    };
    return {digit(0), digit(1), digit(2)};
}

// Anything but 1 to 99 becomes 0, which keeps the word table indexes in range; the callers then
// print the unit alone.
int satangCount(const QString &satang)
{
    bool ok = false;
    const int s = satang.trimmed().toInt(&ok);
    return ok && s >= 1 && s <= 99 ? s : 0;
}

// The amount rewritten as "000000000.00": the three groups and the satang.
struct Amount {
    bool positive = false;
    QString millions, thousands, units;
    int satang = 0;
};

// "1234.56" becomes "000001234.56", hence "000", "001", "234" and 56 satang. For zero or less,
// positive stays false and the groups stay empty.
Amount splitAmount(const QString &text)
{
    double value = 0;
    if (!text::parseFloat(text, value))
        ui::fail(QStringLiteral("'%1' ไม่ใช่จำนวนเงิน").arg(text));
    // Rounding precedes both limit checks: 0.004 counts as zero, and an amount that rounds up to
    // 1,000,000,000.00 is refused. Ten whole digits would shift the fixed positions cut below.
    const double rounded = text::roundTo(value, 2);
    Amount a;
    if (rounded <= 0)
        return a;
    if (rounded >= 1e9)
        ui::fail(QStringLiteral("จำนวนเงิน %1 มากเกินกว่าจะเขียนเป็นตัวอักษรได้ "
                                "สูงสุด 999,999,999.99")
                     .arg(text::formatFloat(QStringLiteral("###,###,###,##0.00"), value)));
    const QString digits = text::formatFloat(QStringLiteral("000000000.00"), rounded);
    a.positive = true;
    a.millions = digits.mid(0, 3);
    a.thousands = digits.mid(3, 3);
    a.units = digits.mid(6, 3);
    a.satang = digits.mid(10, 2).toInt();
    return a;
}

// The parts joined as the printouts show them: an amount below a million begins with a blank.
QString joinParts(const QString &millions, const QString &thousands, const QString &units)
{
    // The blank before units is added even when both other parts are empty, which gives the
    // leading blank.
    QString out = millions;
    if (!thousands.isEmpty())
        out += QLatin1Char(' ') + thousands;
    return out + QLatin1Char(' ') + units;
}

} // namespace

QString ThaiHundredsText(const QString &group)
{
    const Group g = digitsOf(group);
    QString words;
    if (g.a)
        words = thaiDigit(g.a) + QStringLiteral("ร้อย");
    // 101 is หนึ่งร้อยหนึ่ง: a units digit after the hundreds is never เอ็ด.
    return words + (g.bc() < 10 ? thaiDigit(g.c) : thaiUpTo99(g.bc()));
}

// Each digit carries its own place word, so "234" is สองแสนสามหมื่นสี่พัน and the caller adds no
// unit after the group.
QString ThaiThousandsText(const QString &group)
{
    const Group g = digitsOf(group);
    QString words;
    if (g.a)
        words += thaiDigit(g.a) + QStringLiteral("แสน");
    if (g.b)
        words += thaiDigit(g.b) + QStringLiteral("หมื่น");
    if (g.c)
        words += thaiDigit(g.c) + QStringLiteral("พัน");
    return words;
}

QString ThaiMillionsText(const QString &group)
{
    return ThaiHundredsText(group);
}

// The blank after "hundred" stays even when nothing follows: "200" gives "two hundred ".
QString EngHundredsText(const QString &group)
{
    const Group g = digitsOf(group);
    QString words;
    if (g.a)
        words = engUpTo99(g.a) + QStringLiteral(" hundred ");
    return words + engUpTo99(g.bc() < 10 ? g.c : g.bc());
}

QString EngThousandsText(const QString &group)
{
    return EngHundredsText(group);
}

QString EngMillionsText(const QString &group)
{
    return EngHundredsText(group);
}

QString ThaiSatangText(const QString &satang)
{
    return thaiUpTo99(satangCount(satang)) + QStringLiteral("สตางค์ ");
}

QString EngStangText(const QString &satang)
{
    return engUpTo99(satangCount(satang)) + QStringLiteral(" Stang ");
}

QString ThaiBahtText(const QString &amount)
{
    const Amount a = splitAmount(amount);
    if (!a.positive)
        return QStringLiteral("ศูนย์บาทถ้วน");
    const QString millions =
        a.millions.toInt() > 0 ? ThaiMillionsText(a.millions) + QStringLiteral("ล้าน") : QString();
    const QString thousands = a.thousands.toInt() > 0 ? ThaiThousandsText(a.thousands) : QString();
    // The currency word stands even when the last group is zero: 2,000,000 gives "สองล้าน
    // บาทถ้วน".
    QString units = a.units.toInt() > 0 ? ThaiHundredsText(a.units) + QStringLiteral("บาท")
                                        : QStringLiteral("บาท");
    units += a.satang ? QLatin1Char(' ') + ThaiSatangText(QString::number(a.satang))
                      : QStringLiteral("ถ้วน");
    return joinParts(millions, thousands, units);
}

QString EngBahtText(const QString &amount)
{
    const Amount a = splitAmount(amount);
    if (!a.positive)
        return QStringLiteral("0 Baht only");
    // A zero group is left out together with its unit word. The blanks around the units are part
    // of the printed text: 5,000,000 gives "five million  Baht Only ".
    const QString millions = a.millions.toInt() > 0
                                 ? EngMillionsText(a.millions) + QStringLiteral(" million ")
                                 : QString();
    const QString thousands = a.thousands.toInt() > 0
                                  ? EngThousandsText(a.thousands) + QStringLiteral(" thousand ")
                                  : QString();
    QString units = a.units.toInt() > 0 ? EngHundredsText(a.units) + QStringLiteral(" Baht")
                                        : QStringLiteral("Baht");
    units += a.satang ? QStringLiteral(" and ") + EngStangText(QString::number(a.satang))
                      : QStringLiteral(" Only ");
    return joinParts(millions, thousands, units);
}
