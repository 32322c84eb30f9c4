#pragma once
// The roll-paper receipt 3 inches wide (layout "4" of the examination stations and the drug
// room).

#include "printouts/receipts/SlipReceipt.h"

class TrOutSLIP : public printouts::SlipReceipt
{
    Q_OBJECT
public:
    explicit TrOutSLIP(QWidget *parent = nullptr);

    void Quickrep1BeforePrint();
};
