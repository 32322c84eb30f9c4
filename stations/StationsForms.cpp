#include "stations/StationsForms.h"
#include "core/FormRegistry.h"
#include "stations/cFilter.h"

void registerStationsForms()
{
    forms::registerForm("TFilter", [](QWidget *parent) { return new TFilter(parent); });
}
