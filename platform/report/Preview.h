#pragma once

#include <QString>

class QPrintPreviewDialog;

namespace report
{

class Document;

// The print preview window (page navigation, zoom, print to the system printer or to a PDF
// file). Called by the ui seam only; returns when the user closes it.
void showPreviewDialog(const Document &document, const QString &caption);

// The file a print to file offers: named after the document (its number, else the caption of
// its preview, else its title), in the working folder, as a PDF.
QString printFileName(const Document &document, const QString &caption);

// Makes the print dialog that the preview opens offer path for a print to file, instead of
// the toolkit's name in the home folder.
void offerPrintFileName(QPrintPreviewDialog &preview, const QString &path);

} // namespace report
