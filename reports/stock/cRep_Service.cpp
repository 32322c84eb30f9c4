/*
 * Runs a query on the older file and shows the result straight in a preview, without a grid.
 * SpeedButton2Click() starts the frame's run, for which statement() supplies the SQL from the date
 * range and the checked prefix. If Query1 is open afterwards, design() lays out its rows and adds
 * their total. design() depends on that order, since it reads Query1 directly.
 */
#include "reports/stock/cRep_Service.h"

#include "core/FormChrome.h"
#include "core/Globals.h"
#include "core/text/DateText.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "reports/stock/StockReportSupport.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

using reports::Field;

Trep_service::Trep_service(QWidget *parent)
    : ReportFrame(QStringLiteral("rep_service"), QStringLiteral(" รายงานค่าตรวจ / รักษา"), parent)
{
    // Points the frame's connection at my_abs_file; the date expression in statement() is written
    // for that file, not for the clinic database.
    connection().setConnString(my_abs_file);
    Label1->setText(QStringLiteral(" ตั้งแต่วันที่"));
    QStringList items;
    // The captions double as search values: i = 7 gives "07", which prefixText() returns and
    // statement() binds. Rewording a caption would change what is found.
    for (int i = 0; i < 10; ++i)
        items << QStringLiteral("0%1").arg(i);
    prefix = new QButtonGroup(this);
    RadioGroup1 = chrome::radioGroup(
        "RadioGroup1",
        QStringLiteral("  เลือกรหัสนำหน้า  รายการตรวจ / รักษา  ( จะแสดงรายการที่นำหน้าด้วยตัวเลขที่กำหนด )  "),
        items, prefix, 0, 5);
    chrome::setChoice(prefix, 0);
    body()->insertWidget(1, RadioGroup1);
    SpeedButton2 = chrome::named(new QPushButton(QStringLiteral("รายงาน")), "SpeedButton2");
    buttonBar()->addWidget(SpeedButton2);
    connect(SpeedButton2, &QPushButton::clicked, this, &Trep_service::SpeedButton2Click);
    SpeedButton1 = makeCloseButton("SpeedButton1", QStringLiteral("เลิก"));
    DBGrid1->hide(); // the report has no grid
    DBGrid1->setMinimumSize(0, 0);
}

bool Trep_service::event(QEvent *event)
{
    // Qt sends this event each time the window becomes active again, not just when it first opens,
    // so a prefix picked before switching to another window is lost.
    if (event->type() == QEvent::WindowActivate)
        chrome::setChoice(prefix, 0); // every activation starts again at "00"
    return ReportFrame::event(event);
}

QString Trep_service::prefixText() const
{
    QAbstractButton *b = prefix->checkedButton();
    return b ? b->text() : QStringLiteral("00");
}

QVector<Field> Trep_service::fields()
{
    QVector<Field> f;
    const QStringList lines = {"AUTO",   "SERV_NO",   "QTY",       "SPR_NO",   "DESCRIP",
                               "U_NAME", "WARN_TERM", "WARN_DATE", "P_PERU",   "DISC",
                               "SUM",    "STK_POST",  "TAX_RATE",  "CUT_STOCK"};
    // "AUTO" becomes service1.auto under the name AUTO. The table prefix is needed because serv_no
    // exists in both joined tables.
    for (const QString &c : lines)
        f.append({c, QStringLiteral("service1.") + c.toLower()});
    // Named serv_no_1 because the line's own number already takes the name SERV_NO.
    f.append({QStringLiteral("serv_no_1"), QStringLiteral("service.serv_no")});
    f.append({QStringLiteral("serv_date"), QStringLiteral("service.serv_date")});
    f.append({QStringLiteral("maker_name"), QStringLiteral("service.maker_name")});
    return f;
}

