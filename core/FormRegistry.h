#pragma once
// The table of the program's forms by class name. The main window knows only these names;
// each subsystem registers the forms it builds (app/AllForms.cpp calls the registrations), so
// the core never includes a station, register or report.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;
class QMdiArea;

namespace forms
{

enum class Placement { MdiChild, SeparateWindow };

using Factory = std::function<QWidget *(QWidget *parent)>;

void registerForm(const QString &className, Factory factory,
                  Placement placement = Placement::MdiChild);
bool isRegistered(const QString &className);
QStringList registeredForms();

// The main window's MDI area where child forms open (nullptr: forms open as windows).
void setMdiArea(QMdiArea *area);
QMdiArea *mdiArea();

// Creates a new instance of the form and shows it: a child window of the main window, or a
// window of its own for forms registered so. Returns the form (nullptr if not registered).
QWidget *open(const QString &className);

// Shows an already created form the same way (forms that open further forms use this).
void show(QWidget *form, Placement placement = Placement::MdiChild);

// The forms open in windows of their own, whoever opened them (the menu, or a form's picker).
QList<QWidget *> separateWindows();

} // namespace forms
