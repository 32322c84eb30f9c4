#pragma once
// Screening sheet across the half-letter page: clinic header and logo, doctor and room, the
// queue and visit number, the patient block with the vital signs and the patient's photo.

#include "stations/screening/ScreeningSlip.h"

class Tfprn_filter4s : public ScreeningSlip
{
public:
    using ScreeningSlip::ScreeningSlip;
    // The clinic's contact line: each part only when its value is not empty.
    static QString contactLine(const QString &tel, const QString &fax, const QString &email);

protected:
    QString caption() const override { return QStringLiteral("ใบคัดกรอง"); }
    double rightMarginMm() const override { return 0.2 * 25.4; }
    void layout(report::Report &report) override;
};
