// Stock on hand of the drug on every second visit, as the line's stock test and the product
// card ask for it, the line save with its re-total, and the next visit number.

#include "db/Dialect.h"
#include "db/Query.h"
#include "platform/ui/Guard.h"
#include "registers/StockOnHand.h"
#include "stations/frame/LineTotals.h"
#include "stations/frame/StockTest.h"
#include "stations/frame/VisitLinesStore.h"
#include "stations/frame/VisitNumbering.h"
#include "tools/bench/BenchContext.h"

namespace bench
{

namespace
{

// Left without a column name so that either openingSql or a plain "as on_hand" can follow it. A
// lot with no balance row counts as 0 instead of null.
const QString lotSql = QStringLiteral("select coalesce((select qty from stock_balance where"
                                      " pro_no = :pro_no and attrib = :attrib), 0)");
// sum() over no rows is null, so coalesce is what makes a drug without balances come out as 0.
const QString allLotsSql = QStringLiteral(
    "select coalesce((select sum(qty) from stock_balance where pro_no = :pro_no), 0)");
// Only a tail: it starts with a plus and must follow an expression such as lotSql. A lot balance
// of 5 and an opening stock of 20 give an on_hand of 25.
const QString openingSql = QStringLiteral(
    " + coalesce((select sum(pro_total) from product where pro_no = :pro_no), 0) as on_hand");

// Lists the statements in the order the product card's four calls are timed: one lot, all lots,
// the lot names, the expiry date. For the expiry, min(auto) picks the first line of that lot; with
// no such line it is null, which equals nothing, and no row comes back.
QList<RawStep> productCardSteps()
{
    const QVariantMap p{{QStringLiteral("pro_no"), busyDrug}, {QStringLiteral("attrib"), busyLot}};
    return {{lotSql + QStringLiteral(" as on_hand"), p},
            {allLotsSql + QStringLiteral(" as on_hand"), p},
            {QStringLiteral("select distinct coalesce(attrib, '') as attrib from order1"
                            " where pro_no = :pro_no order by 1"),
             p},
            {QStringLiteral("select exp_date from order1 where auto = (select min(auto) from"
                            " order1 where pro_no = :pro_no and attrib = :attrib)"),
             p}};
}

// Fresh visits of their own series for the timed line saves, each with four lines.
QString saveVisit(int i)
{
    // Has to match the numbers addSaveVisits builds in SQL: index 0 is TEST1000001 and index 1999
    // is TEST1002000.
    return QStringLiteral("TEST1") + QString::number(i + 1).rightJustified(6, QLatin1Char('0'));
}

// The order inside matters: the lines are made by selecting the new visits from service, so the
// visits must be there first.
void addSaveVisits(QSqlDatabase db, int count)
{
    db::Query::execute(
        db,
        QStringLiteral("insert into service (serv_no, serv_date, cust_no, discount,"
                       " maker_perc, process) select 'TEST1' || substr('00000' || n, -6),"
                       " '01/01/2567', 'C000001', 0, 20, 0 from (with recursive"
                       " k(n) as (select 1 union all select n + 1 from k where n < :n)"
                       " select n from k)"),
        {{QStringLiteral("n"), count}});
    // Joining with a four-row select without a condition gives each TEST1 visit four equal lines
    // of 1 at 10, so a visit starts at a sum of 40.
    db::Query::execute(
        db,
        QStringLiteral("insert into service1 (serv_no, spr_no, attrib, qty, p_peru, disc,"
                       " sum, tax_rate, stk_post, cut_stock) select serv_no, :p, :l, 1, 10,"
                       " 0, 10, 0, 1, '1' from service, (select 1 union all select 2 union"
                       " all select 3 union all select 4) where serv_no like 'TEST1%'"),
        {{QStringLiteral("p"), busyDrug}, {QStringLiteral("l"), busyLot}});
    // Enough opening stock that every timed save passes the stock test.
    db::Query::execute(db, QStringLiteral("update product set pro_total = 1e9 where pro_no = :p"),
                       {{QStringLiteral("p"), busyDrug}});
}

} // namespace

// The stock test and the product card are timed first, before addSaveVisits adds 8000 more lines
// of the same drug and raises its opening stock.
void benchStockOnHand(Context &c, Report &r)
{
    const QVariantMap stockParams{{QStringLiteral("pro_no"), busyDrug},
                                  {QStringLiteral("attrib"), busyLot}};
    // The quantity is not used; the call is made for its time alone. The raw side reads the lot's
    // balance and the opening stock in one statement.
    r.line(QStringLiteral("stock test of one line (drug on every 2nd visit)"),
           timeByTurns(
               c.runs, [&](int) { stations::availableQuantity(c.db, busyDrug, busyLot); },
               [&](int) {
                   c.raw->clinic().run(RawStep{lotSql + openingSql, stockParams});
               }),
           Goal::flatStation());

    r.line(QStringLiteral("product card: lot, all lots, lot list, expiry"),
           timeByTurns(
               c.runs,
               [&](int) {
                   // The call with a lot and the call without one answer different questions, the
                   // stock of that lot and of all lots, and match the first two raw statements.
                   stockonhand::onHand(c.db, busyDrug, busyLot);
                   stockonhand::onHand(c.db, busyDrug);
                   stockonhand::lots(c.db, busyDrug);
                   stockonhand::lotExpiryText(c.db, busyDrug, busyLot);
               },
               [&](int) { c.raw->run(productCardSteps()); }),
           Goal::flatStation());

    // Each side saves into visits of its own, a line each in turn: a few runs per sample stay
    // a few lines per visit.
    const int pool = 1000;
    // Indexes 0 to 999 are for our saves and 1000 to 1999 for the raw side's, so neither adds to
    // the lines the other has to re-total.
    addSaveVisits(c.db, 2 * pool);
    // Captured by reference, so the counts carry on from call to call, and visits are taken in
    // turn whatever run number is passed in.
    int ourVisit = 0, rawVisit = 0;
    r.line(QStringLiteral("line save with stock test and re-total"),
           timeByTurns(
               c.runs,
               [&](int) {
                   stations::VisitLine l;
                   l.servNo = saveVisit(ourVisit++ % pool);
                   l.productNo = busyDrug;
                   l.name = QStringLiteral("สินค้า 1");
                   l.lot = busyLot;
                   l.qty = 1;
                   l.unitPrice = 10;
                   l.keepsStock = true;
                   // A save refused by the stock test would leave out the insert and re-total, and
                   // the figure would then time less than its name says.
                   if (!stations::saveVisitLine(c.db, l, 0, {stations::lumpSumTag, 0}).saved)
                       ui::fail(QStringLiteral("the bench's line save was refused"));
               },
               [&](int) {
                   // The remainder is taken before the sum, so this stays within 1000 to 1999: the
                   // first call gives TEST1001001, and the 1001st gives it again.
                   const QString servNo = saveVisit(pool + rawVisit++ % pool);
                   const QVariantMap p{{QStringLiteral("pro_no"), busyDrug},
                                       {QStringLiteral("attrib"), busyLot},
                                       {QStringLiteral("pserv_no"), servNo}};
                   // The stock is read inside the transaction, after the write lock is taken, so
                   // it cannot change before the insert. The fixed totals are those of a visit's
                   // first added line: five lines of 10 make 50, and the maker's 20 percent of
                   // that is 10.
                   c.raw->run(
                       {{QStringLiteral("BEGIN IMMEDIATE"), {}},
                        {lotSql + openingSql, p},
                        {QStringLiteral(
                             "insert into service1 (serv_no,qty,spr_no,descrip,attrib,u_name,"
                             "attrib2,spr_group,warn_term,warn_date,p_peru,disc,sum,tax_rate,"
                             "tax,total,cut_stock,stk_post) values (:pserv_no,1,:pro_no,"
                             "'สินค้า 1',:attrib,'','','','','',10,0,10,0,0,10,'1',1)"),
                         p},
                        {QStringLiteral(
                             "select discount, maker_perc from service where serv_no =:pserv_no"),
                         p},
                        {QStringLiteral("select qty, p_peru, disc, tax_rate from service1 "
                                        " where serv_no =:pserv_no order by auto"),
                         p},
                        {QStringLiteral("update service set discount=0,sdisc=0,tax=0,stax=0,"
                                        " for_maker=10,sum=50,total=50 where serv_no =:pserv_no"),
                         p},
                        {QStringLiteral("COMMIT"), {}}});
               }),
           Goal::flatStation());

    // Handed to both sides, so that they look for the last number under the same condition.
    const QString dataset = QStringLiteral("3");
    r.line(QStringLiteral("next visit number"),
           timeByTurns(
               c.runs,
               [&](int) { visitnum::numberAfter(visitnum::lastNumber(c.db, lumpHead, dataset)); },
               [&](int) {
                   // Runs only the look-up of the last number. Working out the number after it is
                   // counted on our side alone.
                   c.raw->clinic().run(RawStep{visitnum::lastNumberSql(dataset),
                                               {{QStringLiteral("head_bill"), lumpHead}},
                                               true});
               }),
           Goal::station(0.5));
}

} // namespace bench
