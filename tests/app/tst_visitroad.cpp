// The whole road of one visit through the program's forms: screening, examination with a drug
// line and the end of treatment, the drug room with its labels, payment with the change and
// the receipt, and the pickup, after which no station lists the visit and the drug's stock
// on hand is lower by the quantity dispensed.

#include "app/AllForms.h"
#include "core/FormRegistry.h"
#include "core/Globals.h"
#include "db/Query.h"
#include "stations/desks/cPaid.h"
#include "stations/desks/cRecieve_Rent.h"
#include "stations/desks/cpaid_drug.h"
#include "stations/frame/LabelPanel.h"
#include "stations/frame/StockTest.h"
#include "stations/frame/VisitLines.h"
#include "stations/screening/cFilter.h"
#include "tests/fixtures/DataFolderFixture.h"
#include "tests/fixtures/FormDriver.h"
#include "tests/fixtures/ReportCapture.h"
#include "tests/fixtures/ScriptedUi.h"
#include "tests/fixtures/StationsReading.h"
#include "tests/stations/ScreeningDesk.h"

#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

using namespace testing;
using namespace screeningtest;

namespace
{

// Drives the station forms one after another over a single data folder and reads the visit's
// process value after the desks: 0 after screening, 1 after the examination, 2 after the drug room
// and still after payment, 3 after the pickup. The forms pass the visit on through the database,
// so the order of the blocks is fixed. A report capture counts the prints along the way, first the
// labels and then the receipt. The desk that adds the visit is not given this number; it is the
// one the later checks expect it to get.
const QString servNo = "ABCD1000001";

} // namespace

