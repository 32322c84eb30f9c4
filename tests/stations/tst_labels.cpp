// The drug-label panel of the stations: positions filled by ticking after a line is chosen,
// each keeping its own line's product, lot and details; the refusal without a chosen line;
// unticking; the offsets offered and refused; the address line and sheet of each station; the
// counter's sheet that never carries a details text.

#include "core/Globals.h"
#include "core/text/DateText.h"
#include "db/Query.h"
#include "printouts/labels/LabelSheet.h"
#include "stations/desks/cPaid.h"
#include "stations/desks/cRecieve_Rent.h"
#include "stations/desks/cpaid_drug.h"
#include "stations/frame/LabelPanel.h"
#include "tests/fixtures/FormDriver.h"
#include "tests/fixtures/ReportCapture.h"
#include "tests/fixtures/ScriptedUi.h"
#include "tests/fixtures/StationsReading.h"
#include "tests/stations/StationData.h"

#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

using namespace testing;
using stations::LabelPanel;
using stations::StationFrame;

namespace
{

// The one visit of these tests: init stores it with its two lines, and open looks it up by this
// number.
const QString visit = "ABCD1000001";

} // namespace

class TestLabels : public QObject
{
    Q_OBJECT

    std::unique_ptr<StationData> m_data;
    // The capture is built on the scripted answers and refers to them, so it is declared after
    // them and must be released first.
    std::unique_ptr<ScriptedUi> m_ui;
    std::unique_ptr<ReportCapture> m_capture;

    // Shows the station with the visit selected, its lines tab and the panel open.
    LabelPanel &open(StationFrame &form)
    {
        // The form is sized and shown first because later steps send real mouse clicks to its
        // widgets. The payment counter skips the tab change. The visit must be selected before the
        // panel opens, since the panel works on the lines of the current visit. The returned panel
        // belongs to the form and lasts no longer than it does.
        form.resize(1200, 900);
        form.show();
        if (form.traits().station != stations::Station::Paid)
            testing::component<QTabWidget>(form, QStringLiteral("PageControl2"))
                ->setCurrentWidget(testing::component<QWidget>(form, QStringLiteral("TabSheet5")));
        form.visitList()->locate("serv_no", visit);
        form.labelPanel()->Button7Click();
        return *form.labelPanel();
    }

    // The station form ("Rent", "Drug" or "Paid") with the visit moved to the state it lists.
    std::unique_ptr<StationFrame> stationListingTheVisit(const QString &station)
    {
        // Rent lists state 0, Drug state 1 and any other name, here Paid, state 2. The row is
        // changed before the form is built, so the form finds the visit on its first read.
        m_data->exec("update service set process = :p", {{"p", station == "Rent"   ? 0
                                                               : station == "Drug" ? 1
                                                                                   : 2}});
        if (station == "Rent")
            return std::make_unique<TRecieve_Rent>();
        if (station == "Drug")
            return std::make_unique<Tpaid_drug>();
        return std::make_unique<TPaid>();
    }

    // Clicks the middle of the row's first cell, as a user would, so the form reacts to a real
    // selection. The click goes to the viewport because that is where a table view receives the
    // mouse, and visualRect gives its coordinates. Row 0 is product P1, row 1 is P2.
    void chooseLine(StationFrame &form, int row)
    {
        QTableView *grid = testing::component<QTableView>(form, QStringLiteral("DBGrid2"));
        const QModelIndex index = grid->model()->index(row, 0);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
    }

    // A click toggles, so a second call for the same position unticks it. Positions count from 1.
    void tick(LabelPanel &panel, int position)
    {
        QTest::mouseClick(panel.ticks[position], Qt::LeftButton);
    }

