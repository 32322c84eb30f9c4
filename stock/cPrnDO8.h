#pragma once
// The sale document of the older file on Letter paper: delivery note, receipt or tax invoice
// by the print kind, the product code in the first column.

#include "stock/SaleDocumentPrint.h"

class TPrnDO8 : public trade::SaleDocumentPrint
{
    Q_OBJECT
public:
    explicit TPrnDO8(QWidget *parent = nullptr);
};
