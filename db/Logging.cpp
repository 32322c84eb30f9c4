/*
 * Sets info as the lowest level the category enables by default.
 */
#include "db/Logging.h"

Q_LOGGING_CATEGORY(lcDb, "clinic.db", QtInfoMsg)
