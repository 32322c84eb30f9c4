/*
 * Finds the serial device for a COM number and sends the drawer its one-byte pulse.
 * PulseCashDrawer() checks the port text, gets the path from devicePath(), then opens, configures,
 * writes and closes the caller's port within the one call.
 */
#include "core/CashDrawer.h"
#include "core/Globals.h"
#include "platform/ui/Guard.h"

#include <QFile>
#include <QSerialPort>
#include <QTextStream>

namespace cashdrawer
{

QString devicePath(int comNumber)
{
    QFile f(my_app_path + QStringLiteral("com_ports.txt"));
    if (f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        const QString key = QStringLiteral("COM%1").arg(comNumber);
        QTextStream in(&f);
        while (!in.atEnd()) {
            const QString line = in.readLine();
            const int eq = line.indexOf(QLatin1Char('='));
            // The first matching line wins, and spaces around name and path are dropped: "com3 =
            // /dev/ttyUSB0" serves COM3.
            if (eq > 0 && line.left(eq).trimmed().compare(key, Qt::CaseInsensitive) == 0)
                return line.mid(eq + 1).trimmed();
        }
    }
    return QStringLiteral("/dev/ttyS%1").arg(comNumber - 1);
}

} // namespace cashdrawer

void PulseCashDrawer(QSerialPort &port, const QString &portText)
{
    if (port.isOpen())
        port.close();
    bool ok = false;
    const int com = portText.toInt(&ok);
    // The length test turns away text that toInt() would accept, such as "03".
    if (!ok || portText.size() != 1 || com < 1 || com > 8)
        return; // "0": no drawer; anything else selects nothing
    port.setPortName(cashdrawer::devicePath(com));
    port.setReadBufferSize(4096);
    if (!port.open(QIODevice::WriteOnly))
        ui::fail(port.errorString());
    port.setBaudRate(QSerialPort::Baud9600);
    port.setDataBits(QSerialPort::Data8);
    port.setParity(QSerialPort::NoParity);
    port.setStopBits(QSerialPort::OneStop);
    port.setFlowControl(QSerialPort::SoftwareControl);
    port.write(QByteArray(1, '\x30'));
    const bool written = port.waitForBytesWritten(100);
    // Read before close(), which clears the error text.
    const QString error = port.errorString();
    port.close();
    if (!written)
        ui::fail(error);
}
