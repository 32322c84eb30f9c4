/*
 * Lists the drug lines of visits with the customer's name, for all lines or for one exact drug
 * name, and prints them as one line per drug with its total quantity. The date range, the tax kind
 * and their parameters come from the base class; the code here adds the name condition, the
 * matching discount figure and the layout. The choice tested by oneDrug() decides whether :mname
 * appears in the SQL, so the text and the binding change together. The printed totals rely on the
 * order clause of statement(), which keeps the rows of one drug next to each other.
 */
#include "reports/stock/crep_sum_drug.h"

#include "core/FormChrome.h"
#include "core/Globals.h"
#include "core/text/DateText.h"
#include "db/Dialect.h"

#include <QButtonGroup>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTime>

using reports::Field;

Trep_sum_drug::Trep_sum_drug(QWidget *parent) : Trep_drug(QStringLiteral("rep_sum_drug"), 1, parent)
{
    nameChoice = new QButtonGroup(this);
    RadioGroup2 =
        chrome::radioGroup("RadioGroup2", QStringLiteral(" กำหนดโดย "),
                           {QStringLiteral("ทั้งหมด"), QStringLiteral("เฉพาะชื่อยา")}, nameChoice);
    chrome::setChoice(nameChoice, 0);
    drugLabel = new QLabel(QStringLiteral("ชื่อยา"));
    Edit1 = chrome::named(new QLineEdit, "Edit1");
    Edit1->setFixedWidth(240);
    // Hidden to match the initial choice of all lines; RadioGroup2Click() shows both with the
    // one-drug choice.
    drugLabel->hide();
    Edit1->hide();
    filterBar()->addWidget(RadioGroup2);
    filterBar()->addWidget(drugLabel);
    filterBar()->addWidget(Edit1);
    connect(nameChoice, &QButtonGroup::idClicked, this, &Trep_sum_drug::RadioGroup2Click);
    connect(DBGrid1, &QTableView::clicked, this, &Trep_sum_drug::DBGrid1CellClick);
    using reports::gridColumn;
    setGridColumns(
        {gridColumn(QStringLiteral("SERV_NO"), QStringLiteral("เลขใบสำคัญ"), 110),
         gridColumn(QStringLiteral("SERV_DATE"), QStringLiteral("วันที่"), 90),
         gridColumn(QStringLiteral("CUST_NO"), QStringLiteral("รหัสลูกค้า"), 90),
         gridColumn(QStringLiteral("CUST_NAME"), QStringLiteral("ชื่อลูกค้า"), 230),
         gridColumn(QStringLiteral("DESCRIP"), QStringLiteral("รายการสินค้า"), 280),
         gridColumn(QStringLiteral("QTY"), QStringLiteral("จำนวน"), 80, reports::rightAligned),
         gridColumn(QStringLiteral("U_NAME"), QStringLiteral("หน่วยนับ"))},
        {QStringLiteral("U_NAME")});
}

// Single test for the one-drug mode, used by the slots and by both statements. The id 1 is the
// position of the second caption in the radio group, so reordering the captions changes its
// meaning.
bool Trep_sum_drug::oneDrug() const
{
    return nameChoice->checkedId() == 1;
}

void Trep_sum_drug::RadioGroup2Click()
{
    drugLabel->setVisible(oneDrug());
    Edit1->setVisible(oneDrug());
    // Going back to all lines keeps the typed name, which then has no effect, since the statements
    // read the field only in one-drug mode.
    if (oneDrug()) {
        Edit1->clear();
        Edit1->setFocus();
    }
}

// Copies the drug name of the clicked row into the search field, so that it matches descrip
// exactly. It takes effect on the next run.
void Trep_sum_drug::DBGrid1CellClick(const QModelIndex &index)
{
    if (oneDrug() && index.isValid())
        Edit1->setText(Query1->value(index.row(), QStringLiteral("DESCRIP")).toString());
}

void Trep_sum_drug::statement()
{
    Query1->addSql(
        QStringLiteral("select ") + reports::selectList(fields(true)) +
        QStringLiteral(" from service, service1 where service.serv_no = service1.serv_no and ") +
        lineConditions());
    // The placeholder and its value are added in the same branch, so a run over all lines has no
    // :mname in the text and none bound.
    if (oneDrug()) {
        Query1->addSql(QStringLiteral(" and service1.descrip = :mname "));
        Query1->setParam(QStringLiteral("mname"), chrome::textOf(Edit1));
    }
    // Ordering by descrip first is required by design(): its group footer adds up neighbouring
    // rows with the same name, and any other leading order would split a drug into several printed
    // lines.
    Query1->addSql(QStringLiteral(" order by service1.descrip, service.serv_no, service1.auto "));
    bindLineConditions(*Query1);
}

