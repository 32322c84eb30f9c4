#pragma once
// A band report: page set-up, bands, optional record data for the detail band, and the
// before-print hook of the report. render() lays the bands out on pages (page header, title
// on the first page, column header, groups and details, summary, page footer at the bottom of
// every page) and returns the page model.

#include "platform/report/Band.h"
#include "platform/report/Document.h"
#include "platform/report/PageSetup.h"

#include <QString>
#include <QVariant>
#include <deque>
#include <functional>

namespace report
{

class Report
{
public:
    explicit Report(const QString &title = QString()) : title(title) {}
    Report(const Report &) = delete;
    Report &operator=(const Report &) = delete;

    QString title;
    // The name offered when the document is printed to a file (the document's number); empty
    // offers the preview's caption.
    QString fileName;
    PageSetup page;
    // Runs once at the start of every render(), before the page geometry is taken, so it may
    // open the data, set margins and fill texts.
    std::function<void(Report &report)> beforePrint;

    Band &addBand(BandKind kind, double heightMm, const QString &name = QString());
    // For a design laid out anew from its data at every rendering.
    void removeBands() { m_bands.clear(); }
    Band *band(const QString &name);
    Band *band(BandKind kind);             // the first of that kind
    Element *element(const QString &name); // searched through every band

    // Records of the detail band; a report without data prints its detail band once.
    using ValueFn = std::function<QVariant(int row, const QString &field)>;
    void setData(int rowCount, ValueFn value);
    void clearData();
    bool hasData() const { return bool(m_value); }
    int rowCount() const { return m_rowCount; }

    // While rendering: the record being printed (-1 outside the detail records), its fields,
    // the running line number and the page number.
    int currentRow() const { return m_row; }
    QVariant value(const QString &field) const;
    int lineNumber() const { return m_lineNo; }
    int pageNumber() const { return m_pageNo; }

    double contentWidthMm() const;

    Document render();

private:
    friend class Layout;
    std::deque<Band> m_bands;
    ValueFn m_value;
    int m_rowCount = 0;
    int m_row = -1;
    int m_lineNo = 0;
    int m_pageNo = 0;
};

} // namespace report
