/*
 * Runs the six subsystem registrations once per process: a static flag, set before the first of
 * them, makes later calls return at once.
 */
#include "app/AllForms.h"
#include "core/CoreForms.h"
#include "printouts/PrintoutsForms.h"
#include "registers/RegistersForms.h"
#include "reports/ReportsForms.h"
#include "stations/StationsForms.h"
#include "stock/StockForms.h"

void registerAllForms()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    registerCoreForms();
    registerRegistersForms();
    registerStationsForms();
    registerPrintoutsForms();
    registerStockForms();
    registerReportsForms();
}
