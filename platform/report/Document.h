#pragma once
// The rendered page model: pages of drawing operations, painted on the preview, a printer,
// PDF or PNG, and read back by tests.

#include <QList>
#include <QSizeF>
#include <QString>

namespace report
{

class Document
{
public:
    QString title;
    QSizeF pageSizeMm;
    int pageCount() const { return 0; }
};

} // namespace report
