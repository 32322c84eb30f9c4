#include "core/CoreForms.h"
#include "core/FormRegistry.h"

void registerCoreForms() {}
