#pragma once
// The short appointment slip (setting "0"): a narrow card at the left of the half page with the
// clinic header, the patient and the stored appointment of the visit my_appoint_serv_no.

#include "printouts/slips/VisitSlip.h"

class Tfprn_appoint3 : public printouts::VisitSlip
{
    Q_OBJECT
public:
    explicit Tfprn_appoint3(QWidget *parent = nullptr);

    void QuickRep1BeforePrint();
};
