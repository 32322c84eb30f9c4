// Trade-document numbers, kinds, billing keys and credit terms.
#include "core/text/DateText.h"
#include "stock/TradeKinds.h"
#include "stock/TradeNumbers.h"

#include <QTest>

// Checks the pure functions behind trade-document numbers with plain values, without opening a
// database. A table-driven test is a pair: QtTest runs the slot ending in _data first, then calls
// the plain slot once per row, and QFETCH must ask for the same column names and types the data
// slot declared. The remaining tests call the functions directly. The cases meet in the number
// itself: a series head is a prefix plus the kind digit, and six running digits follow it.
class TradeNumbersTest : public QObject
{
    Q_OBJECT
private slots:
    void nextNumber_data();
    void nextNumber();
    void firstNumberCheck_data();
    void firstNumberCheck();
    void kindOfMode_data();
    void kindOfMode();
    void billKey();
    void creditTerms();
    void kindTable();
};

void TradeNumbersTest::nextNumber_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("head");
    QTest::addColumn<QString>("firstSix"); // "-" none typed
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("usable");
    QTest::newRow("next") << "RCPT3000041"
                          << "RCPT3"
                          << "-"
                          << "RCPT3000042" << true;
    // 000999 plus one is padded back to 001000, so numbers of one series keep one length and sort
    // as text in number order.
    QTest::newRow("carry keeps six digits") << "RCPT3000999"
                                            << "RCPT3"
                                            << "-"
                                            << "RCPT3001000" << true;
    // With nothing stored there is no number to count from, so the six typed digits are put behind
    // the head unchanged.
    QTest::newRow("empty series, first typed") << ""
                                               << "RCPT4"
                                               << "000001"
                                               << "RCPT4000001" << true;
    // The stored head RECV3 differs from RCPT3, so 000007 is not continued; the typed 000100 is
    // itself the first number, not 000101.
    QTest::newRow("prefix changed") << "RECV3000007"
                                    << "RCPT3"
                                    << "000100"
                                    << "RCPT3000100" << true;
    // The head includes the kind digit, so a stored RCPT3 number does not count for RCPT4 although
    // the prefix is the same.
    QTest::newRow("other kind digit is another series") << "RCPT3000041"
                                                        << "RCPT4"
                                                        << "000001"
                                                        << "RCPT4000001" << true;
    QTest::newRow("new series without a first number") << ""
                                                       << "RCPT3"
                                                       << "-"
                                                       << "" << false;
    // 999999 plus one needs a seventh digit. The overlong number is still returned, but usable is
    // false, so callers have to test the flag and not just look for an empty number.
    QTest::newRow("series full") << "RCPT3999999"
                                 << "RCPT3"
                                 << "-"
                                 << "RCPT31000000" << false;
    // The head matches but 000A41 cannot be counted up, and the choice is unusable instead of
    // restarting the series.
    QTest::newRow("stored digits broken") << "RCPT3000A41"
                                          << "RCPT3"
                                          << "-"
                                          << "" << false;
}

void TradeNumbersTest::nextNumber()
{
    QFETCH(QString, stored);
    QFETCH(QString, head);
    QFETCH(QString, firstSix);
    QFETCH(QString, number);
    QFETCH(bool, usable);
    // Nothing typed is passed as nullopt, which keeps it apart from typed text that happens to be
    // empty.
    const std::optional<QString> first =
        firstSix == QLatin1String("-") ? std::nullopt : std::optional<QString>(firstSix);
    const trade::NumberChoice c = trade::numberAfter(stored, head, first);
    QCOMPARE(c.usable, usable);
    // An unusable row with an empty expected number leaves c.number unchecked; the full series is
    // the unusable row whose number is still compared.
    if (usable || !number.isEmpty())
        QCOMPARE(c.number, number);
}

