// Amounts in words as the printouts show them, compared byte for byte (blanks included).

#include "core/text/BahtText.h"
#include "platform/ui/Guard.h"

#include <QtTest>

// Checks the two functions that write an amount in words, Thai and English, against tables of
// exact expected texts. Amounts go in as text and are rounded to two decimals; the rounded value
// then decides between the zero wording, the words and a refusal. The tables mark the borders
// between these cases as well as the blanks around the groups of digits. Refusals arrive as
// ui::Failure, and one table serves both languages because their messages are the same.
class BahtTextTest : public QObject
{
    Q_OBJECT
private slots:
    void thai_data();
    void thai();
    void english_data();
    void english();
    void refusesWhatItCannotWrite_data();
    void refusesWhatItCannotWrite();
};

void BahtTextTest::thai_data()
{
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("words");
    // The blanks belong to the parts: an amount below a million starts with one, the thousands end
    // with one, and so does a text with satang. The ending for whole baht has none.
    QTest::newRow("1234.56") << "1234.56"
                             << " หนึ่งพัน สองร้อยสามสิบสี่บาท ห้าสิบหกสตางค์ ";
    QTest::newRow("100") << "100.00"
                         << " หนึ่งร้อยบาทถ้วน";
    // A final one is เอ็ด only after a tens digit: 101 has a zero there and ends in หนึ่ง, while
    // 11 and 21 below end in เอ็ด.
    QTest::newRow("101 has no เอ็ด") << "101.00"
                                    << " หนึ่งร้อยหนึ่งบาทถ้วน";
    QTest::newRow("11") << "11.00"
                        << " สิบเอ็ดบาทถ้วน";
    QTest::newRow("21.07") << "21.07"
                           << " ยี่สิบเอ็ดบาท เจ็ดสตางค์ ";
    QTest::newRow("one") << "1"
                         << " หนึ่งบาทถ้วน";
    QTest::newRow("31 and 47 and 90") << "31.47"
                                      << " สามสิบเอ็ดบาท สี่สิบเจ็ดสตางค์ ";
    // The rule for a final one holds for satang too: 01 is หนึ่ง here, and 11 in the next row is
    // สิบเอ็ด.
    QTest::newRow("satang 1, 11, 90") << "290.01"
                                      << " สองร้อยเก้าสิบบาท หนึ่งสตางค์ ";
    QTest::newRow("satang 11") << "5.11"
                               << " ห้าบาท สิบเอ็ดสตางค์ ";
    // The blank that ends the thousands stays even when nothing follows them, so it stands before
    // บาทถ้วน.
    QTest::newRow("20,000") << "20000"
                            << " สองหมื่น บาทถ้วน";
    QTest::newRow("21,000") << "21000"
                            << " สองหมื่นหนึ่งพัน บาทถ้วน";
    QTest::newRow("all thousands places") << "987654.32"
                                          << " เก้าแสนแปดหมื่นเจ็ดพัน หกร้อยห้าสิบสี่บาท "
                                             "สามสิบสองสตางค์ ";
    // From a million up the text starts without a blank.
    QTest::newRow("a million") << "1000000.00"
                               << "หนึ่งล้าน บาทถ้วน";
    QTest::newRow("a million and one") << "1000001"
                                       << "หนึ่งล้าน หนึ่งบาทถ้วน";
    QTest::newRow("1500000.25") << "1500000.25"
                                << "หนึ่งล้าน ห้าแสน บาท ยี่สิบห้าสตางค์ ";
    // The millions are written as a number of their own, here 120, up to the 999 of the next row.
    QTest::newRow("120 million") << "120000000.00"
                                 << "หนึ่งร้อยยี่สิบล้าน บาทถ้วน";
    QTest::newRow("largest") << "999999999.99"
                             << "เก้าร้อยเก้าสิบเก้าล้าน เก้าแสนเก้าหมื่นเก้าพัน "
                                "เก้าร้อยเก้าสิบเก้าบาท เก้าสิบเก้าสตางค์ ";
    // With no whole baht the word บาท is still written, after its blank; ศูนย์ appears only when
    // the rounded amount is zero or less.
    QTest::newRow("satang only") << "0.50"
                                 << " บาท ห้าสิบสตางค์ ";
    QTest::newRow("zero") << "0"
                          << "ศูนย์บาทถ้วน";
    QTest::newRow("zero with decimals") << "0.00"
                                        << "ศูนย์บาทถ้วน";
    // A negative amount is not refused but written as zero.
    QTest::newRow("negative") << "-25.50"
                              << "ศูนย์บาทถ้วน";
    // Rounding comes before the test for zero: 0.004 becomes 0.00, while 0.005 in the next row
    // becomes 0.01 and gets words.
    QTest::newRow("below half a satang") << "0.004"
                                         << "ศูนย์บาทถ้วน";
    QTest::newRow("half a satang rounds up") << "0.005"
                                             << " บาท หนึ่งสตางค์ ";
    // As a binary double 1.005 lies slightly below its decimal value and would round to 1.00, so
    // the digits of the text have to be rounded. The same goes for 0.285.
    QTest::newRow("1.005 rounds up") << "1.005"
                                     << " หนึ่งบาท หนึ่งสตางค์ ";
    QTest::newRow("0.285 rounds up") << "0.285"
                                     << " บาท ยี่สิบเก้าสตางค์ ";
    // Rounding carries into the baht: 1234.999 becomes 1235.00, which leaves no satang and takes
    // the ending for whole baht.
    QTest::newRow("rounds to whole baht") << "1234.999"
                                          << " หนึ่งพัน สองร้อยสามสิบห้าบาทถ้วน";
    QTest::newRow("blanks around") << " 15.00 "
                                   << " สิบห้าบาทถ้วน";
}

