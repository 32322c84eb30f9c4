#pragma once
// The Letter twin of the A4 receipt, always Thai (layouts "0" and "4" of the payment
// counter).

#include "printouts/receipts/PageReceipt.h"

class TPrnDO5 : public printouts::PageReceipt
{
    Q_OBJECT
public:
    explicit TPrnDO5(QWidget *parent = nullptr);

    void PrnDOBeforePrint();
};
