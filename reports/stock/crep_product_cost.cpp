/*
 * Lists the last receipt line of each product in scope with a cost price, a quantity on hand and
 * their product, and builds a second, separately priced list for the CSV file and the totals. A
 * run has two halves: statement() writes the grid's query into Query1, and afterRun() refills the
 * "cost" work table, reads it back through Query_Memory and sums it into the two labels. Both
 * halves take their rows from productRows() and their search text from scopeParams(), so they
 * cover the same products. The preview reads Query1 and the export reads Query_Memory, so both
 * depend on a finished run.
 */
#include "reports/stock/crep_product_cost.h"

#include "core/FormChrome.h"
#include "core/Globals.h"
#include "core/Language.h"
#include "core/text/CsvExport.h"
#include "core/text/DateText.h"
#include "platform/text/FormatFloat.h"
#include "platform/ui/Guard.h"
#include "registers/StockOnHandSets.h"
#include "reports/Logging.h"
#include "reports/stock/StockReportSupport.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

using reports::Field;

namespace
{

const QString money = QStringLiteral("###,###,##0.00");

// The one place that picks the Cost variant of the on-hand expression, so the grid query and the
// work table's read-back count stock in the same way. The argument is a column reference to be
// placed in SQL, such as o.pro_no, not a product code.
QString costOnHand(const QString &product)
{
    return stockonhand::onHandExpression(stockonhand::Variant::Cost, product);
}

// A null and an empty lot both count as no lot. The column name goes in twice through the same %1,
// so it must be a plain column reference.
QString hasLot(const QString &column)
{
    return QStringLiteral("(%1 is not null and %1 <> '')").arg(column);
}

} // namespace

