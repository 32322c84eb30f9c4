#pragma once
// The cash-drawer pulse: one byte "0" written to the drawer's serial port. Every form that
// opens the drawer owns its own port object and calls PulseCashDrawer with it.

#include <QString>

class QSerialPort;

namespace cashdrawer
{

// The serial device of COM1 to COM8 (n = 1..8). Read from the data folder's com_ports.txt,
// lines "COMn=/dev/...", when the line is there; otherwise the usual device /dev/ttyS(n-1).
QString devicePath(int comNumber);

} // namespace cashdrawer

// Drawer port text "1" to "8": opens COM1 to COM8 at 9600 baud, 8N1, XON/XOFF, writes 0x30 and
// closes the port. "0" and any other text do nothing. A port that cannot be opened throws
// ui::Failure with the serial layer's own message.
void PulseCashDrawer(QSerialPort &port, const QString &portText);
