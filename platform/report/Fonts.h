#pragma once
// The Windows Thai fonts that the layouts name, mapped once to the Thai fonts installed from
// Debian (fonts-thai-tlwg), with the size factor that keeps a text inside the box it was laid
// out for. The UPC families look about two thirds the size of ordinary fonts at the same point
// size, so they are drawn with Laksaman (the same kind of design) at 0.72 of their size.

#include "platform/report/Document.h"

#include <QFont>
#include <QSizeF>
#include <QString>
#include <QStringList>

namespace report
{

struct FontMapping {
    QString family; // installed family
    double scale;   // point size factor
};

FontMapping mapFontFamily(const QString &layoutFamily);

// The installed font to draw a layout font with (point size already scaled).
QFont mappedFont(const FontSpec &spec);

// Texts are measured and drawn in one fixed coordinate system (layoutPxPerMm pixels per mm)
// with a pixel-sized font, so that a text wraps and fits the same on the screen, a PNG, a PDF
// and the printer as it did when it was measured.
constexpr double layoutPxPerMm = 1200 / 25.4;
QFont layoutFont(const FontSpec &spec);

// The size of a text in mm: one line, or wrapped at the width when wrapWidthMm > 0.
QSizeF measureText(const FontSpec &font, const QString &text, double wrapWidthMm = -1);

// Texts of the document whose ink does not fit in their box: "page N element |text|" each.
// Empty when everything fits.
QStringList overflowingTexts(const Document &document);

} // namespace report