Trep_product_cost::Trep_product_cost(QWidget *parent)
    : ReportFrame(QStringLiteral("rep_product_cost"), QStringLiteral(" ต้นทุนสินค้าคงเหลือ"), parent)
{
    policies.csvThai = QStringLiteral("ต้นทุนสินค้าคงเหลือ.csv");
    policies.csvEnglish = QStringLiteral("Report_Product_Cost.csv");
    policies.confirmation = false;
    policies.dateRange = false; // no date range: the pickers stay hidden when the window shows
    reports::hideDateRange(*this);
    // Parented to the window, which therefore deletes it. It shares the frame's connection, the
    // one afterRun() fills the work table through.
    Query_Memory = new db::Query(&connection(), this);
    Query_Memory->setObjectName(QStringLiteral("Query_Memory"));

    Label1 = chrome::named(new QLabel(QStringLiteral("ชื่อ ที่ต้องการค้นหา")), "Label1");
    Edit1 = chrome::named(new QLineEdit, "Edit1");
    Edit1->setFixedWidth(220);
    scopeChoice = new QButtonGroup(this);
    RadioGroup3 = chrome::radioGroup(
        "RadioGroup3", QStringLiteral("  จากสินค้า  "),
        {QStringLiteral("ทั้งหมด"), QStringLiteral("เฉพาะรหัสสินค้า"), QStringLiteral("เฉพาะชื่อสินค้า")},
        scopeChoice);
    chrome::setChoice(scopeChoice, 0);
    sortChoice = new QButtonGroup(this);
    // In English a third order "Group" is offered; it adds no order clause.
    const bool english = languageIsEnglish();
    RadioGroup2 = chrome::radioGroup(
        "RadioGroup2", english ? QStringLiteral(" Order by By ") : QStringLiteral(" จัด เรียงโดย  "),
        english ? QStringList{QStringLiteral("Product Name"), QStringLiteral("Product No"),
                              QStringLiteral("Group")}
                : QStringList{QStringLiteral("ชื่อ"), QStringLiteral("รหัส")},
        sortChoice);
    chrome::setChoice(sortChoice, 0);
    auto *search = new QVBoxLayout;
    search->addWidget(Label1);
    search->addWidget(Edit1);
    filterBar()->addWidget(RadioGroup3);
    filterBar()->addLayout(search);
    filterBar()->addWidget(RadioGroup2);
    connect(scopeChoice, &QButtonGroup::idClicked, this, &Trep_product_cost::RadioGroup3Click);
    // Enter in the search field only moves the focus to the run button; the report starts when
    // that button is pressed.
    connect(Edit1, &QLineEdit::returnPressed, this, [this] { Button2->setFocus(); });
    // The slot's name speaks of DBGrid2, but the grid it serves is DBGrid1, which shows the rows
    // of Query1.
    connect(DBGrid1, &QTableView::clicked, this, &Trep_product_cost::DBGrid2CellClick);

    Button2 = chrome::named(new QPushButton(QStringLiteral("ประมวลผล")), "Button2");
    buttonBar()->addWidget(Button2);
    connect(Button2, &QPushButton::clicked, this, &Trep_product_cost::RunCostReport);
    SpeedButton1 = makePreviewButton("SpeedButton1", QStringLiteral("รายงาน 1"), 1);
    Button1 = chrome::named(new QPushButton(QStringLiteral("Export CSV ข้อมูลสินค้าทั้งหมด")), "Button1");
    buttonBar()->addWidget(Button1);
    connect(Button1, &QPushButton::clicked, this, &Trep_product_cost::exportMemory);
    // The export button follows Query1: closing the query disables it here, and afterRun() enables
    // it again when the new run has rows.
    connect(Query1, &db::Query::closed, Button1, [this] { Button1->setEnabled(false); });
    buttonBar()->addWidget(new QLabel(QStringLiteral("รวม")));
    Label5 = chrome::named(new QLabel(QStringLiteral("0.00")), "Label5");
    Label2 = chrome::named(new QLabel(QStringLiteral("0.00")), "Label2");
    buttonBar()->addWidget(Label5);
    buttonBar()->addWidget(Label2);
    SpeedButton2 = makeCloseButton("SpeedButton2", QStringLiteral("เลิก"));
    if (english) {
        setWindowTitle(QStringLiteral(" Report Product"));
        SpeedButton1->setText(QStringLiteral("&Print"));
        Button1->setText(QStringLiteral("&Export to CSV"));
        SpeedButton2->setText(QStringLiteral("&Exit"));
        Label1->setText(QStringLiteral("Search for..."));
    }

    using reports::gridColumn;
    // The first argument of each column must match an alias in fields(). The three amount columns
    // are computed by the query, so renaming an alias there means changing it here and in design()
    // as well.
    setGridColumns({gridColumn(QStringLiteral("PRO_NO"), QStringLiteral("รหัส"), 130),
                    gridColumn(QStringLiteral("PRO_NAME"), QStringLiteral("ชื่อ"), 330),
                    gridColumn(QStringLiteral("PRO_UNIT"), QStringLiteral("หน่วยนับ"), 90),
                    gridColumn(QStringLiteral("m_unit_price"), QStringLiteral("ราคาทุน"), 120,
                               reports::rightAligned, money),
                    gridColumn(QStringLiteral("m_pro_total"), QStringLiteral("จำนวนที่มี"), 120,
                               reports::rightAligned, money),
                    gridColumn(QStringLiteral("m_cost"), QStringLiteral("ต้นทุน"), 130,
                               reports::rightAligned, money)});
}

// Pairs of result alias and SQL expression, read against the inner select x of statement(), which
// is where price and on_hand get their names. ATTRIB has no grid column but is printed in the
// preview, and UNIT_PRICE is read by design() for its sums.
QVector<Field> Trep_product_cost::fields()
{
    return {{QStringLiteral("PRO_NO"), QStringLiteral("pro_no")},
            {QStringLiteral("ATTRIB"), QStringLiteral("attrib")},
            {QStringLiteral("INV_NO"), QStringLiteral("inv_no")},
            {QStringLiteral("PRO_NAME"), QStringLiteral("pro_name")},
            {QStringLiteral("PRO_UNIT"), QStringLiteral("pro_unit")},
            {QStringLiteral("UNIT_PRICE"), QStringLiteral("unit_price")},
            {QStringLiteral("m_pro_total"), QStringLiteral("on_hand")},
            {QStringLiteral("m_unit_price"), QStringLiteral("price")},
            {QStringLiteral("m_cost"), QStringLiteral("price * on_hand")}};
}

