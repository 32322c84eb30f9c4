/*
 * Shows the stock card of one product from the older file: its receipts and sales in a date range,
 * a running balance and the amount brought forward. RunStockCard() clears the figures and starts
 * the run; statement() loads the movements into Query1; afterRun() works out the opening amounts,
 * copies the same movements into the table stock and reads them back through Query_Memory with the
 * balance. The grid and the card's lines come from Query_Memory, the detail print from Query1.
 * movementParams() feeds these statements from the controls, which have to stay unchanged during a
 * run for the results to agree.
 */
#include "reports/stock/crStock_Card.h"

#include "core/FormChrome.h"
#include "core/Globals.h"
#include "core/text/DateText.h"
#include "db/Dialect.h"
#include "platform/text/FormatFloat.h"
#include "platform/ui/Guard.h"
#include "platform/ui/TypedCombo.h"
#include "reports/stock/StockReportSupport.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

using reports::Field;

namespace
{

const QString money = QStringLiteral("###,###,##0.00");

// The fifth character of a document number tells its kind; a number such as "ABCD3001" gives "3".
// Kinds 3 and 4 are receipts here, 1 and 2 are sales. SQL counts from 1, so the C++ code in
// afterRun() takes the same character with mid(4, 1).
QString kindOf(const QString &docColumn)
{
    return QStringLiteral("substr(%1,5,1)").arg(docColumn);
}

} // namespace

TrStock_Card::TrStock_Card(QWidget *parent)
    : ReportFrame(QStringLiteral("rStock_Card"), QStringLiteral("รายงานสินค้าและวัตถุดิบ "), parent)
{
    // Points the frame's connection at the older file, before the queries below use it.
    connection().setConnString(my_abs_file);
    Label1->setText(QStringLiteral("เริ่มต้น"));
    Label2->setText(QStringLiteral("สิ้นสุด"));
    Query_Memory = new db::Query(&connection(), this);
    Query_Memory->setObjectName(QStringLiteral("Query_Memory"));
    ComboBox1 = chrome::named(new QComboBox, "ComboBox1");
    ui::makeTypedEditable(ComboBox1);
    ComboBox1->setMinimumWidth(180);
    taxKind = new QButtonGroup(this);
    RadioGroup1 =
        chrome::radioGroup("RadioGroup1", QStringLiteral("  ภาษี  "),
                           {QStringLiteral("เหมาจ่าย"), QStringLiteral("มูลค่าเพิ่ม")}, taxKind, 0, 2);
    chrome::setChoice(taxKind, 0);
    filterBar()->addWidget(new QLabel(QStringLiteral("เลือกรหัสสินค้าที่ต้องการ")));
    filterBar()->addWidget(ComboBox1);
    filterBar()->addWidget(RadioGroup1);

    SpeedButton1 = chrome::named(new QPushButton(QStringLiteral("ประมวลผล")), "SpeedButton1");
    buttonBar()->addWidget(SpeedButton1);
    connect(SpeedButton1, &QPushButton::clicked, this, &TrStock_Card::RunStockCard);
    SpeedButton3 = chrome::named(new QPushButton(QStringLiteral("พิมพ์")), "SpeedButton3");
    SpeedButton4 = chrome::named(new QPushButton(QStringLiteral("พิมพ์ รายละเอียด")), "SpeedButton4");
    buttonBar()->addWidget(SpeedButton3);
    buttonBar()->addWidget(SpeedButton4);
    // Printing needs at least one movement: designCard() reads its tax month, product name and
    // unit from row 0 of Query1. The number passed to preview() is the layout that design() tells
    // apart, 1 for the card and 2 for the details.
    connect(SpeedButton3, &QPushButton::clicked, this, [this] {
        if (Query1->recordCount() > 0)
            preview(1);
    });
    connect(SpeedButton4, &QPushButton::clicked, this, [this] {
        if (Query1->recordCount() > 0)
            preview(2);
    });
    buttonBar()->addWidget(new QLabel(QStringLiteral("ยอดยกมา")));
    Label7 = chrome::named(new QLabel(QStringLiteral("0.00")), "Label7");
    buttonBar()->addWidget(Label7);
    buttonBar()->addWidget(new QLabel(QStringLiteral("ยอดตงเหลือ")));
    Label4 = chrome::named(new QLabel(QStringLiteral("0.00")), "Label4");
    buttonBar()->addWidget(Label4);
    SpeedButton2 = makeCloseButton("SpeedButton2", QStringLiteral("เลิก"));

    auto *grid = new db::QueryModel(Query_Memory, this);
    using reports::gridColumn;
    grid->setColumns({gridColumn(QStringLiteral("Inv_No"), QStringLiteral("เลขใบสำคัญ"), 110),
                      gridColumn(QStringLiteral("Inv_Date"), QStringLiteral("วันที่"), 90),
                      gridColumn(QStringLiteral("Cust_Name"), QStringLiteral("ชื่อ"), 240),
                      gridColumn(QStringLiteral("Pro_No"), QStringLiteral("รหัสสินค้า"), 110),
                      gridColumn(QStringLiteral("Pro_Name"), QStringLiteral("ชื่อสินค้า"), 240),
                      gridColumn(QStringLiteral("Pro_Qty"), QStringLiteral("จำนวน"), 90,
                                 reports::rightAligned, money),
                      gridColumn(QStringLiteral("Price"), QStringLiteral("เป็นเงิน"), 100,
                                 reports::rightAligned, money)});
    grid->attachView(DBGrid1);
    connect(DBGrid1, &QTableView::clicked, this, &TrStock_Card::DBGrid1CellClick);

    ui::guard([this] {
        FillProductChooser();
        // The stock mode is read once, when the window is built, so a change to PACK takes effect
        // in the next window. Without a settings row it stays empty, and afterRun() then leaves
        // received, issued and balance null.
        const QSqlRecord settings =
            db::Query::selectOne(connection().db(), QStringLiteral("select PACK from norvasys"));
        m_stockMode = settings.isEmpty() ? QString() : settings.value(0).toString();
    });
}

