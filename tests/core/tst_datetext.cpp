// The Buddhist-era date texts, ages, credit and warranty terms and zero padding.

#include "core/text/DateText.h"
#include "platform/ui/Guard.h"
#include "tests/fixtures/ScriptedUi.h"

#include <QtTest>

using testing::ScriptedUi;

namespace
{
// Pins the date, age, term and padding routines with tables of inputs and exact expected texts,
// where dates are day/month/year with the year 543 above the calendar year. QtTest runs each test
// once for every row of the table function that has the same name plus "_data". Where a routine
// may show a message, or must not, a ScriptedUi is created before the call and its record is
// compared too. The routines treat bad input differently: some show a message, some return an
// empty or unchanged text, and the term routines throw ui::Failure for malformed dates.
const QString incomplete = QStringLiteral("ข้อมูล วัน เดือน ปี  ไม่ครบ");
// The blanks between the letters belong to the expected text, since the messages are compared
// exactly.
const QString wrong = QStringLiteral("ข้ อ ม ู ล วัน เดือน ปี ผิด ต้องตรวจสอบทันที");

// Builds dates for the age table through the parser itself. A text that does not convert stops the
// whole program, because a mistyped fixture would otherwise show up as a wrong age.
QDate thaiDate(const char *text)
{
    QDate d;
    if (TryThaiStrToDate(QString::fromLatin1(text), d) != ThaiDateParse::Converted)
        qFatal("bad fixture date %s", text);
    return d;
}
} // namespace

class DateTextTest : public QObject
{
    Q_OBJECT
private slots:
    void dateToThaiStr_data();
    void dateToThaiStr();
    void thaiStrToDate_data();
    void thaiStrToDate();
    void isThaiDate_data();
    void isThaiDate();
    void monthRange_data();
    void monthRange();
    void monthRangeOfADay_data();
    void monthRangeOfADay();
    void ages_data();
    void ages();
    void visitAge_data();
    void visitAge();
    void creditTermLabelsAreTheTableTerms();
    void dueDate_data();
    void dueDate();
    void termEnd_data();
    void termEnd();
    void malformedDateTextFailsTheTermRoutines_data();
    void malformedDateTextFailsTheTermRoutines();
    void isNumberText_data();
    void isNumberText();
    void padding_data();
    void padding();
};

void DateTextTest::dateToThaiStr_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("text");
    // The year is 2024 + 543 = 2567, and day and month are always two digits.
    QTest::newRow("15 March 2024") << QDate(2024, 3, 15) << "15/03/2567";
    QTest::newRow("two-digit day and month") << QDate(2023, 11, 5) << "05/11/2566";
    QTest::newRow("year end") << QDate(1999, 12, 31) << "31/12/2542";
    // The zero date, 30 December 1899, and an invalid QDate both give the ten-character empty
    // mask. One day later is an ordinary date again, in year 1899 + 543 = 2442.
    QTest::newRow("zero date") << ZeroDate() << "  /  /    ";
    QTest::newRow("no date") << QDate() << "  /  /    ";
    QTest::newRow("day after the zero date") << QDate(1899, 12, 31) << "31/12/2442";
}

void DateTextTest::dateToThaiStr()
{
    QFETCH(QDate, date);
    QFETCH(QString, text);
    QCOMPARE(DateToThaiStr(date), text);
}

