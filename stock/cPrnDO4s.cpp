/*
 * Passes its name, column choice and paper flag to the shared half-Letter print.
 */
#include "stock/cPrnDO4s.h"

TPrnDO4s::TPrnDO4s(QWidget *parent)
    : HalfLetterSalePrint(QStringLiteral("TPrnDO4s"), {printouts::FirstColumn::LineNumber, true},
                          parent)
{
}
