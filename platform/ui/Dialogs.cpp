/*
 * Turns each question into a Prompt, hands it to the current handler and translates the Answer
 * into the caller's return type. The handler is one pointer shared by the whole process, aimed at
 * the built-in Qt dialogs until setHandler replaces it. The convenience functions all end in
 * ask(), so a replaced handler sees every prompt they make. Calls block until the handler answers.
 */
#include "platform/ui/Dialogs.h"
#include "platform/report/Preview.h"
#include "platform/ui/FocusSelection.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QUrl>

namespace ui
{

int captionWidth(const QString &caption)
{
    QFont title = QApplication::font();
    title.setBold(true);
    // Beside the text: the window's icon and its three frame buttons.
    return QFontMetrics(title).horizontalAdvance(caption) + 140;
}

namespace
{

// Every program that talks to its user through this seam gets the same focus behaviour,
// the tests included.
void installDeskBehaviour()
{
    selectTextOnProgramFocus();
}
// Runs when the application object is constructed, so no form has to call it; the function it
// reaches installs its filter only once per application.
Q_COREAPP_STARTUP_FUNCTION(installDeskBehaviour)

QWidget *dialogParent()
{
    // Looked up afresh for each dialog; null when no window of the program is active, and the
    // dialog then has no parent.
    return QApplication::activeWindow();
}

// Resolved here and not in askKind, so a replaced handler receives an empty caption as the caller
// left it.
QString captionOf(const Prompt &p)
{
    return p.caption.isEmpty() ? defaultCaption() : p.caption;
}

// Qt sizes a message box by its text alone; a short text would cut a long title.
int showBox(QMessageBox::Icon icon, const QString &caption, const QString &text,
            QMessageBox::StandardButtons buttons = QMessageBox::Ok)
{
    QMessageBox box(icon, caption, text, buttons, dialogParent());
    // An empty row spanning all columns forces the minimum width. It goes in at rowCount(), below
    // the existing rows, so it moves none of them, and the grid takes ownership of the spacer.
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
        grid->addItem(
            new QSpacerItem(captionWidth(caption), 0, QSizePolicy::Minimum, QSizePolicy::Expanding),
            grid->rowCount(), 0, 1, grid->columnCount());
    return box.exec();
}

// The program's own handler: ordinary Qt dialogs.
class QtHandler : public Handler
{
public:
    Answer ask(const Prompt &p) override
    {
        // Starts as accepted, so kinds that only show something report true.
        Answer a;
        switch (p.kind) {
        case PromptKind::Message:
            showBox(QMessageBox::Information, captionOf(p), p.text);
            break;
        case PromptKind::Warning:
            showBox(QMessageBox::Warning, captionOf(p), p.text);
            break;
        case PromptKind::Error:
            showBox(QMessageBox::Critical, captionOf(p), p.text);
            break;
        case PromptKind::YesNo:
            a.accepted = showBox(QMessageBox::Question, captionOf(p), p.text,
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
            break;
        case PromptKind::YesNoCancel: {
            const auto b = showBox(QMessageBox::Question, captionOf(p), p.text,
                                   QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            // No and Cancel both leave accepted false; only the text "cancel" tells them apart,
            // and yesNoCancel() relies on that exact word.
            a.accepted = b == QMessageBox::Yes;
            if (b == QMessageBox::Cancel)
                a.text = QStringLiteral("cancel");
            break;
        }
        case PromptKind::Input: {
            bool ok = false;
            a.text = QInputDialog::getText(dialogParent(), captionOf(p), p.text, QLineEdit::Normal,
                                           p.value, &ok);
            // Taken from ok and not from the text, since an empty text confirmed with OK is a
            // valid answer.
            a.accepted = ok;
            break;
        }
        case PromptKind::OpenFile:
            a.text = QFileDialog::getOpenFileName(dialogParent(), captionOf(p), p.value);
            // Qt returns an empty path when the user cancels, so here the text itself decides.
            a.accepted = !a.text.isEmpty();
            break;
        case PromptKind::SaveFile:
            a.text = QFileDialog::getSaveFileName(dialogParent(), captionOf(p), p.value);
            a.accepted = !a.text.isEmpty();
            break;
        case PromptKind::Folder:
            a.text = QFileDialog::getExistingDirectory(dialogParent(), captionOf(p), p.value);
            a.accepted = !a.text.isEmpty();
            break;
        case PromptKind::OpenUrl:
            // fromUserInput also takes an address typed without its scheme.
            a.accepted = QDesktopServices::openUrl(QUrl::fromUserInput(p.text));
            break;
        case PromptKind::Preview:
            if (p.document)
                report::showPreviewDialog(*p.document, captionOf(p));
            break;
        }
        return a;
    }
};

QtHandler qtHandler;
// Never null, so ask() calls through it unchecked. The handler is not owned: whoever installs one
// keeps it alive until it is replaced.
Handler *current = &qtHandler;

Answer askKind(PromptKind kind, const QString &caption, const QString &text,
               const QString &value = QString())
{
    Prompt p;
    p.kind = kind;
    p.caption = caption;
    p.text = text;
    p.value = value;
    return ask(p);
}

} // namespace

Handler *setHandler(Handler *handler)
{
    Handler *previous = current;
    current = handler ? handler : &qtHandler;
    // The built-in handler is reported as nullptr, which setHandler accepts as "restore the Qt
    // dialogs"; passing the result back therefore always reinstates the earlier state.
    return previous == &qtHandler ? nullptr : previous;
}

Answer ask(const Prompt &prompt)
{
    return current->ask(prompt);
}

QString defaultCaption()
{
    return QApplication::applicationName();
}

void message(const QString &text, const QString &caption)
{
    askKind(PromptKind::Message, caption, text);
}

void warning(const QString &text, const QString &caption)
{
    askKind(PromptKind::Warning, caption, text);
}

void error(const QString &text, const QString &caption)
{
    askKind(PromptKind::Error, caption, text);
}

bool yesNo(const QString &text, const QString &caption)
{
    return askKind(PromptKind::YesNo, caption, text).accepted;
}

int yesNoCancel(const QString &text, const QString &caption)
{
    const Answer a = askKind(PromptKind::YesNoCancel, caption, text);
    // Tested before accepted, because a cancelled answer is also unaccepted and would otherwise
    // come back as 0, the result for No.
    if (a.text == QLatin1String("cancel"))
        return -1;
    return a.accepted ? 1 : 0;
}

QString inputBox(const QString &caption, const QString &prompt, const QString &defaultValue)
{
    QString value = defaultValue;
    return inputQuery(caption, prompt, value) ? value : defaultValue;
}

bool inputQuery(const QString &caption, const QString &prompt, QString &value)
{
    const Answer a = askKind(PromptKind::Input, caption, prompt, value);
    // On cancel the caller's value keeps its old content, whatever text the handler returned.
    if (a.accepted)
        value = a.text;
    return a.accepted;
}

QString openFileName(const QString &caption, const QString &startFolder, const QString &filter)
{
    Q_UNUSED(filter);
    const Answer a = askKind(PromptKind::OpenFile, caption, filter, startFolder);
    // An unaccepted answer gives an empty string even if the handler filled in a text.
    return a.accepted ? a.text : QString();
}

QString saveFileName(const QString &caption, const QString &startFolder, const QString &filter)
{
    const Answer a = askKind(PromptKind::SaveFile, caption, filter, startFolder);
    return a.accepted ? a.text : QString();
}

QString folderName(const QString &caption, const QString &startFolder)
{
    const Answer a = askKind(PromptKind::Folder, caption, QString(), startFolder);
    return a.accepted ? a.text : QString();
}

bool openUrl(const QString &url)
{
    return askKind(PromptKind::OpenUrl, QString(), url).accepted;
}

void preview(const report::Document &document, const QString &caption)
{
    Prompt p;
    p.kind = PromptKind::Preview;
    p.caption = caption;
    // Only the address is stored, so the document must live until ask() returns, and a handler
    // must not use the pointer after that.
    p.document = &document;
    ask(p);
}

} // namespace ui
