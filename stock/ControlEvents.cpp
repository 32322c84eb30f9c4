/*
 * Maps widgets to actions, one table per kind of event, and runs them from a single event filter.
 * Registering an action also installs this object as the control's filter; eventFilter then picks
 * the table by event type and run looks up the control. The value returned decides whether the
 * control still receives the event.
 */
#include "stock/ControlEvents.h"
#include "platform/ui/Guard.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace tradeform
{

ControlEvents::ControlEvents(QObject *parent) : QObject(parent) {}

// A second action for the same control in the same table replaces the first.
void ControlEvents::add(Actions &actions, QWidget *control, std::function<void()> action)
{
    actions.insert(control, std::move(action));
    control->installEventFilter(this);
}

void ControlEvents::onEnter(QWidget *control, std::function<void()> action)
{
    add(m_enter, control, std::move(action));
}

void ControlEvents::onFocusIn(QWidget *control, std::function<void()> action)
{
    add(m_focusIn, control, std::move(action));
}

void ControlEvents::onFocusOut(QWidget *control, std::function<void()> action)
{
    add(m_focusOut, control, std::move(action));
}

void ControlEvents::onTextKey(QWidget *control, std::function<void()> action)
{
    add(m_textKey, control, std::move(action));
}

void ControlEvents::onClick(QWidget *control, std::function<void()> action)
{
    add(m_click, control, std::move(action));
}

// True means an action was found and started, even if it failed inside the guard.
bool ControlEvents::run(const Actions &actions, QObject *control)
{
    const auto it = actions.constFind(control);
    if (it == actions.constEnd())
        return false;
    // A copy: the action may change the tables.
    const std::function<void()> action = it.value();
    ui::guard(action);
    return true;
}

bool ControlEvents::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
        return run(m_click, watched);
    case QEvent::FocusIn:
        // The result is ignored, so the control still handles its own focus change.
        run(m_focusIn, watched);
        break;
    case QEvent::FocusOut:
        run(m_focusOut, watched);
        break;
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Tested before Enter, and Return carries text too: a control with both actions runs only
        // this one.
        if (!key->text().isEmpty() && run(m_textKey, watched))
            return true;
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            return run(m_enter, watched);
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tradeform
