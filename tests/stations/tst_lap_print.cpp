// The lab result sheet: the first lab row of the visit only, fifteen captions of a larger
// catalogue each above the result of its line, the empty sheet of a visit without a lab row,
// a row whose visit is gone, and the margins from the print offsets (the bottom one never
// below the paper's edge).

#include "core/Globals.h"
#include "platform/report/Document.h"
#include "stations/lab/cfprn_lap1.h"
#include "tests/fixtures/ReportCapture.h"
#include "tests/fixtures/ScriptedUi.h"
#include "tests/stations/StationData.h"

#include <QtTest>

using testing::ReportCapture;
using testing::ScriptedUi;
using testing::StationData;

namespace
{
struct LabSheet {
    StationData f;
    LabSheet()
    {
        f.addVisit("ABCD1000001", 0, "R01", 1);
        f.exec("update norvasys set PRN_TOP = 6, PRN_LEFT = 9");
        my_lab_serv_no = "ABCD1000001";
    }
    void addLabRow(const QString &rs1, const QString &maker, const QString &rs16 = {})
    {
        f.exec("insert into lap (serv_no, lap_no, lap_date, lap_maker, lap_rs1, lap_rs2, lap_rs15,"
               " lap_rs16) values ('ABCD1000001', '', '01/01/2567', :m, :r, 'two', 'fifteen', :s)",
               {{"r", rs1}, {"m", maker}, {"s", rs16}});
    }
    report::Document print()
    {
        Tfprn_lap1 sheet;
        return sheet.render();
    }
};

// The rectangle an element drew on the first page.
QRectF rectOf(const report::Document &doc, const QString &element)
{
    const auto ops = doc.opsOf(element, 0);
    return ops.isEmpty() ? QRectF() : ops.first().rect;
}
} // namespace

class LapPrintTest : public QObject
{
    Q_OBJECT
private slots:
    void firstRowOnly();
    void fifteenOfTwentyTests();
    void visitWithoutLabRow();
    void rowWhoseVisitIsGone();
    void previewAndPicture();
    void bottomMarginFromTheTopOffset_data();
    void bottomMarginFromTheTopOffset();
};

void LapPrintTest::firstRowOnly()
{
    LabSheet s;
    s.addLabRow("first", "D01", "never printed");
    s.addLabRow("second", "D02");
    const report::Document doc = s.print();
    QCOMPARE(doc.pageCount(), 1);
    QCOMPARE(doc.textOf("QRLabelTitle"), QString("ผลแลบ"));
    QCOMPARE(doc.textOf("QRDBTextRs1"), QString("first"));
    QCOMPARE(doc.textOf("QRDBTextRs15"), QString("fifteen"));
    QCOMPARE(doc.textOf("QRDBTextExaminer"), QString("นพ.สมชาย ใจดี"));
    QCOMPARE(doc.textOf("QRDBTextCustNo"), QString("C0001"));
    QCOMPARE(doc.textOf("QRDBTextCustName"), QString("นายทดสอบ ระบบ"));
    QCOMPARE(doc.textOf("QRDBTextDoctor"), QString("นพ.สมชาย ใจดี"));
    const QStringList texts = doc.texts(0);
    QVERIFY(!texts.contains("second"));
    QVERIFY(!texts.contains("never printed"));
    QCOMPARE(texts.count("ผลแลบ"), 1);
    // Half a letter sheet with the print offsets as top and left margins.
    QCOMPARE(doc.pageSizeMm.width(), 8.5 * 25.4);
    QCOMPARE(doc.pageSizeMm.height(), 5.5 * 25.4);
    QCOMPARE(rectOf(doc, "QRLabelTitle").top(), 6.0);
    QCOMPARE(rectOf(doc, "QRLabelTitle").left(), 9.0);
}

