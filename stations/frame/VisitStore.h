#pragma once
// The SQL of a visit's header row (service) apart from its lines: the header save of the
// stations, the screening desk's insert and update, the end of a station's step, the delete of
// a visit with the rows that hang on its number, and the look-ups the saves need. The lines
// have their own store (VisitLinesStore). Writes run inside the caller's transaction.

#include "stations/frame/VisitNumbering.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariantMap>

namespace visitstore
{

// The bill key `pbill`: the last two digits of the year and the month of the date text, the
// series digit of the visit number, and the patient's code.
QString billKey(const QString &dateText, const QString &servNo, const QString &custNo);

// A doctor as the header keeps it: the code and the share percent.
struct Doctor {
    QString code;     // mak_no; empty when the name matches no doctor
    double share = 0; // mak_com
};
Doctor lookupDoctor(const QSqlDatabase &db, const QString &name);

// True when the visit has lines (service1 rows).
bool hasLines(const QSqlDatabase &db, const QString &servNo);

// Removes the visit, its screening rows and its lab results: a reused number must not show
// another patient's rows.
void deleteVisitRows(const QSqlDatabase &db, const QString &servNo);

enum class VisitDelete { Deleted, HasLines };
// The delete of a visit at a desk: in one transaction, its rows go and the series' counter row
// is rewritten (the recompute of the visit numbering), unless a line was saved meanwhile by
// another desk, which keeps the visit. A failure rolls back and is thrown on.
VisitDelete deleteVisit(const QSqlDatabase &db, const QString &servNo,
                        const visitnum::Series &series);

// The stations' header save; the state is left as it stands. Answers the rows written (0: the
// visit is gone).
int updateStationHeader(const QSqlDatabase &db, const QVariantMap &values);

// Moves the visit from one state to the next; answers 0 when it is no longer in `from`.
int endStep(const QSqlDatabase &db, const QString &servNo, int from, int to,
            const QString &endTime);

// The screening desk's new visit (state 0, no money yet) and its correction (back to state 0);
// the correction answers the rows written (0: the visit is gone).
void insertScreeningVisit(const QSqlDatabase &db, const QVariantMap &values);
int updateScreeningVisit(const QSqlDatabase &db, const QVariantMap &values);

} // namespace visitstore
