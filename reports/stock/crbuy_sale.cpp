/*
 * Builds one report that shows either purchases or sales, line by line; the direction is read from
 * a global at activation and kept in m_mode. That value then picks the tables, the tax digit, the
 * title and the caption of the party column. statement() joins headers to their lines for the
 * rows, while discountStatement() reads the headers alone. Both take their filter from
 * conditions(), so they cover the same date range and tax kind.
 */
#include "reports/stock/crbuy_sale.h"

#include "core/Globals.h"
#include "db/Dialect.h"
#include "db/QueryModel.h"

#include <QButtonGroup>

using reports::Field;

// Sets only what purchases and sales share, because m_mode is still 0 here; firstActivation()
// replaces the title given to the base.
Trbuy_sale::Trbuy_sale(QWidget *parent)
    : LineUseReport(QStringLiteral("rbuy_sale"), QStringLiteral("  รายงานการซื้อ - ขาย"), 4, parent)
{
    policies.confirmation = false;
    lineTotalField = QStringLiteral("Total_vat");
    lineTaxField = QStringLiteral("Total_rate_vat");
    landscapeOmitsDisc = true;
    // The names go by position: number, date, party, item, quantity, unit price, discount, sum,
    // tax, total. Each has to match a name that fields() gives to a result column.
    roles = {QStringLiteral("INV_NO"),         QStringLiteral("INV_DATE"),
             QStringLiteral("CUST_NO"),        QStringLiteral("PRO_NAME"),
             QStringLiteral("PRO_QTY"),        QStringLiteral("UNIT_PRICE"),
             QStringLiteral("DISCOUNT"),       QStringLiteral("Total_price"),
             QStringLiteral("Total_rate_vat"), QStringLiteral("Total_vat")};
}

QVector<Field> Trbuy_sale::fields()
{
    QVector<Field> f = {{QStringLiteral("INV_NO"), QStringLiteral("h.inv_no")},
                        {QStringLiteral("INV_DATE"), QStringLiteral("h.inv_date")},
                        {QStringLiteral("CUST_NO"), QStringLiteral("h.cust_no")},
                        {QStringLiteral("CUST_DISC"), QStringLiteral("h.cust_disc")}};
    const QStringList lineColumns = {
        "AUTO",     "INV_NO_1",   "OF_NO",   "INV_REF",   "INV_DATE_1", "INV_TIME", "CUST_NO_1",
        "PRO_NO",   "PRO_NAME",   "ATTRIB",  "ATTRIB2",   "PRO_QTY",    "PRO_SALE", "PRO_RESULT",
        "PRO_UNIT", "UNIT_PRICE", "EARN",    "WARN_DATE", "EXP_DATE",   "DISCOUNT", "V_STATUS",
        "PRICE",    "S_PRICE",    "FG_BILL", "P_BILL",    "TAX_RATE",   "TAX",      "OLD_TOTAL",
        "TOTAL",    "CUT_STOCK",  "STK_POST"};
    // Line columns whose names the header also uses carry the suffix _1, which keeps the result
    // names distinct. It is cut off again for the SQL: INV_DATE_1 reads l.inv_date, while ATTRIB2
    // stays l.attrib2.
    for (const QString &c : lineColumns) {
        QString column = c.toLower();
        if (column.endsWith(QLatin1String("_1")))
            column.chop(2);
        f.append({c, QStringLiteral("l.") + column});
    }
    // Second names for columns already selected, since roles and the grid ask for these: l.tax
    // arrives both as TAX and as Total_rate_vat.
    f.append({QStringLiteral("Total_rate_vat"), QStringLiteral("l.tax")});
    f.append({QStringLiteral("Total_vat"), QStringLiteral("l.total")});
    // Worked out from quantity and unit price alone, so 3 at 20 gives 60 whatever the line's
    // discount; Total_price is the stored l.price.
    f.append({QStringLiteral("Tt_price"), QStringLiteral("l.pro_qty * l.unit_price")});
    f.append({QStringLiteral("Total_price"), QStringLiteral("l.price")});
    return f;
}

