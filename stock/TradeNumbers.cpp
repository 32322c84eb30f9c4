/*
 * Issues document numbers from the counter row and can rebuild that row. Deciding and storing are
 * separate: numberAfter works on strings alone, while takeNextNumber reads the counter, passes it
 * to numberAfter and writes back a usable result. The heads from readSeriesHeads are what stored
 * numbers are compared with, so a changed prefix setting starts a new series. Nothing is
 * remembered between calls in memory; the counter row is the only state, which is why its read and
 * write belong in one transaction of the caller.
 */
#include "stock/TradeNumbers.h"
#include "core/Globals.h"
#include "core/Language.h"
#include "core/text/DateText.h"
#include "db/Dialect.h"
#include "db/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "stock/TradeKinds.h"

#include <QSqlRecord>

namespace trade
{

namespace
{

constexpr int runningDigits = 6;

bool english()
{
    return languageIsEnglish();
}

// The six digits as a running number, or -1 when they are not six digits of a number >= 0.
int runningNumber(const QString &six)
{
    bool ok = false;
    const int n = six.toInt(&ok);
    // The length test rejects "42", which parses but is not six characters; the sign test rejects
    // "-00042", which is six characters and parses.
    if (!ok || n < 0 || six.size() != runningDigits)
        return -1;
    return n;
}

} // namespace

QString seriesHead(const QString &prefix, int kind)
{
    return prefix + QString::number(kind);
}

SeriesHeads readSeriesHeads(const QSqlDatabase &db)
{
    // Both settings rows are read before the loop, so the eight heads cost two queries.
    const QSqlRecord nor = db::Query::selectOne(
        db, QStringLiteral("select Prefix1, Prefix2, Prefix5, Prefix7 from norvasys"));
    const QSqlRecord sys = db::Query::selectOne(db, QStringLiteral("select prefix3 from servsys"));
    SeriesHeads heads;
    for (int kind = 1; kind <= 8; ++kind) {
        const PrefixSetting &p = kindInfo(kind).prefix;
        // A kind whose prefix table is not servsys takes the norvasys row, so a prefix kept in a
        // further table needs its own query and branch here.
        const QSqlRecord &row = QLatin1String(p.table) == QLatin1String("servsys") ? sys : nor;
        heads[size_t(kind - 1)] = seriesHead(row.value(QLatin1String(p.column)).toString(), kind);
    }
    return heads;
}

bool isNewSeries(const QString &storedLast, const QString &head)
{
    // An empty stored number gives an empty left part and so counts as new. The head has to be
    // five characters long to match a full stored number.
    return storedLast.left(5) != head;
}

QString firstNumberProblem(const QString &typed)
{
    bool ok = false;
    const int n = typed.toInt(&ok);
    // Parsing is tested before length, so "abc" is reported as not a number and "42" as too short.
    if (!ok || n < 0)
        return QStringLiteral("ต้องเป็นตัวเลข จำนวน 6 หลัก ยกเลิกแล้วเริ่มต้นใหม่ นะ.");
    if (typed.size() != runningDigits)
        return QStringLiteral("ไม่ครบ 6 หลัก ยกเลิกแล้วเริ่มต้นใหม่ นะ.");
    return QString();
}

NumberChoice numberAfter(const QString &storedLast, const QString &head,
                         const std::optional<QString> &firstSix)
{
    NumberChoice choice;
    if (isNewSeries(storedLast, head)) {
        // Without a first number the choice goes back empty and unusable, which tells the caller
        // that the user has to be asked.
        if (!firstSix)
            return choice;
        // The typed digits are issued as they stand, not plus one: head "RCPT3" and "000001" give
        // "RCPT3000001".
        choice.number = head + *firstSix;
        choice.usable = runningNumber(*firstSix) >= 0;
        return choice;
    }
    // In a running series firstSix is ignored. "RCPT3000042" yields 42, then 43, and padding
    // brings back the zeros lost in parsing: "RCPT3000043".
    const int last = runningNumber(storedLast.right(runningDigits));
    if (last < 0)
        return choice;
    const int next = last + 1;
    choice.number = storedLast.left(5) + ZeroPad(QString::number(next), runningDigits);
    // Past 999999 the number would no longer fit its eleven characters.
    choice.usable = next <= 999999;
    return choice;
}

std::optional<QString> askFirstNumber()
{
    const QString first = english() ? ui::inputBox(QStringLiteral("Set Number of The first Bill"),
                                                   QStringLiteral("Numeric 6 Digit Etc 001007  "
                                                                  "Default value = 000001"),
                                                   QStringLiteral("000001"))
                                    : ui::inputBox(QStringLiteral("กำหนดเลขที่ใบสำคัญครั้งแรก"),
                                                   QStringLiteral("เลขจำนวน 6 หลัก เช่น 001007 "
                                                                  "ค่าโดยปริยาย 000001"),
                                                   QStringLiteral("000001"));
    const QString problem = firstNumberProblem(first);
    if (!problem.isEmpty()) {
        ui::message(problem);
        return std::nullopt;
    }
    // The text is returned rather than the parsed number, because numberAfter needs the leading
    // zeros.
    return first;
}

QString numberFailureMessage()
{
    return english() ? QStringLiteral(" Cannot Process Now.. Do it again...")
                     : QStringLiteral(" ยังไม่สามารถกำหนดเลขที่ใบสำคัญตอนนี้ได้ ... รอสักครู่ "
                                      "และดำเนินการใหม่อีกครั้ง");
}

QString lastIssued(const QSqlDatabase &db, int kind)
{
    // A column name cannot be a bound parameter, so it is put into the text; it comes from the
    // kind table, not from input.
    const QString column = QString::fromLatin1(kindInfo(kind).counterColumn);
    return db::Query::selectOne(db,
                                QStringLiteral("select %1 from que where que_id = 1").arg(column))
        .value(0)
        .toString();
}

NumberChoice takeNextNumber(const QSqlDatabase &db, int kind, const QString &head,
                            const std::optional<QString> &firstSix)
{
    // The counter is read again here instead of being passed in, so a number issued while the user
    // was typing is taken into account.
    const NumberChoice choice = numberAfter(lastIssued(db, kind), head, firstSix);
    // An unusable choice returns before the update and leaves the counter as it was.
    if (!choice.usable)
        return choice;
    const QString column = QString::fromLatin1(kindInfo(kind).counterColumn);
    db::Query::execute(db,
                       QStringLiteral("update que set %1 = :pnumber where que_id = 1").arg(column),
                       {{QStringLiteral("pnumber"), choice.number}});
    return choice;
}

void rewriteCounters(const QSqlDatabase &db, const SeriesHeads &heads)
{
    // The substring function's name depends on the database, so the dialect supplies it.
    const QString substr = db::Dialect::of(db).substr();
    QVariantMap highest;
    QStringList sets;
    // Descending text order equals number order here because the running digits have a fixed
    // width. If "RCPT3000042" was deleted and "RCPT3000041" remains, the counter becomes the
    // latter and 000042 is issued again.
    for (int kind = 1; kind <= 8; ++kind) {
        const Kind &k = kindInfo(kind);
        // The series' highest number alone, so a server does not hand over the whole series.
        const QSqlRecord top = db::Query::selectOne(
            db,
            QStringLiteral("select inv_no from %1 where %2(inv_no,1,5) = :phead"
                           " order by inv_no desc limit 1")
                .arg(QString::fromLatin1(k.headerTable), substr),
            {{QStringLiteral("phead"), heads[size_t(kind - 1)]}});
        const QString column = QString::fromLatin1(k.counterColumn);
        // A series without documents gets an empty counter, which isNewSeries later reads as new.
        highest.insert(QStringLiteral("p") + column,
                       top.isEmpty() ? QString() : top.value(0).toString());
        sets << QStringLiteral("%1 = :p%1").arg(column);
    }
    // One statement sets all the collected columns, so the counters change together.
    db::Query::execute(
        db, QStringLiteral("update que set %1 where que_id = 1").arg(sets.join(", ")), highest);
}

} // namespace trade
