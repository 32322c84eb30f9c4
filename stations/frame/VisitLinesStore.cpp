/*
 * Saves and deletes the lines of a visit in service1 and keeps the money columns of its service
 * row in step with them. Saving and deleting each open a transaction, change the line, call
 * reTotalVisit on the same connection and commit last, so an exit before the commit leaves the
 * tables as they were. The insert and update texts are built from one column list, and lineParams
 * supplies the values under matching names.
 */
#include "stations/frame/VisitLinesStore.h"
#include "db/Query.h"
#include "db/Transaction.h"
#include "platform/ui/Guard.h"
#include "stations/frame/StockTest.h"

#include <QSqlRecord>

namespace stations
{

namespace
{

// Both statements derive their parameter names from this list as ":p" plus the column, so p_peru
// binds as :pp_peru. A column added here needs its entry in lineParams too.
const QString lineColumns[] = {
    QStringLiteral("serv_no"),   QStringLiteral("qty"),       QStringLiteral("spr_no"),
    QStringLiteral("descrip"),   QStringLiteral("attrib"),    QStringLiteral("u_name"),
    QStringLiteral("attrib2"),   QStringLiteral("spr_group"), QStringLiteral("warn_term"),
    QStringLiteral("warn_date"), QStringLiteral("p_peru"),    QStringLiteral("disc"),
    QStringLiteral("sum"),       QStringLiteral("tax_rate"),  QStringLiteral("tax"),
    QStringLiteral("total"),     QStringLiteral("cut_stock"), QStringLiteral("stk_post"),
};

bool isDetails(const QString &column)
{
    return column == QLatin1String("attrib2");
}

// Without details, attrib2 is missing from both the column list and the value list, so the two
// stay paired and the new row gets the column's database default.
QString insertSql(bool withDetails)
{
    QStringList columns, params;
    for (const QString &c : lineColumns) {
        if (isDetails(c) && !withDetails)
            continue;
        columns << c;
        params << QStringLiteral(":p") + c;
    }
    return QStringLiteral(" insert into service1 (%1) values (%2) ")
        .arg(columns.join(QLatin1Char(',')), params.join(QLatin1Char(',')));
}

// Without details, attrib2 is not in the set list and the stored text survives the edit.
QString updateSql(bool withDetails)
{
    QStringList sets;
    for (const QString &c : lineColumns)
        if (!isDetails(c) || withDetails)
            sets << c + QStringLiteral("=:p") + c;
    // The key alone is not enough: a key freed by a delete goes to the next line of any visit.
    return QStringLiteral(" update service1 set %1 where auto =:pauto and serv_no =:pserv_no ")
        .arg(sets.join(QLatin1Char(',')));
}

// Texts bind as empty rather than NULL, as the forms' edit boxes would give them.
QString textValue(const QString &s)
{
    return s.isNull() ? QString(QLatin1String("")) : s;
}

// The sum, tax and total are worked out here from quantity, price, discount and rate, so a caller
// cannot store figures that disagree with them. The map holds pattrib2 even when the statement
// leaves that column out.
QVariantMap lineParams(const VisitLine &line, int tag)
{
    const LineFigures f =
        lineFigures({line.qty, line.unitPrice, line.discPercent, line.taxRate}, tag);
    // An update writes warn_term and warn_date as well, so editing a line empties both.
    const QVariant empty = textValue(QString());
    return {
        {QStringLiteral("pserv_no"), textValue(line.servNo)},
        {QStringLiteral("pqty"), line.qty},
        {QStringLiteral("pspr_no"), textValue(line.productNo)},
        {QStringLiteral("pdescrip"), textValue(line.name)},
        {QStringLiteral("pattrib"), textValue(line.lot)},
        {QStringLiteral("pu_name"), textValue(line.unitName)},
        {QStringLiteral("pattrib2"), textValue(line.details)},
        {QStringLiteral("pspr_group"), textValue(line.group)},
        {QStringLiteral("pwarn_term"), empty},
        {QStringLiteral("pwarn_date"), empty},
        {QStringLiteral("pp_peru"), line.unitPrice},
        {QStringLiteral("pdisc"), line.discPercent},
        {QStringLiteral("psum"), f.sum},
        {QStringLiteral("ptax_rate"), line.taxRate},
        {QStringLiteral("ptax"), f.tax},
        {QStringLiteral("ptotal"), f.total},
        {QStringLiteral("pcut_stock"), line.keepsStock ? QStringLiteral("1") : QStringLiteral("0")},
        {QStringLiteral("pstk_post"), line.keepsStock ? 1 : 0},
    };
}

} // namespace

QVector<LineInput> lineInputs(const QSqlDatabase &db, const QString &servNo)
{
    // The values are read by position, so the select order must stay that of LineInput: quantity,
    // unit price, discount percent, tax rate.
    db::Query q(db);
    q.setSql(QStringLiteral(" select qty, p_peru, disc, tax_rate from service1 "
                            " where serv_no =:p_serv_no order by auto "));
    q.setParam(QStringLiteral("p_serv_no"), servNo);
    q.open();
    QVector<LineInput> lines;
    lines.reserve(q.recordCount());
    for (int r = 0; r < q.recordCount(); ++r)
        lines.append({q.value(r, 0).toDouble(), q.value(r, 1).toDouble(), q.value(r, 2).toDouble(),
                      q.value(r, 3).toDouble()});
    return lines;
}

LineTotals reTotalVisit(const QSqlDatabase &db, const QString &servNo, const TaxMode &mode)
{
    const QSqlRecord visit = db::Query::selectOne(
        db, QStringLiteral(" select discount, maker_perc from service where serv_no =:pserv_no "),
        {{QStringLiteral("pserv_no"), servNo}});
    // Failing here leaves the caller's transaction uncommitted, so a line written just before is
    // undone with it.
    if (visit.isEmpty())
        ui::fail(QStringLiteral("Visit %1 not found").arg(servNo));
    const double storedDiscount = visit.value(0).toDouble();
    // The lines are read back from the table, so the caller must have written its change first.
    const LineTotals totals = sumLineTotals(lineInputs(db, servNo), mode.tag, storedDiscount);
    const VisitReTotal r =
        visitReTotal(totals, mode.tag, storedDiscount, visit.value(1).toDouble(), mode.vatRate);
    db::Query::execute(db,
                       QStringLiteral(" update service  set "
                                      " discount=:pdiscount,sdisc=:psdisc,tax=:ptax,stax=:pstax, "
                                      " for_maker=:pfor_maker,sum=:psum,total=:ptotal "
                                      " where serv_no =:pserv_no "),
                       {{QStringLiteral("pdiscount"), r.discount},
                        {QStringLiteral("psdisc"), r.sdisc},
                        {QStringLiteral("ptax"), r.tax},
                        {QStringLiteral("pstax"), r.stax},
                        {QStringLiteral("pfor_maker"), r.forMaker},
                        {QStringLiteral("psum"), r.sum},
                        {QStringLiteral("ptotal"), r.total},
                        {QStringLiteral("pserv_no"), servNo}});
    return totals;
}

LineSaveResult saveVisitLine(const QSqlDatabase &db, const VisitLine &line, qint64 editKey,
                             const TaxMode &mode)
{
    LineSaveResult result;
    db::Transaction transaction(db);
    if (line.keepsStock) {
        result.available = availableQuantity(db, line.productNo, line.lot, editKey);
        // Taking exactly what is available is allowed: with 5 available, 5 is saved and 6 is
        // refused. The refusal returns the available figure with saved still false.
        if (line.qty > result.available)
            return result; // rolled back: nothing written
    }
    QVariantMap params = lineParams(line, mode.tag);
    if (editKey > 0) {
        params.insert(QStringLiteral("pauto"), editKey);
        // A count other than 1 means that no line has both this key and this visit, for example
        // after another desk deleted it. Failing prevents a re-total that would pass for a
        // successful edit.
        if (db::Query::execute(db, updateSql(line.writesDetails), params) != 1)
            ui::fail(QStringLiteral("Line %1 no longer exists").arg(editKey));
    } else {
        db::Query::execute(db, insertSql(line.writesDetails), params);
    }
    result.totals = reTotalVisit(db, line.servNo, mode);
    transaction.commit();
    // Set only after the commit has returned, so a commit that throws never reports a saved line.
    result.saved = true;
    return result;
}

LineTotals deleteVisitLine(const QSqlDatabase &db, qint64 key, const QString &servNo,
                           const TaxMode &mode)
{
    db::Transaction transaction(db);
    // A line another desk deleted already is gone; its key may now be another visit's line.
    db::Query::execute(
        db, QStringLiteral(" delete from service1  where auto =:pauto and serv_no =:pserv_no "),
        {{QStringLiteral("pauto"), key}, {QStringLiteral("pserv_no"), servNo}});
    // Runs even when the delete matched no row, so the caller still gets totals that fit the lines
    // now stored.
    const LineTotals totals = reTotalVisit(db, servNo, mode);
    transaction.commit();
    return totals;
}

} // namespace stations