// The expressions use the alias c, so they work only in a query that names the work table "cost
// c". Here unit_price is the price stored by fillStatement(), while m_unit_price is looked up
// again from the receipts by product code; m_sum_price multiplies the stored one.
QVector<Field> Trep_product_cost::memoryFields()
{
    const QString c = QStringLiteral("c.");
    return {
        {QStringLiteral("pro_no"), c + "pro_no"},
        {QStringLiteral("pro_name"), c + "pro_name"},
        {QStringLiteral("attrib"), c + "attrib"},
        {QStringLiteral("inv_no"), c + "inv_no"},
        {QStringLiteral("pro_unit"), c + "pro_unit"},
        {QStringLiteral("unit_price"), c + "unit_price"},
        {QStringLiteral("m_unit_price"), stockonhand::lastReceiptPrice(QStringLiteral("c.pro_no"))},
        {QStringLiteral("s_price"), c + "s_price"},
        {QStringLiteral("pro_sp2"), c + "pro_sp2"},
        {QStringLiteral("pro_sp3"), c + "pro_sp3"},
        {QStringLiteral("pro_sp4"), c + "pro_sp4"},
        {QStringLiteral("pro_sp5"), c + "pro_sp5"},
        {QStringLiteral("m_pro_total"), costOnHand(QStringLiteral("c.pro_no"))},
        {QStringLiteral("m_sum_price"),
         costOnHand(QStringLiteral("c.pro_no")) + QStringLiteral(" * c.unit_price")}};
}

// The last receipt line of each product in scope, found through the stock balance; a scope by
// the lines' own name reads the lines.
QString Trep_product_cost::productRows() const
{
    const int scope = scopeChoice->checkedId();
    const QString lines =
        scope == 2 ? QStringLiteral("select max(auto) from order1 where pro_name = :pscope"
                                    " group by pro_no")
                   : stockonhand::lastReceiptLines(scope == 1);
    return QStringLiteral(" from order1 o where o.auto in (") + lines + QLatin1Char(')');
}

// Gives :pscope a value just for the two scopes that search by text; with all products chosen the
// map is empty. bindScope() hands it to the grid query and afterRun() to the fill statement, so
// both search for the same text.
QVariantMap Trep_product_cost::scopeParams() const
{
    if (scopeChoice->checkedId() == 1 || scopeChoice->checkedId() == 2)
        return {{QStringLiteral("pscope"), chrome::textOf(Edit1)}};
    return {};
}

void Trep_product_cost::bindScope(db::Query &query) const
{
    const QVariantMap p = scopeParams();
    for (auto it = p.begin(); it != p.end(); ++it)
        query.setParam(it.key(), it.value());
}

// The price and the quantity are worked out in an inner select because SQL does not let one item
// of a select list use the alias of another. The outer select can then write the cost as price *
// on_hand. A row with price 20 and 5 on hand gives m_cost 100.
void Trep_product_cost::statement()
{
    // The grid's price: the row's own when it has a lot, else one of the product's lot-less
    // receipts.
    const QString inner =
        QStringLiteral("select o.pro_no, o.attrib, o.inv_no, o.pro_name, o.pro_unit, o.unit_price, "
                       "case when %1 then o.unit_price else %2 end as price, %3 as on_hand")
            .arg(hasLot(QStringLiteral("o.attrib")),
                 stockonhand::lastLotlessReceiptPrice(QStringLiteral("o.pro_no")),
                 costOnHand(QStringLiteral("o.pro_no"))) +
        productRows();
    // The inner select needs its alias x, since many databases refuse a derived table without a
    // name. The order clause comes after it, on the outer query.
    Query1->addSql(QStringLiteral("select ") + reports::selectList(fields()) +
                   QStringLiteral(" from (") + inner + QStringLiteral(") x"));
    const int sort = sortChoice->checkedId();
    if (sort == 0)
        Query1->addSql(QStringLiteral(" order by pro_name "));
    else if (sort == 1)
        Query1->addSql(QStringLiteral(" order by pro_no, attrib "));
    // Bound after the whole text is in place, as the :pscope placeholder sits inside the part that
    // productRows() supplied.
    bindScope(*Query1);
}

void Trep_product_cost::RunCostReport()
{
    reports::WaitCursor wait; // restored on any failure too
    runFromButton();
}

QString Trep_product_cost::workTableColumns()
{
    return QStringLiteral(
        "Inv_no varchar(20), Inv_Date varchar(10), Inv_Time varchar(11),"
        " Sum_Total double precision, Pro_No varchar(15), Pro_Name varchar(50),"
        " Attrib varchar(50), Pro_Unit varchar(10), Unit_Price double precision,"
        " S_price double precision, Pro_Sp2 double precision, Pro_Sp3 double precision,"
        " Pro_Sp4 double precision, Pro_Sp5 double precision");
}

