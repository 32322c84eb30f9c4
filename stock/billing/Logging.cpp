/*
 * Defines the log category of the billing windows; debug lines are off by default.
 */
#include "stock/billing/Logging.h"

Q_LOGGING_CATEGORY(lcBilling, "clinic.billing", QtInfoMsg)