// Lists each product number found in a sale or receipt line once: union removes the doubles
// between the two tables. The empty first item means that no product is chosen at the start.
void TrStock_Card::FillProductChooser()
{
    ComboBox1->clear();
    ComboBox1->addItem(QString());
    reports::requireOlderFile();
    Query_Temp->setSql(QStringLiteral(" select distinct(pro_no) from invoice1 union "
                                      " select distinct(pro_no) from order1 order by pro_no "));
    Query_Temp->open();
    for (int r = 0; r < Query_Temp->recordCount(); ++r)
        ComboBox1->addItem(Query_Temp->value(r, 0).toString());
    Query_Temp->close();
    ComboBox1->setCurrentIndex(0);
}

// The prefix chooses the table: names that start with "Pro_" and Price come from the line (l), the
// others from the document head (h), so "Pro_Qty" becomes l.pro_qty and "Sum_Total" becomes
// h.sum_total. The line's auto number is added as the last sort key of movements().
QVector<Field> TrStock_Card::movementFields()
{
    const QStringList names = {"Inv_No",    "Inv_Date",  "Due_Date", "Cust_No",
                               "Cust_Name", "Sum_Total", "Fg_Ok",    "Pro_No",
                               "Pro_Name",  "Pro_Qty",   "Pro_Unit", "Price"};
    QVector<Field> f;
    for (const QString &n : names) {
        const bool line = n.startsWith(QLatin1String("Pro_")) || n == QLatin1String("Price");
        f.append({n, (line ? QStringLiteral("l.") : QStringLiteral("h.")) + n.toLower()});
    }
    f.append({QStringLiteral("auto"), QStringLiteral("l.auto")});
    return f;
}

// Holds the parameters for movements() and for the opening sums. The product and the dates go in
// twice, with the suffix 1 for the receipt half and without it for the sale half, so no name
// occurs twice in one statement. The tax choice picks the pair of document kinds: 4 and 2 for VAT,
// 3 and 1 for the other. The controls are read anew at each call.
QVariantMap TrStock_Card::movementParams() const
{
    const QString product = ComboBox1->currentText().trimmed();
    const bool vat = taxKind->checkedId() == 1;
    return {{QStringLiteral("ppro_no"), product},
            {QStringLiteral("ppro_no1"), product},
            {QStringLiteral("mBegin"), db::sortableDateText(rangeBegin())},
            {QStringLiteral("mBegin1"), db::sortableDateText(rangeBegin())},
            {QStringLiteral("mEnd"), db::sortableDateText(rangeEnd())},
            {QStringLiteral("mEnd1"), db::sortableDateText(rangeEnd())},
            {QStringLiteral("preceipt"), vat ? QStringLiteral("4") : QStringLiteral("3")},
            {QStringLiteral("psale"), vat ? QStringLiteral("2") : QStringLiteral("1")}};
}

