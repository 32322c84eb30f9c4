#pragma once
// How the printed forms lay out their designs: the fonts and alignments they share (the
// captions in EucrosiaUPC, the filled-in data in CordiaUPC, as the clinic's pre-printed paper
// expects), the role of each element for the rules that print or hide it, and the designer
// that adds the elements of one band and notes their roles.

#include "platform/report/Report.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <initializer_list>

namespace printouts
{

namespace layout
{

constexpr Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment centre = Qt::AlignHCenter | Qt::AlignVCenter;

inline report::FontSpec captionFont(double size = 14, bool bold = false)
{
    return {QStringLiteral("EucrosiaUPC"), size, bold};
}

inline report::FontSpec dataFont(double size = 14, bool bold = false)
{
    return {QStringLiteral("CordiaUPC"), size, bold};
}

} // namespace layout

// What an element of a design is, for the rules that print or hide it by the paper, the tax
// mode or the print kind. The receipts' paper rules and the trade documents' stationery and
// document-set rules each read the roles their designs give.
enum class Role {
    Data,            // always printed
    Title,           // a trade document's title and its English subtitle
    Frame,           // boxes and rules
    Caption,         // fixed captions of the header fields and of the columns
    TotalCaption,    // captions of a trade document's totals
    Percent,         // the "%" beside a trade document's tax rate and discount
    TaxCaption,      // a receipt's "ภาษี" and "%"
    TaxValue,        // a receipt's rate and tax amount
    DiscountCaption, // a receipt's "ส่วนลด" (and the caption of the amount after discount)
    DiscountValue,   // a receipt's discount amount (and the amount after discount)
    SubtotalCaption, // "รวม" of the half-Letter receipts
    SubtotalValue,
    Payment,       // the payment block filled in by hand
    SignatureLine, // the lines the signatures go on
    Signature,     // the captions under the signature lines
};
// The role of each element that has one, by element name.
using Roles = QHash<QString, Role>;

// Enables or disables every element of the report that has one of the roles.
void showRoles(report::Report &report, const Roles &roles, std::initializer_list<Role> which,
               bool shown);

// How a design sets its captions and the values its before-print event fills in.
struct DesignStyle {
    bool boldCaptions = false; // the trade documents print every caption bold
    bool shrinkValues = false; // a value too long for its place prints smaller, not cut
    double dataPointSize = 14; // of the values and the line fields
};

// Adds the elements of one band and notes their roles.
class Designer
{
public:
    Designer(report::Band &band, Roles &roles, const DesignStyle &style = {});

    // Any text in its own font.
    report::Element &text(const QString &name, const QRectF &r, const QString &t,
                          const report::FontSpec &f, Qt::Alignment a = layout::left,
                          Role role = Role::Data);
    // A fixed caption in the caption font.
    report::Element &caption(const QString &name, const QRectF &r, const QString &t,
                             Role role = Role::Caption, Qt::Alignment a = layout::left,
                             double size = 14);
    // A text the before-print event fills, in the data font.
    report::Element &value(const QString &name, const QRectF &r, Qt::Alignment a = layout::left,
                           Role role = Role::Data);
    report::Element &memo(const QString &name, const QRectF &r, double size = 14);
    // A field of the detail record in the data font.
    report::Element &field(const QString &name, const QRectF &r, const QString &field,
                           const QString &mask = QString(), Qt::Alignment a = layout::left);
    void line(const QString &name, double x1, double y1, double x2, double y2,
              Role role = Role::Frame);
    void frame(const QString &name, const QRectF &r);
    void image(const QString &name, const QRectF &r);

    // Signature lines side by side across the width, their captions under them
    // ("signLine1", "sign1", ...).
    void signatures(const QStringList &captions, double y, double width);

private:
    report::Band &m_band;
    Roles &m_roles;
    DesignStyle m_style;
};

} // namespace printouts
