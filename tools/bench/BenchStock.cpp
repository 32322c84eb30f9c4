// The stock-receipt form's figures: loading a document the way the form does (page of the
// series, header, supplier, lines, re-total) and saving a receipt line with its checks and
// header re-total, each by turns with the same statements through the C library.

#include "db/Query.h"
#include "platform/ui/Guard.h"
#include "stock/InstockStore.h"
#include "tools/bench/BenchContext.h"

namespace bench
{

namespace
{

// The bench data numbers its receipt lines RCV1000000, RCV1000001, ...: that is the series.
const QString head = QStringLiteral("RCV10");
// Five characters long, as head is, because a document's series is told by the first five
// characters of its number. Documents under this head stay out of the RCV10 series that the load
// figure counts and lists.
const QString benchHead = QStringLiteral("BNCH3"); // documents the line saves go into

// Gives the bench's lines what a document load looks up: a supplier, headers and prices. The
// headers for existing lines are drawn from order1 itself, and the empty documents for the saves
// come last, from a counter.
void addHeaders(QSqlDatabase db, int saveDocuments)
{
    // The headers added below all carry this cust_no, so the supplier look-up has a row to find.
    db::Query::execute(db, QStringLiteral("insert into supply (cust_no, cust_name, cust_cre)"
                                          " values ('S0001', 'ผู้ขาย ทดสอบ', '30 ว.')"));
    // Grouping by inv_no turns the lines of a document into one header, and min() settles on a
    // single date text for it.
    db::Query::execute(
        db, QStringLiteral("insert into order0 (inv_no, inv_type, inv_date, cust_no, cust_name,"
                           " cust_cre, discount, total, tax, sum_total) select inv_no, '3',"
                           " min(inv_date), 'S0001', 'ผู้ขาย ทดสอบ', '30 ว.', 0, 0, 0, 0"
                           " from order1 group by inv_no"));
    // Without a where clause this reaches all lines in order1, so that a re-total has prices and a
    // tax rate to work with.
    db::Query::execute(
        db, QStringLiteral("update order1 set cust_no = 'S0001', unit_price = 10, discount = 0,"
                           " tax_rate = 7"));
    // The recursive k counts from 1 to saveDocuments, and substr with -6 keeps the last six
    // characters: n = 7 gives '000007', while n = 2000 makes '000002000' and keeps '002000'. The
    // first row comes without a test, so a count of 0 would still add one header.
    db::Query::execute(
        db, QStringLiteral("insert into order0 (inv_no, inv_type, inv_date, cust_no, cust_name,"
                           " discount) select 'BNCH3' || substr('00000' || n, -6), '3',"
                           " '01/01/2567', 'S0001', 'ผู้ขาย ทดสอบ', 0 from (with recursive"
                           " k(n) as (select 1 union all select n + 1 from k where n < %1)"
                           " select n from k)")
                .arg(saveDocuments));
}

// Spells the number as addHeaders does, and the two must stay alike or a line would go to a
// document without a header. The index starts at 0: 0 is BNCH3000001 and 1999 is BNCH3002000.
QString benchDocument(int i)
{
    return benchHead + QString::number(1 + i).rightJustified(6, QLatin1Char('0'));
}

} // namespace

void benchStockReceipts(Context &c, Report &r)
{
    // Documents for the line saves, the form's and the raw side's apart, a line each in turn.
    const int pool = 1000;
    QSqlDatabase db = c.db;
    // Runs before the store counts the series, since the headers of that series are made here. Of
    // the 2000 save documents, indexes 0 to 999 are the form's and 1000 to 1999 the raw side's.
    addHeaders(db, 2 * pool);
    instock::Store store(db, 3, head, QStringLiteral("0"));
    const int documents = store.countSeries();
    if (documents == 0)
        ui::fail(QStringLiteral("the bench has no receipt documents"));
    // Jumps about the series so that neighbouring runs load documents far apart: with 500
    // documents, i = 1 gives 419 and i = 2 gives 338. As 7919 is prime, no document repeats before
    // the rest have come up, unless their count is a multiple of it. The remainder needs a count
    // above 0, hence the test before it.
    auto index = [documents](int i) { return (i * 7919) % documents; };

    // The series in order, so that the raw side names the document the form's page finds.
    QStringList numbers;
    {
        db::Query q(db);
        q.setSql(QStringLiteral("select inv_no from order0 where substr(inv_no,1,5) = :phead"
                                " order by inv_no"));
        q.setParam(QStringLiteral("phead"), head);
        q.open();
        for (int k = 0; k < q.recordCount(); ++k)
            numbers << q.value(k, 0).toString();
    }
    // The raw side takes numbers.at() with an index worked out from the store's count, so a
    // shorter list would be read past its end, and a differing one would pair different documents.
    if (numbers.size() != documents)
        ui::fail(QStringLiteral("the receipt series has %1 documents, its count %2")
                     .arg(numbers.size())
                     .arg(documents));
    r.line(
        QStringLiteral("stock receipt, document load with lines and totals"),
        timeByTurns(
            c.runs,
            [&](int i) {
                // Each look-up feeds the next: the place gives the number, the number gives the
                // header, and the header gives the supplier's cust_no and the discount for the
                // re-total. The supplier's row itself is dropped, as only the time of reading it
                // counts.
                const QString number = store.numberAt(index(i));
                const QVariantMap header = store.header(number);
                store.party(header.value(QStringLiteral("cust_no")).toString());
                db::Query lines(db);
                lines.setSql(
                    QStringLiteral("select * from order1 where inv_no = :pinv_no order by auto"));
                lines.setParam(QStringLiteral("pinv_no"), number);
                lines.open();
                store.retotal(number, header.value(QStringLiteral("discount")).toDouble());
            },
            [&](int i) {
                // The list is sorted by inv_no, so its entry at a place is the row that "limit
                // place,1" reaches in the first statement below.
                const QString &number = numbers.at(index(i));
                const QVariantMap p{{QStringLiteral("phead"), head},
                                    {QStringLiteral("pinv_no"), number},
                                    {QStringLiteral("pcust_no"), QStringLiteral("S0001")}};
                // The statements share one parameter map, though each names just one of its
                // values. The last one reads the columns a total is worked out from; the sum
                // itself is not done on this side.
                c.raw->run(
                    {{QStringLiteral("select inv_no from order0 where substr(inv_no,1,5) ="
                                     " :phead order by inv_no limit %1,1")
                          .arg(index(i)),
                      p},
                     {QStringLiteral("select * from order0 where inv_no = :pinv_no"), p},
                     {QStringLiteral("select * from supply where cust_no = :pcust_no"), p},
                     {QStringLiteral("select * from order1 where inv_no = :pinv_no order by auto"),
                      p},
                     {QStringLiteral("select pro_qty, unit_price, discount, tax_rate from order1"
                                     " where inv_no = :pinv_no order by auto"),
                      p}});
            }),
        Goal::station(0.5));

    const QString product = QStringLiteral("P00001");
    r.line(QStringLiteral("stock receipt, line save with its checks and re-total"),
           timeByTurns(
               c.runs,
               [&](int i) {
                   instock::Store::LineWrite w;
                   // The documents come round again after the pool: i = 1000 is back at
                   // BNCH3000001. The lot below carries i itself, so a document used again still
                   // gets a new lot.
                   w.values = {{QStringLiteral("inv_no"), benchDocument(i % pool)},
                               {QStringLiteral("pro_no"), product},
                               {QStringLiteral("pro_name"), QStringLiteral("สินค้า 1")},
                               {QStringLiteral("attrib"), QStringLiteral("BL%1").arg(i)},
                               {QStringLiteral("pro_qty"), 10.0},
                               {QStringLiteral("unit_price"), 10.0},
                               {QStringLiteral("discount"), 0.0},
                               {QStringLiteral("tax_rate"), 7.0},
                               {QStringLiteral("price"), 100.0},
                               {QStringLiteral("total"), 100.0},
                               {QStringLiteral("stk_post"), 2.0}};
                   w.setLotDefault = true;
                   w.lotDefault = QStringLiteral("BL%1").arg(i);
                   // A refused save may have skipped part of the work, and its time would not
                   // compare with the raw side's full list.
                   if (store.saveLine(w) != instock::LineOutcome::Saved)
                       ui::fail(QStringLiteral("the bench's receipt line save was refused"));
               },
               [&](int i) {
                   // The upper half of the pool: i = 0 gives BNCH3001001. Lots start with SL here
                   // and BL on the form's side, so neither side's lot count meets lines of the
                   // other.
                   const QVariantMap p{{QStringLiteral("pinv_no"), benchDocument(pool + i % pool)},
                                       {QStringLiteral("ppro_no"), product},
                                       {QStringLiteral("pattrib"), QStringLiteral("SL%1").arg(i)}};
                   // BEGIN IMMEDIATE takes the write lock before the lot is counted, so no other
                   // writer can come between the check and the insert. The header gets fixed
                   // totals, those of a single line of 10 at 10, because the cost of the write is
                   // measured and not its figures.
                   c.raw->run(
                       {{QStringLiteral("BEGIN IMMEDIATE"), {}},
                        {QStringLiteral("select count(*) from order1 where pro_no = :ppro_no and"
                                        " stk_post = 2 and auto <> -1 and attrib = :pattrib"),
                         p},
                        {QStringLiteral("insert into order1 (inv_no, pro_no, pro_name, attrib,"
                                        " pro_qty, unit_price, discount, tax_rate, price, total,"
                                        " stk_post) values (:pinv_no, :ppro_no, 'สินค้า 1', :pattrib,"
                                        " 10, 10, 0, 7, 100, 100, 2)"),
                         p},
                        {QStringLiteral("update product set lot_default = :pattrib where pro_no ="
                                        " :ppro_no"),
                         p},
                        {QStringLiteral("select pro_qty, unit_price, discount, tax_rate from order1"
                                        " where inv_no = :pinv_no order by auto"),
                         p},
                        {QStringLiteral("update order0 set total = 100, discount = 0, tax = 0,"
                                        " sum_total = 100 where inv_no = :pinv_no"),
                         p},
                        {QStringLiteral("COMMIT"), {}}});
               }),
           Goal::station(0.5));
}

} // namespace bench