void BahtTextTest::thai()
{
    QFETCH(QString, amount);
    QFETCH(QString, words);
    QCOMPARE(ThaiBahtText(amount), words);
}

void BahtTextTest::english_data()
{
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("words");
    // The thousands end with a blank and the hundreds begin with one, so two stand between them.
    QTest::newRow("1234.56") << "1234.56"
                             << " one thousand  two hundred thirty-four Baht and fifty-six Stang ";
    // The blank after "hundred" stays when no tens or units follow, which makes two before "Baht";
    // 101 in the next row has one.
    QTest::newRow("100") << "100.00"
                         << " one hundred  Baht Only ";
    QTest::newRow("101") << "101.00"
                         << " one hundred one Baht Only ";
    QTest::newRow("teens") << "19.13"
                           << " nineteen Baht and thirteen Stang ";
    QTest::newRow("tens without units") << "90.20"
                                        << " ninety Baht and twenty Stang ";
    QTest::newRow("1234567.89") << "1234567.89"
                                << "one million  two hundred thirty-four thousand  five hundred "
                                   "sixty-seven Baht and eighty-nine Stang ";
    QTest::newRow("a million") << "1000000"
                               << "one million  Baht Only ";
    QTest::newRow("satang only") << "0.07"
                                 << " Baht and seven Stang ";
    // The zero text stands apart from the others: a digit, a small "only" and no blanks around it.
    QTest::newRow("zero") << "0"
                          << "0 Baht only";
    QTest::newRow("negative") << "-1"
                              << "0 Baht only";
    QTest::newRow("rounds to whole baht") << "1234.999"
                                          << " one thousand  two hundred thirty-five Baht Only ";
    QTest::newRow("half a satang rounds up") << "2.675"
                                             << " two Baht and sixty-eight Stang ";
}

void BahtTextTest::english()
{
    QFETCH(QString, amount);
    QFETCH(QString, words);
    QCOMPARE(EngBahtText(amount), words);
}

void BahtTextTest::refusesWhatItCannotWrite_data()
{
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("message");
    QTest::newRow("not a number") << "abc"
                                  << "'abc' ไม่ใช่จำนวนเงิน";
    // An empty text is refused and does not count as zero.
    QTest::newRow("empty") << ""
                           << "'' ไม่ใช่จำนวนเงิน";
    // Separators are refused on input, although the message for too large an amount writes them.
    QTest::newRow("thousands separators") << "1,234.56"
                                          << "'1,234.56' ไม่ใช่จำนวนเงิน";
    QTest::newRow("a billion") << "1000000000"
                               << "จำนวนเงิน 1,000,000,000.00 มากเกินกว่าจะเขียนเป็นตัวอักษรได้ "
                                  "สูงสุด 999,999,999.99";
    // The limit is tested after rounding: 999999999.995 is below a billion as typed but becomes
    // 1,000,000,000.00, and the message shows that rounded value.
    QTest::newRow("rounds up to a billion")
        << "999999999.995"
        << "จำนวนเงิน 1,000,000,000.00 มากเกินกว่าจะเขียนเป็นตัวอักษรได้ "
           "สูงสุด 999,999,999.99";
}

void BahtTextTest::refusesWhatItCannotWrite()
{
    QFETCH(QString, amount);
    QFETCH(QString, message);
    // Both functions have the same signature, so their addresses fit in one list and a row is
    // tried on each.
    for (auto words : {&ThaiBahtText, &EngBahtText}) {
        try {
            words(amount);
            // Reached only if the function returned a text; QFAIL then records the failure and
            // leaves the slot. An exception of another type is not caught here and fails the test
            // as well.
            QFAIL("no failure");
        } catch (const ui::Failure &f) {
            QCOMPARE(f.message(), message);
        }
    }
}

QTEST_MAIN(BahtTextTest)
#include "tst_bahttext.moc"
