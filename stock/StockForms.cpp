/*
 * Registers the folder's four forms and one print under their class names, each with a factory
 * that does its work only when called. The registration has to run before one of them can be
 * opened by name.
 */
#include "stock/StockForms.h"
#include "core/FormRegistry.h"
#include "stock/billing/cP_Bill2.h"
#include "stock/billing/cR_bill2.h"
#include "stock/cfPrnORD3.h"
#include "stock/cinstock.h"
#include "stock/older/cmobile_service.h"

void registerStockForms()
{
    forms::registerForm(QStringLiteral("Tinstock"),
                        [](QWidget *parent) { return new Tinstock(parent); });
    forms::registerForm(QStringLiteral("Tmobile_service"),
                        [](QWidget *parent) { return new Tmobile_service(parent); });
    forms::registerForm(QStringLiteral("TP_Bill2"),
                        [](QWidget *parent) { return new TP_Bill2(parent); });
    forms::registerForm(QStringLiteral("TR_Bill2"),
                        [](QWidget *parent) { return new TR_Bill2(parent); });
    // A print form leaves no window: opening it prints the handed-over document.
    forms::registerForm(QStringLiteral("TfPrnORD3"), [](QWidget *) -> QWidget * {
        TfPrnORD3::printHandedOver();
        // Null is the normal result for this name, so it does not mean that opening failed.
        return nullptr;
    });
}
