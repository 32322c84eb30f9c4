/*
 * Sets up the shared frame as Station::Rent, adding only an object name.
 */
#include "stations/desks/cRecieve_Rent.h"

TRecieve_Rent::TRecieve_Rent(QWidget *parent)
    : stations::StationFrame(stations::Station::Rent, parent)
{
    setObjectName(QStringLiteral("TRecieve_Rent"));
}