// The receipt and sale lines of the product whose document date meets the condition (written
// with "%1" for the receipt parameters' suffix), in the real date order (the rebuilt date),
// receipts before sales on one day, then by line entry. The documents come through the date
// index and their lines through the document's ("+" keeps SQLite off the product's index, which
// would walk every line of a busy product's history for a month's card).
QString TrStock_Card::movements(const QString &dateCondition) const
{
    // Inv_Date is text with the day first (designCard() takes the month from position 3 and the
    // year from position 6), so comparing it directly would put 02/01/2567 after 01/12/2567. The
    // rebuilt form can be compared with the bounds made by sortableDateText().
    const QString date = reports::olderSortableDate(QStringLiteral("h.inv_date"));
    const QString select = QStringLiteral("select ") + reports::selectList(movementFields());
    // The same select list opens both halves, as a union needs matching columns. A condition "
    // between :mBegin%1 and :mEnd%1" becomes :mBegin1 and :mEnd1 for receipts, :mBegin and :mEnd
    // for sales. The auto numbers of order1 and invoice1 come from two tables and say nothing
    // about each other's order, so kind_order is sorted before them.
    return select + QStringLiteral(", 0 as kind_order, ") + date +
           QStringLiteral(
               " as real_date from order0 h join order1 l on l.inv_no = h.inv_no where ") +
           kindOf(QStringLiteral("h.inv_no")) +
           QStringLiteral(" = :preceipt and +l.pro_no = :ppro_no1 and ") + date +
           dateCondition.arg(QStringLiteral("1")) + QStringLiteral(" union all ") + select +
           QStringLiteral(", 1 as kind_order, ") + date +
           QStringLiteral(
               " as real_date from invoice h join invoice1 l on l.inv_no = h.inv_no where ") +
           kindOf(QStringLiteral("h.inv_no")) +
           QStringLiteral(" = :psale and +l.pro_no = :ppro_no and ") + date +
           dateCondition.arg(QString()) +
           QStringLiteral(" order by real_date, kind_order, \"auto\"");
}

void TrStock_Card::RunStockCard()
{
    reports::WaitCursor wait;
    // The figures, labels and grid are cleared before the run, so that if it fails the card of the
    // previous product does not stay on screen as if it were the new one.
    m_received = m_issued = m_periodIn = m_periodOut = 0;
    Label7->setText(QStringLiteral("0.00"));
    Label4->setText(QStringLiteral("0.00"));
    Query_Memory->close();
    runFromButton();
}

// Loads the plain movements without a balance; afterRun() counts them for the closing figure and
// the detail print reads them. All eight names in the map occur in this statement, four in each
// half.
void TrStock_Card::statement()
{
    reports::requireOlderFile();
    Query1->addSql(movements(QStringLiteral(" between :mBegin%1 and :mEnd%1")));
    const QVariantMap p = movementParams();
    for (auto it = p.begin(); it != p.end(); ++it)
        Query1->setParam(it.key(), it.value());
}

