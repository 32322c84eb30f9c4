#include "platform/ui/FocusSelection.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>

namespace ui
{

namespace
{
class FocusSelector : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::FocusIn)
            return false;
        // setFocus() without a reason is how the Enter order and the forms place the focus.
        if (static_cast<QFocusEvent *>(event)->reason() != Qt::OtherFocusReason)
            return false;
        if (auto *box = qobject_cast<QLineEdit *>(watched))
            if (!box->isReadOnly() && box->inputMask().isEmpty())
                box->selectAll();
        return false;
    }
};
} // namespace

void selectTextOnProgramFocus()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || app->property("selectsOnProgramFocus").toBool())
        return;
    app->setProperty("selectsOnProgramFocus", true);
    app->installEventFilter(new FocusSelector(app));
}

} // namespace ui
