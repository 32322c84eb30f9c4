/*
 * Searches the Product table by name, number or group and lists each match with its stock on hand,
 * for screen, print and CSV. The id of the chosen search button drives the label, the condition
 * and the wildcards, so the lists indexed by it have to keep one order. A run reads the controls
 * in statement() and fills Query1; clicks in the grid read that result back into Edit1, and a
 * double click starts the next search from it. design() prints the rows of the last run and adds
 * up their stock.
 */
#include "reports/stock/cfind_product_code.h"

#include "core/FormChrome.h"
#include "core/text/DateText.h"
#include "registers/StockOnHandSets.h"
#include "reports/stock/StockReportSupport.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

using reports::Field;

namespace
{

// Indexed by the button id of RadioGroup1, 0 to 5. The first five entries go with the five columns
// in statement(), the sixth with the mode that lists all products, so a mode added in the middle
// means changing the buttons, this list, and the columns and wildcard test there.
const QStringList modeLabels = {
    QStringLiteral("ชื่อสินค้า ที่ต้องการค้นหา"),  QStringLiteral("ส่วนหนึ่งของชื่อสินค้า ที่ต้องการค้นหา"),
    QStringLiteral("รหัสสินค้า ที่ต้องการค้นหา"), QStringLiteral("ส่วนหนึ่งของรหัสสินค้า ที่ต้องการค้นหา"),
    QStringLiteral("กลุ่มสินค้า ที่ต้องการค้นหา"), QStringLiteral("สินค้าทั้งหมด")};

} // namespace

Tfind_product_code::Tfind_product_code(QWidget *parent)
    : ReportFrame(QStringLiteral("find_product_code"),
                  QStringLiteral(" ทะเบียนค่าตรวจ - รักษา - ยา - เวชภัณฑ์"), parent)
{
    policies.csvThai = QStringLiteral("Report_Product.csv"); // one name in every language
    policies.confirmation = false;
    policies.dateRange = false; // no date range: the pickers stay hidden when the window shows
    reports::hideDateRange(*this);
    DBGrid2 = DBGrid1;
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));

    Label1 = chrome::named(new QLabel(modeLabels.first()), "Label1");
    Edit1 = chrome::named(new QLineEdit, "Edit1");
    Edit1->setFixedWidth(260);
    Edit1->installEventFilter(this);
    searchMode = new QButtonGroup(this);
    RadioGroup1 = chrome::radioGroup("RadioGroup1", QStringLiteral(" ค้นหาโดย "),
                                     {QStringLiteral("1. ชื่อ"), QStringLiteral("2. ส่วนของชื่อ"),
                                      QStringLiteral("3. รหัส"), QStringLiteral("4. ส่วนของรหัส"),
                                      QStringLiteral("5. กลุ่ม"), QStringLiteral("6. ทั้งหมด")},
                                     searchMode, 0, 3);
    chrome::setChoice(searchMode, 0);
    sortChoice = new QButtonGroup(this);
    RadioGroup2 = chrome::radioGroup("RadioGroup2", QStringLiteral(" จัด เรียงโดย  "),
                                     {QStringLiteral("ชื่อ"), QStringLiteral("รหัส")}, sortChoice);
    chrome::setChoice(sortChoice, 0);
    auto *search = new QVBoxLayout;
    search->addWidget(Label1);
    search->addWidget(Edit1);
    filterBar()->addLayout(search);
    filterBar()->addWidget(RadioGroup1);
    filterBar()->addWidget(RadioGroup2);
    connect(searchMode, &QButtonGroup::idClicked, this, &Tfind_product_code::RadioGroup1Click);

    Button2 = chrome::named(new QPushButton(QStringLiteral("ประมวลผล")), "Button2");
    buttonBar()->addWidget(Button2);
    connect(Button2, &QPushButton::clicked, this, &Tfind_product_code::RunProductListing);
    SpeedButton8 = makePreviewButton("SpeedButton8", QStringLiteral("รายงาน"), 1);
    Button1 = makeExportButton("Button1", QStringLiteral("Export ข้อมูล"));
    SpeedButton2 = makeCloseButton("SpeedButton2", QStringLiteral("เลิก"));

    using reports::gridColumn;
    setGridColumns(
        {gridColumn(QStringLiteral("PRO_NO"), QStringLiteral("รหัส"), 130, reports::centred),
         gridColumn(QStringLiteral("PRO_NAME"), QStringLiteral("รายการ"), 420),
         gridColumn(QStringLiteral("m_pro_total"), QStringLiteral("จำนวนคงเหลือ"), 130,
                    reports::centred),
         gridColumn(QStringLiteral("PRO_UNIT"), QStringLiteral("หน่วยนับ"), 110, reports::centred),
         gridColumn(QStringLiteral("PRO_GROUP"), QStringLiteral("กลุ่ม"), 90, reports::centred)});
    connect(DBGrid2, &QTableView::clicked, this, &Tfind_product_code::DBGrid2CellClick);
    connect(DBGrid2, &QTableView::doubleClicked, this, &Tfind_product_code::DBGrid2DblClick);
}

