#pragma once
// The screening record of a visit (table `filter`) and the queue counter (`meter_filter`).
// Vital signs are texts stored exactly as typed: no unit, range or number check.

#include <QSqlDatabase>
#include <QString>
#include <QVariantMap>

namespace screening
{

// What the desk types; glucose to chol_ldl are only read (no form writes them).
struct Measurements {
    QString weight, height, sys, dia, pulse, etc1, etc2, etc3, remark;
    QString glucose, tg, chol_hdl, chol_ldl;
};

struct Record {
    bool found = false;
    QString invNo, invDate, custNo;
    int queue = 0;
    Measurements values;
};

// A visit should have one record; should it have more, the desk and the stations use the
// last row found and the printouts the first.
enum class Pick { First, Last };
Record readRecord(QSqlDatabase db, const QString &invNo, Pick pick);

// The next queue number: the counter's value plus one, whatever the date, room or series.
// Call it inside the save's write transaction so that two desks never draw the same number.
int nextQueueNumber(QSqlDatabase db);
void writeQueueCounter(QSqlDatabase db, int queue);

// Empty texts are stored as empty text, never as NULL: an empty box is still a value.
QVariantMap nonNullTexts(QVariantMap params);

// Writes the record of a new visit; etc4 is always empty.
void insertRecord(QSqlDatabase db, const Record &record);
// Rewrites every record of the visit; the four laboratory values keep what is stored.
// Returns the number of rows changed (0 for a visit that has no record).
int updateRecords(QSqlDatabase db, const Record &record);

} // namespace screening
