#pragma once
// What every receipt form computes from the visit before it prints: the working values of
// its lines and the header texts built from the clinic, visit and patient rows.

#include <QString>
#include <QStringList>

namespace db
{
class Query;
}

namespace printouts
{

// Working values of one print, recomputed from zero each time; never rounded on the way.
struct ReceiptTotals {
    double netSum = 0;   // sum of the line nets
    double tax = 0;      // VAT of the lines
    double discount = 0; // overall discount subtracted from the net sum
    double total = 0;    // amount to pay
    double afterDiscount() const { return netSum - discount; }
};

// The page receipts: in VAT mode the lines' tax is added and the overall discount ignored; in
// lump-sum mode the header discount is subtracted and no tax is computed.
ReceiptTotals receiptTotals(const db::Query &lines, bool vatMode, double headerDiscount);
// The slips: tax only when the tax system is exactly "1"; the discount is the visit's SDISC.
ReceiptTotals slipTotals(const db::Query &lines, const QString &taxSystem, double sdisc);

// " " + each non-empty trimmed part, in order.
QString joinedWithBlanks(const QStringList &parts);
// Each non-empty trimmed value with its prefix, in order.
QString prefixedParts(const QList<QPair<QString, QString>> &prefixAndValue);

QString clinicAddressLine(const db::Query &clinic);
QString clinicContactLine(const db::Query &clinic, const QString &telPrefix);
// Empty when the clinic has no tax ID.
QString taxIdLine(const QString &taxId, bool english);
// The next-appointment line, or "." when the visit has no appointment date.
QString appointmentLine(const db::Query &visit, const QString &prefix);

// Patient address as two lines (A4 and Letter receipts) or one line (the others and slips).
QStringList patientAddressTwoLines(const db::Query &customer);
QString patientAddressOneLine(const db::Query &customer);

// "<" + the total in words + ">", the total first formatted by the form's mask.
QString amountInWords(double total, const QString &mask, bool english);

} // namespace printouts
