#include "registers/RegistersForms.h"
#include "core/FormRegistry.h"

void registerRegistersForms() {}
