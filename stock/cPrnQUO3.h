#pragma once
// The quotation of the older file (kinds 7 and 8) on the sale documents' Letter page.

#include "stock/SaleDocumentPrint.h"

class TPrnQUO3 : public trade::SaleDocumentPrint
{
    Q_OBJECT
public:
    explicit TPrnQUO3(QWidget *parent = nullptr);

protected:
    void applyTitleTable() override;
    void applyFixedBlanks() override;
    bool countsKind() const override;
};