// The road is one slot because each desk needs the row the desk before it left. A failed check
// leaves the slot, so later desks do not run on a visit in the wrong state.
class TestVisitRoad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registerAllForms(); }

    void oneVisitFromScreeningToPickup()
    {
        // Declared first and so destroyed last, after the forms that are still open at the end of
        // the slot.
        DataFolderFixture f;
        seedClinic(f.db());
        f.exec("update norvasys set OF_NAME = 'คลินิกทดสอบ', OF_TEL = '02-000-0000'");
        // The price of 2.5 and the tax rate of 0 fix the amounts at the counter below, and
        // lot_default names the lot that the next insert puts in stock.
        f.exec("insert into product (pro_no, pro_name, pro_group, pro_unit, pro_sprice, tax_rate,"
               " cut_stock, lot_default, how_to_3, how_to_4) values ('P1', 'พาราเซตามอล 500',"
               " 'D', 'เม็ด', 2.5, 0, '1', 'L1', 'ครั้งละ 1 เม็ด', 'ทุก 6 ชั่วโมง')");
        f.exec("insert into order1 (auto, pro_no, attrib, pro_qty, exp_date, stk_post) values"
               " (1, 'P1', 'L1', 100, '01/01/2570', 2)");
        QImage picture(24, 24, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        QVERIFY(picture.save(f.dataPath() + "pict_member/temp.jpg"));
        QVERIFY(picture.save(QDir::current().filePath("logo.bmp"), "BMP"));
        f.writeDataFile("app_out.txt", "1");
        f.writeDataFile("app_cash.txt", "0");
        f.loadGlobals();
        // Set after loadGlobals, so that loading cannot replace them.
        main_user_level = 1;
        main_doc_kind = 1;
        QVERIFY(forms::isRegistered("TPaid"));
        // Read before the visit exists, so that the last stock check compares a difference and not
        // a fixed figure.
        const double before = stations::stockOnHand(f.db(), "P1", "L1");
        ScriptedUi ui;
        ReportCapture capture(ui);

        // Screening: the visit opens in state 0 with its screening row.
        {
            // The answer is lined up before the desk is built, because a prompt comes up inside a
            // call of the form, when the test cannot act.
            ui.answerText("000001");
            TFilter desk;
            desk.show();
            addVisit(desk);
        }
        QCOMPARE(f.scalar("select process from service where serv_no = :n", {{"n", servNo}}),
                 QVariant(0));
        QCOMPARE(f.scalar("select count(*) from filter where inv_no = :n", {{"n", servNo}}),
                 QVariant(1));

        // Examination: a drug line of ten tablets, then the end of treatment.
        {
            TRecieve_Rent rent;
            rent.resize(1100, 760);
            rent.show();
            // Called before the list is read; the counter further down lists the visit without
            // such a call.
            rent.Button33Click();
            QCOMPARE(listedVisits(rent), QStringList{servNo});
            stations::VisitLines *lines = rent.visitLines();
            testing::component<QToolButton>(rent, QStringLiteral("SpeedButton3"))->click();
            QTest::keyClicks(lines->Edit20, "P1");
            QTest::keyClick(lines->Edit20, Qt::Key_Return);
            // The quantity is entered after Return has closed the product code, and the click on
            // Button17 then stores the line, as the query below confirms.
            lines->Edit22->setText("10");
            lines->Button17->click();
            QCOMPARE(f.scalar("select qty from service1 where serv_no = :n", {{"n", servNo}}),
                     QVariant(10.0));
            // This click ends the treatment and moves the visit from 0 to 1.
            testing::component<QPushButton>(rent, QStringLiteral("Button34"))->click();
        }
        QCOMPARE(f.scalar("select process from service where serv_no = :n", {{"n", servNo}}),
                 QVariant(1));

        // Drug room: the labels of the line on two positions, then the drugs are prepared.
        {
            Tpaid_drug drug;
            drug.resize(1100, 760);
            drug.show();
            drug.Button33Click();
            QCOMPARE(listedVisits(drug), QStringList{servNo});
            testing::component<QTabWidget>(drug, QStringLiteral("PageControl2"))
                ->setCurrentWidget(testing::component<QWidget>(drug, QStringLiteral("TabSheet5")));
            stations::LabelPanel &panel = *drug.labelPanel();
            QVERIFY(testing::component<QPushButton>(drug, QStringLiteral("Button7"))->isEnabled());
            testing::component<QPushButton>(drug, QStringLiteral("Button7"))->click();
            // visualRect answers in the coordinates of the table's viewport, which is why the
            // click below goes to viewport() and not to the table itself.
            const QRect cell =
                testing::component<QTableView>(drug, QStringLiteral("DBGrid2"))
                    ->visualRect(testing::component<QTableView>(drug, QStringLiteral("DBGrid2"))
                                     ->model()
                                     ->index(0, 0));
            QTest::mouseClick(
                testing::component<QTableView>(drug, QStringLiteral("DBGrid2"))->viewport(),
                Qt::LeftButton, {}, cell.center());
            // Two ticked positions make two labels of the same line, hence the two "drug" entries
            // expected in one document.
            QTest::mouseClick(panel.ticks[1], Qt::LeftButton);
            QTest::mouseClick(panel.ticks[2], Qt::LeftButton);
            QTest::mouseClick(panel.Button23, Qt::LeftButton);
            QCOMPARE(capture.count(), 1);
            // A reference into the capture, read only within this block, before the receipt is
            // printed.
            const report::Document &labels = capture.last();
            QCOMPARE(labels.opsOf("drug").size(), 2);
            QCOMPARE(labels.textOf("drug"), "พาราเซตามอล 500");
            // The date comes from the stock row of lot L1 and the usage text below from how_to_3
            // of the product.
            QCOMPARE(labels.textOf("expiry"), "Exp 01/01/2570");
            QCOMPARE(labels.textOf("usage"), "ครั้งละ 1 เม็ด");
            QCOMPARE(labels.textOf("patient"), "กมล ใจดี");
            testing::component<QPushButton>(drug, QStringLiteral("Button34"))->click();
        }
        QCOMPARE(f.scalar("select process from service where serv_no = :n", {{"n", servNo}}),
                 QVariant(2));

        // Counter: payment with the change and the receipt, then the pickup.
        TPaid counter;
        counter.resize(1100, 760);
        counter.show();
        QCOMPARE(listedVisits(counter), QStringList{servNo});
        // Ten tablets at 2.5 without tax make 25.00.
        QCOMPARE(counter.Label21->text(), "25.00");
        counter.Button10->click();
        counter.Edit34->setText("100");
        // Return takes over the amount received: 100 - 25 leaves the 75.00 checked below.
        QTest::keyClick(counter.Edit34, Qt::Key_Return);
        QCOMPARE(counter.Edit12->text(), "75.00");
        // The first click on this button prints the receipt, raising the count from 1 to 2, and
        // leaves the visit in state 2: paying alone does not finish it.
        counter.Button32->click();
        QCOMPARE(capture.count(), 2);
        QCOMPARE(capture.last().title, "QrOut2");
        QVERIFY(capture.last().texts().join(' ').contains("25.00"));
        QCOMPARE(f.scalar("select process from service where serv_no = :n", {{"n", servNo}}),
                 QVariant(2));
        // After Button12 the same Button32 completes the pickup instead: the state goes to 3 and
        // the print count stays at 2.
        counter.Button12->click();
        counter.Button32->click();
        QCOMPARE(f.scalar("select process from service where serv_no = :n", {{"n", servNo}}),
                 QVariant(3));
        QCOMPARE(capture.count(), 2);
        QVERIFY(listedVisits(counter).isEmpty());
        TRecieve_Rent rent;
        Tpaid_drug drug;
        // The list type is spelled out because &rent and &drug are pointers to different classes,
        // and a plain braced list could not settle on one type.
        for (stations::StationFrame *station :
             std::initializer_list<stations::StationFrame *>{&rent, &drug}) {
            station->show();
            QVERIFY(listedVisits(*station).isEmpty());
        }
        QCOMPARE(stations::stockOnHand(f.db(), "P1", "L1"), before - 10);
        // Checked last so that it covers the whole road: a form can report an error in a prompt
        // while the values above still look right.
        QCOMPARE(ui.count(ui::PromptKind::Error), 0);
    }
};

QTEST_MAIN(TestVisitRoad)
#include "tst_visitroad.moc"
