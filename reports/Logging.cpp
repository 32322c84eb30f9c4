/*
 * Defines lcReports with output from info level upward by default.
 */
#include "reports/Logging.h"

Q_LOGGING_CATEGORY(lcReports, "clinic.reports", QtInfoMsg)