// Needs the rows of Query1, so it belongs after the run. The order inside matters: the opening
// amounts come first because the balance query binds them, and the work table has to be filled
// before Query_Memory opens on it.
void TrStock_Card::afterRun()
{
    const QVariantMap p = movementParams();
    // Brought forward: everything received and issued before the start, in one statement.
    const QString date = reports::olderSortableDate(QStringLiteral("h.inv_date"));
    // A sum over no rows is null; coalesce turns it into 0, so a product without earlier movements
    // starts from nothing. The comparison is strictly less than the start, while the period
    // includes its first day, so a movement on that day is counted once.
    const QSqlRecord before = db::Query::selectOne(
        connection().db(),
        QStringLiteral(
            "select coalesce((select sum(l.pro_qty) from order0 h join order1 l on l.inv_no ="
            " h.inv_no where %1 = :preceipt and l.pro_no = :ppro_no1 and %2 < :mBegin1), 0),"
            " coalesce((select sum(l.pro_qty) from invoice h join invoice1 l on l.inv_no ="
            " h.inv_no where %1 = :psale and l.pro_no = :ppro_no and %2 < :mBegin), 0)")
            .arg(kindOf(QStringLiteral("h.inv_no")), date),
        p);
    m_received = before.value(0).toDouble();
    m_issued = before.value(1).toDouble();
    Label7->setText(text::formatFloat(QStringLiteral("##,###,##0.00"), broughtForward()));

    // The order by stands outside the derived table because the rows have to arrive in card order:
    // the table numbers them in Auto as they are inserted, and the balance query later sorts by
    // that number alone. The rebuilt date and the kind are not stored.
    QString fill =
        QStringLiteral("insert into stock (Inv_no,Inv_Date,Due_Date,Cust_No,cust_name,"
                       "sum_total,fg_ok,pro_no,pro_name,pro_qty,pro_unit,price) select "
                       "\"Inv_No\", \"Inv_Date\", \"Due_Date\", \"Cust_No\", \"Cust_Name\","
                       " \"Sum_Total\", \"Fg_Ok\", \"Pro_No\", \"Pro_Name\", \"Pro_Qty\","
                       " \"Pro_Unit\", \"Price\" from (") +
        movements(QStringLiteral(" between :mBegin%1 and :mEnd%1")) +
        QStringLiteral(") m order by real_date, kind_order, \"auto\"");
    // The column names must match those in the insert above and in the balance query below. Auto
    // is left out of the insert; as it is an integer primary key, SQLite fills it with rising
    // numbers, from 1 in an empty table.
    reports::refillWorkTable(
        connection().db(),
        QStringLiteral("Auto integer primary key, Inv_no varchar(20), Inv_Date varchar(10),"
                       " Due_Date varchar(10), Cust_no varchar(10), Cust_Name varchar(80),"
                       " Sum_Total double precision, Fg_Ok integer, Pro_No varchar(15),"
                       " Pro_Name varchar(50), Pro_Qty double precision, Pro_Unit varchar(10),"
                       " Price double precision"),
        QStringLiteral("stock"), fill, p);

    // The balance rule, by stock mode: "1" received, issued and the running balance from the
    // balance brought forward; "0" equal columns and a zero balance; anything else no values.
    const QString kind = kindOf(QStringLiteral("Inv_No"));
    const QString receipt = kind + QStringLiteral(" in ('3','4')");
    const QString saleKind = kind + QStringLiteral(" in ('1','2')");
    QString in = QStringLiteral("null"), out = QStringLiteral("null");
    // Traced for mode 1 with 10 brought forward: a receipt of 5 gives received 5 and issued 0,
    // then a sale of 3 gives 0 and 3, so the balance runs 15, then 12. A document of neither kind
    // gives null in both columns.
    if (m_stockMode == QLatin1String("1")) {
        in = QStringLiteral("case when %1 then coalesce(Pro_Qty,0) when %2 then 0 end")
                 .arg(receipt, saleKind);
        out = QStringLiteral("case when %2 then coalesce(Pro_Qty,0) when %1 then 0 end")
                  .arg(receipt, saleKind);
    } else if (m_stockMode == QLatin1String("0")) {
        in = out = QStringLiteral("coalesce(Pro_Qty,0)");
    }
    // Mode 1 alone starts from the amount brought forward. In mode 0 both columns hold the same
    // quantity, so the two sums cancel out and the balance is 0 on each line.
    const QString start =
        m_stockMode == QLatin1String("1") ? QStringLiteral(":pforward + ") : QString();
    // The test on "min" leaves the balance empty on a line that counts neither as receipt nor as
    // sale; sum passes over such nulls, so later balances still hold.
    const QString balance =
        m_stockMode == QLatin1String("1") || m_stockMode == QLatin1String("0")
            ? QStringLiteral("case when x.\"min\" is not null then %1sum(x.\"min\") over w - "
                             "sum(x.\"mout\") over w end")
                  .arg(start)
            : QStringLiteral("null");
    // The window runs from the first row to the current one, which makes each sum a running total.
    // The column "min" is the quantity received, not a minimum, and its quotes keep it apart from
    // the SQL function of that name. Its alias is set in the inner select because the balance
    // refers to it.
    Query_Memory->setSql(
        QStringLiteral(
            "select x.*, %1 as \"mbalance\" from (select Inv_No as \"Inv_No\", Inv_Date as"
            " \"Inv_Date\", Due_Date as \"Due_Date\", Cust_No as \"Cust_No\", Cust_Name as"
            " \"Cust_Name\", Sum_Total as \"Sum_Total\", Fg_Ok as \"Fg_Ok\", Pro_No as \"Pro_No\","
            " Pro_Name as \"Pro_Name\", Pro_Qty as \"Pro_Qty\", Pro_Unit as \"Pro_Unit\", Price as"
            " \"Price\", Auto as \"auto\", %2 as \"min\", %3 as \"mout\" from stock) x"
            " window w as (order by x.\"auto\" rows between unbounded preceding and current row)"
            " order by x.\"auto\"")
            .arg(balance, in, out));
    if (!start.isEmpty())
        Query_Memory->setParam(QStringLiteral("pforward"), broughtForward());
    Query_Memory->open();
    // The closing figure is added up from Query1 and not taken from the balance column, so it is
    // shown whatever the stock mode. With 10 brought forward, 5 in and 3 out, Label4 shows 12.00.
    for (int r = 0; r < Query1->recordCount(); ++r) {
        const QString k = Query1->value(r, QStringLiteral("Inv_No")).toString().mid(4, 1);
        const double qty = Query1->value(r, QStringLiteral("Pro_Qty")).toDouble();
        if (k == QLatin1String("3") || k == QLatin1String("4"))
            m_periodIn += qty;
        else if (k == QLatin1String("1") || k == QLatin1String("2"))
            m_periodOut += qty;
    }
    Label4->setText(text::formatFloat(QStringLiteral("##,###,##0.00"),
                                      broughtForward() + m_periodIn - m_periodOut));
}

