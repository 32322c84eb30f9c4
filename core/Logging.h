#pragma once
// The log of core (start-up, settings and maintenance forms). Every failure caught here is written
// with its original text; debug lines (refusals that are part of normal use) show only when asked
// for: QT_LOGGING_RULES="clinic.settings.debug=true".

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcSettings)
