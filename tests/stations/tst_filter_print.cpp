// The three screening printouts: the layout chosen by the station file, what each prints of the
// screening record, the patient and the clinic, a long name whole, the margins from the print
// offsets (never a negative bottom one), and the empty layout of a visit without a record.

#include "core/text/DateText.h"
#include "platform/report/Document.h"
#include "platform/report/Fonts.h"
#include "platform/report/Output.h"
#include "stations/screening/cfprn_filter3.h"
#include "stations/screening/cfprn_filter3detail.h"
#include "stations/screening/cfprn_filter4s.h"
#include "tests/fixtures/ReportCapture.h"
#include "tests/fixtures/ScriptedUi.h"
#include "tests/stations/ScreeningDesk.h"

#include <memory>

using namespace screeningtest;
using testing::DataFolderFixture;
using testing::ReportCapture;
using testing::ScriptedUi;

namespace
{
// Puts one clinic, one visit and its screening record in place for a test to print. The visit and
// the record share the number ABCD1000001, which is also the number left in my_print_doc_no, so a
// slip built afterwards finds both. Tests that need other data change the tables or globals after
// building this and before building a slip.
struct PrintDesk {
    DataFolderFixture f;
    PrintDesk()
    {
        seedClinic(f.db());
        // PRN_TOP 5 and PRN_LEFT 7 are the offsets the margin test measures. The blanks around
        // OF_ADD1 and the empty OF_TAXID are deliberate inputs: sheetHeaderLines expects the
        // address trimmed at its start and no tax line at all.
        f.exec("update norvasys set OF_NAME = 'คลินิกหมอดี', OF_ADD1 = ' 9 ถนนสอง ', OF_ADD2 = '',"
               " OF_ADD4 = 'เชียงใหม่', OF_ZIP = '50000', OF_TEL = '053-222222', OF_FAX = '',"
               " OF_EMAIL = 'dee@example.com', OF_TAXID = '', PRN_TOP = 5, PRN_LEFT = 7");
        f.exec("insert into service (serv_no, serv_date, cust_no, damage, room_no, maker_name,"
               " process) values ('ABCD1000001', :d, 'C0001', 'ไข้ ไอ', 'R1', 'นพ.สมชาย', 0)",
               {{"d", today()}});
        // The record carries a fixed date, 05/03/2567, while the visit is dated today. The slips
        // are expected to print the fixed one, which shows that their date comes from this row.
        // The measurements all differ from one another, so a value printed in the wrong place is
        // noticed.
        f.exec("insert into filter (inv_no, inv_date, filter_que, cust_no, weight, height, sys,"
               " dia, pulse, etc1, etc2, etc3, remark) values ('ABCD1000001', '05/03/2567', 7,"
               " 'C0001', '60', '170', '120', '80', '72', '18', '37.5', 'ปกติ', 'นอนน้อย')");
        f.loadGlobals();
        main_user_level = 1;
        // The slips take the visit, doctor and room from these globals, not from arguments. Tests
        // that call slipOf rely on the values set here; the test that goes through the form
        // expects its Print button to overwrite the doctor.
        my_print_doc_no = "ABCD1000001";
        my_print_doctor = "นพ.สมชาย";
        my_print_room = "R1";
    }
};

// Returns a new slip that the caller owns. Any text other than "0" or "1" gives the sheet, so this
// does not mirror the station setting, where "3" prints nothing.
std::unique_ptr<ScreeningSlip> slipOf(const QString &layout)
{
    if (layout == "0")
        return std::make_unique<Tfprn_filter3>();
    if (layout == "1")
        return std::make_unique<Tfprn_filter3detail>();
    return std::make_unique<Tfprn_filter4s>();
}

// Worked out from today's date, so the expected age moves on with the calendar as the printed one
// does. The birth date must stay equal to the one seeded for patient C0001.
QString ageOfFirstPatient()
{
    return AgeText(QDate(2000, 1, 15), QDate::currentDate());
}
} // namespace

// Qt Test runs each private slot as a test and calls the slot of the same name ending in _data
// first to get its rows. The tests share process-wide globals, so each one that prints builds its
// own PrintDesk instead of relying on what an earlier test left.
class FilterPrintTest : public QObject
{
    Q_OBJECT
private slots:
    void layoutChosenByStationFile_data();
    void layoutChosenByStationFile();
    void slipContents_data();
    void slipContents();
    void marginsFromPrintOffsets_data();
    void marginsFromPrintOffsets();
    void largeTopOffsetKeepsTheFooterOnThePaper();
    void longNamePrintsWhole_data();
    void longNamePrintsWhole();
    void visitWithoutRecordPrintsEmptyLayout();
    void sheetHeaderLines();
    void picturesForAPerson();
};

