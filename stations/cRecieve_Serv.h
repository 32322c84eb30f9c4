#pragma once
// The combined examination form: every visit of the current series, on the station frame.

#include "stations/StationFrame.h"

class TRecieve_Serv : public stations::StationFrame
{
    Q_OBJECT
public:
    explicit TRecieve_Serv(QWidget *parent = nullptr);
};