void LapPrintTest::fifteenOfTwentyTests()
{
    LabSheet s;
    s.f.exec("delete from lap_table");
    for (int i = 20; i >= 1; --i) // stored backwards: the sheet sorts them
        s.f.exec("insert into lap_table (LAP_NO) values (:c)",
                 {{"c", QString("T%1").arg(i, 2, 10, QChar('0'))}});
    s.addLabRow("r1", "D01");
    s.f.exec("update lap set lap_rs7 = 'r7', lap_rs14 = 'r14'");
    const report::Document doc = s.print();
    for (int line : {1, 2, 7, 14, 15}) {
        const QString n = QString::number(line);
        QCOMPARE(doc.textOf("QRLabelLap" + n), QString("T%1").arg(line, 2, 10, QChar('0')));
        // Each caption stands right above its own line's result.
        const QRectF cap = rectOf(doc, "QRLabelLap" + n), res = rectOf(doc, "QRDBTextRs" + n);
        QVERIFY(cap.bottom() <= res.top());
        QVERIFY(res.left() >= cap.left() && res.left() < cap.right());
    }
    QCOMPARE(doc.textOf("QRDBTextRs7"), QString("r7"));
    QCOMPARE(doc.textOf("QRDBTextRs14"), QString("r14"));
    const QStringList texts = doc.texts(0);
    for (const char *absent : {"T16", "T17", "T20"})
        QVERIFY2(!texts.contains(absent), absent);
    // Four cells a row: line 5 begins the second row under line 1.
    QCOMPARE(rectOf(doc, "QRLabelLap5").left(), rectOf(doc, "QRLabelLap1").left());
    QVERIFY(rectOf(doc, "QRLabelLap5").top() > rectOf(doc, "QRLabelLap1").top());
}

void LapPrintTest::visitWithoutLabRow()
{
    LabSheet s;
    const report::Document doc = s.print();
    QCOMPARE(doc.textOf("QRLabelTitle"), QString("ผลแลบ"));
    QCOMPARE(doc.textOf("QRLabelLap1"), QString("BUN"));
    QCOMPARE(doc.textOf("QRLabelCust"), QString("ชื่อลูกค้า"));
    QCOMPARE(doc.textOf("QRLabelExaminer"), QString("ผู้ตรวจ"));
    for (const char *empty : {"QRDBTextCustNo", "QRDBTextCustName", "QRDBTextDoctor", "QRDBTextRs1",
                              "QRDBTextExaminer"})
        QVERIFY2(doc.textOf(empty).isEmpty(), empty);
}

void LapPrintTest::rowWhoseVisitIsGone()
{
    LabSheet s;
    s.addLabRow("kept", "NOBODY");
    s.f.exec("delete from service");
    const report::Document doc = s.print();
    QCOMPARE(doc.textOf("QRDBTextRs1"), QString("kept"));
    QVERIFY(doc.textOf("QRDBTextCustName").isEmpty());
    QVERIFY(doc.textOf("QRDBTextDoctor").isEmpty());
    QVERIFY(doc.textOf("QRDBTextExaminer").isEmpty()); // no such doctor
}

void LapPrintTest::previewAndPicture()
{
    LabSheet s;
    s.addLabRow("12.5 mg/dL", "D01");
    s.f.exec("update lap set lap_rs7 = 'ปกติ', lap_rs13 = 'ผิดปกติเล็กน้อย'");
    ScriptedUi ui;
    ReportCapture capture(ui);
    Tfprn_lap1 sheet;
    sheet.preview();
    QCOMPARE(capture.count(), 1);
    QCOMPARE(capture.captions(), QStringList{"ผลแลบ"});
    QVERIFY(capture.lastDump().contains("ปกติ"));
    capture.savePngs("lab-sheet");
}

void LapPrintTest::bottomMarginFromTheTopOffset_data()
{
    QTest::addColumn<double>("prnTop");
    QTest::addColumn<double>("bottom");
    QTest::newRow("6 mm") << 6.0 << 16.0;
    QTest::newRow("22 mm") << 22.0 << 0.0;
    QTest::newRow("30 mm: never below the paper's edge") << 30.0 << 0.0;
}

// 22 mm less the top offset, as on the slips.
void LapPrintTest::bottomMarginFromTheTopOffset()
{
    QFETCH(double, prnTop);
    QFETCH(double, bottom);
    LabSheet s;
    s.f.exec("update norvasys set PRN_TOP = :t", {{"t", prnTop}});
    Tfprn_lap1 sheet;
    const report::PageSetup page = sheet.pageSetup();
    QCOMPARE(page.top, prnTop);
    QCOMPARE(page.left, 9.0);
    QCOMPARE(page.bottom, bottom);
    QCOMPARE(page.right, 2.54);
}

QTEST_MAIN(LapPrintTest)
#include "tst_lap_print.moc"
