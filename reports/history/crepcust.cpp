/*
 * Lists the customer table by one of seven searches and three sort orders, and prints each
 * customer as a block of two rows. The two radio groups and Edit1 hold the whole search state;
 * statement() turns them into the where clause, the order and the window of Query1 when the
 * listing is run. Clicking in the grid feeds a value back into Edit1 for the next search. design()
 * lays out the page once and leaves a callback that composes the address as each customer is
 * printed.
 */
#include "reports/history/crepcust.h"

#include "core/FormChrome.h"
#include "db/Query.h"
#include "platform/ui/Guard.h"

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

// The values are the button ids of RadioGroup1 and also the positions in searchCaptions() and in
// the conditions table of statement(). A new mode needs an entry at the same position in all of
// them, and All must stay last because it has no condition.
enum Mode { Name, PartOfName, Code, PartOfCode, Group, PartOfProvince, All };

// The captions of the search box by search mode.
const QStringList &searchCaptions()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const QStringList captions = {QStringLiteral("ชื่อ ที่ต้องการค้นหา"),
                                         QStringLiteral("ส่วนหนึ่งของชื่อ ที่ต้องการค้นหา"),
                                         QStringLiteral("รหัส ที่ต้องการค้นหา"),
                                         QStringLiteral("ส่วนหนึ่งของรหัส ที่ต้องการค้นหา"),
                                         QStringLiteral("กลุ่ม ที่ต้องการค้นหา"),
                                         QStringLiteral("ส่วนหนึ่งของจังหวัด ที่ต้องการค้นหา"),
                                         QStringLiteral("ทั้งหมด")};
    return captions;
}

} // namespace

