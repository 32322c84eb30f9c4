/*
 * Defines the registers' log category, enabled from info level upward by default.
 */
#include "registers/Logging.h"

Q_LOGGING_CATEGORY(lcRegisters, "clinic.registers", QtInfoMsg)
