// Stock on hand from the movement lines: which lines count, per lot and in total, with and
// without the opening quantity, the lot list and the expiry of a lot; figures shown plainly.
// The figures come from the balance the database keeps: it must equal the sums of the lines
// after any run of inserts, edits, deletes and rollbacks, be rebuilt from the lines by the
// repair step, and be formed when an older database is brought up to date.

#include "db/Connection.h"
#include "db/Query.h"
#include "db/Schema.h"
#include "db/Transaction.h"
#include "registers/PlainNumber.h"
#include "registers/StockOnHand.h"
#include "tests/fixtures/DataFolderFixture.h"
#include "tests/registers/StockLines.h"

#include <QRandomGenerator>
#include <QtTest>
#include <optional>

using testing::buildStockLines;
using testing::DataFolderFixture;

// Compares the stockonhand figures with the movement lines in order1, invoice1 and service1, from
// which triggers keep the table stock_balance. The first tests use fixed lines and worked figures.
// The balance tests change lines, damage the balance or take it away, then call compareWithSums,
// which recomputes everything from the lines. Each test has a database of its own, so none depends
// on another's order.
class StockOnHandTest : public QObject
{
    Q_OBJECT
private slots:
    void figures_data();
    void figures();
    void lotListAndExpiry();
    void balanceFollowsEveryMovement();
    void balanceRebuiltFromTheLines();
    void olderDatabaseGetsTheBalance();
    void olderFileSumsItsLines();
    void plainNumber_data();
    void plainNumber();
};

// The lots of P1 add up to the total: 112.5 + 27 - 12 + 7 = 134.5. The opening quantity of 1000 is
// added once, whether all lots are asked for or a single one, as in 27 + 1000 = 1027.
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
    // P10 has its own figure, and its 61 must not leak into P1, whose code it begins with.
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
    buildStockLines(f);
    // No value means all lots, while a present but empty string means the empty lot. The data rows
    // hold "" in both cases, so the flag decides.
    const std::optional<QString> which = allLots ? std::nullopt : std::optional<QString>(lot);
    const auto opening =
        withOpening ? stockonhand::Opening::Included : stockonhand::Opening::Excluded;
    QCOMPARE(stockonhand::onHand(f.db(), product, which, opening), expected);
}

// Both products have a lot L1 with different expiry texts, so the lookup must use product and lot
// together. An unknown product gives an empty list, and the unlisted L3 an empty text.
void StockOnHandTest::lotListAndExpiry()
{
    DataFolderFixture f;
    buildStockLines(f);
    // L3 has dispensing lines only: no receipt line, so it is not a lot of the list.
    QCOMPARE(stockonhand::lots(f.db(), "P1"), QStringList({"", "L1", "L2"}));
    QCOMPARE(stockonhand::lots(f.db(), "X"), QStringList());
    QCOMPARE(stockonhand::lotExpiryText(f.db(), "P1", "L1"), QString("15/03/2569"));
    QCOMPARE(stockonhand::lotExpiryText(f.db(), "P1", "L2"), QString("31/12/2569"));
    QCOMPARE(stockonhand::lotExpiryText(f.db(), "P2", "L1"), QString("01/01/2571"));
    QCOMPARE(stockonhand::lotExpiryText(f.db(), "P1", "L3"), QString());
}

