#pragma once
// Stock on hand of a product, formed by the database from the movement lines: received
// (order1 lines with stk_post 2) minus sold (invoice1 lines with stk_post 1) minus dispensed
// (service1 lines with stk_post 1). Lines with any other stk_post do not count; an empty
// quantity counts as 0 and the figure may be negative. Lots are compared as exact text, and a
// line without a lot belongs to the empty lot.
//
// The product register shows the figure from the lines alone; the visit stations' stock test
// adds the product's stored opening quantity pro_total (empty counts as 0).
//
// The figure is read from the table stock_balance, which triggers keep equal to the sums of
// the lines in the same transaction as every line written (db/schema.sql); the maintenance
// tools rebuild it from the lines (db::rebuildStockBalance). The older embedded file keeps no
// balance: there the figure is summed from its lines.

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

namespace stockonhand
{

enum class Opening { Excluded, Included };

// One lot of the product, or every lot when lot is empty (std::nullopt). Throws ui::Failure
// when the database refuses the statement.
double onHand(const QSqlDatabase &db, const QString &productNo,
              const std::optional<QString> &lot = std::nullopt,
              Opening opening = Opening::Excluded);

// The distinct lots of the product's stock-receipt lines, in ascending order.
QStringList lots(const QSqlDatabase &db, const QString &productNo);

// The expiry text of a lot as stored on its first stock-receipt line (whatever that line's
// stk_post); empty when the lot has no such line.
QString lotExpiryText(const QSqlDatabase &db, const QString &productNo, const QString &lot);

} // namespace stockonhand
