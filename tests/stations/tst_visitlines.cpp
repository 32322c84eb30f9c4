// Visit lines against stock on hand: the available quantity of a line, accepted and refused
// saves, the visit's stored totals after a save and a delete, a failing re-total that leaves
// nothing written, and two desks taking the last units of a lot at once.

#include "db/Connection.h"
#include "db/Query.h"
#include "platform/ui/Guard.h"
#include "stations/frame/StockTest.h"
#include "stations/frame/VisitLinesStore.h"
#include "tests/fixtures/DataFolderFixture.h"
#include "tests/stations/OtherDesk.h"
#include "tests/stations/VisitLinesData.h"

#include <QSqlRecord>
#include <QtTest>

using namespace stations;
using testing::DataFolderFixture;

namespace
{
const TaxMode lumpSum{lumpSumTag, 0};
const TaxMode vat{vatTag, 7};

VisitLine line(const QString &servNo, const QString &product, const QString &lot, double qty,
               double price = 10, double taxRate = 0)
{
    VisitLine l;
    l.servNo = servNo;
    l.productNo = product;
    l.name = product + QStringLiteral(" name");
    l.lot = lot;
    l.qty = qty;
    l.unitPrice = price;
    l.taxRate = taxRate;
    l.keepsStock = product != QLatin1String("P3");
    return l;
}

qint64 lastLineKey(DataFolderFixture &f)
{
    return f.scalar("select max(auto) from service1").toLongLong();
}

QVariant visitColumn(DataFolderFixture &f, const QString &servNo, const QString &column)
{
    return f.scalar("select " + column + " from service where serv_no = :s", {{"s", servNo}});
}
} // namespace

class VisitLinesTest : public QObject
{
    Q_OBJECT
private slots:
    void availableQuantity_data();
    void availableQuantity();
    void savesAgainstStock();
    void lineWithoutLotSavedAgain();
    void storedTotalsFollowTheLines_data();
    void storedTotalsFollowTheLines();
    void failingReTotalWritesNothing();
    void staleLineTouchesNoOtherVisit_data();
    void staleLineTouchesNoOtherVisit();
    void twoDesksTakeTheLastUnits();
    void worker();
};

void VisitLinesTest::availableQuantity_data()
{
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("lot");
    QTest::addColumn<int>(
        "ownLine"); // 0 none, 1 the counted line of ABCD1000002, 2 its uncounted one
    QTest::addColumn<double>("available");
    QTest::newRow("received - sold - dispensed") << "P1"
                                                 << "L1" << 0 << 7.0;
    QTest::newRow("another lot") << "P1"
                                 << "L2" << 0 << 4.0;
    QTest::newRow("lot with a leading blank") << "P1"
                                              << " L1" << 0 << 100.0;
    QTest::newRow("lot compared with case") << "P1"
                                            << "l1" << 0 << 0.0;
    QTest::newRow("empty lot is a lot of its own") << "P1"
                                                   << "" << 0 << 0.0;
    QTest::newRow("null lot is the empty lot") << "P1" << QString() << 0 << 0.0;
    QTest::newRow("pro_total added") << "P2"
                                     << "" << 0 << 8.0;
    QTest::newRow("edited line's own quantity") << "P1"
                                                << "L1" << 1 << 8.0;
    QTest::newRow("own line that never counted") << "P1"
                                                 << "L1" << 2 << 7.0;
    QTest::newRow("own line of another lot") << "P1"
                                             << "L2" << 1 << 4.0;
}

void VisitLinesTest::availableQuantity()
{
    QFETCH(QString, product);
    QFETCH(QString, lot);
    QFETCH(int, ownLine);
    QFETCH(double, available);
    DataFolderFixture f;
    testing::insertStockFixture(f.db());
    const qint64 key = ownLine == 0
                           ? 0
                           : f.scalar("select auto from service1 where serv_no = 'ABCD1000002' and "
                                      "stk_post = :p",
                                      {{"p", ownLine == 1 ? 1 : 0}})
                                 .toLongLong();
    QCOMPARE(stations::availableQuantity(f.db(), product, lot, key), available);
}

