#pragma once
// The A4 receipt with the code column, the payment box and the language switch (layout
// "0" of the examination stations and the drug room).

#include "printouts/receipts/PageReceipt.h"

class TrOut5 : public printouts::PageReceipt
{
    Q_OBJECT
public:
    explicit TrOut5(QWidget *parent = nullptr);

    void QuickRep1BeforePrint();
};
