/*
 * Lays out the billing prints as report bands and supplies their rows through callbacks. The
 * documents of a bill group use one column table for captions and detail, with setDocumentData
 * answering for the fields; the bill list is designed by designBillList and then filled by
 * fillBillList. Design and data meet only through names: a field name in a band has to equal the
 * string its callback compares, and fillBillList finds its text elements by the names given in the
 * design.
 */
#include "stock/billing/BillingPrint.h"

namespace billing
{

using report::Band;
using report::BandKind;
using report::ElementKind;

namespace
{

constexpr Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;

// Column edges of the documents of a bill group across the 190 mm of an A4 page.
struct DocumentColumn {
    const char *name;
    double x, width;
    Qt::Alignment align;
};
// Each x is the previous x plus its width: 14, 70, 108, 146, and 146 + 44 reaches the full 190.
// Changing one width means moving the columns after it. The names serve both as element names and
// as the fields asked of setDocumentData.
const DocumentColumn documentColumns[] = {
    {"lineNo", 0, 14, centred},    {"servNo", 14, 56, centred}, {"servDate", 70, 38, centred},
    {"dueDate", 108, 38, centred}, {"total", 146, 44, right},
};

} // namespace

void addDocumentCaptions(Band &band, double y, const QString &numberCaption, double pointSize)
{
    // The captions follow the order of documentColumns, because the loop below pairs them by
    // index; the caller supplies the second one.
    const QStringList captions = {QStringLiteral("ที่"), numberCaption, QStringLiteral("วันที่สั่งซื้อ"),
                                  QStringLiteral("กำหนดชำระ"), QStringLiteral("เป็นเงิน")};
    // The rules end at the right edge of the last column, 146 + 44 = 190.
    const double width = documentColumns[4].x + documentColumns[4].width;
    band.addLine(QStringLiteral("captionRuleTop"), 0, y, width, y);
    for (int i = 0; i < 5; ++i) {
        const DocumentColumn &c = documentColumns[i];
        // The prefix keeps caption names apart from the detail elements, which use the bare column
        // names. The last caption is right-aligned to stand over the amounts.
        band.addText(QStringLiteral("caption_") + QLatin1String(c.name),
                     QRectF(c.x, y + 0.5, c.width, 7), captions.at(i), captionFont(pointSize, true),
                     i == 4 ? right : centred);
    }
    // The caption block takes 8 mm from y: the text runs from y + 0.5 to y + 7.5 between the two
    // rules, so the band needs at least that height below y.
    band.addLine(QStringLiteral("captionRuleBottom"), 0, y + 8, width, y + 8);
}

void addDocumentDetail(report::Report &report, double pointSize, double lineHeight)
{
    Band &detail = report.addBand(BandKind::Detail, lineHeight, QStringLiteral("DetailBand1"));
    for (const DocumentColumn &c : documentColumns) {
        const QRectF rect(c.x, 0, c.width, lineHeight);
        // The line number is a report element of its own kind, not a data field, which is why
        // setDocumentData has no branch for it.
        if (QLatin1String(c.name) == QLatin1String("lineNo")) {
            report::Element &e =
                detail.add(ElementKind::LineNumber, QStringLiteral("lineNo"), rect);
            e.font = captionFont(pointSize);
            e.alignment = c.align;
        } else {
            detail.addField(QLatin1String(c.name), rect, QLatin1String(c.name), {},
                            captionFont(pointSize), c.align);
        }
    }
}

void setDocumentData(report::Report &report, const QList<BilledDocument> &documents)
{
    // The list is captured by value, so the callback stays valid after the caller's list is gone;
    // a QList copy shares its data until one side changes. A field name not listed gives an
    // invalid QVariant.
    report.setData(int(documents.size()), [documents](int row, const QString &field) -> QVariant {
        const BilledDocument &d = documents.at(row);
        if (field == QLatin1String("servNo"))
            return d.number;
        if (field == QLatin1String("servDate"))
            return d.date;
        if (field == QLatin1String("dueDate"))
            return d.dueDate;
        if (field == QLatin1String("total"))
            return d.amount.text(printMoney);
        return {};
    });
}

void designBillList(report::Report &report, const QString &title, double periodPointSize)
{
    // The paper is chosen before the content width is read, since the column positions below are
    // worked out from that width.
    report.page.paper = report::Paper::Letter; // margins as the caller set them
    const double width = report.contentWidthMm();
    Band &header = report.addBand(BandKind::PageHeader, 20, QStringLiteral("PageHeaderBand1"));
    header.addText(QStringLiteral("QRLabel1"), QRectF(0, 0, width, 9), title, captionFont(18, true),
                   centred);
    // Left empty here; fillBillList looks this element up by name and sets the period.
    header.addText(QStringLiteral("periodLine"), QRectF(0, 10, width, 8), QString(),
                   captionFont(periodPointSize, true), centred);

    // Number, bill group, name and amount across the page.
    const double x[] = {0, 16, 66, width - 40};
    // Only the name column stretches. With a content width of 190 it gets 190 - 40 - 66 = 84,
    // running from 66 to 150, where the amount column begins. The width has to exceed 106 for the
    // name to have any room.
    const double w[] = {16, 50, width - 40 - 66, 40};
    const QStringList captions = {QStringLiteral("ที่"), QStringLiteral("เลขใบวางบิล"),
                                  QStringLiteral("ชื่อลูกค้า"), QStringLiteral("จำนวนเงิน")};
    const Qt::Alignment aligns[] = {centred, centred, Qt::AlignLeft | Qt::AlignVCenter, right};
    Band &columns = report.addBand(BandKind::ColumnHeader, 9, QStringLiteral("ColumnHeaderBand1"));
    columns.addLine(QStringLiteral("columnRuleTop"), 0, 0, width, 0);
    // Positions, widths, captions and alignments are parallel arrays, so a further column needs an
    // entry in each, a new loop limit and a detail element.
    for (int i = 0; i < 4; ++i)
        columns.addText(QStringLiteral("column%1").arg(i + 1), QRectF(x[i], 0.5, w[i], 7),
                        captions.at(i), captionFont(14, true), aligns[i]);
    columns.addLine(QStringLiteral("columnRuleBottom"), 0, 8.5, width, 8.5);

    Band &detail = report.addBand(BandKind::Detail, 7, QStringLiteral("DetailBand1"));
    report::Element &no =
        detail.add(ElementKind::LineNumber, QStringLiteral("lineNo"), QRectF(x[0], 0, w[0], 7));
    no.font = captionFont(14);
    no.alignment = centred;
    detail.addField(QStringLiteral("bill"), QRectF(x[1], 0, w[1], 7), QStringLiteral("bill"), {},
                    captionFont(14), centred);
    detail.addField(QStringLiteral("name"), QRectF(x[2], 0, w[2], 7), QStringLiteral("name"), {},
                    captionFont(14));
    detail.addField(QStringLiteral("amount"), QRectF(x[3], 0, w[3], 7), QStringLiteral("amount"),
                    {}, captionFont(14), right);

    Band &summary = report.addBand(BandKind::Summary, 12, QStringLiteral("SummaryBand1"));
    summary.addLine(QStringLiteral("summaryRuleTop"), 0, 1, width, 1);
    // The total reuses the x and width of the name and amount columns, so it stands directly under
    // the amounts and follows when the page width changes.
    summary.addText(QStringLiteral("totalCaption"), QRectF(x[2], 2, w[2], 8),
                    QStringLiteral("รวมเป็นเงิน"), captionFont(14, true), right);
    summary.addText(QStringLiteral("grandTotal"), QRectF(x[3], 2, w[3], 8), QString(),
                    captionFont(14, true), right);
    summary.addLine(QStringLiteral("summaryRuleBottom"), 0, 11, width, 11);

    Band &footer = report.addBand(BandKind::PageFooter, 8, QStringLiteral("PageFooterBand1"));
    footer.addText(QStringLiteral("pageCaption"), QRectF(width - 30, 1, 12, 6),
                   QStringLiteral("หน้า"), captionFont(14), right);
    // The caption ends at width - 18 and the number starts at width - 17, leaving 1 mm between
    // them.
    report::Element &page =
        footer.add(ElementKind::PageNumber, QStringLiteral("pageNo"), QRectF(width - 17, 1, 17, 6));
    page.font = captionFont(14);
}

void fillBillList(report::Report &report, const BillList &list, const QString &period)
{
    // The elements are used without a null check, so designBillList has to have run on this report
    // first. Calling this again with another list replaces the texts and the row data.
    report.element(QStringLiteral("periodLine"))->text = period;
    report.element(QStringLiteral("grandTotal"))->text = list.total.text(printMoney);
    // The callback keeps its own copy of the rows and does not depend on how long list lives.
    const QList<BillListRow> rows = list.rows;
    report.setData(int(rows.size()), [rows](int row, const QString &field) -> QVariant {
        const BillListRow &r = rows.at(row);
        if (field == QLatin1String("bill"))
            return r.bill;
        if (field == QLatin1String("name"))
            return r.name;
        // The row mask has no forced zero before the decimal point, unlike printMoney, which the
        // grand total uses.
        if (field == QLatin1String("amount"))
            return r.amount.text(QStringLiteral("###,###,###.00"));
        return {};
    });
}

} // namespace billing
