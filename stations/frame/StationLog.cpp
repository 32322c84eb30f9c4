/*
 * Defines the logging category that the header declares for the stations.
 */
#include "stations/frame/StationLog.h"

Q_LOGGING_CATEGORY(lcStations, "clinic.stations")
