/*
 * Builds the drug-use report from visits in service and their lines in service1, limited to a date
 * range and one tax kind. The constructors name the result columns that the base class is to use
 * for totals and layouts, and fields() supplies those names in the query. statement() fetches the
 * lines and discountStatement() the visit discounts; bindLineConditions() fills the parameters of
 * both, so their conditions have to keep the same parameter names.
 */
#include "reports/stock/crep_drug.h"

#include "core/Globals.h"
#include "db/Dialect.h"

#include <QButtonGroup>

using reports::Field;

// The delegated constructor finishes first, so the policies and roles are already set when the
// grid columns are added here.
Trep_drug::Trep_drug(QWidget *parent) : Trep_drug(QStringLiteral("rep_drug"), 4, parent)
{
    using reports::gridColumn;
    setGridColumns(
        {gridColumn(QStringLiteral("SERV_NO"), QStringLiteral("เลขใบสำคัญ"), 110),
         gridColumn(QStringLiteral("SERV_DATE"), QStringLiteral("วันที่"), 90),
         gridColumn(QStringLiteral("CUST_NO"), QStringLiteral("ลูกค้า"), 80),
         gridColumn(QStringLiteral("DESCRIP"), QStringLiteral("รายการสินค้า"), 260),
         gridColumn(QStringLiteral("QTY"), QStringLiteral("จำนวน"), 70, reports::rightAligned),
         gridColumn(QStringLiteral("U_NAME"), QStringLiteral("หน่วยนับ")),
         gridColumn(QStringLiteral("P_PERU"), QStringLiteral("ราคา/หน่วย"), 90,
                    reports::rightAligned),
         gridColumn(QStringLiteral("DISC"), QStringLiteral("ลด%"), 60, reports::rightAligned),
         gridColumn(QStringLiteral("SUM"), QStringLiteral("รวม"), 90, reports::rightAligned),
         gridColumn(QStringLiteral("TAX"), QStringLiteral("มูลค่าภาษี"), 90, reports::rightAligned),
         gridColumn(QStringLiteral("TOTAL"), QStringLiteral("รวมสุทธิ"), 100, reports::rightAligned)},
        {QStringLiteral("U_NAME")});
}

// Holds the setup that does not depend on the grid, so a report with another object name or number
// of previews can start from it and set its own columns.
Trep_drug::Trep_drug(const QString &objectName, int previews, QWidget *parent)
    : LineUseReport(objectName, QStringLiteral("  รายงานการใช้ยา - เวชภัณฑ์"), previews, parent)
{
    policies.csvThai = QStringLiteral("รายงานการใช้ยา เวชภัณฑ์.csv");
    policies.csvEnglish = QStringLiteral("Report_.csv");
    lineTotalField = QStringLiteral("TOTAL");
    lineTaxField = QStringLiteral("TAX");
    // The order is fixed: number, date, customer, item, quantity, unit price, discount, sum, tax,
    // total. DISC is the line's own discount; the visit's is DISCOUNT and has no place here.
    roles = {QStringLiteral("SERV_NO"), QStringLiteral("SERV_DATE"), QStringLiteral("CUST_NO"),
             QStringLiteral("DESCRIP"), QStringLiteral("QTY"),       QStringLiteral("P_PERU"),
             QStringLiteral("DISC"),    QStringLiteral("SUM"),       QStringLiteral("TAX"),
             QStringLiteral("TOTAL")};
}

// The customer name is optional and goes last, so asking for it does not move the other columns.
// statement() leaves it out.
QVector<Field> Trep_drug::fields(bool withCustomerName)
{
    QVector<Field> f = {{QStringLiteral("SERV_NO"), QStringLiteral("service.serv_no")},
                        {QStringLiteral("SERV_DATE"), QStringLiteral("service.serv_date")},
                        {QStringLiteral("CUST_NO"), QStringLiteral("service.cust_no")},
                        {QStringLiteral("DISCOUNT"), QStringLiteral("service.discount")},
                        {QStringLiteral("SPR_NO"), QStringLiteral("service1.spr_no")},
                        {QStringLiteral("DESCRIP"), QStringLiteral("service1.descrip")},
                        {QStringLiteral("QTY"), QStringLiteral("service1.qty")},
                        {QStringLiteral("U_NAME"), QStringLiteral("service1.u_name")},
                        {QStringLiteral("P_PERU"), QStringLiteral("service1.p_peru")},
                        {QStringLiteral("DISC"), QStringLiteral("service1.disc")},
                        {QStringLiteral("SUM"), QStringLiteral("service1.sum")},
                        {QStringLiteral("TAX_RATE"), QStringLiteral("service1.tax_rate")},
                        {QStringLiteral("TAX"), QStringLiteral("service1.tax")},
                        {QStringLiteral("TOTAL"), QStringLiteral("service1.total")}};
    if (withCustomerName)
        f.append({QStringLiteral("CUST_NAME"), QStringLiteral("service.cust_name")});
    return f;
}

// This digit is compared with the fifth character of the visit number. Only button id 1 gives "2";
// with nothing checked the id is -1 and the result is "1".
QString Trep_drug::taxDigit() const
{
    return taxKind->checkedId() == 1 ? QStringLiteral("2") : QStringLiteral("1");
}

void Trep_drug::firstActivation()
{
    setTitle(QStringLiteral("การใช้ยา - เวชภัณฑ์"));
    LineUseReport::firstActivation();
}

// The columns are qualified with service because service1 has a serv_no too, and a bare name would
// be ambiguous in the join. The text holds only placeholders; bindLineConditions() has to follow
// on the same query.
QString Trep_drug::lineConditions() const
{
    return rangeCondition(QStringLiteral("service.Serv_date")) +
           QStringLiteral(" and %1(service.Serv_No,5,1) = :mtax ").arg(dialect().substr());
}

void Trep_drug::bindLineConditions(db::Query &query) const
{
    bindRange(query);
    query.setParam(QStringLiteral("mtax"), taxDigit());
}

void Trep_drug::statement()
{
    // Ordered by visit and line entry, so that a visit's lines stay together in its group.
    Query1->addSql(
        QStringLiteral("select ") + reports::selectList(fields(false)) +
        QStringLiteral(" from service, service1 where service.serv_no = service1.serv_no and ") +
        lineConditions() + QStringLiteral(" order by service.serv_no, service1.auto "));
    bindLineConditions(*Query1);
}

void Trep_drug::discountStatement(db::Query &query)
{
    // Reads the visits alone, so a visit with three lines gives its discount once, whereas the
    // join in statement() repeats it on all three rows.
    query.addSql(QStringLiteral("select discount as \"DISCOUNT\" from service where ") +
                 rangeCondition(QStringLiteral("Serv_date")) +
                 QStringLiteral(" and %1(Serv_No,5,1) = :mtax ").arg(dialect().substr()));
    // The condition above is written without table prefixes but has the same parameters as
    // lineConditions(), so the same binding fits. A parameter renamed in one place must be renamed
    // in the other.
    bindLineConditions(query);
}
