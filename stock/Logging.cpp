/*
 * Defines the folder's two log categories, with info as the default level.
 */
#include "stock/Logging.h"

Q_LOGGING_CATEGORY(lcStock, "clinic.stock", QtInfoMsg)
Q_LOGGING_CATEGORY(lcTrade, "clinic.trade", QtInfoMsg)
