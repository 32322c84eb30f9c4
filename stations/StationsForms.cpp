#include "stations/StationsForms.h"
#include "core/FormRegistry.h"
#include "stations/cFilter.h"
#include "stations/cLap.h"
#include "stations/cPaid.h"
#include "stations/cRecieve_Rent.h"
#include "stations/cRecieve_Serv.h"
#include "stations/chistory_picture.h"
#include "stations/cpaid_drug.h"

void registerStationsForms()
{
    forms::registerForm("TFilter", [](QWidget *parent) { return new TFilter(parent); });
    forms::registerForm("TRecieve_Serv", [](QWidget *parent) { return new TRecieve_Serv(parent); });
    forms::registerForm("TLap", [](QWidget *parent) { return new TLap(parent); });
    forms::registerForm("TRecieve_Rent", [](QWidget *parent) { return new TRecieve_Rent(parent); });
    forms::registerForm("TPaid", [](QWidget *parent) { return new TPaid(parent); });
    forms::registerForm("Tpaid_drug", [](QWidget *parent) { return new Tpaid_drug(parent); });
    forms::registerForm("Thistory_picture",
                        [](QWidget *parent) { return new Thistory_picture(parent); });
}
