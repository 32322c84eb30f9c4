#pragma once
// The reports' log (the report frame, its CSV files, the look-ups). Every failure caught here is
// written with its original text; debug lines (refusals that are part of normal use) show only when
// asked for: QT_LOGGING_RULES="clinic.reports.debug=true".

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcReports)
