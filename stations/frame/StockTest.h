#pragma once
// The stations' stock test of a visit line. The quantity available to a line is the
// product's stored opening quantity pro_total (empty counts as 0) plus the stock on hand of the
// product and lot: received (order1, stk_post 2) minus sold (invoice1, stk_post 1) minus
// dispensed (service1, stk_post 1). Lots are compared as exact text, so " A1" is not "A1".
// When a line is edited, the quantity it already takes is counted as available again, so a
// line can be saved unchanged when the lot is empty. Lines of a product that keeps no stock are
// written with stk_post 0 and never count.

#include <QSqlDatabase>
#include <QString>

namespace stations
{

// Received minus sold minus dispensed of one product and lot; may be negative.
double stockOnHand(const QSqlDatabase &db, const QString &productNo, const QString &lot);

// What a line of the product and lot may take. ownLineKey is the auto of the line being
// edited (0 for a new line): its stored quantity counts as available when it is a counted
// line of this product and lot. Throws ui::Failure on a database error.
double availableQuantity(const QSqlDatabase &db, const QString &productNo, const QString &lot,
                         qint64 ownLineKey = 0);

// The product keeps stock: cut_stock "1" exactly.
inline bool keepsStock(const QString &cutStock)
{
    return cutStock == QLatin1String("1");
}

} // namespace stations
