#pragma once

#include <QString>

namespace report
{

class Document;

// The print preview window (page navigation, zoom, print). Called by the ui seam only.
void showPreviewDialog(const Document &document, const QString &caption);

} // namespace report
