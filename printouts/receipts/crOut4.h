#pragma once
// The half-Letter receipt with numbered lines, always Thai (layout "3" of the examination
// stations and the drug room, "2" of the payment counter).

#include "printouts/receipts/PageReceipt.h"

class TrOut4 : public printouts::PageReceipt
{
    Q_OBJECT
public:
    explicit TrOut4(QWidget *parent = nullptr);

    void QrOut4BeforePrint();
};