void Trep_service::statement()
{
    // Without the older file the run says which file is missing before anything would open
    // (and so create) it.
    reports::requireOlderFile();
    // The date is compared as text, which works only with the year in front: "05/03/2545" becomes
    // "25450305". Both ends of the range are included. The inner join drops a line with no
    // matching service row, and a code such as "0712" is found under prefix "07". Lines with the
    // same code follow in auto order.
    Query1->addSql(
        QStringLiteral(" select ") + reports::selectList(fields()) +
        QStringLiteral(" from service1, service where service.serv_no = service1.serv_no and ") +
        reports::olderSortableDate(QStringLiteral("service.Serv_date")) +
        QStringLiteral(" between :mBegin and :mEnd and substr(service1.spr_no,1,2) = :mTitle"
                       " order by service1.spr_no, service1.auto "));
    bindRange(*Query1);
    Query1->setParam(QStringLiteral("mTitle"), prefixText());
}

void Trep_service::SpeedButton2Click()
{
    runFromButton();
    if (!Query1->isOpen())
        return; // the run failed and has said why
    ui::guard([this] { ui::preview(renderLayout(1), windowTitle().trimmed()); });
}

void Trep_service::design(report::Report &report, int)
{
    // Set before the layout is built, because the width used for the positions below depends on
    // the margins.
    report.page.setMargins(5.08, 5.08, 5.08, 5.08);
    reports::ListLayout spec;
    spec.title = QStringLiteral("รายงานค่าตรวจ / รักษา");
    spec.pageNumberInHeader = false;
    const QString money = QStringLiteral("###,###,##0.00");
    spec.columns = {
        {QStringLiteral("ที่"), QStringLiteral("lineNo"), 0.6, reports::centred},
        {QStringLiteral("วันที่"), QStringLiteral("serv_date"), 1.1},
        {QStringLiteral("รหัส"), QStringLiteral("SPR_NO"), 1.3},
        {QStringLiteral("ค่าตรวจ / รักษา"), QStringLiteral("DESCRIP"), 3},
        {QString(), QStringLiteral("maker_name"), 2},
        {QStringLiteral("จำนวนเงิน"), QStringLiteral("SUM"), 1.2, reports::rightAligned, money}};
    // Holds the left edge of each column in the order of spec.columns: index 3 is DESCRIP and
    // index 5 is SUM. Inserting or moving a column means changing the indexes used for the total
    // below.
    const QVector<double> lefts = listLayout(report, spec);
    const double width = report.contentWidthMm();
    const report::FontSpec font{spec.font, 14};
    report.band(QStringLiteral("PageHeaderBand1"))
        ->addText(QStringLiteral("today"), QRectF(width - 30, 9, 30, 6),
                  DateToThaiStr(QDate::currentDate()), font, reports::rightAligned);
    // lineNo is no field of the query; changing the element's kind makes it print a running number
    // instead of looking up a value.
    report.band(QStringLiteral("DetailBand1"))->element(QStringLiteral("lineNo"))->kind =
        report::ElementKind::LineNumber;
    // Added up over all rows here, since the query returns no total. A null SUM counts as 0: 100,
    // null and 250.50 give 350.50.
    double sum = 0;
    for (int r = 0; r < Query1->recordCount(); ++r)
        sum += Query1->value(r, QStringLiteral("SUM")).toDouble();
    report::Band &summary =
        report.addBand(report::BandKind::Summary, 8, QStringLiteral("SummaryBand1"));
    summary.addText(QStringLiteral("sumCaption"), QRectF(lefts.at(3), 1, 20, 6),
                    QStringLiteral("รวม"), font);
    // The field name is empty because the value is set directly. With the column starting at 160
    // and a width of 200, the box is 39 wide and ends 1 short of the right edge.
    summary
        .addField(QStringLiteral("total"), QRectF(lefts.at(5), 1, width - lefts.at(5) - 1, 6),
                  QString(), money, font, reports::rightAligned)
        .value = sum;
    report::Band *footer = report.band(QStringLiteral("PageFooterBand1"));
    footer->addText(QStringLiteral("pageCaption"), QRectF(width - 28, 2, 10, 6),
                    QStringLiteral("หน้า"), font);
    // Starts where the ten-wide caption box ends, at width - 18, and reaches the right edge.
    footer
        ->add(report::ElementKind::PageNumber, QStringLiteral("pageNo"),
              QRectF(width - 18, 2, 18, 6))
        .font = font;
}