void DateTextTest::thaiStrToDate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("message"); // empty: none shown
    QTest::newRow("05/11/2566") << "05/11/2566" << QDate(2023, 11, 5) << "";
    // Blanks after the date are ignored, whereas the missing leading zero in the "short day" row
    // makes the text incomplete.
    QTest::newRow("blanks after") << "05/11/2566  " << QDate(2023, 11, 5) << "";
    QTest::newRow("leap day of a leap year") << "29/02/2567" << QDate(2024, 2, 29) << "";
    // 2443 - 543 = 1900, a year divisible by 4 but not a leap year in the Gregorian calendar, so
    // the conversion refuses the day.
    QTest::newRow("real calendar: 1900 has no 29 Feb") << "29/02/2443" << ZeroDate() << wrong;
    QTest::newRow("short day") << "5/11/2566" << ZeroDate() << incomplete;
    // Texts with parts missing get the "incomplete" message. The rows from "day 32" on are full
    // length with wrong contents and get the other one.
    QTest::newRow("empty date") << "  /  /    " << ZeroDate() << incomplete;
    QTest::newRow("empty") << "" << ZeroDate() << incomplete;
    QTest::newRow("day 32") << "32/11/2566" << ZeroDate() << wrong;
    QTest::newRow("month 13") << "15/13/2566" << ZeroDate() << wrong;
    QTest::newRow("letters") << "ab/11/2566" << ZeroDate() << wrong;
    QTest::newRow("other separator") << "05-11-2566" << ZeroDate() << wrong;
    // 543 - 543 gives year 0, which QDate does not have.
    QTest::newRow("year before the era") << "05/11/0543" << ZeroDate() << wrong;
}

void DateTextTest::thaiStrToDate()
{
    QFETCH(QString, text);
    QFETCH(QDate, date);
    QFETCH(QString, message);
    ScriptedUi ui;
    QCOMPARE(ThaiStrToDate(text), date);
    // Compared before the second conversion below, which shows the message once more and would
    // make the list two entries long.
    QCOMPARE(ui.texts(), message.isEmpty() ? QStringList() : QStringList{message});
    if (!message.isEmpty()) {
        QCOMPARE(ui.prompts().first().kind, ui::PromptKind::Message);
        // A refused text gives the zero date, and that goes back to the empty mask, so a caller
        // that shows the result gets an empty date field.
        QCOMPARE(DateToThaiStr(ThaiStrToDate(text)), QString("  /  /    "));
    }
}

void DateTextTest::isThaiDate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    // The leap rule works on the calendar year: 2567 - 543 = 2024 is divisible by 4, while 2567
    // itself is not.
    QTest::newRow("29/02/2567: 2024 divisible by 4") << "29/02/2567" << true;
    QTest::newRow("29/02/2566") << "29/02/2566" << false;
    QTest::newRow("28/02/2566") << "28/02/2566" << true;
    // This check looks only at divisibility by 4, so it accepts 29 February 1900, which
    // ThaiStrToDate() refuses. A true result here is therefore no promise that the text converts.
    QTest::newRow("no century rule: 29/02/2443") << "29/02/2443" << true;
    QTest::newRow("31/04/2567") << "31/04/2567" << false;
    QTest::newRow("30/04/2567") << "30/04/2567" << true;
    QTest::newRow("31/12/2567") << "31/12/2567" << true;
    QTest::newRow("15/13/2567") << "15/13/2567" << false;
    QTest::newRow("month 0") << "15/00/2567" << false;
    QTest::newRow("1 /02/2567") << "1 /02/2567" << false;
    QTest::newRow("day 0") << "00/02/2567" << false;
    QTest::newRow("other separators") << "15-03-2567" << false;
    QTest::newRow("empty date") << "  /  /    " << false;
    QTest::newRow("letters in the year") << "15/03/25a7" << false;
    QTest::newRow("too long") << "15/03/25670" << false;
}

void DateTextTest::isThaiDate()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    ScriptedUi ui;
    QCOMPARE(IsThaiDate(text), valid);
    // The check is silent for good and bad texts alike; a caller that wants a message has to show
    // it.
    QCOMPARE(ui.prompts().size(), 0);
}

