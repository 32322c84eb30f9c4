/*
 * Reads a finished Document back as a text dump or as lists of texts and operations, without
 * changing it. The queries share one walk, forPages, which takes pages in order and operations in
 * drawing order, and textOf searches the result of opsOf. Only dump has its own loop, because it
 * also writes a heading for each page.
 */
#include "platform/report/Document.h"

namespace report
{
namespace
{

QString kindName(DrawOp::Kind kind)
{
    switch (kind) {
    case DrawOp::Text:
        return QStringLiteral("text");
    case DrawOp::Line:
        return QStringLiteral("line");
    case DrawOp::Rect:
        return QStringLiteral("rect");
    case DrawOp::Image:
        return QStringLiteral("image");
    }
    return QString();
}

QString mm(double v)
{
    return QString::number(v, 'f', 2);
}

// Page counts from 0. Any negative number selects all pages, and a number past the last page
// matches none, so f is never called.
template <typename F> void forPages(const Document &d, int page, F f)
{
    for (int i = 0; i < d.pageCount(); ++i)
        if (page < 0 || page == i)
            for (const DrawOp &op : d.pages.at(i).ops)
                f(op);
}

} // namespace

QString Document::dump() const
{
    QString out;
    for (int i = 0; i < pageCount(); ++i) {
        // Shown from 1, while the page parameters of the queries count from 0.
        out += QStringLiteral("page %1\n").arg(i + 1);
        for (const DrawOp &op : pages.at(i).ops) {
            out += kindName(op.kind) + ' ' + op.element + ' ' + mm(op.rect.x()) + ' ' +
                   mm(op.rect.y()) + ' ' + mm(op.rect.width()) + ' ' + mm(op.rect.height());
            if (op.kind == DrawOp::Text)
                out += QStringLiteral(" |") + op.text + '|';
            out += '\n';
        }
    }
    return out;
}

QStringList Document::texts(int page) const
{
    QStringList out;
    forPages(*this, page, [&](const DrawOp &op) {
        if (op.kind == DrawOp::Text)
            out << op.text;
    });
    return out;
}

QList<DrawOp> Document::opsOf(const QString &element, int page) const
{
    QList<DrawOp> out;
    forPages(*this, page, [&](const DrawOp &op) {
        if (op.element == element)
            out << op;
    });
    return out;
}

// The first text operation wins. An element that drew only lines or pictures also gives the null
// string.
QString Document::textOf(const QString &element, int page) const
{
    for (const DrawOp &op : opsOf(element, page))
        if (op.kind == DrawOp::Text)
            return op.text;
    return QString();
}

} // namespace report
