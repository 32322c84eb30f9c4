#pragma once
// The four boxes that edit a visit's appointment, as the stations' appointment page and the
// appointment desk build, fill and read them.

#include "printouts/slips/AppointmentStore.h"

class QLineEdit;
class QPlainTextEdit;

namespace db
{
class Query;
}

namespace printouts
{

struct AppointmentBoxes {
    QLineEdit *date;         // app_date, Buddhist era
    QLineEdit *time;         // app_time
    QPlainTextEdit *purpose; // app_for
    QLineEdit *prepare;      // app_prepare

    // The boxes named as given, each holding no more than its column; the purpose box is
    // purposeHeight pixels high.
    static AppointmentBoxes build(const char *dateName, const char *timeName,
                                  const char *purposeName, const char *prepareName,
                                  int purposeHeight);
    void fill(const db::Query &row) const; // from the current row's four columns
    Appointment typed() const;
};

} // namespace printouts
