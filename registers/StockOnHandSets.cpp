/*
 * Builds SQL text for stock figures and receipt prices and runs none of it. The public functions
 * put an outer query's column names into scalar sub-selects made by the small helpers, so one
 * statement gives the figure for each of its rows. Names are pasted in as they stand, so callers
 * pass column expressions and not values. Values go through :branch and :pscope, which the caller
 * must bind when the chosen form contains them.
 */
#include "registers/StockOnHandSets.h"

namespace stockonhand
{

namespace
{

// Extra conditions in more must begin with " and ", as they follow the key comparison directly.
// The coalesce turns a sum over no lines, which is null, into 0.
QString sumOf(const QString &quantity, const QString &table, const QString &productKey,
              const QString &productColumn, const QString &more = QString())
{
    return QStringLiteral("coalesce((select sum(%1) from %2 where %3 = %4%5), 0)")
        .arg(quantity, table, productKey, productColumn, more);
}

// Equal lots, where an empty text and a missing lot are the same empty lot.
QString sameLot(const QString &column, const QString &lotColumn)
{
    // A plain comparison with null is never true in SQL, so the second half is needed to match
    // null with null or with an empty text.
    return QStringLiteral(" and (%1 = %2 or ((%1 is null or %1 = '') and (%2 is null or %2 = '')))")
        .arg(column, lotColumn);
}

// A sum over the product's lots in the balance.
QString balanceOf(const QString &figure, const QString &productColumn)
{
    return QStringLiteral("coalesce((select sum(%1) from stock_balance where pro_no = %2), 0)")
        .arg(figure, productColumn);
}

// The unit price of the order1 line whose key the sub-select gives; 0 without one.
QString priceOfLine(const QString &lineKey)
{
    // The outer coalesce covers both a missing line and a line whose price is null.
    return QStringLiteral("coalesce((select l.unit_price from order1 l where l.auto = (%1)), 0)")
        .arg(lineKey);
}

} // namespace

QString onHandExpression(Variant variant, const QString &productColumn)
{
    switch (variant) {
    case Variant::Reorder:
        return balanceOf(QStringLiteral("qty"), productColumn);
    case Variant::Listing:
        return balanceOf(QStringLiteral("received - sold - dispensed"), productColumn);
    case Variant::Cost:
        return balanceOf(QStringLiteral("received - dispensed"), productColumn);
    }
    // Reached only by a value outside the enumeration; keeps the outer statement valid.
    return QStringLiteral("0");
}

QString lotBalanceExpression(const QString &productColumn, const QString &lotColumn,
                             const QString &documentColumn, bool byBranch)
{
    const QString branch = byBranch ? QStringLiteral(" and of_no = :branch") : QString();
    const QString received = sumOf(QStringLiteral("pro_qty"), QStringLiteral("order1 r"),
                                   QStringLiteral("r.inv_no"), documentColumn,
                                   QStringLiteral(" and r.pro_no = ") + productColumn +
                                       sameLot(QStringLiteral("r.attrib"), lotColumn) + branch);
    // By branch the lines are summed; otherwise the balance row is read, where the empty lot is
    // stored as '', hence the coalesce on the lot. A document that received 10 of a lot with 3
    // dispensed gives (10 - 3).
    const QString dispensed =
        byBranch
            ? sumOf(QStringLiteral("qty"), QStringLiteral("service1 d"), QStringLiteral("d.spr_no"),
                    productColumn, sameLot(QStringLiteral("d.attrib"), lotColumn) + branch)
            : QStringLiteral("coalesce((select b.dispensed from stock_balance b where"
                             " b.pro_no = %1 and b.attrib = coalesce(%2, '')), 0)")
                  .arg(productColumn, lotColumn);
    return QStringLiteral("(%1 - %2)").arg(received, dispensed);
}

QString lastReceiptPrice(const QString &productColumn)
{
    return priceOfLine(
        QStringLiteral("select max(last_receipt) from stock_balance where pro_no = %1")
            .arg(productColumn));
}

// Needs no max, as the balance has one row per product and lot.
QString lastLotlessReceiptPrice(const QString &productColumn)
{
    return priceOfLine(QStringLiteral("select last_receipt from stock_balance where pro_no = %1"
                                      " and attrib = ''")
                           .arg(productColumn));
}

QString lastReceiptLines(bool oneProduct)
{
    if (oneProduct)
        return QStringLiteral("select max(last_receipt) from stock_balance where pro_no = :pscope");
    // The second half gives one row even when no line lacks a product code; its value is then null
    // and matches no line.
    return QStringLiteral("select max(last_receipt) from stock_balance group by pro_no"
                          " union all select max(auto) from order1 where pro_no is null");
}

} // namespace stockonhand
