#include "registers/RegistersForms.h"
#include "core/FormRegistry.h"
#include "registers/cRef_Maker_Sql.h"
#include "registers/cRef_Part_Sql.h"
#include "registers/cRef_Sale_Sql.h"
#include "registers/cRef_Supply_Sql.h"

void registerRegistersForms()
{
    forms::registerForm(QStringLiteral("TRef_Maker_Sql"),
                        [](QWidget *parent) { return new TRef_Maker_Sql(parent); });
    forms::registerForm(QStringLiteral("TRef_Part_Sql"),
                        [](QWidget *parent) { return new TRef_Part_Sql(parent); });
    forms::registerForm(QStringLiteral("TRef_Supply_Sql"),
                        [](QWidget *parent) { return new TRef_Supply_Sql(parent); });
    forms::registerForm(
        QStringLiteral("TRef_Sale_Sql"), [](QWidget *parent) { return new TRef_Sale_Sql(parent); },
        forms::Placement::SeparateWindow);
}