Trepcust::Trepcust(QWidget *parent)
    : ReportFrame(QStringLiteral("repcust"), QStringLiteral(" ทะเบียนลูกค้า"), parent)
{
    policies.setupGuard = false;
    policies.dateRange = false;
    policies.topLeft = QPoint(15, 5);
    policies.placeAtEveryActivation = true;
    policies.csvThai = QStringLiteral("รายการทะเบียนลูกค้า.csv");
    policies.thaiMessagesOnly = true;
    // A second name for the grid the frame already made, not another widget; the object name is
    // changed to go with it.
    DBGrid2 = DBGrid1;
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    // This class has a Label1 of its own that hides the frame's, hence the qualified name. The
    // frame's label is renamed so that two objects are not both called "Label1" when looked up by
    // name.
    ReportFrame::Label1->setObjectName(QStringLiteral("startLabel"));
    Label1 = chrome::named(new QLabel(QStringLiteral("ชื่อ ที่ต้องการค้นหา")), "Label1");
    chrome::reserveWidth(Label1, searchCaptions()); // the boxes beside it stay where they are
    Edit1 = chrome::named(new QLineEdit, "Edit1");
    Edit1->setMinimumWidth(240);
    searchMode = new QButtonGroup(this);
    RadioGroup1 = chrome::radioGroup("RadioGroup1", QStringLiteral(" ค้นหาโดย "),
                                     {QStringLiteral("1. ชื่อ"), QStringLiteral("2. ส่วนของชื่อ"),
                                      QStringLiteral("3. รหัส"), QStringLiteral("4. ส่วนของรหัส"),
                                      QStringLiteral("5. กลุ่ม"), QStringLiteral("6. ส่วนของจังหวัด"),
                                      QStringLiteral("7. ทั้งหมด")},
                                     searchMode, 0, 4);
    sortOrder = new QButtonGroup(this);
    RadioGroup2 = chrome::radioGroup(
        "RadioGroup2", QStringLiteral(" จัด เรียงโดย  "),
        {QStringLiteral("ชื่อ"), QStringLiteral("รหัส"), QStringLiteral("กลุ่ม")}, sortOrder, 0, 3);
    // The sort order gets its starting choice here, while the search mode gets its own in
    // firstActivation().
    chrome::setChoice(sortOrder, 0);
    filterBar()->addWidget(RadioGroup1);
    filterBar()->addWidget(RadioGroup2);
    buttonBar()->addWidget(Label1);
    buttonBar()->addWidget(Edit1);
    Button1 = chrome::named(new QPushButton(QStringLiteral("ประมวลผล")), "Button1");
    buttonBar()->addWidget(Button1);
    SpeedButton8 = makePreviewButton("SpeedButton8", QStringLiteral("รายงาน"), 1);
    Button2 = makeExportButton("Button2", QStringLiteral("Export CSV"));
    SpeedButton2 = makeCloseButton("SpeedButton2", QStringLiteral("เลิก"));
    using reports::gridColumn;
    // The order of the columns matters to DBGrid2CellClick(), which treats positions 0 to 6,
    // CUST_NO to CUST_ZIP, as places to pick a customer from. Inserting a column among them shifts
    // that limit.
    setGridColumns(
        {gridColumn(QStringLiteral("CUST_NO"), QStringLiteral("รหัสลูกค้า"), 90),
         gridColumn(QStringLiteral("CUST_NAME"), QStringLiteral("ชื่อลูกค้า"), 200),
         gridColumn(QStringLiteral("CUST_GROUP"), QStringLiteral("กลุ่ม"), 50, reports::centred),
         gridColumn(QStringLiteral("CUST_ADD1"), QStringLiteral("ที่อยู่"), 180),
         gridColumn(QStringLiteral("CUST_ADD2"), QStringLiteral("ตำบล  / อำเภอ"), 150),
         gridColumn(QStringLiteral("CUST_ADD4"), QStringLiteral("จังหวัด"), 100),
         gridColumn(QStringLiteral("CUST_ZIP"), QStringLiteral("รหัสไปรษณีย์"), 80),
         gridColumn(QStringLiteral("CUST_TEL"), QStringLiteral("โทร."), 100),
         gridColumn(QStringLiteral("CUST_FAX"), QStringLiteral("แฟกซ์"), 100),
         gridColumn(QStringLiteral("cust_email"), QStringLiteral("E-mail"), 150),
         gridColumn(QStringLiteral("CUST_CRE"), QStringLiteral("เครดิต"), 60),
         gridColumn(QStringLiteral("CUST_DISC"), QStringLiteral(" ส่วนลด %"), 70,
                    reports::rightAligned)});
    connect(searchMode, &QButtonGroup::idClicked, this, &Trepcust::RadioGroup1Click);
    connect(Edit1, &QLineEdit::returnPressed, this, &Trepcust::RunCustomerListing);
    connect(Button1, &QPushButton::clicked, this, [this] {
        RunCustomerListing();
        Edit1->setFocus();
    });
    connect(DBGrid2, &QTableView::clicked, this, &Trepcust::DBGrid2CellClick);
}

// Pairs each name with its lower-case form, so "CUST_NO" gives CUST_NO and cust_no. The names are
// spelled as in the grid columns and in design(), including cust_email in lower case. Some, such
// as CUST_BIRTH, are selected without having a grid column.
QVector<Field> Trepcust::fields()
{
    QVector<Field> f;
    for (const char *n :
         {"CUST_NO", "CUST_NAME", "CUST_CARD", "CUST_BIRTH", "CUST_ADD1", "CUST_ADD2", "CUST_ADD3",
          "CUST_ADD4", "CUST_ADD5", "CUST_ZIP", "CUST_TEL", "CUST_FAX", "cust_email", "CUST_GROUP",
          "CUST_CRE", "CUST_DISC"})
        f.append({QLatin1String(n), QString::fromLatin1(n).toLower()});
    return f;
}

void Trepcust::firstActivation()
{
    Edit1->setFocus();
    chrome::setChoice(searchMode, Name);
    // Called directly so that the caption matches the mode before anyone has clicked a button. The
    // mode has to be chosen first, as the caption is looked up from it.
    RadioGroup1Click();
    RunCustomerListing();
    applyButtonRule(false);
}

void Trepcust::RadioGroup1Click()
{
    // With no button checked the id is -1, and value() then returns an empty string where an index
    // operator would be out of range.
    Label1->setText(searchCaptions().value(searchMode->checkedId()));
    Edit1->setFocus();
}

