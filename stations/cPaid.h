#pragma once
// The payment counter: the visits whose drugs are prepared (state 2), on the station frame.

#include "stations/StationFrame.h"

class TPaid : public stations::StationFrame
{
    Q_OBJECT
public:
    explicit TPaid(QWidget *parent = nullptr);
};
