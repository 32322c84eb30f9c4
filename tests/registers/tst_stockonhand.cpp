// Stock on hand from the movement lines: which lines count, per lot and in total, with and
// without the opening quantity, the lot list and the expiry of a lot; figures shown plainly.

#include "registers/PlainNumber.h"
#include "registers/StockOnHand.h"
#include "tests/fixtures/DataFolderFixture.h"

#include <QtTest>
#include <optional>

using testing::DataFolderFixture;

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
    const QVariant lot = l.lot ? QVariant(*l.lot) : QVariant(QMetaType(QMetaType::QString));
    if (table == QLatin1String("service1"))
        f.exec("insert into service1 (spr_no, attrib, qty, stk_post)"
               " values (:p, :a, :q, :s)",
               {{"p", l.product}, {"a", lot}, {"q", l.qty}, {"s", l.stkPost}});
    else if (table == QLatin1String("order1"))
        f.exec("insert into order1 (pro_no, attrib, pro_qty, stk_post, exp_date)"
               " values (:p, :a, :q, :s, :e)",
               {{"p", l.product}, {"a", lot}, {"q", l.qty}, {"s", l.stkPost}, {"e", l.expiry}});
    else
        f.exec("insert into invoice1 (pro_no, attrib, pro_qty, stk_post)"
               " values (:p, :a, :q, :s)",
               {{"p", l.product}, {"a", lot}, {"q", l.qty}, {"s", l.stkPost}});
}

// Product P1 with lines in the lots L1, L2, L3 (dispensed only), the empty lot (stored empty
// and stored without a lot), lines whose stk_post does not count, and neighbours P2 and P10
// whose lines must never be counted for P1.
void buildLines(DataFolderFixture &f)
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

} // namespace

class StockOnHandTest : public QObject
{
    Q_OBJECT
private slots:
    void figures_data();
    void figures();
    void lotListAndExpiry();
    void plainNumber_data();
    void plainNumber();
};

void StockOnHandTest::figures_data()
{
    QTest::addColumn<QString>("product");
    QTest::addColumn<bool>("allLots");
    QTest::addColumn<QString>("lot");
    QTest::addColumn<bool>("withOpening");
    QTest::addColumn<double>("expected");
    // L1: 150 received - 20 sold - 17.5 dispensed
    QTest::newRow("lot L1") << "P1" << false << "L1" << false << 112.5;
    QTest::newRow("lot L2") << "P1" << false << "L2" << false << 27.0;
    QTest::newRow("dispensed only: negative") << "P1" << false << "L3" << false << -12.0;
    QTest::newRow("empty lot, stored empty or absent") << "P1" << false << "" << false << 7.0;
    QTest::newRow("lot compared as exact text") << "P1" << false << "l1" << false << 0.0;
    QTest::newRow("all lots") << "P1" << true << "" << false << 134.5;
    QTest::newRow("all lots with opening") << "P1" << true << "" << true << 1134.5;
    QTest::newRow("one lot with opening") << "P1" << false << "L2" << true << 1027.0;
    QTest::newRow("empty opening counts 0") << "P2" << true << "" << true << 54.0;
    QTest::newRow("code is not a prefix") << "P10" << true << "" << false << 61.0;
    QTest::newRow("unknown product") << "X" << true << "" << true << 0.0;
}

void StockOnHandTest::figures()
{
    QFETCH(QString, product);
    QFETCH(bool, allLots);
    QFETCH(QString, lot);
    QFETCH(bool, withOpening);
    QFETCH(double, expected);
    DataFolderFixture f;
    buildLines(f);
    const std::optional<QString> which = allLots ? std::nullopt : std::optional<QString>(lot);
    const auto opening =
        withOpening ? stockonhand::Opening::Included : stockonhand::Opening::Excluded;
    QCOMPARE(stockonhand::onHand(f.db(), product, which, opening), expected);
}

void StockOnHandTest::lotListAndExpiry()
{
    DataFolderFixture f;
    buildLines(f);
    // L3 has dispensing lines only: no receipt line, so it is not a lot of the list.
    QCOMPARE(stockonhand::lots(f.db(), "P1"), QStringList({"", "L1", "L2"}));
    QCOMPARE(stockonhand::lots(f.db(), "X"), QStringList());
    QCOMPARE(stockonhand::lotExpiryText(f.db(), "P1", "L1"), QString("15/03/2569"));
    QCOMPARE(stockonhand::lotExpiryText(f.db(), "P1", "L2"), QString("31/12/2569"));
    QCOMPARE(stockonhand::lotExpiryText(f.db(), "P2", "L1"), QString("01/01/2571"));
    QCOMPARE(stockonhand::lotExpiryText(f.db(), "P1", "L3"), QString());
}

void StockOnHandTest::plainNumber_data()
{
    QTest::addColumn<double>("quantity");
    QTest::addColumn<QString>("expected");
    QTest::newRow("whole") << 12.0 << "12";
    QTest::newRow("fraction") << 7.5 << "7.5";
    QTest::newRow("negative") << -3.0 << "-3";
    QTest::newRow("no thousands separator") << 1234567.0 << "1234567";
    QTest::newRow("no exponent") << 1000000.0 << "1000000";
    QTest::newRow("sum noise") << 0.1 + 0.2 << "0.3";
    QTest::newRow("negative zero") << -0.0 << "0";
}

void StockOnHandTest::plainNumber()
{
    QFETCH(double, quantity);
    QFETCH(QString, expected);
    QCOMPARE(registers::plainNumber(quantity), expected);
}

QTEST_MAIN(StockOnHandTest)
#include "tst_stockonhand.moc"
