#pragma once
// The log of the database layer (connections, statements, windowed lists). Every failure caught
// here is written with its original text; debug lines (refusals that are part of normal use) show
// only when asked for: QT_LOGGING_RULES="clinic.db.debug=true".

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcDb)