void Trbuy_sale::firstActivation()
{
    // Blank or non-numeric text converts to 0, and any value other than 1 is handled as purchases.
    m_mode = my_buy_sale_mode.trimmed().toInt();
    const bool sales = m_mode == 1;
    m_partyCaption = sales ? QStringLiteral("ลูกค้า") : QStringLiteral("ผู้ขาย");
    policies.csvThai = sales ? QStringLiteral("Report_Sale.csv") : QStringLiteral("Report_Buy.csv");
    policies.csvEnglish.clear(); // the same name whatever the language
    setTitle(sales ? QStringLiteral("รายการขาย-จำหน่าย ยา - เวชภัณฑ์")
                   : QStringLiteral("รายการซื้อ-นำเข้า ยา - เวชภัณฑ์"));
    using reports::gridColumn;
    setGridColumns(
        {gridColumn(QStringLiteral("INV_NO"), QStringLiteral("เลขใบสำคัญ"), 110),
         gridColumn(QStringLiteral("INV_DATE"), QStringLiteral("วันที่"), 90),
         gridColumn(QStringLiteral("CUST_NO"), m_partyCaption, 80),
         gridColumn(QStringLiteral("PRO_NAME"), QStringLiteral("รายการสินค้า"), 260),
         gridColumn(QStringLiteral("PRO_QTY"), QStringLiteral("จำนวน"), 70, reports::rightAligned),
         gridColumn(QStringLiteral("PRO_UNIT"), QStringLiteral("หน่วยนับ")),
         gridColumn(QStringLiteral("UNIT_PRICE"), QStringLiteral("ราคา/หน่วย"), 90,
                    reports::rightAligned),
         gridColumn(QStringLiteral("DISCOUNT"), QStringLiteral("ลด%"), 60, reports::rightAligned),
         gridColumn(QStringLiteral("Total_price"), QStringLiteral("รวม"), 90,
                    reports::rightAligned),
         gridColumn(QStringLiteral("Total_rate_vat"), QStringLiteral("มูลค่าภาษี"), 90,
                    reports::rightAligned),
         gridColumn(QStringLiteral("Total_vat"), QStringLiteral("รวมสุทธิ"), 100,
                    reports::rightAligned)},
        {QStringLiteral("PRO_UNIT")});
    LineUseReport::firstActivation();
}

QString Trbuy_sale::headerTable() const
{
    return m_mode == 1 ? QStringLiteral("invoice") : QStringLiteral("order0");
}

// The fifth character of a document number tells direction and tax kind together: 1 or 2 for
// sales, 3 or 4 for purchases, the higher of each pair being VAT. With no button checked,
// checkedId() is -1 and the lower digit is used.
QString Trbuy_sale::taxDigit() const
{
    const bool vat = taxKind->checkedId() == 1;
    if (m_mode == 1)
        return vat ? QStringLiteral("2") : QStringLiteral("1");
    return vat ? QStringLiteral("4") : QStringLiteral("3");
}

// The prefix is "h." in the join, where both tables have inv_no and inv_date and a bare name would
// be ambiguous, and empty when the header table is read alone. Whoever uses this text must also
// bind the range and mtax.
QString Trbuy_sale::conditions(const QString &header) const
{
    return rangeCondition(header + QStringLiteral("Inv_date")) +
           QStringLiteral(" and %1(%2Inv_No,5,1) = :mtax ").arg(dialect().substr(), header);
}

void Trbuy_sale::statement()
{
    const QString lines = m_mode == 1 ? QStringLiteral("invoice1") : QStringLiteral("order1");
    // Ordered by document and line entry, so that a document's lines stay in one group.
    Query1->addSql(QStringLiteral("select ") + reports::selectList(fields()) +
                   QStringLiteral(" from ") + headerTable() + QStringLiteral(" h, ") + lines +
                   QStringLiteral(" l where h.inv_no = l.inv_no and ") +
                   conditions(QStringLiteral("h.")) +
                   QStringLiteral(" order by h.inv_no, l.auto "));
    bindRange(*Query1);
    Query1->setParam(QStringLiteral("mtax"), taxDigit());
}

void Trbuy_sale::discountStatement(db::Query &query)
{
    // Without the join, a document with three lines gives its discount once, not three times.
    query.addSql(QStringLiteral("select discount as \"DISCOUNT\" from ") + headerTable() +
                 QStringLiteral(" where ") + conditions(QString()));
    bindRange(query);
    query.setParam(QStringLiteral("mtax"), taxDigit());
}
