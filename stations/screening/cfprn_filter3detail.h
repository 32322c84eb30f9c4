#pragma once
// Detailed screening slip: the narrow column of the queue slip with every vital sign, the
// symptoms and the drug allergy.

#include "stations/screening/ScreeningSlip.h"

class Tfprn_filter3detail : public ScreeningSlip
{
public:
    using ScreeningSlip::ScreeningSlip;

protected:
    QString caption() const override { return QStringLiteral("ใบคัดกรอง"); }
    double rightMarginMm() const override { return 0.1 * 25.4; }
    void layout(report::Report &report) override;
};
