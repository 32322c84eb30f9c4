#include "core/CoreForms.h"
#include "core/FormRegistry.h"
#include "core/cPasswd.h"
#include "core/cPoke.h"

namespace
{
template <class T> void add(const char *className)
{
    forms::registerForm(QLatin1String(className), [](QWidget *parent) { return new T(parent); });
}
} // namespace

void registerCoreForms()
{
    add<Tpasswd>("Tpasswd");
    add<TPoke>("TPoke");
}
