#include "registers/PickTarget.h"

namespace registers
{

bool pickerMayChangeRows(int userLevel)
{
    return userLevel >= 1 && userLevel <= 3;
}

} // namespace registers
