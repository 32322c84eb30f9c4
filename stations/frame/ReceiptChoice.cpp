/*
 * Opens the cash drawer and prints the receipt of the selected visit. The visit number and roll
 * details are handed to the printout through globals, set before printReceipt runs.
 */
#include "stations/frame/ReceiptChoice.h"
#include "core/CashDrawer.h"
#include "core/Globals.h"
#include "db/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "printouts/receipts/ReceiptDispatch.h"
#include "stations/frame/StationFrame.h"
#include "stations/frame/StationLog.h"

#include <QToolButton>

namespace stations
{

// Turns a ui::Failure into a log entry, a message and false, so the caller can carry on.
bool pulseDrawerReported(QSerialPort &port, const QString &portText)
{
    try {
        PulseCashDrawer(port, portText);
        return true;
    } catch (const ui::Failure &failure) {
        qCWarning(lcStations).noquote() << "cash drawer:" << failure.message();
        ui::error(failure.message());
        return false;
    }
}

// A negative result counts as unreadable unless the text itself is "-1", which is a permitted
// setting.
bool layoutSetting(const QString &text, int &layout)
{
    layout = printouts::layoutNumber(text);
    if (layout >= 0 || text.trimmed() == QLatin1String("-1"))
        return true;
    ui::error(QStringLiteral("'%1' ไม่ใช่ตัวเลขจำนวนเต็ม").arg(text));
    return false;
}

StationReceipt::StationReceipt(StationFrame *frame, const ReceiptParts &parts)
    : QObject(frame), m_frame(frame)
{
    setObjectName(QStringLiteral("StationReceipt"));
    if (frame->traits().stationReceipt)
        connect(parts.receipt, &QToolButton::clicked, this, &StationReceipt::SpeedButton9Click);
}

void StationReceipt::PulseCashDrawer()
{
    pulseDrawerReported(m_port, m_portText);
}

void StationReceipt::SpeedButton9Click()
{
    ui::guard([&] {
        db::Query &visits = *m_frame->visitList();
        if (visits.isEmpty()) {
            ui::message(QStringLiteral("ไม่มีข้อมูล..."));
            return;
        }
        const QString servNo = visits.text(QStringLiteral("serv_no"));
        if (m_frame->traits().receiptRefreshesRoll) {
            my_roll_serv_no = servNo;
            my_roll_date = visits.text(QStringLiteral("serv_date"));
            my_roll_head = m_frame->line2();
        }
        // Must come before my_app_cash and my_app_out are read, so that both are current.
        m_frame->refreshPrintSettings();
        m_portText = my_app_cash;
        int layout = 0;
        // An unreadable layout stops here, before the drawer is opened.
        if (!layoutSetting(my_app_out, layout))
            return;
        // The result is not checked: a drawer that fails is reported and the receipt still prints.
        PulseCashDrawer();
        my_receipt_serv_no = servNo;
        const printouts::ReceiptKind kind = printouts::stationReceipt(layout);
        if (kind != printouts::ReceiptKind::None)
            printouts::printReceipt(kind, my_app_out);
    });
}

} // namespace stations
