/*
 * Builds the drug station by passing Station::Drug to the shared frame.
 */
#include "stations/desks/cpaid_drug.h"

Tpaid_drug::Tpaid_drug(QWidget *parent) : stations::StationFrame(stations::Station::Drug, parent)
{
    setObjectName(QStringLiteral("Tpaid_drug"));
}
