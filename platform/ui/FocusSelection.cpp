#include "platform/ui/FocusSelection.h"

#include <QAbstractSpinBox>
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
        // A date picker or spin box selects its own section.
        auto *box = qobject_cast<QLineEdit *>(watched);
        if (box && !box->isReadOnly() && box->inputMask().isEmpty() &&
            !qobject_cast<QAbstractSpinBox *>(box->parentWidget()))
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
