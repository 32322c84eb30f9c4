/*
 * Sets up the station frame for Station::Paid under its own object name.
 */
#include "stations/cPaid.h"

TPaid::TPaid(QWidget *parent) : stations::StationFrame(stations::Station::Paid, parent)
{
    setObjectName(QStringLiteral("TPaid"));
}
