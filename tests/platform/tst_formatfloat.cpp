// The number display masks of the program: digits, separators and the rounding the clinic
// expects (half away from zero on the number as written, so 1.005 shows as 1.01), whatever
// the machine's locale.

#include "platform/text/FormatFloat.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <clocale>

namespace
{
// Switches the C library's number format to German (',' as the decimal point), building the
// locale into a temporary folder when the machine has none compiled; false when it cannot.
bool switchCNumbersToGerman(QTemporaryDir &dir)
{
    // setlocale returns null when the machine lacks the locale. Any other answer means the switch
    // has already happened, and no folder is needed.
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        return true;
    // execute returns the tool's exit code, or a negative number when localedef cannot be started
    // or crashes, so a machine without the tool also ends in false.
    if (QProcess::execute("localedef",
                          {"-i", "de_DE", "-f", "UTF-8", dir.filePath("de_DE.UTF-8")}) != 0)
        return false;
    // The C library searches LOCPATH for a folder named after the locale, so it is given the
    // parent folder, and before the second setlocale. The caller owns dir, so the compiled locale
    // outlives this function.
    qputenv("LOCPATH", QFile::encodeName(dir.path()));
    return std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
}
} // namespace

// Qt Test runs the private slots in the order declared and pairs a test with its table by the
// _data suffix. A test with a table runs once for each row, so one failing row does not hide the
// others.
class FormatFloatTest : public QObject
{
    Q_OBJECT
private slots:
    void masks_data();
    void masks();
    void sameUnderACommaLocale();
    void roundTo_data();
    void roundTo();
    void parseFloat_data();
    void parseFloat();
};

void FormatFloatTest::masks_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    const QString money = "##,###,##0.00", grid = "###,###,##0.00", edit = "#######0.00";
    QTest::newRow("money") << money << 1234.5 << "1,234.50";
    QTest::newRow("money, millions") << money << 1234567.891 << "1,234,567.89";
    // The mask has eight integer places and the value twelve digits: the surplus digits are still
    // written, and the grouping by threes goes on to the left.
    QTest::newRow("money, more digits than the mask")
        << money << 123456789012.5 << "123,456,789,012.50";
    QTest::newRow("money, zero") << money << 0.0 << "0.00";
    QTest::newRow("money, negative") << money << -1234.5 << "-1,234.50";
    // The double nearest to 1.005 is 1.00499999999999989..., so rounding the stored value would
    // give 1.00. The rounding has to start from the shortest decimal form, "1.005", where the
    // dropped digit is a 5.
    QTest::newRow("money, 1.005 rounds up") << money << 1.005 << "1.01";
    QTest::newRow("money, 0.285 rounds up") << money << 0.285 << "0.29";
    QTest::newRow("money, 2.675 rounds up") << money << 2.675 << "2.68";
    QTest::newRow("money, 1.004 rounds down") << money << 1.004 << "1.00";
    // Rounding comes before grouping: 999.995 becomes 1000.00, and only then is it clear that a
    // separator is needed.
    QTest::newRow("money, carry into thousands") << money << 999.995 << "1,000.00";
    QTest::newRow("money, negative half away from zero") << money << -0.125 << "-0.13";
    // The sign belongs to the rounded number: -0.001 rounds to zero at two decimals and must not
    // show as "-0.00".
    QTest::newRow("money, tiny negative is zero") << money << -0.001 << "0.00";
    QTest::newRow("grid") << grid << 12.0 << "12.00";
    QTest::newRow("grid, sum of tenths") << grid << 0.1 + 0.2 << "0.30";
    QTest::newRow("edit") << edit << 1234.56 << "1234.56";
    QTest::newRow("edit, past its places") << edit << 123456789.9 << "123456789.90";
    QTest::newRow("edit, below one") << edit << 0.5 << "0.50";
    QTest::newRow("edit, negative") << edit << -3.0 << "-3.00";
    QTest::newRow("nine digits") << "########0.00" << 7.0 << "7.00";
    QTest::newRow("leading zeros") << "000000000.00" << 1234.56 << "000001234.56";
    QTest::newRow("leading zeros, largest") << "000000000.00" << 999999999.99 << "999999999.99";
    QTest::newRow("two decimals") << "0.00" << 3.14159 << "3.14";
    QTest::newRow("four decimals") << "0.0000" << 1.23456 << "1.2346";
    // A '#' place holds no digit of its own, so with no '0' before the point a value below one
    // starts with the point.
    QTest::newRow("no zero before the point") << "###,###,###.00" << 0.5 << ".50";
    QTest::newRow("no zero before the point, zero") << "###,###,###.00" << 0.0 << ".00";
    QTest::newRow("no zero before the point, thousands")
        << "###,###,###.00" << 1234.0 << "1,234.00";
    QTest::newRow("two integer zeros") << "##,###,#00.00" << 5.0 << "05.00";
    QTest::newRow("whole, separators") << "##,###,###" << 1234567.0 << "1,234,567";
    QTest::newRow("whole, rounds half up") << "##,###,###" << 2.5 << "3";
    // With no '0' anywhere in the mask, zero has no digit to show and gives an empty text;
    // "###,###,##0" below keeps its one digit.
    QTest::newRow("whole, zero shows nothing") << "##,###,###" << 0.0 << "";
    QTest::newRow("whole with a zero") << "###,###,##0" << 1234.5 << "1,235";
    QTest::newRow("whole with a zero, zero") << "###,###,##0" << 0.0 << "0";
    // A '#' after the point drops a trailing zero, and the point goes with it when no decimal is
    // left: 7.0 gives "7", while 7.25 gives "7.3".
    QTest::newRow("rate") << "##.#" << 7.0 << "7";
    QTest::newRow("rate, one decimal") << "##.#" << 7.25 << "7.3";
    QTest::newRow("rate, two digits") << "##.#" << 12.34 << "12.3";
    QTest::newRow("rate, zero") << "##.#" << 0.0 << "";
    QTest::newRow("integer") << "0" << 2.5 << "3";
    QTest::newRow("integer, negative half") << "0" << -2.5 << "-3";
    QTest::newRow("integer, rounds down") << "0" << 3.4 << "3";
    QTest::newRow("three digits") << "000" << 7.0 << "007";
    // Characters that are not part of the number pattern are copied as they stand, before and
    // after the digits.
    QTest::newRow("literal text around") << "฿ #,##0.00 บาท" << 1500.0 << "฿ 1,500.00 บาท";
}

