/*
 * Resolves the chosen paper to a size in millimetres and turns it for landscape.
 */
#include "platform/report/PageSetup.h"

#include <QPageSize>
#include <QPrinterInfo>

namespace report
{

QSizeF PageSetup::paperSizeMm() const
{
    switch (paper) {
    case Paper::A4:
        return QSizeF(210, 297);
    case Paper::Letter:
        return QSizeF(215.9, 279.4);
    case Paper::Custom:
        return customMm;
    case Paper::PrinterDefault: {
        const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
        // Here the size depends on the machine. Without a default printer, or when its page size
        // is not valid, the layout's own size is used.
        if (!printer.isNull() && printer.defaultPageSize().isValid())
            return printer.defaultPageSize().size(QPageSize::Millimeter);
        return customMm;
    }
    }
    return customMm;
}

QSizeF PageSetup::pageSizeMm() const
{
    const QSizeF s = paperSizeMm();
    // A4 in landscape gives 297 x 210.
    return landscape ? s.transposed() : s;
}

} // namespace report
