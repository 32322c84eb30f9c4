#include "stations/StationsForms.h"
#include "core/FormRegistry.h"

void registerStationsForms() {}
