#pragma once
// The full appointment slip (setting "1"): the half page with the clinic's address, contacts
// and tax number, the visit date, the patient's address, the stored appointment of the visit
// my_appoint_serv_no and the two signature lines.

#include "printouts/slips/VisitSlip.h"

class Tfprn_appoint4s : public printouts::VisitSlip
{
    Q_OBJECT
public:
    explicit Tfprn_appoint4s(QWidget *parent = nullptr);

    void QuickRep1BeforePrint();
};
