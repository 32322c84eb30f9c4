#include "tests/registers/StockLines.h"
#include "tests/fixtures/DataFolderFixture.h"

#include <optional>

namespace testing
{

namespace
{

struct Line {
    const char *table;
    const char *product;
    std::optional<QString> lot; // nullopt: no lot stored
    double qty;
    double stkPost;
    const char *expiry = "";
};

void addLine(DataFolderFixture &f, const Line &l)
{
    const QString table = QString::fromLatin1(l.table);
    const bool visitLine = table == QLatin1String("service1");
    const QString sql =
        QStringLiteral("insert into %1 (%2, attrib, %3, stk_post%4)"
                       " values (:p, :a, :q, :s%5)")
            .arg(table, visitLine ? "spr_no" : "pro_no", visitLine ? "qty" : "pro_qty",
                 visitLine ? "" : ", exp_date", visitLine ? "" : ", :e");
    const QVariant lot = l.lot ? QVariant(*l.lot) : QVariant(QMetaType(QMetaType::QString));
    f.exec(sql, {{"p", l.product}, {"a", lot}, {"q", l.qty}, {"s", l.stkPost}, {"e", l.expiry}});
}

} // namespace

void buildStockLines(DataFolderFixture &f)
{
    const Line lines[] = {
        {"order1", "P1", "L1", 999, 0, "15/03/2569"}, // first L1 line: its expiry is the lot's
        {"order1", "P1", "L1", 100, 2, "01/01/2570"},
        {"order1", "P1", "L2", 30, 2, "31/12/2569"},
        {"order1", "P1", "L1", 50, 2, "01/06/2570"},
        {"order1", "P1", "L2", 7, 1},
        {"order1", "P1", "", 5, 2},
        {"order1", "P1", std::nullopt, 4, 2},
        {"order1", "P2", "L1", 60, 2, "01/01/2571"},
        {"order1", "P10", "L1", 70, 2},
        {"invoice1", "P1", "L1", 20, 1},
        {"invoice1", "P1", "L1", 500, 2},
        {"invoice1", "P1", "L2", 3, 1},
        {"invoice1", "P1", "L2", 1000, 0},
        {"invoice1", "P2", "L1", 6, 1},
        {"service1", "P1", "L1", 10, 1},
        {"service1", "P1", "L1", 7.5, 1},
        {"service1", "P1", "L1", 800, 0},
        {"service1", "P1", "L1", 800, 2},
        {"service1", "P1", "L3", 12, 1},
        {"service1", "P1", "", 2, 1},
        {"service1", "P10", "L1", 9, 1},
    };
    for (const Line &l : lines)
        addLine(f, l);
    f.exec("insert into product (pro_no, pro_name, pro_total) values ('P1', 'Drug', 1000)");
    f.exec("insert into product (pro_no, pro_name) values ('P2', 'No opening')");
}

} // namespace testing
