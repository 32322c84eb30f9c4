/*
 * Generates the rows of a clinic database from a running index and from one seeded random
 * generator, so the same size and the same day give the same data. fill() writes settings,
 * patients, products and receipts first, then for each visit its lines, its screening row and its
 * head, all through prepared inserts into tables that must already exist. The small functions that
 * build codes and names serve both the rows and the callers that look them up later, which keeps a
 * looked-up text equal to the written one.
 */
#include "tools/bench/BenchData.h"
#include "core/text/DateText.h"
#include "db/Transaction.h"
#include "platform/ui/Guard.h"

#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariantList>

namespace bench
{

namespace
{

// A prepared insert bound positionally: the bench writes its own generated values only.
class Inserter
{
public:
    // The statement is prepared once here and run again by each row() call, so a loop of inserts
    // pays for its SQL text only once.
    Inserter(QSqlDatabase db, const QString &sql) : m_q(db)
    {
        if (!m_q.prepare(sql))
            ui::fail(m_q.lastError().text());
    }
    void row(const QVariantList &values)
    {
        // Values go by position, so a list must hold one value per question mark, in the order of
        // the columns.
        for (int i = 0; i < values.size(); ++i)
            m_q.bindValue(i, values.at(i));
        if (!m_q.exec())
            ui::fail(m_q.lastError().text());
    }

private:
    QSqlQuery m_q;
};

// Pads but never cuts: code("P", 12, 5) is P00012, while a number with more digits than width
// stays whole and gives a longer code.
QString code(const char *prefix, int i, int width)
{
    return QString::fromLatin1(prefix) + QString::number(i).rightJustified(width, QLatin1Char('0'));
}

// Products 1 and 2 keep stock, product 3 does not. Product 1 has to, because the busy drug's lines
// are written with cut_stock '1' outright.
bool keepsStock(int product)
{
    return product % 3 != 0;
}

} // namespace

QString productNo(int i)
{
    return code("P", i, 5);
}

// Product 1 gives L01, which is busyLot, and product 5 gives L00. The receipts draw from the same
// five lots, L00 to L04.
QString lotOf(int product)
{
    return code("L", product % 5, 2);
}

QString patientName(int patient)
{
    // Names spread over the alphabet, so a located name lies anywhere in the list.
    static const QStringList first{"สมชาย", "สมศรี", "กมล", "ชัยวัฒน์", "นภา", "วิไล", "อรุณ", "บุญมี"};
    return QStringLiteral("%1 ทดสอบ %2").arg(first.at(patient % first.size())).arg(patient);
}

void fill(QSqlDatabase db, const Size &size, const QDate &today)
{
    // The fixed seed makes runs comparable. One draw more or less anywhere below shifts every
    // later random value.
    QRandomGenerator rnd(20240101);
    db::inTransaction(db, [&] {
        // left(4) drops the series digit, so "ABCD1" is stored as "ABCD". The table name goes in
        // as text because SQL cannot bind an identifier.
        for (const char *table : {"servsys", "norvasys"})
            Inserter(db, QStringLiteral("update %1 set prefix1 = ?, prefix2 = ?").arg(table))
                .row({lumpHead.left(4), vatHead.left(4)});
        Inserter(db, QStringLiteral("update servsys set f_per1 = '0'")).row({});
        Inserter customer(
            db, QStringLiteral("insert into customer (cust_no, cust_name, cust_card, cust_sex,"
                               " cust_birth, cust_add1, cust_tel, cust_cre) values"
                               " (?, ?, ?, ?, ?, ?, ?, ?)"));
        for (int i = 1; i <= size.patients(); ++i)
            customer.row({code("C", i, 6), patientName(i), QString::number(1100000000000LL + i),
                          i % 2 ? "ชาย" : "หญิง", DateToThaiStr(today.addDays(-365 * 5 - i % 20000)),
                          QStringLiteral("%1 ถนนสุขุมวิท").arg(i), code("08", i, 8), "0"});

        Inserter product(
            db, QStringLiteral("insert into product (pro_no, pro_name, pro_group, pro_unit,"
                               " pro_sprice, tax_rate, cut_stock, pro_total, lot_default)"
                               " values (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        for (int i = 1; i <= size.products; ++i)
            product.row({productNo(i), QStringLiteral("สินค้า %1").arg(i), "D", "เม็ด", 1.0 + i % 200,
                         7, keepsStock(i) ? "1" : "0", i % 7 ? QVariant() : QVariant(10),
                         lotOf(i)});

        Inserter receipt(db, QStringLiteral("insert into order1 (inv_no, inv_date, pro_no,"
                                            " pro_name, attrib, pro_qty, stk_post, cut_stock)"
                                            " values (?, ?, ?, ?, ?, ?, 2, '1')"));
        for (int i = 0; i < size.receiptLines(); ++i) {
            const int p = i % 50 == 0 ? 1 : 1 + int(rnd.bounded(size.products));
            receipt.row({code("RCV1", i / 10, 6), DateToThaiStr(today.addDays(-i % size.days())),
                         productNo(p), QStringLiteral("สินค้า %1").arg(p),
                         p == 1 ? busyLot : code("L", int(rnd.bounded(5)), 2),
                         200 + int(rnd.bounded(800))});
        }

        Inserter visit(
            db, QStringLiteral("insert into service (serv_no, serv_date, serv_time, cust_no,"
                               " cust_name, cust_card, room_no, maker_name, maker_perc, discount,"
                               " sdisc, tax, stax, sum, total, process, type_business)"
                               " values (?, ?, ?, ?, ?, ?, ?, ?, 20, 0, 0, 0, 0, ?, ?, ?, '0')"));
        Inserter line(
            db, QStringLiteral("insert into service1 (serv_no, spr_no, descrip, attrib, attrib2,"
                               " qty, u_name, spr_group, p_peru, disc, sum, tax_rate, tax, total,"
                               " cut_stock, stk_post) values (?, ?, ?, ?, '', ?, 'เม็ด', 'D', ?,"
                               " 0, ?, 0, 0, ?, ?, ?)"));
        Inserter screening(
            db, QStringLiteral("insert into filter (inv_no, inv_date, filter_que, cust_no,"
                               " weight, height, sys, dia, pulse) values"
                               " (?, ?, ?, ?, '60', '170', '120', '80', '72')"));
        const int days = size.days(), visits = size.visits();
        int lumpNo = 0, vatNo = 0;
        for (int i = 0; i < visits; ++i) {
            // Spreads the visits evenly, oldest first: with 3650 days and 41 visits a day, i = 0
            // to 40 give dayBack 3649 and the last 41 give 0. The product needs 64 bits, since
            // twenty years of such visits already pass the range of an int.
            const int dayBack = days - 1 - int(qint64(i) * days / visits);
            const QDate date = today.addDays(-dayBack);
            const bool vat = i % 5 == 4;
            // Each series has its own counter, so both run without gaps: ABCD1000001 to
            // ABCD1000004, then WXYZ2000001.
            const QString servNo = vat ? code("WXYZ2", ++vatNo, 6) : code("ABCD1", ++lumpNo, 6);
            const int patient = 1 + int(rnd.bounded(size.patients()));
            const int state = dayBack <= 1 ? int(rnd.bounded(3)) : 3;
            double sum = 0;
            for (int k = 0; k < size.linesPerVisit; ++k) {
                const int p = 1 + int(rnd.bounded(size.products));
                const double qty = 1 + rnd.bounded(20), price = 1.0 + p % 200;
                sum += qty * price;
                line.row({servNo, productNo(p), QStringLiteral("สินค้า %1").arg(p), lotOf(p), qty,
                          price, qty * price, qty * price, keepsStock(p) ? "1" : "0",
                          keepsStock(p) ? 1 : 0});
            }
            if (i % 2 == 0)
                line.row({servNo, busyDrug, QStringLiteral("สินค้า 1"), busyLot, 1, 2.0, 2.0, 2.0,
                          "1", 1});
            screening.row(
                {servNo, DateToThaiStr(date), 1 + i % size.visitsPerDay, code("C", patient, 6)});
            // The head comes after the lines because their sum is known only then. The time text
            // is the day followed by the padded index, so sorting it as text gives the order of
            // the visits.
            visit.row({servNo, DateToThaiStr(date),
                       date.toString(QStringLiteral("yyyyMMdd")) +
                           QString::number(i).rightJustified(6, QLatin1Char('0')),
                       code("C", patient, 6), patientName(patient),
                       QString::number(1100000000000LL + patient), code("0", 1 + i % 5, 1),
                       QStringLiteral("แพทย์ %1").arg(i % 12), sum, sum, state});
        }
    });
}

} // namespace bench