// A quantity equal to what is available is saved, one more is refused with nothing written;
// an edited line counts its own quantity; a product without stock is never tested and never
// counts.
void VisitLinesTest::savesAgainstStock()
{
    DataFolderFixture f;
    testing::insertStockFixture(f.db());
    QSqlDatabase db = f.db();
    const QString visit = QStringLiteral("ABCD1000001");

    LineSaveResult r = saveVisitLine(db, line(visit, "P1", "L1", 7), 0, lumpSum);
    QVERIFY(r.saved);
    QCOMPARE(r.available, 7.0);
    const qint64 key = lastLineKey(f);

    r = saveVisitLine(db, line(visit, "P1", "L1", 1), 0, lumpSum);
    QVERIFY(!r.saved);
    QCOMPARE(r.available, 0.0);
    QCOMPARE(testing::lineCount(db, visit), 1);

    QVERIFY(saveVisitLine(db, line(visit, "P1", "L1", 7, 12), key, lumpSum).saved);
    QVERIFY(!saveVisitLine(db, line(visit, "P1", "L1", 8), key, lumpSum).saved);
    QCOMPARE(f.scalar("select p_peru from service1 where auto = :k", {{"k", key}}).toDouble(),
             12.0);

    QVERIFY(saveVisitLine(db, line(visit, "P2", "", 8), 0, lumpSum).saved);
    QVERIFY(!saveVisitLine(db, line(visit, "P2", "", 0.5), 0, lumpSum).saved);

    QVERIFY(saveVisitLine(db, line(visit, "P3", "L1", 1000), 0, lumpSum).saved);
    const QSqlRecord fee =
        db::Query::selectOne(db, "select cut_stock, stk_post from service1 where spr_no = 'P3'");
    QCOMPARE(fee.value(0).toString(), QString("0"));
    QCOMPARE(fee.value(1).toInt(), 0);
    QCOMPARE(stations::availableQuantity(db, "P1", "L1"), 0.0);
    QCOMPARE(testing::lineCount(db, visit), 3);
}

// A line stored without a lot (NULL) is dispensed from the empty lot, so editing it gives its
// quantity back to that lot like any other line: saved again unchanged, it is not refused.
void VisitLinesTest::lineWithoutLotSavedAgain()
{
    DataFolderFixture f;
    testing::insertStockFixture(f.db());
    QSqlDatabase db = f.db();
    f.exec("insert into service1 (serv_no, spr_no, attrib, qty, cut_stock, stk_post)"
           " values ('ABCD1000001', 'P2', null, 8, '1', 1)");
    const qint64 key = lastLineKey(f);
    QCOMPARE(stations::availableQuantity(db, "P2", ""), 0.0);
    QCOMPARE(stations::availableQuantity(db, "P2", "", key), 8.0);
    QVERIFY(saveVisitLine(db, line("ABCD1000001", "P2", "", 8), key, lumpSum).saved);
    QCOMPARE(stations::availableQuantity(db, "P2", ""), 0.0);
}

void VisitLinesTest::storedTotalsFollowTheLines_data()
{
    QTest::addColumn<QString>("visit");
    QTest::addColumn<bool>("vatMode");
    QTest::addColumn<QVector<double>>(
        "stored"); // sum, discount, sdisc, tax, stax, total, for_maker
    QTest::newRow("lump sum, discount 20, share 30")
        << "ABCD1000001" << false << QVector<double>{250, 20, 20, 0, 0, 230, 69};
    QTest::newRow("VAT, share 30")
        << "WXYZ2000001" << true << QVector<double>{250, 0, 0, 7, 14, 264, 75};
}

// Lines 2 x 100 at 7 % and 1 x 50 at 0 %, then a third line deleted again: the visit's stored
// figures always match its lines.
void VisitLinesTest::storedTotalsFollowTheLines()
{
    QFETCH(QString, visit);
    QFETCH(bool, vatMode);
    QFETCH(QVector<double>, stored);
    DataFolderFixture f;
    testing::insertStockFixture(f.db());
    QSqlDatabase db = f.db();
    const TaxMode mode = vatMode ? vat : lumpSum;
    QVERIFY(saveVisitLine(db, line(visit, "P3", "", 2, 100, 7), 0, mode).saved);
    QVERIFY(saveVisitLine(db, line(visit, "P3", "", 1, 50, 0), 0, mode).saved);
    QVERIFY(saveVisitLine(db, line(visit, "P3", "", 9, 99, 7), 0, mode).saved);
    const LineTotals t = deleteVisitLine(db, lastLineKey(f), visit, mode);
    QCOMPARE(t.sum, 250.0);

    QVector<double> actual;
    for (const char *c : {"sum", "discount", "sdisc", "tax", "stax", "total", "for_maker"})
        actual << visitColumn(f, visit, c).toDouble();
    QCOMPARE(actual, stored);
}

