#include "tools/bench/BenchStock.h"
#include "db/Query.h"
#include "platform/ui/Guard.h"
#include "stock/InstockStore.h"
#include "tools/bench/ShellTimer.h"

#include <QElapsedTimer>
#include <QVector>
#include <functional>

namespace bench
{

namespace
{

// The bench data numbers its receipt lines RCV1000000, RCV1000001, ...: that is the series.
const QString head = QStringLiteral("RCV10");
const QString benchHead = QStringLiteral("BNCH3"); // documents the line saves go into
constexpr double shellResolutionMs = 0.05;

void addHeaders(QSqlDatabase db, int saveDocuments)
{
    db::Query::execute(db, QStringLiteral("insert into supply (cust_no, cust_name, cust_cre)"
                                          " values ('S0001', 'ผู้ขาย ทดสอบ', '30 ว.')"));
    db::Query::execute(
        db, QStringLiteral("insert into order0 (inv_no, inv_type, inv_date, cust_no, cust_name,"
                           " cust_cre, discount, total, tax, sum_total) select inv_no, '3',"
                           " min(inv_date), 'S0001', 'ผู้ขาย ทดสอบ', '30 ว.', 0, 0, 0, 0"
                           " from order1 group by inv_no"));
    db::Query::execute(
        db, QStringLiteral("update order1 set cust_no = 'S0001', unit_price = 10, discount = 0,"
                           " tax_rate = 7"));
    db::Query::execute(
        db, QStringLiteral("insert into order0 (inv_no, inv_type, inv_date, cust_no, cust_name,"
                           " discount) select 'BNCH3' || substr('00000' || n, -6), '3',"
                           " '01/01/2567', 'S0001', 'ผู้ขาย ทดสอบ', 0 from (with recursive"
                           " k(n) as (select 1 union all select n + 1 from k where n < %1)"
                           " select n from k)")
                .arg(saveDocuments));
}

QString benchDocument(int i)
{
    return benchHead + QString::number(1 + i).rightJustified(6, QLatin1Char('0'));
}

struct Figure {
    QString name;
    std::function<void(int i)> ours;
    std::function<ShellStep(int i)> shell;
};

void timeFigure(const Figure &f, const QString &dbFile, int runs, QTextStream &out)
{
    f.ours(0);
    const int rounds = qMax(3, runs / 5), reps = 100;
    QVector<double> ours, shell;
    int i = 1, shellIndex = 0;
    for (int round = 0; round < rounds; ++round) {
        for (int k = 0; k < (runs + rounds - 1) / rounds; ++k) {
            QElapsedTimer t;
            t.start();
            f.ours(i++);
            ours << t.nsecsElapsed() / 1e6;
        }
        shell << shellRunMs(dbFile, f.shell, shellIndex, reps);
        shellIndex += reps;
    }
    const double o = median(ours), s = median(shell);
    out << QStringLiteral("%1: %2 ms median, sqlite3 shell %3 ms, ratio %4\n")
               .arg(f.name)
               .arg(o, 0, 'f', 3)
               .arg(s, 0, 'f', 3)
               .arg(s >= shellResolutionMs
                        ? QString::number(o / s, 'f', 2)
                        : QStringLiteral("- (the shell's figure is below its resolution)"));
    out.flush();
}

} // namespace

void timeStockReceipts(QSqlDatabase db, const QString &dbFile, int runs, QTextStream &out)
{
    // One fresh document per line save, the form's and the shell's apart.
    const int rounds = qMax(3, runs / 5);
    const int ourSaves = runs + rounds + 1, shellSaves = rounds * 100;
    addHeaders(db, ourSaves + shellSaves);
    instock::Store store(db, 3, head, QStringLiteral("0"), QStringLiteral("3"));
    const int documents = store.countSeries();
    if (documents == 0)
        ui::fail(QStringLiteral("the bench has no receipt documents"));
    auto index = [documents](int i) { return (i * 7919) % documents; };

    const Figure load{
        QStringLiteral("stock receipt, document load with lines and totals"),
        [&](int i) {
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
            const QString number = store.numberAt(index(i));
            return ShellStep{
                {{QStringLiteral("phead"), head},
                 {QStringLiteral("pinv_no"), number},
                 {QStringLiteral("pcust_no"), QStringLiteral("S0001")}},
                QStringLiteral("select inv_no from order0 where substr(inv_no,1,5) = :phead"
                               " order by inv_no limit %1,1;"
                               " select * from order0 where inv_no = :pinv_no;"
                               " select * from supply where cust_no = :pcust_no;"
                               " select * from order1 where inv_no = :pinv_no order by auto;"
                               " select pro_qty, unit_price, discount, tax_rate from order1"
                               " where inv_no = :pinv_no order by auto;")
                    .arg(index(i))};
        }};

    const QString product = QStringLiteral("P00001");
    const Figure save{
        QStringLiteral("stock receipt, line save with its checks and re-total"),
        [&](int i) {
            instock::Store::LineWrite w;
            w.values = {{QStringLiteral("inv_no"), benchDocument(i)},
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
            if (store.saveLine(w) != instock::LineOutcome::Saved)
                ui::fail(QStringLiteral("the bench's receipt line save was refused"));
        },
        [&](int i) {
            const QString number = benchDocument(ourSaves + i % shellSaves);
            return ShellStep{
                {{QStringLiteral("pinv_no"), number},
                 {QStringLiteral("ppro_no"), product},
                 {QStringLiteral("pattrib"), QStringLiteral("SL%1").arg(i)}},
                QStringLiteral(
                    "BEGIN IMMEDIATE;"
                    " select count(*) from order1 where pro_no = :ppro_no and stk_post = 2"
                    " and auto <> -1 and attrib = :pattrib;"
                    " insert into order1 (inv_no, pro_no, pro_name, attrib, pro_qty, unit_price,"
                    " discount, tax_rate, price, total, stk_post) values (:pinv_no, :ppro_no,"
                    " 'สินค้า 1', :pattrib, 10, 10, 0, 7, 100, 100, 2);"
                    " update product set lot_default = :pattrib where pro_no = :ppro_no;"
                    " select pro_qty, unit_price, discount, tax_rate from order1"
                    " where inv_no = :pinv_no order by auto;"
                    " update order0 set total = 100, discount = 0, tax = 0, sum_total = 100"
                    " where inv_no = :pinv_no;"
                    "COMMIT;")};
        }};

    timeFigure(load, dbFile, runs, out);
    timeFigure(save, dbFile, runs, out);
}

} // namespace bench
