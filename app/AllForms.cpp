#include "app/AllForms.h"

void registerAllForms()
{
    static bool done = false;
    if (done)
        return;
    done = true;
}
