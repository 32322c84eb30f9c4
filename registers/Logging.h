#pragma once
// The registers' log (patients, doctors, suppliers, staff, products, codes). Every failure caught
// here is written with its original text; debug lines (refusals that are part of normal use) show
// only when asked for: QT_LOGGING_RULES="clinic.registers.debug=true".

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcRegisters)
