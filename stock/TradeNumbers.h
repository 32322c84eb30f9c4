#pragma once
// Document numbers of the trade series: four-character prefix, kind digit, six-digit running
// number ("RCPT3000042"). The first five characters are the series head. The last number
// issued in a series is kept in the kind's column of the counter row que (que_id 1); the next
// number is that plus one, and a new series (nothing issued yet, or a number under another
// head) starts from a first number the user gives.

#include <QSqlDatabase>
#include <QString>
#include <array>
#include <optional>

namespace trade
{

// The series heads of the eight kinds (index kind - 1), from the prefixes in the settings.
using SeriesHeads = std::array<QString, 8>;
SeriesHeads readSeriesHeads(const QSqlDatabase &db);
QString seriesHead(const QString &prefix, int kind);

// A number and whether it may be used for a save.
struct NumberChoice {
    QString number;
    bool usable = false;
};

// True when the stored last number does not belong to the head: the first number is asked.
bool isNewSeries(const QString &storedLast, const QString &head);

// The check of a typed first number: empty when it is six digits, else the message to show.
QString firstNumberProblem(const QString &typed);

// The next number after the stored last one, or from the typed first number of a new series.
// Not usable when the digits it is built from are not six digits, or the series is full.
NumberChoice numberAfter(const QString &storedLast, const QString &head,
                         const std::optional<QString> &firstSix);

// Asks the first running number of a new series (the input box, "000001" offered) and checks
// it; std::nullopt after the check's message.
std::optional<QString> askFirstNumber();

// The failure message of taking a number.
QString numberFailureMessage();

// ---- the counter row ----

// The last number issued of the kind (empty when none).
QString lastIssued(const QSqlDatabase &db, int kind);

// Takes the next number of the kind and writes it to its counter. Call it inside the write
// transaction that inserts the header, so two desks never take the same number. firstSix is
// used only when the series is still new when the counter is read.
NumberChoice takeNextNumber(const QSqlDatabase &db, int kind, const QString &head,
                            const std::optional<QString> &firstSix);

// Rewrites all eight counters from the highest number of each series that remains in the
// header tables (the visit counters stay). Throws ui::Failure.
void rewriteCounters(const QSqlDatabase &db, const SeriesHeads &heads);

} // namespace trade