// The re-total fails after the line was written: the transaction takes the line back, and
// the same save succeeds once the cause is gone.
void VisitLinesTest::failingReTotalWritesNothing()
{
    DataFolderFixture f;
    testing::insertStockFixture(f.db());
    QSqlDatabase db = f.db();
    f.addRefusingTrigger("refuse_totals", "before update", "service", "locked by another desk");
    const VisitLine l = line("ABCD1000001", "P1", "L1", 2);
    QVERIFY_THROWS_EXCEPTION(ui::Failure, saveVisitLine(db, l, 0, lumpSum));
    QCOMPARE(testing::lineCount(db, l.servNo), 0);
    QCOMPARE(stations::availableQuantity(db, "P1", "L1"), 7.0);

    f.dropTrigger("refuse_totals", "service");
    QVERIFY(saveVisitLine(db, l, 0, lumpSum).saved);
    QCOMPARE(testing::lineCount(db, l.servNo), 1);
    QCOMPARE(visitColumn(f, l.servNo, "sum").toDouble(), 20.0);
}

void VisitLinesTest::staleLineTouchesNoOtherVisit_data()
{
    QTest::addColumn<bool>("deleting");
    QTest::newRow("edit") << false;
    QTest::newRow("delete") << true;
}

// A desk still lists a line that another desk has deleted since, and the freed line key has
// gone to a line of another visit. Editing or deleting the listed line must leave that other
// visit's line as it is.
void VisitLinesTest::staleLineTouchesNoOtherVisit()
{
    QFETCH(bool, deleting);
    DataFolderFixture f;
    testing::insertStockFixture(f.db());
    QSqlDatabase db = f.db();
    const QString mine = QStringLiteral("ABCD1000001");
    const QString other = QStringLiteral("WXYZ2000001");
    QVERIFY(saveVisitLine(db, line(mine, "P1", "L1", 2), 0, lumpSum).saved);
    const qint64 key = lastLineKey(f);
    deleteVisitLine(db, key, mine, lumpSum); // the other desk
    QVERIFY(saveVisitLine(db, line(other, "P1", "L1", 3), 0, vat).saved);
    // SQLite hands the freed key to that next line by itself; a server's sequence does not, so
    // there the key is given to it by hand.
    f.exec("update service1 set auto = :k where auto = :n", {{"k", key}, {"n", lastLineKey(f)}});
    QCOMPARE(lastLineKey(f), key);

    if (deleting) {
        deleteVisitLine(db, key, mine, lumpSum);
    } else {
        QVERIFY_THROWS_EXCEPTION(ui::Failure,
                                 saveVisitLine(db, line(mine, "P1", "L1", 1), key, lumpSum));
    }
    QCOMPARE(testing::lineCount(db, other), 1);
    QCOMPARE(testing::lineCount(db, mine), 0);
    QCOMPARE(f.scalar("select qty from service1 where auto = :k", {{"k", key}}).toDouble(), 3.0);
    QCOMPARE(stations::availableQuantity(db, "P1", "L1"), 4.0);
}

// Two desks, each in its own process, dispense one unit at a time from a lot of 7 until they
// are refused: exactly 7 units leave the lot and stock on hand never goes below 0.
void VisitLinesTest::twoDesksTakeTheLastUnits()
{
    DataFolderFixture f;
    testing::insertStockFixture(f.db());
    QVERIFY(testing::runDesksAtOnce(2, "worker", {{"LINE_WORKER_DB", f.clinicFile()}}));
    QCOMPARE(stations::availableQuantity(f.db(), "P1", "L1"), 0.0);
    QCOMPARE(testing::lineCount(f.db(), "ABCD1000001"), 7);
}

// Runs only as a child of twoDesksTakeTheLastUnits.
void VisitLinesTest::worker()
{
    const QString file = qEnvironmentVariable("LINE_WORKER_DB");
    if (file.isEmpty())
        QSKIP("runs as a child process of twoDesksTakeTheLastUnits");
    QSqlDatabase db = db::openConnection(file, "worker");
    while (saveVisitLine(db, line("ABCD1000001", "P1", "L1", 1), 0, lumpSum).saved) {
    }
}

QTEST_MAIN(VisitLinesTest)
#include "tst_visitlines.moc"