namespace
{

// Random movements draw from these same lists, so compareWithSums visits each product and lot they
// can touch.
const QStringList products{"P1", "P2", "P10"};
const QStringList lotsUsed{"L1", "L2", ""};

// The figure the way it was always defined: the sums of the counting lines.
double summed(QSqlDatabase d, const QString &product, const std::optional<QString> &lot)
{
    // With a lot given, the condition goes into all three sums; coalesce lets lines with a NULL
    // lot match the empty one.
    const QString byLot = lot ? QStringLiteral(" and coalesce(attrib, '') = :l") : QString();
    // A sum over no rows is NULL and would make the whole difference NULL, so each sum falls back
    // to 0. Only order1 lines with stk_post 2, and invoice1 or service1 lines with stk_post 1,
    // count.
    return db::Query::selectOne(
               d,
               QStringLiteral("select coalesce((select sum(pro_qty) from order1 where pro_no = :p"
                              " and stk_post = 2%1), 0) - coalesce((select sum(pro_qty) from"
                              " invoice1 where pro_no = :p and stk_post = 1%1), 0) -"
                              " coalesce((select sum(qty) from service1 where spr_no = :p and"
                              " stk_post = 1%1), 0)")
                   .arg(byLot),
               {{"p", product}, {"l", lot.value_or(QString())}})
        .value(0)
        .toDouble();
}

// The rest of a lot's balance as the lines define it: every line of each table whatever its
// stk_post, and the key of the lot's last receipt line.
QStringList linesOfEveryLot(QSqlDatabase d)
{
    // Plain column names resolve to the inner table and b to the balance row outside. The product
    // column is a parameter because service1 calls it spr_no.
    const QString lot = QStringLiteral(" where %1 = b.pro_no and coalesce(attrib, '') = b.attrib");
    auto sum = [&](const char *quantity, const char *table, const char *product) {
        return QString("coalesce((select sum(%1) from %2%3), 0)")
            .arg(quantity, table, lot.arg(product));
    };
    db::Query q(d);
    // The outer rows come from stock_balance itself, so both lists have the same keys; a lot
    // without a balance row is covered by the quantity checks in compareWithSums instead.
    q.setSql("select b.pro_no || '/' || b.attrib, " + sum("pro_qty", "order1", "pro_no") + ", " +
             sum("pro_qty", "invoice1", "pro_no") + ", " + sum("qty", "service1", "spr_no") +
             ", (select max(auto) from order1" + lot.arg("pro_no") +
             ") from stock_balance b order by 1");
    q.open();
    QStringList out;
    for (int r = 0; r < q.recordCount(); ++r)
        out << QStringList{q.value(r, 0).toString(), QString::number(q.value(r, 1).toDouble()),
                           QString::number(q.value(r, 2).toDouble()),
                           QString::number(q.value(r, 3).toDouble()), q.value(r, 4).toString()}
                   .join('|');
    return out;
}

// Has the same row format and order as linesOfEveryLot, so the two lists can be compared whole.
// Passing the numbers through double makes 20 and 20.0 the same text.
QStringList balanceOfEveryLot(QSqlDatabase d)
{
    db::Query q(d);
    q.setSql("select pro_no || '/' || attrib, received, sold, dispensed, last_receipt from"
             " stock_balance order by 1");
    q.open();
    QStringList out;
    for (int r = 0; r < q.recordCount(); ++r)
        out << QStringList{q.value(r, 0).toString(), QString::number(q.value(r, 1).toDouble()),
                           QString::number(q.value(r, 2).toDouble()),
                           QString::number(q.value(r, 3).toDouble()), q.value(r, 4).toString()}
                   .join('|');
    return out;
}

// Checks the net quantity per lot and per product, then the stored parts. Adding 1 to both sides
// is needed because qFuzzyCompare is relative: 0 against 1e-15 differs, 1 against 1 + 1e-15 does
// not.
void compareWithSums(QSqlDatabase d, const QString &when)
{
    for (const QString &p : products) {
        for (const QString &l : lotsUsed)
            QVERIFY2(qFuzzyCompare(1 + stockonhand::onHand(d, p, l), 1 + summed(d, p, l)),
                     qPrintable(QString("%1 lot '%2' %3").arg(p, l, when)));
        QVERIFY2(qFuzzyCompare(1 + stockonhand::onHand(d, p), 1 + summed(d, p, std::nullopt)),
                 qPrintable(QString("%1 all lots %2").arg(p, when)));
    }
    // A right net quantity can hide two wrong parts, say received and sold both 5 too high, so the
    // columns and the last receipt key are compared too.
    const QStringList kept = balanceOfEveryLot(d), lines = linesOfEveryLot(d);
    QVERIFY2(kept == lines,
             qPrintable(when + ":\n" + kept.join('\n') + "\nlines:\n" + lines.join('\n')));
}

// Table and column names cannot be bound as SQL parameters, so they are kept here and put into the
// statement text.
struct LineTable {
    QString table, product, qty;
};
const LineTable lineTables[] = {{"order1", "pro_no", "pro_qty"},
                                {"invoice1", "pro_no", "pro_qty"},
                                {"service1", "spr_no", "qty"}};

// One random movement: a new line, an edit of any counted column, or a delete.
void randomMovement(QSqlDatabase d, QRandomGenerator &rnd)
{
    const LineTable &t = lineTables[rnd.bounded(3)];
    auto pick = [&](const QStringList &from) { return from.at(rnd.bounded(int(from.size()))); };
    // A lot stored as NULL belongs to the empty lot like ''.
    auto lot = [&]() { return rnd.bounded(5) == 0 ? QVariant() : QVariant(pick(lotsUsed)); };
    // Quantities are halves from 0 to 19.5, which binary fractions hold exactly, so sums gather no
    // noise. stk_post runs from 0 to 2, giving lines that count and lines that do not.
    const QVariantMap values{
        {"p", pick(products)}, {"l", lot()}, {"q", rnd.bounded(40) / 2.0}, {"s", rnd.bounded(3)}};
    // Any line, or one of the last few: the lots' last receipt lines.
    const QString line = rnd.bounded(2)
                             ? QString::number(rnd.bounded(1, 40))
                             : QString("(select auto from %1 order by auto desc limit 1 offset %2)")
                                   .arg(t.table)
                                   .arg(rnd.bounded(4));
    // Three cases in six insert, so the tables tend to grow while the others edit and delete.
    switch (rnd.bounded(6)) {
    case 0:
    case 1:
    case 2:
        db::Query::execute(d,
                           QString("insert into %1 (%2, attrib, %3, stk_post) values"
                                   " (:p, :l, :q, :s)")
                               .arg(t.table, t.product, t.qty),
                           values);
        break;
    // Moves a line to another product or lot, so the old balance must fall and the new one rise.
    case 3:
        db::Query::execute(d,
                           QString("update %1 set %2 = :p, attrib = :l where auto = %3")
                               .arg(t.table, t.product, line),
                           {{"p", values["p"]}, {"l", values["l"]}});
        break;
    // Changing stk_post can make a line start or stop counting, along with its new quantity.
    case 4:
        db::Query::execute(d,
                           QString("update %1 set %2 = :q, stk_post = :s where auto = %3")
                               .arg(t.table, t.qty, line),
                           {{"q", values["q"]}, {"s", values["s"]}});
        break;
    // Deleting a lot's last receipt line must take last_receipt back to the one before.
    default:
        db::Query::execute(d, QString("delete from %1 where auto = %2").arg(t.table, line));
    }
}

} // namespace