    // Returns the captured sheet, or an empty document when the click printed nothing. Comparing
    // the count before and after keeps an older capture from passing as the new one, so a caller
    // can read a page count of 0 as a refusal.
    report::Document print(LabelPanel &panel)
    {
        const int before = m_capture->count();
        QTest::mouseClick(panel.Button23, Qt::LeftButton);
        return m_capture->count() > before ? m_capture->last() : report::Document();
    }

private slots:
    void init()
    {
        m_data = std::make_unique<StationData>();
        // The blanks around the clinic name are there to be trimmed: the drug room's address line
        // is expected to start with the bare name. The globals are loaded only after this update,
        // so they carry the new values.
        m_data->exec("update norvasys set OF_NAME = ' คลินิกทดสอบ ', OF_ADD2 = 'แขวงหนึ่ง', "
                     "OF_ZIP = '10100', OF_TEL = '02-000-0000'");
        m_data->loadGlobals();
        main_user_level = 1;
        m_data->addVisit(visit, 0, "R01", 1);
        m_data->exec(
            "insert into product (PRO_NO, PRO_NAME, HOW_TO_1, HOW_TO_2, HOW_TO_3, HOW_TO_4) "
            "values ('P1', 'ยาแก้ไข้', 'เด็กเล็ก', 'เด็กโต', 'ผู้ใหญ่ ครั้งละ 1 เม็ด', 'หลังอาหาร'), "
            "('P2', 'ยาแก้แพ้', 'เด็กเล็ก', 'เด็กโต', 'ผู้ใหญ่ ก่อนนอน', '')");
        m_data->exec("insert into service1 (auto, serv_no, spr_no, descrip, attrib, attrib2, qty, "
                     "sum, stk_post) values "
                     "(1, :n, 'P1', 'ยาแก้ไข้', 'L1', 'ทาบางๆ วันละ 2 ครั้ง', 10, 50, 1), "
                     "(2, :n, 'P2', 'ยาแก้แพ้', 'A9', '', 10, 30, 1)",
                     {{"n", visit}});
        // A line finds its expiry date by product and lot together: P1 with L1 gives 01/01/2570,
        // P2 with A9 gives 31/12/2571.
        m_data->exec(
            "insert into order1 (auto, pro_no, attrib, exp_date, pro_qty, stk_post) values "
            "(1, 'P1', 'L1', '01/01/2570', 50, 2), (2, 'P2', 'A9', '31/12/2571', 50, 2)");
        QImage logo(40, 40, QImage::Format_RGB32);
        logo.fill(Qt::darkGreen);
        QVERIFY(logo.save(QDir::current().filePath("logo.bmp"), "BMP"));
        m_ui = std::make_unique<ScriptedUi>();
        m_capture = std::make_unique<ReportCapture>(*m_ui);
    }

    void cleanup()
    {
        // Released in the reverse of the order in which init built them, so that the capture goes
        // before the answers it uses and the data goes last.
        m_capture.reset();
        m_ui.reset();
        m_data.reset();
    }

    // Line A on positions 1 and 2, line B on 3: each label keeps its own line's drug, expiry
    // and details text, whichever line was chosen last.
    void positionsKeepTheirOwnLine()
    {
        Tpaid_drug form;
        LabelPanel &panel = open(form);
        // Choosing a line only fills the details box and the current product and lot; ticking then
        // copies them to a position. Choosing P2 later must therefore leave positions 1 and 2 with
        // P1.
        chooseLine(form, 0);
        QCOMPARE(panel.Edit42->text(), "ทาบางๆ วันละ 2 ครั้ง");
        tick(panel, 1);
        tick(panel, 2);
        chooseLine(form, 1);
        // The box has to be emptied for a line without details, or P2 would inherit the text of
        // P1.
        QCOMPARE(panel.Edit42->text(), "");
        QCOMPARE(my_label_pro_no, "P2");
        QCOMPARE(my_label_lot, "A9");
        tick(panel, 3);
        QCOMPARE(panel.codes[1]->text(), "P1");
        QCOMPARE(panel.codes[2]->text(), "P1");
        QCOMPARE(panel.codes[3]->text(), "P2");
        QCOMPARE(panel.ticks[1]->objectName(), "CheckBox31");
        QCOMPARE(panel.codes[12]->objectName(), "Edit347");

        const report::Document d = print(panel);
        QVERIFY(!testing::component<QWidget>(form, QStringLiteral("Panel4"))->isVisible());
        QCOMPARE(labelsByPosition(d, "drug").keys(), (QList<int>{1, 2, 3}));
        QCOMPARE(labelsByPosition(d, "drug").value(3), "ยาแก้แพ้");
        QCOMPARE(labelsByPosition(d, "expiry").value(1), "Exp 01/01/2570");
        QCOMPARE(labelsByPosition(d, "expiry").value(3), "Exp 31/12/2571");
        QCOMPARE(labelsByPosition(d, "usage").value(2), "ทาบางๆ วันละ 2 ครั้ง");
        QCOMPARE(labelsByPosition(d, "usage").value(3), "ผู้ใหญ่ ก่อนนอน"); // the patient is 39
        QCOMPARE(labelsByPosition(d, "patient").value(1), "นายทดสอบ ระบบ");
        QCOMPARE(my_label_age, AgeYearsText(QDate(1987, 6, 15), QDate::currentDate()));
        QCOMPARE(my_label_footer,
                 "วันที่ " + DateToThaiStr(QDate::currentDate()) + "    โทร. 02-000-0000");
        QCOMPARE(m_capture->count(), 1);
    }

    void tickWithoutALineIsRefused()
    {
        // With no lines left before the form is built, nothing can be chosen. The click has
        // already ticked the box, so the refusal must also take the tick back.
        m_data->exec("delete from service1");
        Tpaid_drug form;
        LabelPanel &panel = open(form);
        tick(panel, 5);
        QCOMPARE(m_ui->texts(), QStringList{"ยังไม่ได้เลือกรายการ..."});
        QVERIFY(!panel.ticks[5]->isChecked());
        QCOMPARE(panel.codes[5]->text(), "");
    }

