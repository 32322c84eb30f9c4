#include "printouts/PrintOffsets.h"
#include "platform/report/Report.h"

#include <QtGlobal>

namespace printouts
{

void applyPrintOffsets(report::Report &report, double prnTop, double prnLeft, double bottomBase)
{
    report.page.top = prnTop;
    report.page.left = prnLeft;
    report.page.bottom = qMax(0.0, bottomBase - prnTop);
}

} // namespace printouts
