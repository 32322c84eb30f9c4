#pragma once
// A printable element of a band, positioned in millimetres from the band's top left corner
// (the left margin). Everything is public so that before-print hooks can change texts,
// positions and the enabled flag; a disabled element takes no ink but keeps its place.

#include "platform/report/Document.h"

#include <QImage>
#include <QRectF>
#include <QString>
#include <QVariant>

namespace report
{

enum class ElementKind {
    Text,       // a fixed text (a caption or a text filled in by a hook)
    Field,      // a value of the current record, or a value set by a hook, through a mask
    Memo,       // word-wrapped text
    Line,       // from the box's top left to its bottom right corner
    Rect,       // a frame
    Image,      // a picture scaled into its box, keeping its proportions
    LineNumber, // running number of the detail record
    PageNumber,
    Today,
};

class Element
{
public:
    ElementKind kind = ElementKind::Text;
    QString name;
    QRectF rect; // mm
    bool enabled = true;
    FontSpec font;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    QString text;   // Text and Memo
    QString field;  // Field: name in the report's data; empty to print value
    QVariant value; // Field without a data name
    QString mask;   // Field: text::formatFloat mask for numbers; empty for the general format
    bool shrinkToFit = false; // a one-line text too long for its box prints smaller (to 60 %)
    double penMm = 0.2;       // Line and Rect
    QImage image;             // Image; a null image prints nothing

    void setPos(double x, double y) { rect.moveTopLeft(QPointF(x, y)); }
    void setLeft(double x) { rect.moveLeft(x); }
    // Loads a BMP or JPEG; a missing or unreadable file leaves the image empty (no ink).
    bool loadImage(const QString &path);

    // The text a Field prints for a value: numbers through the mask (or the general number
    // format without fixed decimals), everything else as its text.
    QString formatValue(const QVariant &v) const;
};

} // namespace report