void FilterPrintTest::layoutChosenByStationFile_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("caption"); // empty: nothing printed
    QTest::addColumn<QString>("element"); // an element only that layout has
    QTest::newRow("queue slip") << "0"
                                << "ใบคิว"
                                << "QRLabelCust";
    // This layout and the sheet carry the same caption, so only the element column tells them
    // apart.
    QTest::newRow("detailed slip") << "1"
                                   << "ใบคัดกรอง"
                                   << "QRLabelPressure";
    QTest::newRow("sheet") << "2"
                           << "ใบคัดกรอง"
                           << "QRLabelOfName";
    QTest::newRow("customer's own layout") << "3"
                                           << ""
                                           << "";
    // The setting is compared whole: "0" followed by a line break is not "0", and nothing prints.
    QTest::newRow("with a line break") << "0\r\n"
                                       << ""
                                       << "";
}

// Print hands the visit under the cursor and the doctor and room as shown on the form.
void FilterPrintTest::layoutChosenByStationFile()
{
    QFETCH(QString, setting);
    QFETCH(QString, caption);
    QFETCH(QString, element);
    PrintDesk d;
    // Set after PrintDesk has loaded the globals, so that loading cannot replace the setting under
    // test, and before the form is built.
    my_app_filter = setting;
    ScriptedUi ui;
    ReportCapture capture(ui);
    TFilter w;
    w.show();
    // Differs from the doctor PrintDesk left in the global, so finding this name in the global and
    // on the paper proves that it came from the form.
    part<QComboBox>(w, "ComboBox2")->setEditText("แพทย์บนจอ");
    click(w, "SpeedButton13");
    QCOMPARE(my_print_doc_no, QString("ABCD1000001"));
    QCOMPARE(my_print_doctor, QString("แพทย์บนจอ"));
    QCOMPARE(my_print_room, QString("R1"));
    QCOMPARE(capture.count(), caption.isEmpty() ? 0 : 1);
    // A captured printout counts as one prompt, so equal numbers mean that no other message
    // appeared. For a setting that prints nothing both are 0: the button stays silent.
    QCOMPARE(ui.prompts().size(), capture.count());
    // Nothing was captured in these rows, so there is no first caption or last document to look at
    // below.
    if (caption.isEmpty())
        return;
    QCOMPARE(capture.captions().first(), caption);
    QVERIFY(capture.last().drew(element));
    QVERIFY(capture.last().texts().contains("แพทย์ผู้รักษา แพทย์บนจอ"));
}

void FilterPrintTest::slipContents_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QStringList>("texts"); // in this order on the page
    const QString age = ageOfFirstPatient();
    QTest::newRow("queue slip") << "0"
                                << QStringList{"7",
                                               "ห้องตรวจ R1",
                                               "วันที่ 05/03/2567",
                                               "แพทย์ผู้รักษา นพ.สมชาย",
                                               "ชื่อลูกค้า C0001",
                                               "กมล ใจดี",
                                               "1100100100011",
                                               "อายุ " + age,
                                               "หมายเหตุ",
                                               "นอนน้อย"};
    // The visit number is split for reading: ABCD1000001 prints as ABCD-1-000001. Systolic,
    // diastolic and pulse are joined into the single text 120:80:72, where the sheet prints three
    // labelled ones.
    QTest::newRow("detailed slip") << "1" << QStringList{"เลขที่ABCD-1-000001",
                                                         "7",
                                                         "วันที่05/03/2567",
                                                         "ห้องตรวจ R1",
                                                         "กมล ใจดี",
                                                         age,
                                                         "60",
                                                         "170",
                                                         "120:80:72",
                                                         "18",
                                                         "37.5",
                                                         "ปกติ",
                                                         "ไข้ ไอ",
                                                         "เพนนิซิลลิน",
                                                         "นอนน้อย"};
    QTest::newRow("sheet") << "2"
                           << QStringList{"คลินิกหมอดี",
                                          "แพทย์ผู้รักษา นพ.สมชาย",
                                          "ห้องตรวจ R1",
                                          "7",
                                          "เลขที่ABCD-1-000001",
                                          "วันที่05/03/2567",
                                          "กมล ใจดี",
                                          "1100100100011",
                                          age,
                                          "SYS 120",
                                          "DIA 80",
                                          "PULSE 72",
                                          "นอนน้อย",
                                          "ผู้มีอำนาจ",
                                          "ผู้ตรวจ / บันทึก"};
}

