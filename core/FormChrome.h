#pragma once
// Small pieces every core form uses to build itself: named controls and the placement of a
// child window with a fixed border inside the main window.

#include <QPoint>
#include <QStringList>

class QButtonGroup;
class QHBoxLayout;
class QPushButton;
class QGroupBox;
class QIcon;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;

class QWidget;

namespace chrome
{

template <class T> T *named(T *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// A toolbar button named name that shows its caption as text.
QToolButton *toolButton(const char *name, const QString &caption);
// A read-only line box named name.
QLineEdit *readOnlyEdit(const QString &name);
// Push buttons named <stem>1, <stem>2, ... with these captions.
QList<QPushButton *> buttons(const char *stem, const QStringList &captions);
// A memo as tall as that many lines of its text (it scrolls beyond): a memo left to its
// default height makes a tall card taller than the screen.
void setVisibleLines(QPlainTextEdit *memo, int lines);
// The widgets side by side, left-aligned.
QHBoxLayout *row(const QList<QWidget *> &widgets);

// The program's own icon, for every title bar (the application's window icon).
QIcon programIcon();

// The title bar every window of the program has: caption, system menu, minimise and close. The
// windows are laid out for the screen at a fixed size, so there is nothing to maximise to.
// window is a child window's frame or a window of its own.
void withoutMaximise(QWidget *window);

// For a form shown as a child window: fixes its size at what it shows now and moves it to
// topLeft of the main window's client area.
void placeFixed(QWidget *form, const QPoint &topLeft);
// Fits the fixed size again after parts of the form were shown or hidden.
void refit(QWidget *form);
// As placeFixed, centred on the client area.
void centreFixed(QWidget *form);
// Moves the form's window to the middle of the main window's client area, size unchanged.
void centre(QWidget *form);

// Controls that appear and disappear never move the others: a hidden widget keeps its place.
void keepPlaceWhenHidden(QWidget *widget);
// A label whose text changes keeps the width of the widest of its texts, so that the controls
// beside it stay where they are.
void reserveWidth(QLabel *label, const QStringList &texts);
// The panel, while shown, lies over the top of the widget beneath (a sibling in the same
// window, typically a grid) instead of pushing the controls below it down.
void overlay(QWidget *panel, QWidget *beneath);

// A radio-button choice: a titled box of buttons whose ids are their positions from 0; the
// buttons are named <name>_<position>. The box takes ownership of group. columns 0: one
// column, two for more than four buttons.
QGroupBox *radioGroup(const char *name, const QString &caption, const QStringList &items,
                      QButtonGroup *group, int firstId = 0, int columns = 0);
// Checks the button of that id; any other value leaves no button checked.
void setChoice(QButtonGroup *group, int id);

// The typed text of an edit for SQL: an empty edit gives empty text, never NULL.
QString textOf(const QLineEdit *edit);

// "Start the program again for the changes to take effect", shown when a settings form closes.
void showRestartNotice();

} // namespace chrome
