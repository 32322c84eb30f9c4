/*
 * Runs a report on document lines, shows five totals under the grid and prints the lines in up to
 * four layouts. After a run, afterRun() adds up the totals into m_totals, and both the window
 * labels and the printed summary read them from there, so the figures on paper are those of the
 * last run. The choice in taxKind, read through lumpSum(), decides which totals are visible in
 * either place; it plays no part in the adding up. The printed columns take their field names from
 * roles, so the layout itself is not tied to particular names.
 */
#include "reports/stock/LineUseReport.h"

#include "core/FormChrome.h"
#include "core/text/DateText.h"
#include "platform/text/FormatFloat.h"

#include <QButtonGroup>
#include <QDateEdit>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace reports
{

namespace
{

const QString numberMask = QStringLiteral("##,###,##0.00");

// Formats the totals for the window labels; the report elements use numberMask instead. The zeros
// in the mask keep one whole digit and two decimals, so 0 shows as "0.00", the text the labels
// start with.
QString format(double v)
{
    return text::formatFloat(QStringLiteral("###,###,##0.00"), v);
}

} // namespace

LineUseReport::LineUseReport(const QString &objectName, const QString &caption, int previews,
                             QWidget *parent)
    : ReportFrame(objectName, caption, parent)
{
    policies.startDateRule = false;
    policies.buttonRule = ButtonRule::ShowHide;
    Label1->setText(QStringLiteral("ตั้งแต่วันที่"));
    // Both ends of the range start at today, so the first run covers a single day unless the dates
    // are changed.
    Picker1->setDate(QDate::currentDate());
    Picker2->setDate(QDate::currentDate());
    taxKind = new QButtonGroup(this);
    RadioGroup1 = chrome::radioGroup("RadioGroup1", QString(),
                                     {QStringLiteral("ภาษีเหมาจ่าย"), QStringLiteral("ภาษีมูลค่าเพิ่ม")},
                                     taxKind, 0, 2);
    chrome::setChoice(taxKind, 0);
    filterBar()->addWidget(RadioGroup1);
    connect(taxKind, &QButtonGroup::idClicked, this, &LineUseReport::ShowTotalsByTaxKind);

    SpeedButton3 = makeRunButton("SpeedButton3", QStringLiteral("&ประมวลผล"));
    SpeedButton4 = makePreviewButton("SpeedButton4", QStringLiteral("รายงาน 1"), 1);
    // These three stay null unless previews is exactly 4, so code that uses them has to allow for
    // that. Any other number gives the first preview alone.
    SpeedButton5 = SpeedButton6 = SpeedButton7 = nullptr;
    if (previews == 4) {
        SpeedButton5 = makePreviewButton("SpeedButton5", QStringLiteral("รายงานสรุป 1"), 2);
        SpeedButton6 = makePreviewButton("SpeedButton6", QStringLiteral("รายงาน 2"), 3);
        SpeedButton7 = makePreviewButton("SpeedButton7", QStringLiteral("รายงานสรุป 2"), 4);
    }
    // The export is enabled and disabled (the previews are shown and hidden).
    SpeedButton8 = chrome::named(new QPushButton(QStringLiteral("Export")), "SpeedButton8");
    buttonBar()->addWidget(SpeedButton8);
    connect(SpeedButton8, &QPushButton::clicked, this, &ReportFrame::exportCsv);
    // Export needs an open Query1 with at least one row. The rule hangs on both signals so that
    // the button is turned off again when the query closes, not just updated when the current row
    // moves.
    const auto exportRule = [this] {
        SpeedButton8->setEnabled(Query1->isOpen() && Query1->recordCount() > 0);
    };
    connect(Query1, &db::Query::currentChanged, this, exportRule);
    connect(Query1, &db::Query::closed, this, exportRule);
    SpeedButton1 = makeCloseButton("SpeedButton1", QStringLiteral("เ&ลิก"));

    auto *totalsRow = new QHBoxLayout;
    m_totalCaptions = {QStringLiteral("รวม"), QStringLiteral("ส่วนลดรวม"),
                       QStringLiteral("หลังหักส่วนลดรวม"), QStringLiteral("ภาษี"),
                       QStringLiteral("รวมสุทธิ")};
    // These arrays and m_totalCaptions run in parallel: before tax, discount, after discount, tax,
    // net. The labels array holds the addresses of the members so that the loop can assign them.
    // The loop treats positions 1 and 2 as lump sum totals and 3 as the VAT one, and the summary
    // in listLayout2() tests the same positions.
    const char *names[] = {"Label12", "Label10", "Label7", "Label6", "Label8"};
    QLabel **labels[] = {&Label12, &Label10, &Label7, &Label6, &Label8};
    for (int i = 0; i < 5; ++i) {
        auto *caption = new QLabel(m_totalCaptions.at(i));
        *labels[i] = chrome::named(new QLabel(QStringLiteral("0.00")), names[i]);
        (*labels[i])->setMinimumWidth(110);
        (*labels[i])->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        totalsRow->addWidget(caption);
        totalsRow->addWidget(*labels[i]);
        if (i == 1 || i == 2)
            m_lumpOnly << caption << *labels[i];
        if (i == 3)
            m_vatOnly << caption << *labels[i];
        // The net total stays where it is whichever tax kind shows its own totals.
        chrome::keepPlaceWhenHidden(caption);
        chrome::keepPlaceWhenHidden(*labels[i]);
    }
    totalsRow->addStretch();
    body()->addLayout(totalsRow);
}

// Whatever is not id 1 counts as lump sum, including the -1 of a group with nothing checked.
bool LineUseReport::lumpSum() const
{
    return taxKind->checkedId() != 1;
}

void LineUseReport::setTitle(const QString &title)
{
    // Kept as well as shown, because the printed page header takes its title from here.
    m_title = title;
    setWindowTitle(title);
}

void LineUseReport::firstActivation()
{
    ShowTotalsByTaxKind();
    // There are no rows yet, and the export rule in the constructor acts on signals of Query1, so
    // the starting state is set by hand.
    SpeedButton8->setEnabled(false);
}

void LineUseReport::ShowTotalsByTaxKind()
{
    // std::as_const keeps the loop from detaching the implicitly shared Qt list.
    for (QLabel *l : std::as_const(m_lumpOnly))
        l->setVisible(lumpSum());
    for (QLabel *l : std::as_const(m_vatOnly))
        l->setVisible(!lumpSum());
}

void LineUseReport::RunReport()
{
    runFromButton();
}

void LineUseReport::afterRun()
{
    // Adds up all rows of Query1; a null value counts as 0. The line totals include the tax, so
    // the tax is taken off for the figure before tax. With line totals 107 and 214, taxes 7 and 14
    // and a discount of 11, total is 321 and tax 21: before tax 300, after discount 310, net 310.
    double total = 0, tax = 0;
    for (int r = 0; r < Query1->recordCount(); ++r) {
        total += Query1->value(r, lineTotalField).toDouble();
        tax += Query1->value(r, lineTaxField).toDouble();
    }
    // Query2 is used again at each run, so the old text and parameters are cleared to let
    // discountStatement() start from an empty query.
    Query2->close();
    Query2->clearSql();
    Query2->clearParams();
    discountStatement(*Query2);
    Query2->open();
    double discount = 0;
    // discountStatement() has to put the discount in its first column. The rows are summed, and no
    // rows give a discount of 0.
    for (int r = 0; r < Query2->recordCount(); ++r)
        discount += Query2->value(r, 0).toDouble();
    m_totals.beforeTax = total - tax;
    m_totals.discount = discount;
    m_totals.afterDiscount = total - discount;
    m_totals.tax = tax;
    m_totals.net = total - discount;
    showTotals();
    ShowTotalsByTaxKind();
}

void LineUseReport::showTotals()
{
    Label12->setText(format(m_totals.beforeTax));
    Label10->setText(format(m_totals.discount));
    Label7->setText(format(m_totals.afterDiscount));
    Label6->setText(format(m_totals.tax));
    Label8->setText(format(m_totals.net));
}

// Splits the layout number into two choices: 1 is portrait by line, 2 portrait by document, 3
// landscape by line and 4 landscape by document.
void LineUseReport::design(report::Report &report, int layout)
{
    listLayout2(report, layout >= 3, layout == 2 || layout == 4);
}

void LineUseReport::listLayout2(report::Report &r, bool landscape, bool perDocument)
{
    using report::BandKind;
    // Set before the width is read, since the column positions below are worked out from that
    // width.
    r.page.landscape = landscape;
    const double width = r.contentWidthMm();
    const report::FontSpec font{QStringLiteral("CordiaUPC"), 14};
    const report::FontSpec titleFont{QStringLiteral("CordiaUPC"), 18, true};

    report::Band &header = r.addBand(BandKind::PageHeader, 12, QStringLiteral("PageHeaderBand1"));
    header.addText(QStringLiteral("title"), QRectF(0, 0, width, 9), m_title, titleFont,
                   Qt::AlignHCenter | Qt::AlignVCenter);
    header.addText(QStringLiteral("printedAt"), QRectF(width - 50, 0, 50, 6),
                   DateToThaiStr(QDate::currentDate()) + QStringLiteral(" ") +
                       QTime::currentTime().toString(QStringLiteral("HH:mm")),
                   font, rightAligned);

    struct Col {
        QString caption, field;
        double weight;
        bool number, sums;
        bool keepInSummary; // caption printed with selector "2"
    };
    // The order of the columns is relied on further down: the party column must be third in
    // landscape for its caption to be replaced, and the quantity must be at 3 in portrait and 4 in
    // landscape for the sum caption.
    QVector<Col> cols = {{QStringLiteral("เลขใบสำคัญ"), roles.doc, 1.3, false, false, false},
                         {QStringLiteral("วันที่"), roles.date, 1.1, false, false, false}};
    if (landscape)
        cols.append({QStringLiteral("ลูกค้า"), roles.party, 1, false, false, false});
    cols.append({QStringLiteral("รายการ"), roles.item, landscape ? 3.0 : 2.6, false, false, false});
    cols.append({QStringLiteral("จำนวน"), roles.qty, 0.9, true, true, true});
    // In layout 2 the price has neither a sum nor a caption, so its place stays blank; the other
    // layouts have both.
    cols.append(
        {QStringLiteral("เป็นเงิน"), roles.price, 1.1, true, landscape || !perDocument, landscape});
    // A percentage is not summed, so this column gets no element in the group footer.
    cols.append(
        {QStringLiteral("ลด %"), roles.disc, 0.7, true, false, landscape && !landscapeOmitsDisc});
    cols.append({QStringLiteral("รวม"), roles.sum, 1.1, true, true, true});
    cols.append({QStringLiteral("ภาษี"), roles.tax, 1, true, true, true});
    cols.append({QStringLiteral("รวมสุทธิ"), roles.total, 1.2, true, true, true});
    if (landscape && !m_partyCaption.isEmpty())
        cols[2].caption = m_partyCaption;

    double weights = 0;
    for (const Col &c : cols)
        weights += c.weight;
    report::Band &columns = r.addBand(BandKind::ColumnHeader, 8, QStringLiteral("QRBand1"));
    columns.addLine(QStringLiteral("captionRuleTop"), 0, 0.3, width, 0.3);
    columns.addLine(QStringLiteral("captionRuleBottom"), 0, 7.5, width, 7.5);
    report::Band &detail = r.addBand(BandKind::Detail, 6, QStringLiteral("DetailBand1"));
    // By document the single lines are not printed, and the group footer becomes the one row for
    // each document.
    detail.enabled = !perDocument;
    report::Band &group =
        r.addBand(BandKind::GroupFooter, perDocument ? 7 : 9, QStringLiteral("GroupFooterBand1"));
    const QString docField = roles.doc;
    db::Query *q = Query1;
    // A new group starts where the document number changes, so the query must deliver the lines of
    // a document next to each other. The pointer and the field name are captured by value because
    // the function is called after this one has returned.
    group.groupKey = [q, docField](int row) { return q->value(row, docField); };
    if (!perDocument) {
        group.addLine(QStringLiteral("groupRuleTop"), 0, 0.5, width, 0.5);
        group.addLine(QStringLiteral("groupRuleBottom"), 0, 8, width, 8);
    }
    QVector<double> lefts;
    double x = 0;
    for (const Col &c : cols) {
        // Weights are shares of the width, not sizes. The portrait weights add up to 11, so at a
        // width of 198 the first column gets 198 * 1.3 / 11 = 23.4 and its text 1 less, which
        // keeps neighbouring columns apart.
        const double w = width * c.weight / weights;
        lefts << x;
        const Qt::Alignment align = c.number ? rightAligned : (Qt::AlignLeft | Qt::AlignVCenter);
        if (!perDocument || c.keepInSummary)
            columns
                .addText(QStringLiteral("caption_") + c.field, QRectF(x, 1, w - 1, 6), c.caption,
                         font, align)
                .shrinkToFit = true;
        detail
            .addField(c.field, QRectF(x, 0, w - 1, 6), c.field, c.number ? numberMask : QString(),
                      font, align)
            .shrinkToFit = true;
        if (c.sums) {
            // Has no field of its own: beforePrint below finds the element by "group_" plus the
            // field name and puts the sum in.
            report::Element &e = group.addField(QStringLiteral("group_") + c.field,
                                                QRectF(x, perDocument ? 0.5 : 1.5, w - 1, 6),
                                                QString(), numberMask, font, align);
            e.shrinkToFit = true;
        }
        x += w;
    }
    if (perDocument) {
        group.addText(QStringLiteral("groupDocCaption"), QRectF(0, 0.5, 19, 6),
                      QStringLiteral("เลขใบสำคัญ"), font);
        group.addField(QStringLiteral("groupDoc"), QRectF(19.5, 0.5, 25, 6), QString(), QString(),
                       font);
        group.addText(QStringLiteral("groupDateCaption"), QRectF(45.5, 0.5, 8, 6),
                      QStringLiteral("วันที่"), font);
        group.addField(QStringLiteral("groupDate"), QRectF(54, 0.5, 22, 6), QString(), QString(),
                       font);
    }
    // The party column moves the quantity from 3 to 4 in landscape. In portrait at a width of 198
    // the columns before it weigh 5, so it starts at 198 * 5 / 11 = 90 and the caption runs from
    // 78 to 89.
    const double sumCaptionAt = lefts.at(landscape ? 4 : 3) - 12; // just before the quantities
    group.addText(QStringLiteral("groupCaption"),
                  QRectF(sumCaptionAt, perDocument ? 0.5 : 1.5, 11, 6), QStringLiteral("รวม "),
                  font, rightAligned);
    QStringList summed;
    for (const Col &c : cols)
        if (c.sums)
            summed << c.field;
    const QString dateField = roles.date;
    report::Report *rp = &r;
    // Takes the current row as the last line of the group and walks back while the document number
    // stays the same. With documents A, A, B and row 1 current, first becomes 0 and rows 0 and 1
    // are summed. Lines of one document that were not adjacent would be summed apart.
    group.beforePrint = [q, rp, summed, docField, dateField](report::Band &band) {
        const int last = rp->currentRow();
        // Without a current row there is nothing to sum, and the elements keep what they have.
        if (last < 0)
            return;
        const QVariant key = q->value(last, docField);
        int first = last;
        while (first > 0 && q->value(first - 1, docField) == key)
            --first;
        for (const QString &f : summed) {
            double sum = 0;
            for (int row = first; row <= last; ++row)
                sum += q->value(row, f).toDouble();
            if (report::Element *e = band.element(QStringLiteral("group_") + f))
                e->value = sum;
        }
        // This element and groupDate exist in the layouts by document only; elsewhere the lookup
        // gives null and the step is skipped.
        if (report::Element *e = band.element(QStringLiteral("groupDoc")))
            e->value = key;
        // The date of the last line stands for the whole document.
        if (report::Element *e = band.element(QStringLiteral("groupDate")))
            e->value = q->value(last, dateField);
    };

    // The totals line, by tax kind as in the window.
    report::Band &summary = r.addBand(BandKind::Summary, 10, QStringLiteral("SummaryBand1"));
    summary.addRect(QStringLiteral("totalsFrame"), QRectF(0, 1, width, 8));
    // Copied from m_totals while the report is being designed, in the same order as the captions
    // and names below.
    const double values[] = {m_totals.beforeTax, m_totals.discount, m_totals.afterDiscount,
                             m_totals.tax, m_totals.net};
    const QStringList captions = {QStringLiteral("รวม"), QStringLiteral("ส่วนลดรวม"),
                                  QStringLiteral("หลังส่วนลดรวม"), QStringLiteral("ภาษี"),
                                  QStringLiteral("รวมสุทธิ")};
    const char *names[] = {"sumBeforeTax", "sumDiscount", "sumAfterDiscount", "sumTax", "sumNet"};
    const double cell = width / 5;
    for (int i = 0; i < 5; ++i) {
        // Same rule as ShowTotalsByTaxKind(): lump sum shows the two discount figures, VAT shows
        // the tax. Cells are placed by i, so a hidden one leaves its gap and the net total stays
        // in the fifth place.
        const bool shown = (i == 1 || i == 2) ? lumpSum() : (i == 3 ? !lumpSum() : true);
        report::Element &c =
            summary.addText(QLatin1String(names[i]) + QStringLiteral("Caption"),
                            QRectF(i * cell + 1, 2, cell * 0.45, 6), captions.at(i), font);
        report::Element &v = summary.addField(QLatin1String(names[i]),
                                              QRectF(i * cell + cell * 0.45, 2, cell * 0.53, 6),
                                              QString(), numberMask, font, rightAligned);
        v.value = values[i];
        c.shrinkToFit = true;
        // Caption and value are switched together so that neither is printed without the other.
        c.enabled = v.enabled = shown;
    }
    report::Band &footer = r.addBand(BandKind::PageFooter, 8, QStringLiteral("PageFooterBand1"));
    footer.addText(QStringLiteral("pageCaption"), QRectF(width - 28, 1, 10, 6),
                   QStringLiteral("หน้า"), font);
    footer
        .add(report::ElementKind::PageNumber, QStringLiteral("pageNo"),
             QRectF(width - 18, 1, 18, 6))
        .font = font;
}

} // namespace reports
