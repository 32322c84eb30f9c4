// The drug-label sheets: positions chosen, dosage line by age, each position's own lot expiry
// and details text, the counter's sheet without address or details, unknown products, offsets,
// and a missing logo, read from the rendered page (and written as PNG for a person to look at).

#include "core/Globals.h"
#include "platform/report/Output.h"
#include "platform/ui/Guard.h"
#include "printouts/labels/LabelSheet.h"
#include "printouts/labels/cbarcode_a12.h"
#include "printouts/labels/cbarcode_a12_address.h"
#include "tests/fixtures/DataFolderFixture.h"
#include "tests/fixtures/ReportCapture.h"
#include "tests/fixtures/ScriptedUi.h"
#include "tests/fixtures/StationsReading.h"

#include <QDir>
#include <QImage>
#include <QtTest>

using namespace testing;
using printouts::LabelSheet;

namespace
{

} // namespace

// Each test fills the shared label slots through place(), prints a sheet by its class name and
// reads the texts back by label position. The slots are globals, so init() clears them before each
// test.
class TestLabelSheet : public QObject
{
    Q_OBJECT

    std::unique_ptr<DataFolderFixture> m_folder;
    std::unique_ptr<ScriptedUi> m_ui;
    // Built on *m_ui, so it has to be released before it.
    std::unique_ptr<ReportCapture> m_capture;

    // Fills the slots as a station would, then prints the sheet and returns its page.
    report::Document print(const QString &sheet)
    {
        // Compared after the preview, so a sheet that shows nothing gives an empty document and
        // not the page of an earlier print.
        const int before = m_capture->count();
        auto form = printouts::createLabelSheet(sheet);
        form->preview();
        if (m_capture->count() == before)
            return {};
        return m_capture->last();
    }

    // Positions count from 1 to 12 and are used directly as the index of the slots. Without a
    // details text, the usage line is chosen by the patient's age.
    void place(int position, const QString &pro, const QString &lot,
               const QString &details = QString())
    {
        my_label_on[position] = 1;
        my_label_pro[position] = pro;
        my_label_lots[position] = lot;
        my_label_details[position] = details;
    }

private slots:
    void init()
    {
        // The order matters: the database and its shared values first, then the scripted ui, then
        // the capture that works on it.
        m_folder = std::make_unique<DataFolderFixture>(testing::DataFolderFixture::noUser());
        m_folder->loadGlobals();
        m_ui = std::make_unique<ScriptedUi>();
        m_capture = std::make_unique<ReportCapture>(*m_ui);
        m_folder->exec(
            "insert into product (PRO_NO, PRO_NAME, HOW_TO_1, HOW_TO_2, HOW_TO_3, HOW_TO_4) values "
            "('P1', 'พาราเซตามอล 500 มก.', 'ครั้งละ 1/2 ช้อนชา', 'ครั้งละ 1 ช้อนชา', "
            "'ครั้งละ 1 เม็ด', 'ทุก 6 ชั่วโมง'), "
            "('P2', 'อะม็อกซีซิลลิน', 'เด็ก วันละ 2 ครั้ง', 'วันละ 3 ครั้ง', 'วันละ 3 ครั้ง ครั้งละ 1 แคปซูล', "
            "'ทานจนหมด')");
        // Lot L1 of P1 received twice: the later line holds the expiry.
        m_folder->exec(
            "insert into order1 (auto, pro_no, attrib, exp_date, pro_qty, stk_post) values "
            "(1, 'P1', 'L1', '01/01/2570', 10, 2), (2, 'P2', 'A9', '31/12/2571', 10, 2), "
            "(3, 'P1', 'L1', '30/06/2570', 10, 2), (4, 'P1', 'L2', '01/03/2569', 5, 2)");
        // Written to the current folder, from which missingLogoLeavesOnlyThePictureOut() removes
        // it again.
        QImage logo(40, 40, QImage::Format_RGB32);
        logo.fill(QColor(20, 110, 60));
        QVERIFY(logo.save(QDir::current().filePath("logo.bmp"), "BMP"));
        // Set after loadGlobals(), so nothing loaded there can replace these texts.
        my_of_name = "คลินิกทดสอบ";
        my_label_address = "1 ถนนหลัก  กรุงเทพฯ  10100";
        my_label_patient = "นายทดสอบ ระบบ";
        my_label_age = "34";
        my_label_footer = "วันที่ 01/02/2569    โทร. 02-000-0000";
        // The two offsets, top and left, that offsetsMoveTheGrid() counts with.
        my_label_top = 2;
        my_label_left = 6;
        // Ticks left over from an earlier test would print extra labels; the blank sheet in
        // positionsChosen() depends on this.
        my_label_on.fill(0);
        my_label_pro.fill(QString());
        my_label_lots.fill(QString());
        my_label_details.fill(QString());
    }

    // Releases in the reverse order of init(), as the capture uses the ui.
    void cleanup()
    {
        m_capture.reset();
        m_ui.reset();
        m_folder.reset();
    }

