#pragma once
// Queue slip: a narrow column with the queue number, room, date, doctor, patient and remark.

#include "stations/screening/ScreeningSlip.h"

class Tfprn_filter3 : public ScreeningSlip
{
public:
    using ScreeningSlip::ScreeningSlip;

protected:
    QString caption() const override { return QStringLiteral("ใบคิว"); }
    double rightMarginMm() const override { return 0.1 * 25.4; }
    void layout(report::Report &report) override;
};
