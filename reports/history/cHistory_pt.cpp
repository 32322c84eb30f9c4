/*
 * Shows visit lines by product code in a window of two pages whose grids both read the one Query1,
 * so the last statement opened is what either page shows. A code typed on page one or
 * double-clicked on page two loads the lines of that code, and Button1 loads the lines of every
 * code outside the "0" range. These paths meet in openLines(), which sets the SQL, the parameters
 * and the window, in that order, before opening. Because the query is shared, anything wanted from
 * the current row has to be read before the next openLines().
 */
#include "reports/history/cHistory_pt.h"

#include "core/FormChrome.h"
#include "platform/ui/Guard.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

using chrome::named;
using reports::gridColumn;

namespace
{
// Codes beginning with "0" are the examination and service fees.
const QString notAFee = QStringLiteral(" and service1.spr_no not like :pfee ");
// Goes with notAFee: a statement that contains the condition needs this value bound to :pfee. The
// pattern "0%" matches "0" and "0123" but not "10" or "A01", so the last two stay in the list. A
// null code makes the SQL test unknown, so such a line drops out as well.
const QVariantMap feeParam{{QStringLiteral("pfee"), QStringLiteral("0%")}};
} // namespace

Thistory_pt::Thistory_pt(QWidget *parent)
    : LookupWindow(QStringLiteral("history_pt"), QStringLiteral(" ประวัติการใช้ยา-เวชภัณฑ์"), parent)
{
    Query1 = new db::Query(&connection(), this);
    Query1->setObjectName(QStringLiteral("Query1"));
    Edit1 = named(new QLineEdit, "Edit1");
    Edit1->setMaximumWidth(160);
    DBGrid2 =
        grid("DBGrid2", Query1,
             QVector<db::Column>{
                 gridColumn(QStringLiteral("SPR_NO"), QStringLiteral("รหัสยา - เวชภัณฑ์"), 110),
                 gridColumn(QStringLiteral("CUST_NAME"), QStringLiteral("ชื่อลูกค้า - คนไข้"), 220)} +
                 reports::visitLineUseColumns());
    DBGrid2->setMinimumSize(800, 380);
    SpeedButton8 = named(new QPushButton(QStringLiteral("พิมพ์")), "SpeedButton8");
    Button1 = named(new QPushButton(QStringLiteral("ดูทั้งหมด")), "Button1");
    SpeedButton2 = named(new QPushButton(QStringLiteral("เลิก")), "SpeedButton2");
    const QList<QWidget *> steps = navigator(Query1);
    auto *page1 = new QWidget;
    auto *page1Layout = new QVBoxLayout(page1);
    page1Layout->addLayout(
        chrome::row({named(new QLabel(QStringLiteral("รหัสยา-เวชภัณฑ์ ที่ต้องการค้นหา")), "Label1"), Edit1,
                     new QLabel(QStringLiteral("( กด Enter )"))}));
    page1Layout->addWidget(DBGrid2);
    page1Layout->addLayout(
        chrome::row(steps + QList<QWidget *>{SpeedButton8, Button1, SpeedButton2}));
    SpeedButton4 = named(new QPushButton(QStringLiteral("กลับ")), "SpeedButton4");
    DBGrid1 = grid("DBGrid1", Query1,
                   {gridColumn(QStringLiteral("SPR_NO"), QStringLiteral("รหัส"), 110),
                    gridColumn(QStringLiteral("DESCRIP"), QStringLiteral("ชื่อยา-เวชภัณฑ์"), 240),
                    gridColumn(QStringLiteral("SERV_NO"), QStringLiteral("อ้างถึงใบสำคัญ"), 110),
                    gridColumn(QStringLiteral("CUST_NAME"), QStringLiteral("ชื่อลูกค้า - คนไข้"), 220)});
    auto *page2 = new QWidget;
    auto *page2Layout = new QVBoxLayout(page2);
    page2Layout->addLayout(chrome::row({SpeedButton4}));
    page2Layout->addWidget(DBGrid1);
    // The slots select pages by number, 0 for page1 and 1 for page2, so these two calls must keep
    // their order.
    PageControl1->addWidget(page1);
    PageControl1->addWidget(page2);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral(
        "แสดงรหัสยา-เวชภัณฑ์ ที่ไม่นำหน้าค้วยเลข 0   ( เลข 0 กำหนดให้เป็นค่าตรวจรักษา ค่าบริการอื่น ๆ )")));
    layout->addWidget(PageControl1);

    connect(Edit1, &QLineEdit::returnPressed, this, &Thistory_pt::Edit1KeyPress);
    connect(Button1, &QPushButton::clicked, this, &Thistory_pt::Button1Click);
    connect(DBGrid1, &QTableView::doubleClicked, this, &Thistory_pt::DBGrid1DblClick);
    connect(SpeedButton4, &QPushButton::clicked, this, &Thistory_pt::SpeedButton4Click);
    connect(SpeedButton8, &QPushButton::clicked, this, &Thistory_pt::SpeedButton8Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &Thistory_pt::SpeedButton2Click);
}