// Copies the rows in scope into the work table. The values follow the order of the column list, so
// the two must be changed together. A row without a lot gets an empty Inv_no, and its price comes
// from lastReceiptPrice(), not from the lot-less lookup of the grid; the value total therefore
// need not equal the sum of the grid's m_cost. Columns left out of the list, such as Pro_Sp2, stay
// null.
QString Trep_product_cost::fillStatement() const
{
    return QStringLiteral("insert into cost (Inv_no, sum_total, pro_no, pro_name, attrib, pro_unit,"
                          " unit_price, s_price) select case when %1 then o.inv_no else '' end, 0,"
                          " o.pro_no, o.pro_name, o.attrib, o.pro_unit,"
                          " case when %1 then o.unit_price else %2 end, 0")
               .arg(hasLot(QStringLiteral("o.attrib")),
                    stockonhand::lastReceiptPrice(QStringLiteral("o.pro_no"))) +
           productRows();
}

// Works in a fixed order: close the old read-back, refill the table, then query it again. The
// totals and the export depend on the rows opened here.
void Trep_product_cost::afterRun()
{
    Query_Memory->close();
    // The memory table priced at the row's own price when it has a lot, else at the last receipt.
    reports::refillWorkTable(connection().db(), workTableColumns(), QStringLiteral("cost"),
                             fillStatement(), scopeParams());
    Query_Memory->setSql(QStringLiteral("select ") + reports::selectList(memoryFields()) +
                         QStringLiteral(" from cost c order by c.pro_no, c.attrib "));
    Query_Memory->open();
    Money quantity, value;
    // Both totals come from the work table, with the value taken at its stored unit_price. Two
    // rows with 5 on hand at 20 and 3 at 10 give a quantity of 8 and a value of 5 * 20 + 3 * 10 =
    // 130.
    for (int r = 0; r < Query_Memory->recordCount(); ++r) {
        const double onHand = Query_Memory->value(r, QStringLiteral("m_pro_total")).toDouble();
        quantity.add(onHand);
        value.add(onHand * Query_Memory->value(r, QStringLiteral("unit_price")).toDouble());
    }
    Label5->setText(quantity.text());
    Label2->setText(value.text());
    Query_Memory->first();
    // An empty result leaves the export disabled, even though Query_Memory is open.
    Button1->setEnabled(Query1->recordCount() > 0);
}

void Trep_product_cost::firstActivation()
{
    chrome::setChoice(scopeChoice, 0);
    // QButtonGroup emits idClicked for clicks and not for a state set with setChecked, so the slot
    // is called directly to bring the label and the search field in line with the choice.
    RadioGroup3Click();
    Button1->setEnabled(false);
}

void Trep_product_cost::RadioGroup3Click()
{
    const int scope = scopeChoice->checkedId();
    Label1->setEnabled(scope != 0);
    Edit1->setEnabled(scope != 0);
    // Cleared on each click of a scope, since a text typed as a code would not serve as a name, or
    // the other way round.
    Edit1->clear();
    if (scope == 1)
        Label1->setText(QStringLiteral("รหัส ที่ต้องการค้นหา"));
    else if (scope == 2)
        Label1->setText(QStringLiteral("ชื่อ ที่ต้องการค้นหา"));
    // Comes after setEnabled above, because a disabled widget cannot take the keyboard focus.
    if (scope != 0)
        Edit1->setFocus();
}

// Fills the search field from the clicked row and does not start a run. The row of the index is
// used as the record number in Query1. With all products chosen there is nothing to search for, so
// the click is ignored.
void Trep_product_cost::DBGrid2CellClick(const QModelIndex &index)
{
    const int scope = scopeChoice->checkedId();
    if (!index.isValid() || scope == 0)
        return;
    Edit1->setText(
        Query1
            ->value(index.row(), scope == 1 ? QStringLiteral("PRO_NO") : QStringLiteral("PRO_NAME"))
            .toString());
}

