#include "reports/ReportsForms.h"
#include "core/FormRegistry.h"
#include "reports/cMaster3.h"

namespace
{

template <class Form> void add(const char *className)
{
    forms::registerForm(QLatin1String(className), [](QWidget *parent) { return new Form(parent); });
}

} // namespace

void registerReportsForms()
{
    add<TfMaster3>("TfMaster3");
}
