#pragma once
// The money rule of one visit line (service1): the stations store its amount and the receipts
// print it again from the same quantity, price and discount, so both take the rule from here.

namespace clinic
{

// The line's own discount: discPercent of the gross amount when above 0, else none.
double lineDiscount(double gross, double discPercent);

// The line's net amount: quantity × unit price less its own discount. Nothing is rounded.
double lineNet(double qty, double unitPrice, double discPercent);

} // namespace clinic
