#pragma once
// A clinic database of about ten busy years, written in one transaction for speed.

#include <QDate>
#include <QSqlDatabase>

namespace bench
{

struct Size {
    int patients = 30000;
    int visits = 150000;
    int linesPerVisit = 4; // 600,000 visit lines
    int products = 3000;
    int receiptLines = 50000;
};

// Visits run from ten years before today up to today, in the series "ABCD1" (four in five) and
// "WXYZ2"; the visits of the last two days wait at the stations (states 0 to 2), older ones are
// finished. Two thirds of the products keep stock, in five lots each.
void fill(QSqlDatabase db, const Size &size, const QDate &today);

// Product i's code and one of its lots.
QString productNo(int i);
QString lotOf(int product);

} // namespace bench
