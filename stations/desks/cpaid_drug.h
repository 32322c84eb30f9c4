#pragma once
// The drug room: the treated visits (state 1) of a date range and room, and the end of the drug
// preparation that hands them to the payment counter.

#include "stations/frame/StationFrame.h"

class Tpaid_drug : public stations::StationFrame
{
    Q_OBJECT
public:
    explicit Tpaid_drug(QWidget *parent = nullptr);
};
