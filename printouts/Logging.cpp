#include "printouts/Logging.h"

Q_LOGGING_CATEGORY(lcPrintouts, "clinic.printouts", QtInfoMsg)
