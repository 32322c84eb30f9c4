#pragma once
// Visit numbers: eleven characters, the series head (four-character prefix and tax digit)
// followed by a six-digit running number. The next number is the highest of the series plus
// one, read from `service` itself; the counter row of `que` only records the last one issued.
//
// A number is taken in two steps so that no transaction waits for the user:
//   1. prepareNextNumber() before the save: picks the series from the tax mode and, for an
//      empty series, asks for the first number through the input box ("000001" offered);
//   2. insertNewVisit() runs the save's transaction (BEGIN IMMEDIATE on SQLite): it reads the
//      highest number again under the write lock, builds the next one, records it in the
//      counter row and lets the caller insert its rows with it. Two desks saving at once get
//      two numbers; the unique key on serv_no is the last guard.

#include "db/Dialect.h"

#include <QSqlDatabase>
#include <QString>
#include <functional>
#include <optional>

namespace visitnum
{

// The message shown when no number can be made.
QString noNumberMessage();

struct Series {
    QString head;          // prefix + tax digit, five characters
    QString counterColumn; // "que_srv_n" (lump sum) or "que_srv_v" (VAT)
};

// Tax mode "0": prefix1 + "1"; tax mode "1": prefix2 + "2"; any other mode names no series.
std::optional<Series> seriesFor(const QString &taxMode, const QString &prefix1,
                                const QString &prefix2);
// The same by the station form's Tag (1 lump sum, 2 VAT).
std::optional<Series> seriesForTag(int tag, const QString &prefix1, const QString &prefix2);

// " where substr(serv_no,1,5) = :head_bill ", with the dialect's substring function.
QString seriesCondition(const db::Dialect &dialect);

// The statement of the series' highest serv_no (parameter :head_bill): its first row only,
// read backwards along the series index, so that a server hands over one row and not every
// visit of the series.
QString lastNumberSql(const db::Dialect &dialect);

// Highest serv_no of the series, empty when the series has no visit.
QString lastNumber(QSqlDatabase db, const QString &head);

// The typed first number is six digits; otherwise shows the messages that apply.
bool checkFirstNumber(const QString &typed);

// The number following last ("ABCD1000041" -> "ABCD1000042"); nullopt when the running part
// is not six digits or the series is full (999999).
std::optional<QString> numberAfter(const QString &last);

struct NumberPlan {
    bool ok = false;
    Series series;
    QString firstNumber; // the typed six digits when the series was empty at preparation
};

// Step 1: shows the input box for an empty series and the messages of a refused number.
NumberPlan prepareNextNumber(QSqlDatabase db, const QString &taxMode, const QString &prefix1,
                             const QString &prefix2);

// Inside a transaction: the next number of the plan's series, already written into the counter
// row. Throws ui::Failure when the series is full or no number can be built.
QString takeNextNumber(QSqlDatabase db, const NumberPlan &plan);

// Step 2: one write transaction that takes the number, writes the counter row and runs
// insertRows(number). Returns the number; throws ui::Failure with nothing written.
QString insertNewVisit(QSqlDatabase db, const NumberPlan &plan,
                       const std::function<void(const QString &servNo)> &insertRows);

// Writes a value into the series' column of the counter row (que_no '0').
void writeCounter(QSqlDatabase db, const Series &series, const QString &value);

// After a visit delete, inside its transaction: the counter row gets the highest number left
// in the series, or empty text.
void recomputeCounter(QSqlDatabase db, const Series &series);

} // namespace visitnum
