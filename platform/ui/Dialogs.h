#pragma once
// Every modal question the program asks goes through this seam: forms never call QMessageBox
// or QFileDialog themselves. The program installs nothing and gets ordinary Qt dialogs; a test
// installs its own handler, answers the questions and reads what was shown.

#include <QString>
#include <QStringList>
#include <functional>

namespace report
{
class Document;
}

namespace ui
{

enum class PromptKind {
    Message,     // information box with OK
    Warning,     // warning box with OK
    Error,       // the error box that reports a failure in a handler
    YesNo,       // question; accepted = yes
    YesNoCancel, // question; accepted = yes, text "cancel" when cancelled
    Input,       // input box; text = the typed value
    OpenFile,    // file to open; text = the chosen path
    SaveFile,    // file to write; text = the chosen path
    Folder,      // folder; text = the chosen path
    OpenUrl,     // the shell's "open": help videos and pages
    Preview,     // a print preview of a rendered report
};

struct Prompt {
    PromptKind kind = PromptKind::Message;
    QString caption;
    QString text;  // message, question or input prompt; URL of OpenUrl
    QString value; // default of an input box, start folder or filter of a file choice
    const report::Document *document = nullptr; // the report of a Preview
};

struct Answer {
    bool accepted = true;
    QString text;
};

class Handler
{
public:
    virtual ~Handler() = default;
    virtual Answer ask(const Prompt &prompt) = 0;
};

// Installs a handler (nullptr restores the Qt dialogs); returns the previous one.
Handler *setHandler(Handler *handler);

Answer ask(const Prompt &prompt);

// The width a top-level window needs to show its whole caption in its title bar.
int captionWidth(const QString &caption);

void message(const QString &text, const QString &caption = QString());
void warning(const QString &text, const QString &caption = QString());
void error(const QString &text, const QString &caption = QString());
bool yesNo(const QString &text, const QString &caption = QString());
// Yes = 1, No = 0, Cancel = -1.
int yesNoCancel(const QString &text, const QString &caption = QString());
// The input box: the typed text, or the default value when the user cancels.
QString inputBox(const QString &caption, const QString &prompt, const QString &defaultValue);
// As inputBox, but tells whether the user pressed OK.
bool inputQuery(const QString &caption, const QString &prompt, QString &value);
QString openFileName(const QString &caption, const QString &startFolder = QString(),
                     const QString &filter = QString());
QString saveFileName(const QString &caption, const QString &startFolder = QString(),
                     const QString &filter = QString());
QString folderName(const QString &caption, const QString &startFolder = QString());
// The shell's "open"; false when no program opened it.
bool openUrl(const QString &url);
void preview(const report::Document &document, const QString &caption = QString());

// Caption of message boxes that name none: the application's title.
QString defaultCaption();

} // namespace ui