// With one drug chosen, a visit's header discount counts only in the drug's share of the
// visit's line totals: the discount is spread over a visit's lines by their totals, so the
// drug's after-discount figure never goes below what the drug itself brought in.
void Trep_sum_drug::discountStatement(db::Query &query)
{
    if (!oneDrug()) {
        Trep_drug::discountStatement(query);
        return;
    }
    // Sums the drug's lines within the visit, as a drug may stand on more than one line. The
    // coalesce turns a sum over null totals into 0.
    const QString drug = QStringLiteral("coalesce((select sum(l.total) from service1 l where "
                                        "l.serv_no = s.serv_no and l.descrip = :mname), 0)");
    const QString visit = QStringLiteral(
        "coalesce((select sum(a.total) from service1 a where a.serv_no = s.serv_no), 0)");
    // Gives one row per visit, because service is not joined to its lines; a drug entered twice
    // does not count the discount twice. With a discount of 100, visit lines of 1000 and drug
    // lines of 250, the row holds 100 * 250 / 1000 = 25. A visit whose lines add up to 0 yields 0,
    // which avoids a division by zero, and a null discount counts as 0. The exists condition
    // leaves out visits without the drug.
    query.addSql(
        QStringLiteral("select case when %1 <> 0 then coalesce(s.discount, 0) * %2 / %1 else 0 end"
                       " as \"DISCOUNT\" from service s where ")
            .arg(visit, drug) +
        rangeCondition(QStringLiteral("s.Serv_date")) +
        QStringLiteral(" and %1(s.Serv_No,5,1) = :mtax ").arg(dialect().substr()) +
        QStringLiteral(" and exists (select 1 from service1 e where e.serv_no = s.serv_no"
                       " and e.descrip = :mname)"));
    // Bound once, although the name stands twice in the text: in the drug's sum and in the exists
    // condition.
    query.setParam(QStringLiteral("mname"), chrome::textOf(Edit1));
    bindLineConditions(query);
}

void Trep_sum_drug::design(report::Report &r, int)
{
    using report::BandKind;
    const double width = r.contentWidthMm();
    const report::FontSpec font{QStringLiteral("CordiaUPC"), 14};
    const report::FontSpec titleFont{QStringLiteral("CordiaUPC"), 18, true};
    report::Band &header = r.addBand(BandKind::PageHeader, 16, QStringLiteral("PageHeaderBand1"));
    header
        .addText(QStringLiteral("title"), QRectF(0, 0, width, 9),
                 QStringLiteral("รายงานการใช้ยา ตั้งแต่วันที่ ") + DateToThaiStr(Picker1->date()) +
                     QStringLiteral("  ถึงวันที่ ") + DateToThaiStr(Picker2->date()),
                 titleFont, Qt::AlignHCenter | Qt::AlignVCenter)
        .shrinkToFit = true;
    header.addText(QStringLiteral("printedAt"), QRectF(width - 50, 9, 50, 6),
                   DateToThaiStr(QDate::currentDate()) + QStringLiteral(" ") +
                       QTime::currentTime().toString(QStringLiteral("HH:mm")),
                   font, reports::rightAligned);
    report::Band &columns = r.addBand(BandKind::ColumnHeader, 8, QStringLiteral("QRBand1"));
    columns.addText(QStringLiteral("caption_DESCRIP"), QRectF(10, 1, 120, 6),
                    QStringLiteral("ชื่อยา"), font);
    columns.addText(QStringLiteral("caption_QTY"), QRectF(width - 60, 1, 50, 6),
                    QStringLiteral("จำนวน"), font, reports::rightAligned);
    columns.addLine(QStringLiteral("captionRule"), 0, 7.5, width, 7.5);
    // Detail rows are switched off, so the drug lines appear on paper only through their group
    // footer.
    r.addBand(BandKind::Detail, 6, QStringLiteral("DetailBand1")).enabled = false;
    report::Band &group = r.addBand(BandKind::GroupFooter, 7, QStringLiteral("GroupFooterBand1"));
    db::Query *q = Query1;
    // The lambdas hold plain pointers to Query1 and to the report, so the query has to stay open
    // and alive until printing is done.
    group.groupKey = [q](int row) { return q->value(row, QStringLiteral("DESCRIP")); };
    group.addField(QStringLiteral("drugName"), QRectF(10, 0.5, 120, 6), QString(), QString(), font);
    group.addField(QStringLiteral("drugQty"), QRectF(width - 60, 0.5, 50, 6), QString(),
                   QStringLiteral("##,###,##0.00"), font, reports::rightAligned);
    report::Report *rp = &r;
    // Fills the footer when a group ends. It starts at the current row, the group's last, and
    // walks back while the name stays the same. With the names A, A, B, B, B and quantities 1, 2,
    // 4, 5, 6, the footer of B starts at row 4, adds 6 + 5 + 4 = 15 and stops at row 1.
    group.beforePrint = [q, rp](report::Band &band) {
        const int last = rp->currentRow();
        // Without a current row there is no group to sum, and the two fields are left as they are.
        if (last < 0)
            return;
        const QVariant key = q->value(last, QStringLiteral("DESCRIP"));
        double sum = 0;
        for (int row = last; row >= 0 && q->value(row, QStringLiteral("DESCRIP")) == key; --row)
            sum += q->value(row, QStringLiteral("QTY")).toDouble();
        band.element(QStringLiteral("drugName"))->value = key;
        band.element(QStringLiteral("drugQty"))->value = sum;
    };
    r.addBand(BandKind::Summary, 4, QStringLiteral("SummaryBand1"));
    report::Band &footer = r.addBand(BandKind::PageFooter, 8, QStringLiteral("PageFooterBand1"));
    footer.addText(QStringLiteral("pageCaption"), QRectF(width - 28, 1, 10, 6),
                   QStringLiteral("หน้า"), font);
    footer
        .add(report::ElementKind::PageNumber, QStringLiteral("pageNo"),
             QRectF(width - 18, 1, 18, 6))
        .font = font;
}
