#include "registers/RegistersForms.h"
#include "core/FormRegistry.h"
#include "registers/cRef_Cust_Sql.h"
#include "registers/cRef_Maker_Sql.h"

void registerRegistersForms()
{
    forms::registerForm(QStringLiteral("TRef_Cust_Sql"),
                        [](QWidget *parent) { return new TRef_Cust_Sql(parent); });
    forms::registerForm(QStringLiteral("TRef_Maker_Sql"),
                        [](QWidget *parent) { return new TRef_Maker_Sql(parent); });
}
