#include "printouts/receipts/ReceiptForm.h"
#include "core/Globals.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

namespace printouts
{

ReceiptForm::ReceiptForm(const QString &className, const QString &reportName, QWidget *parent)
    : QWidget(parent), Database1(my_conn_string, className), Query1(&Database1, this),
      Query2(&Database1, this), Query_Cust(&Database1, this), Query_Clinic(&Database1, this),
      Query_Sys(&Database1, this), m_report(reportName)
{
    setObjectName(className);
    Query1.setObjectName(QStringLiteral("Query1"));
    Query2.setObjectName(QStringLiteral("Query2"));
    Query_Cust.setObjectName(QStringLiteral("Query_Cust"));
}

ReceiptForm::~ReceiptForm()
{
    Query1.close();
    Query2.close();
    Query_Cust.close();
    Query_Clinic.close();
    Query_Sys.close();
    Database1.close();
}

report::Document ReceiptForm::render()
{
    return m_report.render();
}

void ReceiptForm::preview()
{
    const report::Document document = render();
    const QString title = el(QStringLiteral("title")).text.trimmed();
    ui::preview(document, title.isEmpty() ? QStringLiteral("ใบเสร็จรับเงิน") : title);
}

void ReceiptForm::openVisit(const QString &sql, const QString &param, const QString &servNo)
{
    m_report.fileName = servNo; // a print to file is named after the visit
    Query1.setSql(sql);
    Query1.setParam(param, servNo);
    Query1.open();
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
    m_report.setData(Query2.recordCount(),
                     [this](int row, const QString &field) { return Query2.value(row, field); });
}

void ReceiptForm::loadLogo(const QString &path)
{
    el(QStringLiteral("logo")).loadImage(path);
}

report::Element &ReceiptForm::el(const QString &name)
{
    report::Element *e = m_report.element(name);
    if (!e)
        ui::fail(QStringLiteral("%1: no element %2").arg(objectName(), name));
    return *e;
}

} // namespace printouts