// Rendered twice, as a preview and then a print would: each rendering holds every value
// once, in the layout's order.
void FilterPrintTest::slipContents()
{
    QFETCH(QString, layout);
    QFETCH(QStringList, texts);
    PrintDesk d;
    auto slip = slipOf(layout);
    // The first result is dropped on purpose. Values or pages left over from it would show up in
    // the second rendering as duplicates or as an extra page.
    slip->render();
    const report::Document doc = slip->render();
    QCOMPARE(doc.pageCount(), 1);
    const QStringList printed = doc.texts();
    int at = -1;
    for (const QString &t : texts) {
        // The search starts just behind the previous hit, so order counts while other texts may
        // stand between. With a hit at 3 the next search begins at 4. A missing text gives -1,
        // which fails even for the first entry because at also starts at -1.
        const int found = int(printed.indexOf(t, at + 1));
        QVERIFY2(found > at, qPrintable(t + " not found in order in\n" + doc.dump()));
        at = found;
    }
    // The search in order would not notice a value printed twice, so the remark is counted as
    // well.
    QCOMPARE(printed.count("นอนน้อย"), 1);
    QVERIFY2(report::overflowingTexts(doc).isEmpty(),
             qPrintable(report::overflowingTexts(doc).join("\n")));
}

void FilterPrintTest::marginsFromPrintOffsets_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<double>("rightMarginMm");
    QTest::newRow("queue slip") << "0" << 2.54;
    QTest::newRow("detailed slip") << "1" << 2.54;
    QTest::newRow("sheet") << "2" << 5.08;
}

// Half a letter sheet; top and left from the offsets, the bottom 22 mm less the top offset.
void FilterPrintTest::marginsFromPrintOffsets()
{
    QFETCH(QString, layout);
    QFETCH(double, rightMarginMm);
    PrintDesk d;
    const report::Document doc = slipOf(layout)->render();
    QCOMPARE(doc.pageSizeMm.width(), 215.9);
    QCOMPARE(doc.pageSizeMm.height(), 139.7);
    QList<report::DrawOp> ops = doc.pages.first().ops;
    // The limits start beyond any real position, so the first drawn item replaces them; the loop
    // then leaves the box around all that is drawn on the first page.
    double left = 1e9, top = 1e9, right = 0, bottom = 0;
    for (const report::DrawOp &op : ops) {
        // A rectangle may be stored with a negative width or height; normalizing puts its left and
        // top edges first, which the comparisons need.
        const QRectF r = op.rect.normalized();
        left = qMin(left, r.left());
        top = qMin(top, r.top());
        right = qMax(right, r.right());
        bottom = qMax(bottom, r.bottom());
    }
    QCOMPARE(left, 7.0);
    QCOMPARE(top, 5.0);
    // The top offset is 5, so the bottom margin is 22 - 5 = 17 mm and nothing may be drawn below
    // 139.7 - 17 = 122.7 mm. The extra 0.01 absorbs rounding.
    QVERIFY(bottom <= 139.7 - 17 + 0.01);
    QVERIFY(right <= 215.9 - rightMarginMm + 0.01);
    if (layout == "2") { // the footer sits on the bottom margin, the rule spans the width
        // The signature label ends 2 mm above the margin, at 120.7 mm.
        QCOMPARE(doc.opsOf("QRLabelSign1").first().rect.bottom() + 2, 139.7 - 17);
        QCOMPARE(doc.opsOf("QRShape1").first().rect.right(), 215.9 - rightMarginMm);
    }
}

// A top offset above 22 mm leaves no bottom margin rather than a negative one: the sheet's
// page footer still ends on the paper.
void FilterPrintTest::largeTopOffsetKeepsTheFooterOnThePaper()
{
    PrintDesk d;
    // Changed after PrintDesk loaded the globals and not loaded again, so the test also relies on
    // the slip reading the offset from the table itself.
    d.f.exec("update norvasys set PRN_TOP = 30");
    const report::Document doc = slipOf("2")->render();
    QCOMPARE(doc.pageCount(), 1);
    // 22 - 30 would be -8 and put the label's end at 145.7 mm, off a page 139.7 mm high. With the
    // margin held at 0 it ends at 137.7 mm.
    QCOMPARE(doc.opsOf("QRLabelSign1").first().rect.bottom() + 2, 139.7);
}

void FilterPrintTest::longNamePrintsWhole_data()
{
    QTest::addColumn<QString>("layout");
    QTest::newRow("queue slip") << "0";
    QTest::newRow("detailed slip") << "1";
    QTest::newRow("sheet") << "2";
}

