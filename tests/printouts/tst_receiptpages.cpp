// The receipts as paper: every layout from the fixture fits its boxes (Thai and English,
// blank paper, with the logo), a long receipt repeats its header and footer on every page,
// and one page is read, laid out and painted fast. Set CLINIC_REPORT_PNG to a folder to get the
// pages as pictures.

#include "core/Globals.h"
#include "platform/report/Fonts.h"
#include "platform/report/Output.h"
#include "printouts/receipts/ReceiptForm.h"
#include "tests/printouts/ReceiptFixture.h"

#include <QElapsedTimer>
#include <QtTest>
#include <algorithm>

using printouts::ReceiptKind;
using testing::ReceiptFixture;
// Prints the receipt kinds through the fixture and examines the resulting pages: box overflow,
// page breaks and speed. addKinds() supplies the same table of layouts to the first two tests, and
// busyVisit() the same demanding one-page visit to the first and the last. The globals and the
// database must be complete before f.print() or createReceipt(), because a form copies its
// hand-over values when it is created.
Q_DECLARE_METATYPE(printouts::ReceiptKind)

class ReceiptPagesTest : public QObject
{
    Q_OBJECT
private slots:
    void nothingOverflowsItsBox_data();
    void nothingOverflowsItsBox();
    void longReceiptRepeatsHeaderAndFooter_data();
    void longReceiptRepeatsHeaderAndFooter();
    void onePageRendersFast();
};

namespace
{

// A layout added here is covered by both the overflow test and the page-break test.
void addKinds()
{
    QTest::addColumn<ReceiptKind>("kind");
    QTest::addColumn<QString>("lang");
    QTest::newRow("TrOut5") << ReceiptKind::TrOut5 << "0";
    QTest::newRow("TrOut5 English") << ReceiptKind::TrOut5 << "1";
    QTest::newRow("TPrnDO5") << ReceiptKind::TPrnDO5 << "0";
    QTest::newRow("TrOut2") << ReceiptKind::TrOut2 << "0";
    QTest::newRow("TrOut3") << ReceiptKind::TrOut3 << "0";
    QTest::newRow("TrOut3 English") << ReceiptKind::TrOut3 << "1";
    QTest::newRow("TrOut4") << ReceiptKind::TrOut4 << "0";
    QTest::newRow("TrOutSLIP") << ReceiptKind::TrOutSLIP << "0";
    QTest::newRow("TrOutSLIP25") << ReceiptKind::TrOutSLIP25 << "0";
}

// A busy visit: large amounts, a long description, a long treatment text.
void busyVisit(ReceiptFixture &f)
{
    // Tax mode 1, blank paper and logo on, so that frames, captions, amounts and logo all compete
    // for space.
    f.settings("1", 0, 1);
    f.visit(1500, 7);
    f.folder.exec("update service set rem2 = 'ไข้หวัดใหญ่ ไอมีเสมหะ เจ็บคอ ปวดศีรษะ"
                  " ปวดเมื่อยกล้ามเนื้อ นัดติดตามอาการหลังให้ยาครบหนึ่งสัปดาห์'");
    f.clearLines();
    f.addLine({1, "0001", "ค่าตรวจรักษาโดยแพทย์เฉพาะทางอายุรกรรม", 1, 1500, 0, 7, 1500});
    // 21 x 12.50 = 262.50, less 5 % is 249.375, stored as 249.38. The long code and name strain
    // their columns.
    f.addLine(
        {2, "P012345678901", "อะม็อกซีซิลลิน 500 มก. ชนิดแคปซูล (ยาปฏิชีวนะ)", 21, 12.5, 5, 7, 249.38});
    f.addLine({3, "P0002", "พาราเซตามอล 500 มก.", 20, 1.5, 0, 0, 30});
    f.addLine({4, "S0099", "ค่าทำแผลและเปลี่ยนผ้าพันแผล", 1, 350, 0, 7, 350});
    // Brings the totals to six digits before the point, the widest amounts of this visit.
    f.addLine({5, "X0001", "ค่าเอกซเรย์ทรวงอก", 1, 98765.25, 0, 7, 98765.25});
    // Two copies are needed: the page receipts load the logo from the data folder, the slips from
    // the working folder.
    f.writeLogo(f.folder.dataPath());
    f.writeLogo(f.folder.workingFolder());
}

} // namespace

void ReceiptPagesTest::nothingOverflowsItsBox_data()
{
    addKinds();
}

