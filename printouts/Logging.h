#pragma once
// The printouts' log (receipts, slips, labels, document prints). Every failure caught here is
// written with its original text; debug lines (refusals that are part of normal use) show only when
// asked for: QT_LOGGING_RULES="clinic.printouts.debug=true".

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcPrintouts)