// Each register column is read under its own name, as "PRO_NO" from p.pro_no. The stock on hand is
// added as m_pro_total, an expression worked out per product and separate from the stored
// PRO_TOTAL; the grid, the print and its total use m_pro_total.
QVector<Field> Tfind_product_code::fields()
{
    QVector<Field> out;
    const QStringList names = {
        "PRO_NO",       "PRO_NAME",   "ATTRIB",     "PRO_BRAND",  "PRO_GROUP",  "PRO_TYPE",
        "PRO_FUNCTION", "PRO_SEARCH", "PRO_BPRICE", "PRO_SPRICE", "PRO_RPRICE", "EARN",
        "FINE",         "F_VAT",      "WARN_TERM",  "PRO_TOTAL",  "PRO_UNIT",   "PRO_PACK",
        "PRO_RORDER",   "FP",         "SCALE1",     "SCALE2",     "SCALE3",     "SCALE4",
        "SCALE5",       "PRO_SP2",    "PRO_SP3",    "PRO_SP4",    "PRO_SP5",    "TAX_RATE",
        "CUT_STOCK",    "HOW_NO",     "HOW_TYPE",   "HOW_TO_1",   "HOW_TO_2",   "HOW_TO_3",
        "HOW_TO_4",     "REM",        "LOT_DEFAULT"};
    for (const QString &n : names)
        out.append({n, QStringLiteral("p.") + n.toLower()});
    out.append(
        {QStringLiteral("m_pro_total"),
         stockonhand::onHandExpression(stockonhand::Variant::Listing, QStringLiteral("p.pro_no"))});
    return out;
}

void Tfind_product_code::statement()
{
    const int mode = searchMode->checkedId();
    const QString t = chrome::textOf(Edit1);
    Query1->addSql(QStringLiteral("select ") + reports::selectList(fields()) +
                   QStringLiteral(" from Product p"));
    static const QStringList columns = {"pro_name", "pro_name", "pro_no", "pro_no", "pro_group"};
    if (mode >= 0 && mode < 5) {
        Query1->addSql(QStringLiteral(" where p.%1 like :mspr_no").arg(columns.at(mode)));
        // The text gets a % behind it and, in modes 1, 3 and 4, one in front as well: "AB" becomes
        // "AB%" for modes 0 and 2 and "%AB%" for the others. An empty box gives a pattern that
        // fits any value but null. Mode 5 skips this block, so it has neither condition nor
        // parameter.
        const bool part = mode == 1 || mode == 3 || mode == 4;
        Query1->setParam(QStringLiteral("mspr_no"),
                         (part ? QStringLiteral("%") : QString()) + t + QStringLiteral("%"));
    }
    Query1->addSql(sortChoice->checkedId() == 1 ? QStringLiteral(" order by  Pro_No ")
                                                : QStringLiteral(" order by  Pro_Name "));
}

void Tfind_product_code::RunProductListing()
{
    reports::WaitCursor wait;
    runFromButton();
}

void Tfind_product_code::firstActivation()
{
    Edit1->setFocus();
    chrome::setChoice(searchMode, 0);
}

// Edit1 keeps its text through a change of mode, even for mode 5, where statement() does not use
// it.
void Tfind_product_code::RadioGroup1Click()
{
    const int mode = searchMode->checkedId();
    if (mode >= 0 && mode < modeLabels.size())
        Label1->setText(modeLabels.at(mode));
    SpeedButton8->setEnabled(true);
    Edit1->setFocus();
}

