#pragma once
// The actions a panel of a trade form runs on events of its controls: Enter in a control (the
// key is then taken), the focus coming or going, a key that types text (taken), a click on a
// label (taken). Each action runs inside ui::guard, so a failure ends that action only; and the
// same for a handler connected to a signal.

#include "platform/ui/Guard.h"

#include <QHash>
#include <QObject>
#include <functional>

class QWidget;

namespace tradeform
{

class ControlEvents : public QObject
{
public:
    explicit ControlEvents(QObject *parent);

    void onEnter(QWidget *control, std::function<void()> action);
    void onFocusIn(QWidget *control, std::function<void()> action);
    void onFocusOut(QWidget *control, std::function<void()> action);
    void onTextKey(QWidget *control, std::function<void()> action);
    void onClick(QWidget *control, std::function<void()> action);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using Actions = QHash<QObject *, std::function<void()>>;
    void add(Actions &actions, QWidget *control, std::function<void()> action);
    // Runs the control's action of the table; false when it has none.
    static bool run(const Actions &actions, QObject *control);

    Actions m_enter;    // Enter or Return in the control
    Actions m_focusIn;  // the control takes the focus
    Actions m_focusOut; // the control loses the focus
    Actions m_textKey;  // a key that types text
    Actions m_click;    // a mouse click released on the control
};

// Connects the sender's signal to the receiver's handler, which runs inside ui::guard.
template <class Receiver, class Sender, class Signal>
void onSignal(Receiver *receiver, Sender *sender, Signal signal, void (Receiver::*handler)())
{
    QObject::connect(sender, signal, receiver,
                     [receiver, handler] { ui::guard([&] { (receiver->*handler)(); }); });
}

} // namespace tradeform
