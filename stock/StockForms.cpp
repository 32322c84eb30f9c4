#include "stock/StockForms.h"
#include "core/FormRegistry.h"

void registerStockForms() {}
