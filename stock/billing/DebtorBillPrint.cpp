/*
 * Builds and fills the fields that the two prints of a debtor bill group have in common. A derived
 * print calls addTitleAndNumber and addTotalLines while it lays out its page, which creates named
 * fields, some of them empty; fillBill later puts the values in by those same names. The names
 * therefore have to agree on both sides.
 */
#include "stock/billing/DebtorBillPrint.h"
#include "core/Globals.h"

namespace billing
{

namespace
{
constexpr Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
constexpr double pageWidth = 190; // A4 less the 10 mm margins
} // namespace

DebtorBillPrint::DebtorBillPrint(const QString &className, const QString &title,
                                 const DebtorBill &bill, QWidget *parent)
    : PrintForm(className, QStringLiteral("QuickRep1"), my_conn_string, parent),
      queryOf(&Database1, this), m_bill(bill), m_title(title)
{
    setPreviewCaption(title);
    queryOf.setObjectName(QStringLiteral("queryOf"));
}

void DebtorBillPrint::addTitleAndNumber(report::Band &h, const QString &dateLine)
{
    h.addText(QStringLiteral("QRLabel1"), QRectF(0, 0, pageWidth, 9), m_title,
              captionFont(18, true), Qt::AlignHCenter | Qt::AlignVCenter);
    h.addText(QStringLiteral("QRLabel2"), QRectF(130, 10, 16, 7), QStringLiteral("เลขที่"),
              captionFont(14, true));
    // Empty until fillBill sets it. The block ends at 146 + 44 = 190, the full page width.
    h.addText(QStringLiteral("billNo"), QRectF(146, 10, 44, 7), QString(), captionFont(14), right);
    h.addText(QStringLiteral("QRLabel3"), QRectF(130, 17, 16, 7), QStringLiteral("วันที่   "),
              captionFont(14, true));
    h.addText(QStringLiteral("dateLine"), QRectF(146, 17, 44, 7), dateLine, captionFont(14), right);
}

void DebtorBillPrint::addTotalLines(report::Band &f)
{
    f.addLine(QStringLiteral("QRShape2"), 0, 0.5, pageWidth, 0.5);
    // The words grow with the amount, so the text shrinks to stay within its 118 mm and clear of
    // the total's caption, which starts there.
    f.addText(QStringLiteral("amountWords"), QRectF(0, 1.5, 118, 8), QString(), captionFont(16))
        .shrinkToFit = true;
    f.addText(QStringLiteral("QRLabel9"), QRectF(118, 1.5, 22, 8), QStringLiteral("รวมเงิน"),
              captionFont(14, true), right);
    f.addText(QStringLiteral("groupTotal"), QRectF(140, 1.5, 38, 8), QString(),
              captionFont(14, true), right);
    f.addText(QStringLiteral("QRLabel10"), QRectF(179, 1.5, 11, 8), QStringLiteral("บาท"),
              captionFont(14, true));
    f.addLine(QStringLiteral("QRShape3"), 0, 10.5, pageWidth, 10.5);
}

// Also sets clinicName, clinicAddress, clinicContact and custName, which are not created in this
// class; the derived print has to add fields with these names.
ClinicLines DebtorBillPrint::fillBill(const std::function<void(db::Query &settings)> &readSettings)
{
    queryOf.setSql(QStringLiteral("select * from norvasys "));
    queryOf.open();
    // Runs before the close, while the settings row can still be read; an empty function is
    // skipped.
    if (readSettings)
        readSettings(queryOf);
    const ClinicLines clinic = clinicLines(queryOf);
    queryOf.close();
    setText(QStringLiteral("billNo"), m_bill.bill);
    setText(QStringLiteral("clinicName"), clinic.name);
    setText(QStringLiteral("clinicAddress"), clinic.address);
    setText(QStringLiteral("clinicContact"), clinic.contact);
    setText(QStringLiteral("custName"), m_bill.customerName);
    setText(QStringLiteral("amountWords"), amountInWords(m_bill.total));
    setText(QStringLiteral("groupTotal"), m_bill.total.text(printMoney));
    setDocumentData(m_report, m_bill.documents);
    return clinic;
}

} // namespace billing
