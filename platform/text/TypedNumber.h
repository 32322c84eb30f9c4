#pragma once
// Numbers typed into a box: every form reads them through here, so "nan", "inf", "1e999" and
// letters are refused alike, and a box that takes no negative figure (a quantity, a price, a
// rate, a salary) refuses it before anything is written.

#include <QString>

namespace text
{

enum class NumberRule {
    Any,         // any finite number
    NotNegative, // prices, discounts, tax rates, salaries, commissions
    Positive,    // quantities
};

// The typed text as a finite number within the rule; false for anything else.
bool typedNumber(const QString &text, NumberRule rule, double &value);

// As typedNumber, but a refused text ends the handler with a message saying why (ui::Failure).
double typedNumberOrFail(const QString &text, NumberRule rule = NumberRule::Any);

} // namespace text