void FormatFloatTest::masks()
{
    QFETCH(QString, mask);
    QFETCH(double, value);
    QFETCH(QString, text);
    // The local variable text does not hide the namespace here, because a name before :: is looked
    // up among namespaces and types only.
    QCOMPARE(text::formatFloat(mask, value), text);
}

// Masks and parsing keep '.' and ',' when the machine's locale writes numbers the other way
// round (as a Qt program's C library does after start-up when LC_NUMERIC says so).
void FormatFloatTest::sameUnderACommaLocale()
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The name is copied into a QByteArray because the next setlocale call may overwrite the
    // buffer that the returned pointer refers to.
    const QByteArray cBefore = std::setlocale(LC_NUMERIC, nullptr);
    QTemporaryDir localeDir;
    const bool cSwitched = switchCNumbersToGerman(localeDir);
    // snprintf follows LC_NUMERIC, so the probe shows whether the C library really writes a comma
    // now; without that the checks below could pass with nothing switched.
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    QCOMPARE(QByteArray(probe), QByteArray(cSwitched ? "1,5" : "1.5"));
    // The results are only gathered here and compared after the locales are put back. A failing
    // QCOMPARE leaves the function at once, and would otherwise leave German numbers to the tests
    // that follow.
    const QString money = text::formatFloat("##,###,##0.00", 1234567.891);
    const QString edit = text::formatFloat("#######0.00", 2.675);
    double parsed = 0;
    const bool pointRead = text::parseFloat("1234.56", parsed);
    double ignored = 0;
    const bool commaRead = text::parseFloat("1234,56", ignored);
    std::setlocale(LC_NUMERIC, cBefore.constData());
    qunsetenv("LOCPATH");
    QLocale::setDefault(before);
    QCOMPARE(money, QString("1,234,567.89"));
    QCOMPARE(edit, QString("2.68"));
    QVERIFY(pointRead);
    QCOMPARE(parsed, 1234.56);
    QVERIFY(!commaRead);
    if (!cSwitched)
        qInfo("no German locale could be built: only Qt's default locale was switched");
}

void FormatFloatTest::roundTo_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("rounded");
    QTest::newRow("1.005") << 1.005 << 2 << 1.01;
    QTest::newRow("2.675") << 2.675 << 2 << 2.68;
    // Half goes away from zero on the negative side too: -2.5 gives -3, not the -2 of rounding up
    // or to even.
    QTest::newRow("negative half") << -2.5 << 0 << -3.0;
    QTest::newRow("sum of tenths") << 0.1 + 0.2 << 2 << 0.3;
    QTest::newRow("large") << 999999999.995 << 2 << 1000000000.0;
    QTest::newRow("four decimals") << 1.23455 << 4 << 1.2346;
}

void FormatFloatTest::roundTo()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(double, rounded);
    QCOMPARE(text::roundTo(value, decimals), rounded);
}

void FormatFloatTest::parseFloat_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");
    QTest::newRow("decimal") << "1234.56" << true << 1234.56;
    QTest::newRow("blanks and sign") << "  -5.5 " << true << -5.5;
    QTest::newRow("exponent") << "1e3" << true << 1000.0;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("letters") << "abc" << false << 0.0;
    QTest::newRow("thousands separator") << "1,234.56" << false << 0.0;
    QTest::newRow("trailing letters") << "12abc" << false << 0.0;
    // C's strtod accepts "inf" and "nan" as numbers; parseFloat has to refuse both.
    QTest::newRow("infinity") << "inf" << false << 0.0;
    QTest::newRow("not a number") << "nan" << false << 0.0;
}

void FormatFloatTest::parseFloat()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(double, value);
    // The rows that must be refused all expect 0.0, the value v starts with, so a refusal may
    // leave no partial number behind: "12abc" must not put 12 into v.
    double v = 0;
    QCOMPARE(text::parseFloat(text, v), ok);
    QCOMPARE(v, value);
}

QTEST_MAIN(FormatFloatTest)
#include "tst_formatfloat.moc"
