/*
 * Fills the form table with the report windows, so that one can be created from its class name as
 * text. registerReportsForms() calls add() once per form, and add() stores a small factory; no
 * window is built until a factory is called.
 */
#include "reports/ReportsForms.h"
#include "core/FormRegistry.h"
#include "reports/history/cHistory_Sv.h"
#include "reports/history/cHistory_na.h"
#include "reports/history/cHistory_pt.h"
#include "reports/history/chistory_pt_cust.h"
#include "reports/history/crepcust.h"
#include "reports/stock/cPoint.h"
#include "reports/stock/cRep_Service.h"
#include "reports/stock/cbTax.h"
#include "reports/stock/cexpire_product.h"
#include "reports/stock/cfind_product_code.h"
#include "reports/stock/crStock_Card.h"
#include "reports/stock/crbuy_sale.h"
#include "reports/stock/crep_drug.h"
#include "reports/stock/crep_product_cost.h"
#include "reports/stock/crep_sum_drug.h"
#include "reports/visits/cCheck_By_Group.h"
#include "reports/visits/cCheck_By_Sickness.h"
#include "reports/visits/cMaster2.h"
#include "reports/visits/cMaster3.h"
#include "reports/visits/cMaster6.h"
#include "reports/visits/cfMaster5.h"
#include "reports/visits/cfMaster7.h"
#include "reports/visits/crep_appointment.h"
#include "reports/visits/crep_appointment_cust.h"
#include "reports/visits/crep_group.h"
#include "reports/visits/crep_process.h"

namespace
{

// Form needs a constructor that takes the parent widget. The lambda captures nothing because the
// type is fixed by the template argument: add<TbTax>("TbTax") stores a function that returns a new
// TbTax each time it is called.
template <class Form> void add(const char *className)
{
    forms::registerForm(QLatin1String(className), [](QWidget *parent) { return new Form(parent); });
}

} // namespace

// Has to run before a report is asked for by name. The compiler checks the type in each line but
// not the string beside it, so the two must be kept alike by hand, including the case:
// Thistory_na, but THistory_Sv.
void registerReportsForms()
{
    add<TfMaster3>("TfMaster3");
    add<TCheck_By_Sickness>("TCheck_By_Sickness");
    add<TCheck_By_Group>("TCheck_By_Group");
    add<TfMaster5>("TfMaster5");
    add<Trep_process>("Trep_process");
    add<TfMaster2>("TfMaster2");
    add<TfMaster6>("TfMaster6");
    add<TfMaster7>("TfMaster7");
    add<Trep_group>("Trep_group");
    add<Trep_appointment>("Trep_appointment");
    add<Trep_appointment_cust>("Trep_appointment_cust");
    add<THistory_Sv>("THistory_Sv");
    add<Thistory_na>("Thistory_na");
    add<Thistory_pt>("Thistory_pt");
    add<Thistory_pt_cust>("Thistory_pt_cust");
    add<Trepcust>("Trepcust");
    add<TPoint>("TPoint");
    add<Tfind_product_code>("Tfind_product_code");
    add<Texpire_product>("Texpire_product");
    add<Trep_product_cost>("Trep_product_cost");
    add<Trep_drug>("Trep_drug");
    add<Trep_sum_drug>("Trep_sum_drug");
    add<Trbuy_sale>("Trbuy_sale");
    add<TrStock_Card>("TrStock_Card");
    add<Trep_service>("Trep_service");
    add<TbTax>("TbTax");
}