// Puts the product of the last run back into the box, for example after another number was typed.
// The clicked row is not needed, since statement() asks for one product and its lines all carry
// that number.
void TrStock_Card::DBGrid1CellClick(const QModelIndex &)
{
    if (Query1->recordCount() > 0)
        ComboBox1->setCurrentText(Query1->text(QStringLiteral("Pro_No")));
}

void TrStock_Card::design(report::Report &report, int layout)
{
    report.page.setMargins(9.906, 9.906, 9.906, 9.906);
    if (layout == 1)
        designCard(report);
    else
        designDetails(report);
}

// Draws the card from three queries: norvasys for the office, the first row of Query1 for the tax
// month, product and unit, and Query_Memory for the lines. The opening figures come from the
// members set by afterRun(), so the card needs a finished run.
void TrStock_Card::designCard(report::Report &r)
{
    using report::BandKind;
    const double width = r.contentWidthMm();
    const report::FontSpec font{QStringLiteral("CordiaUPC"), 14};
    const report::FontSpec caption{QStringLiteral("EucrosiaUPC"), 14};
    const report::FontSpec titleFont{QStringLiteral("EucrosiaUPC"), 18, true};
    const QSqlRecord office =
        db::Query::selectOne(connection().db(), QStringLiteral("select * from norvasys"));
    const QString firstDate = Query1->value(0, QStringLiteral("Inv_Date")).toString();
    const QString proName = Query1->value(0, QStringLiteral("Pro_Name")).toString();
    const QString proUnit = Query1->value(0, QStringLiteral("Pro_Unit")).toString();

    // Columns of the ruled grid: document, date, received, issued, balance, note.
    const double xs[] = {0, 30, 55, 85, 115, 145, width};
    // The height of 72 mm is what the parts add up to: the caption grid starts at 49 and is 16
    // high, and the brought-forward line takes 7 from 65 on. A change to one of them has to be
    // carried into this height. xs holds seven edges for six columns, the last being the content
    // width.
    report::Band &h = r.addBand(BandKind::PageHeader, 72, QStringLiteral("PageHeaderBand1"));
    h.addText(QStringLiteral("title"), QRectF(0, 0, width, 9), QStringLiteral("รายงานสินค้าและวัตถุดิบ"),
              titleFont, Qt::AlignHCenter | Qt::AlignVCenter);
    // The date text is cut by position: "05/03/2567" gives month "03" and year "2567". The month
    // is that of the first movement, not of the chosen start date.
    h.addText(QStringLiteral("taxMonth"), QRectF(0, 9, width, 6),
              QStringLiteral("เดือนภาษี  ") + firstDate.mid(3, 2) + QStringLiteral("    ปี  ") +
                  firstDate.mid(6, 4),
              caption, Qt::AlignHCenter | Qt::AlignVCenter);
    h.addText(QStringLiteral("pageCaption"), QRectF(width - 28, 0, 10, 6), QStringLiteral("หน้า"),
              caption);
    h.add(report::ElementKind::PageNumber, QStringLiteral("pageNo"), QRectF(width - 18, 0, 18, 6))
        .font = font;
    h.addText(QStringLiteral("today"), QRectF(width - 40, 9, 40, 6),
              DateToThaiStr(QDate::currentDate()), font, reports::rightAligned);
    h.addText(
        QStringLiteral("owner"), QRectF(0, 17, width, 6),
        QStringLiteral("ชื่อผู้ประกอบการ ..........................................................."),
        caption);
    h.addText(QStringLiteral("office"), QRectF(0, 23, width * 0.6, 6),
              QStringLiteral("ชื่อสถานประกอบการ  ") +
                  office.value(QStringLiteral("OF_NAME")).toString(),
              caption);
    h.addText(QStringLiteral("taxIdCaption"), QRectF(width * 0.6, 23, 40, 6),
              QStringLiteral("เลขประจำตัวผู้เสียภาษี"), caption);
    h.addText(QStringLiteral("taxId"), QRectF(width * 0.6 + 40, 23, width * 0.4 - 40, 6),
              office.value(QStringLiteral("OF_TAXID")).toString(), font);
    h.addText(QStringLiteral("branchCaption"), QRectF(0, 29, 60, 6),
              QStringLiteral("สำนักงานใหญ่     สาขาที่"), caption);
    h.addText(QStringLiteral("branch"), QRectF(60, 29, 20, 6), QStringLiteral("0"), font);
    h.addText(QStringLiteral("productCaption"), QRectF(0, 35, 35, 6),
              QStringLiteral("ชื่อสินค้า/วัตถุดิบ"), caption);
    h.addText(QStringLiteral("productName"), QRectF(35, 35, width - 35, 6), proName, font);
    h.addText(
        QStringLiteral("sizeCaption"), QRectF(0, 41, 150, 6),
        QStringLiteral(
            "ชนิด/ขนาด   .....................................        ปริมาณนับ    ................."),
        caption);
    h.addText(QStringLiteral("unit"), QRectF(125, 41, 30, 6), proUnit, font);
    // The ruled caption grid.
    const double top = 49;
    h.addRect(QStringLiteral("captionFrame"), QRectF(0, top, width, 16));
    for (int i = 1; i < 6; ++i)
        h.addLine(QStringLiteral("captionColumn%1").arg(i), xs[i], i >= 3 && i <= 4 ? top + 8 : top,
                  xs[i], top + 16);
    h.addLine(QStringLiteral("captionSplit"), xs[2], top + 8, xs[5], top + 8);
    h.addText(QStringLiteral("captionDoc"), QRectF(xs[0], top, xs[1] - xs[0], 16),
              QStringLiteral("เลขใบสำคัญ"), caption, Qt::AlignCenter);
    h.addText(QStringLiteral("captionDate"), QRectF(xs[1], top, xs[2] - xs[1], 16),
              QStringLiteral("วัน เดือน ปี"), caption, Qt::AlignCenter);
    h.addText(QStringLiteral("captionQty"), QRectF(xs[2], top, xs[5] - xs[2], 8),
              QStringLiteral("ปริมาณสินค้า วัตถุดิบ"), caption, Qt::AlignCenter);
    const QStringList sub = {QStringLiteral("รับ"), QStringLiteral("จ่าย"), QStringLiteral("คงเหลือ")};
    for (int i = 0; i < 3; ++i)
        h.addText(QStringLiteral("caption") + QString::number(i),
                  QRectF(xs[2 + i], top + 8, xs[3 + i] - xs[2 + i], 8), sub.at(i), caption,
                  Qt::AlignCenter);
    h.addText(QStringLiteral("captionNote"), QRectF(xs[5], top, xs[6] - xs[5], 16),
              QStringLiteral("หมายเหตุ"), caption, Qt::AlignCenter);
    // The brought-forward line, hidden in stock mode "0".
    const bool forward = m_stockMode != QLatin1String("0");
    const double fy = top + 16;
    const QString f2 = QStringLiteral("##,###,##0.00");
    // The elements are gathered so that one loop can switch off the whole line, its frame and
    // dividers included.
    QList<report::Element *> forwardLine;
    forwardLine << &h.addRect(QStringLiteral("forwardFrame"), QRectF(0, fy, width, 7));
    forwardLine << &h.addText(QStringLiteral("forwardDate"),
                              QRectF(xs[1] + 1, fy, xs[2] - xs[1] - 2, 7), rangeBegin(), font);
    const double values[] = {m_received, m_issued, broughtForward()};
    const char *names[] = {"forwardIn", "forwardOut", "forwardBalance"};
    for (int i = 0; i < 3; ++i)
        forwardLine << &h.addText(QLatin1String(names[i]),
                                  QRectF(xs[2 + i], fy, xs[3 + i] - xs[2 + i] - 1, 7),
                                  text::formatFloat(f2, values[i]), font, reports::rightAligned);
    forwardLine << &h.addText(QStringLiteral("forwardNote"),
                              QRectF(xs[5] + 1, fy, xs[6] - xs[5] - 2, 7),
                              QStringLiteral("ยอดยกมา"), font);
    for (int i = 1; i < 6; ++i)
        forwardLine << &h.addLine(QStringLiteral("forwardColumn%1").arg(i), xs[i], fy, xs[i],
                                  fy + 7);
    for (report::Element *e : forwardLine)
        e->enabled = forward;

    report::Band &d = r.addBand(BandKind::Detail, 7, QStringLiteral("DetailBand1"));
    d.addField(QStringLiteral("Inv_No"), QRectF(1, 0, xs[1] - 2, 7), QStringLiteral("Inv_No"),
               QString(), font);
    d.addField(QStringLiteral("Inv_Date"), QRectF(xs[1] + 1, 0, xs[2] - xs[1] - 2, 7),
               QStringLiteral("Inv_Date"), QString(), font);
    // These are result names of the balance query in afterRun(); Query1 does not have them.
    const char *fields[] = {"min", "mout", "mbalance"};
    for (int i = 0; i < 3; ++i)
        d.addField(QLatin1String(fields[i]), QRectF(xs[2 + i], 0, xs[3 + i] - xs[2 + i] - 1, 7),
                   QLatin1String(fields[i]), money, font, reports::rightAligned);
    d.addField(QStringLiteral("Cust_Name"), QRectF(xs[5] + 1, 0, xs[6] - xs[5] - 2, 7),
               QStringLiteral("Cust_Name"), QString(), font)
        .shrinkToFit = true;
    for (int i = 0; i < 7; ++i)
        d.addLine(QStringLiteral("detailColumn%1").arg(i), xs[i], 0, xs[i], 7);
    d.addLine(QStringLiteral("detailRule"), 0, 7, width, 7);
    report::Band &footer = r.addBand(BandKind::PageFooter, 6, QStringLiteral("PageFooterBand1"));
    footer.addLine(QStringLiteral("footerRule"), 0, 1, width, 1);
    // The callback reads the query through a pointer when a value is asked for, so Query_Memory
    // has to stay open with the same rows while the report is drawn; RunStockCard() closes it.
    db::Query *q = Query_Memory;
    r.setData(q->recordCount(),
              [q](int row, const QString &field) { return q->value(row, field); });
}

