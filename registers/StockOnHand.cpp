#include "registers/StockOnHand.h"
#include "db/Query.h"

#include <QSqlDriver>
#include <QSqlRecord>

namespace stockonhand
{

namespace
{

// A line without a lot belongs to the empty lot, so the lots of a product add up to its total.
// Written so that the (product, lot, stk_post) index of each line table answers it.
QString lotCondition(const std::optional<QString> &lot)
{
    if (!lot)
        return QString();
    if (lot->isEmpty())
        return QStringLiteral(" and (attrib = '' or attrib is null)");
    return QStringLiteral(" and attrib = :attrib");
}

// Whether the database keeps the balance: the clinic database does; the older embedded file,
// which the older sale form writes, has the line tables without it. Asked once per connection.
bool keepsBalance(const QSqlDatabase &db)
{
    QSqlDriver *driver = db.driver();
    const char *const key = "clinic_keeps_stock_balance";
    if (driver && driver->property(key).isValid())
        return driver->property(key).toBool();
    const bool keeps = db.tables().contains(QStringLiteral("stock_balance"), Qt::CaseInsensitive);
    if (driver)
        driver->setProperty(key, keeps);
    return keeps;
}

// The figure from the sums of the lines, for a database without the balance.
QString summedSql(const std::optional<QString> &lot)
{
    return QStringLiteral("select coalesce((select sum(pro_qty) from order1"
                          " where pro_no = :pro_no%1 and stk_post = 2), 0)"
                          " - coalesce((select sum(pro_qty) from invoice1"
                          " where pro_no = :pro_no%1 and stk_post = 1), 0)"
                          " - coalesce((select sum(qty) from service1"
                          " where spr_no = :pro_no%1 and stk_post = 1), 0)")
        .arg(lotCondition(lot));
}

} // namespace

// Read from the balance that the database keeps beside the lines (see the stock balance in the
// schema), so the figure costs the same whatever the history.
double onHand(const QSqlDatabase &db, const QString &productNo, const std::optional<QString> &lot,
              Opening opening)
{
    QString sql = !keepsBalance(db) ? summedSql(lot)
                  : lot ? QStringLiteral("select coalesce((select qty from stock_balance"
                                         " where pro_no = :pro_no and attrib = :attrib), 0)")
                        : QStringLiteral("select coalesce((select sum(qty) from stock_balance"
                                         " where pro_no = :pro_no), 0)");
    if (opening == Opening::Included)
        sql += QStringLiteral(
            " + coalesce((select sum(pro_total) from product where pro_no = :pro_no), 0)");
    sql += QStringLiteral(" as on_hand");
    QVariantMap params{{QStringLiteral("pro_no"), productNo}};
    if (lot)
        params.insert(QStringLiteral("attrib"), lot->isNull() ? QString(QLatin1String("")) : *lot);
    return db::Query::selectOne(db, sql, params).value(0).toDouble();
}

QStringList lots(const QSqlDatabase &db, const QString &productNo)
{
    db::Query q(db);
    q.setSql(QStringLiteral("select distinct coalesce(attrib, '') as attrib from order1"
                            " where pro_no = :pro_no order by 1"));
    q.setParam(QStringLiteral("pro_no"), productNo);
    q.open();
    QStringList result;
    for (int r = 0; r < q.recordCount(); ++r)
        result << q.value(r, 0).toString();
    return result;
}

QString lotExpiryText(const QSqlDatabase &db, const QString &productNo, const QString &lot)
{
    const QSqlRecord r = db::Query::selectOne(
        db,
        QStringLiteral("select exp_date from order1 where auto = (select min(auto) from order1"
                       " where pro_no = :pro_no%1)")
            .arg(lotCondition(lot)),
        {{QStringLiteral("pro_no"), productNo}, {QStringLiteral("attrib"), lot}});
    return r.isEmpty() ? QString() : r.value(0).toString();
}

} // namespace stockonhand