void DateTextTest::monthRange_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    // Month and year come in as numbers, the year in the Buddhist era. 2567 is 2024 and ends
    // February on the 29th; 2568 is 2025 and ends it on the 28th.
    QTest::newRow("February of a leap year") << 2 << 2567 << "01/02/2567"
                                             << "29/02/2567";
    QTest::newRow("February of a common year") << 2 << 2568 << "01/02/2568"
                                               << "28/02/2568";
    QTest::newRow("March") << 3 << 2567 << "01/03/2567"
                           << "31/03/2567";
    QTest::newRow("April") << 4 << 2567 << "01/04/2567"
                           << "30/04/2567";
    // The end of December must stay in 2566; reaching it through the first day of the next month
    // crosses into another year.
    QTest::newRow("December") << 12 << 2566 << "01/12/2566"
                              << "31/12/2566";
}

void DateTextTest::monthRange()
{
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(QString, start);
    QFETCH(QString, end);
    QCOMPARE(MonthStartThaiStr(month, year), start);
    QCOMPARE(MonthEndThaiStr(month, year), end);
}

// The range the reports and the billing windows open on: the month of the day.
void DateTextTest::monthRangeOfADay_data()
{
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QString>("begin");
    QTest::addColumn<QString>("end");
    // The range covers the whole month wherever the day lies in it, and the rows take a day in the
    // middle, the first and the last.
    QTest::newRow("leap February") << QDate(2024, 2, 15) << "01/02/2567"
                                   << "29/02/2567";
    QTest::newRow("common February") << QDate(2023, 2, 28) << "01/02/2566"
                                     << "28/02/2566";
    QTest::newRow("on the first") << QDate(2025, 4, 1) << "01/04/2568"
                                  << "30/04/2568";
    QTest::newRow("on the last of the year") << QDate(2024, 12, 31) << "01/12/2567"
                                             << "31/12/2567";
}

void DateTextTest::monthRangeOfADay()
{
    QFETCH(QDate, day);
    QFETCH(QString, begin);
    QFETCH(QString, end);
    const ThaiDateRange r = MonthRangeThaiStr(day);
    QCOMPARE(r.begin, begin);
    QCOMPARE(r.end, end);
}

void DateTextTest::ages_data()
{
    QTest::addColumn<QDate>("birth");
    QTest::addColumn<QDate>("reference");
    QTest::addColumn<QString>("age");
    QTest::addColumn<QString>("years");
    // Only completed months count: from 20 January one month is full on 20 February, and the
    // second would need 20 March, so 10 March gives 1.
    QTest::newRow("one month") << thaiDate("20/01/2567") << thaiDate("10/03/2567") << "0 ป-1 ด"
                               << "0";
    QTest::newRow("birthday month")
        << thaiDate("15/01/2543") << thaiDate("15/03/2567") << "24 ป-2 ด"
        << "24";
    // The last birthday was 20/05/2566, which makes 23 years. From there ten months are full on
    // 20/03/2567, and the eleventh would end on 20 April.
    QTest::newRow("before the birthday")
        << thaiDate("20/05/2543") << thaiDate("10/04/2567") << "23 ป-10 ด"
        << "23";
    QTest::newRow("after the birthday")
        << thaiDate("10/05/2543") << thaiDate("20/05/2567") << "24 ป-0 ด"
        << "24";
    // One day short of the 24th birthday gives 23 years and 11 months, so both the year and the
    // month wait for the day itself.
    QTest::newRow("day before the birthday")
        << thaiDate("10/05/2543") << thaiDate("09/05/2567") << "23 ป-11 ด"
        << "23";
    QTest::newRow("born today") << thaiDate("10/05/2567") << thaiDate("10/05/2567") << "0 ป-0 ด"
                                << "0";
    // A reference before the birth gives zeros and not a negative age.
    QTest::newRow("reference before birth")
        << thaiDate("10/05/2567") << thaiDate("09/05/2567") << "0 ป-0 ด"
        << "0";
}

void DateTextTest::ages()
{
    QFETCH(QDate, birth);
    QFETCH(QDate, reference);
    QFETCH(QString, age);
    QFETCH(QString, years);
    // Both texts are taken from the same dates, so the plain year count has to agree with the year
    // part of the longer text.
    QCOMPARE(AgeText(birth, reference), age);
    QCOMPARE(AgeYearsText(birth, reference), years);
}

