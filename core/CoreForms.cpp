/*
 * Fills the form table with the core's forms, pairing each class name with a function that builds
 * the form on request.
 */
#include "core/CoreForms.h"
#include "core/FormRegistry.h"
#include "core/forms/cAboutMe.h"
#include "core/forms/cPasswd.h"
#include "core/forms/cPoke.h"
#include "core/forms/cRef_Database.h"
#include "core/forms/cRef_Office_Sql.h"
#include "core/forms/cRef_Sys_Sql.h"
#include "core/forms/cchange_process.h"
#include "core/forms/ccheck_head.h"
#include "core/forms/cdata_serv_tools.h"
#include "core/forms/creset_que_filter.h"

namespace
{
// T needs a constructor taking the parent widget. The name is plain text that the compiler does
// not compare with T, so both must be changed together in the calls below.
template <class T> void add(const char *className)
{
    forms::registerForm(QLatin1String(className), [](QWidget *parent) { return new T(parent); });
}
} // namespace

void registerCoreForms()
{
    add<Tpasswd>("Tpasswd");
    add<Tcheck_head>("Tcheck_head");
    add<Treset_que_filter>("Treset_que_filter");
    add<Tchange_process>("Tchange_process");
    add<TPoke>("TPoke");
    add<TRef_Office_Sql>("TRef_Office_Sql");
    add<TRef_Sys_Sql>("TRef_Sys_Sql");
    add<TAboutMe>("TAboutMe");
    add<TRef_Database>("TRef_Database");
    add<Tdata_serv_tools>("Tdata_serv_tools");
}