    // The positions are listed in ascending order because they are compared with the keys as a
    // list.
    void positionsChosen_data()
    {
        QTest::addColumn<QList<int>>("ticked");
        QTest::newRow("none: a blank sheet") << QList<int>{};
        QTest::newRow("first, fourth and last") << QList<int>{1, 4, 12};
        QTest::newRow("all twelve") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    }

    void positionsChosen()
    {
        QFETCH(QList<int>, ticked);
        for (int p : ticked)
            place(p, "P1", "L1");
        const report::Document d = print("Tbarcode_a12_address3");
        QCOMPARE(d.pageCount(), 1);
        QCOMPARE(d.pageSizeMm, QSizeF(160, 220));
        // Each element has to appear at the ticked positions and nowhere else, so this finds a
        // missing line as well as one printed on an unticked label. With nothing ticked, no
        // element may appear at all.
        for (const QString &element : QStringList{"logo", "clinic", "address", "patient", "drug",
                                                  "expiry", "usage", "usage2", "footer"})
            QCOMPARE(labelsByPosition(d, element).keys(), ticked);
        for (int p : ticked) {
            QCOMPARE(labelsByPosition(d, "drug").value(p), "พาราเซตามอล 500 มก.");
            QCOMPARE(labelsByPosition(d, "patient").value(p), my_label_patient);
            QCOMPARE(labelsByPosition(d, "footer").value(p), my_label_footer);
        }
    }

    // The rows sit on both sides of each limit: up to 6 takes HOW_TO_1, 7 to 12 takes HOW_TO_2,
    // and from 13 on HOW_TO_3. Age 0 is a real age and gets the first line, while an empty age
    // gets none.
    void dosageByAge_data()
    {
        QTest::addColumn<QString>("age");
        QTest::addColumn<QString>("usage");
        QTest::newRow("6") << "6"
                           << "ครั้งละ 1/2 ช้อนชา";
        QTest::newRow("7") << "7"
                           << "ครั้งละ 1 ช้อนชา";
        QTest::newRow("12") << "12"
                            << "ครั้งละ 1 ช้อนชา";
        QTest::newRow("13") << "13"
                            << "ครั้งละ 1 เม็ด";
        QTest::newRow("0") << "0"
                           << "ครั้งละ 1/2 ช้อนชา";
        QTest::newRow("empty: no birth date") << ""
                                              << "";
        // The leading 12 is not used: a text that is not wholly a number leaves the dosage line
        // empty.
        QTest::newRow("not a number") << "12 ป"
                                      << "";
    }

    void dosageByAge()
    {
        QFETCH(QString, age);
        QFETCH(QString, usage);
        my_label_age = age;
        place(1, "P1", "L1");
        // A second label of the same drug shows that the age line is printed on each label, not
        // just the first.
        place(2, "P1", "L1");
        for (const QString &sheet : QStringList{"Tbarcode_a12", "Tbarcode_a12_address"}) {
            const report::Document d = print(sheet);
            QCOMPARE(labelsByPosition(d, "usage").value(1), usage);
            QCOMPARE(labelsByPosition(d, "usage").value(2), usage);
            // The second usage line comes from HOW_TO_4 and does not depend on the age, so it is
            // printed even when the first is empty.
            QCOMPARE(labelsByPosition(d, "usage2").value(1), "ทุก 6 ชั่วโมง");
        }
    }

    // Each label keeps its own drug, lot expiry and details text: two drugs of different lots
    // show two different expiry dates, a lot never received shows none.
    void eachPositionItsOwnLine()
    {
        place(1, "P1", "L1", "ครั้งละ 2 เม็ด ก่อนนอน");
        place(2, "P2", "A9");
        place(3, "P1", "L2");
        // No receipt has this lot, so the label has a drug but no expiry.
        place(4, "P1", "ไม่มีล็อตนี้");
        // A sheet that read these single values instead of the slots would print P2 with lot A9 on
        // all four labels.
        my_label_pro_no = "P2"; // the line picked last
        my_label_lot = "A9";
        const report::Document d = print("Tbarcode_a12_address3");
        const auto drug = labelsByPosition(d, "drug");
        const auto expiry = labelsByPosition(d, "expiry");
        const auto usage = labelsByPosition(d, "usage");
        QCOMPARE(drug.value(1), "พาราเซตามอล 500 มก.");
        QCOMPARE(drug.value(2), "อะม็อกซีซิลลิน");
        // Lot L1 was received with 01/01/2570 and later with 30/06/2570; the later receipt counts.
        QCOMPARE(expiry.value(1), "Exp 30/06/2570");
        QCOMPARE(expiry.value(2), "Exp 31/12/2571");
        // The same drug as position 1 but another lot, so the expiry has to be looked up by
        // product and lot together.
        QCOMPARE(expiry.value(3), "Exp 01/03/2569");
        QCOMPARE(expiry.value(4), "");
        // The details text takes the place of the dosage line; position 2 has none and falls back
        // to the line for age 34.
        QCOMPARE(usage.value(1), "ครั้งละ 2 เม็ด ก่อนนอน");
        QCOMPARE(usage.value(2), "วันละ 3 ครั้ง ครั้งละ 1 แคปซูล");
        QCOMPARE(labelsByPosition(d, "address").value(1), my_label_address);

        // The counter's sheet: no address line and never a details text.
        const report::Document counter = print("Tbarcode_a12");
        QVERIFY(labelsByPosition(counter, "address").isEmpty());
        // Position 1 still has its details text in the slot, yet this sheet prints the line for
        // age 34.
        QCOMPARE(labelsByPosition(counter, "usage").value(1), "ครั้งละ 1 เม็ด");
        QCOMPARE(labelsByPosition(counter, "expiry").value(2), "Exp 31/12/2571");

        const QString png = QDir::temp().filePath("labels-address3.png");
        // Checks only that the picture could be written; what it shows is left to a person.
        QVERIFY(report::writePng(d, 0, png, 200));
        qInfo() << "label sheet written to" << png;
        m_capture->savePngs("labelsheet");
    }

