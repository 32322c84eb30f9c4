// The money rule of visit lines: a line's own figures, the totals panel's figures in both tax
// modes, the doctor's share and the values the re-total stores.

#include "stations/frame/VisitTotals.h"

#include <QRegularExpression>
#include <QtTest>

using namespace stations;

namespace
{
// "2x100@7 1x50-10%@0": quantity x unit price, an optional line discount, @ tax rate.
QVector<LineInput> parseLines(const QString &spec)
{
    QVector<LineInput> lines;
    // The price is matched lazily so that a trailing discount goes to its own group: 3x25.5--5%@0
    // gives quantity 3, price 25.5, discount -5 and rate 0, the second minus belonging to the
    // number.
    const QRegularExpression re(QStringLiteral(R"(^([^x]+)x([^@%]+?)(?:-(-?[\d.]+)%)?@(\S+)$)"));
    // Empty parts are skipped, so an empty spec returns no lines instead of ending in qFatal.
    for (const QString &part : spec.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const auto m = re.match(part);
        if (!m.hasMatch())
            qFatal("bad line spec %s", qPrintable(part));
        lines.append({m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                      m.captured(4).toDouble()});
    }
    return lines;
}
} // namespace

// Qt Test runs a slot once for each row its _data slot adds. QFETCH finds the columns by name, so
// name and type must agree in both slots of a pair.
class VisitTotalsTest : public QObject
{
    Q_OBJECT
private slots:
    void lineFiguresOfOneLine_data();
    void lineFiguresOfOneLine();
    void visitFigures_data();
    void visitFigures();
};

void VisitTotalsTest::lineFiguresOfOneLine_data()
{
    QTest::addColumn<int>("tag");
    QTest::addColumn<QString>("line");
    QTest::addColumn<double>("sum");
    QTest::addColumn<double>("tax");
    QTest::addColumn<double>("total");
    // 3 x 25.5 = 76.5, less 10 % is 68.85, and 7 % of that is 4.8195: the tax is taken after the
    // discount.
    QTest::newRow("discount 10, VAT 7") << vatTag << "3x25.5-10%@7" << 68.85 << 4.8195 << 73.6695;
    QTest::newRow("lump sum ignores a typed rate")
        << lumpSumTag << "3x25.5-10%@7" << 68.85 << 0.0 << 68.85;
    QTest::newRow("discount 0") << vatTag << "3x25.5-0%@0" << 76.5 << 0.0 << 76.5;
    // Taken as it stands, -5 % would raise 76.5 to 80.325.
    QTest::newRow("negative discount is none")
        << lumpSumTag << "3x25.5--5%@0" << 76.5 << 0.0 << 76.5;
    // 0.3333 x 0.07 = 0.023331, so rounding to two decimals inside lineFigures() would fail this
    // row.
    QTest::newRow("stored unrounded") << vatTag << "1x0.3333@7" << 0.3333 << 0.023331 << 0.356631;
}

void VisitTotalsTest::lineFiguresOfOneLine()
{
    QFETCH(int, tag);
    QFETCH(QString, line);
    QFETCH(double, sum);
    QFETCH(double, tax);
    QFETCH(double, total);
    // first() needs a non-empty list, so each row's spec must hold a line.
    const LineFigures f = lineFigures(parseLines(line).first(), tag);
    QCOMPARE(f.sum, sum);
    QCOMPARE(f.tax, tax);
    QCOMPARE(f.total, total);
}

