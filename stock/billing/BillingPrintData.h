#pragma once
// What a billing print prints, copied from the billing window when its button is pressed: the
// print never reads the window again, so re-running or closing the window while the preview
// is open changes nothing on paper.

#include "stock/billing/BillingMoney.h"

#include <QList>
#include <QString>

namespace db
{
class Query;
}

namespace billing
{

// One document (visit or stock receipt) of a bill group.
struct BilledDocument {
    QString number, date, dueDate;
    Money amount; // rounded to two decimals
};

// The bill group of the billing note and the receipt.
struct DebtorBill {
    QString bill;         // the bill group (pbill)
    QString customerName; // CUST_NAME of the bill list's current row
    QString payerAddress; // the customer's address line (the receipt only)
    QList<BilledDocument> documents;
    Money total;
};

// One row of a bill list report.
struct BillListRow {
    QString bill, name;
    Money amount;
};

// A bill list report: its rows, its grand total and the bill group of the current row, whose
// characters name the month of the period line.
struct BillList {
    QList<BillListRow> rows;
    Money total;
    QString currentBill;
};

// The clinic lines of the billing note and the receipt, from the settings row.
struct ClinicLines {
    QString name;    // OF_NAME and one blank
    QString address; // OF_ADD1, then " " and each further part that is not empty
    QString contact; // " Tel. ", " Fax. ", " Email : " parts that are not empty
};
ClinicLines clinicLines(const db::Query &norvasys);

// The address of a customer row: cust_add1, then " " and each of cust_add2, cust_add4 and
// cust_zip that is not empty (not trimmed).
QString customerAddress(const db::Query &customer);

// "<" + the amount in Thai words + ">".
QString amountInWords(const Money &total);

// The month name of a two-digit month: "01" มกราคม to "11" พฤศจิกายน, any other value ธันวาคม.
QString thaiMonthName(const QString &month);
// "เดือน " + the month name + " พ.ศ. 25" + the year digits.
QString periodLine(const QString &month, const QString &yearDigits);

} // namespace billing
