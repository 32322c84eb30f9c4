/*
 * Works out a line's percentage discount and net: 2 × 50 at 10 percent gives 10 off, 90 net.
 */
#include "core/VisitLineMoney.h"

namespace clinic
{

double lineDiscount(double gross, double discPercent)
{
    return discPercent > 0 ? gross * discPercent / 100 : 0;
}

double lineNet(double qty, double unitPrice, double discPercent)
{
    const double gross = qty * unitPrice;
    return gross - lineDiscount(gross, discPercent);
}

} // namespace clinic
