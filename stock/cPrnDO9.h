#pragma once
// TPrnDO8 with the running line number in the first column.

#include "stock/SaleDocumentPrint.h"

class TPrnDO9 : public trade::SaleDocumentPrint
{
    Q_OBJECT
public:
    explicit TPrnDO9(QWidget *parent = nullptr);
};