// Copies a value of the clicked row into the search box without searching. The name and group
// columns give their own value; a click in another column, such as the unit, gives PRO_NO. The
// search mode stays as it is.
void Tfind_product_code::DBGrid2CellClick(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    const QString field = model()->columns().value(index.column()).field;
    QString copy = QStringLiteral("PRO_NO");
    if (field == QLatin1String("PRO_GROUP") || field == QLatin1String("PRO_NAME"))
        copy = field;
    Edit1->setText(Query1->value(index.row(), copy).toString());
    Edit1->setFocus();
}

// Qt sends a click before the double click, so DBGrid2CellClick() has already filled Edit1 and the
// name now replaces that text. The value has to be taken before the run, which replaces the rows
// the index points into. The search uses the current mode; in mode 0 it lists the names that begin
// with this one.
void Tfind_product_code::DBGrid2DblClick(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    Edit1->setText(Query1->value(index.row(), QStringLiteral("PRO_NAME")).toString());
    RunProductListing();
}

// Enter moves the focus to the run button instead of running; returning true ends the handling of
// the key there.
bool Tfind_product_code::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Edit1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Button2->setFocus();
            return true;
        }
    }
    return ReportFrame::eventFilter(watched, event);
}

void Tfind_product_code::design(report::Report &report, int)
{
    reports::ListLayout spec;
    spec.title = QStringLiteral("ทะเบียนค่าตรวจ - รักษา - ยา - เวชภัณฑ์");
    spec.pageNumberInHeader = false;
    // lineNo is no field of Query1. It is named here to get a column, and its element is switched
    // to a line counter below.
    spec.columns = {{QStringLiteral("ที่"), QStringLiteral("lineNo"), 0.6, reports::centred},
                    {QStringLiteral("รหัส"), QStringLiteral("PRO_NO"), 1.4},
                    {QStringLiteral("รายการ"), QStringLiteral("PRO_NAME"), 4},
                    {QStringLiteral("จำนวนคงเหลือ"), QStringLiteral("m_pro_total"), 1.3,
                     reports::rightAligned, QStringLiteral("###,###,##0.00")},
                    {QStringLiteral("หน่วยนับ"), QStringLiteral("PRO_UNIT"), 1, reports::centred},
                    {QStringLiteral("กลุ่ม"), QStringLiteral("PRO_GROUP"), 0.8, reports::centred}};
    const QVector<double> lefts = listLayout(report, spec);
    const double width = report.contentWidthMm();
    const report::FontSpec font{spec.font, 14};
    report::Band *header = report.band(QStringLiteral("PageHeaderBand1"));
    header->addText(QStringLiteral("today"), QRectF(width - 30, 9, 30, 6),
                    DateToThaiStr(QDate::currentDate()), font, reports::rightAligned);
    report.band(QStringLiteral("DetailBand1"))->element(QStringLiteral("lineNo"))->kind =
        report::ElementKind::LineNumber;
    // The total is added up here over all rows of the result, a null counting as 0, and is put
    // straight into the element, which therefore has no field name.
    double sum = 0;
    for (int r = 0; r < Query1->recordCount(); ++r)
        sum += Query1->value(r, QStringLiteral("m_pro_total")).toDouble();
    report::Band &summary =
        report.addBand(report::BandKind::Summary, 8, QStringLiteral("SummaryBand1"));
    // The positions follow lefts, the left edges of the columns: 2 is the name, 3 the stock, 4 the
    // unit. The total is as wide as the stock column less 1 mm, so a new column in front means new
    // indexes here.
    summary.addText(QStringLiteral("sumCaption"), QRectF(lefts.at(2), 1, 30, 6),
                    QStringLiteral("รวม"), font);
    report::Element &total = summary.addField(
        QStringLiteral("total"), QRectF(lefts.at(3), 1, lefts.at(4) - lefts.at(3) - 1, 6),
        QString(), QStringLiteral("###,###,##0.00"), font, reports::rightAligned);
    total.value = sum;
    report::Band *footer = report.band(QStringLiteral("PageFooterBand1"));
    footer->addText(QStringLiteral("pageCaption"), QRectF(width - 28, 2, 10, 6),
                    QStringLiteral("หน้า"), font);
    footer
        ->add(report::ElementKind::PageNumber, QStringLiteral("pageNo"),
              QRectF(width - 18, 2, 18, 6))
        .font = font;
}
