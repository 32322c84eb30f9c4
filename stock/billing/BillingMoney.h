#pragma once
// The billing windows' money: totals in Money (the debtor window rounds each row to two
// decimals first, the creditor window converts each bill group's amount at four), shown
// through these masks.

#include "core/text/Money.h"

#include <QString>

namespace billing
{

// The grids' and totals' mask of the billing windows.
inline const QString gridMoney = QStringLiteral("###,###,##0.00");
// The printed totals' mask.
inline const QString printMoney = QStringLiteral("##,###,##0.00");

} // namespace billing
