#pragma once
// Which receipt form a station prints, and the print itself. The stations store the visit in
// my_receipt_serv_no (the roll receipts read my_roll_serv_no, my_roll_date, my_roll_head),
// then call one of the print functions with the setting as it stands at the click.

#include <QString>
#include <memory>

namespace printouts
{

class ReceiptForm;

enum class ReceiptKind { None, TrOut5, TPrnDO5, TrOut2, TrOut3, TrOut4, TrOutSLIP, TrOutSLIP25 };

// The examination stations and the drug room, by my_app_out.
ReceiptKind stationReceipt(int layout);
// The payment counter: its pay path by my_app_out, its receipt buttons by PAPER1 of servsys.
ReceiptKind counterReceipt(int layout);
// A setting as the stations read it at the click; not a whole number gives -1 (no form).
int layoutNumber(const QString &setting);

QString receiptClassName(ReceiptKind kind); // "TrOut5" ...; empty for None
std::unique_ptr<ReceiptForm> createReceipt(ReceiptKind kind);

// Creates the form, shows its preview and releases the form and its connection when the
// preview closes. A layout that maps to no form tells the user so and prints nothing; a
// failure shows its message. Returns whether a preview was shown.
bool printReceipt(ReceiptKind kind, const QString &setting);
bool printStationReceipt(const QString &appOut);
bool printCounterReceipt(const QString &setting);

} // namespace printouts
