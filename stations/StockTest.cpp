/*
 * Works out how much of a product lot can still be used, from sums over posted lines in the
 * database. stockOnHand adds order1 and subtracts invoice1 and service1; availableQuantity puts
 * the product's opening sum on top and gives back the caller's own line. Nothing is written here,
 * so a result holds only for the moment it is read.
 */
#include "stations/StockTest.h"
#include "db/Query.h"

#include <QSqlRecord>

namespace stations
{

namespace
{

// One statement that each (product, lot, stk_post) index of the line tables answers.
const char *const onHandSql = "select coalesce((select sum(pro_qty) from order1"
                              " where pro_no = :pro_no and attrib = :lot and stk_post = 2), 0)"
                              " - coalesce((select sum(pro_qty) from invoice1"
                              " where pro_no = :pro_no and attrib = :lot and stk_post = 1), 0)"
                              " - coalesce((select sum(qty) from service1"
                              " where spr_no = :pro_no and attrib = :lot and stk_post = 1), 0)";

const char *const openingSql = "select coalesce(sum(pro_total), 0) from product"
                               " where pro_no = :pro_no";

const char *const ownLineSql = "select coalesce(sum(qty), 0) from service1"
                               " where auto = :own and spr_no = :pro_no and attrib = :lot"
                               " and stk_post = 1";

// A null text binds as NULL, which no lot equals; the empty lot is the empty text.
QString lotText(const QString &lot)
{
    return lot.isNull() ? QString(QLatin1String("")) : lot;
}

double scalar(const QSqlDatabase &db, const char *sql, const QVariantMap &params)
{
    return db::Query::selectOne(db, QString::fromLatin1(sql), params).value(0).toDouble();
}

} // namespace

double stockOnHand(const QSqlDatabase &db, const QString &productNo, const QString &lot)
{
    return scalar(db, onHandSql,
                  {{QStringLiteral("pro_no"), productNo}, {QStringLiteral("lot"), lotText(lot)}});
}

double availableQuantity(const QSqlDatabase &db, const QString &productNo, const QString &lot,
                         qint64 ownLineKey)
{
    double available = scalar(db, openingSql, {{QStringLiteral("pro_no"), productNo}}) +
                       stockOnHand(db, productNo, lot);
    // stockOnHand has already subtracted the caller's own posted line, so it is added back. With
    // opening 10, order1 20, invoice1 5 and service1 8, of which 3 are the own line, the result is
    // 10 + 20 - 5 - 8 + 3 = 20. A key of 0 or less skips this.
    if (ownLineKey > 0)
        available += scalar(db, ownLineSql,
                            {{QStringLiteral("own"), ownLineKey},
                             {QStringLiteral("pro_no"), productNo},
                             {QStringLiteral("lot"), lotText(lot)}});
    return available;
}

} // namespace stations