void TradeNumbersTest::firstNumberCheck_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("problem");
    // An empty problem text means the typed number is accepted.
    QTest::newRow("six digits") << "000001"
                                << "";
    QTest::newRow("five digits") << "00001"
                                 << "ไม่ครบ 6 หลัก ยกเลิกแล้วเริ่มต้นใหม่ นะ.";
    QTest::newRow("letter") << "00A001"
                            << "ต้องเป็นตัวเลข จำนวน 6 หลัก ยกเลิกแล้วเริ่มต้นใหม่ นะ.";
    // Six characters long and readable as an integer, so neither a length check nor a number
    // conversion alone would refuse it.
    QTest::newRow("negative") << "-00001"
                              << "ต้องเป็นตัวเลข จำนวน 6 หลัก ยกเลิกแล้วเริ่มต้นใหม่ นะ.";
    // Empty input gets the digits message, not the length message that five digits get.
    QTest::newRow("empty") << ""
                           << "ต้องเป็นตัวเลข จำนวน 6 หลัก ยกเลิกแล้วเริ่มต้นใหม่ นะ.";
}

void TradeNumbersTest::firstNumberCheck()
{
    QFETCH(QString, typed);
    QFETCH(QString, problem);
    QCOMPARE(trade::firstNumberProblem(typed), problem);
}

void TradeNumbersTest::kindOfMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("haveVat");
    QTest::addColumn<int>("kind");
    QTest::newRow("receipt lump sum") << 3 << "0" << 3;
    // With VAT set to 1 an odd mode moves up to the even kind beside it: 3 becomes 4, and 7
    // becomes 8.
    QTest::newRow("receipt VAT") << 3 << "1" << 4;
    QTest::newRow("quotation VAT") << 7 << "1" << 8;
    QTest::newRow("other setting keeps the mode") << 3 << "" << 3;
    // An even mode already names the VAT kind, so 4 must not move on to 5.
    QTest::newRow("even mode kept") << 4 << "1" << 4;
}

void TradeNumbersTest::kindOfMode()
{
    QFETCH(int, mode);
    QFETCH(QString, haveVat);
    QFETCH(int, kind);
    QCOMPARE(trade::kindOfMode(mode, haveVat), kind);
}

void TradeNumbersTest::billKey()
{
    // The key is built as 0, year 67, month 05, kind 3, then the customer S0012. The day 31 is
    // left out, so documents of one month, kind and customer share a key.
    QCOMPARE(trade::billKey(QStringLiteral("31/05/2567"), 3, QStringLiteral("S0012")),
             QStringLiteral("067053S0012"));
    QCOMPARE(trade::billKey(QStringLiteral("31/05/2567"), 4, QStringLiteral("S01")),
             QStringLiteral("067054S01"));
}

void TradeNumbersTest::creditTerms()
{
    QVERIFY(trade::isCreditTerm(QStringLiteral("6 M.")));
    QVERIFY(trade::isCreditTerm(QStringLiteral("30 ว.")));
    QVERIFY(!trade::isCreditTerm(QStringLiteral("    ")));
    QVERIFY(!trade::isCreditTerm(QStringLiteral("30 d.")));
    QVERIFY(trade::isCashTerm(QStringLiteral("Cash")));
    QVERIFY(trade::isCashTerm(QStringLiteral("สด")));
    // Only the lengths of the two lists are compared, so a label added to one must be added to the
    // other.
    QCOMPARE(CreditTermLabels().size(), CreditTermLabelsEnglish().size());
}

void TradeNumbersTest::kindTable()
{
    QCOMPARE(QString::fromLatin1(trade::kindInfo(4).lineTable), QStringLiteral("order1"));
    QCOMPARE(QString::fromLatin1(trade::kindInfo(4).counterColumn), QStringLiteral("que_ord_v"));
    QCOMPARE(trade::linePosting(3), 2.0);
    QCOMPARE(trade::linePosting(6, 3), 3.0);
    QCOMPARE(trade::linePosting(8), 4.0);
    // This is the form of head that numberAfter takes: prefix first, kind digit last.
    QCOMPARE(trade::seriesHead(QStringLiteral("RCPT"), 4), QStringLiteral("RCPT4"));
}

QTEST_APPLESS_MAIN(TradeNumbersTest)
#include "tst_tradenumbers.moc"
