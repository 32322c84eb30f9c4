#pragma once
// Helpers of the register tests: open a register as the menu does (shown, active, first
// activation run) and reach its controls by component name.

#include "tests/fixtures/DataFolderFixture.h"
#include "tests/fixtures/ScriptedUi.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QString>
#include <QWidget>
#include <memory>

namespace testing
{

// Creates the form by its class name through the form table, shows it and waits until it is
// the active window, so focus moves like on a desk.
std::unique_ptr<QWidget> openRegister(const QString &className);

QLineEdit *edit(QWidget *form, const QString &name);
QAbstractButton *button(QWidget *form, const QString &name);
void click(QWidget *form, const QString &name);
// Replaces the text of a line edit, or of the edit of an editable combo box.
void typeInto(QWidget *form, const QString &name, const QString &text);
QString textOf(QWidget *form, const QString &name);
QString focusName();

} // namespace testing
