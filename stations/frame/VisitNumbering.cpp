/*
 * Makes visit numbers and keeps the counter row of que in step with them. A tax mode selects a
 * series, lastNumber finds the highest number under its head, and numberAfter raises the running
 * part by one. The plan from prepareNextNumber carries only the series and a typed first number,
 * not the number itself, which takeNextNumber works out afresh inside the transaction.
 */
#include "stations/frame/VisitNumbering.h"
#include "core/ClinicSettings.h"
#include "db/Dialect.h"
#include "db/Query.h"
#include "db/Transaction.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "stations/frame/StationLog.h"

#include <QSqlRecord>

namespace visitnum
{

namespace
{
// The same five characters are written out as 1,5 in seriesCondition, so the two must change
// together.
constexpr int headLength = 5;
constexpr int runningLength = 6;

// Accepts ASCII digits only. QChar::isDigit would also pass Thai digits, which toInt does not read
// and which would break the text order of the numbers.
bool isDigits(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

bool isSixDigits(const QString &text)
{
    return text.size() == runningLength && isDigits(text);
}

// "ABCD1000041" gives "000041". A text of five characters or fewer gives an empty part, which
// isSixDigits refuses.
QString runningPart(const QString &number)
{
    return number.mid(headLength);
}

bool isFull(const QString &last)
{
    return runningPart(last) == QLatin1String("999999");
}
} // namespace

QString noNumberMessage()
{
    return QStringLiteral(" ยังไม่สามารถกำหนดเลขที่ใบสำคัญตอนนี้ได้ ... รอสักครู่ และดำเนินการใหม่อีกครั้ง");
}

std::optional<Series> seriesFor(const QString &taxMode, const QString &prefix1,
                                const QString &prefix2)
{
    const clinic::TaxMode mode = clinic::TaxMode::of(taxMode);
    const QString head = mode.seriesHead(prefix1, prefix2);
    if (head.isEmpty())
        return std::nullopt;
    return Series{head, mode.isVat() ? QStringLiteral("que_srv_v") : QStringLiteral("que_srv_n")};
}

// Translates the tag into the tax mode text, so both ways of naming a series share the rules of
// seriesFor.
std::optional<Series> seriesForTag(int tag, const QString &prefix1, const QString &prefix2)
{
    if (tag == clinic::lumpSumTag)
        return seriesFor(QStringLiteral("0"), prefix1, prefix2);
    if (tag == clinic::vatTag)
        return seriesFor(QStringLiteral("1"), prefix1, prefix2);
    return std::nullopt;
}

QString seriesCondition(const db::Dialect &dialect)
{
    return QStringLiteral(" where %1(serv_no,1,5) = :head_bill ").arg(dialect.substr());
}

// Descending text order finds the highest number only because the running part is padded to a
// fixed width: "000100" sorts above "000099", whereas "99" would sort above "100".
QString lastNumberSql(const db::Dialect &dialect)
{
    return QStringLiteral(" select serv_no from service ") + seriesCondition(dialect) +
           QStringLiteral(" order by serv_no desc limit 1 ");
}

QString lastNumber(QSqlDatabase db, const QString &head)
{
    const QSqlRecord r = db::Query::selectOne(db, lastNumberSql(db::Dialect::of(db)),
                                              {{QStringLiteral("head_bill"), head}});
    return r.isEmpty() ? QString() : r.value(0).toString();
}

// The two tests are independent, so one entry can bring up both messages: "12a" and an empty text
// get both, "123" only the one about length.
bool checkFirstNumber(const QString &typed)
{
    if (!isDigits(typed))
        ui::message(QStringLiteral("ต้องเป็นตัวเลข จำนวน 6 หลัก ยกเลิกแล้วเริ่มต้นใหม่ นะ."));
    if (typed.size() != runningLength)
        ui::message(QStringLiteral("ไม่ครบ 6 หลัก ยกเลิกแล้วเริ่มต้นใหม่ นะ."));
    return isSixDigits(typed);
}

std::optional<QString> numberAfter(const QString &last)
{
    const QString running = runningPart(last);
    if (!isSixDigits(running) || isFull(last))
        return std::nullopt;
    // Padding restores the zeros that toInt drops: "000999" becomes 1000 and then "001000".
    return last.left(headLength) +
           QString::number(running.toInt() + 1).rightJustified(runningLength, QLatin1Char('0'));
}

NumberPlan prepareNextNumber(QSqlDatabase db, const QString &taxMode, const QString &prefix1,
                             const QString &prefix2)
{
    NumberPlan plan;
    const std::optional<Series> series = seriesFor(taxMode, prefix1, prefix2);
    if (!series) {
        ui::message(noNumberMessage());
        return plan;
    }
    plan.series = *series;
    QString last;
    // A failed read returns the plan with ok still false, so an unreadable series is not mistaken
    // for an empty one and no first number is asked for.
    if (!ui::attempt(lcStations(), noNumberMessage(), [&] { last = lastNumber(db, series->head); }))
        return plan;
    if (last.isEmpty()) {
        const QString typed =
            ui::inputBox(QStringLiteral("กำหนดเลขที่ใบสำคัญครั้งแรก"),
                         QStringLiteral("เลขจำนวน 6 หลัก เช่น 001007 ค่าโดยปริยาย 000001"),
                         QStringLiteral("000001"));
        plan.ok = checkFirstNumber(typed);
        if (!isDigits(typed))
            ui::message(noNumberMessage());
        if (plan.ok)
            plan.firstNumber = typed;
        return plan;
    }
    // A full series cannot take another visit: the seventh digit would not fit serv_no.
    if (isFull(last)) {
        ui::message(noNumberMessage());
        return plan;
    }
    plan.ok = numberAfter(last).has_value();
    return plan;
}

QString takeNextNumber(QSqlDatabase db, const NumberPlan &plan)
{
    if (!plan.ok)
        ui::fail(noNumberMessage());
    // This fresh reading takes precedence over the typed first number. If two desks both typed
    // 000001 for an empty series, the second to save finds the first one's visit and gets 000002.
    const QString last = lastNumber(db, plan.series.head);
    QString number;
    if (last.isEmpty()) {
        // The series was emptied since the first number was asked for: ask again next time.
        if (plan.firstNumber.isEmpty())
            ui::fail(noNumberMessage());
        number = plan.series.head + plan.firstNumber;
    } else {
        const std::optional<QString> next = numberAfter(last);
        if (!next)
            ui::fail(noNumberMessage());
        number = *next;
    }
    // Written in the caller's transaction, so a failed save takes the counter back as well.
    writeCounter(db, plan.series, number);
    return number;
}

QString insertNewVisit(QSqlDatabase db, const NumberPlan &plan,
                       const std::function<void(const QString &servNo)> &insertRows)
{
    QString number;
    db::inTransaction(db, [&] {
        // The number comes before the rows because insertRows needs it. If insertRows throws, the
        // number stays unused and the next save can take it.
        number = takeNextNumber(db, plan);
        insertRows(number);
    });
    return number;
}

void writeCounter(QSqlDatabase db, const Series &series, const QString &value)
{
    // The column comes from the fixed pair of seriesFor(), never from input.
    const QString column = series.counterColumn == QLatin1String("que_srv_v")
                               ? QStringLiteral("que_srv_v")
                               : QStringLiteral("que_srv_n");
    // A column name cannot be bound as a parameter, so it is put into the text; %1 fills both the
    // column and its parameter name.
    db::Query::execute(
        db, QStringLiteral(" update que  set  %1 =:p%1  where que_no =:pno ").arg(column),
        {{QStringLiteral("p") + column, value}, {QStringLiteral("pno"), "0"}});
}

void recomputeCounter(QSqlDatabase db, const Series &series)
{
    // If 000042 is deleted and 000041 is the highest left, the counter shows 000041 and the next
    // visit gets 000042 again.
    writeCounter(db, series, lastNumber(db, series.head));
}

} // namespace visitnum
