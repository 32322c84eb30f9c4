#pragma once
// The sale document of the older file on half-Letter paper with numbered lines, on the
// printer's default paper.

#include "stock/HalfLetterSalePrint.h"

class TPrnDO4s : public trade::HalfLetterSalePrint
{
    Q_OBJECT
public:
    explicit TPrnDO4s(QWidget *parent = nullptr);
};
