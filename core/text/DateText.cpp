/*
 * Converts between Buddhist-era date texts and QDate, checks typed dates, and computes ages and
 * the ends of credit and warranty terms. Texts are read at fixed character positions. A term label
 * is looked up in a table; day terms then go through QDate and the real calendar, while month and
 * year terms are worked out on the day, month and year numbers with DaysInMonthOf. The Try and Is
 * date checks are silent, whereas ThaiStrToDate tells the user why a text was refused.
 */
#include "core/text/DateText.h"

#include "platform/text/FormatFloat.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

namespace
{

constexpr int BuddhistEraOffset = 543;

QString twoDigits(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// Puts the numbers together without checking them, so callers must pass a real day and month.
QString dateText(int day, int month, int thaiYear)
{
    return twoDigits(day) + QLatin1Char('/') + twoDigits(month) + QLatin1Char('/') +
           QString::number(thaiYear);
}

// A whole number as the class library reads one: blanks may lead, then digits only.
bool readInt(const QString &part, int &value)
{
    int i = 0;
    while (i < part.size() && part[i] == QLatin1Char(' '))
        ++i;
    if (i == part.size())
        return false;
    int n = 0;
    for (; i < part.size(); ++i) {
        // The limit on n is tested before multiplying: at most 99,999,999 * 10 + 9 is stored,
        // which fits an int. A blank after the first digit is refused, so " 5" reads as 5 but "5 "
        // does not.
        if (part[i] < QLatin1Char('0') || part[i] > QLatin1Char('9') || n > 99999999)
            return false;
        n = n * 10 + (part[i].unicode() - '0');
    }
    // Written only on success; a failed read leaves the caller's value as it was.
    value = n;
    return true;
}

int intOrFail(const QString &part)
{
    int n = 0;
    if (!readInt(part, n))
        ui::fail(QStringLiteral("'%1' ไม่ใช่ตัวเลขจำนวนเต็ม").arg(part));
    return n;
}

struct DateParts {
    int day = 0, month = 0, thaiYear = 0;
};

// Day, month and year of a date text at their fixed places; fails when one is no number.
DateParts partsOrFail(const QString &text)
{
    // Only the numbers are read; separators and ranges are not checked here. The day is read
    // first, so its failure is the one reported when several parts are bad.
    return {intOrFail(text.mid(0, 2)), intOrFail(text.mid(3, 2)), intOrFail(text.mid(6, 4))};
}

bool isThaiLeapYear(int thaiYear)
{
    // 2567 is 2024, a leap year. 2443 is 1900 and also counts as one here, though QDate gives that
    // February 28 days.
    return (thaiYear - BuddhistEraOffset) % 4 == 0;
}

void requireMonth(int month)
{
    if (month < 1 || month > 12)
        ui::fail(QStringLiteral("เดือน %1 ไม่อยู่ในช่วง 1 ถึง 12").arg(month));
}

// Month and year that lie months after month/thaiYear (terms of up to 12 months).
void advanceMonths(int &month, int &thaiYear, int months)
{
    // One step back by 12 is enough because month and months are each at most 12: 11/2567 plus 3
    // is month 14, so 2/2568.
    month += months;
    if (month > 12) {
        month -= 12;
        ++thaiYear;
    }
}

QString addDays(const QString &text, int days)
{
    // QDate carries over month and year ends: 30/01/2567 plus 3 days is 02/02/2567.
    return DateToThaiStr(ThaiStrToDate(text).addDays(days));
}

// One row of a term table. count is what gets added to the start date in the unit of kind, so it
// can differ from the number in the label, as the day rows of the warranty table show.
struct Term {
    const char *label;
    enum Kind { Days, Months, Years } kind;
    int count;
};

// Labels must match exactly, blanks and full stops included. The result points into the table
// passed in; nullptr means no such label.
const Term *findTerm(const Term *terms, int n, const QString &label)
{
    for (int i = 0; i < n; ++i)
        if (label == QString::fromUtf8(terms[i].label))
            return &terms[i];
    return nullptr;
}

// Credit terms: the due date lies the days after the document date, or on the last day of
// the month that lies the months after it.
const Term creditTerms[] = {
    {"3 ว.", Term::Days, 3},   {"7 ว.", Term::Days, 7},     {"15 ว.", Term::Days, 15},
    {"30 ว.", Term::Days, 30}, {"45 ว.", Term::Days, 45},   {"60 ว.", Term::Days, 60},
    {"90 ว.", Term::Days, 90}, {"120 ว.", Term::Days, 120}, {"0 ด.", Term::Months, 0},
    {"1 ด.", Term::Months, 1}, {"2 ด.", Term::Months, 2},   {"3 ด.", Term::Months, 3},
    {"4 ด.", Term::Months, 4}, {"5 ด.", Term::Months, 5},   {"6 ด.", Term::Months, 6},
    {"3 D.", Term::Days, 3},   {"7 D.", Term::Days, 7},     {"15 D.", Term::Days, 15},
    {"30 D.", Term::Days, 30}, {"45 D.", Term::Days, 45},   {"60 D.", Term::Days, 60},
    {"90 D.", Term::Days, 90}, {"120 D.", Term::Days, 120}, {"0 M.", Term::Months, 0},
    {"1 M.", Term::Months, 1}, {"2 M.", Term::Months, 2},   {"3 M.", Term::Months, 3},
    {"4 M.", Term::Months, 4}, {"5 M.", Term::Months, 5},   {"6 M.", Term::Months, 6},
};

// Warranty terms count their start day: a 7-day term ends 6 days after it.
const Term warrantyTerms[] = {
    {"3 ว.", Term::Days, 2},   {"7 ว.", Term::Days, 6},     {"15 ว.", Term::Days, 14},
    {"30 ว.", Term::Days, 29}, {"45 ว.", Term::Days, 44},   {"60 ว.", Term::Days, 59},
    {"90 ว.", Term::Days, 89}, {"120 ว.", Term::Days, 119}, {"180 ว.", Term::Days, 179},
    {"1 ด.", Term::Months, 1}, {"2 ด.", Term::Months, 2},   {"3 ด.", Term::Months, 3},
    {"4 ด.", Term::Months, 4}, {"5 ด.", Term::Months, 5},   {"6 ด.", Term::Months, 6},
    {"1 ป.", Term::Years, 1},  {"2 ป.", Term::Years, 2},    {"3 ป.", Term::Years, 3},
};

// Cash, then the terms of the credit-term table whose labels end in one of the unit marks.
QStringList creditTermList(const QString &cash, const QString &days, const QString &months)
{
    // Cash has no row in the table, so DueDateText treats it like an unknown label and returns the
    // document date. The labels keep the table's order, so moving a row there reorders the term
    // boxes.
    QStringList l{cash};
    for (const Term &t : creditTerms) {
        const QString label = QString::fromUtf8(t.label);
        if (label.endsWith(days) || label.endsWith(months))
            l << label;
    }
    return l;
}

} // namespace

const QStringList &CreditTermLabels()
{
    // Built at the first call and kept, so the returned reference stays valid.
    static const QStringList labels =
        creditTermList(QStringLiteral("สด"), QStringLiteral("ว."), QStringLiteral("ด."));
    return labels;
}

const QStringList &CreditTermLabelsEnglish()
{
    static const QStringList labels =
        creditTermList(QStringLiteral("Cash"), QStringLiteral("D."), QStringLiteral("M."));
    return labels;
}

QDate ZeroDate()
{
    return QDate(1899, 12, 30);
}

QString DateToThaiStr(const QDate &date)
{
    // The counterpart of the failure result of ThaiStrToDate: a date that could not be read is
    // written back as an empty box, not as a day in 1899.
    if (!date.isValid() || date == ZeroDate())
        return EmptyThaiDate;
    return dateText(date.day(), date.month(), date.year() + BuddhistEraOffset);
}

ThaiDateParse TryThaiStrToDate(const QString &text, QDate &date)
{
    // The empty date text trims to "/  /", 4 characters, and so counts as incomplete rather than
    // invalid. The positions below refer to the untrimmed text, so extra leading blanks shift the
    // parts and make it invalid.
    if (text.trimmed().size() != 10)
        return ThaiDateParse::Incomplete;
    int day = 0, month = 0, thaiYear = 0;
    if (!readInt(text.mid(0, 2), day) || text.mid(2, 1) != QLatin1String("/") ||
        !readInt(text.mid(3, 2), month) || text.mid(5, 1) != QLatin1String("/") ||
        !readInt(text.mid(6, 4).trimmed(), thaiYear))
        return ThaiDateParse::Invalid;
    const int year = thaiYear - BuddhistEraOffset;
    const QDate d(year, month, day);
    // QDate also accepts years before 1, so the year needs its own test. QDate rejects days the
    // real calendar lacks, such as 29/02/2566.
    if (year < 1 || !d.isValid())
        return ThaiDateParse::Invalid;
    // date is assigned only here; on any other result the caller's variable is unchanged.
    date = d;
    return ThaiDateParse::Converted;
}

QDate ThaiStrToDate(const QString &text)
{
    QDate date;
    switch (TryThaiStrToDate(text, date)) {
    case ThaiDateParse::Converted:
        return date;
    case ThaiDateParse::Incomplete:
        ui::message(QStringLiteral("ข้อมูล วัน เดือน ปี  ไม่ครบ"));
        break;
    case ThaiDateParse::Invalid:
        ui::message(QStringLiteral("ข้ อ ม ู ล วัน เดือน ปี ผิด ต้องตรวจสอบทันที"));
        break;
    }
    return ZeroDate();
}

bool IsThaiDate(const QString &text)
{
    if (text.trimmed().size() != 10)
        return false;
    int day = 0, month = 0, thaiYear = 0;
    if (!readInt(text.mid(0, 2), day) || !readInt(text.mid(3, 2), month) ||
        !readInt(text.mid(6, 4), thaiYear))
        return false;
    // A text with other separators, or a day 0, is no date the rest of the program can read.
    if (text.mid(2, 1) != QLatin1String("/") || text.mid(5, 1) != QLatin1String("/"))
        return false;
    // A month outside 1 to 12 has 0 days, so this one comparison refuses it too.
    return day >= 1 && day <= DaysInMonthOf(month, thaiYear);
}

bool EmptyOrThaiDateAccepted(const QString &text)
{
    // Without its slashes the empty date text is only blanks, so an untouched box passes before
    // the strict checks.
    if (QString(text).remove(QLatin1Char('/')).trimmed().isEmpty())
        return true;
    QDate date;
    if (TryThaiStrToDate(text, date) != ThaiDateParse::Converted) {
        // Called for its message alone; the returned zero date is dropped.
        ThaiStrToDate(text); // shows why the text is no date
        return false;
    }
    if (!IsThaiDate(text)) {
        ui::message(QStringLiteral("ข้ อ ม ู ล วัน เดือน ปี ผิด ต้องตรวจสอบทันที"));
        return false;
    }
    return true;
}

bool IsNumberText(const QString &text)
{
    // Uses the same parser as the amounts in words, so a text accepted here is not refused there
    // as no number.
    double value = 0;
    if (text::parseFloat(text, value))
        return true;
    ui::message(QStringLiteral("ตัวเลข...ไม่ถูกต้อง "));
    return false;
}

QString MonthStartThaiStr(int month, int thaiYear)
{
    requireMonth(month);
    return dateText(1, month, thaiYear);
}

QString MonthEndThaiStr(int month, int thaiYear)
{
    requireMonth(month);
    return dateText(DaysInMonthOf(month, thaiYear), month, thaiYear);
}

// Needs a valid date: an invalid QDate has month 0, which requireMonth refuses.
ThaiDateRange MonthRangeThaiStr(const QDate &day)
{
    const int thaiYear = day.year() + BuddhistEraOffset;
    return {MonthStartThaiStr(day.month(), thaiYear), MonthEndThaiStr(day.month(), thaiYear)};
}

QString AgeText(const QDate &birth, const QDate &reference)
{
    if (reference < birth)
        return QStringLiteral("0 ป-0 ด");
    // Counts calendar months, then takes one off while the birth day has not been reached. Born
    // 20/05/1990, on 10/11/2024: 34 * 12 + 6 = 414, less 1 is 413, shown as 34 years and 5 months.
    int months = (reference.year() - birth.year()) * 12 + (reference.month() - birth.month());
    if (reference.day() < birth.day())
        --months;
    return QStringLiteral("%1 ป-%2 ด").arg(months / 12).arg(months % 12);
}

QString AgeYearsText(const QDate &birth, const QDate &reference)
{
    if (reference < birth)
        return QStringLiteral("0");
    int years = reference.year() - birth.year();
    // The birthday of this year is still ahead. Someone born on 29 February turns a year older on
    // 1 March in a common year.
    if (reference.month() < birth.month() ||
        (reference.month() == birth.month() && reference.day() < birth.day()))
        --years;
    return QString::number(years);
}

QString AgeAtVisitText(const QString &birthText, const QString &visitDateText)
{
    QDate birth, visit;
    if (TryThaiStrToDate(birthText, birth) != ThaiDateParse::Converted ||
        TryThaiStrToDate(visitDateText, visit) != ThaiDateParse::Converted)
        return QString();
    return AgeText(birth, visit);
}

QString DueDateText(const QString &dateText, const QString &term)
{
    // Must come before partsOrFail, which would fail on an empty text. The parameter dateText
    // hides the helper function of that name inside this routine.
    if (dateText.trimmed().isEmpty())
        return QString();
    const DateParts p = partsOrFail(dateText);
    const Term *t = findTerm(creditTerms, int(std::size(creditTerms)), term);
    if (!t)
        return dateText; // cash, an empty or an unknown label
    if (t->kind == Term::Days)
        return addDays(dateText, t->count);
    // The day of the document plays no part: 15/01/2567 gives 31/01/2567 for "0 ด." and 29/02/2567
    // for "1 ด.".
    return MonthEndAfter(p.month, p.thaiYear, t->count);
}

QString TermEndText(const QString &dateText, const QString &term)
{
    // Read before the label is looked up, so an empty date text fails here even with an unknown
    // label, unlike in DueDateText.
    const DateParts p = partsOrFail(dateText);
    const Term *t = findTerm(warrantyTerms, int(std::size(warrantyTerms)), term);
    if (!t)
        return dateText;
    switch (t->kind) {
    case Term::Days:
        // The table already leaves out the start day: 01/01/2567 with "7 ว." adds 6 and ends on
        // 07/01/2567.
        return addDays(dateText, t->count);
    case Term::Months:
        return MonthsAfterDayBefore(p.day, p.month, p.thaiYear, t->count);
    case Term::Years:
        return YearsAfterDayBefore(p.day, p.month, p.thaiYear, t->count);
    }
    return dateText;
}

QString PadTimeStr(const QString &time)
{
    return time.size() == 8 ? time : QLatin1Char('0') + time;
}

QString ZeroPad(const QString &text, int length)
{
    const QString t = text.trimmed();
    // Returning early also keeps the number of zeros below positive. "42" with length 5 becomes
    // "00042".
    if (t.isEmpty() || t.size() >= length)
        return t;
    return QString(length - t.size(), QLatin1Char('0')) + t;
}

int DaysInMonthOf(int month, int thaiYear)
{
    switch (month) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
        return 31;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    case 2:
        return isThaiLeapYear(thaiYear) ? 29 : 28;
    default:
        return 0;
    }
}

