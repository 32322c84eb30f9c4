// The one amounts rule of trade documents: line amounts and document totals by kind, VAT type
// and rate.
#include "stock/TradeTotals.h"

#include <QTest>

// Checks the amounts of a single line and the totals of a whole document against figures worked
// out by hand. Kind decides whether tax applies at all, and the VAT type decides whether it is
// added to the net amount or already contained in it. The same single line goes through both
// lineAmounts and documentTotals, so the two functions must agree. Further cases cover the overall
// discount and a document without lines.
class TradeTotalsTest : public QObject
{
    Q_OBJECT
private slots:
    void oneLine_data();
    void oneLine();
    void overallDiscountOnlyOnKindsWithoutVat_data();
    void overallDiscountOnlyOnKindsWithoutVat();
    void noLinesGiveZeros();
};

namespace
{
// The tolerance is half of the second decimal, so both an exact tax of 5.8879 and one rounded to
// 5.89 pass.
bool near(double a, double b)
{
    return qAbs(a - b) < 0.005;
}
} // namespace

// One line 2 x 50.00 at 10 % discount: net 90.00 in every case.
void TradeTotalsTest::oneLine_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("typeVat");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("lineTax");
    QTest::addColumn<double>("lineTotal");
    QTest::addColumn<double>("netSum");
    QTest::addColumn<double>("grandTotal");

    // The tax inside a price of 90.00 at 7 %: 90 / 1.07 is 84.11 before tax, which leaves 5.89.
    const double contained = 90 - 90 / 1.07; // 5.887...
    QTest::newRow("kind 3, type 0, rate 7") << 3 << "0" << 7.0 << 0.0 << 90.0 << 90.0 << 90.0;
    // Kind 3 carries no tax, so neither the type nor the rate of 7 changes its amounts.
    QTest::newRow("kind 3, type 1, rate 7") << 3 << "1" << 7.0 << 0.0 << 90.0 << 90.0 << 90.0;
    // Type 0 puts the tax on top: 7 % of 90.00 is 6.30, giving 96.30.
    QTest::newRow("kind 4, type 0, rate 7") << 4 << "0" << 7.0 << 6.30 << 96.30 << 90.0 << 96.30;
    // Type 1 leaves the line total at 90.00 and takes the tax out of the document's net sum, which
    // drops to 84.11.
    QTest::newRow("kind 4, type 1, rate 7")
        << 4 << "1" << 7.0 << contained << 90.0 << 90 - contained << 90.0;
    QTest::newRow("kind 4, type 0, rate 0") << 4 << "0" << 0.0 << 0.0 << 90.0 << 90.0 << 90.0;
    QTest::newRow("kind 4, type 1, rate 0") << 4 << "1" << 0.0 << 0.0 << 90.0 << 90.0 << 90.0;
    // A type other than 0 or 1 gives no tax, even on a VAT kind with a rate.
    QTest::newRow("kind 4, other type") << 4 << "2" << 7.0 << 0.0 << 90.0 << 90.0 << 90.0;
    QTest::newRow("kind 8, type 0, rate 7") << 8 << "0" << 7.0 << 6.30 << 96.30 << 90.0 << 96.30;
}

void TradeTotalsTest::oneLine()
{
    QFETCH(int, kind);
    QFETCH(QString, typeVat);
    QFETCH(double, rate);
    QFETCH(double, lineTax);
    QFETCH(double, lineTotal);
    QFETCH(double, netSum);
    QFETCH(double, grandTotal);

    const trade::LineInput line{2, 50, 10, rate};
    const trade::LineAmounts a = trade::lineAmounts(line, kind, typeVat);
    QVERIFY(near(a.gross, 100));
    QVERIFY(near(a.net, 90));
    QVERIFY2(near(a.tax, lineTax), qPrintable(QString::number(a.tax)));
    QVERIFY2(near(a.total, lineTotal), qPrintable(QString::number(a.total)));

    // The last argument is the overall discount, zero here, so the totals of this one-line
    // document must equal the line's own figures.
    const trade::DocumentTotals t = trade::documentTotals({line}, kind, typeVat, 0);
    QVERIFY2(near(t.netSum, netSum), qPrintable(QString::number(t.netSum)));
    QVERIFY(near(t.tax, lineTax));
    QVERIFY2(near(t.grandTotal, grandTotal), qPrintable(QString::number(t.grandTotal)));
    QCOMPARE(t.headerDiscount, 0.0);
}

void TradeTotalsTest::overallDiscountOnlyOnKindsWithoutVat_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("discount");
    QTest::addColumn<double>("afterDiscount");
    QTest::addColumn<double>("grandTotal");
    // Two lines of net 100 and 50, an overall discount of 20.
    QTest::newRow("kind 3") << 3 << 20.0 << 130.0 << 130.0;
    QTest::newRow("kind 5") << 5 << 20.0 << 130.0 << 130.0;
    // The discount of 20 is passed in here too, but is reported as 0 and the total stays 150.
    QTest::newRow("kind 4 ignores it") << 4 << 0.0 << 150.0 << 150.0;
}

void TradeTotalsTest::overallDiscountOnlyOnKindsWithoutVat()
{
    QFETCH(int, kind);
    QFETCH(double, discount);
    QFETCH(double, afterDiscount);
    QFETCH(double, grandTotal);
    // 1 x 100 and 2 x 25 make 150. The rates are zero, so tax stays out and the rows differ by the
    // discount alone.
    const QVector<trade::LineInput> lines{{1, 100, 0, 0}, {2, 25, 0, 0}};
    const trade::DocumentTotals t = trade::documentTotals(lines, kind, QStringLiteral("0"), 20);
    QVERIFY(near(t.netSum, 150));
    QCOMPARE(t.headerDiscount, discount);
    QVERIFY(near(t.afterDiscount, afterDiscount));
    QVERIFY(near(t.grandTotal, grandTotal));
    QCOMPARE(t.tax, 0.0);
}

void TradeTotalsTest::noLinesGiveZeros()
{
    // Kind 4 with type 1 takes the contained-tax case, and an empty document must still come out
    // as plain zeros there.
    const trade::DocumentTotals t = trade::documentTotals({}, 4, QStringLiteral("1"), 0);
    QCOMPARE(t.netSum, 0.0);
    QCOMPARE(t.tax, 0.0);
    QCOMPARE(t.grandTotal, 0.0);
}

QTEST_APPLESS_MAIN(TradeTotalsTest)
#include "tst_tradetotals.moc"