    void untickEmptiesThePosition()
    {
        TRecieve_Rent form;
        m_data->exec("update service set process = 0");
        form.show();
        form.Button33Click();
        LabelPanel &panel = open(form);
        chooseLine(form, 0);
        tick(panel, 1);
        tick(panel, 2);
        // The second click on position 2 unticks it. Its code is emptied and the sheet then holds
        // position 1 alone.
        tick(panel, 2);
        QCOMPARE(panel.codes[2]->text(), "");
        const report::Document d = print(panel);
        QCOMPARE(labelsByPosition(d, "drug").keys(), QList<int>{1});
        QCOMPARE(d.title, "quickrep1");
    }

    void offsetsOfferedAndRefused()
    {
        Tpaid_drug form;
        form.show();
        QCOMPARE(my_label_top, 1.5); // from servsys at set-up
        // Changed after the form took 1.5 from the table. The panel must offer 3.5, which shows
        // that it reads the globals when it opens and not when the form is built.
        my_label_top = 3.5;          // typed at another station since

        my_label_left = 4;
        LabelPanel &panel = open(form);
        QCOMPARE(panel.Edit28->text(), "3.5");
        QCOMPARE(panel.Edit29->text(), "4");
        chooseLine(form, 0);
        tick(panel, 1);
        panel.Edit29->setText("a");
        // The refused offset stops the whole print: no page, the old left offset of 4 kept, and
        // position 1 not marked for printing although it is ticked.
        QCOMPARE(print(panel).pageCount(), 0);
        QCOMPARE(m_ui->texts(ui::PromptKind::Error), QStringList{"'a' ไม่ใช่ตัวเลข"});
        QCOMPARE(my_label_left, 4.0);
        QCOMPARE(my_label_on[1], 0);
    }

    void backClosesThePanel_data()
    {
        QTest::addColumn<QString>("station");
        QTest::newRow("examination station") << "Rent";
        QTest::newRow("drug room") << "Drug";
        QTest::newRow("payment counter") << "Paid";
    }

    // "กลับ" closes the panel without printing at every station, the drug room included.
    void backClosesThePanel()
    {
        QFETCH(QString, station);
        std::unique_ptr<StationFrame> form = stationListingTheVisit(station);
        const int before = m_capture->count();
        open(*form);
        // Checked first, since a panel that had not opened would also pass the later check that it
        // is hidden.
        QVERIFY(testing::component<QWidget>(*form, QStringLiteral("Panel4"))->isVisible());
        QTest::mouseClick(testing::component<QPushButton>(*form, QStringLiteral("Button30")),
                          Qt::LeftButton);
        QVERIFY(!testing::component<QWidget>(*form, QStringLiteral("Panel4"))->isVisible());
        QCOMPARE(m_capture->count(), before);
    }

    void addressAndSheetByStation_data()
    {
        QTest::addColumn<QString>("station");
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("address");
        QTest::newRow("examination station") << "Rent"
                                             << "Tbarcode_a12_address2"
                                             << "1 ถนนหลัก  แขวงหนึ่ง  กรุงเทพฯ  10100";
        QTest::newRow("drug room") << "Drug"
                                   << "Tbarcode_a12_address3"
                                   << "คลินิกทดสอบ  1 ถนนหลัก  แขวงหนึ่ง  กรุงเทพฯ  10100";
        QTest::newRow("payment counter") << "Paid"
                                         << "Tbarcode_a12"
                                         << "unchanged";
    }

    void addressAndSheetByStation()
    {
        QFETCH(QString, station);
        QFETCH(QString, sheet);
        QFETCH(QString, address);
        // A marker that shows whether the station writes the address at all. At the payment
        // counter it must survive, and its sheet prints no address either.
        my_label_address = "unchanged";
        std::unique_ptr<StationFrame> form = stationListingTheVisit(station);
        LabelPanel &panel = open(*form);
        QCOMPARE(panel.sheetClass(), sheet);
        // The payment counter has no details box, so this pointer is null there and must be tested
        // before use on a panel of unknown station.
        QCOMPARE(panel.Edit42 != nullptr, station != "Paid");
        // A details text left by another station never reaches this sheet unless typed here.
        my_label_details.fill("ใช้ภายนอก");
        chooseLine(*form, 0);
        tick(panel, 1);
        const report::Document d = print(panel);
        QCOMPARE(my_label_address, address);
        // The same line gives two results: the payment counter prints the product's adult
        // directions even though the line has a details text, and the other two stations print
        // that text. The leftover text filled in above appears at none of them.
        QCOMPARE(labelsByPosition(d, "usage").value(1),
                 station == "Paid" ? "ผู้ใหญ่ ครั้งละ 1 เม็ด" : "ทาบางๆ วันละ 2 ครั้ง");
        QCOMPARE(labelsByPosition(d, "address").value(1), station == "Paid" ? QString() : address);
    }
};

QTEST_MAIN(TestLabels)
#include "tst_labels.moc"
