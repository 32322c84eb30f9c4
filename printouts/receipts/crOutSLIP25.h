#pragma once
// The roll-paper receipt 2.5 inches wide (layout "5" of the examination stations and the drug
// room).

#include "printouts/receipts/SlipReceipt.h"

class TrOutSLIP25 : public printouts::SlipReceipt
{
    Q_OBJECT
public:
    explicit TrOutSLIP25(QWidget *parent = nullptr);

    void Quickrep1BeforePrint();
};
