#pragma once
// Money as the billing windows add it up: fixed-point money with four decimals, so a total
// never drifts by floating-point remainders. The debtor window first rounds every row to two
// decimals (as its "########0.00" text), so its printed total is exactly the sum of the printed
// rows; the creditor window adds each bill group's amount at four decimals.

#include <QString>
#include <QtGlobal>

namespace billing
{

class Money
{
public:
    Money() = default;
    // The amount of one listed row, rounded to two decimals.
    static Money ofRow(double amount);
    // An amount converted to the four decimals of the type, without the rounding of a row.
    static Money ofAmount(double amount);

    void add(const Money &other) { m_units += other.m_units; }
    double value() const { return double(m_units) / 10000.0; }
    // The amount through a display mask such as "###,###,##0.00".
    QString text(const QString &mask) const;

private:
    qint64 m_units = 0; // 1/10000 baht
};

// The grids' and totals' mask of the billing windows.
inline const QString gridMoney = QStringLiteral("###,###,##0.00");
// The printed totals' mask.
inline const QString printMoney = QStringLiteral("##,###,##0.00");

} // namespace billing