void Trep_product_cost::exportMemory()
{
    // A platform::Failure is caught inside and goes to the log only; other exceptions pass on to
    // the guard around it. An empty file name, or a Query_Memory that is not open because no run
    // has filled it, ends the export without writing.
    ui::guard([this] {
        try {
            const QString name = csvFileName();
            if (name.isEmpty() || !Query_Memory->isOpen())
                return;
            Query_Memory->first();
            DataSetToCsv(CsvFolderPath() + name, *Query_Memory);
        } catch (const platform::Failure &e) {
            // the outcome messages of the CSV writer are all this export shows
            qCWarning(lcReports).noquote() << "cost list CSV export failed:" << e.message();
        }
    });
}

void Trep_product_cost::design(report::Report &report, int)
{
    reports::ListLayout spec;
    // The window title begins with a space in both languages, which is trimmed off for the printed
    // heading.
    spec.title = windowTitle().trimmed();
    spec.pageNumberInHeader = false;
    spec.columns = {
        {QStringLiteral("รหัสสินค้า"), QStringLiteral("PRO_NO"), 1.3},
        {QStringLiteral("ชื่อสินค้า"), QStringLiteral("PRO_NAME"), 3},
        {QStringLiteral("Lot NO. - S/N"), QStringLiteral("ATTRIB"), 1.2},
        {QStringLiteral("หน่วยนับ"), QStringLiteral("PRO_UNIT"), 0.9},
        {QStringLiteral("ราคาทุน"), QStringLiteral("m_unit_price"), 1.1, reports::rightAligned,
         money},
        {QStringLiteral("จำนวนที่มี"), QStringLiteral("m_pro_total"), 1.1, reports::rightAligned,
         money},
        {QStringLiteral("รวมทุน"), QStringLiteral("m_cost"), 1.2, reports::rightAligned, money}};
    // listLayout() has to come first: it creates the bands that are looked up by name below, and
    // it returns the left edge of each column, which the summary needs to line up with the list.
    const QVector<double> lefts = listLayout(report, spec);
    const double width = report.contentWidthMm();
    const report::FontSpec font{spec.font, 14};
    report.band(QStringLiteral("PageHeaderBand1"))
        ->addText(QStringLiteral("today"), QRectF(width - 30, 9, 30, 6),
                  DateToThaiStr(QDate::currentDate()), font, reports::rightAligned);
    double prices = 0, onHand = 0, cost = 0;
    // The sums are taken over the records Query1 holds when the layout is built, so the query must
    // be open by then.
    for (int r = 0; r < Query1->recordCount(); ++r) {
        prices += Query1->value(r, QStringLiteral("UNIT_PRICE")).toDouble();
        onHand += Query1->value(r, QStringLiteral("m_pro_total")).toDouble();
        cost += Query1->value(r, QStringLiteral("m_cost")).toDouble();
    }
    report::Band &summary =
        report.addBand(report::BandKind::Summary, 9, QStringLiteral("SummaryBand1"));
    summary.addLine(QStringLiteral("sumRuleTop"), 0, 0.5, width, 0.5);
    summary.addText(QStringLiteral("sumCaption"), QRectF(lefts.at(1), 1.5, 30, 6),
                    QStringLiteral("รวม"), font);
    const double sums[] = {prices, onHand, cost};
    const char *names[] = {"sumPrice", "sumOnHand", "sumCost"};
    // The three sums stand under columns 4, 5 and 6 of spec.columns, counted from 0. Each field
    // ends 1 mm before the next column. The last has no next column, so width + 1 stands in for it
    // and the subtraction brings the field exactly to the right edge. Inserting a column before
    // these shifts the indexes.
    for (int i = 0; i < 3; ++i) {
        const double left = lefts.at(4 + i);
        const double right = i < 2 ? lefts.at(5 + i) : width + 1;
        // The field name is left empty and the value is set directly, so the total is a fixed
        // number and not a column of the current row.
        summary
            .addField(QLatin1String(names[i]), QRectF(left, 1.5, right - left - 1, 6), QString(),
                      money, font, reports::rightAligned)
            .value = sums[i];
    }
    summary.addLine(QStringLiteral("sumRuleBottom"), 0, 8, width, 8);
    report::Band *footer = report.band(QStringLiteral("PageFooterBand1"));
    footer->addText(QStringLiteral("pageCaption"), QRectF(width - 28, 2, 10, 6),
                    QStringLiteral("หน้า"), font);
    footer
        ->add(report::ElementKind::PageNumber, QStringLiteral("pageNo"),
              QRectF(width - 18, 2, 18, 6))
        .font = font;
}