void VisitTotalsTest::visitFigures_data()
{
    QTest::addColumn<int>("tag");
    QTest::addColumn<QString>("lines");
    QTest::addColumn<double>("storedDiscount");
    QTest::addColumn<double>("makerPercent");
    // shown: the panel's sum, VAT and total labels, and the total text
    QTest::addColumn<QStringList>("shown");
    // stored: sum, sdisc, tax, stax, total, for_maker
    QTest::addColumn<QVector<double>>("stored");

    QTest::newRow("lump sum with discount") << lumpSumTag << "1x100@0 2x25@0" << 20.0 << 0.0
                                            << QStringList{"150.00", "0.00", "130.00", "130.00"}
                                            << QVector<double>{150, 20, 0, 0, 130, 0};
    // Only the first line is taxed: 200 x 7 % = 14. The stored tax is the rate 7, stax the amount
    // 14.
    QTest::newRow("VAT with 0 % and 7 % lines")
        << vatTag << "2x100@7 1x50@0" << 0.0 << 0.0
        << QStringList{"250.00", "14.00", "264.00", "264.00"}
        << QVector<double>{250, 0, 7, 14, 264, 0};
    // Counted as it stands, -7 % of 50 would take 3.50 off the 14.00.
    QTest::newRow("VAT ignores a negative rate")
        << vatTag << "2x100@7 1x50@-7" << 0.0 << 0.0
        << QStringList{"250.00", "14.00", "264.00", "264.00"}
        << QVector<double>{250, 0, 7, 14, 264, 0};
    // The share is 30 % of 250 - 50 = 200, which is 60, so the discount lowers it.
    QTest::newRow("share with discount") << lumpSumTag << "2x100@0 1x50@0" << 50.0 << 30.0
                                         << QStringList{"250.00", "0.00", "200.00", "200.00"}
                                         << QVector<double>{250, 50, 0, 0, 200, 60};
    // The share is 30 % of 250 = 75, not of 264: the tax stays out of it.
    QTest::newRow("share without discount") << vatTag << "2x100@7 1x50@0" << 0.0 << 30.0
                                            << QStringList{"250.00", "14.00", "264.00", "264.00"}
                                            << QVector<double>{250, 0, 7, 14, 264, 75};
    QTest::newRow("negative share is none") << lumpSumTag << "1x100@0" << 0.0 << -5.0
                                            << QStringList{"100.00", "0.00", "100.00", "100.00"}
                                            << QVector<double>{100, 0, 0, 0, 100, 0};
    // Here sdisc is stored as 0, yet visitFigures() still expects r.discount to be the 20 passed
    // in.
    QTest::newRow("no lines, not minus the discount")
        << lumpSumTag << "" << 20.0 << 30.0 << QStringList{"0.00", "0.00", "0.00", "0.00"}
        << QVector<double>{0, 0, 0, 0, 0, 0};
    // 68.85 + 1234.567 = 1303.417 is stored unrounded; only the texts round it to 1303.42.
    QTest::newRow("thousands in the labels only")
        << lumpSumTag << "3x25.5-10%@0 1x1234.567@0" << 0.0 << 0.0
        << QStringList{"1,303.42", "0.00", "1,303.42", "1303.42"}
        << QVector<double>{1303.417, 0, 0, 0, 1303.417, 0};
}

void VisitTotalsTest::visitFigures()
{
    QFETCH(int, tag);
    QFETCH(QString, lines);
    QFETCH(double, storedDiscount);
    QFETCH(double, makerPercent);
    QFETCH(QStringList, shown);
    QFETCH(QVector<double>, stored);

    const LineTotals t = sumLineTotals(parseLines(lines), tag, storedDiscount);
    // The inner parentheses keep the commas of the braced list from splitting the macro's
    // arguments.
    QCOMPARE(
        (QStringList{moneyText(t.sum), moneyText(t.vat), moneyText(t.total), totalText(t.total)}),
        shown);
    const VisitReTotal r = visitReTotal(t, tag, storedDiscount, makerPercent, 7);
    QCOMPARE(r.discount, storedDiscount);
    QCOMPARE((QVector<double>{r.sum, r.sdisc, double(r.tax), r.stax, r.total, r.forMaker}), stored);
}

QTEST_MAIN(VisitTotalsTest)
#include "tst_visittotals.moc"
