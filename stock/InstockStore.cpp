/*
 * Adds to the shared document store what this database needs: its column lists, moving through a
 * series by position, and the stock rules of receipt lines. The base class calls lineRule,
 * afterLineWrite and mayDelete inside its own transactions, and these read stock and earlier
 * receipts through the same connection. A receipt line may change or go only while the stock it
 * brought in can still be taken out, and a lot may not be received twice. Other document kinds
 * pass these rules unchecked.
 */
#include "stock/InstockStore.h"
#include "db/Dialect.h"
#include "db/Query.h"
#include "db/Transaction.h"
#include "registers/StockOnHand.h"
#include "stock/TradeKinds.h"
#include "stock/TradeStore.h"

namespace instock
{

const QStringList &headerColumns()
{
    // Built once, on the first call, and shared by reference afterwards. The header insert and the
    // blank header both work from this list, so a column missing here is missing from both.
    static const QStringList c{
        "inv_no",    "of_no",     "ret_no",   "ref_bill", "p_bill",    "inv_type", "inv_date",
        "inv_time",  "warn_date", "ret_date", "cust_no",  "cust_name", "sale_no",  "sale_name",
        "ref_order", "tax_rate",  "total",    "tax",      "sum_total", "due_date", "get_bill",
        "fg_bill",   "get_money", "fg_money", "money_ok", "fg_ok",     "cust_cre", "cust_disc",
        "earn",      "discount",  "fp",       "fg_end",   "fg_bye"};
    return c;
}

const QStringList &lineColumns()
{
    // Serves the line insert as it stands; a line update uses it without inv_no.
    static const QStringList c{
        "inv_no",   "of_no",    "inv_date", "inv_time",  "cust_no",    "pro_no",  "pro_name",
        "attrib",   "attrib2",  "pro_qty",  "pro_unit",  "unit_price", "earn",    "warn_date",
        "exp_date", "discount", "v_status", "price",     "s_price",    "fg_bill", "p_bill",
        "tax_rate", "tax",      "total",    "cut_stock", "stk_post"};
    return c;
}

// The order "pro_no, attrib, pro_qty" is a contract: lineRule and mayDelete read the stored line
// by positions 0, 1 and 2. The closing true makes each re-total rewrite the header's discount as
// well.
Store::Store(QSqlDatabase db, int kind, QString head, QString typeVat)
    : DocumentStore(std::move(db), kind, std::move(head),
                    {headerColumns(), lineColumns(), QStringLiteral("pro_no, attrib, pro_qty"),
                     std::move(typeVat), true})
{
}

QVariantMap Store::blankHeader()
{
    return trade::blankHeader(headerColumns());
}

int Store::countSeries() const
{
    // The count covers this series alone; numberAt takes positions from 0 up to one less than it.
    return db::Query::selectOne(m_db,
                                QStringLiteral("select count(*) as ct from %1 where %2")
                                    .arg(QLatin1String(headerTable()), seriesFilter()),
                                {{QStringLiteral("phead"), m_head}})
        .value(0)
        .toInt();
}

QString Store::numberAt(int index) const
{
    // Positions start at 0, so index 2 gives the third number. A negative index is answered here
    // without a query, and one past the end finds no row below; both give an empty text.
    if (index < 0)
        return QString();
    const QString table = QLatin1String(headerTable());
    const QString n = QString::number(index);
    // The three forms differ only in how they skip n rows; filter and order are the same, so a
    // position means the same number on each database.
    QString sql;
    const db::Dialect dialect = db::Dialect::of(m_db);
    if (dialect.isPostgres())
        // The server: the first row after the first n, in standard SQL.
        sql = QStringLiteral("select inv_no from %1 where %2 and inv_no not in"
                             " (select inv_no from %1 where %2 order by inv_no"
                             " fetch first %3 rows only) order by inv_no fetch first 1 rows only")
                  .arg(table, seriesFilter(), n);
    else if (dialect.isSqlite())
        sql = QStringLiteral("select inv_no from %1 where %2 order by inv_no limit %3,1")
                  .arg(table, seriesFilter(), n);
    else // the portable form for any other database
        sql = QStringLiteral("select inv_no from %1 where %2 order by inv_no limit 1  offset %3")
                  .arg(table, seriesFilter(), n);
    const QSqlRecord r = db::Query::selectOne(m_db, sql, {{QStringLiteral("phead"), m_head}});
    return r.isEmpty() ? QString() : r.value(0).toString();
}

int Store::indexOf(const QString &invNo) const
{
    // The count of lower numbers in the series is the position, the reverse of numberAt: with
    // three lower numbers the result is 3.
    const QSqlRecord r = db::Query::selectOne(
        m_db,
        QStringLiteral("select count(*) from %1 where %2 and inv_no < :pinv_no")
            .arg(QLatin1String(headerTable()), seriesFilter()),
        {{QStringLiteral("phead"), m_head}, {QStringLiteral("pinv_no"), invNo}});
    // The count alone would give a position even for a number that isn't stored, so the header is
    // looked up too and a missing one gives -1.
    return header(invNo).isEmpty() ? -1 : r.value(0).toInt();
}

trade::NumberChoice Store::takeNumber(const std::optional<QString> &firstSix)
{
    return trade::takeNextNumber(m_db, m_kind, m_head, firstSix);
}

bool Store::lotReceived(const QString &invNo, const QString &productNo, const QString &lot,
                        int exceptAuto) const
{
    // A named lot is one delivery wherever it was received; the empty lot only repeats within
    // one document.
    QString sql = QStringLiteral("select count(*) from %1 where pro_no = :ppro_no"
                                 " and stk_post = 2 and auto <> :pauto")
                      .arg(QLatin1String(lineTable()));
    // exceptAuto leaves one line out of the count, so that an edited line isn't held against
    // itself.
    QVariantMap p{{QStringLiteral("ppro_no"), productNo}, {QStringLiteral("pauto"), exceptAuto}};
    if (lot.isEmpty()) {
        // An empty lot may be stored as an empty text or as null, and a plain comparison would
        // miss the null rows.
        sql += QStringLiteral(" and (attrib = '' or attrib is null) and inv_no = :pinv_no");
        p.insert(QStringLiteral("pinv_no"), invNo);
    } else {
        sql += QStringLiteral(" and attrib = :pattrib");
        p.insert(QStringLiteral("pattrib"), lot);
    }
    return db::Query::selectOne(m_db, sql, p).value(0).toInt() > 0;
}

double Store::onHand(const QString &productNo, const QString &lot) const
{
    return stockonhand::onHand(m_db, productNo, lot);
}

bool Store::leavesStock(const QString &productNo, const QString &lot, double removed) const
{
    // The tolerance lets a result a hair below zero pass, as sums of fractional quantities can
    // give. With 10 on hand, removing 10 leaves 0 and passes. A negative removed adds stock.
    return onHand(productNo, lot) - removed >= -trade::stockTolerance;
}

LineOutcome Store::lineRule(const LineWrite &line, const QSqlRecord &old) const
{
    // Only receipts bring stock in under these rules, so other kinds are accepted at once.
    if (!trade::isReceipt(m_kind))
        return LineOutcome::Saved;
    const QVariantMap &v = line.values;
    const QString invNo = v.value(QStringLiteral("inv_no")).toString();
    const QString productNo = v.value(QStringLiteral("pro_no")).toString();
    const QString lot = v.value(QStringLiteral("attrib")).toString();
    // A new line takes nothing out of stock, so only the repeated lot can stop it.
    if (line.autoKey < 0)
        return lotReceived(invNo, productNo, lot) ? LineOutcome::DuplicateLot : LineOutcome::Saved;
    const QString oldProduct = old.value(0).toString();
    // A null lot reads as an empty text here and so equals an empty lot in the entry.
    const QString oldLot = old.value(1).toString();
    const double oldQty = old.value(2).toDouble();
    if (oldProduct == productNo && oldLot == lot) {
        const double qty = v.value(QStringLiteral("pro_qty")).toDouble();
        // Only the difference has to be on hand. Cutting a line from 10 to 7 removes 3 and passes
        // with 3 left; raising it from 10 to 12 removes -2.
        return leavesStock(productNo, lot, oldQty - qty) ? LineOutcome::Saved
                                                         : LineOutcome::NotEnough;
    }
    // Another product or lot: the old line comes out, a new one goes in.
    if (!leavesStock(oldProduct, oldLot, oldQty))
        return LineOutcome::NotEnough;
    // The new lot is checked with the edited line left out, and after the stock check, so when
    // both rules fail the answer is NotEnough.
    if (lotReceived(invNo, productNo, lot, line.autoKey))
        return LineOutcome::DuplicateLot;
    return LineOutcome::Saved;
}

void Store::afterLineWrite(const LineWrite &line)
{
    // Runs in the line save's transaction, so the product's default lot changes only if the line
    // is stored too.
    if (!line.setLotDefault)
        return;
    db::Query::execute(
        m_db, QStringLiteral("update product set lot_default = :plot where pro_no = :ppro_no"),
        {{QStringLiteral("plot"), line.lotDefault},
         {QStringLiteral("ppro_no"), line.values.value(QStringLiteral("pro_no")).toString()}});
}

bool Store::mayDelete(const QSqlRecord &old) const
{
    // Deleting a receipt line takes out its whole quantity: a line of 10 with only 4 left on hand
    // has to stay.
    return !trade::isReceipt(m_kind) ||
           leavesStock(old.value(0).toString(), old.value(1).toString(), old.value(2).toDouble());
}

bool Store::deleteDocument(const QString &invNo, const trade::SeriesHeads &heads, QString *error)
{
    // The counters are rewritten after the header is deleted and in the same transaction, so they
    // follow the numbers that remain, and a failure in either step undoes both.
    return db::tryTransaction(
        m_db,
        [&] {
            trade::deleteEmptyHeader(m_db, headerTable(), lineTable(), invNo);
            trade::rewriteCounters(m_db, heads);
        },
        error);
}

bool Store::rewriteCounters(const trade::SeriesHeads &heads, QString *error)
{
    // The trade:: prefix is needed, since the plain name would find this member instead of the
    // free function.
    return db::tryTransaction(
        m_db, [&] { trade::rewriteCounters(m_db, heads); }, error);
}

double Store::lotUnitPrice(const QString &productNo, const QString &lot) const
{
    // An empty lot names no delivery, so it has no earlier price.
    if (lot.isEmpty())
        return 0;
    // Ordering by auto puts the lot's earliest line first, so its price is the one returned even
    // if later lines differ. A lot with no matching line gives 0, the same as an empty lot.
    const QSqlRecord r = db::Query::selectOne(
        m_db,
        QStringLiteral("select unit_price from order1 where pro_no = :ppro_no"
                       " and attrib = :pattrib and stk_post = 2 order by auto"),
        {{QStringLiteral("ppro_no"), productNo}, {QStringLiteral("pattrib"), lot}});
    return r.isEmpty() ? 0 : r.value(0).toDouble();
}

} // namespace instock
