// The receipt button of the examination station and the drug room: the stations' map by
// my_app_out, the drawer pulse on my_app_cash counted on a pseudo-terminal pair, a drawer that
// does not open, a layout that is not a number or outside the map, and the roll receipt of the
// visit selected last.

#include "core/Globals.h"
#include "db/Query.h"
#include "stations/desks/cRecieve_Rent.h"
#include "stations/desks/cpaid_drug.h"
#include "tests/fixtures/FormDriver.h"
#include "tests/fixtures/PortPair.h"
#include "tests/fixtures/ReportCapture.h"
#include "tests/fixtures/ScriptedUi.h"
#include "tests/stations/StationData.h"

#include <QToolButton>
#include <QtTest>

using namespace testing;

// There is no init() here: each test builds its own objects as locals. They are destroyed in
// reverse order, so the form goes before the capture, the prompts and the data it was built on.
class TestStationReceipts : public QObject
{
    Q_OBJECT

private slots:
    // The rows vary the layout in my_app_out and the drawer port in my_app_cash, and give the
    // pulses and errors expected from one press of the button.
    void receiptAndDrawer_data()
    {
        QTest::addColumn<QString>("appOut");
        QTest::addColumn<QString>("cash");
        QTest::addColumn<QString>("report"); // empty: nothing printed
        QTest::addColumn<int>("pulses");
        QTest::addColumn<int>("errors");
        QTest::newRow("A4 receipt, drawer on COM1") << "0"
                                                    << "1"
                                                    << "QuickRep1" << 1 << 0;
        QTest::newRow("no drawer") << "1"
                                   << "0"
                                   << "QrOut2" << 0 << 0;
        // A number beyond the ports and a text that is no number both mean no drawer: no pulse, no
        // error, and the receipt prints.
        QTest::newRow("drawer setting past COM8") << "2"
                                                  << "9"
                                                  << "QrOut3" << 0 << 0;
        QTest::newRow("drawer setting not a port") << "3"
                                                   << "x"
                                                   << "QrOut4" << 0 << 0;
        // This title differs from the A4 receipt's QuickRep1 in one letter's case, and the
        // comparison is case-sensitive.
        QTest::newRow("3-inch roll") << "4"
                                     << "1"
                                     << "Quickrep1" << 1 << 0;
        // A number without a layout prints nothing and gives no error, yet the drawer is still
        // pulsed.
        QTest::newRow("layout outside the map") << "7"
                                                << "1"
                                                << "" << 1 << 0;
        // Here the error comes instead of the pulse, although the drawer setting is good, so the
        // layout must be converted to a number before the drawer is touched.
        QTest::newRow("layout not a number") << "a"
                                             << "1"
                                             << "" << 0 << 1;
        // COM2 leads to a device that does not exist: one error, and the receipt still prints.
        QTest::newRow("drawer that does not open") << "0"
                                                   << "2"
                                                   << "QuickRep1" << 0 << 1;
    }

    void receiptAndDrawer()
    {
        QFETCH(QString, appOut);
        QFETCH(QString, cash);
        QFETCH(QString, report);
        QFETCH(int, pulses);
        QFETCH(int, errors);
        PortPair pty;
        QVERIFY(pty.ready());
        StationData data;
        data.writeDataFile("com_ports.txt",
                           "COM1=" + pty.drawer + "\nCOM2=" + data.dataPath() + "no-such-tty");
        data.addVisit("ABCD1000001", 0, "R01", 0);
        // The second visit is the one printed and the only one with a line, so a receipt for the
        // wrong row would lack its number and its 75.00.
        data.addVisit("ABCD1000002", 0, "R01", 0, "C0002");
        data.addLine("ABCD1000002", 75);
        my_app_out = appOut;
        my_app_cash = cash;
        // A marker value that the printed receipt must replace with its visit number.
        my_receipt_serv_no = "before";
        ScriptedUi ui;
        ReportCapture capture(ui);
        TRecieve_Rent form;
        form.show();
        QVERIFY(form.visitList()->locate("serv_no", "ABCD1000002"));
        QTest::mouseClick(testing::component<QToolButton>(form, QStringLiteral("SpeedButton9")),
                          Qt::LeftButton);
        QCOMPARE(int(pty.received(pulses).count('\x30')), pulses);
        QCOMPARE(ui.count(ui::PromptKind::Error), errors);
        QCOMPARE(capture.count(), report.isEmpty() ? 0 : 1);
        // A captured report and an error each count as one prompt.
        QCOMPARE(ui.prompts().size(), capture.count() + errors); // no other message
        // Without a report there is nothing for last() to return, so the checks below apply to
        // printed rows.
        if (report.isEmpty())
            return;
        QCOMPARE(capture.last().title, report);
        QCOMPARE(my_receipt_serv_no, "ABCD1000002");
        QCOMPARE(my_roll_serv_no, "ABCD1000002"); // set by the selection
        QVERIFY(capture.last().texts().join(' ').contains("75.00"));
        // Printing from the station leaves the visit in its waiting state.
        QCOMPARE(data.visitColumn("ABCD1000002", "process").toInt(), 0);
    }

    // The data has no visits. The button must then give its one message and not print an empty
    // receipt.
    void emptyListSaysSo()
    {
        StationData data;
        ScriptedUi ui;
        ReportCapture capture(ui);
        Tpaid_drug form;
        form.show();
        testing::component<QToolButton>(form, QStringLiteral("SpeedButton9"))
            ->setEnabled(true); // the drug room disables it while it lists visits
        QTest::mouseClick(testing::component<QToolButton>(form, QStringLiteral("SpeedButton9")),
                          Qt::LeftButton);
        QCOMPARE(ui.texts(), QStringList{"ไม่มีข้อมูล..."});
        QCOMPARE(capture.count(), 0);
    }
};

QTEST_MAIN(TestStationReceipts)
#include "tst_paid_stationreceipts.moc"
