/*
 * Builds a printed form band by band and later switches groups of its elements on or off. Each
 * adding call puts an element in the band and, except for fields and images, records its role
 * under its name in a map the caller owns. showRoles then reads that map to find the elements
 * again by name, so it can run only after the design is built.
 */
#include "printouts/Designer.h"

#include <algorithm>

namespace printouts
{

using report::Element;
using namespace layout;

void showRoles(report::Report &report, const Roles &roles, std::initializer_list<Role> which,
               bool shown)
{
    // Elements whose role is not listed keep their state, and a name the report does not hold is
    // skipped.
    for (auto it = roles.cbegin(); it != roles.cend(); ++it)
        if (std::find(which.begin(), which.end(), it.value()) != which.end())
            if (Element *e = report.element(it.key()))
                e->enabled = shown;
}

// The band and the role map are held by reference and must outlive the designer; the style is
// copied, so a temporary will do.
Designer::Designer(report::Band &band, Roles &roles, const DesignStyle &style)
    : m_band(band), m_roles(roles), m_style(style)
{
}

Element &Designer::text(const QString &name, const QRectF &r, const QString &t,
                        const report::FontSpec &f, Qt::Alignment a, Role role)
{
    // A name used again replaces its earlier role, even from another band sharing the map.
    m_roles.insert(name, role);
    return m_band.addText(name, r, t, f, a);
}

Element &Designer::caption(const QString &name, const QRectF &r, const QString &t, Role role,
                           Qt::Alignment a, double size)
{
    return text(name, r, t, captionFont(size, m_style.boldCaptions), a, role);
}

Element &Designer::value(const QString &name, const QRectF &r, Qt::Alignment a, Role role)
{
    Element &e = text(name, r, QString(), dataFont(m_style.dataPointSize), a, role);
    e.shrinkToFit = m_style.shrinkValues;
    return e;
}

Element &Designer::memo(const QString &name, const QRectF &r, double size)
{
    // The size comes from the argument; the style's dataPointSize does not reach memos.
    m_roles.insert(name, Role::Data);
    return m_band.addMemo(name, r, QString(), dataFont(size));
}

Element &Designer::field(const QString &name, const QRectF &r, const QString &field,
                         const QString &mask, Qt::Alignment a)
{
    // No role is noted, so showRoles never touches a field.
    return m_band.addField(name, r, field, mask, dataFont(m_style.dataPointSize), a);
}

void Designer::line(const QString &name, double x1, double y1, double x2, double y2, Role role)
{
    m_roles.insert(name, role);
    m_band.addLine(name, x1, y1, x2, y2);
}

void Designer::frame(const QString &name, const QRectF &r)
{
    m_roles.insert(name, Role::Frame);
    m_band.addRect(name, r);
}

void Designer::image(const QString &name, const QRectF &r)
{
    m_band.addImage(name, r);
}

void Designer::signatures(const QStringList &captions, double y, double width)
{
    // Three captions over a width of 180 give slots of 60, with lines from 6 to 54, 66 to 114 and
    // 126 to 174. A slot must be wider than 12 to leave any line.
    const double slot = width / captions.size();
    for (int i = 0; i < captions.size(); ++i) {
        const QString n = QString::number(i + 1);
        line(QStringLiteral("signLine") + n, slot * i + 6, y, slot * (i + 1) - 6, y,
             Role::SignatureLine);
        caption(QStringLiteral("sign") + n, QRectF(slot * i, y + 0.5, slot, 6), captions.at(i),
                Role::Signature, centre);
    }
}

} // namespace printouts
