#pragma once
// The prescription slip: the half page with the clinic header, the patient, the doctor and the
// numbered list of the drugs written on the prescription (the lines without a price) of the
// visit my_prescription_serv_no, in the order they were entered.

#include "printouts/slips/VisitSlip.h"

class Tfprn_drug4s : public printouts::VisitSlip
{
    Q_OBJECT
public:
    explicit Tfprn_drug4s(QWidget *parent = nullptr);

    void QuickRep1BeforePrint();
};
