#pragma once
// The stock fixture of the visit-line tests: products that keep stock and one that does not,
// movement lines of several lots and stk_post values, and a visit of each series.

#include <QSqlDatabase>
#include <QString>

namespace testing
{

// P1 (keeps stock, pro_total empty, lot L1): 7 on hand in L1, 4 in L2, 100 in " L1".
// P2 (keeps stock, pro_total 5, empty lot): 3 received, so 8 available.
// P3 (keeps no stock). Visits ABCD1000001 (lump sum, discount 20, share 30) and
// WXYZ2000001 (VAT, no discount, share 30).
void insertStockFixture(const QSqlDatabase &db);

// Rows of service1 of a visit.
int lineCount(const QSqlDatabase &db, const QString &servNo);

} // namespace testing
