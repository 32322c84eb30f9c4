// The English captions of the receipts name elements of their own design: a caption whose
// element is missing or renamed would silently stay Thai.

#include "printouts/receipts/ReceiptLayouts.h"

#include <QtTest>
#include <functional>

using namespace printouts;

// Builds two receipt designs without any database and checks that the captions in their English
// tables reach elements that exist. A data row pairs a design function with its caption table; the
// test runs the design, looks up the names, applies the captions and reads the texts back. The
// pointer type is declared to Qt's meta-type system so that a table can be a test data column.
Q_DECLARE_METATYPE(const QList<EnglishCaption> *)

class ReceiptCaptionsTest : public QObject
{
    Q_OBJECT
private slots:
    void everyEnglishCaptionHasItsElement_data();
    void everyEnglishCaptionHasItsElement();
};

using Design = std::function<void(report::Report &, Roles &)>;
// Gives designs with different parameters one signature; the lambdas below fill in the rest.
Q_DECLARE_METATYPE(Design)

void ReceiptCaptionsTest::everyEnglishCaptionHasItsElement_data()
{
    QTest::addColumn<Design>("design");
    QTest::addColumn<const QList<EnglishCaption> *>("captions");
    // The width is the paper's less 5.08 mm on both sides: 199.84 mm for 210 and 205.74 mm for
    // 215.9.
    QTest::newRow("TrOut5") << Design([](report::Report &r, Roles &roles) {
        designOut5(r, roles, 210 - 5.08 * 2);
    }) << &englishCaptionsOut5();
    QTest::newRow("TrOut3") << Design([](report::Report &r, Roles &roles) {
        designOut34(r, roles, 215.9 - 5.08 * 2, true);
    }) << &englishCaptionsOut3();
}

void ReceiptCaptionsTest::everyEnglishCaptionHasItsElement()
{
    QFETCH(Design, design);
    QFETCH(const QList<EnglishCaption> *, captions);
    report::Report r;
    Roles roles;
    design(r, roles);
    QStringList missing;
    // Collects the missing names first, so that one failure lists them all.
    for (const EnglishCaption &c : *captions)
        if (!r.element(QString::fromLatin1(c.element)))
            missing << QString::fromLatin1(c.element);
    // Ends the test on a missing element, which the last loop would otherwise dereference as null.
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(", ")));
    applyCaptions(r, *captions);
    for (const EnglishCaption &c : *captions)
        QCOMPARE(r.element(QString::fromLatin1(c.element))->text, QString::fromLatin1(c.english));
}

QTEST_MAIN(ReceiptCaptionsTest)
#include "tst_receiptcaptions.moc"
