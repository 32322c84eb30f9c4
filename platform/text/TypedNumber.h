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

// Why the text is refused under the rule, in the user's words ("'-5' ต้องไม่ติดลบ"); empty when
// it is accepted.
QString numberRefusal(const QString &text, NumberRule rule);

// True when the text is written as a number, a refused one ("-5", "nan", "inf", "1e999")
// included: a form with its own message for a text that is no number at all tells the two
// cases apart with it.
bool writtenAsNumber(const QString &text);

} // namespace text
