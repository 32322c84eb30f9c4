/*
 * Chooses the font that replaces a layout's font and measures texts with it. mappedFont applies
 * the family and the size factor, and layoutFont turns that into a pixel size at layoutPxPerMm.
 * measureText and the overflow check measure with layoutFont, and Output.cpp draws with it too, so
 * all of them must keep using the same font and scale.
 */
#include "platform/report/Fonts.h"

#include <QFontMetricsF>

namespace report
{
namespace
{

struct MappingRow {
    const char *layoutFamily;
    const char *family;
    double scale;
};

// Matched on the whole name, without regard to case.
const MappingRow mappingTable[] = {
    {"AngsanaUPC", "Laksaman", 0.72},
    {"Angsana New", "Laksaman", 0.72},
    {"CordiaUPC", "Laksaman", 0.72},
    {"Cordia New", "Laksaman", 0.72},
    {"BrowalliaUPC", "Laksaman", 0.72},
    {"Browallia New", "Laksaman", 0.72},
    {"EucrosiaUPC", "Laksaman", 0.72},
    {"DilleniaUPC", "Laksaman", 0.72},
    {"JasmineUPC", "Laksaman", 0.72},
    {"FreesiaUPC", "Laksaman", 0.72},
    {"IrisUPC", "Laksaman", 0.72},
    {"KodchiangUPC", "Laksaman", 0.72},
    {"LilyUPC", "Laksaman", 0.72},
    {"Tahoma", "Loma", 0.9},
    {"MS Sans Serif", "Loma", 0.9},
    {"Microsoft Sans Serif", "Loma", 0.9},
    {"Arial", "Loma", 0.9},
    {"Courier New", "Tlwg Typo", 1.0},
};

// Used for every family name that the table does not list.
const FontMapping fallback{QStringLiteral("Laksaman"), 0.72};

// Where a single line of text puts its ink in a box of this height (top and bottom in mm
// from the box top), following the box's vertical alignment as QPainter::drawText does.
bool inkFitsVertically(const QFontMetricsF &fm, const DrawOp &op, double pxPerMm)
{
    // The ink rectangle is relative to the baseline, so its top is negative for ink above it.
    // Adding the baseline's position gives distances from the box top.
    const QRectF ink = fm.tightBoundingRect(op.text);
    const double boxH = op.rect.height() * pxPerMm;
    double lineTop = 0;
    if (op.flags & Qt::AlignBottom)
        lineTop = boxH - fm.height();
    else if (op.flags & Qt::AlignVCenter)
        lineTop = (boxH - fm.height()) / 2;
    const double baseline = lineTop + fm.ascent();
    // A tenth of a millimetre, about 4.7 pixels at this scale, keeps rounding from being reported
    // as overflow.
    const double tolerance = 0.1 * pxPerMm;
    return baseline + ink.top() >= -tolerance && baseline + ink.bottom() <= boxH + tolerance;
}

bool fits(const DrawOp &op)
{
    if (op.text.trimmed().isEmpty())
        return true;
    const double pxPerMm = layoutPxPerMm;
    const QFontMetricsF fm(layoutFont(op.font));
    const double boxW = op.rect.width() * pxPerMm;
    const double tolerance = 0.1 * pxPerMm;
    if (op.flags & Qt::TextWordWrap) {
        // The height of 1e7 is practically unlimited, so only the width forces wrapping and the
        // result is the height the text needs. The width is still checked because a word that
        // cannot be broken may stick out.
        const QRectF need = fm.boundingRect(QRectF(0, 0, boxW, 1e7), op.flags, op.text);
        return need.height() <= op.rect.height() * pxPerMm + tolerance &&
               need.width() <= boxW + tolerance;
    }
    return fm.horizontalAdvance(op.text) <= boxW + tolerance && inkFitsVertically(fm, op, pxPerMm);
}

} // namespace

FontMapping mapFontFamily(const QString &layoutFamily)
{
    for (const MappingRow &row : mappingTable)
        if (layoutFamily.trimmed().compare(QLatin1String(row.layoutFamily), Qt::CaseInsensitive) ==
            0)
            return {QString::fromLatin1(row.family), row.scale};
    return fallback;
}

QFont mappedFont(const FontSpec &spec)
{
    const FontMapping m = mapFontFamily(spec.family);
    QFont f(m.family);
    f.setPointSizeF(spec.pointSize * m.scale);
    f.setBold(spec.bold);
    f.setItalic(spec.italic);
    f.setUnderline(spec.underline);
    // Hinting would adjust glyphs to the pixel grid and let text widths vary with the resolution.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QFont layoutFont(const FontSpec &spec)
{
    QFont f = mappedFont(spec);
    // A 14 pt CordiaUPC text is scaled by 0.72 to 10.08 pt, which is 10.08 / 72 * 1200 = 168
    // pixels. The lower bound of 1 is there because a pixel size must be positive.
    f.setPixelSize(qMax(1, qRound(f.pointSizeF() / 72 * 25.4 * layoutPxPerMm)));
    return f;
}

QSizeF measureText(const FontSpec &font, const QString &text, double wrapWidthMm)
{
    const double pxPerMm = layoutPxPerMm;
    const QFontMetricsF fm(layoutFont(font));
    // One line is as high as the font's line, not as its ink, so an empty text still has a height.
    if (wrapWidthMm <= 0)
        return QSizeF(fm.horizontalAdvance(text), fm.height()) / pxPerMm;
    const QRectF r =
        fm.boundingRect(QRectF(0, 0, wrapWidthMm * pxPerMm, 1e7), Qt::TextWordWrap, text);
    return r.size() / pxPerMm;
}

// Lists texts in drawing order with pages counted from 1. Element and text go in through one arg
// call, so a %3 inside an element's name is not replaced by the text.
QStringList overflowingTexts(const Document &document)
{
    QStringList out;
    for (int i = 0; i < document.pageCount(); ++i)
        for (const DrawOp &op : document.pages.at(i).ops)
            if (op.kind == DrawOp::Text && !fits(op))
                out << QStringLiteral("page %1 %2 |%3|").arg(i + 1).arg(op.element, op.text);
    return out;
}

} // namespace report
