#include "platform/report/Preview.h"
#include "platform/report/Document.h"
#include "platform/report/Output.h"

#include <QApplication>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>

namespace report
{

void showPreviewDialog(const Document &document, const QString &caption)
{
    QPrinter printer(QPrinter::HighResolution);
    setUpPrinter(printer, document);
    QPrintPreviewDialog dialog(&printer, QApplication::activeWindow());
    dialog.setWindowTitle(caption.isEmpty() ? document.title : caption);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested,
                     [&document](QPrinter *p) { printDocument(document, *p); });
    if (const QScreen *screen = QApplication::primaryScreen())
        dialog.resize(screen->availableSize() * 0.8);
    dialog.exec();
}

} // namespace report
