#pragma once
// The sale document of the older file on half-Letter paper with the product code in the
// first column, on a custom paper of that size.

#include "stock/HalfLetterSalePrint.h"

class TPrnDO9s : public trade::HalfLetterSalePrint
{
    Q_OBJECT
public:
    explicit TPrnDO9s(QWidget *parent = nullptr);
};
