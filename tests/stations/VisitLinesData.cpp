/*
 * Loads products, stock movements and visits in which the rows that count are mixed with rows that
 * do not, so a stock sum that takes a wrong row gives a different figure. lineCount then tells how
 * many lines a visit has.
 */
#include "tests/stations/VisitLinesData.h"
#include "db/Query.h"

namespace testing
{

void insertStockFixture(const QSqlDatabase &db)
{
    // Lot L1 of P1 comes to 10 received, less 2 sold and 1 dispensed, so 7. Taking in the received
    // row of 5 would give 12, and trimming the lot ' L1' would add its 100 and give 107. The null
    // quantity adds nothing to a sum.
    const char *const statements[] = {
        "insert into product (pro_no, pro_name, pro_group, pro_unit, pro_sprice, tax_rate,"
        " cut_stock, pro_total, lot_default) values"
        " ('P1', 'Paracetamol 500', 'D', 'เม็ด', 2.5, 7, '1', null, 'L1'),"
        " ('P2', 'Gauze pad', 'S', 'ชิ้น', 10, 7, '1', 5, ''),"
        " ('P3', 'Doctor fee', 'F', 'ครั้ง', 200, 0, '0', 50, 'L1')",
        // received: only stk_post 2 counts
        "insert into order1 (pro_no, attrib, pro_qty, stk_post) values"
        " ('P1', 'L1', 10, 2), ('P1', 'L1', 5, 0), ('P1', 'L1', 7, 1), ('P1', 'L1', null, 2),"
        " ('P1', 'L2', 4, 2), ('P1', ' L1', 100, 2), ('P2', '', 3, 2)",
        // sold: only stk_post 1 counts
        "insert into invoice1 (pro_no, attrib, pro_qty, stk_post) values"
        " ('P1', 'L1', 2, 1), ('P1', 'L1', 3, 2), ('P1', 'L1', 4, 0)",
        "insert into service (serv_no, serv_date, cust_no, discount, maker_perc, process) values"
        " ('ABCD1000001', '01/03/2567', 'C1', 20, 30, 0),"
        " ('WXYZ2000001', '01/03/2567', 'C1', 0, 30, 0),"
        " ('ABCD1000002', '01/03/2567', 'C2', 0, 0, 0)",
        // dispensed: only stk_post 1 counts; the first line belongs to another visit
        "insert into service1 (serv_no, spr_no, attrib, qty, stk_post, cut_stock) values"
        " ('ABCD1000002', 'P1', 'L1', 1, 1, '1'), ('ABCD1000002', 'P1', 'L1', 50, 0, '0')",
    };
    // The literals hold Thai text, so their bytes are read as UTF-8.
    for (const char *sql : statements)
        db::Query::execute(db, QString::fromUtf8(sql));
}

// count(*) returns a row even when nothing matches, so a visit without lines gives 0.
int lineCount(const QSqlDatabase &db, const QString &servNo)
{
    return db::Query::selectOne(db, "select count(*) from service1 where serv_no = :s",
                                {{"s", servNo}})
        .value(0)
        .toInt();
}

} // namespace testing
