/*
 * Lays a report's bands out on pages and answers lookups of its bands, elements and values.
 * Report::render resets the counters, runs the report's hook and hands over to Layout, which opens
 * a page, places the records and the summary and returns the Document. Layout writes the current
 * row, line number and page number into the Report, so value() and the printed numbers follow the
 * band being placed. Detail, group and summary bands go through placeFlow, which may break the
 * page; headers, titles and footers are placed directly.
 */
#include "platform/report/Report.h"
#include "platform/report/Fonts.h"

#include <QDate>

namespace report
{

// Lays the bands of one report out on pages.
class Layout
{
public:
    explicit Layout(Report &r) : m_r(r) {}

    Document run()
    {
        m_doc.title = m_r.title;
        m_doc.fileName = m_r.fileName;
        m_doc.pageSizeMm = m_r.page.pageSizeMm();
        m_doc.landscape = m_r.page.landscape;
        // Added up once, before any band hook has run, from the page footers enabled at that
        // moment.
        m_footerReserve = 0;
        for (const Band &b : m_r.m_bands)
            if (b.kind == BandKind::PageFooter && b.enabled)
                m_footerReserve += b.height;

        startPage();
        // Without data the detail bands print once, with line number 1 and no current record.
        // Group bands are not placed.
        if (!m_r.hasData()) {
            m_r.m_row = -1;
            m_r.m_lineNo = 1;
            placeAll(BandKind::Detail);
        } else {
            for (int row = 0; row < m_r.m_rowCount; ++row)
                placeRecord(row);
        }
        // The summary belongs to no record, so value() returns a null value there. The open row of
        // cells is closed first, or a summary band of several columns would continue it.
        m_r.m_row = -1;
        closeCellRow();
        placeAll(BandKind::Summary);
        endPage();
        return m_doc;
    }

private:
    double bottomLimit() const
    {
        return m_doc.pageSizeMm.height() - m_r.page.bottom - m_footerReserve;
    }

    QList<Band *> bandsOf(BandKind kind)
    {
        QList<Band *> out;
        for (Band &b : m_r.m_bands)
            if (b.kind == kind)
                out << &b;
        return out;
    }

    void startPage()
    {
        m_doc.pages.append(Page());
        // The number goes up before the headers are placed, so they print the number of their own
        // page.
        ++m_r.m_pageNo;
        m_y = m_r.page.top;
        for (Band *b : bandsOf(BandKind::PageHeader))
            placeFixed(*b);
        if (m_r.m_pageNo == 1)
            for (Band *b : bandsOf(BandKind::Title))
                placeFixed(*b);
        for (Band *b : bandsOf(BandKind::ColumnHeader))
            placeFixed(*b);
        // A flow band breaks the page only when m_y is below this mark, that is, when something in
        // the flow already takes up space on the page.
        m_flowTop = m_y;
    }

    void endPage()
    {
        m_column = 0;
        // Footers stand at a fixed height, however full the page is. On A4 portrait with a bottom
        // margin of 10 and a reserve of 8 they start at 297 - 10 - 8 = 279 mm.
        double y = m_doc.pageSizeMm.height() - m_r.page.bottom - m_footerReserve;
        for (Band *b : bandsOf(BandKind::PageFooter)) {
            if (!runHook(*b))
                continue;
            drawBand(*b, y);
            y += b->height;
        }
    }

    // The hook runs for a disabled band too, so it can switch the band on for one record and off
    // for the next. The flag is read after the hook and stays as the hook left it.
    bool runHook(Band &b)
    {
        if (b.beforePrint)
            b.beforePrint(b);
        return b.enabled;
    }

    // Bands at the top of a page: printed where they stand.
    void placeFixed(Band &b)
    {
        if (!runHook(b))
            return;
        drawBand(b, m_y);
        m_y += b.height;
    }

