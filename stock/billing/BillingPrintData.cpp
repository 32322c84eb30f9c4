/*
 * Turns database rows, amounts and month digits into the text lines that the billing prints show.
 * The functions hold no state: each builds its text from its arguments, and both address builders
 * add a separating blank only in front of a part that has content.
 */
#include "stock/billing/BillingPrintData.h"
#include "core/text/BahtText.h"
#include "db/Query.h"
#include "printouts/documents/DocumentPrintFrame.h"

#include <QStringList>

namespace billing
{

ClinicLines clinicLines(const db::Query &norvasys)
{
    // Trims each settings field, so a field of blanks counts as empty below and leaves no gap: "12
    // Road", blank, blank, "10110" gives "12 Road 10110".
    const auto part = [&](const char *field) {
        return norvasys.text(QLatin1String(field)).trimmed();
    };
    ClinicLines lines;
    lines.name = part("of_name") + QLatin1Char(' ');
    lines.address = part("of_add1");
    for (const char *field : {"of_add2", "of_add4", "of_zip"})
        if (!part(field).isEmpty())
            lines.address += QLatin1Char(' ') + part(field);
    lines.contact = printouts::documentClinicContact(norvasys, QStringLiteral(" Tel. "));
    return lines;
}

QString customerAddress(const db::Query &customer)
{
    QString address = customer.text(QStringLiteral("cust_add1"));
    for (const char *field : {"cust_add2", "cust_add4", "cust_zip"}) {
        const QString value = customer.text(QLatin1String(field));
        if (!value.isEmpty())
            address += QLatin1Char(' ') + value;
    }
    return address;
}

QString amountInWords(const Money &total)
{
    // The pattern has two fixed decimals and no thousands separator, so 1234.5 goes to
    // ThaiBahtText as 1234.50.
    return QLatin1Char('<') + ThaiBahtText(total.text(QStringLiteral("#######0.00"))) +
           QLatin1Char('>');
}

QString thaiMonthName(const QString &month)
{
    static const QStringList names = {
        QStringLiteral("มกราคม"),  QStringLiteral("กุมภาพันธ์"), QStringLiteral("มีนาคม"),
        QStringLiteral("เมษายน"),  QStringLiteral("พฤษภาคม"), QStringLiteral("มิถุนายน"),
        QStringLiteral("กรกฎาคม"), QStringLiteral("สิงหาคม"),  QStringLiteral("กันยายน"),
        QStringLiteral("ตุลาคม"),   QStringLiteral("พฤศจิกายน")};
    // The match is on text, "01" for index 0 up to "11" for index 10, so the caller must pass the
    // leading zero: "3" does not match "03" and falls through to the last name.
    for (int i = 0; i < names.size(); ++i)
        if (month == QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0')))
            return names.at(i);
    return QStringLiteral("ธันวาคม");
}

QString periodLine(const QString &month, const QString &yearDigits)
{
    // The century 25 is fixed here, so yearDigits holds the last two digits only: "67" prints as
    // 2567.
    return QStringLiteral("เดือน ") + thaiMonthName(month) + QStringLiteral(" พ.ศ. 25") + yearDigits;
}

} // namespace billing