// The age at a visit, as the desks and the reports show it: the age at the visit's date; when
// either text is no date there is no age and no message (each caller shows its stand-in).
void DateTextTest::visitAge_data()
{
    QTest::addColumn<QString>("birth");
    QTest::addColumn<QString>("visit");
    QTest::addColumn<QString>("age");
    QTest::newRow("at the visit date") << "15/06/2530"
                                       << "14/06/2560"
                                       << "29 ป-11 ด";
    QTest::newRow("birthday on the visit") << "15/06/2530"
                                           << "15/06/2560"
                                           << "30 ป-0 ด";
    // Both texts are real dates here, so the result is a zero age and not the empty text that the
    // rows without a date expect.
    QTest::newRow("born after the visit") << "16/06/2560"
                                          << "15/06/2560"
                                          << "0 ป-0 ด";
    QTest::newRow("no birth date") << "  /  /    "
                                   << "15/06/2560"
                                   << "";
    // The mask is complete, but 31 February does not exist, and the age is left empty just as for
    // a blank birth date.
    QTest::newRow("birth date no date") << "31/02/2530"
                                        << "15/06/2560"
                                        << "";
    // 1900 was no leap year, though its Buddhist-era year passes the month-length rule.
    QTest::newRow("29 February of a century") << "29/02/2443"
                                              << "15/06/2560"
                                              << "";
    QTest::newRow("no visit date") << "15/06/2530"
                                   << "  /  /    "
                                   << "";
    QTest::newRow("visit date no date") << "15/06/2530"
                                        << "15/13/2560"
                                        << "";
    const QString today = DateToThaiStr(QDate::currentDate());
    // Both dates move with the clock. On a 29 February, addYears(-3) settles on the 28th, and the
    // age is still three full years and no months.
    const QString born = DateToThaiStr(QDate::currentDate().addYears(-3));
    QTest::newRow("today") << born << today << "3 ป-0 ด";
}

void DateTextTest::visitAge()
{
    QFETCH(QString, birth);
    QFETCH(QString, visit);
    QFETCH(QString, age);
    ScriptedUi ui;
    QCOMPARE(AgeAtVisitText(birth, visit), age);
    // Unlike ThaiStrToDate(), this routine stays silent about texts that are no dates, the
    // 29/02/2443 row included.
    QVERIFY(ui.texts().isEmpty());
}

void DateTextTest::creditTermLabelsAreTheTableTerms()
{
    const QStringList labels = CreditTermLabels();
    // Cash and fifteen terms. With the first, one middle and the last entry this pins the list,
    // and the loop below then asks for a due date for each of the fifteen.
    QCOMPARE(labels.size(), 16);
    QCOMPARE(labels.first(), QStringLiteral("สด"));
    QCOMPARE(labels.at(8), QStringLiteral("120 ว."));
    QCOMPARE(labels.last(), QStringLiteral("6 ด."));
    // Every listed term has its due-date rule: none falls back to the date itself.
    for (const QString &term : labels.mid(1))
        QVERIFY2(DueDateText("15/01/2567", term) != "15/01/2567", qPrintable(term));
    // The English list names the same terms in the same order.
    const QStringList english = CreditTermLabelsEnglish();
    QCOMPARE(english.size(), labels.size());
    QCOMPARE(english.first(), QStringLiteral("Cash"));
    // The labels are compared by their effect: entries at the same position must give the same due
    // date. Cash is left out, since its due date is the date itself, just as for an unknown label.
    for (int i = 1; i < labels.size(); ++i)
        QCOMPARE(DueDateText("15/01/2567", english.at(i)), DueDateText("15/01/2567", labels.at(i)));
}

