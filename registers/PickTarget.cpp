#include "registers/PickTarget.h"
#include "core/AccessLevels.h"

namespace registers
{

bool pickerMayChangeRows(int userLevel)
{
    return rights::entry(QStringLiteral("mRef"), userLevel) == rights::Switch::On;
}

} // namespace registers
