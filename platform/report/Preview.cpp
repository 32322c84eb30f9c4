/*
 * Shows a document in a modal preview and makes its print dialog offer a file name.
 * showPreviewDialog sets up the printer, gets the name from printFileName and repaints through
 * printDocument whenever the preview asks. The name reaches the print dialog through event
 * filters: one on the preview finds the dialog, and one on the dialog fills the box again at each
 * show.
 */
#include "platform/report/Preview.h"
#include "platform/report/Document.h"
#include "platform/report/Output.h"

#include <QApplication>
#include <QChildEvent>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QScreen>

namespace report
{
namespace
{

// Fills the file box of each print dialog the preview opens, every time it is shown: the
// dialog writes its own default there when it is shown.
class PrintFileOffer : public QObject
{
public:
    PrintFileOffer(QPrintPreviewDialog &preview, const QString &path)
        : QObject(&preview), m_path(path)
    {
        preview.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // ChildPolished comes once the child is fully constructed. At ChildAdded the cast to
        // QPrintDialog could still fail.
        if (event->type() == QEvent::ChildPolished) {
            if (auto *dialog =
                    qobject_cast<QPrintDialog *>(static_cast<QChildEvent *>(event)->child())) {
                dialog->installEventFilter(this);
                offer(dialog);
            }
        } else if (event->type() == QEvent::Show) {
            if (auto *dialog = qobject_cast<QPrintDialog *>(watched))
                offer(dialog);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void offer(QPrintDialog *dialog) const
    {
        // The box is found by its object name. A dialog without such a line edit is left as it is.
        if (auto *box = dialog->findChild<QLineEdit *>(QStringLiteral("filename")))
            box->setText(m_path);
    }

    QString m_path;
};

// A name the file systems take: no folder separators or reserved characters.
QString safeFileStem(const QString &name)
{
    // Each reserved or control character becomes a hyphen, so A/12 gives A-12. Afterwards
    // simplified trims the ends and collapses runs of spaces.
    static const QRegularExpression reserved(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]"));
    return QString(name).replace(reserved, QStringLiteral("-")).simplified();
}

} // namespace

QString printFileName(const Document &document, const QString &caption)
{
    QString stem;
    // Each candidate is tested after cleaning, so a name of spaces alone falls through to the next
    // one.
    for (const QString &name : {document.fileName, caption, document.title}) {
        stem = safeFileStem(name);
        if (!stem.isEmpty())
            break;
    }
    if (stem.isEmpty())
        stem = QStringLiteral("print");
    return QDir::current().absoluteFilePath(stem + QStringLiteral(".pdf"));
}

void offerPrintFileName(QPrintPreviewDialog &preview, const QString &path)
{
    // Not leaked: the preview is its parent and deletes it.
    new PrintFileOffer(preview, path);
}

void showPreviewDialog(const Document &document, const QString &caption)
{
    // Declared before the dialog, which keeps a pointer to it, so that it is destroyed after the
    // dialog.
    QPrinter printer(QPrinter::HighResolution);
    setUpPrinter(printer, document);
    const QString file = printFileName(document, caption);
    // Replaces the title that setUpPrinter set as the job name, so it has to come after that call.
    printer.setDocName(QFileInfo(file).completeBaseName());
    QPrintPreviewDialog dialog(&printer, QApplication::activeWindow());
    dialog.setWindowTitle(caption.isEmpty() ? document.title : caption);
    offerPrintFileName(dialog, file);
    // The lambda holds document by reference, which works because exec returns only when the
    // dialog has closed.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested,
                     [&document](QPrinter *p) { printDocument(document, *p); });
    if (const QScreen *screen = QApplication::primaryScreen())
        dialog.resize(screen->availableSize() * 0.8);
    dialog.exec();
}

} // namespace report