void DateTextTest::dueDate_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("term");
    QTest::addColumn<QString>("due");
    // A day term is added as it stands: 15 January plus 30 days is 14 February. TermEndText()
    // counts the start day as well and ends one day earlier.
    QTest::newRow("30 days") << "15/01/2567"
                             << "30 ว."
                             << "14/02/2567";
    QTest::newRow("3 days across a year") << "30/12/2566"
                                          << "3 ว."
                                          << "02/01/2567";
    QTest::newRow("120 days") << "15/01/2567"
                              << "120 ว."
                              << "14/05/2567";
    // A month term runs to the last day of the month that many months ahead, whatever the starting
    // day, so 15 January gives the end of February.
    QTest::newRow("1 month ends on 29 Feb") << "15/01/2567"
                                            << "1 ด."
                                            << "29/02/2567";
    QTest::newRow("1 month ends on 28 Feb") << "15/01/2568"
                                            << "1 ด."
                                            << "28/02/2568";
    QTest::newRow("0 months: own month end") << "15/01/2567"
                                             << "0 ด."
                                             << "31/01/2567";
    // September plus 6 months is March of the next year, so the year goes up to 2568 and the due
    // date is the 31st.
    QTest::newRow("6 months across a year") << "15/09/2567"
                                            << "6 ด."
                                            << "31/03/2568";
    QTest::newRow("cash") << "15/01/2567"
                          << "สด"
                          << "15/01/2567";
    // The number in a label is not enough: 2 days is no known term, so the date comes back
    // unchanged and no message or failure is expected.
    QTest::newRow("unknown label") << "15/01/2567"
                                   << "2 ว."
                                   << "15/01/2567";
    QTest::newRow("empty label") << "15/01/2567"
                                 << ""
                                 << "15/01/2567";
    // An empty text passes through as empty, while the blank date mask fails; see the table of
    // malformed dates.
    QTest::newRow("empty date") << ""
                                << "30 ว."
                                << "";
    // The English labels lead to the same dates as the Thai rows above: 14/02/2567 for 30 days and
    // 31/03/2568 for 6 months.
    QTest::newRow("English days") << "15/01/2567"
                                  << "30 D."
                                  << "14/02/2567";
    QTest::newRow("English months") << "15/09/2567"
                                    << "6 M."
                                    << "31/03/2568";
    QTest::newRow("English cash") << "15/01/2567"
                                  << "Cash"
                                  << "15/01/2567";
}

void DateTextTest::dueDate()
{
    QFETCH(QString, date);
    QFETCH(QString, term);
    QFETCH(QString, due);
    QCOMPARE(DueDateText(date, term), due);
}