void StockOnHandTest::balanceFollowsEveryMovement()
{
    DataFolderFixture f;
    buildStockLines(f);
    QSqlDatabase d = f.db();
    compareWithSums(d, "before any movement");
    // A fixed seed repeats the same movements on every run, so a failing round can be reproduced.
    QRandomGenerator rnd(24);
    for (int round = 0; round < 60; ++round) {
        // About one round in four is rolled back, and the balance must then return with the lines.
        const bool keep = rnd.bounded(4) != 0;
        {
            // The inner block ends the transaction before the comparison: without a commit,
            // leaving it undoes the one to five movements.
            db::Transaction t(d);
            for (int k = rnd.bounded(1, 6); k > 0; --k)
                randomMovement(d, rnd);
            if (keep)
                t.commit();
        }
        compareWithSums(
            d, QString("after round %1 (%2)").arg(round).arg(keep ? "committed" : "rolled back"));
    }
    // Makes sure the run really wrote dispensing lines, so that the comparisons were not made on a
    // nearly empty table.
    QVERIFY(f.scalar("select count(*) from service1").toInt() > 10);
}

void StockOnHandTest::balanceRebuiltFromTheLines()
{
    DataFolderFixture f;
    buildStockLines(f);
    // A balance out of step, as after lines written with the triggers missing.
    f.exec("update stock_balance set qty = qty + 5");
    // A balance that no line supports: the rebuild must get rid of it as well as correct the
    // others.
    f.exec("insert into stock_balance (pro_no, attrib, qty) values ('GONE', '', 3)");
    db::inTransaction(f.db(), [&] { db::rebuildStockBalance(f.db()); });
    compareWithSums(f.db(), "after the rebuild");
    QCOMPARE(stockonhand::onHand(f.db(), "GONE"), 0.0);
}

