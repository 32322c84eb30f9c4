/*
 * Maps class names to factories and turns a name into a form on screen. open() looks the name up,
 * calls the factory without a parent and passes the widget to show(), which wraps it in a
 * subwindow of the MDI area or shows it as a window of its own. The table, the area and the list
 * of separate windows are function-local statics, so each exists from its first use, even when a
 * registration runs very early.
 */
#include "core/FormRegistry.h"
#include "core/FormChrome.h"

#include <QHash>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>

namespace forms
{
namespace
{

struct Entry {
    Factory factory;
    Placement placement;
};

QHash<QString, Entry> &table()
{
    static QHash<QString, Entry> t;
    return t;
}

QPointer<QMdiArea> &area()
{
    // QPointer turns null when the area is destroyed, so later forms open as windows.
    static QPointer<QMdiArea> a;
    return a;
}

QList<QPointer<QWidget>> &separate()
{
    static QList<QPointer<QWidget>> l;
    return l;
}

} // namespace

void registerForm(const QString &className, Factory factory, Placement placement)
{
    // Registering a name again replaces its earlier factory and placement.
    table().insert(className, {std::move(factory), placement});
}

bool isRegistered(const QString &className)
{
    return table().contains(className);
}

QStringList registeredForms()
{
    QStringList names = table().keys();
    names.sort();
    return names;
}

void setMdiArea(QMdiArea *a)
{
    area() = a;
}

QMdiArea *mdiArea()
{
    return area();
}

void show(QWidget *form, Placement placement)
{
    form->setAttribute(Qt::WA_DeleteOnClose);
    // Without an area, an MdiChild form also takes the separate-window path below.
    if (placement == Placement::MdiChild && area()) {
        QMdiSubWindow *sub = area()->addSubWindow(form);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        chrome::withoutMaximise(sub);
        sub->setWindowTitle(form->windowTitle());
        QObject::connect(form, &QWidget::windowTitleChanged, sub, &QWidget::setWindowTitle);
        // A form that closes itself (its quit button) takes its frame with it instead of leaving
        // an empty one behind. Queued, so a frame that is already going away is left alone.
        QObject::connect(form, &QObject::destroyed, sub, &QMdiSubWindow::close,
                         Qt::QueuedConnection);
        sub->show();
        return;
    }
    chrome::withoutMaximise(form);
    // Forms closed since the last call left null pointers here; dropping them keeps the list from
    // growing.
    separate().removeAll(nullptr);
    separate().append(form);
    form->show();
}

QList<QWidget *> separateWindows()
{
    QList<QWidget *> out;
    for (const QPointer<QWidget> &w : std::as_const(separate()))
        if (w)
            out << w.data();
    return out;
}

QWidget *open(const QString &className)
{
    const auto it = table().constFind(className);
    if (it == table().constEnd())
        return nullptr;
    QWidget *form = it->factory(nullptr);
    if (!form)
        return nullptr;
    // A name the factory has set itself is kept.
    if (form->objectName().isEmpty())
        form->setObjectName(className);
    show(form, it->placement);
    return form;
}

} // namespace forms
