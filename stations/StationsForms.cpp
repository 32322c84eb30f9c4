/*
 * Fills the form registry with seven station forms, each under a text key that equals its class
 * name and with a lambda that makes a new one when called.
 */
#include "stations/StationsForms.h"
#include "core/FormRegistry.h"
#include "stations/desks/cPaid.h"
#include "stations/desks/cRecieve_Rent.h"
#include "stations/desks/cRecieve_Serv.h"
#include "stations/desks/cpaid_drug.h"
#include "stations/lab/cLap.h"
#include "stations/lab/chistory_picture.h"
#include "stations/screening/cFilter.h"

void registerStationsForms()
{
    // The lambda hands its parent on to the constructor, so the caller of the factory decides
    // which widget the form belongs to.
    forms::registerForm("TFilter", [](QWidget *parent) { return new TFilter(parent); });
    forms::registerForm("TRecieve_Serv", [](QWidget *parent) { return new TRecieve_Serv(parent); });
    forms::registerForm("TLap", [](QWidget *parent) { return new TLap(parent); });
    forms::registerForm("TRecieve_Rent", [](QWidget *parent) { return new TRecieve_Rent(parent); });
    forms::registerForm("TPaid", [](QWidget *parent) { return new TPaid(parent); });
    forms::registerForm("Tpaid_drug", [](QWidget *parent) { return new Tpaid_drug(parent); });
    forms::registerForm("Thistory_picture",
                        [](QWidget *parent) { return new Thistory_picture(parent); });
}
