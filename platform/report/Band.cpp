/*
 * Builds a band's elements: each typed method goes through add(), which appends an element with
 * its kind, name and rectangle, then fills in what that kind needs. The returned reference lets
 * the caller set further properties on the stored element itself.
 */
#include "platform/report/Band.h"

namespace report
{

Element &Band::add(ElementKind kind, const QString &name, const QRectF &rectMm)
{
    // The reference outlasts later additions because a deque does not move its elements when it
    // grows at the end; a vector would.
    Element &e = elements.emplace_back();
    e.kind = kind;
    e.name = name;
    e.rect = rectMm;
    return e;
}

Element &Band::addText(const QString &name, const QRectF &rectMm, const QString &text,
                       const FontSpec &font, Qt::Alignment align)
{
    Element &e = add(ElementKind::Text, name, rectMm);
    e.text = text;
    e.font = font;
    e.alignment = align;
    return e;
}

Element &Band::addField(const QString &name, const QRectF &rectMm, const QString &field,
                        const QString &mask, const FontSpec &font, Qt::Alignment align)
{
    Element &e = add(ElementKind::Field, name, rectMm);
    e.field = field;
    e.mask = mask;
    e.font = font;
    e.alignment = align;
    return e;
}

Element &Band::addMemo(const QString &name, const QRectF &rectMm, const QString &text,
                       const FontSpec &font)
{
    Element &e = add(ElementKind::Memo, name, rectMm);
    e.text = text;
    e.font = font;
    e.alignment = Qt::AlignLeft | Qt::AlignTop;
    return e;
}

Element &Band::addLine(const QString &name, double x1, double y1, double x2, double y2,
                       double penMm)
{
    // The corners are kept in the order given, so a line from x 50 to x 10 has a width of -40 and
    // its direction survives.
    Element &e = add(ElementKind::Line, name, QRectF(QPointF(x1, y1), QPointF(x2, y2)));
    e.penMm = penMm;
    return e;
}

Element &Band::addRect(const QString &name, const QRectF &rectMm, double penMm)
{
    Element &e = add(ElementKind::Rect, name, rectMm);
    e.penMm = penMm;
    return e;
}

Element &Band::addImage(const QString &name, const QRectF &rectMm)
{
    return add(ElementKind::Image, name, rectMm);
}

// Names are not checked when added; of several equal ones the first added is found.
Element *Band::element(const QString &name)
{
    for (Element &e : elements)
        if (e.name == name)
            return &e;
    return nullptr;
}

} // namespace report
