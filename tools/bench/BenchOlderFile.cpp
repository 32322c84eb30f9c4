// The older file dat_clinic.abs filled in proportion to the clinic database, for the reports
// that read it: the same registers and visits (each visit with a fee line of a service code
// "00" to "09"), the receipts as lump-sum and VAT documents with their headers, and one visit
// in ten sold over the counter as a sale document.

#include "db/Connection.h"
#include "db/Query.h"
#include "db/Transaction.h"
#include "tools/bench/BenchData.h"

namespace bench
{

// Copies by SQL alone, from the attached clinic file into tables of the same names, so fill() must
// have run on the clinic file first and the older file must already have its tables. The document
// heads are summed over all of order1 and invoice1, not just over the rows added here, so those
// tables should be empty at the start.
void fillOlderFile(const QString &olderFile, const QString &clinicFile)
{
    const QString name = QStringLiteral("bench_older");
    {
        // The inner block ends the life of this handle before removeConnection() is called, since
        // Qt wants no handle left on a connection that is removed.
        QSqlDatabase db = db::openSqliteFile(olderFile, name);
        // Attaching lets one statement read the clinic file and write the older one, without
        // carrying rows through the program. The path is bound, so a quote in it does no harm.
        db::Query::execute(db, QStringLiteral("attach database :file as clinic"),
                           {{QStringLiteral("file"), clinicFile}});
        // The order matters: order0 is summed from order1 and invoice from invoice1, so the lines
        // come first. Receipt RCV1000014 becomes RECV4000014, because 14 % 5 is 4, and RCV1000013
        // becomes RECV3000013; the head takes its inv_type from that fifth character. Visits
        // ABCD1000010 and WXYZ2000010 become SALE1000010 and SALE2000010, the series digit keeping
        // them apart. The fee line of the visit with rowid 12 gets the code 02001. Sorting by auto
        // adds the lines in the order they had in the clinic file.
        const QStringList statements = {
            QStringLiteral(
                "insert into product (pro_no, pro_name, pro_group, pro_unit, pro_sprice,"
                " tax_rate, cut_stock, pro_total, lot_default) select pro_no, pro_name,"
                " pro_group, pro_unit, pro_sprice, tax_rate, cut_stock, pro_total, lot_default"
                " from clinic.product"),
            QStringLiteral("insert into customer (cust_no, cust_name, cust_card, cust_sex,"
                           " cust_birth, cust_add1, cust_tel, cust_cre) select cust_no,"
                           " cust_name, cust_card, cust_sex, cust_birth, cust_add1, cust_tel,"
                           " cust_cre from clinic.customer"),
            QStringLiteral("insert into supply (cust_no, cust_name, cust_cre) values ('S0001',"
                           " 'ผู้ขาย ทดสอบ', '30 ว.')"),
            QStringLiteral(
                "insert into service (serv_no, serv_date, serv_time, cust_no, cust_name,"
                " cust_card, room_no, maker_name, maker_perc, discount, sdisc, tax, stax, sum,"
                " total, process, type_business) select serv_no, serv_date, serv_time, cust_no,"
                " cust_name, cust_card, room_no, maker_name, maker_perc, discount, sdisc, tax,"
                " stax, sum, total, process, type_business from clinic.service"),
            QStringLiteral(
                "insert into service1 (serv_no, spr_no, descrip, attrib, attrib2, qty, u_name,"
                " spr_group, p_peru, disc, sum, tax_rate, tax, total, cut_stock, stk_post)"
                " select serv_no, spr_no, descrip, attrib, attrib2, qty, u_name, spr_group,"
                " p_peru, disc, sum, tax_rate, tax, total, cut_stock, stk_post"
                " from clinic.service1 order by auto"),
            QStringLiteral(
                "insert into service1 (serv_no, spr_no, descrip, qty, u_name, spr_group, p_peru,"
                " disc, sum, tax_rate, tax, total, cut_stock, stk_post) select serv_no,"
                " '0' || (rowid % 10) || '00' || (rowid % 3 + 1), 'ค่าตรวจ ' || (rowid % 3 + 1),"
                " 1, 'ครั้ง', 'S', 200, 0, 200, 0, 0, 200, '0', 0 from clinic.service"),
            // Receipts: one document in five of the VAT kind (digit 4), the others lump-sum.
            QStringLiteral(
                "insert into order1 (inv_no, inv_date, cust_no, pro_no, pro_name, attrib,"
                " pro_qty, unit_price, discount, price, tax_rate, total, exp_date, cut_stock,"
                " stk_post) select 'RECV' || case when cast(substr(inv_no, 5) as integer) % 5 ="
                " 4 then '4' else '3' end || substr(inv_no, 5), inv_date, 'S0001', pro_no,"
                " pro_name, attrib, pro_qty, 1 + auto % 50, 0, pro_qty * (1 + auto % 50), 7,"
                " pro_qty * (1 + auto % 50), inv_date, cut_stock, stk_post"
                " from clinic.order1 order by auto"),
            QStringLiteral(
                "insert into order0 (inv_no, inv_type, inv_date, cust_no, cust_name, cust_cre,"
                " discount, total, tax, sum_total) select inv_no, substr(inv_no, 5, 1),"
                " min(inv_date), 'S0001', 'ผู้ขาย ทดสอบ', '30 ว.', 0, sum(total),"
                " round(sum(total) * 0.07, 2), round(sum(total) * 1.07, 2) from order1"
                " group by inv_no"),
            // Sales: the lines of one visit in ten, a document each (digit 1 or 2 by series).
            QStringLiteral(
                "insert into invoice1 (inv_no, inv_date, cust_no, pro_no, pro_name, attrib,"
                " pro_qty, unit_price, discount, price, tax_rate, total, cut_stock, stk_post)"
                " select 'SALE' || substr(v.serv_no, 5, 1) || substr(v.serv_no, 6), v.serv_date,"
                " v.cust_no, l.spr_no, l.descrip, l.attrib, l.qty, l.p_peru, 0, l.sum, 0,"
                " l.total, l.cut_stock, l.stk_post from clinic.service v join clinic.service1 l"
                " on l.serv_no = v.serv_no where cast(substr(v.serv_no, 6) as integer) % 10 = 0"
                " order by l.auto"),
            QStringLiteral(
                "insert into invoice (inv_no, inv_type, inv_date, cust_no, cust_name, discount,"
                " total, tax, sum_total) select inv_no, substr(inv_no, 5, 1), min(inv_date),"
                " min(cust_no), '', 0, sum(total), 0, sum(total) from invoice1 group by inv_no"),
        };
        // One transaction spares a commit for each of the ten statements, and each statement sees
        // the rows of those before it, which the two summing ones need.
        db::inTransaction(db, [&] {
            for (const QString &s : statements)
                db::Query::execute(db, s);
        });
        // Comes after the transaction, because SQLite refuses to detach a database that a
        // transaction is still using.
        db::Query::execute(db, QStringLiteral("detach database clinic"));
    }
    // Only the name is used here; the last handle went with the block above.
    db::removeConnection(name);
}

} // namespace bench
