#include "tests/registers/RegisterTestSupport.h"

#include "core/FormRegistry.h"
#include "registers/RegistersForms.h"

#include <QApplication>
#include <QTest>

namespace testing
{

std::unique_ptr<QWidget> openRegister(const QString &className)
{
    static bool registered = false;
    if (!registered) {
        registerRegistersForms();
        registered = true;
    }
    forms::setMdiArea(nullptr);
    QWidget *form = forms::open(className);
    if (!form)
        return nullptr;
    form->setAttribute(Qt::WA_DeleteOnClose, false);
    QApplication::setActiveWindow(form);
    if (!QTest::qWaitForWindowActive(form))
        qWarning("register window did not become active");
    return std::unique_ptr<QWidget>(form);
}

QLineEdit *edit(QWidget *form, const QString &name)
{
    auto *e = form->findChild<QLineEdit *>(name);
    if (!e)
        qFatal("no line edit %s", qPrintable(name));
    return e;
}

QAbstractButton *button(QWidget *form, const QString &name)
{
    auto *b = form->findChild<QAbstractButton *>(name);
    if (!b)
        qFatal("no button %s", qPrintable(name));
    return b;
}

void click(QWidget *form, const QString &name)
{
    QAbstractButton *b = button(form, name);
    if (!b->isEnabled())
        qWarning("button %s clicked while disabled", qPrintable(name));
    b->click();
}

void typeInto(QWidget *form, const QString &name, const QString &text)
{
    QLineEdit *e = edit(form, name);
    e->setFocus();
    e->selectAll();
    if (text.isEmpty())
        QTest::keyClick(e, Qt::Key_Delete);
    else
        QTest::keyClicks(e, text);
}

QString focusName()
{
    QWidget *w = QApplication::focusWidget();
    return w ? w->objectName() : QString();
}

} // namespace testing
