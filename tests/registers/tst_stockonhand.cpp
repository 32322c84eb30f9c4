// Stock on hand from the movement lines: which lines count, per lot and in total, with and
// without the opening quantity, the lot list and the expiry of a lot; figures shown plainly.

#include "registers/PlainNumber.h"
#include "registers/StockOnHand.h"
#include "tests/fixtures/DataFolderFixture.h"
#include "tests/registers/StockLines.h"

#include <QtTest>
#include <optional>

using testing::buildStockLines;
using testing::DataFolderFixture;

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
    buildStockLines(f);
    const std::optional<QString> which = allLots ? std::nullopt : std::optional<QString>(lot);
    const auto opening =
        withOpening ? stockonhand::Opening::Included : stockonhand::Opening::Excluded;
    QCOMPARE(stockonhand::onHand(f.db(), product, which, opening), expected);
}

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
