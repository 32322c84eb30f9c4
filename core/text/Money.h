#pragma once
// Money as the totals add it up: fixed-point with four decimals, so that a total of many rows
// never drifts by floating-point remainders. How an amount enters says which rounding it takes:
//   - FourDecimals: converted to the four decimals, half away from zero on the amount's decimal
//     form as the display masks round (the reports' totals, the creditor window's groups);
//   - TwoDecimals: first rounded to the two decimals of its "########0.00" text (the debtor
//     window's rows, so that its printed total is exactly the sum of the printed rows).

#include <QString>
#include <QtGlobal>

class Money
{
public:
    enum class Rounding { FourDecimals, TwoDecimals };

    Money() = default;
    Money(double amount, Rounding rounding);

    void add(const Money &other) { m_units += other.m_units; }
    // Adds an amount converted to the four decimals.
    void add(double amount) { add(Money(amount, Rounding::FourDecimals)); }
    void reset() { m_units = 0; }
    double value() const { return double(m_units) / 10000.0; }
    // The amount through a display mask; the grids' mask unless another is named.
    QString text(const QString &mask = QStringLiteral("###,###,##0.00")) const;

private:
    qint64 m_units = 0; // 1/10000 baht
};