    // Lot L1 exists, but for P1. The expiry stays empty because the lot is looked up together with
    // the product, while the clinic and patient lines do not depend on either.
    void unknownProductPrintsItsOtherLines()
    {
        place(5, "NOPE", "L1");
        const report::Document d = print("Tbarcode_a12_address2");
        QCOMPARE(labelsByPosition(d, "drug").value(5), "");
        QCOMPARE(labelsByPosition(d, "usage").value(5), "");
        // value() returns an empty text for a missing position too, so these checks hold whether
        // the element is drawn empty or left out.
        QCOMPARE(labelsByPosition(d, "usage2").value(5), "");
        QCOMPARE(labelsByPosition(d, "expiry").value(5), "");
        QCOMPARE(labelsByPosition(d, "clinic").value(5), my_of_name);
        QCOMPARE(labelsByPosition(d, "patient").value(5), my_label_patient);
    }

    // Labels stand in two columns of six, 82 mm and 36 mm apart. With left 6 and top 2, the logo
    // of label 1 is at 6 / 2.5 and that of label 12 at 88 / 182.5.
    void offsetsMoveTheGrid()
    {
        place(1, "P1", "L1");
        place(12, "P1", "L1");
        const report::Document d = print("Tbarcode_a12");
        const QRectF first = d.opsOf("logo", 0).first().rect;
        const QRectF last = d.opsOf("logo", 0).last().rect;
        QCOMPARE(first.topLeft(), QPointF(6, 2.5)); // the logo sits 0.5 mm into its label
        QCOMPARE(last.topLeft(), QPointF(6 + 82, 2.5 + 5 * 36));
        // Even with the top offset, the last label's logo stays on the 220 mm page.
        QVERIFY(last.bottom() < 220);
    }

    // A new installation without the clinic's own logo: the labels print without it.
    void missingLogoLeavesOnlyThePictureOut()
    {
        QVERIFY(QFile::remove(QDir::current().filePath("logo.bmp")));
        place(1, "P1", "L1");
        auto form = printouts::createLabelSheet("Tbarcode_a12_address");
        form->preview();
        QCOMPARE(m_capture->count(), 1);
        // A missing picture must not raise a message either, since the sheet is still usable.
        QCOMPARE(m_ui->count(ui::PromptKind::Error), 0);
        QVERIFY(m_capture->lastDump().contains("พาราเซตามอล 500 มก."));
    }

    // A station opens no second sheet of a kind while one shows its preview: the kind's flag
    // is set while the preview is open and cleared when it closes, also when the sheet cannot
    // be read.
    void openWhileItsPreviewShows()
    {
        place(1, "P1", "L1");
        bool openDuringPreview = false;
        // Called while the preview prompt is up, the one moment at which the flag can be seen set;
        // after preview() returns it is already cleared.
        m_ui->decide = [&](const ui::Prompt &p, ui::Answer &) {
            if (p.kind == ui::PromptKind::Preview)
                openDuringPreview = label_address_open;
            return false;
        };
        printouts::createLabelSheet("Tbarcode_a12_address")->preview();
        QVERIFY(openDuringPreview);
        QVERIFY(!label_address_open);

        // Points to a folder that does not exist, so reading the data fails when the next sheet is
        // previewed.
        my_conn_string = m_folder->workingFolder() + "/no/such/folder/clinic.db";
        const auto unreadable = printouts::createLabelSheet("Tbarcode_a12_address");
        // guard() turns the failure into one error prompt and returns false, so the test can go on
        // and look at the flag.
        QVERIFY(!ui::guard([&] { unreadable->preview(); }));
        QCOMPARE(m_ui->count(ui::PromptKind::Error), 1);
        QVERIFY(!label_address_open);
    }
};

// Supplies main(). The moc file is included below because the class with Q_OBJECT is defined in
// this source and not in a header.
QTEST_MAIN(TestLabelSheet)
#include "tst_labelsheet.moc"
