#include "reports/ReportsForms.h"
#include "core/FormRegistry.h"

void registerReportsForms() {}
