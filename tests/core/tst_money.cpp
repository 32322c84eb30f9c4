// Money totals: rows added at four decimals add up exactly, and the two roundings an amount can
// enter by (the reports' four decimals, the debtor rows' two) each keep their own result.

#include "core/text/Money.h"

#include <QtTest>

class MoneyTest : public QObject
{
    Q_OBJECT
private slots:
    void totalOfRows_data();
    void totalOfRows();
};

void MoneyTest::totalOfRows_data()
{
    QTest::addColumn<QVector<double>>("rows");
    QTest::addColumn<bool>("twoDecimals");
    QTest::addColumn<double>("total");
    QTest::addColumn<QString>("shown");
    // Ten plain doubles of 0.1 add up to slightly less than 1, so this row fails if the rows are
    // summed unrounded and compared strictly.
    QTest::newRow("tenths add up exactly") << QVector<double>(10, 0.1) << false << 1.0 << "1.00";
    // Each row stays 0.0050, the sum is 0.0150, and only the shown text rounds it, to 0.02.
    QTest::newRow("four decimals keep the half satang")
        << QVector<double>{0.005, 0.005, 0.005} << false << 0.015 << "0.02";
    // Each 0.005 becomes 0.01 before adding, so the same rows now give 0.03.
    QTest::newRow("two decimals round each row as printed")
        << QVector<double>{0.005, 0.005, 0.005} << true << 0.03 << "0.03";
    // The rows become 1.0001, -1.0001 and 2.0001, leaving 2.0001.
    QTest::newRow("the fifth decimal rounds half away from zero")
        << QVector<double>{1.00005, -1.00005, 2.00005} << false << 2.0001 << "2.00";
    // -0.005 becomes -0.01 and 1234.564 becomes 1234.56, giving 1234.55.
    QTest::newRow("negative rows as printed")
        << QVector<double>{-0.005, 1234.564} << true << 1234.55 << "1,234.55";
}

void MoneyTest::totalOfRows()
{
    QFETCH(QVector<double>, rows);
    QFETCH(bool, twoDecimals);
    QFETCH(double, total);
    QFETCH(QString, shown);
    Money sum;
    for (double row : rows)
        sum.add(
            Money(row, twoDecimals ? Money::Rounding::TwoDecimals : Money::Rounding::FourDecimals));
    QCOMPARE(sum.value(), total);
    QCOMPARE(sum.text(), shown);
    Money plain;
    // Adding a bare double must match the explicit four-decimal rounding.
    if (!twoDecimals) {
        for (double row : rows)
            plain.add(row);
        QCOMPARE(plain.value(), sum.value());
    }
    sum.reset();
    QCOMPARE(sum.text(), QString("0.00"));
}

QTEST_MAIN(MoneyTest)
#include "tst_money.moc"
