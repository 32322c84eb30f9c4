#pragma once
// The stations' log category: the original text of a failure the forms report in their own
// words.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcStations)