QString MonthEndAfter(int month, int thaiYear, int months)
{
    // Changes the local copies of month and year, so the length is looked up for the target month:
    // 11/2567 plus 3 months ends on 28/02/2568.
    advanceMonths(month, thaiYear, months);
    return dateText(DaysInMonthOf(month, thaiYear), month, thaiYear);
}

QString MonthsAfterDayBefore(int day, int month, int thaiYear, int months)
{
    advanceMonths(month, thaiYear, months);
    const int length = DaysInMonthOf(month, thaiYear);
    // Day 0 does not exist, so the term ends with the previous month: 01/01/2567 plus one month is
    // 31/01/2567. When the target is January, that month lies in the year before: 01/12/2567 plus
    // one month is 31/12/2567.
    if (day == 1) {
        // The last day of the month before the target month.
        if (month == 1)
            return dateText(31, 12, thaiYear - 1);
        return dateText(DaysInMonthOf(month - 1, thaiYear), month - 1, thaiYear);
    }
    // The day before exists in every month up to this limit: 15/01/2567 plus one month is
    // 14/02/2567.
    if (day <= 27)
        return dateText(day - 1, month, thaiYear);
    if (day == 28)
        return dateText(length, month, thaiYear);
    // Days 29 to 31 are capped because the target month may be shorter: 31/01/2567 plus one month
    // is 29/02/2567.
    return dateText(qMin(day, length), month, thaiYear);
}

QString YearsAfterDayBefore(int day, int month, int thaiYear, int years)
{
    thaiYear += years;
    if (day == 1 && month == 1)
        return dateText(31, 12, thaiYear - 1);
    // A start on 29 February may land in a common year: 29/02/2567 plus one year is 28/02/2568.
    if (month == 2)
        day = qMin(day, DaysInMonthOf(2, thaiYear));
    return dateText(day, month, thaiYear);
}
