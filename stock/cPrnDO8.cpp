/*
 * Only configures SaleDocumentPrint, with the product code in the first column.
 */
#include "stock/cPrnDO8.h"

TPrnDO8::TPrnDO8(QWidget *parent)
    : SaleDocumentPrint(QStringLiteral("TPrnDO8"),
                        {QStringLiteral("Invoice"), QStringLiteral("Invoice1")},
                        printouts::FirstColumn::ProductCode, parent)
{
}