// Prints the movements in Query1 as a list with group bands by product. Two columns named in the
// layout are not in the query: the callback at the end answers Pro_Qty_out with Pro_Qty and none
// with an empty value.
void TrStock_Card::designDetails(report::Report &r)
{
    using report::BandKind;
    reports::ListLayout spec;
    spec.title = QStringLiteral("รายงานขาย");
    spec.subtitle = QStringLiteral("วัน/เดือน/ปี ที่ขาย") + QStringLiteral(" ระหว่างวันที่ ") +
                    rangeBegin() + QStringLiteral(" ถึงวันที่ ") + rangeEnd();
    spec.pageNumberInHeader = false;
    spec.columns = {{QStringLiteral("เลขใบสำคัญ"), QStringLiteral("INV_NO"), 1.3},
                    {QStringLiteral("วัน เดือน ปี"), QStringLiteral("INV_DATE"), 1.1},
                    {QStringLiteral("รับ"), QStringLiteral("Pro_Qty"), 1, reports::rightAligned,
                     QStringLiteral("###,###,##0")},
                    {QStringLiteral("จ่าย"), QStringLiteral("Pro_Qty_out"), 1, reports::rightAligned,
                     QStringLiteral("###,###,##0")},
                    {QStringLiteral("คงเหลือ"), QStringLiteral("none"), 1, reports::centred},
                    {QStringLiteral("หมายเหตุ"), QStringLiteral("Cust_Name"), 2.6}};
    const QVector<double> lefts = listLayout(r, spec);
    const double width = r.contentWidthMm();
    const report::FontSpec font{spec.font, 14};
    r.band(QStringLiteral("PageHeaderBand1"))
        ->addText(QStringLiteral("today"), QRectF(width - 30, 0, 30, 6),
                  DateToThaiStr(QDate::currentDate()), font, reports::rightAligned);
    db::Query *q = Query1;
    report::Band &gh = r.addBand(BandKind::GroupHeader, 7, QStringLiteral("GroupHeaderBand1"));
    gh.groupKey = [q](int row) { return q->value(row, QStringLiteral("Pro_No")); };
    gh.addText(QStringLiteral("groupNameCaption"), QRectF(0, 0.5, 25, 6),
               QStringLiteral("*** ชื่อสินค้า"), font);
    gh.addField(QStringLiteral("Pro_Name"), QRectF(25, 0.5, 90, 6), QStringLiteral("Pro_Name"),
                QString(), font);
    gh.addText(QStringLiteral("groupCodeCaption"), QRectF(118, 0.5, 25, 6),
               QStringLiteral("***รหัสสินค้า"), font);
    gh.addField(QStringLiteral("Pro_No"), QRectF(143, 0.5, 50, 6), QStringLiteral("Pro_No"),
                QString(), font);
    report::Band &gf = r.addBand(BandKind::GroupFooter, 7, QStringLiteral("GroupFooterBand1"));
    gf.groupKey = gh.groupKey;
    gf.addText(QStringLiteral("groupCaption"), QRectF(lefts.at(1), 0.5, 20, 6),
               QStringLiteral("รวม"), font);
    report::Element &groupSum = gf.addField(
        QStringLiteral("groupQty"), QRectF(lefts.at(2), 0.5, lefts.at(3) - lefts.at(2) - 1, 6),
        QString(), QStringLiteral("##,###,###"), font, reports::rightAligned);
    Q_UNUSED(groupSum);
    report::Report *rp = &r;
    // The sum is worked out when the footer is about to be drawn. It starts at the current row and
    // goes back while the product number stays the same: rows of 5, 2 and 3 give 10. A current row
    // below 0 means there is nothing to add, and the element is left as it was.
    gf.beforePrint = [q, rp](report::Band &band) {
        const int last = rp->currentRow();
        if (last < 0)
            return;
        const QVariant key = q->value(last, QStringLiteral("Pro_No"));
        double sum = 0;
        for (int row = last; row >= 0 && q->value(row, QStringLiteral("Pro_No")) == key; --row)
            sum += q->value(row, QStringLiteral("Pro_Qty")).toDouble();
        band.element(QStringLiteral("groupQty"))->value = sum;
    };
    double total = 0;
    for (int row = 0; row < q->recordCount(); ++row)
        total += q->value(row, QStringLiteral("Sum_Total")).toDouble();
    report::Band &summary = r.addBand(BandKind::Summary, 15, QStringLiteral("SummaryBand1"));
    // The layout's count of sheets: its caption only, as nothing counts them, on a line of its
    // own so that the sum above it is not read as that count.
    summary.addText(QStringLiteral("sheetsCaption"), QRectF(0, 8, 40, 6),
                    QStringLiteral("รวมจำนวนแผ่น"), font);
    summary
        .addField(QStringLiteral("sumTotal"), QRectF(lefts.at(4), 1, width - lefts.at(4), 6),
                  QString(), money, font, reports::rightAligned)
        .value = total;
    report::Band *footer = r.band(QStringLiteral("PageFooterBand1"));
    footer->addText(QStringLiteral("pageCaption"), QRectF(width - 28, 2, 10, 6),
                    QStringLiteral("หน้า"), font);
    footer
        ->add(report::ElementKind::PageNumber, QStringLiteral("pageNo"),
              QRectF(width - 18, 2, 18, 6))
        .font = font;
    r.setData(q->recordCount(), [q](int row, const QString &field) {
        if (field == QLatin1String("Pro_Qty_out"))
            return q->value(row, QStringLiteral("Pro_Qty"));
        if (field == QLatin1String("none"))
            return QVariant();
        return q->value(row, field);
    });
}