    // Bands of the flow: a band that does not fit above the page footer starts a new page
    // (one taller than a whole page prints clipped rather than looping).
    void placeFlow(Band &b)
    {
        // The hook runs before the fit check, so a height it sets counts. If a page break follows,
        // the hook has still seen the old page number.
        if (!runHook(b))
            return;
        if (b.columns > 1) {
            placeCell(b);
            return;
        }
        // Ends a partly filled row of cells, so that this band starts below it and not on top of
        // it.
        closeCellRow();
        // The small allowance absorbs rounding, so a band that ends exactly at the limit stays.
        // With a limit of 279 and m_y at 270, a height of 9 stays and a height of 10 moves to a
        // new page.
        if (m_y + b.height > bottomLimit() + 1e-6 && m_y > m_flowTop) {
            endPage();
            startPage();
        }
        drawBand(b, m_y);
        m_y += b.height;
    }

    // A band of several columns fills its cells left to right, then the next row.
    void placeCell(Band &b)
    {
        // Only the first cell of a row is tested. The others share its m_y, so a row is not split
        // between pages.
        if (m_column == 0 && m_y + b.height > bottomLimit() + 1e-6 && m_y > m_flowTop) {
            endPage();
            startPage();
        }
        drawBand(b, m_y, m_column * b.columnWidth);
        m_cellHeight = b.height;
        // With 3 columns of 60 mm the cells start at 0, 60 and 120 mm, and only then does m_y move
        // down.
        if (++m_column == b.columns)
            closeCellRow();
    }

    void closeCellRow()
    {
        if (m_column == 0)
            return;
        m_column = 0;
        m_y += m_cellHeight;
    }

    void placeAll(BandKind kind)
    {
        for (Band *b : bandsOf(kind))
            placeFlow(*b);
    }

    // A band without a key never sees a change of its own. It prints at the first or last record,
    // or when a group outside it changes.
    static bool sameKey(const Band &b, int row, int other)
    {
        return !b.groupKey || b.groupKey(row) == b.groupKey(other);
    }

    void placeRecord(int row)
    {
        m_r.m_row = row;
        const QList<Band *> headers = bandsOf(BandKind::GroupHeader);
        // The first record opens every group, and because changed is already true, the key of row
        // -1 is never asked for. Once a header's key changes, all headers after it print too, so
        // outer groups must be added before inner ones.
        bool changed = row == 0;
        for (Band *h : headers) {
            changed = changed || !sameKey(*h, row, row - 1);
            if (changed)
                placeFlow(*h);
        }
        // Counted once per record, after the group headers, and not restarted for a new group.
        ++m_r.m_lineNo;
        placeAll(BandKind::Detail);

        const QList<Band *> footers = bandsOf(BandKind::GroupFooter);
        const bool last = row == m_r.m_rowCount - 1;
        QList<Band *> ending;
        // Footers print while m_row is still the group's last record, so their fields show its
        // values. For the last row ends is already true, which avoids asking for a key past the
        // data.
        bool ends = last;
        for (Band *f : footers) {
            ends = ends || !sameKey(*f, row, row + 1);
            if (ends)
                ending.prepend(f); // inner groups close first
        }
        for (Band *f : ending)
            placeFlow(*f);
    }

    // Shrinks in quarter points until the text fits or the limit is reached: a 10 pt font goes
    // down to 6 pt at the least. If the text is still too wide then, it keeps that size.
    static FontSpec fittedFont(FontSpec font, const QString &text, double widthMm)
    {
        const double smallest = font.pointSize * 0.6;
        while (font.pointSize > smallest && measureText(font, text).width() > widthMm)
            font.pointSize -= 0.25;
        return font;
    }