void ReceiptPagesTest::nothingOverflowsItsBox()
{
    QFETCH(ReceiptKind, kind);
    QFETCH(QString, lang);
    ReceiptFixture f;
    busyVisit(f);
    // Has to come before f.print(), since the form takes the language at creation.
    my_lang = lang;
    const report::Document d = f.print(kind);
    QCOMPARE(d.pageCount(), 1);
    // The row name becomes part of a file name: "TrOut5 English" turns into "TrOut5-English".
    f.capture.savePngs(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'));
    const QStringList over = report::overflowingTexts(d);
    QVERIFY2(over.isEmpty(), qPrintable(over.join('\n')));
}

void ReceiptPagesTest::longReceiptRepeatsHeaderAndFooter_data()
{
    addKinds();
}

void ReceiptPagesTest::longReceiptRepeatsHeaderAndFooter()
{
    QFETCH(ReceiptKind, kind);
    ReceiptFixture f;
    f.settings("1", 0, 0);
    f.clearLines();
    QSqlDatabase db = f.folder.db();
    // One transaction for all 300 inserts, so that they are not committed one by one.
    db.transaction();
    for (int i = 1; i <= 300; ++i)
        f.addLine({i, QString("P%1").arg(i, 4, 10, QChar('0')), QString("รายการที่ %1").arg(i), 1, 10,
                   0, 7, 10});
    // The form reads through its own connection, which would not see uncommitted lines.
    db.commit();
    const report::Document d = f.print(kind);
    QVERIFY(d.pageCount() > 1);
    // The slips flow on as one strip and have no page header or footer to repeat, so they follow
    // other rules below.
    const bool slip = kind == ReceiptKind::TrOutSLIP || kind == ReceiptKind::TrOutSLIP25;
    QStringList names;
    for (int p = 0; p < d.pageCount(); ++p) {
        for (const auto &op : d.opsOf("lineName", p))
            names << op.text;
        if (slip) {
            // Title once at the top, summary once after the last line.
            QCOMPARE(d.drew("title", p), p == 0);
            QCOMPARE(d.drew("total", p), p == d.pageCount() - 1);
            continue;
        }
        QCOMPARE(d.textOf("number", p), d.textOf("number", 0));
        QVERIFY(d.drew("colName", p));
        // 300 lines of 10.00 make 3,000.00, and 7 % tax adds 210.00. Each page shows the total of
        // the whole receipt, not a subtotal of its own lines.
        QCOMPARE(d.textOf("total", p), QString("3,210.00"));
        QVERIFY(d.drew("sign1", p));
        // The first rule of the footer marks its upper edge; a line reaching below it would print
        // over the totals. The small tolerance absorbs floating-point rounding.
        const double footerTop = d.opsOf("footRule", p).first().rect.top();
        for (const auto &op : d.opsOf("lineName", p))
            QVERIFY(op.rect.bottom() <= footerTop + 1e-6);
    }
    // The count over all pages, with the first and last names, would reveal lines lost or printed
    // twice at a page break.
    QCOMPARE(names.size(), 300);
    QCOMPARE(names.first(), QString("รายการที่ 1"));
    QCOMPARE(names.last(), QString("รายการที่ 300"));
    // The line number must run on over the pages and not start again at 1.
    if (kind == ReceiptKind::TrOut2)
        QCOMPARE(d.opsOf("lineNo").last().text, QString("300"));
}

void ReceiptPagesTest::onePageRendersFast()
{
    ReceiptFixture f;
    busyVisit(f);
    for (ReceiptKind kind : {ReceiptKind::TrOut5, ReceiptKind::TrOutSLIP}) {
        QList<qint64> times;
        for (int i = 0; i < 7; ++i) {
            // Created before the clock starts, so the time covers only rendering and painting. A
            // new form for each run keeps data from an earlier run out of the measurement.
            const auto form = printouts::createReceipt(kind);
            QElapsedTimer t;
            t.start();
            const report::Document d = form->render();
            const QImage page = report::pageImage(d, 0, 150); // and painted
            times << t.elapsed();
            QVERIFY(!page.isNull());
            QCOMPARE(d.pageCount(), 1);
        }
        // Sorted, index 3 of the seven times is the median. Up to three slow runs, such as a first
        // one that fills caches, cannot fail the test alone.
        std::sort(times.begin(), times.end());
        qInfo() << printouts::receiptClassName(kind) << "median ms" << times.at(3);
        QVERIFY2(times.at(3) < 100, qPrintable(QString::number(times.at(3))));
    }
}

QTEST_MAIN(ReceiptPagesTest)
#include "tst_receiptpages.moc"
