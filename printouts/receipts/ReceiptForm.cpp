/*
 * Opens the queries a receipt reads and feeds the visit's lines to the report. All five queries
 * share Database1; openVisit fetches the single rows, openLinesInOrder the detail lines.
 */
#include "printouts/receipts/ReceiptForm.h"
#include "core/Globals.h"

namespace printouts
{

ReceiptForm::ReceiptForm(const QString &className, const QString &reportName, QWidget *parent)
    : PrintForm(className, reportName, my_conn_string, parent), Query1(&Database1, this),
      Query2(&Database1, this), Query_Cust(&Database1, this), Query_Clinic(&Database1, this),
      Query_Sys(&Database1, this)
{
    setPreviewCaption(QStringLiteral("ใบเสร็จรับเงิน"), QStringLiteral("title"));
    Query1.setObjectName(QStringLiteral("Query1"));
    Query2.setObjectName(QStringLiteral("Query2"));
    Query_Cust.setObjectName(QStringLiteral("Query_Cust"));
}

void ReceiptForm::openVisit(const QString &sql, const QString &param, const QString &servNo)
{
    setDocumentNumber(servNo);
    Query1.setSql(sql);
    Query1.setParam(param, servNo);
    Query1.open();
    // Query1 must already be open here: its cust_no selects the patient.
    Query_Cust.setSql(QStringLiteral("select * from customer where Cust_No = :mCust_No "));
    Query_Cust.setParam(QStringLiteral("mCust_No"), Query1.text(QStringLiteral("cust_no")));
    Query_Cust.open();
    Query_Clinic.setSql(QStringLiteral("select * from norvasys"));
    Query_Clinic.open();
    Query_Sys.setSql(QStringLiteral("select * from servsys"));
    Query_Sys.open();
}

void ReceiptForm::openLinesInOrder(const QString &servNo)
{
    Query2.setSql(
        QStringLiteral(" select * from service1 where serv_no =:p_serv_no order by auto "));
    Query2.setParam(QStringLiteral("p_serv_no"), servNo);
    Query2.open();
    // The report reads Query2 through this callback, row by row, so Query2 must stay open on the
    // same lines until the printing is done. Only the row count is taken now.
    m_report.setData(Query2.recordCount(),
                     [this](int row, const QString &field) { return Query2.value(row, field); });
}

void ReceiptForm::loadLogo(const QString &path)
{
    el(QStringLiteral("logo")).loadImage(path);
}

} // namespace printouts
