#pragma once
// The examination station: the screened visits (state 0) of a date range and room, their diagnosis
// and treatment, and the end of treatment that hands them to the drug room.

#include "stations/frame/StationFrame.h"

class TRecieve_Rent : public stations::StationFrame
{
    Q_OBJECT
public:
    explicit TRecieve_Rent(QWidget *parent = nullptr);
};