void DateTextTest::termEnd_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("term");
    QTest::addColumn<QString>("end");
    // The starting day is day one, so 7 days from the 15th end on the 21st, which is 15 + 7 - 1.
    QTest::newRow("7 days count the start") << "15/01/2567"
                                            << "7 ว."
                                            << "21/01/2567";
    QTest::newRow("3 days") << "15/01/2567"
                            << "3 ว."
                            << "17/01/2567";
    // Day 180 counted from 1 January 2024: June ends on day 182 of that leap year, so day 180 is
    // the 28th.
    QTest::newRow("180 days") << "01/01/2567"
                              << "180 ว."
                              << "28/06/2567";
    // One month on is 15/02/2567, and the term ends the day before, on the 14th.
    QTest::newRow("1 month, day before") << "15/01/2567"
                                         << "1 ด."
                                         << "14/02/2567";
    QTest::newRow("from the 1st: end of month") << "01/03/2567"
                                                << "1 ด."
                                                << "31/03/2567";
    QTest::newRow("from the 1st, 2 months") << "01/03/2567"
                                            << "2 ด."
                                            << "30/04/2567";
    // The day before 1 January is still in 2566, so the year must not move on with the month.
    QTest::newRow("from 1 Dec: 31 Dec") << "01/12/2566"
                                        << "1 ด."
                                        << "31/12/2566";
    QTest::newRow("from 1 Jan to 1 Feb: 31 Jan") << "01/01/2567"
                                                 << "1 ด."
                                                 << "31/01/2567";
    QTest::newRow("from 1 Feb in a leap year") << "01/02/2567"
                                               << "2 ด."
                                               << "31/03/2567";
    // Two months from 1 January reach 1 March, and the day before is 29 February in 2024.
    QTest::newRow("from 1 Jan, 2 months") << "01/01/2567"
                                          << "2 ด."
                                          << "29/02/2567";
    // A start on 28 February goes to the end of March and not to 27 or 28 March, even though 2567
    // is a leap year and the 28th is not its last day.
    QTest::newRow("from 28 Feb: month end") << "28/02/2567"
                                            << "1 ด."
                                            << "31/03/2567";
    // February has no 31st, so the end is cut to its last day, and no further day is taken off.
    QTest::newRow("from 31 Jan: cut to 29 Feb") << "31/01/2567"
                                                << "1 ด."
                                                << "29/02/2567";
    QTest::newRow("from 30 Jan: cut to 28 Feb") << "30/01/2568"
                                                << "1 ด."
                                                << "28/02/2568";
    // From the 29th the term ends on the same day of the next month, while the row from 5 March
    // ends a day earlier, on 4 April.
    QTest::newRow("from 29 Mar: keeps the day") << "29/03/2567"
                                                << "1 ด."
                                                << "29/04/2567";
    QTest::newRow("from 31 Mar: cut to 30 Apr") << "31/03/2567"
                                                << "1 ด."
                                                << "30/04/2567";
    QTest::newRow("from 5 Mar") << "05/03/2567"
                                << "1 ด."
                                << "04/04/2567";
    // Six months from 10/09/2567 reach 10/03/2568, and the day before is the 9th.
    QTest::newRow("6 months across a year") << "10/09/2567"
                                            << "6 ด."
                                            << "09/03/2568";
    // From 1 January a year term ends on 31 December of the same year: 01/01/2567 less one day.
    QTest::newRow("1 year from 1 Jan") << "01/01/2566"
                                       << "1 ป."
                                       << "31/12/2566";
    // 2568 is 2025, which has no 29 February, so the end falls on the 28th.
    QTest::newRow("1 year from 29 Feb") << "29/02/2567"
                                        << "1 ป."
                                        << "28/02/2568";
    // The year term keeps the day here, 5 March to 5 March, whereas the 1-month term from the same
    // day ends on the 4th.
    QTest::newRow("1 year from 5 Mar") << "05/03/2566"
                                       << "1 ป."
                                       << "05/03/2567";
    // 2566 + 3 = 2569, and the day before 1 January 2569 is 31/12/2568.
    QTest::newRow("3 years from 1 Jan") << "01/01/2566"
                                        << "3 ป."
                                        << "31/12/2568";
    QTest::newRow("empty label") << "15/01/2567"
                                 << ""
                                 << "15/01/2567";
    // The English form is no term for this routine, although DueDateText() reads labels such as
    // "30 D."; the date comes back unchanged.
    QTest::newRow("unknown label") << "15/01/2567"
                                   << "7 D."
                                   << "15/01/2567";
}

void DateTextTest::termEnd()
{
    QFETCH(QString, date);
    QFETCH(QString, term);
    QFETCH(QString, end);
    QCOMPARE(TermEndText(date, term), end);
}

void DateTextTest::malformedDateTextFailsTheTermRoutines_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("message");
    QTest::newRow("letters in the day") << "ab/01/2567"
                                        << "'ab' ไม่ใช่ตัวเลขจำนวนเต็ม";
    // The quoted part is the piece that failed. With the blank mask it is the day, two blanks, so
    // the day is reported even though month and year are blank too.
    QTest::newRow("empty date mask") << "  /  /    "
                                     << "'  ' ไม่ใช่ตัวเลขจำนวนเต็ม";
    // Day and month are good here, and the empty year is what gets quoted.
    QTest::newRow("year missing") << "15/01/"
                                  << "'' ไม่ใช่ตัวเลขจำนวนเต็ม";
}

