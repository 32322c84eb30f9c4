/*
 * Turns the rows of one visit into the amounts and text lines a receipt prints. Both totals
 * functions rest on sumLines and differ in when they take tax or discount; the rest build header
 * texts, leaving out most empty fields together with their separators. No state is kept between
 * calls, so a reprint starts from zero.
 */
#include "printouts/receipts/ReceiptData.h"
#include "core/ClinicSettings.h"
#include "core/VisitLineMoney.h"
#include "core/text/BahtText.h"
#include "db/Query.h"
#include "platform/text/FormatFloat.h"

namespace printouts
{

namespace
{

// Net sum and tax of the lines in their query order; tax only when asked for.
ReceiptTotals sumLines(const db::Query &lines, bool withTax)
{
    ReceiptTotals t;
    for (int row = 0; row < lines.recordCount(); ++row) {
        const double net = clinic::lineNet(lines.value(row, QStringLiteral("qty")).toDouble(),
                                           lines.value(row, QStringLiteral("p_peru")).toDouble(),
                                           lines.value(row, QStringLiteral("disc")).toDouble());
        const double rate = lines.value(row, QStringLiteral("tax_rate")).toDouble();
        // The rate is a percentage on top of the net: a line net of 200 at 7 adds 14 to tax and
        // 200 to netSum.
        if (withTax && rate > 0)
            t.tax += net * rate / 100;
        t.netSum += net;
    }
    return t;
}

QString trimmed(const db::Query &q, const char *field)
{
    return q.text(QString::fromLatin1(field)).trimmed();
}

} // namespace

ReceiptTotals receiptTotals(const db::Query &lines, bool vatMode, double headerDiscount)
{
    // Without lines the header discount is dropped as well, so the total is 0 and not minus the
    // discount.
    if (lines.isEmpty())
        return {};
    ReceiptTotals t = sumLines(lines, vatMode);
    if (vatMode) {
        // Here discount stays 0, so afterDiscount() equals netSum.
        t.total = t.netSum + t.tax;
    } else {
        t.discount = headerDiscount;
        t.total = t.netSum - t.discount;
    }
    return t;
}

// Unlike receiptTotals, keeps the discount in the result even with no lines or under VAT, where
// the total leaves it out.
ReceiptTotals slipTotals(const db::Query &lines, const QString &taxSystem, double sdisc)
{
    const clinic::TaxMode tax = clinic::TaxMode::of(taxSystem);
    ReceiptTotals t;
    if (!lines.isEmpty())
        t = sumLines(lines, tax.isVatCode());
    t.discount = sdisc;
    t.total = tax.isVat() ? t.netSum + t.tax : t.netSum - sdisc;
    return t;
}

// A non-empty result starts with a blank: "A", "", " B" gives " A B".
QString joinedWithBlanks(const QStringList &parts)
{
    QString out;
    for (const QString &p : parts)
        if (!p.trimmed().isEmpty())
            out += ' ' + p.trimmed();
    return out;
}

// Separators belong to the prefixes, so an empty value takes its label away with it.
QString prefixedParts(const QList<QPair<QString, QString>> &prefixAndValue)
{
    QString out;
    for (const auto &[prefix, value] : prefixAndValue)
        if (!value.trimmed().isEmpty())
            out += prefix + value.trimmed();
    return out;
}

QString clinicAddressLine(const db::Query &clinic)
{
    return joinedWithBlanks({clinic.text("of_add1"), clinic.text("of_add2"), clinic.text("of_add4"),
                             clinic.text("of_zip")});
}

QString clinicContactLine(const db::Query &clinic, const QString &telPrefix)
{
    return prefixedParts({{telPrefix, clinic.text("of_tel")},
                          {QStringLiteral(" Fax. "), clinic.text("of_fax")},
                          {QStringLiteral(" Email : "), clinic.text("of_email")}});
}

QString taxIdLine(const QString &taxId, bool english)
{
    if (taxId.trimmed().isEmpty())
        return QString();
    return (english ? QStringLiteral("Tax ID. ") : QStringLiteral("เลขประจำตัวผู้เสียภาษี  ")) + taxId;
}

// Only app_date decides whether the line prints; time and purpose are added as stored.
QString appointmentLine(const db::Query &visit, const QString &prefix)
{
    if (trimmed(visit, "app_date").isEmpty())
        return QStringLiteral(".");
    return prefix + visit.text("app_date") + QStringLiteral("  เวลา ") + visit.text("app_time") +
           QStringLiteral(" เพื่อ") + visit.text("app_for");
}

// Always returns two entries, either of which may be empty. The zip code prints only behind a
// filled cust_add4.
QStringList patientAddressTwoLines(const db::Query &customer)
{
    QString first = trimmed(customer, "cust_add1");
    if (!trimmed(customer, "cust_add2").isEmpty())
        first += QStringLiteral("  ") + trimmed(customer, "cust_add2");
    QString second = trimmed(customer, "cust_add4");
    if (!second.isEmpty() && !trimmed(customer, "cust_zip").isEmpty())
        second += QStringLiteral("  ") + trimmed(customer, "cust_zip");
    return {first, second};
}

QString patientAddressOneLine(const db::Query &customer)
{
    QString line = trimmed(customer, "cust_add1");
    for (const char *field : {"cust_add2", "cust_add4", "cust_zip"})
        if (!trimmed(customer, field).isEmpty())
            line += QStringLiteral("  ") + trimmed(customer, field);
    return line;
}

// The words are made from the masked text, not from the double, so they follow the mask's
// rounding.
QString amountInWords(double total, const QString &mask, bool english)
{
    const QString amount = text::formatFloat(mask, total);
    return '<' + (english ? EngBahtText(amount) : ThaiBahtText(amount)) + '>';
}

} // namespace printouts
