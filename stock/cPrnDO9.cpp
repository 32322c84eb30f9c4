/*
 * Differs from TPrnDO8 only in its form name and first column.
 */
#include "stock/cPrnDO9.h"

TPrnDO9::TPrnDO9(QWidget *parent)
    : SaleDocumentPrint(QStringLiteral("TPrnDO9"),
                        {QStringLiteral("Invoice"), QStringLiteral("Invoice1")},
                        printouts::FirstColumn::LineNumber, parent)
{
}
