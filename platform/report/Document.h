#pragma once
// The rendered page model: pages of drawing operations in millimetres from the paper's top
// left corner. It is painted on the preview, a printer, a PDF or a PNG, and read back by tests
// as a text dump (element, text, rectangle, page).

#include <QImage>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

namespace report
{

// A font as the layout names it; Fonts.h maps it to an installed font at paint time.
struct FontSpec {
    QString family = QStringLiteral("CordiaUPC");
    double pointSize = 14;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

struct DrawOp {
    enum Kind { Text, Line, Rect, Image };
    Kind kind = Text;
    QString element; // name of the element that drew it
    QRectF rect;     // mm; a line runs from the top left to the bottom right corner
    QString text;
    FontSpec font;
    int flags = 0;      // Qt alignment, plus Qt::TextWordWrap for memos
    double penMm = 0.2; // lines and rectangles
    QImage image;
};

struct Page {
    QList<DrawOp> ops;
};

class Document
{
public:
    QString title;
    QString fileName;  // offered for a print to file (Report::fileName)
    QSizeF pageSizeMm; // as printed
    bool landscape = false;
    QList<Page> pages;

    int pageCount() const { return int(pages.size()); }

    // One line per page and per operation: "page 1", "text Name x y w h |text|", ...
    QString dump() const;
    // The texts of one page (or of all pages with page -1) in drawing order.
    QStringList texts(int page = -1) const;
    // The operations an element drew on a page (all pages with page -1).
    QList<DrawOp> opsOf(const QString &element, int page = -1) const;
    // Text the element drew on the page; a null string when it drew nothing there.
    QString textOf(const QString &element, int page = 0) const;
    bool drew(const QString &element, int page = 0) const
    {
        return !opsOf(element, page).isEmpty();
    }
};

} // namespace report
