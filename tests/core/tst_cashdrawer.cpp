// The cash-drawer pulse against a pseudo-terminal pair standing in for the COM port, and the
// cash-drawer form.

#include "core/CashDrawer.h"
#include "core/Globals.h"
#include "core/forms/cPoke.h"
#include "tests/fixtures/DataFolderFixture.h"
#include "tests/fixtures/PortPair.h"
#include "tests/fixtures/ScriptedUi.h"

#include <QPushButton>
#include <QSerialPort>
#include <QtTest>

using testing::DataFolderFixture;
using testing::PortPair;
using testing::ScriptedUi;

// Checks that a COM number leads to the right device and that a pulse sends its byte there and
// nothing more. The usual path is to build a data folder, load the globals, map COM numbers to
// devices in com_ports.txt and then pulse, through PulseCashDrawer() or by clicking the form's
// button. A pseudo-terminal pair hands back the bytes sent, and ScriptedUi records the prompts the
// form raises.
class CashDrawerTest : public QObject
{
    Q_OBJECT
private slots:
    void devicesDefaultToTheUsualLinuxPorts_data();
    void devicesDefaultToTheUsualLinuxPorts();
    void pulseWritesOneByteWithTheDrawerSettings();
    void portTextsThatOpenNothing_data();
    void portTextsThatOpenNothing();
    void formPulsesThePortOfTheSettings();
    void formWithoutDrawerSaysSo();
    void missingDeviceShowsTheSerialError();
};

void CashDrawerTest::devicesDefaultToTheUsualLinuxPorts_data()
{
    QTest::addColumn<int>("com");
    QTest::addColumn<QString>("device");
    QTest::newRow("COM1") << 1 << "/dev/ttyS0";
    QTest::newRow("COM3 set in the file") << 3 << "/dev/ttyUSB0";
    // A COM number without an entry in com_ports.txt gets the device numbered one lower, so COM8
    // gives ttyS7 even though the file has an entry for COM3.
    QTest::newRow("COM8") << 8 << "/dev/ttyS7";
}

void CashDrawerTest::devicesDefaultToTheUsualLinuxPorts()
{
    QFETCH(int, com);
    QFETCH(QString, device);
    DataFolderFixture f;
    f.loadGlobals();
    f.writeDataFile("com_ports.txt", "# drawer on a USB adapter\nCOM3 = /dev/ttyUSB0\n");
    QCOMPARE(cashdrawer::devicePath(com), device);
}

void CashDrawerTest::pulseWritesOneByteWithTheDrawerSettings()
{
    PortPair pty;
    QVERIFY(pty.ready());
    DataFolderFixture f;
    f.loadGlobals();
    f.writeDataFile("com_ports.txt", "COM3=" + pty.drawer);
    QSerialPort port;
    PulseCashDrawer(port, "3");
    QCOMPARE(pty.received(1), QByteArray("\x30"));
    QVERIFY(!port.isOpen());
    QCOMPARE(port.portName(), pty.drawer);
    QCOMPARE(port.baudRate(), 9600);
    QCOMPARE(port.dataBits(), QSerialPort::Data8);
    QCOMPARE(port.parity(), QSerialPort::NoParity);
    QCOMPARE(port.stopBits(), QSerialPort::OneStop);
    // The other settings checked here equal the defaults of a new QSerialPort. Flow control does
    // not, so this is the line that fails if the pulse stops configuring the port.
    QCOMPARE(port.flowControl(), QSerialPort::SoftwareControl);
}

void CashDrawerTest::portTextsThatOpenNothing_data()
{
    QTest::addColumn<QString>("portText");
    QTest::newRow("no drawer") << "0";
    // COM9 has a device in the file, so the refusal comes from the number itself and not from a
    // missing entry.
    QTest::newRow("past COM8") << "9";
    QTest::newRow("empty") << "";
    // COM1 and COM3 both lead to the terminal, so code that read only one digit of 13 would send a
    // byte and be caught.
    QTest::newRow("two digits") << "13";
    QTest::newRow("with a line break") << "3\n";
}

void CashDrawerTest::portTextsThatOpenNothing()
{
    QFETCH(QString, portText);
    PortPair pty;
    QVERIFY(pty.ready());
    DataFolderFixture f;
    f.loadGlobals();
    f.writeDataFile("com_ports.txt",
                    "COM1=" + pty.drawer + "\nCOM3=" + pty.drawer + "\nCOM9=" + pty.drawer);
    QSerialPort port;
    PulseCashDrawer(port, portText);
    QVERIFY(port.portName().isEmpty());
    QCOMPARE(pty.received(0), QByteArray());
}

void CashDrawerTest::formPulsesThePortOfTheSettings()
{
    PortPair pty;
    QVERIFY(pty.ready());
    DataFolderFixture f;
    // The setting has to be in the table before loadGlobals() runs, or the form would work with
    // the old one.
    f.exec("update servsys set COM_PORT = '3'");
    f.loadGlobals();
    f.writeDataFile("com_ports.txt", "COM3=" + pty.drawer);
    ScriptedUi ui;
    TPoke form;
    form.show();
    QCOMPARE(form.windowTitle(), QString("Talbex_CashDrawer"));
    QCOMPARE(form.Button1->text(), QString("เปิดลิ้นชัก"));
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    // One byte per click: the second click must be able to open the port again after the first has
    // closed it.
    QCOMPARE(pty.received(2), QByteArray("\x30\x30"));
    QVERIFY(!form.nrComm1->isOpen());
    QCOMPARE(ui.prompts().size(), 0);
}

void CashDrawerTest::formWithoutDrawerSaysSo()
{
    DataFolderFixture f; // COM_PORT is "0" in a new data folder
    f.loadGlobals();
    ScriptedUi ui;
    TPoke form;
    form.show();
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QCOMPARE(ui.texts(ui::PromptKind::Message), QStringList{"ไม่ต่อลิ้นชักเก็บเงิน..."});
    QVERIFY(form.nrComm1->portName().isEmpty());
}

void CashDrawerTest::missingDeviceShowsTheSerialError()
{
    DataFolderFixture f;
    f.exec("update servsys set COM_PORT = '4'");
    f.loadGlobals();
    f.writeDataFile("com_ports.txt", "COM4=" + f.dataPath() + "no-such-tty");
    ScriptedUi ui;
    TPoke form;
    form.show();
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    // Opening the same missing path here yields the system's own error text, so the expected
    // message is not tied to one wording or language.
    QSerialPort reference(f.dataPath() + "no-such-tty");
    QVERIFY(!reference.open(QIODevice::WriteOnly));
    QCOMPARE(ui.texts(ui::PromptKind::Error), QStringList{reference.errorString()});
}

QTEST_MAIN(CashDrawerTest)
#include "tst_cashdrawer.moc"
