#pragma once
// The appointment of a visit: four text columns of its service row, written by the stations'
// appointment page and the appointment desk, and printed on the slip the setting
// my_app_appointment chooses.

#include <QSqlDatabase>
#include <QString>

namespace printouts
{

struct Appointment {
    QString date;    // app_date, "dd/mm/yyyy" Buddhist era, or empty
    QString time;    // app_time
    QString purpose; // app_for
    QString remark;  // app_prepare
};

// Widths of the four columns; the fields that edit them hold no more.
constexpr int appDateWidth = 10, appTimeWidth = 5, appForWidth = 100, appPrepareWidth = 40;

// An empty date (or the empty date text) or a valid Buddhist-era date passes; anything else
// shows the date routine's message and is refused. The time must fit its column.
bool appointmentAccepted(const Appointment &appointment);

// Writes the four columns of that visit and nothing else; returns the rows written.
int saveAppointment(const QSqlDatabase &db, const QString &servNo, const Appointment &appointment);

// saveAppointment, telling the user when the visit is no longer there (deleted at another
// desk): then nothing is written and the answer is false.
bool storeAppointment(const QSqlDatabase &db, const QString &servNo,
                      const Appointment &appointment);

enum class AppointmentSlip { None, Short, Full };
// "0" the short slip, "1" the full slip, anything else none.
AppointmentSlip appointmentSlipFor(const QString &setting);
QString appointmentSlipClass(AppointmentSlip slip); // "Tfprn_appoint3", ...; empty for None

// Prints the slip of the visit in my_appoint_serv_no (set by the caller): creates the slip,
// shows its preview and releases it when the preview closes. None prints nothing. Returns
// whether a preview was shown.
bool printAppointmentSlip(AppointmentSlip slip);

} // namespace printouts
