/*
 * Lists and prints the purchase-tax documents of one month from the older file. The first press of
 * SpeedButton2 unlocks the run, and from then on a change of month or year runs it again through
 * RunPurchaseTax(). statement() turns the two boxes into the query, and afterRun() adds up its
 * rows into three labels. design() prints those label texts instead of adding again, so labels and
 * paper agree. Query2 is separate from the run and supplies the business name and tax number for
 * the heading.
 */
#include "reports/stock/cbTax.h"

#include "core/FormChrome.h"
#include "core/Globals.h"
#include "core/text/DateText.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/TypedCombo.h"
#include "reports/stock/StockReportSupport.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using reports::Field;

namespace
{

const QString shortMoney = QStringLiteral("##,###,#00.00");

} // namespace

TbTax::TbTax(QWidget *parent)
    : ReportFrame(QStringLiteral("bTax"), QStringLiteral(" รายงานภาษีซื้อ"), parent)
{
    connection().setConnString(my_abs_file);
    policies.dateRange = false; // no date range: the pickers stay hidden when the window shows
    reports::hideDateRange(*this);
    Query2->setSql(QStringLiteral("select * from norvasys"));
    const QString today = DateToThaiStr(QDate::currentDate());
    ComboBox1 = chrome::named(new QComboBox, "ComboBox1");
    // Padded to two digits because the text is compared with two characters cut from the date:
    // "03" matches March, while "3" would match nothing.
    for (int m = 1; m <= 12; ++m)
        ComboBox1->addItem(QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')));
    // mid() counts from 0, so "05/03/2550" gives "03" here and "2550" for the year box below.
    ComboBox1->setCurrentText(today.mid(3, 2));
    ComboBox2 = chrome::named(new QComboBox, "ComboBox2");
    // Has to come before the calls below: an editable box accepts a current year that is not in
    // its list, and lineEdit() returns null for a box that is not editable.
    ui::makeTypedEditable(ComboBox2);
    for (int y = 2539; y <= 2555; ++y)
        ComboBox2->addItem(QString::number(y));
    ComboBox2->setCurrentText(today.mid(6, 4));
    filterBar()->addWidget(new QLabel(QStringLiteral("ภาษีซื้อเดือน")));
    filterBar()->addWidget(ComboBox1);
    filterBar()->addWidget(new QLabel(QStringLiteral("พ.ศ.")));
    filterBar()->addWidget(ComboBox2);
    // activated comes from the user's choice alone, so the setCurrentText() calls above start no
    // run. A typed year arrives through editingFinished, on Enter or when the field loses focus.
    connect(ComboBox1, &QComboBox::activated, this, &TbTax::comboChanged);
    connect(ComboBox2, &QComboBox::activated, this, &TbTax::comboChanged);
    connect(ComboBox2->lineEdit(), &QLineEdit::editingFinished, this, &TbTax::comboChanged);

    SpeedButton2 = chrome::named(new QPushButton(QStringLiteral("ประมวลผล")), "SpeedButton2");
    buttonBar()->addWidget(SpeedButton2);
    connect(SpeedButton2, &QPushButton::clicked, this, &TbTax::SpeedButton2Click);
    BitBtn4 = chrome::named(new QPushButton(QStringLiteral("รายงาน")), "BitBtn4");
    buttonBar()->addWidget(BitBtn4);
    connect(BitBtn4, &QPushButton::clicked, this, [this] {
        ui::guard([this] { ui::preview(renderLayout(1), windowTitle().trimmed()); });
    });
    // Stays off until the first run, because the printed totals are copied from labels that hold
    // just placeholders before it.
    BitBtn4->setEnabled(false);
    buttonBar()->addWidget(new QLabel(QStringLiteral("ยอดรวมทั้งหมด")));
    Label6 = chrome::named(new QLabel(QStringLiteral("0.00")), "Label6");
    buttonBar()->addWidget(Label6);
    buttonBar()->addWidget(new QLabel(QStringLiteral("รวม")));
    Label4 = chrome::named(new QLabel(QStringLiteral("00.00")), "Label4");
    Label1 = chrome::named(new QLabel(QStringLiteral("00.00")), "Label1");
    buttonBar()->addWidget(Label4);
    buttonBar()->addWidget(Label1);
    SpeedButton1 = makeCloseButton("SpeedButton1", QStringLiteral("เลิก"));

    using reports::gridColumn;
    setGridColumns({gridColumn(QStringLiteral("inv_date"), QStringLiteral("วันที่"), 100),
                    gridColumn(QStringLiteral("inv_no"), QStringLiteral("เลขที่"), 120),
                    gridColumn(QStringLiteral("cust_name"), QStringLiteral("ผู้ขาย"), 400),
                    gridColumn(QStringLiteral("total"), QStringLiteral("มูลค่า"), 130,
                               reports::rightAligned, QStringLiteral("###,###,##0.00")),
                    gridColumn(QStringLiteral("tax"), QStringLiteral("ภาษี"), 130,
                               reports::rightAligned, QStringLiteral("###,###,##0.00"))});
}

QVector<Field> TbTax::fields()
{
    return {{QStringLiteral("inv_date"), QStringLiteral("Inv_date")},
            {QStringLiteral("inv_no"), QStringLiteral("Inv_No")},
            {QStringLiteral("cust_name"), QStringLiteral("Cust_Name")},
            {QStringLiteral("total"), QStringLiteral("total")},
            {QStringLiteral("tax"), QStringLiteral("tax")}};
}

void TbTax::firstActivation()
{
    reports::requireOlderFile();
    Query2->open(); // the older file's own error shows here when it cannot be opened
}

void TbTax::SpeedButton2Click()
{
    // Both switches are set before the run and are not turned off again, so after a failed first
    // run a new month or year still tries again.
    BitBtn4->setEnabled(true);
    m_runAllowed = true;
    RunPurchaseTax();
}

void TbTax::comboChanged()
{
    // Before the first press of the run button, changing the boxes just prepares the choice and
    // leaves the older file unqueried.
    if (m_runAllowed)
        RunPurchaseTax();
}

void TbTax::RunPurchaseTax()
{
    reports::WaitCursor wait;
    runFromButton();
}

void TbTax::statement()
{
    reports::requireOlderFile();
    // SQL substr counts from 1: in "15/03/2545" position 7 gives the year "2545" and position 4
    // the month "03". Despite their names, mBegin carries the year and mEnd the month; they are
    // not the ends of a range. An Inv_No whose fifth character is not "4" is left out, as is one
    // shorter than five characters.
    Query1->addSql(
        QStringLiteral("select ") + reports::selectList(fields()) +
        QStringLiteral(" FROM Order0 Where (substr(Inv_Date,7,4) = :mBegin) "
                       " and (substr(Inv_Date,4,2) = :mEnd) and substr(Inv_No,5,1) = :mgroup"
                       " order by Inv_No "));
    // Trimmed because this box can hold typed text, and a stray space would make the comparison
    // fail; the month box offers just its own items.
    Query1->setParam(QStringLiteral("mBegin"), ComboBox2->currentText().trimmed());
    Query1->setParam(QStringLiteral("mEnd"), ComboBox1->currentText());
    Query1->setParam(QStringLiteral("mgroup"), QStringLiteral("4"));
}

void TbTax::afterRun()
{
    // The sums are members and outlive a run, so without the reset a second month would be added
    // to the first. A month without rows ends at zero.
    m_net.reset();
    m_vat.reset();
    for (int r = 0; r < Query1->recordCount(); ++r) {
        m_net.add(Query1->value(r, QStringLiteral("total")).toDouble());
        m_vat.add(Query1->value(r, QStringLiteral("tax")).toDouble());
    }
    // The grand total comes from the two sums, not from the rows again: 1,000.00 and 70.00 give
    // 1,070.00. The total column is thus taken as the amount without its tax.
    Money all;
    all.add(m_net.value());
    all.add(m_vat.value());
    Label4->setText(m_net.text(shortMoney));
    Label1->setText(m_vat.text(shortMoney));
    Label6->setText(all.text(shortMoney));
}

void TbTax::design(report::Report &report, int)
{
    reports::requireOlderFile();
    // firstActivation() normally has this open already; if that failed, the preview tries again
    // here, before OF_NAME and OF_TAXID are read.
    if (!Query2->isOpen())
        Query2->open();
    reports::ListLayout spec;
    spec.title = QStringLiteral("เอกสารอ้างอิงบัญชีรายงานภาษีซื้อ");
    spec.subtitle = QStringLiteral("ชื่อสถานประกอบการ ") + Query2->text(QStringLiteral("OF_NAME")) +
                    QStringLiteral("    เลขประจำตัวผู้เสียภาษี ") +
                    Query2->text(QStringLiteral("OF_TAXID"));
    const QString money = QStringLiteral("##,###,##0.00");
    spec.columns = {
        {QStringLiteral("วัน/เดือน/ปี"), QStringLiteral("inv_date"), 1.1},
        {QStringLiteral("เลขใบสำคัญ"), QStringLiteral("inv_no"), 1.3},
        {QStringLiteral("รายการ"), QStringLiteral("cust_name"), 3.2},
        {QStringLiteral("มูลค่าสินค้า/บริการ"), QStringLiteral("total"), 1.4, reports::rightAligned,
         money},
        {QStringLiteral("ภาษีมูลค่าเพิ่ม"), QStringLiteral("tax"), 1.3, reports::rightAligned, money}};
    // Makes room for two footer rows: the column sums from 2 to 8 and the grand total from 9 to
    // 15.
    spec.footerHeight = 22;
    const QVector<double> lefts = listLayout(report, spec);
    const double width = report.contentWidthMm();
    const report::FontSpec font{spec.font, 14};
    report::Band *header = report.band(QStringLiteral("PageHeaderBand1"));
    header->height = 30;
    // Moves the column captions and their rule down by 6, keeping their size, to free the strip
    // from 15 to 21 for the notice added below. The match is by element name, so it relies on the
    // names listLayout() gives.
    for (report::Element &e : header->elements)
        if (e.name.startsWith(QLatin1String("caption_")) || e.name == QLatin1String("headerRule"))
            e.rect.translate(0, 6);
    header->addText(QStringLiteral("referenceOnly"), QRectF(0, 15, width, 6),
                    QStringLiteral("(ใช้อ้างอิงเท่านั้น ไม่สามารถยื่นหน่วยราชการโดยตรงได้)"), font,
                    Qt::AlignHCenter | Qt::AlignVCenter);
    report::Band *footer = report.band(QStringLiteral("PageFooterBand1"));
    // These sums stand in the page footer and so repeat on each page; they are the totals of the
    // whole run, not of the page. The indexes into lefts follow spec.columns: 2 is cust_name, 3
    // total and 4 tax.
    footer->addText(QStringLiteral("sumCaption"), QRectF(lefts.at(2), 2, 20, 6),
                    QStringLiteral("รวม"), font);
    footer->addText(QStringLiteral("sumNet"),
                    QRectF(lefts.at(3), 2, lefts.at(4) - lefts.at(3) - 1, 6), Label4->text(), font,
                    reports::rightAligned);
    footer->addText(QStringLiteral("sumVat"), QRectF(lefts.at(4), 2, width - lefts.at(4) - 1, 6),
                    Label1->text(), font, reports::rightAligned);
    footer->addText(QStringLiteral("grandTotal"), QRectF(0, 9, width, 6),
                    QStringLiteral("ยอดรวมทั้งสิ้น : ") + Label6->text().trimmed() +
                        QStringLiteral(" บาท"),
                    font, reports::rightAligned);
}
