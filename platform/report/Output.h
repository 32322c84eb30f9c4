#pragma once
// Painting the page model: on any QPainter (the preview and the printer), to a PDF file and to
// PNG pictures. Every path works without an installed printer.

#include "platform/report/Document.h"

#include <QImage>
#include <QString>

class QPainter;
class QPrinter;

namespace report
{

// Paints one page; pxPerMm is the device's resolution in pixels per millimetre and the
// painter's origin is the paper's top left corner.
void paintPage(QPainter &painter, const Document &document, int page, double pxPerMm);

// Gives the printer the document's paper and orientation, full page, no margins of its own.
void setUpPrinter(QPrinter &printer, const Document &document);
// Paints every page on a printer already set up (the preview's or the system's).
void printDocument(const Document &document, QPrinter &printer);

bool writePdf(const Document &document, const QString &path);
QImage pageImage(const Document &document, int page, int dpi = 150);
bool writePng(const Document &document, int page, const QString &path, int dpi = 150);

} // namespace report
