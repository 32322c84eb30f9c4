#include "tests/registers/RegisterTestSupport.h"

#include "core/FormRegistry.h"
#include "registers/RegistersForms.h"

#include <QApplication>
#include <QComboBox>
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

static QLineEdit *editOf(QWidget *form, const QString &name)
{
    if (auto *combo = form->findChild<QComboBox *>(name))
        return combo->lineEdit();
    return edit(form, name);
}

QString textOf(QWidget *form, const QString &name)
{
    return editOf(form, name)->text();
}

void typeInto(QWidget *form, const QString &name, const QString &text)
{
    QLineEdit *e = editOf(form, name);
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