void Trepcust::RunCustomerListing()
{
    ui::guard([this] { run(); });
}

void Trepcust::statement()
{
    struct Condition {
        const char *column;
        bool anywhere;
    };
    // Indexed by Mode, from Name at 0 to PartOfProvince at 5. Where anywhere is true, the text may
    // stand at any place in the column.
    static const Condition conditions[] = {{"cust_name", false},  {"cust_name", true},
                                           {"cust_no", false},    {"cust_no", true},
                                           {"cust_group", false}, {"cust_add4", true}};
    Query1->addSql(QStringLiteral("select ") + reports::selectList(fields()) +
                   QStringLiteral(" from customer "));
    const int mode = searchMode->checkedId();
    // Keeps the index inside the table. All, and the -1 of a group with nothing checked, add no
    // where clause and so list the whole table.
    if (mode >= Name && mode < All) {
        const Condition &c = conditions[mode];
        Query1->addSql(QStringLiteral(" where ") + QLatin1String(c.column) +
                       QStringLiteral(" like :ptext "));
        const QString t = chrome::textOf(Edit1);
        // For "som", PartOfName binds "%som%" and Name binds "som". Both use like, so a typed % or
        // _ still works as a wildcard: "som%" under Name finds names beginning with som. An empty
        // box gives "%%" in the first case, which matches any value that is not null, and an empty
        // pattern in the second, which does not.
        Query1->setParam(QStringLiteral("ptext"),
                         c.anywhere ? QStringLiteral("%") + t + QStringLiteral("%") : t);
    }
    // Positions follow the button ids of RadioGroup2. Cust_No is added as a second key unless it
    // is already the first, which is the case sort == 1.
    static const char *const orders[] = {"Cust_Name", "Cust_No", "Cust_Group"};
    // A group with nothing checked reports -1, which is raised to 0 and sorts by name.
    const int sort = qBound(0, sortOrder->checkedId(), 2);
    // Every patient is a long list: the grid reads it a page at a time as it shows it, so the
    // first page paints at once; the export and the print read every row. Patients of one name
    // or group follow their codes, so that every page is read in the same order.
    Query1->addSql(QStringLiteral(" order by  ") + QLatin1String(orders[sort]) +
                   (sort == 1 ? QStringLiteral(" ") : QStringLiteral(", Cust_No ")));
    // The window column must be the leading sort column; upper-casing turns "Cust_Group" into
    // "CUST_GROUP", the spelling used in fields().
    Query1->setWindow(QString::fromLatin1(orders[sort]).toUpper());
}

// Takes just the column from the index; the value comes from the current row of Query1. A click on
// the name or the group copies that value, and other columns up to 6 give the customer code, so
// clicking the province at 5 yields the code. From CUST_TEL at 7 onwards Edit1 is left as it was.
// The search mode does not change with it.
void Trepcust::DBGrid2CellClick(const QModelIndex &index)
{
    if (Query1->isEmpty())
        return;
    const QString field = model()->columns().value(index.column()).field;
    if (field == QLatin1String("CUST_NAME"))
        Edit1->setText(Query1->text(QStringLiteral("CUST_NAME")));
    else if (field == QLatin1String("CUST_GROUP"))
        Edit1->setText(Query1->text(QStringLiteral("CUST_GROUP")));
    else if (index.column() <= 6)
        Edit1->setText(Query1->text(QStringLiteral("CUST_NO")));
    Edit1->setFocus();
}

// Each part after add1 brings its own separator or caption and is skipped when empty, so no gaps
// are left. For example "12 Main Rd", "", "Tak", "63000", "055", "" gives "12 Main Rd  Tak  63000
// โทร. 055".
QString Trepcust::addressLine(const QString &add1, const QString &add2, const QString &add4,
                              const QString &zip, const QString &tel, const QString &fax)
{
    QString line = add1;
    if (!add2.isEmpty())
        line += QStringLiteral("  ") + add2;
    if (!add4.isEmpty())
        line += QStringLiteral("  ") + add4;
    if (!zip.isEmpty())
        line += QStringLiteral("  ") + zip;
    if (!tel.isEmpty())
        line += QStringLiteral(" โทร. ") + tel;
    if (!fax.isEmpty())
        line += QStringLiteral(" แฟกซ์ ") + fax;
    return line;
}

