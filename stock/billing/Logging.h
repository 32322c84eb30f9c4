#pragma once
// The billing windows' log (debtor and creditor bills). Every failure caught here is written with
// its original text; debug lines (refusals that are part of normal use) show only when asked for:
// QT_LOGGING_RULES="clinic.billing.debug=true".

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcBilling)
