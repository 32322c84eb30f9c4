#include "tests/registers/RegisterTestSupport.h"

#include "core/FormRegistry.h"
#include "registers/RegistersForms.h"
#include "tests/fixtures/FormDriver.h"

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
    if (!activate(*form))
        qWarning("register window did not become active");
    return std::unique_ptr<QWidget>(form);
}

QLineEdit *edit(QWidget *form, const QString &name)
{
    return component<QLineEdit>(*form, name);
}

QAbstractButton *button(QWidget *form, const QString &name)
{
    return component<QAbstractButton>(*form, name);
}

void click(QWidget *form, const QString &name)
{
    QAbstractButton *b = button(form, name);
    if (!b->isEnabled())
        qWarning("button %s clicked while disabled", qPrintable(name));
    b->click();
}

QString textOf(QWidget *form, const QString &name)
{
    return lineEditOf(*form, name)->text();
}

void typeInto(QWidget *form, const QString &name, const QString &text)
{
    QLineEdit *e = lineEditOf(*form, name);
    e->setFocus();
    e->selectAll();
    bool ascii = true;
    for (QChar c : text)
        ascii = ascii && c.unicode() >= 0x20 && c.unicode() < 0x7f;
    if (text.isEmpty())
        QTest::keyClick(e, Qt::Key_Delete);
    else if (ascii)
        QTest::keyClicks(e, text);
    else
        e->insert(text); // the test keyboard knows only ASCII
}

QString focusName()
{
    QWidget *w = QApplication::focusWidget();
    return w ? w->objectName() : QString();
}

} // namespace testing
