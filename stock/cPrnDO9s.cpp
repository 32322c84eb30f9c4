/*
 * Configures HalfLetterSalePrint; unlike TPrnDO4s it passes false for the paper flag.
 */
#include "stock/cPrnDO9s.h"

TPrnDO9s::TPrnDO9s(QWidget *parent)
    : HalfLetterSalePrint(QStringLiteral("TPrnDO9s"), {printouts::FirstColumn::ProductCode, false},
                          parent)
{
}
