/*
 * Sets up the station frame for Station::Serv under its own object name.
 */
#include "stations/cRecieve_Serv.h"

TRecieve_Serv::TRecieve_Serv(QWidget *parent)
    : stations::StationFrame(stations::Station::Serv, parent)
{
    setObjectName(QStringLiteral("TRecieve_Serv"));
}
