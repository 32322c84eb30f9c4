#include "platform/report/Preview.h"
#include "platform/report/Document.h"

namespace report
{

void showPreviewDialog(const Document &, const QString &) {}

} // namespace report
