#pragma once
// Stock on hand of many rows in one statement: the reports' variants of the figure as scalar
// sub-selects correlated with the outer row, read from the stock balance the database keeps
// per product and lot (db/schema.sql), so a listing of every product costs the same however
// long the history.
//
// The variants differ in what counts:
//   Reorder  received order1 lines with stk_post 2, minus sold invoice1 and dispensed service1
//            lines with stk_post 1 (the stations' figure without the opening quantity);
//   Listing  every order1 line minus every invoice1 and service1 line, whatever stk_post;
//   Cost     every order1 line minus every service1 line (sales not subtracted).
// All lots and branches count; an empty quantity counts as 0.

#include <QString>

namespace stockonhand
{

enum class Variant { Reorder, Listing, Cost };

// The figure of the product whose code the outer query names by productColumn (for example
// "p.pro_no"), as an SQL expression for a select list.
QString onHandExpression(Variant variant, const QString &productColumn);

// The expiry report's balance of one receipt line: what the receipt document brought in of the
// product and lot, minus everything dispensed from that lot (visit lines, whatever stk_post).
// A line without a lot balances against the visit lines without one. With byBranch both sums
// keep to the branch bound as :branch (summed from the lines: the balance keeps no branch).
QString lotBalanceExpression(const QString &productColumn, const QString &lotColumn,
                             const QString &documentColumn, bool byBranch);

// The unit price of the product's order1 line entered last (the highest auto), of any lot or
// of its lines without a lot only; 0 when there is none.
QString lastReceiptPrice(const QString &productColumn);
QString lastLotlessReceiptPrice(const QString &productColumn);

// "select max(auto) ..." of the product's last order1 line, for each product with receipt lines
// and once for the lines without a product code; with oneProduct only for the product bound as
// :pscope.
QString lastReceiptLines(bool oneProduct);

} // namespace stockonhand
