#include "registers/StockOnHandSets.h"

namespace stockonhand
{

namespace
{

QString sumOf(const QString &quantity, const QString &table, const QString &productKey,
              const QString &productColumn, const QString &more = QString())
{
    return QStringLiteral("coalesce((select sum(%1) from %2 where %3 = %4%5), 0)")
        .arg(quantity, table, productKey, productColumn, more);
}

// Equal lots, where an empty text and a missing lot are the same empty lot.
QString sameLot(const QString &column, const QString &lotColumn)
{
    return QStringLiteral(" and (%1 = %2 or ((%1 is null or %1 = '') and (%2 is null or %2 = '')))")
        .arg(column, lotColumn);
}

} // namespace

QString onHandExpression(Variant variant, const QString &productColumn)
{
    const QString in = QStringLiteral(" and stk_post = 2");
    const QString out = QStringLiteral(" and stk_post = 1");
    const QString order1 = QStringLiteral("order1");
    const QString invoice1 = QStringLiteral("invoice1");
    const QString service1 = QStringLiteral("service1");
    const QString proNo = QStringLiteral("pro_no");
    const QString sprNo = QStringLiteral("spr_no");
    const QString proQty = QStringLiteral("pro_qty");
    const QString qty = QStringLiteral("qty");
    switch (variant) {
    case Variant::Reorder:
        return QStringLiteral("(%1 - %2 - %3)")
            .arg(sumOf(proQty, order1, proNo, productColumn, in),
                 sumOf(proQty, invoice1, proNo, productColumn, out),
                 sumOf(qty, service1, sprNo, productColumn, out));
    case Variant::Listing:
        return QStringLiteral("(%1 - %2 - %3)")
            .arg(sumOf(proQty, order1, proNo, productColumn),
                 sumOf(proQty, invoice1, proNo, productColumn),
                 sumOf(qty, service1, sprNo, productColumn));
    case Variant::Cost:
        return QStringLiteral("(%1 - %2)")
            .arg(sumOf(proQty, order1, proNo, productColumn),
                 sumOf(qty, service1, sprNo, productColumn));
    }
    return QStringLiteral("0");
}

QString lotBalanceExpression(const QString &productColumn, const QString &lotColumn,
                             const QString &documentColumn, bool byBranch)
{
    const QString branch = byBranch ? QStringLiteral(" and of_no = :branch") : QString();
    const QString received = sumOf(QStringLiteral("pro_qty"), QStringLiteral("order1 r"),
                                   QStringLiteral("r.pro_no"), productColumn,
                                   QStringLiteral(" and r.inv_no = ") + documentColumn +
                                       sameLot(QStringLiteral("r.attrib"), lotColumn) + branch);
    const QString dispensed =
        sumOf(QStringLiteral("qty"), QStringLiteral("service1 d"), QStringLiteral("d.spr_no"),
              productColumn, sameLot(QStringLiteral("d.attrib"), lotColumn) + branch);
    return QStringLiteral("(%1 - %2)").arg(received, dispensed);
}

} // namespace stockonhand
