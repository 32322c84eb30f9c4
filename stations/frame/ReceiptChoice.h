#pragma once
// The receipt of the selected visit and the cash-drawer pulse that goes with it. The
// examination stations and the drug room print through the stations' map by my_app_out; the
// payment counter (cPaid) uses the same helpers with its own map and drawer port.

#include <QObject>
#include <QSerialPort>
#include <QString>

class QToolButton;

namespace stations
{

class StationFrame;

// The toolbar button of the frame that is the receipt's own.
struct ReceiptParts {
    QToolButton *receipt; // SpeedButton9 "ใบเสร็จ" (where stationReceipt)
};

// Pulses the drawer; a port that cannot be opened is reported and the caller goes on, so a
// broken drawer never stops a receipt. Returns whether the pulse went out (or no drawer is set).
bool pulseDrawerReported(QSerialPort &port, const QString &portText);

// A receipt-layout setting as a whole number; anything else shows the conversion error and
// gives false.
bool layoutSetting(const QString &text, int &layout);

// "ใบเสร็จ" of the combined form, the examination station and the drug room.
class StationReceipt : public QObject
{
    Q_OBJECT
public:
    StationReceipt(StationFrame *frame, const ReceiptParts &parts);

    QString drawerPort() const { return m_portText; }
    void PulseCashDrawer();

public slots:
    void SpeedButton9Click();

private:
    StationFrame *m_frame;
    QSerialPort m_port;
    QString m_portText;
};

} // namespace stations
