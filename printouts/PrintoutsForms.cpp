#include "printouts/PrintoutsForms.h"
#include "core/FormRegistry.h"

void registerPrintoutsForms() {}
