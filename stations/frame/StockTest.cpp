#include "stations/frame/StockTest.h"
#include "db/Query.h"
#include "registers/StockOnHand.h"

#include <QSqlRecord>

namespace stations
{

namespace
{

// A null text would bind as NULL; the empty lot is the empty text.
QString lotText(const QString &lot)
{
    return lot.isNull() ? QString(QLatin1String("")) : lot;
}

} // namespace

double stockOnHand(const QSqlDatabase &db, const QString &productNo, const QString &lot)
{
    return stockonhand::onHand(db, productNo, lotText(lot));
}

double availableQuantity(const QSqlDatabase &db, const QString &productNo, const QString &lot,
                         qint64 ownLineKey)
{
    double available =
        stockonhand::onHand(db, productNo, lotText(lot), stockonhand::Opening::Included);
    // A line stored without a lot was counted in the empty lot, so it gives its quantity back
    // there.
    if (ownLineKey > 0)
        available += db::Query::selectOne(db,
                                          QStringLiteral("select coalesce(sum(qty), 0) from "
                                                         "service1 where auto = :own and spr_no ="
                                                         " :pro_no and coalesce(attrib, '') ="
                                                         " :lot and stk_post = 1"),
                                          {{QStringLiteral("own"), ownLineKey},
                                           {QStringLiteral("pro_no"), productNo},
                                           {QStringLiteral("lot"), lotText(lot)}})
                         .value(0)
                         .toDouble();
    return available;
}

} // namespace stations
