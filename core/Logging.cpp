/*
 * Defines the lcSettings category once, with info as its lowest default level.
 */
#include "core/Logging.h"

Q_LOGGING_CATEGORY(lcSettings, "clinic.settings", QtInfoMsg)
