#include "printouts/PrintoutsForms.h"
#include "core/FormRegistry.h"
#include "printouts/slips/cCertificate.h"
#include "printouts/slips/cprint_appointment.h"
#include "printouts/slips/cprint_drug.h"

void registerPrintoutsForms()
{
    forms::registerForm("TCertificate", [](QWidget *parent) { return new TCertificate(parent); });
    forms::registerForm("Tprint_appointment",
                        [](QWidget *parent) { return new Tprint_appointment(parent); });
    forms::registerForm("Tprint_drug", [](QWidget *parent) { return new Tprint_drug(parent); });
}
