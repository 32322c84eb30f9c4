#include "printouts/documents/DocumentPrintForm.h"
#include "core/Globals.h"
#include "core/OlderFile.h"
#include "core/text/DocumentNumber.h"
#include "platform/text/FormatFloat.h"
#include "platform/ui/Guard.h"

namespace printouts
{

namespace
{
const QString money = QStringLiteral("##,###,##0.00");
}

DocumentPrintForm::DocumentPrintForm(const QString &className, const QString &reportName,
                                     const QString &connString, QWidget *parent)
    : PrintForm(className, reportName, connString, parent), Query1(&Database1, this),
      Query2(&Database1, this), Query3(&Database1, this), queryOf(&Database1, this),
      m_docNo(my_print_doc_no), m_docKind(my_print_doc_kind), m_formKind(my_print_form_kind)
{
    setDocumentNumber(m_docNo);
    setPreviewCaption(className, QStringLiteral("QRLabel1"));
    Query1.setObjectName(QStringLiteral("Query1"));
    Query2.setObjectName(QStringLiteral("Query2"));
    Query3.setObjectName(QStringLiteral("Query3"));
    queryOf.setObjectName(QStringLiteral("queryOf"));
}

void DocumentPrintForm::openDocument(const QString &headerTable, const QString &lineTable,
                                     const QString &partyTable)
{
    Query1.setSql(QStringLiteral("select * from %1 where Inv_No = :mInv_No ").arg(headerTable));
    Query1.setParam(QStringLiteral("mInv_No"), m_docNo);
    Query1.open();
    Query2.setSql(
        QStringLiteral("select * from %1 where Inv_No = :mInv_No order by auto ").arg(lineTable));
    Query2.setParam(QStringLiteral("mInv_No"), m_docNo);
    Query2.open();
    Query3.setSql(QStringLiteral("select * from %1 where Cust_No =:mCust_No ").arg(partyTable));
    Query3.setParam(QStringLiteral("mCust_No"), Query1.text(QStringLiteral("cust_no")));
    Query3.open();
    queryOf.setSql(QStringLiteral("select * from norvasys "));
    queryOf.open();
    m_report.setData(Query2.recordCount(),
                     [this](int row, const QString &field) { return Query2.value(row, field); });
}

void DocumentPrintForm::loadLogo()
{
    el(QStringLiteral("QRImage1")).loadImage(m_appPath + QStringLiteral("logo.bmp"));
}

void DocumentPrintForm::fillClinicHeader(bool englishTaxId, bool logo,
                                         const QStringList &movingWithLogo)
{
    setText(QStringLiteral("QRLabel20"), queryOf.text(QStringLiteral("of_name")));
    setText(QStringLiteral("QRLabel21"), documentClinicAddress(queryOf));
    setText(QStringLiteral("QRLabel22"), documentClinicContact(queryOf, QStringLiteral(" Tel. ")));
    setText(QStringLiteral("QRLabel30"),
            documentTaxIdLine(queryOf.text(QStringLiteral("of_taxid")), englishTaxId));
    setShown(QStringLiteral("QRLabel30"), true);

    report::Element &image = el(QStringLiteral("QRImage1"));
    image.enabled = logo;
    const double besideLogo = image.rect.right() + 2;
    for (const QString &name : movingWithLogo)
        el(name).setLeft(logo ? besideLogo : image.rect.left());
}

void DocumentPrintForm::fillDocumentHeader()
{
    setText(QStringLiteral("custNo"), Query1.text(QStringLiteral("cust_no")));
    setText(QStringLiteral("custName"), Query1.text(QStringLiteral("cust_name")));
    setText(QStringLiteral("refOrder"), Query1.text(QStringLiteral("ref_order")));
    setText(QStringLiteral("invDate"), Query1.text(QStringLiteral("inv_date")));
    setText(QStringLiteral("saleNo"), Query1.text(QStringLiteral("sale_no")));
    setText(QStringLiteral("custCre"), Query1.text(QStringLiteral("cust_cre")));
    setText(QStringLiteral("dueDate"), Query1.text(QStringLiteral("due_date")));
    setText(QStringLiteral("QRDBText13"),
            Query1.isEmpty() ? QString()
                             : QString::number(Query1.number(QStringLiteral("tax_rate")), 'g', 15));
    setText(QStringLiteral("QRLabel57"), PrintedDocumentNumber(m_docNo));
    const QStringList address = documentPartyAddress(Query3);
    setText(QStringLiteral("QRLabel13"), address.at(0));
    setText(QStringLiteral("QRLabel18"), address.at(1));
}

void DocumentPrintForm::fillTotals(bool taxPrinted, bool discountPrinted)
{
    const DocumentPrintTotals &t = m_totals;
    setText(QStringLiteral("QRLabel56"), text::formatFloat(money, t.net_sum));
    setText(QStringLiteral("QRLabel54"),
            taxPrinted ? text::formatFloat(money, t.tax_sum) : QString());
    setText(QStringLiteral("QRLabel55"),
            discountPrinted ? text::formatFloat(money, t.header_discount) : QString());
    setText(QStringLiteral("QRLabel59"), text::formatFloat(money, t.after_discount));
    setText(QStringLiteral("QRLabel53"), text::formatFloat(money, t.grand_total));
}

void DocumentPrintForm::requireConnection(const QString &message) const
{
    // A path that names no file would open, and so create, an empty database in its place.
    if (Database1.connString().trimmed().isEmpty() || !olderfile::present())
        ui::fail(message);
}

} // namespace printouts
