#pragma once
// The half-Letter receipt with the code column and the language switch, on the printer's
// default paper (layout "2" of the examination stations and the drug room, "3" of the
// payment counter).

#include "printouts/receipts/PageReceipt.h"

class TrOut3 : public printouts::PageReceipt
{
    Q_OBJECT
public:
    explicit TrOut3(QWidget *parent = nullptr);

    void QrOut3BeforePrint();
};