void StockOnHandTest::olderDatabaseGetsTheBalance()
{
    DataFolderFixture f;
    // Nine triggers go, three for each table. They must go before the lines are written, since
    // they would otherwise fire on a balance table that is no longer there.
    for (const QString &name : QStringList{"order1", "invoice1", "service1"})
        for (const QString &what : QStringList{"insert", "delete", "update"})
            f.exec(QString("drop trigger %1_balance_%2").arg(name, what));
    f.exec("drop table stock_balance");
    f.exec("drop index customer_name");
    f.exec("drop index service_series_date");
    f.exec("drop table schema_version"); // as in a database of that version
    // Written with no triggers in place, so the upgrade has to form the balance from lines that
    // already exist.
    buildStockLines(f);
    db::upgradeClinicSchema(f.db());
    // Two indexes, the table and one of the triggers make the four.
    QCOMPARE(f.scalar("select count(*) from sqlite_master where name in ('customer_name',"
                      " 'service_series_date', 'stock_balance', 'service1_balance_update')")
                 .toInt(),
             4);
    compareWithSums(f.db(), "after the upgrade");
    QCOMPARE(stockonhand::onHand(f.db(), "P1"), 134.5);
    // Lines written afterwards are counted by the new triggers; a second run changes nothing.
    f.exec("insert into service1 (spr_no, attrib, qty, stk_post) values ('P1', 'L1', 2.5, 1)");
    // The new line takes L1 from 112.5 to 110; running the upgrade again must neither lose it nor
    // count it twice.
    db::upgradeClinicSchema(f.db());
    QCOMPARE(stockonhand::onHand(f.db(), "P1", QString("L1")), 110.0);
}

// The older embedded file, which the older sale form writes, keeps its lines without a balance.
void StockOnHandTest::olderFileSumsItsLines()
{
    DataFolderFixture f;
    const QString name = db::uniqueConnectionName("older_stock");
    {
        // The handle lives in an inner block because Qt wants no QSqlDatabase copy left when the
        // connection is removed.
        QSqlDatabase older = db::openSqliteFile(f.dataPath() + "dat_clinic.abs", name);
        db::Query::execute(older, "insert into order1 (pro_no, attrib, pro_qty, stk_post) values"
                                  " ('P1', 'L1', 10, 2), ('P1', null, 4, 2), ('P1', 'L1', 9, 0)");
        db::Query::execute(older, "insert into invoice1 (pro_no, attrib, pro_qty, stk_post)"
                                  " values ('P1', 'L1', 3, 1)");
        // For L1, 10 received less 3 sold gives 7; the 9 has stk_post 0 and does not count. The
        // NULL lot gives 4, and both together 11.
        QCOMPARE(stockonhand::onHand(older, "P1", QString("L1")), 7.0);
        QCOMPARE(stockonhand::onHand(older, "P1", QString("")), 4.0);
        QCOMPARE(stockonhand::onHand(older, "P1"), 11.0);
    }
    db::removeConnection(name);
}

// 0.1 + 0.2 is stored as slightly more than 0.3, and negative zero would normally print as "-0";
// neither may reach the user. The two large values would take an exponent in a six-digit format.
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
