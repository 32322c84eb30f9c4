#include "stock/StockForms.h"
#include "core/FormRegistry.h"
#include "stock/cinstock.h"

void registerStockForms()
{
    forms::registerForm(QStringLiteral("Tinstock"),
                        [](QWidget *parent) { return new Tinstock(parent); });
}
