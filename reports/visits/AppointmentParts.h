#pragma once
// What the two appointment reports share: their declared fields, the appointment condition
// (a visit with an appointment date in the range) and the layouts of all appointments and of
// one person's appointments.

#include "reports/ReportFrame.h"

namespace reports
{

QVector<Field> appointmentFields();

// "select " + the declared fields + " from service where ".
QString appointmentSelect();

// The grid's columns: the doctor and the patient in the order the report is kept by, then the
// appointment and its visit.
enum class PersonFirst { Doctor, Patient };
QVector<db::Column> appointmentGridColumns(PersonFirst first);

// " app_date is not blank and the rebuilt app_date between :mBegin and :mEnd ".
QString appointmentCondition(const db::Dialect &dialect);

// qCust: every listed appointment, one line each.
void designAllAppointments(report::Report &report, ReportFrame &frame);
// QuickRep2: one person's appointments under "caption" + the person's name of the page's first
// row (personField), with the other person's column (otherField, otherCaption).
void designOnePersonAppointments(report::Report &report, ReportFrame &frame, const QString &caption,
                                 const QString &personField, const QString &otherCaption,
                                 const QString &otherField);

} // namespace reports