void DateTextTest::malformedDateTextFailsTheTermRoutines()
{
    QFETCH(QString, date);
    QFETCH(QString, message);
    ScriptedUi ui;
    // Both routines take a date and a label and return a text, so one loop over their addresses
    // holds them to the same failure messages.
    for (auto routine : {&DueDateText, &TermEndText}) {
        try {
            routine(date, QStringLiteral("สด")); // fails before the label counts
            QFAIL("no failure");
        } catch (const ui::Failure &f) {
            QCOMPARE(f.message(), message);
        }
    }
    // The failure is only thrown; showing it is left to whoever catches it, so no prompt may
    // appear here.
    QCOMPARE(ui.prompts().size(), 0);
}

void DateTextTest::isNumberText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("number");
    QTest::newRow("decimal") << "1234.56" << true;
    // Blanks on either side and a sign are accepted, as is the exponent form in the next row.
    QTest::newRow("negative with blanks") << " -5 " << true;
    QTest::newRow("exponent") << "1e3" << true;
    QTest::newRow("letters") << "abc" << false;
    QTest::newRow("empty") << "" << false;
    // The point is the only decimal mark accepted; a comma makes the text invalid.
    QTest::newRow("comma as the point") << "12,5" << false;
    QTest::newRow("two points") << "1.2.3" << false;
}

void DateTextTest::isNumberText()
{
    QFETCH(QString, text);
    QFETCH(bool, number);
    ScriptedUi ui;
    QCOMPARE(IsNumberText(text), number);
    // This check shows its own message for a bad text, an empty one included, unlike IsThaiDate().
    // The blank at the end of the message is part of the text compared.
    QCOMPARE(ui.texts(), number ? QStringList() : QStringList{"ตัวเลข...ไม่ถูกต้อง "});
}

void DateTextTest::padding_data()
{
    // The name picks the routine, so one table can hold both. PadTimeStr() takes no length, and
    // the 0 in its rows is not used.
    QTest::addColumn<QString>("routine");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("padded");
    // Trimming comes first: " 123 " has five characters but only three digits, so three zeros
    // bring it to 6.
    QTest::newRow("zero pad, blanks trimmed") << "ZeroPad"
                                              << " 123 " << 6 << "000123";
    // The length is a minimum: a text that is already longer is returned whole.
    QTest::newRow("zero pad, longer never cut") << "ZeroPad"
                                                << "1234567" << 6 << "1234567";
    QTest::newRow("zero pad, exact") << "ZeroPad"
                                     << "12345678" << 8 << "12345678";
    // An empty text stays empty and does not become "000000"; a text of blanks ends the same way
    // once it is trimmed.
    QTest::newRow("zero pad, empty") << "ZeroPad"
                                     << "" << 6 << "";
    QTest::newRow("zero pad, blanks only") << "ZeroPad"
                                           << "   " << 6 << "";
    QTest::newRow("time, 8 characters") << "PadTimeStr"
                                        << "10:15:00" << 0 << "10:15:00";
    // The text has 7 characters and lacks the first digit of the hour, so one zero in front gives
    // the full 8.
    QTest::newRow("time, short hour") << "PadTimeStr"
                                      << "9:05:07" << 0 << "09:05:07";
    // An empty time still gets its single zero, where ZeroPad() would leave it empty, so a caller
    // cannot test the result for emptiness.
    QTest::newRow("time, empty") << "PadTimeStr"
                                 << "" << 0 << "0";
}

void DateTextTest::padding()
{
    QFETCH(QString, routine);
    QFETCH(QString, text);
    QFETCH(int, length);
    QFETCH(QString, padded);
    QCOMPARE(routine == "ZeroPad" ? ZeroPad(text, length) : PadTimeStr(text), padded);
}

QTEST_MAIN(DateTextTest)
#include "tst_datetext.moc"