// A long patient name prints whole, inside its place on the slip.
void FilterPrintTest::longNamePrintsWhole()
{
    QFETCH(QString, layout);
    PrintDesk d;
    const QString name = QStringLiteral("นางสาวสมศรีสุดารัตน์ ทดลองนามสกุลยาวมาก");
    d.f.exec("update customer set cust_name = :n where cust_no = 'C0001'", {{"n", name}});
    const report::Document doc = slipOf(layout)->render();
    const QString folder = qEnvironmentVariable("CLINIC_REPORT_PNG");
    if (!folder.isEmpty())
        report::writePng(doc, 0, QDir(folder).filePath("long-name-" + layout + ".png"));
    // The text check alone would pass for a name that runs out of its box, so the overflow check
    // follows; the page count shows that the extra height did not push anything onto a second
    // page.
    QCOMPARE(doc.textOf("QRDBTextName"), name);
    QVERIFY2(report::overflowingTexts(doc).isEmpty(),
             qPrintable(report::overflowingTexts(doc).join("\n")));
    QCOMPARE(doc.pageCount(), 1);
}

void FilterPrintTest::visitWithoutRecordPrintsEmptyLayout()
{
    PrintDesk d;
    my_print_doc_no = "ABCD1000099"; // no record, no visit
    for (const QString &layout : QStringList{"0", "1", "2"}) {
        const report::Document doc = slipOf(layout)->render();
        // The queue number of a missing record prints as 0, not as an empty text.
        QCOMPARE(doc.textOf("QRLabelQue"), QString("0"));
        QVERIFY(!doc.texts().contains("กมล ใจดี"));
        QVERIFY(!doc.texts().contains("นอนน้อย"));
    }
    const report::Document detail = slipOf("1")->render();
    // The two separators of systolic:diastolic:pulse remain when all three values are empty.
    QCOMPARE(detail.textOf("QRLabelPressure"), QString("::"));
    QCOMPARE(detail.textOf("QRLabelAge"), QString());
    QCOMPARE(detail.textOf("QRMemoDamage"), QString());
}

void FilterPrintTest::sheetHeaderLines()
{
    // Each part is trimmed and dropped when blank, label included. Fax and email bring their own
    // leading space, so a line that starts with the fax begins with a blank.
    QCOMPARE(Tfprn_filter4s::contactLine(" 053-1 ", "", "a@b.c"),
             QString("Tel. 053-1 Email : a@b.c"));
    QCOMPARE(Tfprn_filter4s::contactLine("", " 02-9 ", ""), QString(" Fax. 02-9"));
    QCOMPARE(Tfprn_filter4s::contactLine(" ", "", ""), QString());
    PrintDesk d;
    report::Document doc = slipOf("2")->render();
    QCOMPARE(doc.textOf("QRLabelAddress"), QString("9 ถนนสอง  เชียงใหม่ 50000 "));
    QCOMPARE(doc.textOf("QRLabelTaxId"), QString());
    QVERIFY(!doc.drew("QRImageLogo"));
    // Measured before the logo is switched on, as the reference for the shift checked at the end.
    const double withoutLogo = doc.opsOf("QRLabelOfName").first().rect.left();

    d.f.exec("update norvasys set OF_TAXID = '0105555555555'");
    d.f.exec("update servsys set LOGO = 1");
    QImage logo(40, 40, QImage::Format_RGB32);
    logo.fill(Qt::darkGreen);
    // The picture needs both the LOGO flag and this file in the data folder. A new slip is built
    // afterwards, so it meets the changed rows and the file.
    QVERIFY(logo.save(d.f.dataPath() + "logo.bmp", "BMP"));
    doc = slipOf("2")->render();
    QCOMPARE(doc.textOf("QRLabelTaxId"), QString("เลขประจำตัวผู้เสียภาษี  0105555555555"));
    QVERIFY(doc.drew("QRImageLogo"));
    // The clinic name must make room for the picture by more than 10 mm.
    QVERIFY(doc.opsOf("QRLabelOfName").first().rect.left() > withoutLogo + 10);
}

// Writes the three layouts as pictures when CLINIC_REPORT_PNG names a folder.
void FilterPrintTest::picturesForAPerson()
{
    const QString folder = qEnvironmentVariable("CLINIC_REPORT_PNG");
    if (folder.isEmpty())
        QSKIP("set CLINIC_REPORT_PNG to a folder to look at the printouts");
    PrintDesk d;
    QDir(d.f.dataPath()).mkpath("pict_member");
    QImage photo(60, 80, QImage::Format_RGB32);
    photo.fill(Qt::gray);
    QVERIFY(photo.save(d.f.dataPath() + "pict_member/C0001.jpg", "JPG"));
    // The index doubles as the layout code given to slipOf, so the order here must stay 0, 1, 2 as
    // in that function.
    const char *stems[] = {"filter3", "filter3detail", "filter4s"};
    for (int i = 0; i < 3; ++i) {
        const report::Document doc = slipOf(QString::number(i))->render();
        QVERIFY(report::writePng(doc, 0, QDir(folder).filePath(QString(stems[i]) + ".png")));
    }
}

QTEST_MAIN(FilterPrintTest)
#include "tst_filter_print.moc"