    QString textOf(const Element &e) const
    {
        switch (e.kind) {
        case ElementKind::Field:
            return e.formatValue(e.field.isEmpty() ? e.value : m_r.value(e.field));
        case ElementKind::Memo:
            // A memo with a field name prints the record's value and ignores its fixed text.
            if (!e.field.isEmpty())
                return e.formatValue(m_r.value(e.field));
            return e.text;
        case ElementKind::LineNumber:
            return QString::number(m_r.m_lineNo);
        case ElementKind::PageNumber:
            return QString::number(m_r.m_pageNo);
        case ElementKind::Today: {
            // Printed with the Buddhist-era year, as every date of the program.
            const QDate today = QDate::currentDate();
            return today.toString(QStringLiteral("dd/MM/")) + QString::number(today.year() + 543);
        }
        default:
            // A null text becomes an empty one, so that Document::textOf can tell it from an
            // element that drew nothing.
            return e.text.isNull() ? QStringLiteral("") : e.text;
        }
    }

    void drawBand(const Band &b, double y, double x = 0)
    {
        // Draws on the newest page, so startPage must have run before.
        Page &page = m_doc.pages.last();
        const QPointF origin(m_r.page.left + x, y);
        for (const Element &e : b.elements) {
            if (!e.enabled)
                continue;
            DrawOp op;
            op.element = e.name;
            // Element positions are relative to the band. With a left margin of 10, an element at
            // 5 in a second column of 60 mm lands at 75 mm.
            op.rect = e.rect.translated(origin);
            op.penMm = e.penMm;
            switch (e.kind) {
            case ElementKind::Line:
                op.kind = DrawOp::Line;
                break;
            case ElementKind::Rect:
                op.kind = DrawOp::Rect;
                break;
            case ElementKind::Image:
                // This continue belongs to the element loop, so a null picture adds no operation
                // at all.
                if (e.image.isNull())
                    continue;
                op.kind = DrawOp::Image;
                op.image = e.image;
                break;
            default:
                op.kind = DrawOp::Text;
                op.text = textOf(e);
                op.font = e.shrinkToFit ? fittedFont(e.font, op.text, e.rect.width()) : e.font;
                op.flags = int(e.alignment);
                if (e.kind == ElementKind::Memo)
                    op.flags |= Qt::TextWordWrap;
                break;
            }
            page.ops.append(op);
        }
    }

    Report &m_r;
    Document m_doc;
    // Top of the next band, in millimetres from the paper's top.
    double m_y = 0;
    double m_flowTop = 0;
    int m_column = 0; // next cell of a band with several columns
    double m_cellHeight = 0;
    double m_footerReserve = 0;
};

// Bands of one kind print in the order they were added. For group bands this order is also the
// nesting, outermost first.
Band &Report::addBand(BandKind kind, double heightMm, const QString &name)
{
    return m_bands.emplace_back(kind, heightMm, name);
}

Band *Report::band(const QString &name)
{
    for (Band &b : m_bands)
        if (b.name == name)
            return &b;
    return nullptr;
}

Band *Report::band(BandKind kind)
{
    for (Band &b : m_bands)
        if (b.kind == kind)
            return &b;
    return nullptr;
}

// Searches the bands in order, and the first match wins when names repeat.
Element *Report::element(const QString &name)
{
    for (Band &b : m_bands)
        if (Element *e = b.element(name))
            return e;
    return nullptr;
}

void Report::setData(int rowCount, ValueFn value)
{
    m_rowCount = rowCount;
    m_value = std::move(value);
}

void Report::clearData()
{
    m_rowCount = 0;
    m_value = nullptr;
}

QVariant Report::value(const QString &field) const
{
    // There is no current record in the first page's headers or in the summary. The null value
    // returned then prints as empty text.
    if (!m_value || m_row < 0 || m_row >= m_rowCount)
        return QVariant();
    return m_value(m_row, field);
}

double Report::contentWidthMm() const
{
    // Uses the width as printed: A4 landscape with side margins of 10 leaves 277 mm.
    return page.pageSizeMm().width() - page.left - page.right;
}

Document Report::render()
{
    m_row = -1;
    m_lineNo = 0;
    m_pageNo = 0;
    if (beforePrint)
        beforePrint(*this);
    Layout layout(*this);
    return layout.run();
}

} // namespace report
