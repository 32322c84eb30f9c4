/*
 * Makes the register forms known to the form registry by name, so that they can be opened without
 * the opener including their headers. Each name is paired with a function that builds the form
 * under the parent it is given; registering creates no form. It has to run before one of these
 * names is asked for.
 */
#include "registers/RegistersForms.h"
#include "core/FormRegistry.h"
#include "registers/cRef_Cust_Sql.h"
#include "registers/cRef_How.h"
#include "registers/cRef_Lap.h"
#include "registers/cRef_Maker_Sql.h"
#include "registers/cRef_Part_Sql.h"
#include "registers/cRef_Room.h"
#include "registers/cRef_Sale_Sql.h"
#include "registers/cRef_Sickness.h"
#include "registers/cRef_Supply_Sql.h"
#include "registers/cRef_Type_Sql.h"

void registerRegistersForms()
{
    forms::registerForm(QStringLiteral("TRef_Cust_Sql"),
                        [](QWidget *parent) { return new TRef_Cust_Sql(parent); });
    forms::registerForm(QStringLiteral("TRef_Maker_Sql"),
                        [](QWidget *parent) { return new TRef_Maker_Sql(parent); });
    forms::registerForm(QStringLiteral("TRef_Part_Sql"),
                        [](QWidget *parent) { return new TRef_Part_Sql(parent); });
    forms::registerForm(QStringLiteral("TRef_Supply_Sql"),
                        [](QWidget *parent) { return new TRef_Supply_Sql(parent); });
    // The one form here with a placement of its own: it asks for a separate window, while the
    // others leave the argument out and take the registry's default.
    forms::registerForm(
        QStringLiteral("TRef_Sale_Sql"), [](QWidget *parent) { return new TRef_Sale_Sql(parent); },
        forms::Placement::SeparateWindow);
    forms::registerForm(QStringLiteral("TRef_Type_Sql"),
                        [](QWidget *parent) { return new TRef_Type_Sql(parent); });
    forms::registerForm(QStringLiteral("TRef_How"),
                        [](QWidget *parent) { return new TRef_How(parent); });
    forms::registerForm(QStringLiteral("TRef_Sickness"),
                        [](QWidget *parent) { return new TRef_Sickness(parent); });
    forms::registerForm(QStringLiteral("TRef_Room"),
                        [](QWidget *parent) { return new TRef_Room(parent); });
    forms::registerForm(QStringLiteral("TRef_Lap"),
                        [](QWidget *parent) { return new TRef_Lap(parent); });
}
