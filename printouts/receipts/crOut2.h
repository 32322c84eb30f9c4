#pragma once
// The Letter receipt with numbered lines and the treatment memo (layout "1" of every
// station).

#include "printouts/receipts/PageReceipt.h"

class TrOut2 : public printouts::PageReceipt
{
    Q_OBJECT
public:
    explicit TrOut2(QWidget *parent = nullptr);

    void QrOut2BeforePrint();
};