void Trepcust::design(report::Report &report, int)
{
    using report::BandKind;
    // Positions below are in millimetres and the right-hand elements are measured from this width.
    const double width = report.contentWidthMm();
    const report::FontSpec font{QStringLiteral("EucrosiaUPC"), 14};
    const report::FontSpec data{QStringLiteral("CordiaUPC"), 14};
    report::Band &header =
        report.addBand(BandKind::PageHeader, 12, QStringLiteral("PageHeaderBand1"));
    header.addText(QStringLiteral("title"), QRectF(0, 0, width, 9), QStringLiteral("ทะเบียนลูกค้า"),
                   {QStringLiteral("EucrosiaUPC"), 18, true}, Qt::AlignCenter);
    header.add(report::ElementKind::Today, QStringLiteral("today"), QRectF(width - 30, 0, 30, 9))
        .font = font;
    // Holds two rows of 6, one at 0 and one at 6, which leaves 1 of the 13 as space before the
    // next customer.
    report::Band &detail = report.addBand(BandKind::Detail, 13, QStringLiteral("DetailBand1"));
    detail.add(report::ElementKind::LineNumber, QStringLiteral("lineNo"), QRectF(0, 0, 10, 6))
        .font = data;
    detail.addText(QStringLiteral("caption_CUST_NO"), QRectF(10, 0, 20, 6),
                   QStringLiteral("รหัสลูกค้า"), font);
    detail.addField(QStringLiteral("CUST_NO"), QRectF(30, 0, 25, 6), QStringLiteral("CUST_NO"), {},
                    data);
    detail.addText(QStringLiteral("caption_CUST_NAME"), QRectF(56, 0, 20, 6),
                   QStringLiteral("ชื่อลูกค้า"), font);
    detail
        .addField(QStringLiteral("CUST_NAME"), QRectF(76, 0, 90, 6), QStringLiteral("CUST_NAME"),
                  {}, data)
        .shrinkToFit = true;
    detail.addText(QStringLiteral("caption_CUST_GROUP"), QRectF(168, 0, 12, 6),
                   QStringLiteral("กลุ่ม"), font);
    // Takes what is left to the right of 180, so the page needs a content width above that; a
    // width of 190 leaves 10.
    detail.addField(QStringLiteral("CUST_GROUP"), QRectF(180, 0, width - 180, 6),
                    QStringLiteral("CUST_GROUP"), {}, data);
    detail.addText(QStringLiteral("caption_address"), QRectF(10, 6, 20, 6), QStringLiteral("ที่อยู่"),
                   font);
    // Starts empty; the callback below finds the element by the name "address" and fills it, so
    // the name has to be the same in both places.
    detail.addText(QStringLiteral("address"), QRectF(30, 6, width - 30, 6), QString(), data)
        .shrinkToFit = true;
    report::Report *r = &report;
    // Runs while printing, after design() has returned, so it captures a pointer to the report and
    // nothing local to this function. A null field becomes an empty string, which addressLine()
    // then leaves out.
    detail.beforePrint = [r](report::Band &band) {
        auto text = [r](const char *f) { return r->value(QLatin1String(f)).toString(); };
        band.element(QStringLiteral("address"))->text =
            addressLine(text("CUST_ADD1"), text("CUST_ADD2"), text("CUST_ADD4"), text("CUST_ZIP"),
                        text("CUST_TEL"), text("CUST_FAX"));
    };
    report::Band &footer =
        report.addBand(BandKind::PageFooter, 9, QStringLiteral("PageFooterBand1"));
    footer.addLine(QStringLiteral("footerRule"), 0, 1, width, 1);
    footer.addText(QStringLiteral("pageCaption"), QRectF(width - 28, 2, 10, 6),
                   QStringLiteral("หน้า"), font);
    footer
        .add(report::ElementKind::PageNumber, QStringLiteral("pageNo"),
             QRectF(width - 18, 2, 18, 6))
        .font = font;
}
