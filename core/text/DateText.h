#pragma once
// The clinic's date text "dd/mm/yyyy" with the Buddhist-era year (Gregorian year + 543), the
// ages, the due dates of credit terms, the ends of warranty terms and the zero-padded numbers.
// The empty date text is "  /  /    ". The month-length rule of the date texts makes February
// 29 days long whenever the Gregorian year is divisible by 4 (no century rule); converting a
// text into a date uses the real calendar.

#include <QDate>
#include <QString>
#include <QStringList>

// 30/12/1899: the date of a failed conversion, written as the empty date text.
QDate ZeroDate();
inline const QString EmptyThaiDate = QStringLiteral("  /  /    ");

// "dd/mm/yyyy" with the Buddhist-era year; the zero date (or no date) gives "  /  /    ".
QString DateToThaiStr(const QDate &date);

// The date of a date text. A text that is not 10 characters long once trimmed shows
// "ข้อมูล วัน เดือน ปี  ไม่ครบ"; one that does not convert shows
// "ข้ อ ม ู ล วัน เดือน ปี ผิด ต้องตรวจสอบทันที"; both answer ZeroDate().
QDate ThaiStrToDate(const QString &text);

// ThaiStrToDate without a message: why it failed, or Converted with the date.
enum class ThaiDateParse { Converted, Incomplete, Invalid };
ThaiDateParse TryThaiStrToDate(const QString &text, QDate &date);

// True for a valid date text by the month-length rule above; shows nothing.
bool IsThaiDate(const QString &text);

// A date box that may stay empty (blank, or the empty date text) passes when empty or a valid
// date text; anything else shows why (the messages of ThaiStrToDate) and is refused.
bool EmptyOrThaiDateAccepted(const QString &text);

// True when the text is a number; otherwise shows "ตัวเลข...ไม่ถูกต้อง ".
bool IsNumberText(const QString &text);

// First and last day of a month (1 to 12) of a Buddhist-era year, as date texts.
QString MonthStartThaiStr(int month, int thaiYear);
QString MonthEndThaiStr(int month, int thaiYear);
// The first and last day of the month a date lies in, as date texts: the default range of the
// reports and the billing windows, and the end their start-date rule moves to.
struct ThaiDateRange {
    QString begin, end;
};
ThaiDateRange MonthRangeThaiStr(const QDate &day);

// Age in completed years and months: "34 ป-5 ด"; "0 ป-0 ด" when reference precedes birth.
QString AgeText(const QDate &birth, const QDate &reference);
// Age in completed years: "34"; "0" when reference precedes birth.
QString AgeYearsText(const QDate &birth, const QDate &reference);
// The age at a visit: AgeText of the birth date text at the visit's date text, both read as
// TryThaiStrToDate reads them; empty, without a message, when either text is no date (each
// caller shows its own stand-in then).
QString AgeAtVisitText(const QString &birthText, const QString &visitDateText);

// Due date of a credit term ("สด", "3 ว." to "120 ว.", "0 ด." to "6 ด."; the English labels
// "Cash", "3 D." to "120 D.", "0 M." to "6 M." alike). A month term ends on the last day of its
// month. An empty date text gives ""; an unknown label the date text itself. A date text whose
// parts are not numbers fails (ui::Failure).
QString DueDateText(const QString &dateText, const QString &term);

// The Thai credit-term labels as the term boxes list them: "สด", then the day terms, then the
// month terms.
const QStringList &CreditTermLabels();
// The English labels in the same order: "Cash", "3 D." to "120 D.", "0 M." to "6 M.".
const QStringList &CreditTermLabelsEnglish();

// Last day of a warranty term ("3 ว." to "180 ว.", "1 ด." to "6 ด.", "1 ป." to "3 ป.") that
// starts on the date text, the start day counted. An empty or unknown label gives the date
// text itself; a date text whose parts are not numbers fails (ui::Failure).
QString TermEndText(const QString &dateText, const QString &term);

// A time text that is not 8 characters long gets one "0" in front ("9:05:07" -> "09:05:07").
QString PadTimeStr(const QString &time);

// The trimmed text with "0"s in front up to length; never cut; an empty text stays empty.
QString ZeroPad(const QString &text, int length);

// Helpers of the term routines, by the month-length rule above.
int DaysInMonthOf(int month, int thaiYear); // 0 for a month outside 1 to 12
// Last day of the month that lies months after month/thaiYear.
QString MonthEndAfter(int month, int thaiYear, int months);
// End of a term of some months that starts on day/month/thaiYear (the day before, by the
// rules of the month ends).
QString MonthsAfterDayBefore(int day, int month, int thaiYear, int months);
// End of a term of some years that starts on day/month/thaiYear.
QString YearsAfterDayBefore(int day, int month, int thaiYear, int years);