void Thistory_pt::firstActivation()
{
    PageControl1->setCurrentIndex(0);
}

// The lines are read as the grid shows them, so the first page paints at once however long
// the history. Each view has an order its index serves: the lines of one code as that code's
// index holds them, every line by visit and entry.
void Thistory_pt::openLines(const QString &condition, const QVariantMap &params, bool oneCode)
{
    // The condition is joined straight onto visitLineSql(), so it has to begin with " and " and
    // rely on a where clause already being there. Values belong in params, not in the text. In
    // both orders service1.auto comes last to settle lines that are equal in the earlier columns.
    Query1->setSql(reports::visitLineSql() + condition +
                   (oneCode ? QStringLiteral(" order by service1.spr_no, service1.attrib,"
                                             " service1.stk_post, service1.qty, service1.auto")
                            : QStringLiteral(" order by service1.serv_no, service1.auto")));
    for (auto it = params.begin(); it != params.end(); ++it)
        Query1->setParam(it.key(), it.value());
    // The window column is the leading column of the order chosen above, so a change to one order
    // by needs the same change here.
    Query1->setWindow(oneCode ? QStringLiteral("SPR_NO") : QStringLiteral("SERV_NO"));
    Query1->open();
}

// Looks for the exact code, so "A0" does not find "A01". notAFee is not applied here, which means
// a typed code beginning with "0" is searched like any other.
void Thistory_pt::Edit1KeyPress()
{
    ui::guard([this] {
        openLines(QStringLiteral(" and service1.spr_no = :mspr_no"),
                  {{QStringLiteral("mspr_no"), chrome::textOf(Edit1)}}, true);
    });
}

void Thistory_pt::Button1Click()
{
    ui::guard([this] {
        PageControl1->setCurrentIndex(1);
        openLines(notAFee, feeParam, false);
    });
}

void Thistory_pt::DBGrid1DblClick()
{
    ui::guard([this] {
        // Taken into a local first, because openLines() below replaces the rows that this value
        // comes from.
        const QString code = Query1->text(QStringLiteral("SPR_NO"));
        PageControl1->setCurrentIndex(0);
        Edit1->setText(code);
        // Works on a copy, so the shared feeParam keeps just :pfee for Button1Click().
        QVariantMap params = feeParam;
        params.insert(QStringLiteral("mspr_no"), code);
        openLines(QStringLiteral(" and service1.spr_no = :mspr_no") + notAFee, params, true);
    });
}

void Thistory_pt::SpeedButton4Click()
{
    PageControl1->setCurrentIndex(0);
    // Reads the code from the page two list while that is still open; Edit1KeyPress() then reopens
    // Query1 for it, as if it had been typed.
    Edit1->setText(Query1->text(QStringLiteral("SPR_NO")));
    Edit1KeyPress();
}

void Thistory_pt::SpeedButton8Click()
{
    ui::guard([this] {
        const QString code = Edit1->text();
        const QString name = Query1->text(QStringLiteral("DESCRIP"));
        // Code and product name stand in the two headings, so the column passed along is the
        // customer, the part that differs from line to line.
        previewVisitLines(Query1, QStringLiteral("ประวัติการใช้ยา-เวชภัณฑ์  รหัส ") + code,
                          QStringLiteral("ชื่อ ") + name,
                          {QStringLiteral("ชื่อลูกค้า - คนไข้"), QStringLiteral("cust_name"), 2.4});
        PageControl1->setCurrentIndex(0);
    });
}

void Thistory_pt::SpeedButton2Click()
{
    close();
}
