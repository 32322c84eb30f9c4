#pragma once
// A band of a report: a strip of the page with a height and its elements. The before-print
// hook runs each time the band is about to print (per record for the detail band) and may
// change its elements, its height, or disable it (a disabled band is skipped).

#include "platform/report/Element.h"

#include <QString>
#include <QVariant>
#include <deque>
#include <functional>

namespace report
{

enum class BandKind {
    Title,        // once, at the top of the first page
    PageHeader,   // top of every page
    ColumnHeader, // under the page header on every page
    GroupHeader,  // before the first record of a group
    Detail,       // per record, or once when the report has no data
    GroupFooter,  // after the last record of a group
    Summary,      // once, after the last record
    PageFooter,   // bottom of every page
};

class Band
{
public:
    Band(BandKind kind, double heightMm, const QString &name)
        : kind(kind), height(heightMm), name(name)
    {
    }

    BandKind kind;
    double height; // mm
    QString name;
    bool enabled = true;
    // A band of several columns (a sheet of labels) prints its records in cells of this
    // width, left to right, then the next row.
    int columns = 1;
    double columnWidth = 0; // mm
    std::function<void(Band &band)> beforePrint;
    // Group bands: the key of a record; a new group starts where the key changes.
    std::function<QVariant(int row)> groupKey;

    // Elements keep their address for the band's lifetime.
    std::deque<Element> elements;

    Element &add(ElementKind kind, const QString &name, const QRectF &rectMm);
    Element &addText(const QString &name, const QRectF &rectMm, const QString &text,
                     const FontSpec &font = {},
                     Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
    Element &addField(const QString &name, const QRectF &rectMm, const QString &field,
                      const QString &mask = {}, const FontSpec &font = {},
                      Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
    Element &addMemo(const QString &name, const QRectF &rectMm, const QString &text,
                     const FontSpec &font = {});
    Element &addLine(const QString &name, double x1, double y1, double x2, double y2,
                     double penMm = 0.2);
    Element &addRect(const QString &name, const QRectF &rectMm, double penMm = 0.2);
    Element &addImage(const QString &name, const QRectF &rectMm);

    Element *element(const QString &name); // nullptr when the band has none of that name
};

} // namespace report
