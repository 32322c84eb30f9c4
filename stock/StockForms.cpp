#include "stock/StockForms.h"
#include "core/FormRegistry.h"
#include "stock/cfPrnORD3.h"
#include "stock/cinstock.h"
#include "stock/older/cmobile_service.h"

void registerStockForms()
{
    forms::registerForm(QStringLiteral("Tinstock"),
                        [](QWidget *parent) { return new Tinstock(parent); });
    forms::registerForm(QStringLiteral("Tmobile_service"),
                        [](QWidget *parent) { return new Tmobile_service(parent); });
    // A print form leaves no window: opening it prints the handed-over document.
    forms::registerForm(QStringLiteral("TfPrnORD3"), [](QWidget *) -> QWidget * {
        TfPrnORD3::printHandedOver();
        return nullptr;
    });
}
