#include "stock/StockForms.h"
#include "core/FormRegistry.h"
#include "stock/cfPrnORD3.h"
#include "stock/cinstock.h"

void registerStockForms()
{
    forms::registerForm(QStringLiteral("Tinstock"),
                        [](QWidget *parent) { return new Tinstock(parent); });
    // A print form leaves no window: opening it prints the handed-over document.
    forms::registerForm(QStringLiteral("TfPrnORD3"), [](QWidget *) -> QWidget * {
        TfPrnORD3::printHandedOver();
        return nullptr;
    });
}
