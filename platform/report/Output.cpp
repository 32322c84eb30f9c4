/*
 * Paints the pages of a Document on a printer, into a PDF or into an image. Each output computes
 * its pixels per millimetre as resolution / 25.4 and calls paintPage, which hands every operation
 * to drawOp. Lines, frames and pictures are scaled to the device directly, while text is laid out
 * at a fixed scale and the painter is scaled instead.
 */
#include "platform/report/Output.h"
#include "platform/report/Fonts.h"

#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace report
{
namespace
{

QRectF toDevice(const QRectF &mm, double k)
{
    return QRectF(mm.x() * k, mm.y() * k, mm.width() * k, mm.height() * k);
}

// The document stores the size as printed, but QPageLayout takes the portrait paper and an
// orientation. A landscape A4 of 297 x 210 is therefore turned back to 210 x 297.
QPageLayout pageLayoutOf(const Document &d)
{
    const QSizeF paper = d.landscape ? d.pageSizeMm.transposed() : d.pageSizeMm;
    return QPageLayout(QPageSize(paper, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                       d.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

void drawOp(QPainter &p, const DrawOp &op, double k)
{
    const QRectF r = toDevice(op.rect, k);
    switch (op.kind) {
    case DrawOp::Text: {
        // Text is laid out at layoutPxPerMm on every device, so lines break where they did when
        // measured. At 300 dpi the painter's scale is 300 / 1200 = 0.25.
        const QRectF box = toDevice(op.rect, layoutPxPerMm);
        p.save();
        p.scale(k / layoutPxPerMm, k / layoutPxPerMm);
        // Cuts off what overflows the box. The save and restore around it keep the clip and the
        // scale from reaching the next operation.
        p.setClipRect(box);
        p.setFont(layoutFont(op.font));
        p.setPen(Qt::black);
        p.drawText(box, op.flags, op.text);
        p.restore();
        break;
    }
    case DrawOp::Line:
        // Flat caps end the line exactly at its end points.
        p.setPen(QPen(Qt::black, op.penMm * k, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(r.topLeft(), r.bottomRight());
        break;
    case DrawOp::Rect:
        p.setPen(QPen(Qt::black, op.penMm * k, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r);
        break;
    case DrawOp::Image: {
        // Fits the picture into the box and centres it: 40 x 20 in a box of 30 x 30 becomes 30 x
        // 15, with 7.5 left free above and below.
        const QSizeF fit = QSizeF(op.image.size()).scaled(r.size(), Qt::KeepAspectRatio);
        const QRectF target(r.x() + (r.width() - fit.width()) / 2,
                            r.y() + (r.height() - fit.height()) / 2, fit.width(), fit.height());
        p.save();
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(target, op.image);
        p.restore();
        break;
    }
    }
}

} // namespace

void paintPage(QPainter &painter, const Document &document, int page, double pxPerMm)
{
    // A page outside the document paints nothing, so pageImage returns a blank sheet for it.
    if (page < 0 || page >= document.pageCount())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (const DrawOp &op : document.pages.at(page).ops)
        drawOp(painter, op, pxPerMm);
    painter.restore();
}

void setUpPrinter(QPrinter &printer, const Document &document)
{
    // Puts the origin at the paper's corner instead of the printable area's. The positions in the
    // document already include the margins.
    printer.setFullPage(true);
    printer.setPageLayout(pageLayoutOf(document));
    printer.setDocName(document.title);
}

void printDocument(const Document &document, QPrinter &printer)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return;
    const double k = printer.resolution() / 25.4;
    for (int i = 0; i < document.pageCount(); ++i) {
        // The painter starts on the first page, so a break is needed only before the later ones.
        if (i > 0)
            printer.newPage();
        paintPage(painter, document, i, k);
    }
    painter.end();
}

bool writePdf(const Document &document, const QString &path)
{
    QPdfWriter writer(path);
    writer.setResolution(300);
    writer.setTitle(document.title);
    writer.setPageLayout(pageLayoutOf(document));
    QPainter painter;
    // Fails, for example, when the file cannot be opened for writing.
    if (!painter.begin(&writer))
        return false;
    const double k = writer.resolution() / 25.4;
    for (int i = 0; i < document.pageCount(); ++i) {
        if (i > 0)
            writer.newPage();
        paintPage(painter, document, i, k);
    }
    return painter.end();
}

QImage pageImage(const Document &document, int page, int dpi)
{
    const double k = dpi / 25.4;
    // pageSizeMm is already swapped for landscape. An A4 portrait page at 150 dpi gives 1240 x
    // 1754 pixels.
    QImage img(qRound(document.pageSizeMm.width() * k), qRound(document.pageSizeMm.height() * k),
               QImage::Format_RGB32);
    img.setDotsPerMeterX(qRound(dpi / 0.0254));
    img.setDotsPerMeterY(qRound(dpi / 0.0254));
    img.fill(Qt::white);
    QPainter painter(&img);
    paintPage(painter, document, page, k);
    return img;
}

bool writePng(const Document &document, int page, const QString &path, int dpi)
{
    // Checked here as well, since pageImage would return a blank sheet and saving it would count
    // as success.
    if (page < 0 || page >= document.pageCount())
        return false;
    return pageImage(document, page, dpi).save(path, "PNG");
}

} // namespace report
