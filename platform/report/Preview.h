#pragma once

#include <QString>

namespace report
{

class Document;

// The print preview window (page navigation, zoom, print to the system printer or to a PDF
// file). Called by the ui seam only; returns when the user closes it.
void showPreviewDialog(const Document &document, const QString &caption);

} // namespace report
